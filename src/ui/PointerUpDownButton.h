#pragma once
#include "audio/MoxSoundEvents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// The press, release and tap button of every screen. While a finger holds it, its face moves down
// (and may shrink); the release comes even when the finger has left the button.
class PointerUpDownButton final : public engine::Behaviour,
                                  public engine::ui::IPointerDownHandler,
                                  public engine::ui::IPointerUpHandler,
                                  public engine::ui::IPointerClickHandler {
 public:
  engine::ui::RectTransform* m_TransformToMove = nullptr;  // may be null: no visual press
  float m_Translation = 10;  // UI units the face moves down; 0 or less: no move
  float m_Scale = 0;         // taken off each scale axis while pressed; 0 or less: no shrink
  audio::MoxSoundEvents m_PointerDownSound = audio::MoxSoundEvents::ButtonBubble;

  // Named apart from the engine's handlers below, which take the same names.
  engine::Event<> OnPointerUpEvent;
  engine::Event<> OnPointerDownEvent;
  engine::Event<> OnPointerClickEvent;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  // A button switched off while held gets no release from the fingers: it lets go by itself.
  void OnDisable() override;

 private:
  void Press(bool down);
  void Release();

  int m_Pressers = 0;  // fingers on it; the face moves with the first and back with the last
};

}  // namespace quorvin::mox::ui
