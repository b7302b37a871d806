#pragma once
// EngineMainThreadDispatcher: the way back to the main thread. Any thread enqueues callbacks; the
// main thread runs them in order after each frame's updates (in the dispatcher's LateUpdate).
// The queue's lock is held for each append and for a whole drain, so a callback enqueued from
// the drain runs in the same drain, while another thread enqueuing meanwhile waits and its
// callback runs in the next frame. A callback that throws ends the drain there (the error goes
// to the engine's log); the callbacks still queued run in the next frame. Start-up code creates
// the dispatcher (Instance) before any service.

#include "base/Delegate.h"
#include "base/Future.h"
#include "framework/core/runtime/MonoSingleton.h"
#include "platform/engine/Routine.h"

namespace Quarn::Threads {

class EngineMainThreadDispatcher final : public MonoSingleton<EngineMainThreadDispatcher> {
 public:
  EngineMainThreadDispatcher() = default;

  // Any thread. Base::ArgumentNullException for an empty callback.
  static void Enqueue(Base::Action<> action);
  // Starts the routine on this component from the main thread's drain.
  void Enqueue(Platform::Routine routine);
  // Any thread. The future succeeds once the callback has run on the main thread, or fails with
  // the callback's error (which is not logged).
  static Base::Future<void> EnqueueAsync(Base::Action<> action);

 protected:
  void OnAwake() override;
  void LateUpdate() override;
};

}  // namespace Quarn::Threads
