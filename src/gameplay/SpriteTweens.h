#pragma once
// Colour tweens of sprite renderers. Their target is the renderer's game object, so Tweens::Kill on
// that object stops them together with its transform tweens, and they die with it.
#include "engine/core/Math.h"
#include "engine/render/fwd.h"
#include "engine/tween/Tween.h"

namespace quorvin::mox {

class SpriteTweens final {
 public:
  static engine::Tween Tint(engine::SpriteRenderer& renderer, engine::Color to, float duration);
  // The colour's alpha only.
  static engine::Tween Fade(engine::SpriteRenderer& renderer, float alpha, float duration);
};

}  // namespace quorvin::mox
