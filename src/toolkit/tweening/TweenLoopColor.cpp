/*
 * Records the current colour, then builds a tween towards the target for the first colour holder
 * found. The search order matches GetColor and SetColor in the base class, so the value recorded,
 * driven and later reset belongs to the same component.
 */
#include "toolkit/tweening/TweenLoopColor.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Tintable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace nimbrel::tweening {

engine::Tween TweenLoopColor::Build(engine::Transform& transform) {
  // Comes first because the change below is measured from it; it also throws when the object has
  // no colour at all.
  m_InitialColor = GetColor(transform);
  engine::GameObject& object = transform.gameObject();
  if (engine::Tintable* tint = GraphicOrSprite(object)) {
    // Additive, so that another colour tween on the same graphic blends with this one.
    engine::Color change(m_TargetColor.r - m_InitialColor.r, m_TargetColor.g - m_InitialColor.g,
                         m_TargetColor.b - m_InitialColor.b, m_TargetColor.a - m_InitialColor.a);
    return engine::Tweens::Additive<engine::Color>(
        &object,
        [tint](engine::Color d) {
          // Reads the live colour at each step and adds only the step. Red going from 0.2 to 1 has
          // a change of 0.8, spread over the pass.
          engine::Color c = tint->color();
          tint->SetColor({c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a});
        },
        change, m_Duration);
  }
  if (engine::ui::CanvasGroup* group = Group(object)) return engine::ui::UiTweens::Fade(*group, m_TargetColor.a, m_Duration);
  if (engine::Tintable* tint = AnyTint(object))
    return engine::Tweens::To<engine::Color>(
        &object, [tint] { return tint->color(); }, [tint](engine::Color c) { tint->SetColor(c); }, m_TargetColor,
        m_Duration);
  throw std::logic_error(NoColorMessage(object));
}

}  // namespace nimbrel::tweening
