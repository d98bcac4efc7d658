#pragma once
// Every fixture carries the collider it belongs to in its user data.
#include <cstdint>

#include <box2d/box2d.h>

namespace engine {
class Collider2D;
}

namespace engine::detail {

inline std::uintptr_t OwnerTag(const Collider2D& collider) { return reinterpret_cast<std::uintptr_t>(&collider); }
inline Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

}  // namespace engine::detail
