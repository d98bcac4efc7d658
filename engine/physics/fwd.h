#pragma once
// The engine/physics classes that headers name without needing their definition.

namespace engine {
class Collider2D;
struct Collision2D;
class Physics2D;
class Rigidbody2D;
}  // namespace engine
