#pragma once

#include "engine/ui/fwd.h"
// The layout pass over a subtree: every layout group and content size fitter under a rectangle, for
// the horizontal axis and then the vertical one, sizes gathered from the leaves up and applied from
// the root down. The UI system runs it on every root canvas each frame before drawing; call it
// yourself when you need positions now (after changing a text or a child's size).
namespace engine::ui {

class LayoutRebuilder final {
 public:
  static void Rebuild(RectTransform& root);
};

}  // namespace engine::ui
