#pragma once
// Clips the drawing and the touches of everything below it (and its own graphic) to its rectangle.
#include "engine/core/Component.h"

namespace engine::ui {

class Mask final : public Component {
 public:
  ~Mask() override;

 protected:
  void Awake() override;
};

}  // namespace engine::ui
