#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above
// it, so a body with collider children is one compound shape; with no body above, it is static.
// A trigger reports enter and exit instead of colliding. Its layer is its own object's layer.
// Sizes are in the object's local units: the object's scale applies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/physics/fwd.h"

class b2Body;

namespace engine {

namespace detail {
class ContactTracker;
class FixtureBuilder;
}  // namespace detail

struct Collider2DDef {
  Vec2 offset{};          // centre of the shape in the object's local space
  bool isTrigger = false;
  float density = 1;      // kg per world unit², for bodies with auto mass; >= 0
  float friction = 0.4f;  // >= 0
  float bounciness = 0;   // 0 (no bounce) to 1
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return m_Def.isTrigger; }
  void SetTrigger(bool isTrigger);
  Vec2 offset() const { return m_Def.offset; }
  void SetOffset(Vec2 offset);
  float density() const { return m_Def.density; }
  void SetDensity(float density);
  // The body this collider is part of; null when it is static or out of the simulation.
  Rigidbody2D* attachedRigidbody() const { return m_Rigidbody; }

 protected:
  // Bad values in the definition are logged and replaced by the defaults.
  explicit Collider2D(Collider2DDef def);

  // Describes the shape, in the object's local space and with the offset applied.
  virtual void BuildShape(detail::FixtureBuilder& builder) const = 0;
  // Call after a shape property changed: the simulation takes the new shape at once.
  void Rebuild();
  // Logs and returns false when a size is not a positive finite number.
  static bool CheckSize(std::string_view owner, std::string_view what, float value);

  void OnEnable() final;
  void OnDisable() final;
  void OnTransformParentChanged() final;
  void OnLayerChanged() final;

 private:
  friend class Physics2D;
  friend class Rigidbody2D;
  friend class detail::ContactTracker;

  Rigidbody2D* FindBody() const;
  void Attach();
  void Detach();
  void LeaveSimulation();
  void Reattach();
  void CreateFixtures();
  void DestroyFixtures();
  void SyncShape();
  const Transform& FrameTransform() const;
  std::array<float, 6> PoseInFrame() const;

  Collider2DDef m_Def;
  Physics2D* m_World = nullptr;  // set while in the simulation
  Rigidbody2D* m_Rigidbody = nullptr;
  b2Body* m_Body = nullptr;      // holds the fixtures: the rigid body's, or a static one of our own
  std::array<float, 6> m_Pose{};  // shape-to-body pose the fixtures were built with
  unsigned m_SyncedVersion = 0;
  std::size_t m_WorldIndex = 0;
  static constexpr std::size_t TypicalContactPairs = 8;
  std::vector<std::uint32_t, RecyclingAllocator<std::uint32_t>> m_ContactPairs;  // slots in the world's contact pair table
};

}  // namespace engine
