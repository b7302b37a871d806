// AudioStream: samples written by their stream frame are heard from the position the owner
// follows, around the ring, at the listener's volume, and not while paused.

#include <gtest/gtest.h>

#include <vector>

#include "base/Errors.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioStream.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace Platform::Testing {
namespace {

using AudioStreamTest = AudioTest;

// Frame i holds i / 1000 (one channel, 1000 Hz, a ring of 100 frames).
std::vector<float> Ramp(int from, int count) {
  std::vector<float> samples;
  for (int i = from; i < from + count; ++i) samples.push_back(static_cast<float>(i) / 1000);
  return samples;
}

TEST_F(AudioStreamTest, PlaysWhatWasWrittenFromTheFollowedPositionAroundTheRing) {
  AudioStream stream(1, 1000, 0.1);
  stream.Write(0, Ramp(0, 100));
  stream.Write(100, Ramp(100, 30));                // wraps over frames 0..29
  EXPECT_EQ(Mix(4), std::vector<float>(4, 0.0f));  // nothing before Follow
  stream.Follow(0.095, true, 1);
  EXPECT_DOUBLE_EQ(stream.VoiceSeconds(), 0.095);
  const std::vector<float> heard = Mix(10);
  EXPECT_FLOAT_EQ(heard[0], 0.095f);
  EXPECT_FLOAT_EQ(heard[4], 0.099f);
  EXPECT_FLOAT_EQ(heard[5], 0.100f);  // frame 100 sits where frame 0 was
  EXPECT_FLOAT_EQ(heard[9], 0.104f);
  // Followed positions within a tenth of a second leave the voice's own pace alone.
  stream.Follow(0.1, true, 1);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.105f);
}

TEST_F(AudioStreamTest, APauseASeekAndTheListenerVolumeApply) {
  AudioStream stream(1, 1000, 1);
  stream.Write(0, Ramp(0, 1000));
  stream.Follow(0.2, true, 1);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.2f);
  stream.Follow(0.5, false, 1);  // paused: silent, and it starts from the position followed
  EXPECT_EQ(Mix(3), std::vector<float>(3, 0.0f));
  stream.Follow(0.5, true, 1);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f);
  AudioListener::SetVolume(0.5f);
  stream.Follow(0.501, true, 1);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f * 0.501f);
  stream.Clear();
  EXPECT_EQ(Mix(3), std::vector<float>(3, 0.0f));
  stream.Stop();
  EXPECT_EQ(stream.VoiceSeconds(), -1);
  EXPECT_EQ(AudioEngine::ActiveVoiceCount(), 0);
}

TEST_F(AudioStreamTest, ABadShapeIsRefused) {
  EXPECT_THROW(AudioStream(0, 1000), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(AudioStream(2, 0), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(AudioStream(2, 1000, 0), Base::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Platform::Testing
