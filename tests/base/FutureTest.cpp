// Promises and futures: one outcome per promise, results and errors, completion callbacks, and
// completion from another thread.

#include "base/Future.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/Errors.h"

namespace Base {
namespace {

// The rejected attempts must leave the first outcome in place: the two Try calls report false,
// SetException throws, and Result still gives 4 afterwards.
TEST(Future, PromiseCompletesItsFutureOnce) {
  Promise<int> promise;
  Future<int> future = promise.GetFuture();
  EXPECT_EQ(future.Status(), FutureStatus::Pending);
  // Reading a pending future throws instead of waiting, so a caller has to check the status or
  // register a callback first.
  EXPECT_THROW(future.Result(), InvalidOperationException);
  promise.SetResult(4);
  EXPECT_FALSE(promise.TrySetResult(5));
  EXPECT_FALSE(promise.TrySetCanceled());
  EXPECT_THROW(promise.SetException(std::make_exception_ptr(FormatException())),
               InvalidOperationException);
  EXPECT_TRUE(future.IsCompletedSuccessfully());
  EXPECT_EQ(future.Result(), 4);
  EXPECT_EQ(future.Error(), nullptr);
}

TEST(Future, FailedAndCancelledFuturesThrowFromResult) {
  Future<void> failed =
      Future<void>::FromException(std::make_exception_ptr(TimeoutException("late")));
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), TimeoutException);
  EXPECT_NE(failed.Error(), nullptr);
  Future<std::string> cancelled = Future<std::string>::Canceled();
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_THROW(cancelled.Result(), OperationCanceledException);
  // A default-constructed future belongs to no promise, so even asking whether it is done throws.
  EXPECT_THROW(Future<int>().IsDone(), InvalidOperationException);
  EXPECT_TRUE(Future<void>::Completed().IsCompletedSuccessfully());
}

TEST(Future, CallbacksRunOnCompletionInOrderOrAtOnceWhenDone) {
  Promise<int> promise;
  std::vector<std::string> seen;
  // Separate GetFuture calls must refer to the same outcome, since one SetResult runs the
  // callbacks registered through both of them.
  promise.GetFuture().OnCompleted(
      [&](const Future<int>& f) { seen.push_back("first " + std::to_string(f.Result())); });
  promise.GetFuture().OnCompleted([&](const Future<int>&) { seen.push_back("second"); });
  EXPECT_TRUE(seen.empty());
  promise.SetResult(1);
  // The outcome is already set, so OnCompleted has to run this callback itself; nothing later in
  // the test would trigger it.
  promise.GetFuture().OnCompleted([&](const Future<int>&) { seen.push_back("late"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second", "late"}));
}

TEST(Future, AnotherThreadMayCompleteThePromise) {
  Promise<int> promise;
  Future<int> future = promise.GetFuture();
  std::thread::id callbackThread;
  future.OnCompleted([&](const Future<int>&) { callbackThread = std::this_thread::get_id(); });
  // The worker completes a copy of the promise, so copies must share one state for the future
  // above to see the 9.
  std::thread worker([promise]() mutable { promise.SetResult(9); });
  // The id has to be read before join(), because a joined thread object reports the default id.
  const std::thread::id workerId = worker.get_id();
  // join() also orders the worker's write to callbackThread before the read below, so no lock is
  // needed.
  worker.join();
  EXPECT_EQ(future.Result(), 9);
  EXPECT_EQ(callbackThread, workerId);
}

TEST(CancellationToken, ReportsTheSourcesCancellation) {
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  // The token was taken before this call, so it must follow the source's state and not hold a
  // snapshot of it.
  source.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
  EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
}

}  // namespace
}  // namespace Base
