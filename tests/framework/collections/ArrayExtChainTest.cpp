/*
 * Checks that ArrayExt::Chain joins the routines made for each element into one that runs them in
 * order. A host component starts the chain and each Step advances a frame, so the log shows how
 * far it has got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/collections/ArrayExt.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/testing/EngineTest.h"
#include "tests/framework/collections/CountingSource.h"

namespace Quarn::Collections {
namespace {

using Log = std::vector<std::string>;

class Host : public Platform::MonoBehaviour {};

// The values are taken by copy because the coroutine outlives the call that starts it. The log is
// only pointed to and must stay alive as long as the routine.
Platform::Routine Steps(Log* log, std::vector<int> values) {
  for (int v : values) {
    log->push_back(std::to_string(v));
    co_await Platform::NextFrame{};
  }
}

class ArrayExtChain : public Platform::Testing::EngineTest {};

TEST_F(ArrayExtChain, RunsEachRoutineToItsEndAndSkipsNone) {
  Log log;
  const std::vector<std::vector<int>> elements{{1, 2}, {}, {3}};
  auto host = CreateWith<Host>("host");
  auto started = host->StartCoroutine(ArrayExt::Chain(elements, [&log](const std::vector<int>& v) {
    return v.empty() ? Platform::Routine() : Steps(&log, v);
  }));
  EXPECT_EQ(log, (Log{"1"}));  // up to the first wait at once
  Step();
  EXPECT_EQ(log, (Log{"1", "2"}));
  // The first routine ends, the empty one takes no frame of its own, and the third logs "3", all
  // within this step.
  Step();
  EXPECT_EQ(log, (Log{"1", "2", "3"}));
  Step();
  EXPECT_FALSE(started.IsRunning());
}

TEST_F(ArrayExtChain, StoppingEarlyReleasesTheSource) {
  Log log;
  Testing::Probe probe;
  auto host = CreateWith<Host>("host");
  host->StartCoroutine(ArrayExt::Chain(Testing::Counting(probe, std::vector<int>{1, 2, 3}),
                                       [&log](int v) { return Steps(&log, {v}); }));
  Step();
  host->StopAllCoroutines();
  // The chain was stopped inside its second element, so the third was never read, yet the source
  // is released once.
  EXPECT_EQ(probe.read, 2);
  EXPECT_EQ(probe.released, 1);
}

}  // namespace
}  // namespace Quarn::Collections
