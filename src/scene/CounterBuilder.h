#pragma once
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The counters that rewards fly to: the coin balance and the three chest keys, each on a white
// pill centred `position` away from the `anchor` point of its parent.
class CounterBuilder final {
 public:
  static constexpr engine::Vec2 COINS_SIZE{250, 84};
  static constexpr engine::Vec2 KEYS_SIZE{220, 100};

  static ui::MoneyWidget& Coins(engine::Transform& parent, engine::Vec2 position, engine::Vec2 anchor,
                                const UiKit& kit);
  static ui::ChestKeysWidget& Keys(engine::Transform& parent, engine::Vec2 position, engine::Vec2 anchor,
                                   const UiKit& kit);
};

}  // namespace quorvin::mox::scene
