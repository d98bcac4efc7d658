#pragma once
// Visits the graphics of a root canvas in drawing order (back to front), carrying what the canvas
// groups, nested canvases, raycasters and masks above each graphic make of it. Drawing and
// hit-testing both walk with it, so what is seen and what is touched never disagree. Only objects
// with a RectTransform take part below a canvas.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {

struct WalkState {
  GroupState group;
  bool touchable = false;  // the nearest canvas with a raycaster has it enabled
};

class CanvasWalk final {
 public:
  // The masks clipping the graphic being visited, outermost first.
  const std::vector<const RectTransform*>& masks() const { return m_Masks; }

  // visit(Graphic&, const WalkState&) for each enabled graphic of an enabled root canvas.
  template <class Visit>
  void Walk(Canvas& root, Visit&& visit) {
    m_Masks.clear();
    GameObject& go = root.gameObject();
    if (!root.enabled() || !go.activeInHierarchy()) return;
    WalkState state;
    if (Transform* parent = go.transform().parent()) state.group = CanvasGroup::Effective(parent->gameObject());
    Node(root.rectTransform(), state, visit);
  }

 private:
  template <class Visit>
  void Node(const RectTransform& rt, WalkState state, Visit& visit) {
    if (!rt.gameObject().activeInHierarchy()) return;
    const UiParts& parts = rt.uiParts();
    if (parts.canvas && !parts.canvas->enabled()) return;
    if (parts.raycaster) state.touchable = parts.raycaster->enabled();
    if (parts.group && parts.group->enabled()) state.group = parts.group->Combine(state.group);
    bool masked = parts.mask && parts.mask->enabled();
    if (masked) m_Masks.push_back(&rt);
    for (std::size_t i = 0; i < parts.graphics.size(); ++i)
      if (parts.graphics[i]->enabled()) visit(*parts.graphics[i], state);
    const auto& children = rt.children();
    for (std::size_t i = 0; i < children.size(); ++i)
      if (const RectTransform* child = RectTransform::Of(children[i])) Node(*child, state, visit);
    if (masked) m_Masks.pop_back();
  }

  std::vector<const RectTransform*> m_Masks;
};

}  // namespace engine::ui::detail
