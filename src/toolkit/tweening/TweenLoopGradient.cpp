#include "toolkit/tweening/TweenLoopGradient.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Tintable.h"
#include "engine/tween/Tweens.h"

namespace nimbrel::tweening {

engine::Tween TweenLoopGradient::Build(engine::Transform& transform) {
  m_InitialColor = GetColor(transform);
  engine::GameObject& object = transform.gameObject();
  engine::Tintable* tint = GraphicOrSprite(object);
  if (!tint)
    throw std::logic_error("[TweenLoop] Could not find a gradient-applyable color property on object " + object.name());
  // The tween runs the gradient's own time from 0 to 1; each pass starts again at 0.
  return engine::Tweens::To<float>(
      &object, [] { return 0.0f; },
      [tint, gradient = m_TargetGradient](float t) { tint->SetColor(gradient.Evaluate(t)); }, 1.0f, m_Duration);
}

}  // namespace nimbrel::tweening
