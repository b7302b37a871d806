/*
 * Tests the spectrum read from a single source. A looping stereo tone with a known frequency must
 * peak in the matching bin of its own channel and leave the other channel empty. Unsuitable bin
 * counts and channels must be refused with a logged error.
 */
#include "platform/audio/AudioSpectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
namespace {

class AudioSpectrumTest : public Testing::EngineTest {};

TEST_F(AudioSpectrumTest, ATonePeaksInItsBinAndSilenceIsZero) {
  Ref<AudioSource> source = CreateWith<AudioSource>("Speaker");
  // One second holds 512 whole cycles of 16 frames each, so the loop joins without a jump.
  constexpr int kRate = 8192;
  Ref<AudioClip> clip = AudioClip::Create("Tone", kRate, 2, kRate);
  std::vector<float> frames(2 * kRate);
  for (int i = 0; i < kRate; ++i) {
    // 512 Hz on the left channel, nothing on the right.
    frames[static_cast<std::size_t>(2 * i)] =
        static_cast<float>(std::sin(2 * std::numbers::pi * 512.0 * i / kRate));
  }
  clip->SetData(frames, 0);
  source->SetClip(clip);
  source->SetLoop(true);
  // Filled with 7 so that the zero read before Play must have been written by the call, which
  // succeeds even without playback.
  std::vector<float> bins(256, 7.0f);
  ASSERT_TRUE(AudioSpectrum::GetSpectrumData(*source, bins, 0, FFTWindow::Rectangular));
  EXPECT_EQ(bins[0], 0.0f);  // not playing yet
  source->Play();
  ASSERT_TRUE(AudioSpectrum::GetSpectrumData(*source, bins, 0, FFTWindow::Hanning));
  // Bin k covers k × 8192 / 512 Hz: 512 Hz is bin 32.
  const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
  // Each bin is 16 Hz wide. The Hanning window spreads a tone into neighbouring bins but leaves
  // its peak in place.
  EXPECT_EQ(peak, 32);
  ASSERT_TRUE(AudioSpectrum::GetSpectrumData(*source, bins, 1, FFTWindow::Rectangular));
  EXPECT_LT(*std::max_element(bins.begin(), bins.end()), 1e-6f);
}

TEST_F(AudioSpectrumTest, BadBinCountsAndChannelsAreRefused) {
  Ref<AudioSource> source = CreateWith<AudioSource>("Speaker");
  source->SetClip(AudioClip::Create("Mono", 100, 1, 8000));
  // 100 is not a power of two; 64 is, so the second call can only fail on the channel, as a mono
  // clip has just channel 0.
  std::vector<float> odd(100, 3.0f), fine(64, 3.0f);
  EXPECT_FALSE(AudioSpectrum::GetSpectrumData(*source, odd, 0, FFTWindow::Rectangular));
  // A refused call leaves the buffer as it was.
  EXPECT_EQ(odd[0], 3.0f);
  EXPECT_FALSE(AudioSpectrum::GetSpectrumData(*source, fine, 1, FFTWindow::Rectangular));
  EXPECT_TRUE(ExpectLog("power of two", LogType::Error));
  EXPECT_TRUE(ExpectLog("no channel 1", LogType::Error));
}

}  // namespace
}  // namespace Platform
