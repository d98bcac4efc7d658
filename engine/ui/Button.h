#pragma once
// A tappable button: raises OnClick on a tap (press and release on it) while interactable. While a
// finger holds it, its face sinks by the press depth onto its slab: the face rectangle moves down and
// the slab of a RoundedRect on the face shrinks by as much, so the face lands on the slab. The face is
// the button itself unless set; point it at a child when a layout group places the button.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

class Button final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Event<> OnClick;

  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool on);
  // UI units the button sinks while pressed (the slab's depth in the studio's look).
  float pressDepth() const { return m_PressDepth; }
  void SetPressDepth(float depth);
  bool pressed() const { return m_Pressers > 0; }
  // The rectangle that sinks (not owned; null: the button's own). Set it while the button is up.
  void SetFace(RectTransform* face) { m_Face = face; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void Sink(bool down);

  RectTransform* m_Face = nullptr;
  bool m_Interactable = true;
  float m_PressDepth = 10;
  float m_Sunk = 0;        // how far it is down now
  float m_SlabAtRest = 0;  // the face's slab depth before the press
  int m_Pressers = 0;  // fingers holding it
};

}  // namespace engine::ui
