#pragma once
// Turns Box2D's contacts into the callbacks behaviours get, per pair of colliders: one enter when
// a pair starts touching (however many shape pieces touch) and one exit when it stops. Box2D
// reports during the step; the calls are made after it. A side only gets an exit after it got
// the enter, and a pair that stops and starts again within one step (a shape rebuilt, a piece
// sliding from one segment onto the next) gets nothing at all.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

class ContactTracker final : public b2ContactListener, public b2ContactFilter {
 public:
  // Room for a full cup shaken in hand (a few hundred pieces, each touching a handful of others
  // and the holder), so a step's contacts allocate nothing.
  static constexpr std::size_t PairsReserved = 2048;
  static constexpr std::size_t EventsReserved = 1024;
  // A collider leaving sends an exit for each trigger it is inside or holds.
  static constexpr std::size_t ExitsReserved = 64;

  ContactTracker(const std::array<std::uint32_t, LayerMask::Count>& collisionMasks, float worldToPhysics)
      : m_Masks(collisionMasks), m_Scale(worldToPhysics) {
    m_Pairs.reserve(PairsReserved);
    m_FreeSlots.reserve(PairsReserved);
    m_Events.reserve(EventsReserved);
    m_Exits.reserve(ExitsReserved);
  }

  // Box2D's side, called during a step or while shapes and bodies are removed or changed.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Calls what began and ended since the last dispatch.
  void Dispatch();
  // The collider leaves the simulation: it and its trigger partners get their exits now, while
  // both can still be read, and its pairs are forgotten. Quietly, without exits, when tearing down.
  void RemoveCollider(Collider2D& collider, bool sendExits);

 private:
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    std::uint32_t generation = 0;
    int touching = 0;     // Box2D contacts between the two that touch
    bool trigger = false;
    bool enteredA = false;  // a got its enter (or collision begin)
    bool enteredB = false;
  };
  struct Exit {
    Ref<Collider2D> self, other;
  };
  struct Event {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool began = false;
    // What a collision begin tells, as seen by pair.a.
    Vec2 normal;  // from b towards a
    Vec2 relativeVelocity;
    std::array<Vec2, 2> points{};
    std::array<float, 2> separations{};
    int pointCount = 0;
  };

  Pair* Find(Collider2D& a, Collider2D& b, bool trigger);
  std::uint32_t Create(Collider2D& a, Collider2D& b, bool trigger);
  void Free(std::uint32_t slot);
  bool Alive(std::uint32_t slot, std::uint32_t generation) const;
  void Describe(b2Contact& contact, bool flip, Event& event) const;
  void DeliverBegin(const Event& event);
  void DeliverEnd(std::uint32_t slot);

  const std::array<std::uint32_t, LayerMask::Count>& m_Masks;
  float m_Scale;
  std::vector<Pair> m_Pairs;
  std::vector<std::uint32_t> m_FreeSlots;
  std::vector<Event> m_Events;
  std::vector<Exit> m_Exits;  // RemoveCollider's, kept for the next one
};

}  // namespace engine::detail
