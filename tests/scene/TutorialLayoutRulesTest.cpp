// The tutorials' layout rules, at every anchor a step puts the arrow on: through the whole bob the
// arrow, and the hold caption where the step shows it, stay inside the safe area and off every
// button but the one pointed at, on every screen shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "scene/UiKit.h"
#include "scene/support/LayoutChecks.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/TutorialManager.h"

using namespace quorvin::mox;
using namespace mox_test::layout_checks;
using mox_test::ScreenSize;
using mox_test::ScreensScene;
using ui::TutorialManager;

namespace {

constexpr float BOB_PERIOD = 0.9f;  // up and down again

class TutorialLayoutRules : public ShapedLayoutRules<> {
 protected:
  // The arrow on `anchor` over `screen`, followed through one bob.
  void ExpectPointsClear(ScreensScene& game, engine::Transform& anchor, bool withHoldText,
                         const engine::ui::Canvas& screen, const std::string& step) {
    TutorialManager& manager = *game.screens().tutorial;
    TutorialManager::EnableTutorialArrow(anchor, withHoldText);
    const RectTransform& safe = SafeAreaOf(screen);
    const Rect area{0, 0, safe.rect().width, safe.rect().height};
    const RectTransform& picture = *RectTransform::Of(manager.m_Arrow->Find("Picture"));
    const RectTransform& hold = *RectTransform::Of(*manager.m_HoldText);
    const Rect target = RectIn(safe, *RectTransform::Of(anchor.parent()));
    std::vector<Placed_> others;
    for (const Placed_& b : ActiveButtons(screen))
      if (!(Inside(b.rect, target) && Inside(target, b.rect))) others.push_back(b);
    const std::string context = Name() + ", " + step;
    // Frame by frame, up to the first frame that breaks a rule.
    bool broken = false;
    for (float t = 0; t < BOB_PERIOD && !broken; t += game.driver().FrameTime()) {
      game.driver().Step();
      std::vector<Placed_> shown{{"arrow", RectIn(safe, picture)}};
      if (withHoldText) shown.push_back({"hold caption", RectIn(safe, hold)});
      for (const Placed_& s : shown) {
        broken = broken || !Inside(s.rect, area);
        EXPECT_TRUE(Inside(s.rect, area)) << context << ": the " << s.name << " at " << Describe(s.rect)
                                          << " leaves the safe area";
        for (const Placed_& b : others) {
          broken = broken || Overlap(s.rect, b.rect);
          EXPECT_FALSE(Overlap(s.rect, b.rect)) << context << ": the " << s.name << " at " << Describe(s.rect)
                                                << " covers " << b.name << " at " << Describe(b.rect);
        }
      }
    }
    EXPECT_EQ(manager.m_HoldText->activeInHierarchy(), withHoldText) << context;
    TutorialManager::DisableTutorialArrow();
  }
};

// The level tutorials' dispenser buttons with the hold caption, then validate.
TEST_P(TutorialLayoutRules, TheFirstLevelsArrowAndCaptionCoverNoOtherButton) {
  ScreensScene game(TestName(), Size());
  game.StartAt(0);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.driver().StepSeconds(4.5f);  // the level's introduction has gone
  ui::Canvas_InGame& hud = game.inGame();
  int pointed = 0;
  for (ui::IngredientDispenserButton* button :
       hud.gameObject().GetComponentsInChildren<ui::IngredientDispenserButton>()) {
    ExpectPointsClear(game, *button->m_TutorialArrowAnchor, true, hud.GetCanvas(),
                      "dispenser button " + std::to_string(pointed));
    ++pointed;
  }
  EXPECT_GE(pointed, 2) << "a topping and a fluid";
  ExpectPointsClear(game, *game.screens().tutorial->m_LevelValidationAnchor, false, hud.GetCanvas(), "validate");
}

// The shop's access button on the in-game screen, then in the shop its unlock and close buttons.
TEST_P(TutorialLayoutRules, TheShopTutorialsArrowCoversNoOtherButton) {
  ScreensScene game(TestName(), Size());
  game.StartAt(5);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.driver().StepSeconds(2);
  TutorialManager& manager = *game.screens().tutorial;
  ExpectPointsClear(game, *manager.m_ShopButtonAnchor, false, game.inGame().GetCanvas(), "shop button");
  game.driver().TapOn(RectOf(*game.inGame().m_SkinAccessButton));
  game.driver().StepSeconds(ui::Canvas_SkinMenu::SLIDE_DURATION + 0.2f);
  const engine::ui::Canvas& shop = game.screens().skinShop.screen->GetCanvas();
  ExpectPointsClear(game, *manager.m_UnlockRandomAnchor, false, shop, "unlock button");
  ExpectPointsClear(game, *manager.m_CloseShopAnchor, false, shop, "close button");
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

}  // namespace
