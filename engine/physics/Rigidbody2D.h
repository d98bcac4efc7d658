#pragma once
// A body simulated by the 2D physics. Dynamic bodies fall and collide; kinematic bodies move only
// by their velocity and by physics moves, pushing dynamic bodies out of the way; static bodies
// stay put. The colliders on its object, and on children that have no body of their own, make
// up its shape. The body and its transform stay in step both ways: the physics writes moving
// bodies' transforms after each step, and a transform moved from outside (by code, by a parent,
// by re-parenting) moves the body at the next step. Two bodies that are not dynamic never touch,
// so a piece made kinematic inside a static or kinematic trigger leaves it.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/physics/fwd.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

struct Rigidbody2DDef {
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  float mass = 1;            // kg; ignored with useAutoMass
  bool useAutoMass = false;  // mass from the colliders' densities
  float gravityScale = 1;
};

class Rigidbody2D final : public Component {
 public:
  // Bad values in the definition are logged and replaced by the defaults.
  explicit Rigidbody2D(Rigidbody2DDef def = {});
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return m_Def.bodyType; }
  // The body stays where it is; one made kinematic or static also stops moving.
  void SetBodyType(RigidbodyType2D type);
  bool simulated() const { return m_Def.simulated; }
  // An unsimulated body keeps following its transform but takes no part in contacts or queries.
  void SetSimulated(bool simulated);
  // kg in effect for a dynamic body (auto or set), else the mass set.
  float mass() const;
  // kg, > 0; turns auto mass off.
  void SetMass(float kg);
  bool useAutoMass() const { return m_Def.useAutoMass; }
  void SetUseAutoMass(bool useAutoMass);
  float gravityScale() const { return m_Def.gravityScale; }
  void SetGravityScale(float scale);

  Vec2 velocity() const;  // world units per second
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 position() const;   // world units, as of the last step
  float rotation() const;  // degrees about the view axis, counter-clockwise, not wrapped

  // Physics moves, for kinematic (and dynamic) bodies: during the next step the body travels to
  // the target and pushes what is in its way, then gets its own velocity back. A move longer
  // than one step can cover (2 physics units or 90 degrees) arrives as a teleport. The rotation
  // is absolute: 370 and 10 are different targets. Refused for static bodies.
  void MovePosition(Vec2 worldPosition);
  void MoveRotation(float degrees);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend class Collider2D;

  void CreateBody();
  void DestroyBody();
  void RefreshMass();
  void PrepareStep(float dt);
  void FinishStep();
  void WriteTransform();
  bool IsSimulating() const;

  Rigidbody2DDef m_Def;
  Vec2 m_Velocity;               // kept while there is no body
  float m_AngularVelocity = 0;   // degrees per second, kept while there is no body
  std::optional<Vec2> m_MoveTarget;
  std::optional<float> m_RotationTarget;  // degrees

  Physics2D* m_World = nullptr;
  b2Body* m_Body = nullptr;
  std::vector<Collider2D*, RecyclingAllocator<Collider2D*>> m_Colliders;  // attached to this body
  std::size_t m_WorldIndex = 0;
  unsigned m_SyncedVersion = 0;  // transform version the body last matched
  float m_LastX = 0, m_LastY = 0, m_LastAngle = 0;  // body pose (physics units) last synced
  float m_Depth = 0;  // the transform's world z, which the physics leaves alone
  bool m_Fresh = true;           // not stepped yet: takes its transform's pose as it is
  bool m_RestoreVelocity = false;
  bool m_WriteBack = true;       // false when the step only followed the transform
  float m_SavedVx = 0, m_SavedVy = 0, m_SavedAngular = 0;
};

}  // namespace engine
