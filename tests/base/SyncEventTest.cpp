/*
 * Checks that handlers can join and leave a Base::SyncEvent while it is being raised, first from
 * inside a handler and then from other threads.
 */
#include "base/SyncEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(SyncEvent, RaisesTheSnapshotAndToleratesChangesFromHandlers) {
  Base::SyncEvent<int> event;
  std::vector<int> seen;
  Base::Subscription self;
  self = event.Subscribe([&](int v) {
    seen.push_back(v);
    self.Dispose();                     // a handler may leave during the raise
    // Raise(1) records 1 and does not reach the new handler; Raise(2) finds only that one and
    // records 100 + 2 = 102.
    event.Subscribe([&](int w) { seen.push_back(100 + w); });  // and add another
  });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 102}));
  event.Clear();
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(SyncEvent, SubscribingAndRaisingOnSeveralThreadsIsSafe) {
  Base::SyncEvent<int> event;
  std::atomic<long> total{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> raisers;
  for (int t = 0; t < 4; ++t)
    raisers.emplace_back([&] {
      while (!stop.load()) event.Raise(1);
    });
  for (int i = 0; i < 2000; ++i) {
    Base::Subscription s = event.Subscribe([&total](int v) { total += v; });
    s.Dispose();
  }
  // The short subscriptions above may all miss a raise, so this one stays until the total moves;
  // otherwise the wait might never end.
  Base::Subscription kept = event.Subscribe([&total](int v) { total += v; });
  while (total.load() == 0) std::this_thread::yield();
  stop = true;
  for (auto& t : raisers) t.join();
  kept.Dispose();
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
