#pragma once
// Saving what the engine drew, for headless runs, screenshots and tests (composes with any headless driver).
#include <string>

namespace engine {

class Engine;

// Writes the engine's last frame as a PNG; false (logged) without a renderer or when it cannot write.
bool SaveFrame(Engine& engine, const std::string& path);

}  // namespace engine
