// Chained precaching: the combined routine runs the objects' routines one after another at their
// own pace, skips objects with nothing to prepare, and prepares each object once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/tasks/Precacher.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Time.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Platform::Ref;

class PrecacherTest : public RuntimeTest {
 protected:
  // Runs the routine; returns the frame in which it ended (-1: still running after 20 frames).
  int RunToEnd(Platform::Routine routine) {
    Platform::Coroutine run = MakeRunner()->StartCoroutine(std::move(routine));
    for (int frame = 0; frame <= 20; ++frame) {
      if (!run.IsRunning()) return frame;
      Step();
    }
    return -1;
  }
};

TEST_F(PrecacherTest, EmptySequencesAndObjectsWithNothingToDoEndAtTheFirstPoll) {
  EXPECT_EQ(RunToEnd(Precacher::Precache(std::vector<std::shared_ptr<IPrecachable>>{})), 0);
  auto done = std::make_shared<CountingPrecachable>("done", 1);
  done->Precache();  // already prepared: answers none from now on
  EXPECT_EQ(RunToEnd(Precacher::Precache(
                std::vector<std::shared_ptr<IPrecachable>>{done, nullptr, done})),
            0);
}

TEST_F(PrecacherTest, RunsTheObjectsRoutinesOneAfterAnotherAtTheirPace) {
  std::vector<std::shared_ptr<IPrecachable>> items = {
      std::make_shared<CountingPrecachable>("a", 3), std::make_shared<CountingPrecachable>("b", 2)};
  std::vector<std::string> frames;
  Platform::Routine routine = Precacher::Precache(items);
  EXPECT_TRUE(Journal().empty());  // nothing happens until it is polled
  EXPECT_EQ(RunToEnd(std::move(routine)), 5);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a 0", "a 1", "a 2", "b 0", "b 1"}));
}

TEST_F(PrecacherTest, PrecachableAssetsAndEffectsPrepareOnce) {
  Ref<CountingPrecachableAsset> asset =
      Platform::ScriptableObject::CreateInstance<CountingPrecachableAsset>();
  EXPECT_EQ(RunToEnd(Precacher::Precache(std::vector<Ref<CountingPrecachableAsset>>{asset, asset})),
            1);
  EXPECT_EQ(Journal(), std::vector<std::string>{"asset"});
  EXPECT_TRUE(asset->IsPrecached());

  Ref<TestEffect> effect = CreateWith<TestEffect>("effect");
  effect->StepsToPrecache = 2;
  EXPECT_TRUE(static_cast<bool>(effect->Precache()));
  EXPECT_FALSE(static_cast<bool>(effect->Precache()));
}

}  // namespace
}  // namespace Quarn::RuntimeTests
