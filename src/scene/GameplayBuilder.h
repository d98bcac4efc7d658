#pragma once

#include "engine/core/fwd.h"
#include "engine/physics/fwd.h"
#include "gameplay/fwd.h"
// The part of the play scene where the drink is made: layers, cup, dispenser, counter with its
// conveyor, and the destroyer zones around the play area. The managers (catalog, sound) and the
// screens are built elsewhere; the in-game screen's presenter follows the cup's validation beats.
#include <filesystem>

namespace quorvin::mox::scene {

struct GameplayObjects {
  Cup* cup = nullptr;
  FluidDispenser* dispenser = nullptr;
  Conveyor* conveyor = nullptr;
};

class GameplayBuilder final {
 public:
  // Pictures come from contentDir; the layers' collision matrix goes into physics.
  static GameplayObjects Build(engine::Scene& scene, engine::Physics2D& physics,
                               const std::filesystem::path& contentDir);
};

}  // namespace quorvin::mox::scene
