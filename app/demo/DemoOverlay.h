#pragma once
// The demo's screen layer, drawn straight into the renderer's draw list in units of the 1080 x 1920
// portrait reference: a panel with French and Chinese text, the coin counter and two pill buttons.
#include "engine/core/Event.h"

namespace engine {
class Renderer;
}

namespace demo {

class DemoOverlay final {
 public:
  explicit DemoOverlay(engine::Renderer& renderer);

 private:
  engine::Subscription m_Draw;
};

}  // namespace demo
