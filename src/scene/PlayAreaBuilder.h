#pragma once

#include "engine/core/fwd.h"
// The destroyer zones around the play area, on the "Destroyer" layer: one wide zone below the
// screen (y -8), where a tipped cup's contents fall, and one on each side (x -8 and 8), beyond
// where a boss cup slides out and in.

namespace quorvin::mox::scene {

class PlayAreaBuilder final {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace quorvin::mox::scene
