// Starting, stopping, delays, resets and failures of a loop, on a plain translation: 10 units
// along x per 0.5 s pass, from x = 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/tweening/TweenLoopFixture.h"

namespace mox_test {
namespace {

// Runs a TweenLoop through its calls and settings and reads the outcome off the object's x and the
// number of active tweens. A test configures a loop through Translation, moves time on with Play
// and checks x, which changes by 20 units per second, so 0.25 s gives 5. The fixture's frame is
// 0.125 s, which is why a single step is worth 2.5 units. One object serves the whole test, so a
// test with several cases puts its position back to zero or takes a fresh object for each.
struct TweenLoopTest : TweenLoopFixture {
  engine::GameObject& object = Object();

  float X() const { return object.transform().localPosition().x; }

  template <class Configure>
  TweenLoop& Translation(Configure configure) {
    // The axis and amplitude are set before configure is called, so it can override them. All of
    // this happens ahead of the automatic start, which is why m_AutoStart and m_DelayOnStart set
    // there still count.
    return AddLoop(object, [&](TweenLoop& l) {
      l.m_Axis = {1, 0, 0};
      l.m_Amplitude = 10;
      configure(l);
    });
  }
  TweenLoop& Translation() {
    return Translation([](TweenLoop&) {});
  }
};

TEST_F(TweenLoopTest, StartingAgainKillsTheFirstSequenceAndPutsTheValueBack) {
  TweenLoop& loop = Translation();
  Play(0.25f);
  ASSERT_NEAR(X(), 5, 1e-4f);

  // No frame passes between this call and the check, so the return from 5 to 0 happens inside
  // StartLoop itself. With the first sequence still alive the active count would be 2.
  loop.StartLoop();
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Play(0.25f);
  EXPECT_NEAR(X(), 5, 1e-4f);
}

TEST_F(TweenLoopTest, DelayedStartCalledTwiceWithinTheDelayBuildsOnce) {
  TweenLoop& loop = Translation([](TweenLoop& l) {
    l.m_AutoStart = false;
    l.m_DelayOnStart = 1;
  });
  loop.StartLoop();
  Play(0.5f);
  // The second call replaces the pending start instead of adding another: the start moves from 1 s
  // to 1.5 s, so at 1.25 s nothing has been built.
  loop.StartLoop();

  Play(0.75f);  // past the first call's delay
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_FLOAT_EQ(X(), 0);

  Play(0.25f);  // the second call's delay ends: the loop plays from that frame on
  EXPECT_EQ(tweens.ActiveCount(), 1);
  // 2.5 is one 0.125 s frame of play, the frame in which the delay ran out.
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
}

TEST_F(TweenLoopTest, StopDropsAPendingDelayedStart) {
  TweenLoop& loop = Translation([](TweenLoop& l) { l.m_DelayOnStart = 1; });
  loop.StopLoop();
  // Well past the 1 s delay, so a start still pending would show up as an active tween.
  Play(2);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenLoopTest, StopOnALoopNeverStartedDoesNothing) {
  TweenLoop& loop = Translation([](TweenLoop& l) { l.m_AutoStart = false; });
  // Moved away from 0 first, so that a stop which wrote a value back would be noticed.
  object.transform().SetLocalPosition({3, 0, 0});
  loop.StopLoop();
  EXPECT_FLOAT_EQ(X(), 3);
  EXPECT_FALSE(loop.Paused());
  Play(0.5f);
  EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenLoopTest, PauseHoldsTheValueAndResumeGoesOn) {
  TweenLoop& loop = Translation();
  Play(0.125f);
  loop.PauseLoop();
  EXPECT_TRUE(loop.Paused());
  // A whole pass long. After the resume, 0.125 s adds just 2.5 more, so paused time is not caught
  // up.
  Play(0.5f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);

  loop.ResumeLoop();
  EXPECT_FALSE(loop.Paused());
  Play(0.125f);
  EXPECT_NEAR(X(), 5, 1e-4f);

  loop.PauseLoop();
  // Stopping while paused also clears the paused state, besides putting the value back.
  loop.StopLoop();
  EXPECT_FALSE(loop.Paused());
  EXPECT_FLOAT_EQ(X(), 0);
}

// Without the reset on kill, a rebuild starts from the original value only when asked to.
TEST_F(TweenLoopTest, RebuildStartsFromTheOriginalValueOnlyWithResetOnStart) {
  struct Case {
    bool resetOnStart;
    float startOfRebuild;
  };
  for (Case c : {Case{true, 0}, Case{false, 5}}) {
    SCOPED_TRACE(c.resetOnStart);
    // With the reset on kill turned off, the previous case leaves x displaced, and the next loop
    // would take that as its original value.
    object.transform().SetLocalPosition({});
    TweenLoop& loop = Translation([&](TweenLoop& l) {
      l.m_ResetValueOnKill = false;
      l.m_ResetValueOnStart = c.resetOnStart;
    });
    Play(0.25f);
    loop.StartLoop();
    EXPECT_NEAR(X(), c.startOfRebuild, 1e-4f);
    Play(0.375f);
    EXPECT_NEAR(X(), c.startOfRebuild + 7.5f, 1e-4f);
    engine::Destroy(&loop);
    // The destroy takes effect at the end of a frame. Without this one the old loop would still
    // move the object when the next case begins.
    Play(0.125f);
  }
}

TEST_F(TweenLoopTest, LoopsPlayTheirCountAndTypeWithTheIntervalBetweenPasses) {
  Translation([](TweenLoop& l) {
    l.m_Duration = 1;
    l.m_LoopCount = 2;
    l.m_LoopType = engine::LoopType::Yoyo;
    l.m_DelayBetweenLoops = 0.5f;
  });
  Play(1.25f);
  EXPECT_NEAR(X(), 10, 1e-4f);  // holding still between passes
  // The yoyo mirrors the interval along with the movement: out from 0 to 1 s, still at 10 from 1
  // to 2 s (0.5 s closing the first pass, 0.5 s opening the second), back from 2 to 3 s. So x is 5
  // at 2.5 s, and the tween is over at 3 s.
  Play(1.25f);
  EXPECT_NEAR(X(), 5, 1e-4f);  // the second pass walks back
  Play(0.5f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_NEAR(X(), 0, 1e-4f);
}

TEST_F(TweenLoopTest, IndependentTimeScaleRunsWhileGameTimeIsStopped) {
  for (bool independent : {false, true}) {
    SCOPED_TRACE(independent);
    engine::GameObject& still = Object();
    AddLoop(still, [&](TweenLoop& l) { l.m_IndependantTimeScale = independent; });  // 1 unit per pass
    engine::Time::SetTimeScale(0);
    Play(0.25f);
    // The time scale is global, so it goes back to 1 before the check and before the next case
    // adds its loop.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(still.transform().localPosition().x, independent ? 0.5f : 0, 1e-4f);
  }
}

TEST_F(TweenLoopTest, DestroyingTheLoopPutsTheValueBackUnlessTheApplicationQuits) {
  struct Case {
    bool quitting;
    float after;
  };
  // One more frame moves the loop on before the destroy takes effect at the end of it.
  for (Case c : {Case{false, 0}, Case{true, 7.5f}}) {
    SCOPED_TRACE(c.quitting);
    object.transform().SetLocalPosition({});
    TweenLoop& loop = Translation();
    Play(0.25f);
    // The quitting case comes last because the request is not taken back within the test. The
    // value then stays where the extra frame left it, at 5 + 2.5.
    if (c.quitting) engine.RequestQuit();
    engine::Destroy(&loop);
    driver.Step();
    EXPECT_NEAR(X(), c.after, 1e-4f);
  }
}

TEST_F(TweenLoopTest, EditingTheSettingsRebuildsAPlayingLoop) {
  TweenLoop& loop = Translation([](TweenLoop& l) { l.m_AutoStart = false; });
  loop.OnValidate();
  EXPECT_EQ(tweens.ActiveCount(), 0);

  loop.StartLoop();
  Play(0.25f);
  // Twice the amplitude over the same 0.5 s, so 0.25 s now gives 10 instead of 5.
  loop.m_Amplitude = 20;
  loop.OnValidate();
  EXPECT_FLOAT_EQ(X(), 0);
  Play(0.25f);
  EXPECT_NEAR(X(), 10, 1e-4f);
}

TEST_F(TweenLoopTest, MissingComponentsAreLoggedNamingTheObject) {
  using Type = TweenLoop::AnimationType;
  struct Case {
    Type type;
    bool withCanvasGroup;
    std::string message;
  };
  const std::vector<Case> cases = {
      {Type::Color, false, "[TweenLoop] Could not find a color property on object Plain"},
      {Type::Gradient, true, "[TweenLoop] Could not find a gradient-applyable color property on object Plain"},
      {Type::Fill, false, "[TweenLoop] Could not find an image component on object Plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    engine::GameObject& plain = Object("Plain");
    if (c.withCanvasGroup) plain.AddComponent<engine::ui::CanvasGroup>();
    // The log grows across the cases, so each compares with the count taken just before its loop
    // is added. The ASSERT below also keeps back() from being called on an empty list.
    std::size_t before = log.Exceptions().size();
    AddLoop(plain, [&](TweenLoop& l) { l.m_AnimationType = c.type; });
    ASSERT_EQ(log.Exceptions().size(), before + 1);
    EXPECT_EQ(log.Exceptions().back(), c.message);
    EXPECT_EQ(tweens.ActiveCount(), 0);
  }
}

}  // namespace
}  // namespace mox_test
