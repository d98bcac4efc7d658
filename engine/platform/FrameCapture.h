#pragma once

#include "engine/core/fwd.h"
// Saving what the engine drew, for headless runs, screenshots and tests (composes with any headless driver).
#include <string>

namespace engine {

// Writes the engine's last frame as a PNG; false (logged) without a renderer or when it cannot write.
bool SaveFrame(Engine& engine, const std::string& path);

}  // namespace engine
