#pragma once
// The headless driver with fingers on UI elements: presses, releases and taps at an element's centre
// in screen pixels, through the UI system of the driven engine (which must have one). Touches are
// queued as a finger's are: the next frame's input phase hands them to the screens.
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

class UiHeadlessDriver : public HeadlessDriver {
 public:
  explicit UiHeadlessDriver(Engine& engine, float frameTime = 1.0f / 60.0f);

  // The centre of the element's rectangle on screen, in pixels (origin top-left).
  Vec2 ScreenPointOf(const RectTransform& element) const;
  void PressOn(const RectTransform& element, int pointerId = 0);
  void ReleaseOn(const RectTransform& element, int pointerId = 0);
  void PressAt(Vec2 screen, int pointerId = 0);
  void MoveTo(Vec2 screen, int pointerId = 0);
  void ReleaseAt(Vec2 screen, int pointerId = 0);
  // Press, one frame, release, one frame: a tap as a finger makes it.
  void TapOn(const RectTransform& element, int pointerId = 0);

 private:
  UiSystem& m_Ui;
};

}  // namespace engine::ui
