#include "framework/engine/TweenUtil.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineTest.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Engine {
namespace {

class TweenUtilTest : public Platform::Testing::EngineTest {};

TEST_F(TweenUtilTest, KillingWithoutCompleteCancelsADelayedCall) {
  int calls = 0;
  Platform::Tween timer = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  TweenUtil::TryKill(timer);
  EXPECT_FALSE(timer.IsActive());
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenUtilTest, KillingWithCompleteCallsBackBeforeReturning) {
  int calls = 0;
  Platform::Tween timer = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  TweenUtil::TryKill(timer, true);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.IsActive());

  Platform::Tween other = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  TweenUtil::KillIfActive(other, true);
  EXPECT_EQ(calls, 2);
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenUtilTest, NullFinishedAndKilledTweensAreIgnored) {
  int calls = 0;
  Platform::Tween finished = Platform::Tweens::DelayedCall(0.1f, [&] { ++calls; });
  StepSeconds(0.5f);
  ASSERT_EQ(calls, 1);
  Platform::Tween killed = Platform::Tweens::DelayedCall(0.1f, [&] { ++calls; });
  killed.Kill();
  for (const Platform::Tween& tween : {Platform::Tween(), finished, killed}) {
    TweenUtil::TryKill(tween, true);
    TweenUtil::KillIfActive(tween, true);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TweenUtilTest, KillAndClearAlwaysClearsTheVariable) {
  int calls = 0;
  Platform::Tween timer = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  const Platform::Tween copy = timer;
  TweenUtil::KillAndClear(timer);
  EXPECT_EQ(timer, nullptr);
  EXPECT_FALSE(copy.IsActive());
  TweenUtil::KillAndClear(timer);  // already null
  EXPECT_EQ(timer, nullptr);

  Platform::Sequence sequence = Platform::Tweens::Sequence().AppendInterval(1.0f);
  TweenUtil::KillAndClear(sequence, true);
  EXPECT_EQ(sequence, nullptr);
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Quarn::Engine
