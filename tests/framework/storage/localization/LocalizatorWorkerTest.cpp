/*
 * Queues a hundred jobs on a two-thread pool, one of which throws, and counts the others. The
 * count is read only once the inner block has given up its pool pointer.
 */
#include "framework/storage/localization/LocalizatorWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace Quarn::Engine::Localization {
namespace {

TEST(LocalizatorWorker, TheThreadPoolRunsEveryJobBeforeItIsDestroyed) {
  std::atomic<int> done{0};
  {
    std::shared_ptr<LocalizatorWorker> pool = LocalizatorWorker::CreateThreadPool(2);
    for (int i = 0; i < 100; ++i) {
      pool->Run([&done, i] {
        if (i == 50) throw std::runtime_error("a job that throws is dropped");
        ++done;
      });
    }
  }
  EXPECT_EQ(done.load(), 99);
}

}  // namespace
}  // namespace Quarn::Engine::Localization
