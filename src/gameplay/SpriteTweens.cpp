/*
 * Builds tweens that read and write a sprite renderer's colour through a getter and a setter, both
 * holding the renderer's address.
 */
#include "gameplay/SpriteTweens.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace quorvin::mox {

engine::Tween SpriteTweens::Tint(engine::SpriteRenderer& renderer, engine::Color to, float duration) {
  engine::SpriteRenderer* r = &renderer;
  return engine::Tweens::To<engine::Color>(
      &renderer.gameObject(), [r] { return r->color(); }, [r](engine::Color c) { r->SetColor(c); }, to, duration);
}

engine::Tween SpriteTweens::Fade(engine::SpriteRenderer& renderer, float alpha, float duration) {
  engine::SpriteRenderer* r = &renderer;
  // Each step takes red, green and blue from the renderer as they are then, so a colour set during
  // the fade is kept.
  return engine::Tweens::To<float>(
      &renderer.gameObject(), [r] { return r->color().a; }, [r](float a) { r->SetColor(r->color().WithAlpha(a)); },
      alpha, duration);
}

}  // namespace quorvin::mox
