#pragma once
// What a behaviour learns when one of its object's colliders begins touching another one.
#include <array>

#include "engine/core/Math.h"
#include "engine/physics/fwd.h"

namespace engine {

struct ContactPoint2D {
  Vec2 point;             // world units
  Vec2 normal;            // unit, from the other collider towards this one
  float separation = 0;   // world units; negative when overlapping
};

struct Collision2D {
  Collider2D* collider = nullptr;    // the other collider; never null in a callback
  Rigidbody2D* rigidbody = nullptr;  // the other collider's body; null when it is static
  Vec2 relativeVelocity;             // this body's velocity minus the other's at the contact, world units/s
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;
};

}  // namespace engine
