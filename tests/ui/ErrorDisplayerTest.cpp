// The floating notice: one text at a time, for two seconds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "ui/ErrorDisplayer.h"

using namespace quorvin::mox;
using ui::ErrorDisplayer;

namespace {

// Members are built in the order they are declared, so the scene has to come first: the references
// and the resting position are read out of it. The position is taken before StartAt runs and
// before a notice has moved the object, which makes it the yardstick for both tests.
struct ErrorDisplayerTest : ::testing::Test {
  mox_test::ScreensScene game{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  ErrorDisplayer& notices = *game.screens().notices;
  engine::ui::RectTransform& notice = *notices.m_ErrorObject;
  const engine::Vec2 rest = notice.anchoredPosition();

  ErrorDisplayerTest() { game.StartAt(5); }
  bool Showing() const { return notice.gameObject().activeInHierarchy(); }
};

TEST_F(ErrorDisplayerTest, EachNoticeShowsItsTextRisingThenFading) {
  struct Case {
    std::function<void()> display;
    const char* text;
  };
  const Case cases[] = {{ErrorDisplayer::DisplayCurrencyError, "Not enough coins!"},
                        {ErrorDisplayer::DisplayAdNotReadyError, "No video right now, try later!"},
                        {ErrorDisplayer::DisplayAdNotWatchedError, "Watch to the end for your reward!"}};
  EXPECT_FALSE(Showing()) << "hidden from the start";
  // One scene serves the three cases. Each steps 0.35 + 1.25 + 0.2 + 0.25 = 2.05 s, just past a
  // notice's two seconds; a shorter round would have the next request dropped because the last
  // notice was still up.
  for (const Case& c : cases) {
    c.display();
    EXPECT_TRUE(Showing()) << c.text;
    EXPECT_EQ(notices.m_TextMessage->text(), c.text);
    // Read before a frame has passed, so the display call itself must reset scale and position
    // left over from the previous notice.
    EXPECT_EQ(notice.localScale().x, 0) << "pops in from nothing";
    EXPECT_EQ(notice.anchoredPosition(), rest);
    game.driver().StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(notice.localScale().x, 1) << c.text;
    game.driver().StepSeconds(1.25f);
    EXPECT_NEAR(notice.anchoredPosition().y - rest.y, ErrorDisplayer::RISE, 5) << c.text;
    EXPECT_EQ(notices.m_CanvasGroup->alpha(), 1) << "still fully there at 1.6 s";
    // Now at 1.8 s, a third of the way through a fade from 1.7 s to 2 s. An even fade would stand
    // near 0.67, and the wide bounds leave room for easing.
    game.driver().StepSeconds(0.2f);
    EXPECT_GT(notices.m_CanvasGroup->alpha(), 0.2f);
    EXPECT_LT(notices.m_CanvasGroup->alpha(), 0.8f) << c.text << " fading over its last 0.3 s";
    game.driver().StepSeconds(0.25f);
    EXPECT_FALSE(Showing()) << c.text << " gone after 2 s";
  }
}

TEST_F(ErrorDisplayerTest, ANoticeAskedForWhileOneShowsIsDropped) {
  int shown = 0;
  bool was = false;
  // Steps frame by frame up to an absolute time and counts each change from hidden to showing. The
  // clock is passed by reference, so the overshoot of one call carries into the next.
  auto stepTo = [&](float seconds, float& now) {
    while (now < seconds) {
      game.driver().Step();
      now += game.driver().FrameTime();
      if (Showing() && !was) ++shown;
      was = Showing();
    }
  };
  float now = 0;
  ErrorDisplayer::DisplayCurrencyError();
  was = Showing();
  // The first notice is counted by hand, since was is already true and stepTo will not see it
  // appear.
  shown = 1;
  stepTo(0.5f, now);
  ErrorDisplayer::DisplayCurrencyError();
  ErrorDisplayer::DisplayAdNotWatchedError();
  EXPECT_EQ(notices.m_TextMessage->text(), "Not enough coins!");
  stepTo(2.05f, now);
  EXPECT_FALSE(Showing()) << "the first ran its two seconds, nothing queued behind it";
  stepTo(2.1f, now);
  ErrorDisplayer::DisplayCurrencyError();
  EXPECT_TRUE(Showing()) << "a third, 2.1 s after the first";
  EXPECT_EQ(notice.anchoredPosition(), rest) << "from the start again";
  stepTo(3, now);
  // One counted by hand plus the one asked for at 2.1 s. Had a dropped request been queued, it
  // would have appeared in between and raised the count.
  EXPECT_EQ(shown, 2);
}

}  // namespace
