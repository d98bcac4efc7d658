/*
 * Feeds raw mouse and finger events to PointerInput and compares what its callback reports: one
 * stream of pointers with small ids and pixel positions. The fixture records each report in
 * `events`, so the tests check order and count as well as values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PointerInput.h"

using namespace engine;
using ui::PointerPhase;

namespace {

struct Event {
  int id;
  PointerPhase phase;
  Vec2 position;
  bool operator==(const Event&) const = default;
};

struct PointerInputTest : ::testing::Test {
  std::vector<Event> events;
  // The callback writes to `events`, which is declared first so that it is built before `input`
  // and outlives it.
  PointerInput input{[this](int id, PointerPhase phase, Vec2 p) { events.push_back({id, phase, p}); }};
  PointerInputTest() { input.SetScreen({2, 2}, {1080, 1920}); }  // a high-DPI window of 540 x 960 points
};

}  // namespace

TEST_F(PointerInputTest, MouseIsOnePointerInPixelsWhileItsButtonIsHeld) {
  input.Mouse(PointerPhase::Move, {10, 10});  // hovering is not a pointer
  input.Mouse(PointerPhase::Down, {100, 200});
  input.Mouse(PointerPhase::Move, {110, 210});
  input.Mouse(PointerPhase::Up, {120, 220});
  input.Mouse(PointerPhase::Move, {130, 230});
  // Mouse positions are scaled by 2, so (100, 200) becomes (200, 400). The moves before Down and
  // after Up report nothing.
  std::vector<Event> expected{{PointerInput::MousePointer, PointerPhase::Down, {200, 400}},
                              {PointerInput::MousePointer, PointerPhase::Move, {220, 420}},
                              {PointerInput::MousePointer, PointerPhase::Up, {240, 440}}};
  EXPECT_EQ(events, expected);
}

TEST_F(PointerInputTest, FingersGetSmallIdsThatAreReusedOnceFree) {
  input.Finger(9001, PointerPhase::Down, {0.5f, 0.5f});
  input.Finger(42, PointerPhase::Down, {0.25f, 0.75f});
  input.Finger(9001, PointerPhase::Up, {0.5f, 0.5f});
  input.Finger(7, PointerPhase::Down, {1, 0});
  input.Finger(42, PointerPhase::Move, {0.5f, 0.25f});
  input.Finger(123, PointerPhase::Up, {0, 0});  // never went down: ignored
  // Finger positions are fractions of the screen: (0.25, 0.75) gives (270, 1440). Finger 9001
  // takes id 0 and 42 takes id 1; lifting 9001 frees 0 for finger 7, while 42 keeps 1.
  std::vector<Event> expected{{0, PointerPhase::Down, {540, 960}}, {1, PointerPhase::Down, {270, 1440}},
                              {0, PointerPhase::Up, {540, 960}},   {0, PointerPhase::Down, {1080, 0}},
                              {1, PointerPhase::Move, {540, 480}}};
  EXPECT_EQ(events, expected);
}

TEST_F(PointerInputTest, LosingFocusCancelsEveryPointerStillDown) {
  input.Mouse(PointerPhase::Down, {1, 1});
  input.Finger(5, PointerPhase::Down, {0.5f, 0.5f});
  events.clear();
  input.CancelAll();
  // Each Cancel carries the pointer's last position, in pixels.
  std::vector<Event> expected{{PointerInput::MousePointer, PointerPhase::Cancel, {2, 2}}, {0, PointerPhase::Cancel, {540, 960}}};
  EXPECT_EQ(events, expected);
  input.Mouse(PointerPhase::Up, {1, 1});
  EXPECT_EQ(events.size(), 2u) << "nothing left to release";
}
