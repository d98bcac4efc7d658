/*
 * Sweeps a shine image across a UI element again and again. Awake builds the image as a child and
 * works out the travel distance; UpdateShiny then starts one sweep together with a routine that
 * raises OnFinished, and the sweep's completion calls UpdateShiny again.
 */
#include "toolkit/uiwidgets/ShinyEffect.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nimbrel::uiwidgets {

void ShinyEffect::Awake() {
  auto* element = engine::ui::RectTransform::Of(gameObject());
  if (!element) throw std::logic_error("[ShinyEffect] " + name() + " is not a UI rectangle");
  engine::ui::RectTransform& effect = engine::ui::RectTransform::Create("Effect", element);
  m_EffectObject = &effect.gameObject();
  m_EffectObject->SetLayer(gameObject().layer());
  effect.SetLocalPosition({0, 0, 0});
  effect.SetLocalEulerAngles({0, 0, m_SpriteRotation});
  effect.SetLocalScale(engine::Vec3::One());

  auto& image = m_EffectObject->AddComponent<engine::ui::Image>();
  image.SetSprite(m_ShinySprite);
  image.SetColor(m_SpriteColor.WithAlpha(m_SpriteAlpha));
  image.SetRaycastTarget(false);  // decoration: taps belong to the element

  float height = element->rect().height;
  // Without a sprite the shine is a plain square.
  float aspect = m_ShinySprite ? m_ShinySprite->rect().width / m_ShinySprite->rect().height : 1.0f;
  float width = height * aspect;
  effect.SetSizeDelta({width, height});
  // The centre travels this far, so the unrotated shine starts and ends just outside. An element
  // 200 wide with a shine 100 wide gives 300: from -150 to 150.
  m_SpanX = width + element->rect().width;
}

void ShinyEffect::OnDisable() {
  // Both have to end: the sweep would start the next one on completion, and the routine could
  // still raise the event.
  m_Sweep.Kill();
  StopRoutine(m_Routine);
}

void ShinyEffect::UpdateShiny() {
  if (!m_EffectObject) return;  // refused when created
  m_HasTriggered = false;
  engine::Transform& effect = m_EffectObject->transform();
  effect.SetLocalPosition({-m_SpanX / 2, 0, 0});
  m_Sweep = engine::TransformTweens::MoveLocal(effect, {m_SpanX / 2, 0, 0}, m_Duration);
  m_Sweep.SetEase(m_Curve).SetDelay(m_Delay).OnComplete([self = engine::Ref<ShinyEffect>(this)] {
    if (self) self->UpdateShiny();
  });
  m_Routine = StartRoutine(Co_Announce());
}

engine::Routine ShinyEffect::Co_Announce() {
  // A wait always lasts at least a frame, so a zero delay is not waited for at all.
  if (m_Delay > 0) co_await engine::WaitForSeconds{m_Delay};
  // The trigger is a fraction of the sweep: 0.5 of a 2 s duration announces 1 s after the delay,
  // while the shine is still moving.
  co_await engine::WaitForSeconds{m_Duration * m_EndEventTrigger};
  if (m_HasTriggered) co_return;
  m_HasTriggered = true;
  OnFinished.Raise();
}

}  // namespace nimbrel::uiwidgets
