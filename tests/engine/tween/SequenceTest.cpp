/*
 * Checks that a Sequence plays several tweens on one timeline and acts as their owner. Tweens are
 * added by Append, Join, Insert and AppendInterval before the sequence starts; from then on,
 * looping, pausing and killing go through the sequence. Play(seconds) advances the engine in
 * frames of an eighth of a second, so 1.25 s is frame 10. Callbacks made by Note put their name
 * and frame in the trace, which shows both order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;
using engine::testing::TweenFixture;

namespace {

struct SequenceTest : TweenFixture {
  std::vector<std::string> trace;
  // Records a callback with the frame it ran in.
  Tween::Callback Note(std::string what) {
    return [this, what] { trace.push_back(what + "@" + std::to_string(Time::FrameCount())); };
  }
  // The getter and setter hold a reference to v, so v must outlive the tween. The null target ties
  // the tween to no object.
  Tween Linear(float& v, float end, float duration) {
    return Tweens::To<float>(nullptr, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinAndIntervalEndAtTheSummedTimeWithEachCallbackOnceInOrder) {
  float b = 0;
  Tween first = Linear(value, 10, 0.5f);
  first.OnComplete(Note("A.complete")).OnKill(Note("A.kill"));
  Tween joined = Linear(b, 1, 0.25f);
  joined.OnComplete(Note("B.complete")).OnKill(Note("B.kill"));
  Tween last = Linear(value, 20, 0.5f);
  last.OnComplete(Note("C.complete")).OnKill(Note("C.kill"));
  Sequence s = Sequence::Create();
  // The first tween runs from 0 to 0.5 s and the joined one from 0 to 0.25 s beside it; the
  // interval lasts until 0.75 s and the last tween until 1.25 s.
  s.Append(first).Join(joined).AppendInterval(0.25f).Append(last);
  s.OnComplete(Note("S.complete")).OnKill(Note("S.kill"));

  Play(0.75f);
  EXPECT_EQ(value, 10);  // the interval holds
  Play(0.25f);
  // Halfway from 10 to 20. Had the last tween read its start when it was created, at 0, the value
  // would be 10.
  EXPECT_FLOAT_EQ(value, 15);  // the last tween started from where the first one ended
  Play(0.125f);
  EXPECT_TRUE(s.IsActive());
  driver.Step();  // 1.25 s: the summed time
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(value, 20);
  Play(1);
  // Each tween completes at its own end, but all of them are killed with the sequence, in the
  // order they were added and before the sequence itself.
  EXPECT_EQ(trace, (std::vector<std::string>{"B.complete@2", "A.complete@4", "C.complete@10", "S.complete@10",
                                             "A.kill@10", "B.kill@10", "C.kill@10", "S.kill@10"}));
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimeAndMayLengthenTheSequence) {
  float inserted = 0;
  Sequence s = Sequence::Create();
  // The inserted tween ends at 0.75 + 0.5 = 1.25 s, later than the appended one at 1 s, so the
  // sequence completes at frame 10 and not 8.
  s.Append(Linear(value, 10, 1)).Insert(0.75f, Linear(inserted, 4, 0.5f));
  s.OnComplete(Note("S"));
  Play(0.75f);
  EXPECT_EQ(inserted, 0);
  Play(0.25f);
  EXPECT_FLOAT_EQ(inserted, 2);
  Play(0.25f);
  EXPECT_EQ(inserted, 4);
  EXPECT_EQ(trace, std::vector<std::string>{"S@10"});
}

TEST_F(SequenceTest, LoopsOfTheWholeSequence) {
  struct Case {
    LoopType type;
    float inSecondPassInterval;  // 1.375 s
    float inSecondPassTweens;    // 1.75 s
    float end;
  };
  // A quarter second of nothing, then two tweens of one value, 0 -> 10 -> 20, each half a second.
  const Case cases[] = {
      {LoopType::Restart, 0, 5, 20},       // rewound to where the first tween began
      {LoopType::Yoyo, 17.5f, 10, 0},      // on the way back
      {LoopType::Incremental, 20, 25, 40},  // each tween goes on from the value it finds
  };
  for (const Case& c : cases) {
    // Each case leaves another end value behind, and the first tween starts from whatever it
    // finds.
    value = 0;
    int completions = 0;
    Tween a = Linear(value, 10, 0.5f).OnComplete([&] { ++completions; });
    Sequence s = Sequence::Create();
    s.AppendInterval(0.25f).Append(a).Append(Linear(value, 20, 0.5f));
    s.SetLoops(2, c.type);
    // One pass takes 1.25 s, so 1.375 s is 0.125 s into the second. Going backwards that is
    // position 1.125 s, three quarters through the last tween: 17.5.
    Play(1.375f);
    EXPECT_FLOAT_EQ(value, c.inSecondPassInterval) << int(c.type);
    Play(0.375f);
    EXPECT_FLOAT_EQ(value, c.inSecondPassTweens) << int(c.type);
    Play(0.75f);
    EXPECT_FLOAT_EQ(value, c.end) << int(c.type);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completions, c.type == LoopType::Yoyo ? 1 : 2) << int(c.type);  // forward passes only
  }
}

TEST_F(SequenceTest, DelayPauseUnscaledTimeAndKillApplyToTheWhole) {
  Sequence s = Sequence::Create();
  s.Append(Linear(value, 10, 1));
  // Set on the sequence alone, yet the tween inside follows: at time scale 0 it waits 0.25 s and
  // then plays 0.5 s, half of the way to 10.
  s.SetDelay(0.25f).SetUnscaledTime();
  Time::SetTimeScale(0);
  Play(0.75f);
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(value, 5);
  s.Pause();
  Play(1);
  EXPECT_FLOAT_EQ(value, 5);
  // Killing with true moves the tweens to their end first, so the value jumps from 5 to 10 even
  // while paused.
  s.Kill(true);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, ContentAndControlOfNestedTweensAreRefused) {
  float other = 0;
  Tween nested = Linear(value, 10, 1);
  Sequence s = Sequence::Create();
  s.Append(nested);
  // A tween inside a sequence is no longer controlled on its own: each of these three calls logs
  // an error and changes nothing, as the end of the test shows.
  nested.Kill();
  nested.Pause();
  nested.SetLoops(3);
  EXPECT_EQ(errors.size(), 3u);

  Tween playing = Linear(other, 1, 1);
  // Starts both the playing tween and the sequence s, which makes them unfit for the appends
  // below.
  driver.Step();
  errors.clear();
  Tween endless = Linear(other, 1, 1).SetLoops(-1);
  Sequence inner = Sequence::Create();
  s.Append(Linear(other, 1, 1));  // the sequence has started
  Sequence fresh = Sequence::Create();
  // Five refusals, one per Append: a tween already playing, one that never ends, a sequence, the
  // sequence itself, and a tween that belongs to another sequence. The late Append to s is the
  // sixth error.
  fresh.Append(playing).Append(endless).Append(inner).Append(fresh).Append(nested);
  EXPECT_EQ(errors.size(), 6u);

  Play(1);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, ASequenceDiesQuietlyWithAnObjectItMoves) {
  GameObject* go = engine.scene().CreateGameObject("doomed");
  Transform* tr = &go->transform();
  Sequence s = Sequence::Create();
  s.Append(Linear(value, 1, 0.5f));
  // Tied to the object, whose Transform the setter reaches through a raw pointer. The sequence
  // must end before it calls this setter on a destroyed object.
  s.Append(Tweens::To<float>(go, [] { return 0.0f; }, [tr](float x) { tr->SetLocalPosition({x, 0, 0}); }, 1, 0.5f));
  s.OnComplete(Note("complete")).OnKill(Note("kill"));
  Play(0.25f);
  engine.scene().Destroy(go);
  Play(1);
  EXPECT_FALSE(s.IsActive());
  // Neither complete nor kill is called when the object goes away.
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(errors.empty());
}
