#pragma once
// Turns pointer events into handler calls, for several pointers at once. A press goes to the nearest
// down handler above the front-most touched graphic; the release goes to that same element wherever
// the pointer is then, and is a click only when released over it. Moving past the drag threshold hands
// the pointer to the nearest drag handler; if that is another element, the pressed one gets its
// release at once and no click.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/fwd.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

class EventSystem final {
 public:
  explicit EventSystem(UiSystem& system) : m_System(system) { m_Pointers.reserve(10); }

  // Distance in screen pixels a pointer must travel from its press before it drags.
  float dragThreshold() const { return m_DragThreshold; }

  void Inject(int pointerId, PointerPhase phase, Vec2 screenPosition);

  // The front-most touchable graphic at a screen point, or null.
  Graphic* Raycast(Vec2 screenPosition);
  // Clicks `element` as a tap at its centre would, but only when such a tap would reach it (shown,
  // not covered, not scaled away, interactable): a key standing in for a finger. False, and
  // nothing happens, otherwise.
  bool Click(GameObject& element);
  // Pointers currently down.
  int ActivePointerCount() const;
  // The element holding a pointer's press, or null.
  GameObject* PressedBy(int pointerId) const;

 private:
  struct Pointer {
    int id = -1;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 position;
    Vec2 pressPosition;
    Ref<GameObject> press;
    Ref<GameObject> drag;
  };
  Pointer* Find(int pointerId);
  void Press(Pointer& p, Vec2 screen);
  void Move(Pointer& p, Vec2 screen);
  void Release(Pointer& p, Vec2 screen, bool cancelled);
  PointerEventData MakeData(const Pointer& p, Vec2 screen, Vec2 delta, GameObject* current) const;

  UiSystem& m_System;
  std::vector<Pointer> m_Pointers;
  detail::CanvasWalk m_Walk;
  float m_DragThreshold = 10;
};

}  // namespace engine::ui
