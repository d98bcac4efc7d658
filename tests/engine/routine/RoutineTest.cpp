/*
 * Checks coroutines that a Behaviour runs on an engine without a window. StartRoutine runs the
 * body up to its first co_await, and each driver.Step() is one frame that resumes the routines
 * whose wait is over. The routines write to a trace, counter or flag passed by reference, which
 * the tests compare with the frame count. So a routine that waits with NextFrame has run n + 1
 * steps after n frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Host final : public Behaviour {};

// The members are built in this order and depend on it: the driver and the host both need the
// engine. The host belongs to the scene, so the reference is valid only while its object lives.
// Echoing is muted because some tests log errors on purpose.
struct RoutineTest : ::testing::Test {
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override { Log::SetEchoToStderr(true); }
  Engine engine{{::testing::TempDir() + "/mox-routine"}};
  HeadlessDriver driver{engine, 1.0f / 60.0f};
  Host& host = engine.scene().CreateGameObject("host")->AddComponent<Host>();
  std::vector<std::string> trace;
};

Routine WaitHalfSecond(std::vector<long>& resumedAt) {
  co_await WaitForSeconds{0.5f};
  resumedAt.push_back(Time::FrameCount());
}

// The name is taken by value so that it is kept in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait. The trace is a reference and must outlive
// the routine.
Routine Steps(std::vector<std::string>& trace, std::string name, int frames) {
  trace.push_back(name + ":begin");
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  trace.push_back(name + ":end");
}

Routine Parent(std::vector<std::string>& trace) {
  trace.push_back("parent:begin");
  // The child's first step runs within this await, and the parent goes on in the same frame the
  // child ends in, here frame 2.
  co_await Steps(trace, "child", 2);
  trace.push_back("parent:end@" + std::to_string(Time::FrameCount()));
}

// Counts once on start and once per frame after that, until something stops it.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

Routine Failing(int& reached) {
  // Waiting first makes the throw happen while a frame resumes the routine, not inside
  // StartRoutine.
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
  ++reached;
}

}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnce) {
  host.StartRoutine(Steps(trace, "r", 1));
  EXPECT_EQ(trace, (std::vector<std::string>{"r:begin"}));
  driver.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"r:begin", "r:end"}));
}

TEST_F(RoutineTest, HalfSecondWaitResumesOnTheFirstFramePastIt) {
  struct Case { float frameTime; long expectedFrame; };
  // The expected frame is the first whose summed time reaches 0.5 s: 0.2 s frames give 0.4 and
  // then 0.6, so frame 3; 0.3 s frames give 0.6 at frame 2. At 1/60 and 1/30 the wait ends right
  // on a frame, and rounding must not cost another one.
  for (Case c : {Case{1.0f / 60, 30}, Case{0.2f, 3}, Case{1.0f / 30, 15}, Case{0.3f, 2}}) {
    // A new engine per case, so that the frame count starts over.
    Engine e{{::testing::TempDir() + "/mox-routine-wait"}};
    HeadlessDriver d{e, c.frameTime};
    auto& h = e.scene().CreateGameObject("h")->AddComponent<Host>();
    std::vector<long> resumedAt;
    h.StartRoutine(WaitHalfSecond(resumedAt));
    // Longer than the longest wait of 30 frames, so a second resume would show up in the size as
    // well.
    d.StepFrames(40);
    ASSERT_EQ(resumedAt.size(), 1u) << c.frameTime;
    EXPECT_EQ(resumedAt[0], c.expectedFrame) << c.frameTime;
  }
}

TEST_F(RoutineTest, ScaledAndRealtimeWaits) {
  Time::SetTimeScale(0.5f);
  bool scaled = false, realtime = false;
  // The state is passed as a parameter and not captured: captures live in the lambda object, a
  // temporary that is gone before the routine resumes, while parameters are kept in the
  // coroutine's frame.
  host.StartRoutine([](bool& done) -> Routine { co_await WaitForSeconds{0.5f}; done = true; }(scaled));
  host.StartRoutine([](bool& done) -> Routine { co_await WaitForSecondsRealtime{0.5f}; done = true; }(realtime));
  // At half speed the scaled wait needs 60 frames and the realtime one 30; one extra frame in each
  // check absorbs rounding.
  driver.StepFrames(31);
  EXPECT_TRUE(realtime);
  EXPECT_FALSE(scaled);
  driver.StepFrames(30);
  EXPECT_TRUE(scaled);
  // The time scale is global, so it must go back to 1 for the tests that follow.
  Time::SetTimeScale(1);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
  host.StartRoutine(Parent(trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"parent:begin", "child:begin"}));
  driver.StepFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"parent:begin", "child:begin", "child:end", "parent:end@2"}));
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  bool flag = false, done = false;
  host.StartRoutine([](bool& f, bool& d) -> Routine { co_await WaitUntil{[&f] { return f; }}; d = true; }(flag, done));
  driver.StepFrames(5);
  EXPECT_FALSE(done);
  flag = true;
  driver.Step();
  EXPECT_TRUE(done);

  long endFrame = -1;
  host.StartRoutine([](long& at) -> Routine { co_await EndOfFrame{}; at = Time::FrameCount(); }(endFrame));
  EXPECT_EQ(endFrame, -1);
  driver.Step();
  // The routine ran inside the step just finished, and the count has not moved on since.
  EXPECT_EQ(endFrame, Time::FrameCount());
}

TEST_F(RoutineTest, StopAndStopAll) {
  int a = 0, b = 0;
  RoutineId ida = host.StartRoutine(Forever(a));
  host.StartRoutine(Forever(b));
  driver.StepFrames(2);
  host.StopRoutine(ida);
  EXPECT_FALSE(host.IsRoutineRunning(ida));
  driver.StepFrames(2);
  // One tick on start plus two frames for a; b has two more frames, so 1 + 4.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  host.StopAllRoutines();
  driver.StepFrames(2);
  EXPECT_EQ(b, 5);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
  int ticks = 0;
  host.StartRoutine(Forever(ticks));
  driver.Step();
  host.gameObject().SetActive(false);
  host.gameObject().SetActive(true);
  driver.StepFrames(3);
  // Two ticks are the start and one frame. Activating the object again brings nothing back.
  EXPECT_EQ(ticks, 2) << "deactivation ends the routine for good";

  int other = 0;
  host.StartRoutine(Forever(other));
  host.SetEnabled(false);
  driver.Step();
  EXPECT_EQ(other, 2) << "disabling the behaviour alone keeps its routines";
  Destroy(&host.gameObject());
  driver.StepFrames(3);
  // Destroy takes effect at the end of a frame, so the first of these three steps still ticks,
  // from 2 to 3.
  EXPECT_EQ(other, 3) << "the object lives to the end of the frame it was destroyed in";
  EXPECT_EQ(engine.scene().Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
  int after = 0;
  host.StartRoutine([](Host& h, int& a) -> Routine {
    co_await NextFrame{};
    // The routine is stopped from inside its own body, so its frame must stay alive until the body
    // reaches the next co_await; freeing it at once would pull the locals away from running code.
    h.gameObject().SetActive(false);
    co_await NextFrame{};
    ++a;
  }(host, after));
  driver.StepFrames(3);
  EXPECT_EQ(after, 0);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndOnlyThatRoutineEnds) {
  std::vector<std::string> exceptions;
  auto sub = Log::MessageReceived().Subscribe([&](const LogMessage& m) {
    if (m.type == LogType::Exception) exceptions.push_back(m.text);
  });
  int reached = 0, ticks = 0;
  host.StartRoutine(Failing(reached));
  host.StartRoutine(Forever(ticks));
  driver.StepFrames(3);
  EXPECT_EQ(exceptions, (std::vector<std::string>{"routine failed"}));
  EXPECT_EQ(reached, 0);
  // One tick on start and three frames, with the frame of the exception included.
  EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  host.gameObject().SetActive(false);
  int ticks = 0;
  EXPECT_FALSE(host.StartRoutine(Forever(ticks)));
  // Not even the first step ran: calling a routine function only creates it, and StartRoutine is
  // what sets it going.
  EXPECT_EQ(ticks, 0);
}
