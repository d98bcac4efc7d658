/*
 * Checks how an event's handlers come and go, above all while the event is being raised.
 * Subscribing returns a Subscription that owns the handler's place: resetting or destroying it
 * removes the handler, and it may outlive the event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(EventTest, SubscriptionDiesWithItsOwner) {
  Event<int> e;
  int sum = 0;
  {
    struct Owner {
      Subscription sub;
    };
    auto owner = std::make_unique<Owner>();
    owner->sub = e.Subscribe([&](int v) { sum += v; });
    e.Raise(2);
    owner.reset();
  }
  e.Raise(5);
  EXPECT_EQ(sum, 2);
  EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(EventTest, UnsubscribingInsideARaiseSkipsTheRemovedHandler) {
  Event<> e;
  std::vector<int> calls;
  // Declared ahead of the first handler, which captures it by reference, and filled before
  // anything is raised.
  Subscription second;
  Subscription first = e.Subscribe([&] {
    calls.push_back(1);
    second.Reset();
  });
  second = e.Subscribe([&] { calls.push_back(2); });
  e.Raise();
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST(EventTest, HandlerAddedDuringARaiseRunsFromTheNextRaise) {
  Event<> e;
  int late = 0;
  std::vector<Subscription> subs;
  subs.push_back(e.Subscribe([&] {
    // The size check adds the late handler just once: the second raise runs this handler again
    // with two subscriptions held, so late ends at 1.
    if (subs.size() == 1) subs.push_back(e.Subscribe([&] { ++late; }));
  }));
  e.Raise();
  EXPECT_EQ(late, 0);
  e.Raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, SelfRemovalAndClear) {
  Event<> e;
  int calls = 0;
  Subscription self;
  self = e.Subscribe([&] {
    ++calls;
    self.Reset();  // the running handler stays valid while it returns
  });
  e.Raise();
  e.Raise();
  EXPECT_EQ(calls, 1);

  Subscription kept = e.Subscribe([&] { ++calls; });
  e.Clear();
  e.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(kept.Active() && e.HandlerCount() > 0);
}

TEST(EventTest, SubscriptionOutlivingTheEventIsHarmless) {
  Subscription sub;
  {
    Event<int> e;
    sub = e.Subscribe([](int) {});
  }
  EXPECT_FALSE(sub.Active());
  sub.Reset();
}
