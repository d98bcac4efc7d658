// The rising bubbles on the home screen's start button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "ui/BubbleButtonSpawner.h"
#include "ui/Canvas_Main.h"

using namespace quorvin::mox;

namespace {

// Watches the bubbles under the start button by reading the spawner's hierarchy between steps: the
// slots are its children and the bubbles are theirs. The expected numbers rest on one bubble every
// 1.3 s, each living 4 s, with the first already there after StartAt. The spawner is reached
// through the scene's screens, so game has to be declared before it. Bubbles hands out raw
// pointers, so a test that looks beyond a bubble's end keeps a Ref.
struct BubbleButtonSpawnerTest : ::testing::Test {
  mox_test::ScreensScene game{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  ui::BubbleButtonSpawner& spawner =
      *game.screens().home.screen->m_Start->gameObject().GetComponentInChildren<ui::BubbleButtonSpawner>();

  // The bubbles alive in each slot (those being destroyed left out).
  std::vector<std::vector<engine::GameObject*>> Bubbles() {
    std::vector<std::vector<engine::GameObject*>> out;
    engine::Transform& slots = spawner.transform();
    for (int s = 0; s < slots.childCount(); ++s) {
      // Added even for a slot without bubbles, so that the index in the result is the slot's
      // number.
      out.emplace_back();
      engine::Transform& slot = *slots.GetChild(s);
      for (int i = 0; i < slot.childCount(); ++i)
        if (!slot.GetChild(i)->gameObject().IsDestroying()) out.back().push_back(&slot.GetChild(i)->gameObject());
    }
    return out;
  }
};

TEST_F(BubbleButtonSpawnerTest, AtMostFourAtOnceAndNeverTwiceInARowFromOneSlot) {
  // A fixed seed makes the choice of slots repeatable.
  engine::Random::InitState(11);
  game.StartAt(5);  // the home screen shows
  ASSERT_EQ(Bubbles().size(), 3u);
  std::set<engine::GameObject*> before;  // last frame's: a freed bubble's address may come back
  std::vector<int> slotsInOrder;
  int most = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    game.driver().Step();
    auto bubbles = Bubbles();
    int alive = 0;
    std::set<engine::GameObject*> now;
    for (int s = 0; s < 3; ++s) {
      const auto& slot = bubbles[static_cast<std::size_t>(s)];
      alive += static_cast<int>(slot.size());
      for (engine::GameObject* b : slot) {
        // A pointer not seen in the last frame is a new bubble. As before starts empty, a bubble
        // left from StartAt is counted in the first round.
        if (!before.contains(b)) slotsInOrder.push_back(s);
        now.insert(b);
      }
    }
    before = std::move(now);
    most = std::max(most, alive);
  }
  // Bubbles born at 0, 1.3, 2.6 and 3.9 s overlap until the first ends at 4 s, so four is reached
  // just briefly, which is why each frame is looked at.
  EXPECT_EQ(most, 4) << "one every 1.3 s, each living 4 s";
  // About 30.8 births are due. The margin takes in the one at the very start and the rounding to
  // whole frames.
  EXPECT_NEAR(static_cast<double>(slotsInOrder.size()), 40 / 1.3, 1.5);
  for (std::size_t i = 1; i < slotsInOrder.size(); ++i)
    EXPECT_NE(slotsInOrder[i], slotsInOrder[i - 1]) << "bubble " << i;
  EXPECT_EQ(std::set<int>(slotsInOrder.begin(), slotsInOrder.end()).size(), 3u) << "every slot has its turn";
}

TEST_F(BubbleButtonSpawnerTest, ABubblePopsInRisesAndShrinksAway) {
  game.StartAt(5);
  engine::GameObject* bubble = nullptr;
  for (const auto& slot : Bubbles())
    if (!slot.empty()) bubble = slot.front();
  ASSERT_NE(bubble, nullptr) << "the first comes on the first frame";
  // Turns false once the bubble is destroyed. rect would dangle by then, so it is not read after
  // the last step.
  engine::Ref<engine::GameObject> ref(bubble);
  auto& rect = *engine::ui::RectTransform::Of(*bubble);
  game.driver().StepSeconds(2);
  EXPECT_FLOAT_EQ(rect.localScale().x, 1);
  // The rise runs at 12.5 units per second, so the margin of 2 stands for 0.16 s.
  EXPECT_NEAR(rect.anchoredPosition().y, 25, 2) << "half of its 50-unit rise, at an even pace";
  // 3.8 s in all, halfway through the shrinking that lasts from 3.6 to 4 s.
  game.driver().StepSeconds(1.8f);
  EXPECT_GT(rect.localScale().x, 0.1f);
  EXPECT_LT(rect.localScale().x, 0.9f) << "shrinking over its last 0.4 s";
  game.driver().StepSeconds(0.3f);
  EXPECT_FALSE(ref) << "gone once its 4 s are over";
}

TEST_F(BubbleButtonSpawnerTest, LeavingTheHomeScreenTakesEveryBubbleAway) {
  game.StartAt(5);
  // Bubbles from 0, 1.3 and 2.6 s are alive and the oldest has about a second left, so it is
  // leaving the screen that removes them, not their age.
  game.driver().StepSeconds(3);
  std::vector<engine::Ref<engine::GameObject>> alive;
  for (const auto& slot : Bubbles())
    for (engine::GameObject* b : slot) alive.emplace_back(b);
  ASSERT_EQ(alive.size(), 3u);
  game.driver().TapOn(*engine::ui::RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
  for (const auto& b : alive) EXPECT_FALSE(b);
}

}  // namespace
