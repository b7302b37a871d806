#pragma once
// Routines: C++20 coroutines polled by the engine's frame, started on a MonoBehaviour.
//
//   Routine Blink() {
//     co_await WaitSeconds{0.5f};
//     co_await FadeOut();              // a nested routine runs to its end first
//     co_await WaitUntil{[&] { return ready_; }};
//   }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait. Every wait lasts at least until the next
// frame, except awaiting a nested routine or an already finished Coroutine handle:
//   NextFrame, WaitSeconds (game time), WaitRealSeconds (real time), WaitUntil, WaitWhile and any
//   YieldInstruction resume after Update; EndOfFrame after rendering; WaitFixedUpdate after the
//   next fixed step. An error thrown inside a nested routine reaches the awaiting one; one that
//   leaves the started routine ends it and is logged. Routines stop when their object is
//   deactivated or destroyed, or by StopCoroutine; disabling the component does not stop them.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

class MonoBehaviour;
namespace detail {
class World;
struct RoutineRun;
}  // namespace detail

// Anything a routine can wait on: it resumes once KeepWaiting() is false.
class YieldInstruction {
 public:
  virtual ~YieldInstruction() = default;
  virtual bool KeepWaiting() = 0;
};

struct NextFrame {};
struct EndOfFrame {};
struct WaitFixedUpdate {};
struct WaitSeconds {
  float seconds = 0.0f;
};
struct WaitRealSeconds {
  float seconds = 0.0f;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// A started routine; empty when starting failed. Awaiting it waits until that routine ends.
class Coroutine {
 public:
  Coroutine() = default;
  bool IsRunning() const;
  explicit operator bool() const { return !run_.expired(); }
  // Engine use.
  const std::weak_ptr<detail::RoutineRun>& Run() const { return run_; }

 private:
  friend class MonoBehaviour;
  friend class detail::World;
  explicit Coroutine(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}
  std::weak_ptr<detail::RoutineRun> run_;
};

namespace detail {
enum class WaitKind {
  None,
  NextFrame,
  Seconds,
  RealSeconds,
  Until,
  While,
  Instruction,
  Coroutine,
  EndOfFrame,
  FixedUpdate
};
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

 private:
  friend class MonoBehaviour;
  friend class detail::World;
  friend struct NestedRoutineAwaiter;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() noexcept { return std::exchange(handle_, {}); }
  Handle handle_;
};

namespace detail {
// Records what the suspended routine waits for; defined with the engine's scheduler.
void Suspend(Routine::Handle handle, WaitKind kind);
void SuspendSeconds(Routine::Handle handle, WaitKind kind, float seconds);
void SuspendPredicate(Routine::Handle handle, WaitKind kind, std::function<bool()> predicate);
void SuspendInstruction(Routine::Handle handle, YieldInstruction* instruction,
                        std::shared_ptr<void> keepAlive);
void SuspendCoroutine(Routine::Handle handle, const Coroutine& coroutine);
void SetLeaf(Routine::Handle handle);

struct SimpleAwaiter {
  WaitKind kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { Suspend(h, kind); }
  void await_resume() const noexcept {}
};
struct SecondsAwaiter {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { SuspendSeconds(h, kind, seconds); }
  void await_resume() const noexcept {}
};
struct PredicateAwaiter {
  WaitKind kind;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { SuspendPredicate(h, kind, std::move(predicate)); }
  void await_resume() const noexcept {}
};
struct InstructionAwaiter {
  YieldInstruction* instruction;
  std::shared_ptr<void> keepAlive;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    SuspendInstruction(h, instruction, std::move(keepAlive));
  }
  void await_resume() const noexcept {}
};
struct CoroutineAwaiter {
  Coroutine coroutine;
  bool await_ready() const { return !coroutine.IsRunning(); }
  void await_suspend(Routine::Handle h) const { SuspendCoroutine(h, coroutine); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Starts the nested routine at once and resumes the outer one when it ends.
struct NestedRoutineAwaiter {
  Routine inner;
  bool await_ready() const noexcept { return !inner; }
  std::coroutine_handle<> await_suspend(Routine::Handle outer) noexcept;
  void await_resume();
};

struct Routine::promise_type {
  detail::RoutineRun* run = nullptr;  // the started routine this frame belongs to
  Handle parent;                      // the routine awaiting this one, when nested
  std::exception_ptr error;

  Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      Handle parent = h.promise().parent;
      if (!parent) return std::noop_coroutine();
      detail::SetLeaf(parent);
      return parent;
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  detail::SimpleAwaiter await_transform(NextFrame) { return {detail::WaitKind::NextFrame}; }
  detail::SimpleAwaiter await_transform(EndOfFrame) { return {detail::WaitKind::EndOfFrame}; }
  detail::SimpleAwaiter await_transform(WaitFixedUpdate) { return {detail::WaitKind::FixedUpdate}; }
  detail::SecondsAwaiter await_transform(WaitSeconds w) {
    return {detail::WaitKind::Seconds, w.seconds};
  }
  detail::SecondsAwaiter await_transform(WaitRealSeconds w) {
    return {detail::WaitKind::RealSeconds, w.seconds};
  }
  detail::PredicateAwaiter await_transform(WaitUntil w) {
    return {detail::WaitKind::Until, std::move(w.predicate)};
  }
  detail::PredicateAwaiter await_transform(WaitWhile w) {
    return {detail::WaitKind::While, std::move(w.predicate)};
  }
  // A temporary instruction lives until the co_await expression ends, which spans the wait.
  template <class T,
            class = std::enable_if_t<std::is_base_of_v<YieldInstruction, std::remove_cvref_t<T>>>>
  detail::InstructionAwaiter await_transform(T&& instruction) {
    return {&instruction, nullptr};
  }
  template <class T, class = std::enable_if_t<std::is_base_of_v<YieldInstruction, T>>>
  detail::InstructionAwaiter await_transform(const std::shared_ptr<T>& instruction) {
    return {instruction.get(), instruction};
  }
  detail::CoroutineAwaiter await_transform(Coroutine coroutine) { return {std::move(coroutine)}; }
  NestedRoutineAwaiter await_transform(Routine&& inner) { return {std::move(inner)}; }
};

inline std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(Routine::Handle outer) noexcept {
  Routine::Handle h = inner.handle_;
  h.promise().run = outer.promise().run;
  h.promise().parent = outer;
  detail::SetLeaf(h);
  return h;
}

inline void NestedRoutineAwaiter::await_resume() {
  if (inner && inner.handle_.promise().error) std::rethrow_exception(inner.handle_.promise().error);
}

}  // namespace Platform
