#pragma once
// The UI components on one object, kept by its RectTransform: each registers when it awakes and leaves
// when it is destroyed, so the per-frame walks (drawing, touches, layout) never search components.
#include <vector>

#include "engine/core/RecyclingAllocator.h"

namespace engine {
class Component;
}

namespace engine::ui {
class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class ILayoutController;
class ILayoutSource;
class LayoutElement;
class Mask;
}  // namespace engine::ui

namespace engine::ui::detail {

// The lists live and die with UI objects that come and go through play.
template <class T>
using PartList = std::vector<T, RecyclingAllocator<T>>;

// A component seen through one of its interfaces; the component answers whether it is enabled.
template <class I>
struct Part {
  Component* component;
  I* part;
};

struct UiParts {
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  LayoutElement* layoutElement = nullptr;
  PartList<Graphic*> graphics;  // in the order they awoke
  PartList<Part<ILayoutSource>> sources;
  PartList<Part<ILayoutController>> controllers;  // content size fitters first

  // Files the component under every role it has; registering twice changes nothing.
  void Register(Component& component);
  void Unregister(Component& component);
};

// For the UI's components: file `component` with its object's RectTransform (swapping one in when
// `needsRect`; otherwise an object without one is left alone), and take it out again.
void RegisterPart(Component& component, bool needsRect);
void UnregisterPart(Component& component);

}  // namespace engine::ui::detail
