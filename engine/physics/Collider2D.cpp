#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/FixtureBuilder.h"
#include "engine/physics/detail/FixtureOwner.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {

namespace {

bool CheckRange(std::string_view what, float value, float lo, float hi) {
  if (value >= lo && value <= hi) return true;  // false for NaN too
  Log::Error("[Collider2D] refused " + std::string(what) + " " + std::to_string(value));
  return false;
}

constexpr float Unbounded = 3.4e38f;

}  // namespace

Collider2D::Collider2D(Collider2DDef def) {
  m_Def.isTrigger = def.isTrigger;
  if (IsFinite(def.offset)) m_Def.offset = def.offset;
  else Log::Error("[Collider2D] refused a non-finite offset");
  if (CheckRange("density", def.density, 0, Unbounded)) m_Def.density = def.density;
  if (CheckRange("friction", def.friction, 0, Unbounded)) m_Def.friction = def.friction;
  if (CheckRange("bounciness", def.bounciness, 0, 1)) m_Def.bounciness = def.bounciness;
  // A piece in a full cup touches about half a dozen others: one allocation, not one per doubling.
  m_ContactPairs.reserve(TypicalContactPairs);
}

Collider2D::~Collider2D() = default;

bool Collider2D::CheckSize(std::string_view owner, std::string_view what, float value) {
  if (std::isfinite(value) && value > 0) return true;
  std::string text = "[";  // appended, not added: GCC 12 misreads "[" + string at -O3 (-Wrestrict)
  text.append(owner).append("] refused ").append(what).append(" ").append(std::to_string(value));
  Log::Error(text.append("; sizes must be positive"));
  return false;
}

void Collider2D::SetTrigger(bool isTrigger) {
  if (m_Def.isTrigger == isTrigger) return;
  m_Def.isTrigger = isTrigger;
  Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (!IsFinite(offset)) {
    Log::Error("[Collider2D] refused a non-finite offset on " + name());
    return;
  }
  m_Def.offset = offset;
  Rebuild();
}

void Collider2D::SetDensity(float density) {
  if (!CheckRange("density", density, 0, Unbounded)) return;
  m_Def.density = density;
  Rebuild();
}

void Collider2D::OnEnable() {
  m_World = Physics2D::Current();
  if (!m_World) {
    Log::Error("[Collider2D] the current engine has no Physics2D; " + name() + " is not simulated");
    return;
  }
  m_World->Add(*this);
  Attach();
}

void Collider2D::OnDisable() { LeaveSimulation(); }

void Collider2D::OnTransformParentChanged() { Reattach(); }

// Rebuilt rather than refiltered: Box2D would find new partners only a step later.
void Collider2D::OnLayerChanged() { Rebuild(); }

void Collider2D::LeaveSimulation() {
  Physics2D* world = std::exchange(m_World, nullptr);
  if (!world) return;
  world->m_Contacts->RemoveCollider(*this, true);
  Detach();
  world->Remove(*this);
}

Rigidbody2D* Collider2D::FindBody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->m_Body) return rb;
  return nullptr;
}

void Collider2D::Attach() {
  m_Rigidbody = FindBody();
  if (m_Rigidbody) {
    m_Body = m_Rigidbody->m_Body;
    m_Rigidbody->m_Colliders.push_back(this);
  } else {
    // A collider with no body above is static: it gets a static body of its own at its place.
    const float s = m_World->m_Scale;
    const Vec3 p = transform().position();
    b2BodyDef def;
    def.position.Set(p.x * s, p.y * s);
    def.angle = detail::ViewAngle(transform());
    m_Body = m_World->m_World->CreateBody(&def);
  }
  m_SyncedVersion = transform().WorldVersion();
  CreateFixtures();
}

void Collider2D::Detach() {
  if (!m_Body) return;
  if (m_Rigidbody) {
    DestroyFixtures();
    std::erase(m_Rigidbody->m_Colliders, this);
    m_Rigidbody->RefreshMass();
  } else {
    m_Body->GetWorld()->DestroyBody(m_Body);
  }
  m_Body = nullptr;
  m_Rigidbody = nullptr;
}

void Collider2D::Reattach() {
  if (!m_World || FindBody() == m_Rigidbody) return;
  // Contact pairs survive the move, so touching partners see no exit and enter.
  Detach();
  Attach();
}

void Collider2D::Rebuild() {
  if (!m_World || !m_Body) return;
  DestroyFixtures();
  CreateFixtures();
  // A sleeping body would not notice its new shape.
  if (m_Body->GetType() != b2_staticBody) m_Body->SetAwake(true);
}

void Collider2D::CreateFixtures() {
  const float s = m_World->m_Scale;
  m_Pose = PoseInFrame();
  b2FixtureDef def;
  def.userData.pointer = detail::OwnerTag(*this);
  def.isSensor = m_Def.isTrigger;
  // Triggers weigh nothing: a holder zone must not change how its cup moves.
  def.density = m_Def.isTrigger ? 0 : m_Def.density / (s * s);
  def.friction = m_Def.friction;
  def.restitution = m_Def.bounciness;
  def.restitutionThreshold = 1.0f * s;  // bounce only above 1 world unit per second
  const auto& q = m_Pose;
  const detail::Affine2 toBody = detail::Affine2{q[0], q[1], q[2], q[3], q[4], q[5]}.Scaled(s);
  detail::FixtureBuilder builder(*m_Body, def, toBody);
  BuildShape(builder);
  if (m_Rigidbody) m_Rigidbody->RefreshMass();
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f = m_Body->GetFixtureList(); f;) {
    b2Fixture* next = f->GetNext();
    if (f->GetUserData().pointer == detail::OwnerTag(*this)) m_Body->DestroyFixture(f);
    f = next;
  }
}

const Transform& Collider2D::FrameTransform() const { return m_Rigidbody ? m_Rigidbody->transform() : transform(); }

std::array<float, 6> Collider2D::PoseInFrame() const {
  const Transform& frame = FrameTransform();
  const Vec3 origin = frame.position();
  const auto world = detail::Affine2::FromMatrix(transform().localToWorldMatrix());
  return detail::Affine2::InFrame(world, {origin.x, origin.y}, detail::ViewAngle(frame)).Values();
}

void Collider2D::SyncShape() {
  const unsigned version = transform().WorldVersion();
  if (version == m_SyncedVersion || !m_Body) return;
  m_SyncedVersion = version;
  if (!m_Rigidbody) {
    const float s = m_World->m_Scale;
    const Vec3 p = transform().position();
    const b2Vec2 to(p.x * s, p.y * s);
    const float angle = detail::ViewAngle(transform());
    if (b2DistanceSquared(to, m_Body->GetPosition()) > detail::SamePositionTolerance * detail::SamePositionTolerance ||
        std::fabs(detail::WrapRadians(angle - m_Body->GetAngle())) > detail::SameAngleTolerance)
      m_Body->SetTransform(to, angle);
  }
  // Moved or scaled relative to its body (an obstacle slid inside the cup, a piece grown in).
  if (!detail::NearlyEqual(PoseInFrame(), m_Pose)) Rebuild();
}

}  // namespace engine
