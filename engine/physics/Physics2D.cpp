/*
 * Runs a Box2D world in fixed steps inside variable frames and answers point, circle and ray
 * queries against it. Callers work in world units: positions, lengths and gravity are multiplied
 * by m_Scale on the way in, and hit points are divided by it on the way out. Bodies and colliders
 * are listed through Add and Remove, and Step walks those lists around the Box2D step. Queries
 * filter by the mask they are given, not by m_CollisionMasks.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Box2DMemory.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/FixtureOwner.h"

namespace engine {

namespace {

template <class T>
T Checked(std::string_view what, T value, bool ok, T fallback) {
  if (ok) return value;
  Log::Error("[Physics2D] refused " + std::string(what) + "; using the default");
  return fallback;
}

using detail::ColliderOf;

// Bit n of the mask stands for layer n: mask 5 (binary 101) takes layers 0 and 2.
bool InMask(b2Fixture* fixture, unsigned mask) { return (mask >> ColliderOf(fixture)->gameObject().layer()) & 1u; }

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, unsigned mask) : m_Point(point), m_Mask(mask) {}
  // Box2D offers fixtures whose bounding box is near the point, so TestPoint makes the exact test.
  // Returning false ends the query at the first match, in no set order.
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(fixture, m_Mask) || !fixture->TestPoint(m_Point)) return true;
    found = ColliderOf(fixture);
    return false;
  }
  Collider2D* found = nullptr;

 private:
  b2Vec2 m_Point;
  unsigned m_Mask;
};

class CircleQuery final : public b2QueryCallback {
 public:
  CircleQuery(b2Vec2 center, float radius, unsigned mask) : m_Where(center, b2Rot(0)), m_Mask(mask) {
    m_Circle.m_radius = radius;
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(fixture, m_Mask)) return true;
    const b2Shape* shape = fixture->GetShape();
    // The callback doesn't say which child's box matched, so all are tried; a chain shape has one
    // child per segment.
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(&m_Circle, 0, shape, child, m_Where, fixture->GetBody()->GetTransform())) {
        found = ColliderOf(fixture);
        return false;
      }
    }
    return true;
  }
  Collider2D* found = nullptr;

 private:
  b2CircleShape m_Circle;
  b2Transform m_Where;
  unsigned m_Mask;
};

class NearestRay final : public b2RayCastCallback {
 public:
  explicit NearestRay(unsigned mask) : m_Mask(mask) {}
  // Box2D reads the return value as an instruction: -1 ignores the fixture, and a fraction
  // shortens the ray to that length. Fixtures arrive in no particular order, so the shortening is
  // what makes the last accepted hit the nearest.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& facing, float along) override {
    if (!InMask(fixture, m_Mask)) return -1;  // look past it
    hit = ColliderOf(fixture);
    point = at;
    normal = facing;
    fraction = along;
    return along;  // only something nearer can replace it
  }
  Collider2D* hit = nullptr;
  b2Vec2 point, normal;
  float fraction = 0;

 private:
  unsigned m_Mask;
};

}  // namespace

// Order matters: m_MaxFrameTime is settled before the fixed step is checked against it, and the
// masks and scale before the tracker is given them.
Physics2D::Physics2D(Physics2DDef def) {
  const Physics2DDef defaults;
  m_Scale = Checked("world-to-physics scale", def.worldToPhysics,
                    std::isfinite(def.worldToPhysics) && def.worldToPhysics > 0, defaults.worldToPhysics);
  m_MaxFrameTime = Checked("max frame time", def.maxFrameTime,
                           std::isfinite(def.maxFrameTime) && def.maxFrameTime > 0, defaults.maxFrameTime);
  m_FixedDeltaTime = Checked("fixed delta time", def.fixedDeltaTime,
                             def.fixedDeltaTime > 0 && def.fixedDeltaTime <= m_MaxFrameTime, defaults.fixedDeltaTime);
  m_VelocityIterations = Checked("velocity iterations", def.velocityIterations, def.velocityIterations > 0,
                                 defaults.velocityIterations);
  m_PositionIterations = Checked("position iterations", def.positionIterations, def.positionIterations > 0,
                                 defaults.positionIterations);
  m_Gravity = Checked("gravity", def.gravity, IsFinite(def.gravity), defaults.gravity);
  m_CollisionMasks.fill(0xffffffffu);
  m_Contacts = std::make_unique<detail::ContactTracker>(m_CollisionMasks, m_Scale);
  detail::Box2DMemory::ReserveForWorstCup();
  m_World = std::make_unique<b2World>(b2Vec2(m_Gravity.x * m_Scale, m_Gravity.y * m_Scale));
  // Box2D keeps plain pointers to the listener and the filter, so the tracker must live as long as
  // the world uses it.
  m_World->SetContactListener(m_Contacts.get());
  m_World->SetContactFilter(m_Contacts.get());
}

// The engine destroys its scene before its services, so no body or collider outlives the world.
Physics2D::~Physics2D() = default;

long Physics2D::Box2DHeapAllocations() { return detail::Box2DMemory::SystemAllocations(); }

Physics2D* Physics2D::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSubsystem<Physics2D>() : nullptr;
}

void Physics2D::SetGravity(Vec2 gravity) {
  if (!IsFinite(gravity)) {
    Log::Error("[Physics2D] refused a non-finite gravity");
    return;
  }
  // Stopping here on an unchanged gravity lets resting bodies sleep even if it is set every frame,
  // since the loop below wakes the dynamic ones.
  if (gravity == m_Gravity) return;
  m_Gravity = gravity;
  m_World->SetGravity({gravity.x * m_Scale, gravity.y * m_Scale});
  // Box2D leaves sleeping bodies asleep; pieces resting in a tilted cup should slosh.
  for (b2Body* b = m_World->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

bool Physics2D::continuousCollision() const { return m_World->GetContinuousPhysics(); }

void Physics2D::SetContinuousCollision(bool on) { m_World->SetContinuousPhysics(on); }

void Physics2D::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0 && seconds <= m_MaxFrameTime)) {
    Log::Error("[Physics2D] refused fixed delta time " + std::to_string(seconds));
    return;
  }
  m_FixedDeltaTime = seconds;
}

bool Physics2D::CheckLayer(int layer) const {
  if (layer >= 0 && layer < LayerMask::Count) return true;
  Log::Error("[Physics2D] layer out of range: " + std::to_string(layer));
  return false;
}

// Both masks change so that the pair reads the same from either side: ignoring 3 and 5 clears bit
// 5 of mask 3 and bit 3 of mask 5.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!CheckLayer(a) || !CheckLayer(b)) return;
  auto& ma = m_CollisionMasks[static_cast<std::size_t>(a)];
  auto& mb = m_CollisionMasks[static_cast<std::size_t>(b)];
  if (ignore) {
    ma &= ~(1u << b);
    mb &= ~(1u << a);
  } else {
    ma |= 1u << b;
    mb |= 1u << a;
  }
  // Contacts that already exist would outlast the change; rebuilding the fixtures drops them and
  // lets the filter decide again.
  for (Collider2D* c : m_Colliders)
    if (int layer = c->gameObject().layer(); layer == a || layer == b) c->Rebuild();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  if (!CheckLayer(a) || !CheckLayer(b)) return false;
  return ((m_CollisionMasks[static_cast<std::size_t>(a)] >> b) & 1u) == 0;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) const {
  if (!IsFinite(point)) {
    Log::Error("[Physics2D] refused OverlapPoint at a non-finite point");
    return nullptr;
  }
  const b2Vec2 p(point.x * m_Scale, point.y * m_Scale);
  PointQuery query(p, layerMask);
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  m_World->QueryAABB(&query, box);
  return query.found;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned layerMask) const {
  if (!IsFinite(center) || !(radius > 0) || !std::isfinite(radius)) {
    Log::Error("[Physics2D] refused OverlapCircle with a non-finite centre or a radius that is not positive");
    return nullptr;
  }
  const b2Vec2 c(center.x * m_Scale, center.y * m_Scale);
  const float r = radius * m_Scale;
  CircleQuery query(c, r, layerMask);
  b2AABB box;
  box.lowerBound = c - b2Vec2(r, r);
  box.upperBound = c + b2Vec2(r, r);
  m_World->QueryAABB(&query, box);
  return query.found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) const {
  const Vec2 unit = direction.Normalized();
  if (!IsFinite(origin) || !IsFinite(direction) || unit == Vec2{} || !(distance > 0) || !std::isfinite(distance)) {
    Log::Error("[Physics2D] refused a raycast with a non-finite origin, no direction or a distance that is not positive");
    return {};
  }
  const Vec2 end = origin + unit * distance;
  NearestRay ray(layerMask);
  m_World->RayCast(&ray, {origin.x * m_Scale, origin.y * m_Scale}, {end.x * m_Scale, end.y * m_Scale});
  if (!ray.hit) return {};
  // The fraction runs along the given distance in world units: 0.25 of a 10-unit ray is 2.5 units.
  // The normal has unit length and needs no scaling.
  return {ray.hit, Vec2{ray.point.x, ray.point.y} / m_Scale, {ray.normal.x, ray.normal.y}, ray.fraction * distance};
}

void Physics2D::OnPhysics(float frameDeltaTime) {
  m_StepsLastFrame = 0;
  if (!std::isfinite(frameDeltaTime) || frameDeltaTime < 0) {
    Log::Error("[Physics2D] refused frame time " + std::to_string(frameDeltaTime));
    return;
  }
  if (frameDeltaTime > m_MaxFrameTime) {
    Log::Error("[Physics2D] frame time " + std::to_string(frameDeltaTime) + " s clamped to " +
               std::to_string(m_MaxFrameTime) + " s");
    frameDeltaTime = m_MaxFrameTime;
  }
  m_Accumulator += frameDeltaTime;
  // Leftover time waits for the next frame: with a 0.02 s step, a 0.05 s frame runs two steps and
  // carries about 0.01 s. The cap above bounds the number of steps a slow frame can cause.
  while (m_Accumulator >= m_FixedDeltaTime) {
    m_Accumulator -= m_FixedDeltaTime;
    Step();
    ++m_StepsLastFrame;
  }
}

// SyncShape may destroy and create fixtures, which Box2D forbids while it steps, so it must run
// before. Dispatch waits until the world is unlocked and the bodies have run FinishStep. Calls
// made inside the loops must not add or remove bodies or colliders, since that would change the
// lists being walked.
void Physics2D::Step() {
  const float dt = m_FixedDeltaTime;
  for (Rigidbody2D* body : m_Bodies) body->PrepareStep(dt);
  for (Collider2D* collider : m_Colliders) collider->SyncShape();
  m_World->Step(dt, m_VelocityIterations, m_PositionIterations);
  for (Rigidbody2D* body : m_Bodies) body->FinishStep();
  m_Contacts->Dispatch();
}

template <class T>
void Physics2D::Insert(std::vector<T*>& list, T& item) {
  item.m_WorldIndex = list.size();
  list.push_back(&item);
}

// Fills the gap with the last item, in constant time but without keeping order: erasing B from A,
// B, C, D gives A, D, C, with D's index now 1. The item must be in the list; if it is the last
// one, it is written over itself and then dropped.
template <class T>
void Physics2D::Erase(std::vector<T*>& list, T& item) {
  T* last = list.back();
  list[item.m_WorldIndex] = last;
  last->m_WorldIndex = item.m_WorldIndex;
  list.pop_back();
}

void Physics2D::Add(Rigidbody2D& body) { Insert(m_Bodies, body); }
void Physics2D::Remove(Rigidbody2D& body) { Erase(m_Bodies, body); }
void Physics2D::Add(Collider2D& collider) { Insert(m_Colliders, collider); }
void Physics2D::Remove(Collider2D& collider) { Erase(m_Colliders, collider); }

}  // namespace engine
