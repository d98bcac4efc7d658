#pragma once
// A UI canvas. A root canvas (no canvas above it) is fitted by the UI system onto the main camera's
// view: its rectangle is the screen in UI units scaled from the reference resolution, and its world
// pose puts that rectangle exactly over what the camera sees, so UI positions are world positions.
// A canvas below another one only gates its subtree: disabling it hides that subtree and stops its touches.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

// How the reference resolution is scaled to the screen.
enum class ScaleMode {
  MatchWidthOrHeight,  // blend (in log space) between matching the width (0) and the height (1)
  Expand,              // the whole reference stays visible; the canvas grows along the longer axis
  Shrink,              // the canvas never exceeds the reference along either axis
};

class Canvas final : public Component {
 public:
  ~Canvas() override;

  // Root canvases draw in increasing order; equal orders draw in the order they were enabled.
  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);

  Vec2 referenceResolution() const { return m_ReferenceResolution; }
  ScaleMode scaleMode() const { return m_ScaleMode; }
  void SetScaleMode(ScaleMode mode) { m_ScaleMode = mode; }
  float matchWidthOrHeight() const { return m_Match; }
  void SetMatchWidthOrHeight(float match);  // 0..1

  // Screen pixels per UI unit for a screen of that size.
  float ScaleFactorFor(float screenWidth, float screenHeight) const;
  // Screen pixels per UI unit on the current screen (of the root canvas above, for a nested one).
  float scaleFactor() const;

  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;  // the outermost canvas above (itself when root)
  RectTransform& rectTransform() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  int m_SortingOrder = 0;
  Vec2 m_ReferenceResolution{1080, 1920};
  ScaleMode m_ScaleMode = ScaleMode::Expand;
  float m_Match = 0;
  UiSystem* m_System = nullptr;
};

}  // namespace engine::ui
