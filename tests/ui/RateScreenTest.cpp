// The rating overlay: the win screen's request pops it in under its lock, and either answer closes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_Win.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

using namespace quorvin::mox;
using ui::Canvas_Rate;

namespace {

// Both answers are tried on one scene, so the second round also proves that a closed overlay can
// be requested again. Each round goes through request, pop-in under the lock, release and tap, and
// the tap must come after the release.
TEST(RateScreenTest, TheWinScreensRequestPopsItInUnderItsLockAndEitherAnswerClosesIt) {
  mox_test::ScreensScene game("RateScreen");
  game.StartAt(5);
  game.driver().TapOn(*engine::ui::RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
  Canvas_Rate& rate = *game.screens().rate;
  EXPECT_FALSE(rate.GetCanvas().enabled()) << "hidden from the start";
  int closed = 0;
  engine::Subscription close = Canvas_Rate::OnClose.Subscribe([&] { ++closed; });

  struct Case {
    const char* what;
    // A pointer to member: the table names the field, and the button itself is looked up on the
    // live screen when it is tapped.
    ui::PointerUpDownButton* Canvas_Rate::*button;
  };
  for (Case c : {Case{"rate", &Canvas_Rate::m_RateButton}, Case{"not now", &Canvas_Rate::m_DontRateButton}}) {
    closed = 0;
    // Held by reference, so the sound added by the request below shows up without fetching the
    // history again. The emptiness check has to stop the test, because back() on an empty list is
    // undefined.
    const auto& played = game.engine().GetSubsystem<engine::AudioSystem>()->History();
    ui::Canvas_Win::OnRateRequested.Raise();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, "RateOpen");
    EXPECT_TRUE(rate.GetCanvas().enabled());
    EXPECT_TRUE(ui::UIController::IsLocked()) << "Rate";
    EXPECT_EQ(rate.m_Content->localScale().x, 0);
    // Halfway in at 0.15 s and still locked; at 0.35 s the scale is 1 and the lock is gone.
    game.driver().StepSeconds(0.15f);
    EXPECT_GT(rate.m_Content->localScale().x, 0.2f);
    EXPECT_TRUE(ui::UIController::IsLocked());
    game.driver().StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(rate.m_Content->localScale().x, 1);
    EXPECT_FALSE(ui::UIController::IsLocked()) << "released once it has popped in";

    game.driver().TapOn(*engine::ui::RectTransform::Of((rate.*c.button)->gameObject()));
    EXPECT_FALSE(rate.GetCanvas().enabled()) << c.what;
    EXPECT_EQ(closed, 1) << c.what;
  }
}

}  // namespace
