#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_staticBody;
}

bool CheckFinite(std::string_view what, float value) {
  if (std::isfinite(value)) return true;
  Log::Error("[Rigidbody2D] refused " + std::string(what) + " " + std::to_string(value));
  return false;
}

bool CheckFinite(std::string_view what, Vec2 value) { return CheckFinite(what, value.x) && CheckFinite(what, value.y); }

bool CheckMass(float kg) {
  if (std::isfinite(kg) && kg > 0) return true;
  Log::Error("[Rigidbody2D] refused mass " + std::to_string(kg) + "; it must be positive");
  return false;
}

}  // namespace

Rigidbody2D::Rigidbody2D(Rigidbody2DDef def) : m_Def(def) {
  m_Colliders.reserve(1);  // made with the body (a piece has one), not when the body wakes
  const Rigidbody2DDef defaults;
  if (!CheckMass(def.mass)) m_Def.mass = defaults.mass;
  if (!CheckFinite("gravity scale", def.gravityScale)) m_Def.gravityScale = defaults.gravityScale;
}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
  m_World = Physics2D::Current();
  if (!m_World) {
    Log::Error("[Rigidbody2D] the current engine has no Physics2D; " + name() + " is not simulated");
    return;
  }
  CreateBody();
  // Colliders below that were static, or part of a body further up, now belong to this one.
  gameObject().ForEachComponentInChildren<Collider2D>([](Collider2D& c) { c.Reattach(); });
}

void Rigidbody2D::OnDisable() {
  if (!m_Body) return;
  // Going down with its object, its colliders leave too; the component alone going, they stay
  // as part of a body further up or as static colliders.
  const bool objectLeaving = !gameObject().activeInHierarchy() || gameObject().IsDestroying();
  const auto colliders = m_Colliders;
  for (Collider2D* c : colliders) {
    if (objectLeaving) c->LeaveSimulation();
    else c->Detach();
  }
  DestroyBody();
  if (!objectLeaving)
    for (Collider2D* c : colliders) c->Attach();
}

void Rigidbody2D::CreateBody() {
  const float s = m_World->m_Scale;
  const Vec3 p = transform().position();
  b2BodyDef def;
  def.type = ToB2(m_Def.bodyType);
  def.position.Set(p.x * s, p.y * s);
  def.angle = detail::ViewAngle(transform());
  if (m_Def.bodyType != RigidbodyType2D::Static) {
    def.linearVelocity.Set(m_Velocity.x * s, m_Velocity.y * s);
    def.angularVelocity = m_AngularVelocity * Deg2Rad;
  }
  def.gravityScale = m_Def.gravityScale;
  def.enabled = m_Def.simulated;
  m_Body = m_World->m_World->CreateBody(&def);
  m_Depth = p.z;
  m_World->Add(*this);
  m_SyncedVersion = transform().WorldVersion();
  m_LastX = def.position.x;
  m_LastY = def.position.y;
  m_LastAngle = def.angle;
  m_Fresh = true;
  RefreshMass();
}

void Rigidbody2D::DestroyBody() {
  // Kept, so a body switched off and on again moves on as it did.
  m_Velocity = velocity();
  m_AngularVelocity = angularVelocity();
  m_World->Remove(*this);
  m_Body->GetWorld()->DestroyBody(m_Body);
  m_Body = nullptr;
  m_World = nullptr;
  m_Colliders.clear();
}

void Rigidbody2D::RefreshMass() {
  if (!m_Body || m_Body->GetType() != b2_dynamicBody) return;
  m_Body->ResetMassData();
  if (m_Def.useAutoMass) return;
  b2MassData data;
  m_Body->GetMassData(&data);
  // Keep the shapes' centre and spread, at the mass asked for.
  if (data.mass > 0) {
    data.I *= m_Def.mass / data.mass;
  } else {
    data.center.SetZero();
    data.I = 0;
  }
  data.mass = m_Def.mass;
  m_Body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == m_Def.bodyType) return;
  m_Def.bodyType = type;
  if (type == RigidbodyType2D::Static) {
    m_MoveTarget.reset();
    m_RotationTarget.reset();
  }
  // Box2D would let a body made kinematic fly on at its last speed.
  if (type != RigidbodyType2D::Dynamic) {
    m_Velocity = {};
    m_AngularVelocity = 0;
  }
  if (!m_Body) return;
  m_Body->SetType(ToB2(type));
  if (type != RigidbodyType2D::Dynamic) {
    m_Body->SetLinearVelocity(b2Vec2_zero);
    m_Body->SetAngularVelocity(0);
  }
  RefreshMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  m_Def.simulated = simulated;
  if (m_Body) m_Body->SetEnabled(simulated);
}

float Rigidbody2D::mass() const {
  return m_Body && m_Def.bodyType == RigidbodyType2D::Dynamic ? m_Body->GetMass() : m_Def.mass;
}

void Rigidbody2D::SetMass(float kg) {
  if (!CheckMass(kg)) return;
  m_Def.mass = kg;
  m_Def.useAutoMass = false;
  RefreshMass();
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
  m_Def.useAutoMass = useAutoMass;
  RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!CheckFinite("gravity scale", scale)) return;
  m_Def.gravityScale = scale;
  if (!m_Body) return;
  m_Body->SetGravityScale(scale);
  m_Body->SetAwake(true);
}

Vec2 Rigidbody2D::velocity() const {
  if (!m_Body) return m_Velocity;
  const b2Vec2 v = m_Body->GetLinearVelocity();
  return Vec2{v.x, v.y} / m_World->m_Scale;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!CheckFinite("velocity", v) || m_Def.bodyType == RigidbodyType2D::Static) return;
  m_Velocity = v;
  const float s = m_World ? m_World->m_Scale : 0;
  if (m_Body) m_Body->SetLinearVelocity({v.x * s, v.y * s});
}

float Rigidbody2D::angularVelocity() const {
  return m_Body ? m_Body->GetAngularVelocity() * Rad2Deg : m_AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!CheckFinite("angular velocity", degreesPerSecond) || m_Def.bodyType == RigidbodyType2D::Static) return;
  m_AngularVelocity = degreesPerSecond;
  if (m_Body) m_Body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

Vec2 Rigidbody2D::position() const {
  if (!m_Body) return transform().position().xy();
  const b2Vec2 p = m_Body->GetPosition();
  return Vec2{p.x, p.y} / m_World->m_Scale;
}

float Rigidbody2D::rotation() const {
  return (m_Body ? m_Body->GetAngle() : detail::ViewAngle(transform())) * Rad2Deg;
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
  if (!CheckFinite("move position", worldPosition)) return;
  if (m_Def.bodyType == RigidbodyType2D::Static) {
    Log::Error("[Rigidbody2D] refused MovePosition on the static body " + name());
    return;
  }
  m_MoveTarget = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!CheckFinite("move rotation", degrees)) return;
  if (m_Def.bodyType == RigidbodyType2D::Static) {
    Log::Error("[Rigidbody2D] refused MoveRotation on the static body " + name());
    return;
  }
  m_RotationTarget = degrees;
}

bool Rigidbody2D::IsSimulating() const { return m_Body && m_Body->IsEnabled(); }

void Rigidbody2D::PrepareStep(float dt) {
  const bool fresh = std::exchange(m_Fresh, false);
  const unsigned version = transform().WorldVersion();
  const bool transformMoved = version != m_SyncedVersion;
  const bool moveAsked = m_MoveTarget || m_RotationTarget;
  if (!transformMoved && !moveAsked) return;
  m_SyncedVersion = version;

  const float s = m_World->m_Scale;
  const bool kinematic = m_Def.bodyType == RigidbodyType2D::Kinematic;
  const b2Vec2 ownVelocity = m_Body->GetLinearVelocity();
  const float ownSpin = m_Body->GetAngularVelocity();
  // A kinematic body that only follows its transform leaves the transform as it is: writing it
  // back would only add rounding.
  m_WriteBack = moveAsked || !kinematic || ownVelocity != b2Vec2_zero || ownSpin != 0;
  auto teleport = [&](b2Vec2 position, float angle) {
    m_Body->SetTransform(position, angle);
    if (m_Def.bodyType == RigidbodyType2D::Dynamic) m_Body->SetAwake(true);
  };

  b2Vec2 to = m_Body->GetPosition();
  float toAngle = m_Body->GetAngle();
  if (transformMoved) {
    const Vec3 p = transform().position();
    m_Depth = p.z;
    const b2Vec2 target(p.x * s, p.y * s);
    const float turn = detail::WrapRadians(detail::ViewAngle(transform()) - toAngle);
    if (b2DistanceSquared(target, to) > detail::SamePositionTolerance * detail::SamePositionTolerance) to = target;
    if (std::fabs(turn) > detail::SameAngleTolerance) toAngle += turn;
    // Kinematic bodies follow their transform by moving, so what they carry moves along; the
    // others are put there, and so is a body placed right after it was made.
    if (fresh || !kinematic || !IsSimulating()) teleport(to, toAngle);
  }
  if (m_MoveTarget) to.Set(m_MoveTarget->x * s, m_MoveTarget->y * s);
  if (m_RotationTarget) toAngle = *m_RotationTarget * Deg2Rad;
  m_MoveTarget.reset();
  m_RotationTarget.reset();
  if (to == m_Body->GetPosition() && toAngle == m_Body->GetAngle()) return;

  // The body turns about its centre of mass; aim that point so the origin lands on the target.
  const b2Vec2 travel = to + b2Mul(b2Rot(toAngle), m_Body->GetLocalCenter()) - m_Body->GetWorldCenter();
  const float turn = toAngle - m_Body->GetAngle();
  // Box2D caps what one step may cover; a longer move is a teleport.
  if (!IsSimulating() || travel.LengthSquared() > b2_maxTranslationSquared || std::fabs(turn) > b2_maxRotation) {
    teleport(to, toAngle);
    return;
  }
  m_SavedVx = ownVelocity.x;
  m_SavedVy = ownVelocity.y;
  m_SavedAngular = ownSpin;
  m_Body->SetLinearVelocity((1 / dt) * travel);
  m_Body->SetAngularVelocity(turn / dt);
  m_RestoreVelocity = true;
}

void Rigidbody2D::FinishStep() {
  if (std::exchange(m_RestoreVelocity, false)) {
    m_Body->SetLinearVelocity({m_SavedVx, m_SavedVy});
    m_Body->SetAngularVelocity(m_SavedAngular);
  }
  const bool writeBack = std::exchange(m_WriteBack, true);
  if (m_Def.bodyType == RigidbodyType2D::Static || !m_Body->IsEnabled() || !m_Body->IsAwake()) return;
  const b2Vec2 p = m_Body->GetPosition();
  const float angle = m_Body->GetAngle();
  if (p.x == m_LastX && p.y == m_LastY && angle == m_LastAngle) return;
  m_LastX = p.x;
  m_LastY = p.y;
  m_LastAngle = angle;
  if (writeBack) WriteTransform();
}

void Rigidbody2D::WriteTransform() {
  Transform& t = transform();
  const float toWorld = 1 / m_World->m_Scale;
  const b2Vec2 p = m_Body->GetPosition();
  t.SetPosition({p.x * toWorld, p.y * toWorld, m_Depth});
  t.SetRotation(Quat::AngleAxis(m_Body->GetAngle() * Rad2Deg, {0, 0, 1}));
  // The move came from the physics: neither the body nor its colliders need syncing back.
  m_SyncedVersion = t.WorldVersion();
  for (Collider2D* c : m_Colliders) c->m_SyncedVersion = c->transform().WorldVersion();
}

}  // namespace engine
