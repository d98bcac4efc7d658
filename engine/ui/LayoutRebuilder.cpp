#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Parents before children (on one object the fitters come first, as the object files them).
void Collect(RectTransform& rt, std::vector<ILayoutController*>& out) {
  if (!rt.gameObject().activeInHierarchy()) return;
  for (const auto& c : rt.uiParts().controllers)
    if (c.component->enabled()) out.push_back(c.part);
  for (Transform* child : rt.children())
    if (RectTransform* r = RectTransform::Of(child)) Collect(*r, out);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
  // Rebuilds do not nest (no controller calls back into layout), so one scratch list serves every pass.
  static std::vector<ILayoutController*> controllers;
  controllers.clear();
  Collect(root, controllers);
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) (*it)->CalculateLayout(axis);
    for (ILayoutController* c : controllers) c->ApplyLayout(axis);
  }
}

}  // namespace engine::ui
