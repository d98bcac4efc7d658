#pragma once

#include "engine/render/fwd.h"
// White shapes drawn in code with smooth edges, for sprites that their renderer tints: the fluid's
// drops and the obstacles have no picture of their own.
#include <memory>

namespace quorvin::mox::scene {

class ShapeTextures final {
 public:
  // Sizes in pixels; `radius` is the corners' radius.
  static std::shared_ptr<engine::Texture> Disc(int diameter);
  static std::shared_ptr<engine::Texture> RoundedRect(int width, int height, float radius);
};

}  // namespace quorvin::mox::scene
