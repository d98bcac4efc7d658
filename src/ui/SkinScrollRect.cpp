/*
 * Turns a free horizontal scroll into stops at whole pages. Awake derives the step between pages
 * from the content's child count, and conversions between position and page go through that step.
 * A drag kills the running snap tween, and its release picks a page and starts a new one.
 * LateUpdate repaints the indicator only while a drag or a snap may be moving the content.
 */
#include "ui/SkinScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace quorvin::mox::ui {

namespace {

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

void SkinScrollRect::Awake() {
  m_PageCount = content() ? content()->childCount() : 0;
  // One page scrolls nowhere: every position is that page.
  m_PageNormalizedStep = m_PageCount > 1 ? 1.0f / static_cast<float>(m_PageCount - 1) : 1.0f;
  RefreshIndicator();
}

int SkinScrollRect::GetPageFromNormalizedPosition(float x) const {
  // Adding 0.5 before the floor rounds to the nearest page: five pages give a step of 0.25, so 0.4
  // becomes floor(1.6 + 0.5) = 2. With several pages, the clamp keeps an overscrolled position on
  // the first or last one.
  return static_cast<int>(std::floor(std::clamp(x, 0.0f, 1.0f) / m_PageNormalizedStep + 0.5f));
}

void SkinScrollRect::SetOnFirstPage() {
  SetNormalizedPosition({0, 0});
  RefreshIndicator();
}

void SkinScrollRect::RefreshIndicator() {
  if (!m_PageIndicator) return;
  int current = CurrentPage();
  for (int i = 0; i < m_PageIndicator->childCount(); ++i)
    if (auto* dot = m_PageIndicator->GetChild(i)->gameObject().GetComponent<engine::ui::Graphic>())
      dot->SetColor(i == current ? m_ActivePageColor : m_InactivePageColor);
}

void SkinScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  if (m_IsDragging || m_TranslationTween.IsActive()) RefreshIndicator();
}

void SkinScrollRect::OnBeginDrag(engine::ui::PointerEventData& data) {
  ScrollRect::OnBeginDrag(data);
  m_IsDragging = true;
  m_TranslationTween.Kill();
  m_TranslationTween = {};
}

void SkinScrollRect::OnEndDrag(engine::ui::PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  m_IsDragging = false;
  float target = horizontalNormalizedPosition();
  // A positive velocity goes with a falling normalized position, hence the subtraction below. With
  // step 0.25, target 0.45 and v = 900, the remainder 0.2 is past half a step, so the target drops
  // to 0.2 and page 1 wins over page 2.
  const float v = velocity().x;
  const float step = m_PageNormalizedStep;
  // Plain rounding would land behind a fast fling: the fling's page wins.
  if (std::fabs(v) > FLING_SPEED && Sign(v) == Sign(std::fmod(target, step) - step / 2)) target -= Sign(v) * step;
  SnapToPage(GetPageFromNormalizedPosition(target));
}

void SkinScrollRect::SnapToPage(int page) {
  // Two live tweens would both write the scroll position.
  m_TranslationTween.Kill();
  m_TranslationTween =
      engine::Tweens::To<engine::Vec2>(
          this, [this] { return normalizedPosition(); }, [this](engine::Vec2 p) { SetNormalizedPosition(p); },
          {static_cast<float>(page) * m_PageNormalizedStep, 0}, SNAP_DURATION)
          .OnComplete([this] { m_TranslationTween = {}; });
  SetVelocity({});  // inertia must not fight the snap
}

}  // namespace quorvin::mox::ui
