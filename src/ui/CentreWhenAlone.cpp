/*
 * Picks one of two anchored x values each frame from whether the offer is active.
 */
#include "ui/CentreWhenAlone.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace quorvin::mox::ui {

void CentreWhenAlone::LateUpdate() {
  engine::ui::RectTransform* rt = engine::ui::RectTransform::Of(gameObject());
  if (!rt) return;
  // An offer that was never set counts as absent.
  const float x = m_Offer && m_Offer->activeInHierarchy() ? m_BesideX : m_AloneX;
  const engine::Vec2 at = rt->anchoredPosition();
  if (at.x != x) rt->SetAnchoredPosition({x, at.y});
}

}  // namespace quorvin::mox::ui
