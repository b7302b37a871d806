#pragma once
// Awaitable results. A Promise<T> completes its Future<T> once: with a value, with an error, or
// as cancelled; later attempts are refused. A future is polled (IsDone, Result) or observed with
// OnCompleted: the callback runs on the thread that completes the promise, or at once when the
// future is already done. The framework completes its promises on the main thread (the
// dispatcher and the await extensions poll there), so their callbacks run on the main thread.
// Any thread may complete a promise or read a future.
//
// CancellationTokenSource / CancellationToken: a shared flag that the owner of the source sets
// and that waiting code polls.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace Base {

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const noexcept {
    return flag_ != nullptr && flag_->load(std::memory_order_acquire);
  }
  bool CanBeCanceled() const noexcept { return flag_ != nullptr; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag)
      : flag_(std::move(flag)) {}
  std::shared_ptr<const std::atomic<bool>> flag_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

  void Cancel() noexcept { flag_->store(true, std::memory_order_release); }
  bool IsCancellationRequested() const noexcept { return flag_->load(std::memory_order_acquire); }
  CancellationToken Token() const { return CancellationToken(flag_); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

enum class FutureStatus { Pending, Succeeded, Faulted, Canceled };

template <class T>
class Future;
template <class T>
class Promise;

namespace detail {

struct FutureVoid {};

template <class T>
using FutureValue = std::conditional_t<std::is_void_v<T>, FutureVoid, T>;

template <class T>
struct FutureState : std::enable_shared_from_this<FutureState<T>> {
  std::mutex mutex;
  std::atomic<FutureStatus> status{FutureStatus::Pending};
  std::optional<FutureValue<T>> value;
  std::exception_ptr error;
  std::vector<std::function<void(const Future<T>&)>> callbacks;

  // Sets the outcome once; the callbacks run outside the lock, in the order they were added.
  template <class F>
  bool Complete(FutureStatus outcome, F&& store);
};

}  // namespace detail

template <class T>
class Future {
 public:
  using ResultReference =
      std::conditional_t<std::is_void_v<T>, void, std::add_lvalue_reference_t<std::add_const_t<T>>>;

  // An invalid future (no promise behind it): every query but IsValid throws
  // InvalidOperationException.
  Future() = default;

  bool IsValid() const noexcept { return state_ != nullptr; }
  FutureStatus Status() const { return State().status.load(std::memory_order_acquire); }
  bool IsDone() const { return Status() != FutureStatus::Pending; }
  bool IsCompletedSuccessfully() const { return Status() == FutureStatus::Succeeded; }
  bool IsFaulted() const { return Status() == FutureStatus::Faulted; }
  bool IsCanceled() const { return Status() == FutureStatus::Canceled; }

  // The value of a succeeded future. A faulted one rethrows its error, a cancelled one throws
  // OperationCanceledException, a pending one InvalidOperationException.
  ResultReference Result() const {
    const detail::FutureState<T>& state = State();
    switch (state.status.load(std::memory_order_acquire)) {
      case FutureStatus::Succeeded:
        if constexpr (std::is_void_v<T>) {
          return;
        } else {
          return *state.value;
        }
      case FutureStatus::Faulted:
        std::rethrow_exception(state.error);
      case FutureStatus::Canceled:
        throw OperationCanceledException("The operation was canceled.");
      case FutureStatus::Pending:
        break;
    }
    throw InvalidOperationException("The operation has not completed yet.");
  }
  // The error of a faulted future; null otherwise.
  std::exception_ptr Error() const {
    const detail::FutureState<T>& state = State();
    return state.status.load(std::memory_order_acquire) == FutureStatus::Faulted ? state.error
                                                                                 : nullptr;
  }

  // Runs the callback once the future is done (at once when it is done already).
  void OnCompleted(std::function<void(const Future&)> callback) const {
    if (!callback) throw ArgumentNullException("callback");
    detail::FutureState<T>& state = const_cast<detail::FutureState<T>&>(State());
    {
      std::lock_guard lock(state.mutex);
      if (state.status.load(std::memory_order_relaxed) == FutureStatus::Pending) {
        state.callbacks.push_back(std::move(callback));
        return;
      }
    }
    callback(*this);
  }

  // Futures that are done already.
  template <class V = T>
  requires(!std::is_void_v<V>) static Future FromResult(V value) {
    Promise<T> promise;
    promise.SetResult(std::move(value));
    return promise.GetFuture();
  }
  template <class V = T>
  requires std::is_void_v<V>
  static Future Completed() {
    Promise<T> promise;
    promise.SetResult();
    return promise.GetFuture();
  }
  static Future FromException(std::exception_ptr error) {
    Promise<T> promise;
    promise.SetException(std::move(error));
    return promise.GetFuture();
  }
  static Future Canceled() {
    Promise<T> promise;
    promise.SetCanceled();
    return promise.GetFuture();
  }

  // The same operation.
  friend bool operator==(const Future& a, const Future& b) noexcept { return a.state_ == b.state_; }

 private:
  friend class Promise<T>;
  friend struct detail::FutureState<T>;
  explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}
  const detail::FutureState<T>& State() const {
    if (!state_) throw InvalidOperationException("The future has no promise.");
    return *state_;
  }

  std::shared_ptr<detail::FutureState<T>> state_;
};

template <class T>
class Promise {
 public:
  Promise() : state_(std::make_shared<detail::FutureState<T>>()) {}

  Future<T> GetFuture() const { return Future<T>(state_); }
  bool IsDone() const {
    return state_->status.load(std::memory_order_acquire) != FutureStatus::Pending;
  }

  // The Try forms return false when the future is done already; the others then throw
  // InvalidOperationException.
  template <class... V>
  bool TrySetResult(V&&... value) {
    static_assert(sizeof...(V) == (std::is_void_v<T> ? 0 : 1),
                  "a value for Promise<T>, none for "
                  "Promise<void>");
    return state_->Complete(FutureStatus::Succeeded, [&](detail::FutureState<T>& s) {
      if constexpr (std::is_void_v<T>) {
        s.value.emplace();
      } else {
        s.value.emplace(std::forward<V>(value)...);
      }
    });
  }
  template <class... V>
  void SetResult(V&&... value) {
    if (!TrySetResult(std::forward<V>(value)...)) ThrowDone();
  }
  bool TrySetException(std::exception_ptr error) {
    if (!error) throw ArgumentNullException("error");
    return state_->Complete(FutureStatus::Faulted,
                            [&](detail::FutureState<T>& s) { s.error = std::move(error); });
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) ThrowDone();
  }
  bool TrySetCanceled() {
    return state_->Complete(FutureStatus::Canceled, [](detail::FutureState<T>&) {});
  }
  void SetCanceled() {
    if (!TrySetCanceled()) ThrowDone();
  }

 private:
  [[noreturn]] static void ThrowDone() {
    throw InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already "
        "completed.");
  }
  std::shared_ptr<detail::FutureState<T>> state_;
};

template <class T>
template <class F>
bool detail::FutureState<T>::Complete(FutureStatus outcome, F&& store) {
  std::vector<std::function<void(const Future<T>&)>> run;
  {
    std::lock_guard lock(mutex);
    if (status.load(std::memory_order_relaxed) != FutureStatus::Pending) return false;
    store(*this);
    status.store(outcome, std::memory_order_release);
    run.swap(callbacks);
  }
  if (!run.empty()) {
    const Future<T> future(this->shared_from_this());
    for (auto& callback : run) callback(future);
  }
  return true;
}

}  // namespace Base
