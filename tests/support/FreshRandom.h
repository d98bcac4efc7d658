#pragma once
// The game-wide random source as a fresh process holds it. A fixture that builds the game or its
// screens starts from it, so what ran before in the same process changes none of the draws (the
// chests, the bubbles' slots, generated levels).
#include "engine/core/Random.h"

namespace mox_test {

inline const engine::Random::State freshRandom = engine::Random::GetState();

}  // namespace mox_test
