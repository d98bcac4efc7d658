// The screen flow over the real screens: the input lock, the black fade and the end-of-level
// sequence.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

using namespace quorvin::mox;
using engine::ui::RectTransform;
using ui::UIController;

namespace {

// Drives the screen flow frame by frame and judges the input lock from outside, by whether a tap
// on the validate button still raises its intent. The fixture enters play from the home screen and
// counts those intents; the tests then take locks, run the black fade or start the end sequence,
// and probe with taps along the way. The last test needs no scene, as the expand factor depends on
// the screen's size alone.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

struct UIControllerTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  int validations = 0;
  // Declared after the counter and the scene, so it is destroyed before the counter its callback
  // writes to.
  engine::Subscription validation =
      ui::ValidationButton::OnValidationIntent.Subscribe([this] { ++validations; });

  UIControllerTest() {
    game.StartAt(5);
    game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
  }
  // Whether a tap on the validate button gets through.
  bool Touchable() {
    // The tap is a real one that steps frames and, when it gets through, raises the count for
    // good, so only the difference tells.
    int before = validations;
    game.driver().TapOn(*game.screens().inGame.validationButton);
    return validations > before;
  }
  engine::ui::Image& Overlay() { return *game.screens().blackOverlay; }
};

TEST_F(UIControllerTest, TheLockIsASetOfNames) {
  struct Step {
    bool take;
    const char* name;
    bool touchable;  // afterwards
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // Each case ends with its names released, so the next begins unlocked. Taking "Rate" twice still
  // holds one entry, which a single release frees; releasing "Roulette" untaken doesn't free
  // "KeyShow".
  const Case cases[] = {
      {"two names, released one by one",
       {{true, "Validation", false}, {true, "BlackFadeIn", false}, {false, "Validation", false},
        {false, "BlackFadeIn", true}}},
      {"one name taken twice, released once", {{true, "Rate", false}, {true, "Rate", false}, {false, "Rate", true}}},
      {"a name never taken", {{false, "Roulette", true}, {true, "KeyShow", false}, {false, "Roulette", false},
                              {false, "KeyShow", true}}},
  };
  for (const Case& c : cases)
    for (const Step& step : c.steps) {
      if (step.take)
        UIController::AddLock(step.name);
      else
        UIController::RemoveLock(step.name);
      EXPECT_EQ(Touchable(), step.touchable) << c.what << ", after " << (step.take ? "taking " : "releasing ")
                                             << step.name;
    }
}

TEST_F(UIControllerTest, TheBlackFadeTakesASecondWithEveryTouchLockedOut) {
  ui::Canvas_InGame& inGame = game.inGame();
  inGame.Hide();  // as a result screen leaves it
  int actions = 0;
  // Alpha is never negative, so the check for full black fails if the action didn't run.
  float blackAtAction = -1;
  game.flow().EndScreenToGame([&] {
    ++actions;
    blackAtAction = Overlay().alpha();
  });
  EXPECT_TRUE(UIController::IsLocked()) << "from the fade's first frame";
  EXPECT_TRUE(Overlay().enabled());

  int frames = 0;
  // The cap of 200 frames ends the loop if the lock never goes. Taps fall at frames 5, 17, 29, 41
  // and 53 of the roughly 60, so both halves of the fade are probed.
  while (UIController::IsLocked() && frames < 200) {
    if (frames % 12 == 5) {
      EXPECT_FALSE(Touchable()) << "frame " << frames;
      frames += 2;  // a tap takes two frames
    } else {
      game.driver().Step();
      ++frames;
    }
  }
  EXPECT_NEAR(frames, 60, 4) << "two halves of " << UIController::BLACK_FADE_DURATION << " s at 60 frames a second";
  EXPECT_EQ(actions, 1);
  EXPECT_GT(blackAtAction, 0.99f) << "the swap happens behind full black";
  EXPECT_TRUE(inGame.GetCanvas().enabled());
  EXPECT_FALSE(Overlay().enabled());
  EXPECT_EQ(Overlay().alpha(), 0);
  EXPECT_TRUE(Touchable());
}

TEST_F(UIControllerTest, AFailingStepStillEndsTheFade) {
  game.flow().EndScreenToGame([] { throw std::runtime_error("level set-up failed"); });
  // Just past the one-second fade: the exception is logged and the fade goes on, so neither the
  // lock nor the overlay stays behind.
  game.driver().StepSeconds(1.1f);
  EXPECT_FALSE(UIController::IsLocked());
  EXPECT_FALSE(Overlay().enabled());
  EXPECT_TRUE(game.inGame().GetCanvas().enabled());
  EXPECT_EQ(game.Logged(engine::LogType::Exception), std::vector<std::string>{"level set-up failed"});
}

TEST_F(UIControllerTest, TheEndSequenceTakesTheInGameScreensInputAway) {
  int started = 0;
  engine::Subscription s = UIController::OnEndSequenceStarted.Subscribe([&] { ++started; });
  const data::Level& level = *data::DataManager::GetLevel(5);
  game.flow().StartRoutine(game.flow().ToEndScreen(level, true, 90, {}, true, 5));
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(Touchable());
  game.driver().StepSeconds(5);  // the star-level win's sequence
  EXPECT_FALSE(UIController::IsLocked());
  EXPECT_TRUE(game.screens().starLevelWin->GetCanvas().enabled()) << "over the in-game screen";
  // With the lock gone and the covering screen hidden, only the in-game screen's own disabled
  // input is left to stop the tap; Show gives it back.
  game.screens().starLevelWin->Hide();
  EXPECT_FALSE(Touchable()) << "its input stays off";
  game.inGame().Show();
  EXPECT_TRUE(Touchable());
}

TEST_F(UIControllerTest, AnObjectIsActiveWhereItsScreenShows) {
  engine::GameObject& hud = *game.inGame().m_Keys;
  engine::GameObject& homeOnly = game.screens().home.screen->m_Start->gameObject();
  EXPECT_TRUE(ui::BaseCanvas::IsObjectActive(hud));
  EXPECT_FALSE(ui::BaseCanvas::IsObjectActive(homeOnly)) << "the home screen is gone";
  game.inGame().Hide();
  EXPECT_FALSE(ui::BaseCanvas::IsObjectActive(hud));
  game.inGame().Show();
  // The screen is shown again first, so the object's own flag is the one reason left for the
  // answer.
  hud.SetActive(false);
  EXPECT_FALSE(ui::BaseCanvas::IsObjectActive(hud));
  EXPECT_TRUE(ui::BaseCanvas::IsObjectActive(game.screens().controller->gameObject())) << "under no screen";
}

TEST(ExpandFactor, GrowsWithScreensTallerThanNineBySixteen) {
  struct Case {
    int width, height;
    float factor;
  };
  // The factor is height over width divided by 16 / 9, and not below 1: 2400 / 1080 = 2.222, over
  // 1.778, gives 1.25, while 2048 / 1536 = 1.333 stays at 1.
  for (Case c : {Case{1080, 1920, 1}, Case{1080, 2400, 1.25f}, Case{1536, 2048, 1}, Case{720, 1600, 1.25f}}) {
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_FLOAT_EQ(UIController::ExpandFactor(), c.factor) << c.width << " x " << c.height;
  }
  // The size is global, so later tests get a 9:16 screen and not the last case's.
  engine::Screen::SetSize(540, 960);
}

}  // namespace
