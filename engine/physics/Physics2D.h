#pragma once
// The 2D physics world: fixed steps driven by frame time, global gravity, the layer collision
// matrix, queries, and the contact callbacks, delivered after every step. Add it to the engine
// with engine.AddSubsystem<Physics2D>(def) before building the scene: rigid bodies and colliders
// find it through the current engine when they are enabled. Positions are in world units (the
// scene's); the world-to-physics scale maps them onto the sizes the solver is tuned for.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/fwd.h"

class b2World;

namespace engine {

namespace detail {
class ContactTracker;
}

struct Physics2DDef {
  Vec2 gravity{0, -9.81f};       // world units per second squared
  float fixedDeltaTime = 0.02f;  // seconds of simulation per step
  // Physics units per world unit. The solver's tolerances suit moving bodies 0.1 to 10 units
  // across; the game's pieces are a few hundredths of a world unit wide, so they are lifted
  // into that range. Nothing moves faster than 2 physics units a step (10 world units a second
  // at the defaults).
  float worldToPhysics = 10;
  float maxFrameTime = 1.0f / 3;  // the most one frame may simulate; longer frames are clamped (logged)
  int velocityIterations = 8;
  int positionIterations = 3;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null when nothing was hit
  Vec2 point;                      // world units
  Vec2 normal;                     // of the surface hit, unit length
  float distance = 0;              // world units from the ray's origin
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final : public Subsystem {
 public:
  // Bad values in the definition are logged and replaced by the defaults.
  explicit Physics2D(Physics2DDef def = {});
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The physics of the current engine, or null when it has none.
  static Physics2D* Current();
  // Heap blocks Box2D has fetched from the system so far; once its step stack has grown to the
  // game's worst step, a steady game fetches none.
  static long Box2DHeapAllocations();

  Vec2 Gravity() const { return m_Gravity; }
  // World units per s²; a change wakes sleeping bodies so they follow it. Non-finite is refused.
  void SetGravity(Vec2 gravity);
  float FixedDeltaTime() const { return m_FixedDeltaTime; }
  // Seconds per step, in (0, maxFrameTime]; anything else is refused.
  void SetFixedDeltaTime(float seconds);
  float WorldToPhysics() const { return m_Scale; }
  bool continuousCollision() const;
  // On (the default), a fast body cannot pass through a static or kinematic one within a step; it
  // costs much with many bodies resting against them. Off, a step resolves only what overlaps.
  void SetContinuousCollision(bool on);

  // Colliders on layers a and b stop (or start again) touching each other; a may equal b.
  // Takes effect at the next step, for pairs touching now as well as new ones.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Queries see the world as of the last step, triggers included. The colliders returned belong
  // to the scene.
  Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = LayerMask::Everything) const;
  Collider2D* OverlapCircle(Vec2 center, float radius, unsigned layerMask = LayerMask::Everything) const;
  // The nearest collider along `direction` within `distance` world units.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                       unsigned layerMask = LayerMask::Everything) const;

  // Runs as many fixed steps as the accumulated (scaled) frame time holds. Same frame times,
  // same simulation.
  void OnPhysics(float frameDeltaTime) override;
  // Fixed steps the last frame ran (0 when its time did not reach a step).
  int StepsLastFrame() const { return m_StepsLastFrame; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  void Step();
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  bool CheckLayer(int layer) const;
  template <class T>
  static void Insert(std::vector<T*>& list, T& item);
  template <class T>
  static void Erase(std::vector<T*>& list, T& item);

  float m_Scale;
  float m_FixedDeltaTime;
  float m_MaxFrameTime;
  int m_VelocityIterations;
  int m_PositionIterations;
  Vec2 m_Gravity;
  double m_Accumulator = 0;
  int m_StepsLastFrame = 0;
  std::array<std::uint32_t, LayerMask::Count> m_CollisionMasks;  // bit b of [a]: a touches b
  std::unique_ptr<detail::ContactTracker> m_Contacts;
  std::unique_ptr<b2World> m_World;
  std::vector<Rigidbody2D*> m_Bodies;     // with a body in the world, in no particular order
  std::vector<Collider2D*> m_Colliders;  // in the simulation, in no particular order
};

}  // namespace engine
