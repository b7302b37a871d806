/*
 * Runs queued jobs on a bounded set of threads. Run appends to one queue under the mutex, each
 * thread's Work loop takes from its front, and the destructor lets the queue drain before it
 * joins.
 */
#include "framework/storage/localization/LocalizatorWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Quarn::Engine::Localization {
namespace {

class ThreadPool final : public LocalizatorWorker {
 public:
  explicit ThreadPool(int threads) : size_(threads < 1 ? 1 : threads) {}

  ~ThreadPool() override {
    {
      // Set under the mutex, so that a thread about to wait cannot miss the wake-up.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Run(std::function<void()> job) override {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      // One more thread per job up to the limit: with a size of 2, the third job only queues.
      if (threads_.size() < static_cast<std::size_t>(size_))
        threads_.emplace_back([this] { Work(); });
    }
    wake_.notify_one();
  }

  void Sleep(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }

 private:
  void Work() {
    while (true) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tested instead of stopping_, so jobs still queued at shutdown run first.
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      try {
        // Run outside the lock, so that other threads can queue and take jobs meanwhile.
        job();
      } catch (...) {
        // Jobs report their own failures.
      }
    }
  }

  const int size_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace

std::shared_ptr<LocalizatorWorker> LocalizatorWorker::CreateThreadPool(int threads) {
  return std::make_shared<ThreadPool>(threads);
}

}  // namespace Quarn::Engine::Localization
