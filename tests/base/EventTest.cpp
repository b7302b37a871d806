/*
 * Exercises callbacks as comparable values and the events built on them. A delegate equals another
 * by its target, and an event relies on that equality to find the handler to remove. Subscribing
 * also returns a token whose disposal removes that one handler, even halfway through a raise.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Counter {
  int calls = 0;
  void Hit(int) { ++calls; }
  void Other(int) {}
};

void FreeHandler(int) {}
void OtherFreeHandler(int) {}

TEST(Delegate, SameObjectAndMethodCompareEqual) {
  Counter a, b;
  using D = Base::Delegate<void(int)>;
  EXPECT_EQ(D::Bind(&a, &Counter::Hit), D::Bind(&a, &Counter::Hit));
  EXPECT_FALSE(D::Bind(&a, &Counter::Hit) == D::Bind(&b, &Counter::Hit));
  EXPECT_FALSE(D::Bind(&a, &Counter::Hit) == D::Bind(&a, &Counter::Other));
  // A function name decays to a pointer to the function, so both spellings give the same target.
  EXPECT_EQ(D(&FreeHandler), D(FreeHandler));
  EXPECT_FALSE(D(&FreeHandler) == D(&OtherFreeHandler));
  EXPECT_EQ(std::hash<D>{}(D::Bind(&a, &Counter::Hit)), std::hash<D>{}(D::Bind(&a, &Counter::Hit)));
}

TEST(Delegate, EachLambdaIsUniqueButCopiesAreEqual) {
  using D = Base::Delegate<void(int)>;
  // Both calls to make run the same lambda expression, so the closure type is identical. The two
  // delegates must still differ, which means identity comes from the construction and passes on to
  // copies.
  auto make = [] { return D([](int) {}); };
  D first = make();
  D second = make();
  D copy = first;
  EXPECT_FALSE(first == second);
  EXPECT_EQ(first, copy);
}

TEST(Delegate, EmptyDelegateIsNoneAndThrowsWhenCalled) {
  Base::Delegate<int()> d;
  EXPECT_FALSE(d);
  EXPECT_TRUE(d == nullptr);
  EXPECT_THROW(d(), Base::NullReferenceException);
  Base::Delegate<int()> f([] { return 7; });
  EXPECT_EQ(f(), 7);
}

TEST(Event, RaisesInSubscriptionOrderAndDisposeUnsubscribes) {
  Base::Event<int> event;
  std::vector<std::string> log;
  auto a = event.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
  auto b = event.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  event.Raise(1);
  a.Dispose();
  a.Dispose();  // harmless twice
  event(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_TRUE(event.HasSubscribers());
  b.Dispose();
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, RaiseCallsTheSnapshotTakenWhenItBegan) {
  Base::Event<> event;
  std::vector<std::string> log;
  // The handlers capture these tokens by reference, so the tokens have to be declared before the
  // first handler is subscribed.
  Base::Subscription second;
  Base::Subscription added;
  // The returned token is discarded here, yet the handler still runs in both raises: dropping a
  // token does not unsubscribe.
  event.Subscribe([&] {
    log.push_back("first");
    second.Dispose();  // removed during the raise: still called this time
    added = event.Subscribe([&] { log.push_back("added"); });
  });
  second = event.Subscribe([&] { log.push_back("second"); });
  event.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  // Removes the handler added during the first raise; otherwise it would be in the next snapshot
  // and log "added".
  added.Dispose();
  event.Raise();
  // "first" ran again and added one more handler, which joins from the next raise.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(Event, UnsubscribeByDelegateRemovesTheLastEqualHandler) {
  Base::Event<int> event;
  Counter counter;
  // Subscribing the same pair twice makes two entries. One Unsubscribe takes away a single entry,
  // so the raise counts 1, and the third attempt finds nothing and returns false.
  event.Subscribe(&counter, &Counter::Hit);
  event.Subscribe(&counter, &Counter::Hit);
  EXPECT_TRUE(event.Unsubscribe(&counter, &Counter::Hit));
  event.Raise(0);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_TRUE(event.Unsubscribe(&counter, &Counter::Hit));
  EXPECT_FALSE(event.Unsubscribe(&counter, &Counter::Hit));
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, ClearDropsEveryHandlerAndTokensOutliveTheEvent) {
  // Declared outside the block so that it is still alive after the event has been destroyed.
  Base::Subscription token;
  {
    Base::Event<int> event;
    token = event.Subscribe([](int) {});
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
  }
  token.Dispose();  // the event is gone: nothing happens
  EXPECT_FALSE(token.IsActive());
}

TEST(Event, HandlerErrorsPassThroughTheRaise) {
  Base::Event<> event;
  event.Subscribe([] { throw Base::InvalidOperationException("boom"); });
  EXPECT_THROW(event.Raise(), Base::InvalidOperationException);
}

}  // namespace
