#pragma once
// Pointer handler interfaces. A component that implements one receives that event when the element it
// sits on, or one of that element's descendants, is touched: the event goes to the nearest object up
// from the touched element with an enabled component implementing it.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;
 protected:
  ~IPointerDownHandler() = default;
};

// Sent to the element that took the press, wherever the pointer is when it is lifted.
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;
 protected:
  ~IPointerUpHandler() = default;
};

// Press and release on the same element, without a drag taken by another element in between.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;
 protected:
  ~IPointerClickHandler() = default;
};

// Sent on press to the element that would take a drag (a scroll view stops its inertia here).
class IInitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
 protected:
  ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;
 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;
 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;
 protected:
  ~IEndDragHandler() = default;
};

}  // namespace engine::ui
