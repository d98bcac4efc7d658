/*
 * Restarts a scale-in from zero on its object each time the followed ShinyEffect raises
 * OnFinished, which Awake subscribes to and Pop answers.
 */
#include "toolkit/uiwidgets/ShinyStar.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "toolkit/uiwidgets/ShinyEffect.h"

namespace nimbrel::uiwidgets {

void ShinyStar::Awake() {
  if (!m_ShinyEffect) throw std::logic_error("[ShinyStar] " + name() + " follows no ShinyEffect");
  m_OnFinished = m_ShinyEffect->OnFinished.Subscribe([this] { Pop(); });
}

void ShinyStar::Pop() {
  // A pop still growing would fight the new one.
  m_Pop.Kill();
  // Starting from zero makes a pop that was cut short replay in full.
  transform().SetLocalScale({0, 0, 0});
  m_Pop = engine::TransformTweens::Scale(transform(), engine::Vec3::One(), m_ScaleDuration);
  m_Pop.SetEase(m_ScaleCurve);
}

}  // namespace nimbrel::uiwidgets
