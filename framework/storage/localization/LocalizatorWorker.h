#pragma once
// Where the localiser's background loads run and how a text lookup waits for them. The default
// runs jobs on a few worker threads, in the order they were given, and sleeps for real; tests
// install one that runs queued jobs when a lookup waits, so that nothing waits on the wall
// clock. A job reports its own failures (the localiser's jobs complete promises); one that
// throws anyway is dropped.

#include <chrono>
#include <functional>
#include <memory>

namespace Quarn::Engine::Localization {

class LocalizatorWorker {
 public:
  virtual ~LocalizatorWorker() = default;

  // Any thread.
  virtual void Run(std::function<void()> job) = 0;
  // Blocks the calling thread.
  virtual void Sleep(std::chrono::milliseconds duration) = 0;

  // Threads start with the first job and are joined when the worker is destroyed, after the
  // jobs given so far have run.
  static std::shared_ptr<LocalizatorWorker> CreateThreadPool(int threads);
};

}  // namespace Quarn::Engine::Localization
