// Timeouts for awaitable operations and web requests, polled on the main thread against the real
// clock (which the fixture advances with each frame).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Errors.h"
#include "base/Future.h"
#include "framework/core/runtime/AwaitExtensions.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Base::TimeSpan;

// Returns the message of the exception that Result rethrows, so tests can check the text as well
// as the type. A future that succeeded gives "no error".
std::string ErrorText(const Base::Future<int>& future) {
  try {
    (void)future.Result();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

// A request whose answer the test decides.
class FakeRequest {
 public:
  void SendWebRequest() { sent = true; }
  bool IsDone() const { return done; }
  // The initial status of 0 is not an error, so an unanswered request is merely not done.
  bool IsHttpError() const { return status >= 400; }
  bool IsNetworkError() const { return networkError; }
  std::string Error() const { return error; }

  bool sent = false;
  bool done = false;
  int status = 0;
  bool networkError = false;
  std::string error;
};

class AwaitExtensionsTest : public RuntimeTest {};

TEST_F(AwaitExtensionsTest, WithTimeoutFailsWhenTheTimeRunsOutOrTheTokenIsCancelled) {
  Base::Promise<int> never;
  Base::Future<int> timed =
      AwaitExtensions::WithTimeout(never.GetFuture(), TimeSpan::FromSeconds(1));
  Base::CancellationTokenSource source;
  Base::Future<int> cancelled =
      AwaitExtensions::WithTimeout(never.GetFuture(), TimeSpan::FromSeconds(100), source.Token());
  // Two frames of 0.25 s bring the clock to 0.5 s, half of the first limit.
  Step(2, 0.25f);
  EXPECT_FALSE(timed.IsDone());
  source.Cancel();
  // Cancellation is noticed when the next frame polls. It ends the wait with the same timeout
  // error, although almost all of the 100 s are left.
  Step(1, 0.25f);
  ASSERT_TRUE(cancelled.IsFaulted());
  EXPECT_EQ(ErrorText(cancelled), "The operation has timed out.");
  EXPECT_THROW(cancelled.Result(), Base::TimeoutException);
  EXPECT_FALSE(timed.IsDone());
  // 0.5 s, one more frame and these two make 1.25 s, past the limit of 1 s.
  Step(2, 0.25f);
  ASSERT_TRUE(timed.IsFaulted());
  EXPECT_EQ(ErrorText(timed), "The operation has timed out.");
  EXPECT_FALSE(never.IsDone());  // the operation itself is not cancelled
}

TEST_F(AwaitExtensionsTest, WithTimeoutPassesOnTheOperationsOwnOutcome) {
  Base::Promise<int> value;
  Base::Promise<int> failing;
  Base::Promise<void> plain;
  Base::Future<int> a = AwaitExtensions::WithTimeout(value.GetFuture(), TimeSpan::FromSeconds(1));
  Base::Future<int> b = AwaitExtensions::WithTimeout(failing.GetFuture(), TimeSpan::FromSeconds(1));
  // A limit of -1 ms means no limit at all.
  Base::Future<void> c =
      AwaitExtensions::WithTimeout(plain.GetFuture(), TimeSpan::FromMilliseconds(-1));
  Step();
  value.SetResult(5);
  // The failure is passed on with its own type and text and is not turned into a timeout.
  failing.SetException(std::make_exception_ptr(Base::FormatException("bad reply")));
  Step();
  EXPECT_EQ(a.Result(), 5);
  EXPECT_EQ(ErrorText(b), "bad reply");
  // 400 frames of 0.25 s are 100 s, and the unlimited wait is still pending.
  Step(400, 0.25f);  // no limit
  EXPECT_FALSE(c.IsDone());
  plain.SetResult();
  Step();
  EXPECT_TRUE(c.IsCompletedSuccessfully());

  // Done already: the same operation; no time at all: a timeout at once.
  Base::Future<int> done = Base::Future<int>::FromResult(3);
  // A finished operation is returned as it is even with zero time, so being done counts before the
  // limit does.
  EXPECT_EQ(AwaitExtensions::WithTimeout(done, TimeSpan::Zero()), done);
  EXPECT_EQ(
      ErrorText(AwaitExtensions::WithTimeout(Base::Promise<int>().GetFuture(), TimeSpan::Zero())),
      "The operation has timed out.");
  // Negative limits other than -1 ms are rejected. This operation already has its result 5, so the
  // range is checked before the shortcut for finished operations.
  EXPECT_THROW(AwaitExtensions::WithTimeout(value.GetFuture(), TimeSpan::FromSeconds(-2)),
               Base::ArgumentOutOfRangeException);
}

TEST_F(AwaitExtensionsTest, WebRequestCompletesFailsOrTimesOut) {
  auto ok = std::make_shared<FakeRequest>();
  auto notFound = std::make_shared<FakeRequest>();
  auto silent = std::make_shared<FakeRequest>();
  auto a = AwaitExtensions::SendWebRequestWithTimeout(ok, TimeSpan::FromSeconds(5));
  auto b = AwaitExtensions::SendWebRequestWithTimeout(notFound, TimeSpan::FromSeconds(5));
  auto c = AwaitExtensions::SendWebRequestWithTimeout(silent, TimeSpan::FromSeconds(1));
  // The requests are sent inside the calls, before the first frame.
  EXPECT_TRUE(ok->sent && notFound->sent && silent->sent);
  Step(2, 0.1f);
  ok->done = true;
  ok->status = 200;
  notFound->done = true;
  notFound->status = 404;
  notFound->error = "HTTP/1.1 404 Not Found";
  Step(2, 0.1f);
  // ASSERT ends the test here if the wait is still pending, so Result below is read only from a
  // finished future.
  ASSERT_TRUE(a.IsCompletedSuccessfully());
  // The result is the request object itself, from which the caller reads the answer.
  EXPECT_EQ(a.Result(), ok);
  ASSERT_TRUE(b.IsFaulted());
  try {
    (void)b.Result();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "EngineWebRequest error: HTTP/1.1 404 Not Found");
  }
  // Four frames have passed already, so these ten bring the clock to 1.4 s, beyond the 1 s given
  // to the silent request.
  Step(10, 0.1f);
  ASSERT_TRUE(c.IsFaulted());
  EXPECT_THROW(c.Result(), Base::TimeoutException);
  try {
    (void)c.Result();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "The EngineWebRequest has timed out.");
  }
}

// Cancelling here completes the future normally, unlike WithTimeout, which reports a timeout. A
// caller that passes a token must therefore ask the returned request whether it is done before
// using its answer.
TEST_F(AwaitExtensionsTest, CancelledWebRequestWaitEndsWithTheRequestAsItIs) {
  auto request = std::make_shared<FakeRequest>();
  Base::CancellationTokenSource source;
  auto future =
      AwaitExtensions::SendWebRequestWithTimeout(request, TimeSpan::FromSeconds(5), source.Token());
  Step(2, 0.1f);
  source.Cancel();
  Step(2, 0.1f);
  ASSERT_TRUE(future.IsCompletedSuccessfully());
  EXPECT_FALSE(future.Result()->IsDone());
}

}  // namespace
}  // namespace Quarn::RuntimeTests
