/*
 * Folds the alpha, interactable and raycast settings of nested groups into one state, by
 * collecting the enabled groups from an object upwards and then combining them from the outermost
 * in.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

CanvasGroup::~CanvasGroup() { detail::UnregisterPart(*this); }

void CanvasGroup::Awake() { detail::RegisterPart(*this, false); }

void CanvasGroup::SetAlpha(float alpha) {
  // A stored NaN would spread through the products in Combine to the groups below.
  if (std::isnan(alpha)) {
    Log::Error("[CanvasGroup] refused NaN alpha on " + name());
    return;
  }
  m_Alpha = Clamp01(alpha);
}

GroupState CanvasGroup::Combine(GroupState inherited) const {
  if (m_IgnoreParentGroups) return {m_Alpha, m_Interactable, m_BlocksRaycasts};
  return {inherited.alpha * m_Alpha, inherited.interactable && m_Interactable,
          inherited.blocksRaycasts && m_BlocksRaycasts};
}

GroupState CanvasGroup::Effective(const GameObject& object) {
  // Walk up collecting groups, then fold them from the top; an ignoring group cuts the walk short.
  constexpr int MaxDepth = 64;
  const CanvasGroup* found[MaxDepth];
  int count = 0;
  for (const Transform* t = &object.transform(); t && count < MaxDepth; t = t->parent()) {
    const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    found[count++] = g;
    if (g->m_IgnoreParentGroups) break;
  }
  // Starts at alpha 1 with both flags on, which is also the answer when no group is found; alphas
  // of 0.5 and 0.5 fold to 0.25.
  GroupState state;
  for (int i = count - 1; i >= 0; --i) state = found[i]->Combine(state);
  return state;
}

}  // namespace engine::ui
