#include "scene/BackKeyBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "publisher/PimloManager.h"
#include "ui/BackKeyStack.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/ErrorDisplayer.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinScrollRect.h"
#include "ui/UIController.h"

namespace quorvin::mox::scene {

namespace {

using ui::BackKeyStack;

bool Shown(ui::BaseCanvas& screen) { return screen.gameObject().activeInHierarchy() && screen.GetCanvas().enabled(); }

template <class B>
bool Tap(B* button) {
  return button && BackKeyStack::Tap(&button->gameObject());
}

}  // namespace

ui::BackKeyStack& BackKeyBuilder::Build(const Screens& screens, publisher::PimloManager& pimlo) {
  auto& stack = screens.controller->gameObject().AddComponent<BackKeyStack>();
  ui::ErrorDisplayer& notices = *screens.notices;
  ui::Canvas_Rate& rate = *screens.rate;
  ui::Canvas_MysteryCup& mystery = *screens.mysteryCup;
  ui::Canvas_SettingsMenu& settings = *screens.settingsMenu;
  ui::Canvas_SkinMenu& shop = *screens.skinShop.screen;
  ui::Canvas_ChestRoom& chests = *screens.chestRoom;

  // The short notices go at once; nothing waits on them.
  stack.Add({"tip", [&pimlo] { return pimlo.IsTipShowing(); }, [&pimlo] {
               pimlo.HideTip();
               return true;
             }});
  stack.Add({"notice", [&notices] { return notices.IsShowing(); }, [&notices] {
               notices.Dismiss();
               return true;
             }});
  stack.Add({"rating", [&rate] { return Shown(rate); }, [&rate] { return Tap(rate.m_DontRateButton); }});
  // The given skin is acknowledged; the bonus one is declined as its own button declines it.
  stack.Add({"mystery cup", [&mystery] { return Shown(mystery); },
             [&mystery] { return Tap(mystery.m_LoseSecondaryRewardButton) || Tap(mystery.m_GreatButton); }});
  stack.Add({"feedback", [&settings] { return Shown(settings) && settings.fkPanel && settings.fkPanel->activeSelf(); },
             [&settings] { return Tap(settings.m_FeedbackCloseButton); }});
  stack.Add({"settings", [&settings] { return Shown(settings); }, [&settings] { return Tap(settings.m_CloseButton); }});
  // Back from a later page of the shop comes to its first page, then leaves the shop.
  stack.Add({"shop page", [&shop] { return Shown(shop) && shop.m_PageRoll->CurrentPage() > 0; }, [&shop] {
               if (ui::UIController::IsLocked() || shop.m_PageRoll->Dragging()) return false;
               shop.m_PageRoll->SnapToPage(0);
               return true;
             }});
  stack.Add({"shop", [&shop] { return Shown(shop); }, [&shop] { return Tap(shop.m_CloseButton); }});
  // The room lets the player go only once its keys are spent and its next or no-thanks button is up.
  stack.Add({"chest room", [&chests] { return Shown(chests); },
             [&chests] { return Tap(chests.m_NextButton) || Tap(chests.m_NoThanksButton); }});

  pimlo.m_GameBackKey = [ref = engine::Ref<BackKeyStack>(&stack)] { return ref && ref->Press(); };
  return stack;
}

}  // namespace quorvin::mox::scene
