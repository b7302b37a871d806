#pragma once
// AwaitExtensions: bounds the wait for an awaitable operation or a web request by a timeout. The
// waits are polled once per frame on the main thread (on the main-thread dispatcher, which is made
// when needed) against the real-time clock, and the returned futures complete there.
//
// WithTimeout: the operation's own outcome when it completes first; a Base::TimeoutException "The
// operation has timed out." when the timeout runs out first or the token is cancelled first (a
// cancellation reads as a timeout). The operation itself is not cancelled and keeps running.
// A timeout of -1 ms waits without limit; other negative timeouts are a
// Base::ArgumentOutOfRangeException.
//
// SendWebRequestWithTimeout: sends the request and completes with it once it is done, polling
// every 100 ms; a Base::TimeoutException "The EngineWebRequest has timed out." when the timeout
// runs out first (the request is not aborted); an error "EngineWebRequest error: <error text>"
// when the request reports an HTTP or network error. Cancelling the token ends the wait at the
// next poll with the request as it is (after the error check). A request type serves when it has
// SendWebRequest(), IsDone(), IsHttpError(), IsNetworkError() and Error().

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Future.h"
#include "base/TimeSpan.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace Quarn {

template <class R>
concept EngineWebRequest = requires(R& request) {
  request.SendWebRequest();
  { request.IsDone() } -> std::convertible_to<bool>;
  { request.IsHttpError() } -> std::convertible_to<bool>;
  { request.IsNetworkError() } -> std::convertible_to<bool>;
  { request.Error() } -> std::convertible_to<std::string>;
};

struct AwaitExtensions {
  static Base::Future<void> WithTimeout(Base::Future<void> operation, Base::TimeSpan timeout,
                                        Base::CancellationToken cancellationToken = {}) {
    return WithTimeoutOf(std::move(operation), timeout, std::move(cancellationToken));
  }
  template <class T>
  static Base::Future<T> WithTimeout(Base::Future<T> operation, Base::TimeSpan timeout,
                                     Base::CancellationToken cancellationToken = {}) {
    return WithTimeoutOf(std::move(operation), timeout, std::move(cancellationToken));
  }

  template <EngineWebRequest R>
  static Base::Future<std::shared_ptr<R>> SendWebRequestWithTimeout(
      std::shared_ptr<R> request, Base::TimeSpan timeout,
      Base::CancellationToken cancellationToken = {});

 private:
  // Seconds of the wait, or a negative value for no limit.
  static double LimitSeconds(Base::TimeSpan timeout);
  static double Now() { return static_cast<double>(Platform::Time::RealtimeSinceStartup()); }
  static void StartOnDispatcher(Platform::Routine routine);
  static std::exception_ptr Timeout(const char* message) {
    return std::make_exception_ptr(Base::TimeoutException(message));
  }

  template <class T>
  static void PassOn(const Base::Future<T>& from, Base::Promise<T>& to) {
    if (from.IsCanceled()) {
      to.TrySetCanceled();
    } else if (from.IsFaulted()) {
      to.TrySetException(from.Error());
    } else if constexpr (std::is_void_v<T>) {
      to.TrySetResult();
    } else {
      to.TrySetResult(from.Result());
    }
  }

  template <class T>
  static Base::Future<T> WithTimeoutOf(Base::Future<T> operation, Base::TimeSpan timeout,
                                       Base::CancellationToken token) {
    if (!operation.IsValid()) throw Base::ArgumentNullException("operation");
    const double limit = LimitSeconds(timeout);
    if (operation.IsDone()) return operation;
    Base::Promise<T> promise;
    if (token.IsCancellationRequested() || limit == 0.0) {
      promise.SetException(Timeout("The operation has timed out."));
      return promise.GetFuture();
    }
    StartOnDispatcher(Watch(operation, promise, limit, std::move(token)));
    return promise.GetFuture();
  }

  template <class T>
  static Platform::Routine Watch(Base::Future<T> operation, Base::Promise<T> promise, double limit,
                                 Base::CancellationToken token) {
    const double deadline = Now() + limit;
    auto timerDone = [&] {
      return token.IsCancellationRequested() || (limit >= 0.0 && Now() >= deadline);
    };
    co_await Platform::WaitUntil{[&] { return operation.IsDone() || timerDone(); }};
    if (operation.IsDone()) {
      PassOn(operation, promise);
    } else {
      promise.TrySetException(Timeout("The operation has timed out."));
    }
  }

  template <class R>
  static Platform::Routine PollRequest(std::shared_ptr<R> request,
                                       Base::Promise<std::shared_ptr<R>> promise, double limit,
                                       Base::CancellationToken token);
};

template <EngineWebRequest R>
Base::Future<std::shared_ptr<R>> AwaitExtensions::SendWebRequestWithTimeout(
    std::shared_ptr<R> request, Base::TimeSpan timeout, Base::CancellationToken cancellationToken) {
  if (!request) throw Base::ArgumentNullException("request");
  const double limit = LimitSeconds(timeout);
  request->SendWebRequest();
  Base::Promise<std::shared_ptr<R>> promise;
  StartOnDispatcher(PollRequest(std::move(request), promise, limit, std::move(cancellationToken)));
  return promise.GetFuture();
}

template <class R>
Platform::Routine AwaitExtensions::PollRequest(std::shared_ptr<R> request,
                                               Base::Promise<std::shared_ptr<R>> promise,
                                               double limit, Base::CancellationToken token) {
  const double deadline = Now() + limit;
  while (!token.IsCancellationRequested() && !request->IsDone()) {
    const double left = limit < 0.0 ? 0.1 : deadline - Now();
    if (left <= 0.0) {
      promise.TrySetException(Timeout("The EngineWebRequest has timed out."));
      co_return;
    }
    const double pause = left < 0.1 ? left : 0.1;
    co_await Platform::WaitRealSeconds{static_cast<float>(pause)};
    if (limit >= 0.0 && Now() >= deadline && !request->IsDone()) {
      promise.TrySetException(Timeout("The EngineWebRequest has timed out."));
      co_return;
    }
  }
  if (request->IsHttpError() || request->IsNetworkError()) {
    promise.TrySetException(std::make_exception_ptr(
        Base::Exception("EngineWebRequest error: " + std::string(request->Error()))));
    co_return;
  }
  promise.TrySetResult(std::move(request));
}

}  // namespace Quarn
