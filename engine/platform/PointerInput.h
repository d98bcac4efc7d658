#pragma once
// Turns the mouse and touch fingers into numbered pointers in screen pixels (origin top-left, y down)
// and hands them to a sink (the UI's pointer entry). The left mouse button is pointer -1; each finger
// gets the lowest free id from 0 while it touches, so ids stay small and are reused.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerInput final {
 public:
  static constexpr int MousePointer = -1;
  using Sink = std::function<void(int pointerId, ui::PointerPhase phase, Vec2 screenPixels)>;

  explicit PointerInput(Sink sink) : m_Sink(std::move(sink)) {}

  // Window points to pixels (high-DPI) and the output's size in pixels (fingers come normalized).
  void SetScreen(Vec2 pixelsPerPoint, Vec2 sizePixels);
  // The left button went Down or Up, or the mouse moved (passed on only while the button is held).
  void Mouse(ui::PointerPhase phase, Vec2 windowPoints);
  // A finger went Down, moved or went Up; position normalized 0..1 over the window.
  void Finger(std::int64_t finger, ui::PointerPhase phase, Vec2 normalized);
  // Ends every pointer still down (focus lost): each gets a Cancel.
  void CancelAll();

 private:
  struct Touch {
    std::int64_t finger;
    int id;
    Vec2 position;
  };
  int FreeId() const;

  Sink m_Sink;
  Vec2 m_PixelsPerPoint{1, 1};
  Vec2 m_Size{540, 960};
  bool m_MouseDown = false;
  Vec2 m_MousePosition;
  std::vector<Touch> m_Touches;
};

}  // namespace engine
