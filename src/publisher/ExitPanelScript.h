#pragma once
// The quit confirmation over the game: it pauses the game while it is up and swaps the home
// screen's native ad for the bottom one. Build its object inactive: activating it is opening it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::publisher {

class ExitPanelScript final : public engine::Behaviour {
 public:
  engine::ui::Button* m_closeBtn = nullptr;
  engine::ui::Button* m_sureBtn = nullptr;
  engine::ui::Button* m_cancelBtn = nullptr;
  float timescaleRecord = 1;                   // the game's time scale from before the panel opened
  engine::GameObject* m_HomeScreen = nullptr;  // the home screen's object: its ads come back with it

  // Makes this panel the one the back key opens.
  void Init();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::SubscriptionBag m_Clicks;
};

}  // namespace quorvin::mox::publisher
