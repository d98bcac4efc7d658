#pragma once
// Calls the contact callbacks of the components on a collider's object, and on its rigid body's
// object when that is another one, so a compound body hears about its child colliders. Disabled
// behaviours are called too, so that enter and exit bookkeeping stays whole. An exception from
// a callback is logged and the others still run.
// In namespace engine rather than detail: Component befriends engine::ContactDispatch.
namespace engine {

class Collider2D;
struct Collision2D;

class ContactDispatch final {
 public:
  static void TriggerEnter(Collider2D& self, Collider2D& other);
  static void TriggerExit(Collider2D& self, Collider2D& other);
  static void CollisionEnter(Collider2D& self, const Collision2D& collision);

 private:
  template <class F>
  static void ForEachReceiver(Collider2D& self, F&& call);
};

}  // namespace engine
