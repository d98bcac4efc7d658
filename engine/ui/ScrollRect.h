#pragma once
// A scroll view: drags move the content inside the viewport along the enabled axes; on release the
// content coasts with its velocity (inertia), slowing by the deceleration rate each second, and an
// elastic view springs back when pulled past an edge. Normalized position 0..1 runs left to right and
// bottom to top across the hidden part of the content. The content must be a child of the viewport.
// The drag handlers are virtual: a subclass may extend them (calling these first).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

enum class MovementType {
  Unrestricted,  // the content may leave the viewport
  Elastic,       // pulled past an edge it stretches and springs back
  Clamped,       // it stops at the edges
};

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* content() const { return m_Content; }
  void SetContent(RectTransform* content) { m_Content = content; }
  // The visible area: the scroll view's own rectangle.
  RectTransform& viewRect() const;
  bool horizontal() const { return m_Horizontal; }
  void SetHorizontal(bool on) { m_Horizontal = on; }
  bool vertical() const { return m_Vertical; }
  void SetVertical(bool on) { m_Vertical = on; }
  MovementType movementType() const { return m_MovementType; }
  void SetMovementType(MovementType type) { m_MovementType = type; }
  // Seconds the elastic spring takes to pull the content back.
  float elasticity() const { return m_Elasticity; }
  bool inertia() const { return m_Inertia; }
  void SetInertia(bool on) { m_Inertia = on; }
  // Fraction of the velocity left after one second of coasting (0..1).
  float decelerationRate() const { return m_DecelerationRate; }

  // Content movement in UI units per second.
  Vec2 velocity() const { return m_Velocity; }
  void SetVelocity(Vec2 velocity);
  bool dragging() const { return m_Dragging; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition(Axis0, x); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  static constexpr int Axis0 = 0, Axis1 = 1;
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  void SetNormalizedPosition(int axis, float value);
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move (in view units) to be back in bounds after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  bool LocalCursor(const PointerEventData& data, Vec2& local) const;
  void SetContentAnchoredPosition(Vec2 position);

  RectTransform* m_Content = nullptr;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  Vec2 m_Velocity;
  bool m_Dragging = false;
  int m_DragPointer = -1;
  Vec2 m_PointerStart;
  Vec2 m_ContentStart;
  Vec2 m_PrevPosition;
};

}  // namespace engine::ui
