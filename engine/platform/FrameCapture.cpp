/*
 * Finds the engine's Renderer and returns the result of its own SaveFrame, or logs the path and
 * returns false without one.
 */
#include "engine/platform/FrameCapture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

bool SaveFrame(Engine& engine, const std::string& path) {
  auto* renderer = engine.GetSubsystem<Renderer>();
  if (!renderer) {
    Log::Error("[Platform] no renderer to save '" + path + "' from");
    return false;
  }
  return renderer->SaveFrame(path);
}

}  // namespace engine
