/*
 * Runs the quit panel through its object's active state: enabling it pauses the game and swaps the
 * ads, disabling it undoes both. The close and cancel buttons therefore only deactivate the object
 * and leave the rest to OnDisable.
 */
#include "publisher/ExitPanelScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "publisher/PimloManager.h"

namespace quorvin::mox::publisher {

namespace {
constexpr const char* BOTTOM_NATIVE = "load_msg";
}

void ExitPanelScript::Init() {
  if (PimloManager::instance) PimloManager::instance->ExitPanel = &gameObject();
}

void ExitPanelScript::Start() {
  auto bind = [this](engine::ui::Button* button, auto action) {
    if (!button) return;
    button->OnClick.Clear();
    m_Clicks += button->OnClick.Subscribe(action);
  };
  auto close = [this] { gameObject().SetActive(false); };
  bind(m_closeBtn, close);
  bind(m_sureBtn, [] {
    // The panel paused the game; leave with time running so quit handlers see a normal game.
    engine::Time::SetTimeScale(1);
    if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
  });
  bind(m_cancelBtn, close);
}

void ExitPanelScript::OnEnable() {
  // Read before the pause; the other way round, 0 would be recorded and closing the panel would
  // leave the game frozen.
  timescaleRecord = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0);
  if (PimloManager* pimlo = PimloManager::instance) {
    pimlo->OnHideOrrin();
    pimlo->OnShowMSG(BOTTOM_NATIVE);
  }
}

void ExitPanelScript::OnDisable() {
  engine::Time::SetTimeScale(timescaleRecord);
  PimloManager* pimlo = PimloManager::instance;
  if (!pimlo) return;
  pimlo->OnHideMSG(BOTTOM_NATIVE);
  // OnHideMSG has already brought the banner back; the main native ad returns only if the home
  // screen is showing.
  if (m_HomeScreen && m_HomeScreen->activeInHierarchy()) {
    pimlo->OnShowOrrin();
    pimlo->ShowAdBanner();
  }
}

}  // namespace quorvin::mox::publisher
