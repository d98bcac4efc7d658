#pragma once
// Anything whose colour an animation or a tween may drive: sprite renderers, UI graphics.
// Found on a game object by dynamic_cast over its components.
#include "engine/core/Math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
