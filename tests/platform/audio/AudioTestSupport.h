#pragma once
// Shared pieces of the audio tests: sound files written with libsndfile, constant clips, and a
// fixture with the audio types registered and a listener at the origin.

#include <sndfile.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "platform/PlatformTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioTypes.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {

// Writes interleaved samples as a sound file of `format` (SF_FORMAT_WAV | SF_FORMAT_PCM_16, ...).
inline void WriteSound(const std::filesystem::path& path, int format, int channels, int frequency,
                       const std::vector<float>& samples) {
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = frequency;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
  sf_close(file);
}

// `frames` frames of `value` on every channel.
inline Ref<AudioClip> ConstantClip(int frames, float value, int frequency = 1000,
                                   int channels = 1) {
  Ref<AudioClip> clip = AudioClip::Create("Constant", frames, channels, frequency);
  std::vector<float> samples(static_cast<std::size_t>(frames) * channels, value);
  clip->SetData(samples, 0);
  return clip;
}

class AudioTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    RegisterPlatformTypes(registry);
    RegisterAudioTypes(registry);
  }

  void SetUp() override {
    EngineTest::SetUp();
    listener_ = CreateWith<AudioListener>("Listener");
  }

  // The next `frames` frames of the mix.
  static std::vector<float> Mix(int frames, int channels = 1, int frequency = 1000) {
    std::vector<float> out(static_cast<std::size_t>(frames) * channels, -1.0f);
    AudioEngine::Mix(out, frames, channels, frequency);
    return out;
  }

  // How many leading values equal `value`, and whether all after them are 0.
  static int LeadingRun(const std::vector<float>& samples, float value) {
    std::size_t n = 0;
    while (n < samples.size() && samples[n] == value) ++n;
    for (std::size_t i = n; i < samples.size(); ++i)
      if (samples[i] != 0.0f) return -1;
    return static_cast<int>(n);
  }

  Ref<AudioListener> listener_;
};

}  // namespace Platform::Testing
