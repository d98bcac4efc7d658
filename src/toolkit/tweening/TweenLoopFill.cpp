/*
 * Tweens an image's fill amount from its current value to a fixed target and can write the
 * recorded value back. The image is looked up anew for each call.
 */
#include "toolkit/tweening/TweenLoopFill.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace nimbrel::tweening {

namespace {

engine::ui::Image& ImageOf(engine::Transform& transform) {
  auto* image = transform.gameObject().GetComponent<engine::ui::Image>();
  if (!image)
    throw std::logic_error("[TweenLoop] Could not find an image component on object " + transform.gameObject().name());
  return *image;
}

}  // namespace

engine::Tween TweenLoopFill::Build(engine::Transform& transform) {
  engine::ui::Image& image = ImageOf(transform);
  // The target is absolute, not added to this value: from 1 with a target of 0.25, the fill
  // shrinks.
  m_InitialFill = image.fillAmount();
  return engine::ui::UiTweens::FillAmount(image, m_TargetFill, m_Duration);
}

void TweenLoopFill::Reset(engine::Transform& transform) { ImageOf(transform).SetFillAmount(m_InitialFill); }

}  // namespace nimbrel::tweening
