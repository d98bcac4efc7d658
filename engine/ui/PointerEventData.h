#pragma once
// What a pointer handler is told about the pointer. Positions are screen pixels, origin top-left, y down
// (as engine::Screen).
#include "engine/core/Math.h"
#include "engine/core/fwd.h"

namespace engine::ui {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;        // now
  Vec2 delta;           // since the previous event of this pointer
  Vec2 pressPosition;   // where it went down
  Vec2 worldPosition;   // `position` in the world of the scene and the canvases
  GameObject* pointerCurrentRaycast = nullptr;  // the element under the pointer now, or null
  GameObject* pointerPress = nullptr;           // the element that took the press, or null
  GameObject* pointerDrag = nullptr;            // the element that takes the drag, or null
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace engine::ui
