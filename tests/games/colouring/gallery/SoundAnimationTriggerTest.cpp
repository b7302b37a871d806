// The rabbit's greeting beats: when each fires, how the sequence ends, and how its owner stops it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/colouring/gallery/SoundAnimationTrigger.h"
#include "platform/engine/Time.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

class SoundAnimationTriggerTest : public Platform::Testing::EngineTest {
 protected:
  // Starts the sequence with a fire callback that records the time and answers the next index.
  void Start(const std::vector<SoundAnimationTrigger>& sequence) {
    SoundAnimationTrigger::StartSequence(
        sequence,
        [this]() -> std::int32_t {
          fired.push_back(Platform::Time::Time());
          return ++next;
        },
        [this](const Platform::Tween& tween) { tweens.push_back(tween); });
  }

  std::vector<float> fired;
  std::vector<Platform::Tween> tweens;
  std::int32_t next = 0;
};

TEST_F(SoundAnimationTriggerTest, LaterBeatsCountFromTheFirst) {
  const float start = Platform::Time::Time();
  Start({{0.5f, "Wave"}, {1.0f, "Smile"}, {2.0f, "Jump"}});
  StepSeconds(3.0f, 0.01f);
  ASSERT_EQ(fired.size(), 3u);
  const std::vector<float> expected = {0.5f, 1.5f, 2.5f};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(fired[i] - start, expected[i], 0.021f) << i;
  // Each pending delay is handed over, the first one too, and none at the end.
  ASSERT_EQ(tweens.size(), 4u);
  EXPECT_TRUE(tweens[0]);
  EXPECT_TRUE(tweens[2]);
  EXPECT_FALSE(tweens[3]) << "the sequence ended";
}

TEST_F(SoundAnimationTriggerTest, AnIndexOutsideTheLaterBeatsEndsTheSequence) {
  struct Case {
    std::int32_t answer;
    const char* why;
  };
  for (const Case& c : {Case{0, "back to the first"}, Case{3, "past the last"}, Case{-1, "none"}}) {
    fired.clear();
    tweens.clear();
    SoundAnimationTrigger::StartSequence(
        {{0.1f, "A"}, {0.2f, "B"}, {0.3f, "C"}},
        [this, &c]() -> std::int32_t {
          fired.push_back(0.0f);
          return c.answer;
        },
        [this](const Platform::Tween& tween) { tweens.push_back(tween); });
    StepSeconds(1.0f);
    EXPECT_EQ(fired.size(), 1u) << c.why;
    ASSERT_EQ(tweens.size(), 2u) << c.why;
    EXPECT_FALSE(tweens.back()) << c.why;
  }
}

TEST_F(SoundAnimationTriggerTest, AnEmptySequenceDoesNothingAndAKilledDelayStopsIt) {
  Start({});
  StepSeconds(1.0f);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(tweens.empty());

  Start({{0.2f, "Wave"}, {0.5f, "Smile"}});
  StepSeconds(0.3f);
  ASSERT_EQ(fired.size(), 1u);
  tweens.back().Kill();
  StepSeconds(1.0f);
  EXPECT_EQ(fired.size(), 1u) << "the owner killed the pending beat";
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
