/*
 * Box2D's begin and end reports only adjust a pair's touch count and queue events; Dispatch later
 * turns the queue into callbacks. Pairs live in a table of reused slots, and each collider lists
 * the slots it takes part in, so table and lists must change together. An event names its pair by
 * slot and generation, so it is dropped if that pair was freed meanwhile, even when the slot is in
 * use again. Callbacks may re-enter the tracker, so pairs are looked up again or copied around
 * them.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/detail/ContactDispatch.h"
#include "engine/physics/detail/FixtureOwner.h"

namespace engine::detail {

namespace {

Collision2D CollisionFor(Collider2D& other, Vec2 normal, Vec2 relativeVelocity, const std::array<Vec2, 2>& points,
                         const std::array<float, 2>& separations, int count) {
  Collision2D c;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.relativeVelocity = relativeVelocity;
  c.contactCount = count;
  for (int i = 0; i < count; ++i) {
    auto k = static_cast<std::size_t>(i);
    c.contacts[k] = {points[k], normal, separations[k]};
  }
  return c;
}

}  // namespace

// The mask of A's layer has one bit per layer of B: with mask 5 (binary 101), layers 0 and 2 pass
// and layer 1 does not. Only A's row is read, so the masks must agree in both directions.
bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const int a = ColliderOf(fixtureA)->gameObject().layer();
  const int b = ColliderOf(fixtureB)->gameObject().layer();
  return (m_Masks[static_cast<std::size_t>(a)] >> b) & 1u;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  Pair* pair = Find(*a, *b, trigger);
  const std::uint32_t slot = pair ? static_cast<std::uint32_t>(pair - m_Pairs.data()) : Create(*a, *b, trigger);
  Pair& p = m_Pairs[slot];
  // Only the step from 0 to 1 queues an event; a second shape piece takes the count from 1 to 2
  // and returns here.
  if (p.touching++ > 0) return;
  Event event;
  event.slot = slot;
  event.generation = p.generation;
  event.began = true;
  // Read now, since the contact may have changed or gone by the time Dispatch runs. A pair found
  // again keeps its first order, so this contact's A may be the pair's b.
  if (!trigger) Describe(*contact, p.a != a, event);
  m_Events.push_back(event);
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  Pair* p = Find(*a, *b, trigger);
  if (!p || --p->touching > 0) return;  // no pair: a collider that left and was forgotten
  // The pair stays in the table until Dispatch, so a contact that begins again before then finds
  // it with its entered flags intact.
  Event event;
  event.slot = static_cast<std::uint32_t>(p - m_Pairs.data());
  event.generation = p->generation;
  m_Events.push_back(event);
}

void ContactTracker::Describe(b2Contact& contact, bool flip, Event& event) const {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Physics lengths are divided by the scale: at a scale of 10, a separation of -0.05 becomes
  // -0.005.
  const float toWorld = 1 / m_Scale;
  const int count = contact.GetManifold()->pointCount;
  for (int i = 0; i < count; ++i) {
    auto k = static_cast<std::size_t>(i);
    event.points[k] = {manifold.points[i].x * toWorld, manifold.points[i].y * toWorld};
    event.separations[k] = manifold.separations[i] * toWorld;
  }
  event.pointCount = count;
  // Box2D's normal points from its A to its B; ours, as pair.a sees it, from b towards a.
  const b2Vec2 at = manifold.points[0];
  // Taken at the contact point rather than the bodies' centres, so spin counts too.
  const b2Vec2 dv = contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                    contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
  const float sign = flip ? -1.0f : 1.0f;
  event.normal = Vec2{-manifold.normal.x, -manifold.normal.y} * sign;
  event.relativeVelocity = Vec2{dv.x, dv.y} * (sign * toWorld);
}

void ContactTracker::Dispatch() {
  // Index loop: callbacks may change shapes and bodies, which queues more events.
  for (std::size_t i = 0; i < m_Events.size(); ++i) {
    // A copy, because a callback that queues an event can make the vector reallocate.
    const Event event = m_Events[i];
    if (!Alive(event.slot, event.generation)) continue;
    if (event.began) DeliverBegin(event);
    else if (m_Pairs[event.slot].touching == 0) DeliverEnd(event.slot);
  }
  m_Events.clear();
}

void ContactTracker::DeliverBegin(const Event& e) {
  Pair& p = m_Pairs[e.slot];
  // Began and ended before the dispatch: the count is 0, so there is no enter. Ended and began
  // again: Dispatch skipped the end because the count is back above 0, and the flags still set
  // stop a second enter here.
  if (p.touching == 0 || p.enteredA || p.enteredB) return;
  Collider2D& a = *p.a;
  Collider2D& b = *p.b;
  const bool trigger = p.trigger;
  // Set before the call, so that if the callback removes a collider of a trigger pair,
  // RemoveCollider knows this side is owed an exit.
  p.enteredA = true;
  if (trigger) ContactDispatch::TriggerEnter(a, b);
  else ContactDispatch::CollisionEnter(a, CollisionFor(b, e.normal, e.relativeVelocity, e.points, e.separations, e.pointCount));
  if (!Alive(e.slot, e.generation)) return;  // a callback took one of them out of the simulation
  // Indexed afresh: the callback may have grown m_Pairs and left `p` dangling.
  m_Pairs[e.slot].enteredB = true;
  if (trigger) ContactDispatch::TriggerEnter(b, a);
  else ContactDispatch::CollisionEnter(b, CollisionFor(a, -e.normal, -e.relativeVelocity, e.points, e.separations, e.pointCount));
}

void ContactTracker::DeliverEnd(std::uint32_t slot) {
  // Copied and freed before the callbacks, so they find the pair already gone. A collision pair
  // ends here without a call.
  const Pair p = m_Pairs[slot];
  Free(slot);
  if (!p.trigger) return;
  // Handles: the first exit's callbacks may destroy the other collider outright.
  Ref<Collider2D> a = p.a, b = p.b;
  if (p.enteredA && a && b) ContactDispatch::TriggerExit(*a, *b);
  if (p.enteredB && a && b) ContactDispatch::TriggerExit(*b, *a);
}

void ContactTracker::RemoveCollider(Collider2D& collider, bool sendExits) {
  // The kept buffer, taken so that an exit handler removing another collider gets one of its own.
  std::vector<Exit> exits;
  exits.swap(m_Exits);
  // Forget every pair before calling anyone, so callbacks see a consistent table.
  while (!collider.m_ContactPairs.empty()) {
    const std::uint32_t slot = collider.m_ContactPairs.back();
    const Pair p = m_Pairs[slot];
    // Also takes the slot off this collider's list, which is what ends the loop.
    Free(slot);
    if (!sendExits || !p.trigger) continue;
    if (p.enteredA) exits.push_back({p.a, p.b});
    if (p.enteredB) exits.push_back({p.b, p.a});
  }
  for (Exit& e : exits)
    if (e.self && e.other) ContactDispatch::TriggerExit(*e.self, *e.other);
  exits.clear();
  // A nested call may have left its own buffer in m_Exits; the roomier one is kept. With 64 here
  // and 8 there, the 64 go back.
  if (exits.capacity() > m_Exits.capacity()) m_Exits.swap(exits);
}

ContactTracker::Pair* ContactTracker::Find(Collider2D& a, Collider2D& b, bool trigger) {
  // A piece touches a few others; the holder touches hundreds: search the shorter list.
  const auto& slots = a.m_ContactPairs.size() <= b.m_ContactPairs.size() ? a.m_ContactPairs : b.m_ContactPairs;
  for (std::uint32_t slot : slots) {
    Pair& p = m_Pairs[slot];
    // Either order matches, but sensor and solid contacts between the same two are counted apart.
    // The pointer holds only until m_Pairs grows.
    if (p.trigger == trigger && ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a))) return &p;
  }
  return nullptr;
}

std::uint32_t ContactTracker::Create(Collider2D& a, Collider2D& b, bool trigger) {
  std::uint32_t slot;
  if (!m_FreeSlots.empty()) {
    slot = m_FreeSlots.back();
    m_FreeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(m_Pairs.size());
    m_Pairs.emplace_back();
  }
  Pair& p = m_Pairs[slot];
  // The generation outlives the reset; starting again from 0 could let an old event match the new
  // pair.
  const std::uint32_t generation = p.generation;
  p = Pair{};
  p.a = &a;
  p.b = &b;
  p.generation = generation;
  p.trigger = trigger;
  a.m_ContactPairs.push_back(slot);
  b.m_ContactPairs.push_back(slot);
  return slot;
}

void ContactTracker::Free(std::uint32_t slot) {
  Pair& p = m_Pairs[slot];
  for (Collider2D* c : {p.a, p.b}) {
    auto& slots = c->m_ContactPairs;
    // Create put the slot in both lists, so it is found. The last entry fills the gap, which is
    // why the lists keep no order.
    auto it = std::find(slots.begin(), slots.end(), slot);
    *it = slots.back();
    slots.pop_back();
  }
  p.a = p.b = nullptr;
  ++p.generation;
  m_FreeSlots.push_back(slot);
}

bool ContactTracker::Alive(std::uint32_t slot, std::uint32_t generation) const {
  return m_Pairs[slot].a && m_Pairs[slot].generation == generation;
}

}  // namespace engine::detail
