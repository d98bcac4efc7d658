#pragma once
#include "publisher/fwd.h"
#include "scene/ScreensBuilder.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Gives the back key the overlays over the game, top first as they are drawn, each leaving by the
// way out its own screen offers; the publisher glue asks them before its quit dialog.
class BackKeyBuilder final {
 public:
  static ui::BackKeyStack& Build(const Screens& screens, publisher::PimloManager& pimlo);
};

}  // namespace quorvin::mox::scene
