/*
 * Plays tweens frame by frame and compares the value, the callbacks run and the state of the
 * handle with numbers worked out by hand. A test makes a tween with the fixture's ValueTo or with
 * Tweens directly, moves time on with Play or driver.Step, and reads the result between steps.
 * Frames last 1/8 s, so a tween of one second takes eight and a half-way point falls exactly on a
 * frame. Callbacks capture locals of the test by reference, so those locals have to outlive the
 * frames that are played.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;
using engine::testing::TweenFixture;

namespace {

using TweenTest = TweenFixture;

// Routines are started on a behaviour; this one adds nothing and is there to run them.
class Host final : public Behaviour {};

// The handle is taken by value, so the coroutine keeps its own copy, while resumedAt is a
// reference and must outlive the routine. The frame number is taken on resumption, which shows how
// soon the wait ends.
Routine AwaitTween(Tween tween, std::vector<long>& resumedAt) {
  co_await tween.WaitForCompletion();
  resumedAt.push_back(Time::FrameCount());
}

}  // namespace

TEST_F(TweenTest, RunsItsDurationWithTheDefaultEasingAndLandsOnTheEnd) {
  value = 2;
  int completed = 0;
  Tween t = ValueTo(6, 1).OnComplete([&] { ++completed; });
  Play(0.5f);
  // The value goes from 2 to 6, so this is 2 + 4 * 0.75.
  EXPECT_FLOAT_EQ(value, 5);  // the default easing is ease-out-quad: 0.75 at half time
  EXPECT_TRUE(t.IsPlaying());
  Play(0.5f);
  EXPECT_EQ(value, 6);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  // A second past the end would expose a completion that runs twice.
  Play(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsLandWhereTheyShouldAfterOneTwoAndThreePasses) {
  struct Case {
    LoopType type;
    int loops;
    float end;
    float afterOneAndAHalf;  // half way into the second pass; NaN with one pass
  };
  const float none = std::numeric_limits<float>::quiet_NaN();
  // One and a half passes in, Restart is half way up again (5), Yoyo half way down (5) and
  // Incremental half way from 10 to 20 (15). Two Yoyo passes end back at 0, three at 10.
  const Case cases[] = {
      {LoopType::Restart, 1, 10, none},     {LoopType::Restart, 2, 10, 5},      {LoopType::Restart, 3, 10, 5},
      {LoopType::Yoyo, 1, 10, none},        {LoopType::Yoyo, 2, 0, 5},          {LoopType::Yoyo, 3, 10, 5},
      {LoopType::Incremental, 1, 10, none}, {LoopType::Incremental, 2, 20, 15}, {LoopType::Incremental, 3, 30, 15},
  };
  for (const Case& c : cases) {
    value = 0;
    ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Play(1.5f);
    // NaN compares unequal to everything, so the cases with a single pass have to skip this check.
    if (c.loops > 1) {
      EXPECT_FLOAT_EQ(value, c.afterOneAndAHalf) << int(c.type) << " x" << c.loops;
    }
    // Plays the rest of the passes and one second more: three loops give 3 - 1.5 + 1 = 2.5 s here,
    // 4 s in all.
    Play(static_cast<float>(c.loops) - 1.5f + 1);
    EXPECT_FLOAT_EQ(value, c.end) << int(c.type) << " x" << c.loops;
    EXPECT_EQ(manager.ActiveCount(), 0);
  }
}

TEST_F(TweenTest, YoyoPlaysTheEasingBackwardsOnTheWayBack) {
  ValueTo(10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Play(1.25f);
  // A quarter into the way back the curve is read at 0.75, giving 10 * 0.5625 = 5.625. Easing the
  // way back afresh would give 10 * (1 - 0.0625) = 9.375.
  EXPECT_FLOAT_EQ(value, 10 * Easing::Evaluate(Ease::InQuad, 0.75f));
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEnds) {
  ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Play(0.25f);
  EXPECT_EQ(value, 0);
  value = 4;  // something else moves the value during the delay
  // The first 0.25 s use up the delay and the other 0.5 s play half the tween, from the 4 found at
  // that moment towards 10: 7.
  Play(0.75f);
  EXPECT_FLOAT_EQ(value, 4 + 6 * 0.5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 3;
  ValueTo(2, 0.5f).SetRelative();
  Play(0.5f);
  // 3 + 2; taken as an absolute end, the 2 would have pulled the value down.
  EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, AdditiveTweensOfOneValueAddUp) {
  value = 1;
  // Additive tweens hand over the change since their last call, not a value, so two of them can
  // share one float without overwriting each other.
  auto add = [this](float d) { value += d; };
  Tweens::Additive<float>(nullptr, add, 4, 1).SetEase(Ease::InCubic);
  Tweens::Additive<float>(nullptr, add, 6, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Play(0.5f);
  // The cubic tween has added 4 * 0.125 = 0.5 and the linear one has just finished its way up: 1 +
  // 0.5 + 6 = 7.5.
  EXPECT_FLOAT_EQ(value, 1 + 4 * Easing::Evaluate(Ease::InCubic, 0.5f) + 6);
  Play(0.5f);
  // The way back has taken the 6 away again, so what stays is the other tween's 4.
  EXPECT_FLOAT_EQ(value, 1 + 4);
}

TEST_F(TweenTest, KillSkipsTheCompletionUnlessAskedAndAlwaysRunsTheKillCallback) {
  struct Case {
    bool complete;
    float value;
    std::vector<std::string> calls;
  };
  // Killed half way, the value stays at 5 and the kill callback runs alone. With completion it
  // jumps to 10, and the complete callback comes before the kill callback.
  for (const Case& c : {Case{false, 5, {"kill"}}, Case{true, 10, {"complete", "kill"}}}) {
    value = 0;
    std::vector<std::string> calls;
    Tween t = ValueTo(10, 1).SetEase(Ease::Linear);
    t.OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
    Play(0.5f);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    // Were the tween still running, these frames would carry the value past 5 or add calls.
    Play(1);
    EXPECT_EQ(value, c.value) << c.complete;
    EXPECT_EQ(calls, c.calls) << c.complete;
  }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentPass) {
  ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).Kill(true);  // before any frame: the first pass
  EXPECT_EQ(value, 10);
  value = 0;
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Play(5.25f);  // a quarter into the sixth pass, a way back
  t.Kill(true);
  // Even passes run from 10 down to 0, so ending the sixth lands on 0; the value stood at 7.5 just
  // before the kill.
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, KillByTargetOrIdStopsOnlyThoseTweens) {
  GameObject* a = engine.scene().CreateGameObject("a");
  GameObject* b = engine.scene().CreateGameObject("b");
  Tween onA1 = TransformTweens::MoveLocal(a->transform(), {1, 0, 0}, 1);
  Tween onA2 = TransformTweens::Scale(a->transform(), {2, 2, 2}, 1);
  Tween onB = TransformTweens::MoveLocal(b->transform(), {1, 0, 0}, 1).SetId(7);
  ValueTo(1, 1).SetId(8);
  // The game object finds the tweens made from its transform. The tween on b and the one without a
  // target are not counted.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(onA1.IsActive());
  EXPECT_FALSE(onA2.IsActive());
  EXPECT_TRUE(onB.IsActive());
  // No frame has run yet, so the 1 checked next can come only from the kill completing the tween.
  EXPECT_EQ(Tweens::KillById(8, true), 1);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(onB.IsActive());
  EXPECT_EQ(Tweens::KillById(7), 1);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, PausedTweensHoldAndPlayOnWhereTheyStopped) {
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear);
  Play(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // Longer than the whole tween: if time counted during the pause, the value would be at 10
  // instead of 2.5.
  Play(2);
  EXPECT_FLOAT_EQ(value, 2.5f);
  t.Play();
  Play(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  float unscaled = 0;
  Tweens::To<float>(nullptr, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f).SetUnscaledTime();
  ValueTo(1, 0.5f);
  Time::SetTimeScale(0);
  Play(0.5f);
  // The scale is set on Time and not on this test's engine, so it is put back as soon as the
  // frames are played.
  Time::SetTimeScale(1);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnItsFirstFrameWithEachCallbackOnce) {
  for (float duration : {0.0f, -2.0f}) {
    value = 0;
    int updates = 0, completes = 0, kills = 0;
    // Four incremental passes would end at 12 if they were played. Without a duration the loops
    // don't count and the tween lands on 3.
    ValueTo(3, duration)
        .SetLoops(4, LoopType::Incremental)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    driver.Step();
    EXPECT_EQ(value, 3) << duration;
    Play(1);
    EXPECT_EQ(updates, 1) << duration;
    EXPECT_EQ(completes, 1) << duration;
    EXPECT_EQ(kills, 1) << duration;
  }
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndGiveAnInertHandle) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Vec3 one[] = {{1, 0, 0}};
  auto get = [] { return Vec3{}; };
  auto set = [](Vec3) {};
  // Refused are a NaN duration or end, a missing getter or setter, Punch calls ending in -1, 1 and
  // in 10, 2, and paths of one point or none. Each entry makes one call, so the errors must be as
  // many as the entries.
  const Tween refused[] = {
      ValueTo(1, nan),
      ValueTo(nan, 1),
      Tweens::To<float>(nullptr, nullptr, [](float) {}, 1, 1),
      Tweens::Additive<float>(nullptr, nullptr, 1, 1),
      Tweens::Punch(nullptr, get, set, {1, 1, 1}, 1, -1, 1),
      Tweens::Punch(nullptr, get, set, {1, 1, 1}, 1, 10, 2),
      Tweens::Path(nullptr, get, set, one, 1),
      Tweens::Path(nullptr, get, set, {}, 1),
  };
  EXPECT_EQ(errors.size(), std::size(refused));
  for (const Tween& t : refused) EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(manager.ActiveCount(), 0);

  // Refused options leave the tween as it was.
  errors.clear();
  Tween t = ValueTo(10, 1).SetEase(Ease::Linear);
  t.SetLoops(0).SetDelay(-1).SetDelay(nan);
  Tween rotation = Tweens::To<Quat>(nullptr, [] { return Quat{}; }, [](Quat) {}, Quat::Euler(0, 0, 90), 1);
  rotation.SetRelative();
  // One each for the zero loops, the negative delay, the NaN delay and the relative rotation.
  EXPECT_EQ(errors.size(), 4u);
  // One second is enough for both tweens, which shows that a single pass without delay is still in
  // force.
  Play(1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, AHandleToAFinishedTweenNeverReachesItsSuccessor) {
  Tween first = ValueTo(1, 0);
  driver.Step();
  ASSERT_FALSE(first.IsActive());
  float other = 0;
  // If the manager reuses the place of the finished tween, this is the tween that gets it, and the
  // old handle must still not act on it.
  Tween second = Tweens::To<float>(nullptr, [&] { return other; }, [&](float v) { other = v; }, 1, 1);
  first.Kill();
  first.Pause();
  first.OnComplete([] { FAIL() << "a stale handle set a callback"; });
  EXPECT_TRUE(second.IsPlaying());
  Play(1);
  EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, TweenOnADestroyedObjectStopsQuietly) {
  GameObject* go = engine.scene().CreateGameObject("doomed");
  int updates = 0, ends = 0;
  Tween t = TransformTweens::MoveLocal(go->transform(), {10, 0, 0}, 1)
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { ++ends; })
                .OnKill([&] { ++ends; });
  // A paused tween does not advance, yet it has to be dropped with its object as well.
  Tween paused = TransformTweens::Scale(go->transform(), {2, 2, 2}, 1);
  paused.Pause();
  Play(0.25f);
  engine.scene().Destroy(go);
  driver.Step();  // the object lives to the end of this frame
  int updatesBefore = updates;
  Play(2);
  EXPECT_EQ(updates, updatesBefore);
  // Losing the object counts neither as a completion nor as a kill, so both callbacks stay silent.
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(paused.IsActive());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, ARoutineResumesOnTheFrameAfterTheTweenEndsOrIsKilled) {
  Host& host = engine.scene().CreateGameObject("host")->AddComponent<Host>();
  std::vector<long> finished, killed;
  host.StartRoutine(AwaitTween(ValueTo(1, 0.5f), finished));
  Tween doomed = Tweens::To<float>(nullptr, [] { return 0.0f; }, [](float) {}, 1, 10);
  host.StartRoutine(AwaitTween(doomed, killed));
  Play(0.25f);
  doomed.Kill();
  Play(1);
  EXPECT_EQ(finished, std::vector<long>{5});  // the tween ended in frame 4
  // The kill came between frames 2 and 3, so frame 3 is the first that can resume the routine.
  EXPECT_EQ(killed, std::vector<long>{3});
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndOtherTweensGoOn) {
  ValueTo(1, 0.25f).OnComplete([] { throw std::runtime_error("callback failed"); });
  float other = 0;
  Tweens::To<float>(nullptr, [&] { return other; }, [&](float v) { other = v; }, 1, 0.5f);
  // The failing callback runs after two frames and the other tween needs four, so it must go on
  // past the failure.
  Play(0.5f);
  EXPECT_EQ(other, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("callback failed"), std::string::npos);
}

TEST_F(TweenTest, TweensMadeByACallbackStartOnTheNextFrame) {
  float second = 0;
  ValueTo(1, 0).OnComplete([&] {
    Tweens::To<float>(nullptr, [&] { return second; }, [&](float v) { second = v; }, 8, 1).SetEase(Ease::Linear);
  });
  driver.Step();
  EXPECT_EQ(second, 0);
  driver.Step();
  // One frame plays 1/8 of the tween: 8 / 8 = 1. Had it already advanced in the frame that made
  // it, this would read 2.
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, AnAuthoredCurveEasesEachPass) {
  // The curve is at 1 at half time and back at 0 at the end, so the value is 1 + 2 * 1 = 3 in the
  // middle and 1 at the end, although the tween was given 3 as its end.
  AnimationCurve pulse{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
  value = 1;
  ValueTo(3, 1).SetEase(pulse);
  Play(0.5f);
  EXPECT_FLOAT_EQ(value, 3);
  Play(0.5f);
  EXPECT_FLOAT_EQ(value, 1);  // a curve that comes back makes the tween come back
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  int completes = 0, kills = 0;
  // Declared before the callbacks are set, because they capture the handle by reference and use it
  // while the tween runs.
  Tween t;
  t = ValueTo(10, 1).SetEase(Ease::Linear).SetId(3);
  t.OnUpdate([&] {
     // The tween is ended from its own update, then again by id, and once more from its complete
     // callback. The first kill takes effect and the others must not run a callback again. A plain
     // first frame would leave the value at 1.25, not 10.
     t.Kill(true);
     Tweens::KillById(3, true);
   })
      .OnComplete([&] {
        ++completes;
        t.Kill();
      })
      .OnKill([&] { ++kills; });
  driver.Step();
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());
}
