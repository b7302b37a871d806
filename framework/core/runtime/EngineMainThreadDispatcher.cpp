#include "framework/core/runtime/EngineMainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "base/Errors.h"

namespace Quarn::Threads {

namespace {

// One queue for the process, shared by every dispatcher instance. The lock is recursive: the
// main thread already holds it while a drained callback enqueues.
struct ExecutionQueue {
  std::recursive_mutex lock;
  std::deque<Base::Action<>> callbacks;
};

// Never destroyed: a worker that finishes while the process exits (a detached save) may still
// enqueue its reply, and must not find the queue freed.
ExecutionQueue& Queue() {
  static ExecutionQueue* const queue = new ExecutionQueue;
  return *queue;
}

}  // namespace

void EngineMainThreadDispatcher::Enqueue(Base::Action<> action) {
  if (!action) throw Base::ArgumentNullException("action");
  ExecutionQueue& queue = Queue();
  std::lock_guard guard(queue.lock);
  queue.callbacks.push_back(std::move(action));
}

void EngineMainThreadDispatcher::Enqueue(Platform::Routine routine) {
  auto held = std::make_shared<Platform::Routine>(std::move(routine));
  Platform::Ref<EngineMainThreadDispatcher> self(this);
  Enqueue([self, held] {
    if (self) self->StartCoroutine(std::move(*held));
  });
}

Base::Future<void> EngineMainThreadDispatcher::EnqueueAsync(Base::Action<> action) {
  if (!action) throw Base::ArgumentNullException("action");
  Base::Promise<void> promise;
  Enqueue([promise, action = std::move(action)]() mutable {
    try {
      action();
    } catch (...) {
      promise.SetException(std::current_exception());
      return;
    }
    promise.SetResult();
  });
  return promise.GetFuture();
}

void EngineMainThreadDispatcher::OnAwake() { Platform::Object::DontDestroyOnLoad(GameObject()); }

void EngineMainThreadDispatcher::LateUpdate() {
  ExecutionQueue& queue = Queue();
  std::lock_guard guard(queue.lock);
  while (!queue.callbacks.empty()) {
    Base::Action<> callback = std::move(queue.callbacks.front());
    queue.callbacks.pop_front();
    callback();
  }
}

}  // namespace Quarn::Threads
