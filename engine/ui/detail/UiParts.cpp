/*
 * Sorts a component into slots and lists by testing its type with dynamic_cast, so one component
 * can hold several roles. Components enter through RegisterPart and leave through UnregisterPart,
 * which find the UiParts on the object's RectTransform. The canvas walk then reads these entries
 * directly.
 */
#include "engine/ui/detail/UiParts.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {

namespace {
void AddOnce(PartList<Graphic*>& v, Graphic* item) {
  if (item && std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
}
template <class I>
void AddOnce(PartList<Part<I>>& v, Component& c, I* item, bool front = false) {
  // Compares component addresses, since an interface pointer may differ from the address of the
  // object it belongs to.
  if (!item || std::any_of(v.begin(), v.end(), [&](const Part<I>& p) { return p.component == &c; })) return;
  v.insert(front ? v.begin() : v.end(), Part<I>{&c, item});
}
template <class I>
void Erase(PartList<Part<I>>& v, const Component& c) {
  std::erase_if(v, [&](const Part<I>& p) { return p.component == &c; });
}
template <class T>
void Clear(T*& slot, const Component& c) {
  // Empties the slot only if it still holds this component; one that registered later and took the
  // slot over keeps it.
  if (slot == dynamic_cast<const T*>(&c)) slot = nullptr;
}
}  // namespace

// In the single slots the last component registered wins, while the lists keep every one.
void UiParts::Register(Component& c) {
  if (auto* x = dynamic_cast<Canvas*>(&c)) canvas = x;
  if (auto* x = dynamic_cast<GraphicRaycaster*>(&c)) raycaster = x;
  if (auto* x = dynamic_cast<CanvasGroup*>(&c)) group = x;
  if (auto* x = dynamic_cast<Mask*>(&c)) mask = x;
  if (auto* x = dynamic_cast<LayoutElement*>(&c)) layoutElement = x;
  AddOnce(graphics, dynamic_cast<Graphic*>(&c));
  AddOnce(sources, c, dynamic_cast<ILayoutSource*>(&c));
  // A fitter sizes its object before a group on it places the children.
  AddOnce(controllers, c, dynamic_cast<ILayoutController*>(&c), dynamic_cast<ContentSizeFitter*>(&c) != nullptr);
}

// Must run while the component's derived type is intact: once destruction has reached a base
// class, the casts no longer find the derived roles and those slots would keep their pointers.
void UiParts::Unregister(Component& c) {
  Clear(canvas, c);
  Clear(raycaster, c);
  Clear(group, c);
  Clear(mask, c);
  Clear(layoutElement, c);
  std::erase(graphics, dynamic_cast<const Graphic*>(&c));
  Erase(sources, c);
  Erase(controllers, c);
}

void RegisterPart(Component& component, bool needsRect) {
  GameObject& go = component.gameObject();
  RectTransform* rt = needsRect ? &RectTransform::Ensure(go) : RectTransform::Of(go);
  if (rt) rt->uiParts().Register(component);
}

void UnregisterPart(Component& component) {
  if (RectTransform* rt = RectTransform::Of(component.gameObject())) rt->uiParts().Unregister(component);
}

}  // namespace engine::ui::detail
