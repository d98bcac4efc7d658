/*
 * Fans one contact out to components: the three entry points differ only in the callback their
 * lambda makes, while one shared loop picks the receivers and guards every call.
 */
#include "engine/physics/detail/ContactDispatch.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

template <class F>
void ContactDispatch::ForEachReceiver(Collider2D& self, F&& call) {
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  // Stays null when the body sits on the collider's own object, or its components would be called
  // twice for one contact.
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
  for (GameObject* go : objects) {
    if (!go) continue;
    // Index loop: a callback may add components.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
      Component& c = *go->components()[i];
      // Tested just before each call, so a component that an earlier callback in this loop marked
      // destroyed is passed over.
      if (!c.m_Awoken || c.m_Destroyed) continue;
      try {
        call(c);
      } catch (const std::exception& e) {
        Log::Exception(e);
      } catch (...) {
        Log::Exception("unknown exception in a contact callback");
      }
    }
  }
}

void ContactDispatch::TriggerEnter(Collider2D& self, Collider2D& other) {
  ForEachReceiver(self, [&](Component& c) { c.OnTriggerEnter2D(other); });
}

void ContactDispatch::TriggerExit(Collider2D& self, Collider2D& other) {
  ForEachReceiver(self, [&](Component& c) { c.OnTriggerExit2D(other); });
}

void ContactDispatch::CollisionEnter(Collider2D& self, const Collision2D& collision) {
  ForEachReceiver(self, [&](Component& c) { c.OnCollisionEnter2D(collision); });
}

}  // namespace engine
