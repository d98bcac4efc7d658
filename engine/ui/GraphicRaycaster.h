#pragma once
// Makes a canvas touchable. Put it on the canvas's object; disabling it leaves the canvas visible but
// lets touches through to the canvases below. A nested canvas with its own raycaster decides for its
// subtree; one without follows the canvas above.
#include "engine/core/Component.h"

namespace engine::ui {

class GraphicRaycaster final : public Component {
 public:
  ~GraphicRaycaster() override;

 protected:
  void Awake() override;
};

}  // namespace engine::ui
