#pragma once
#include <functional>

#include "data/BaseSkin.h"
#include "engine/render/Sprite.h"

namespace quorvin::mox::ui {

// A skin's picture as a screen shows it; the scene's builder provides it.
using SkinSprites = std::function<engine::SpritePtr(const data::BaseSkin&)>;

}  // namespace quorvin::mox::ui
