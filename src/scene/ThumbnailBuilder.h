#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The target drink's card: a white card and its shadow, the glass with its liquid, toppings or
// jelly and ice, the (hidden) tips, and a gentle rocking loop.
class ThumbnailBuilder final {
 public:
  static constexpr engine::Vec2 CARD_SIZE{260, 300};

  static ui::LevelThumbnailGenerator& Build(engine::Transform& parent, std::string name, engine::Vec2 position,
                                            engine::Vec2 anchor, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
