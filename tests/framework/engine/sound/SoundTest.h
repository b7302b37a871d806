#pragma once
// The sound tests' fixture: a configured sound player (a mixer with the three exposed volume
// parameters, a default source, instance and music templates) at (5, 0, 0), clips made in code,
// sound assets, and the sound layer's shared state (global pitch, device) put back afterwards.

#include <memory>
#include <string>

#include "base/Any.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceAudio.h"
#include "platform/testing/SetField.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Quarn::Sound::Tests {

class SoundTest : public EngineTests::EngineKitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A silent clip of `seconds` at 1000 frames a second.
  static Platform::Ref<Platform::AudioClip> Clip(float seconds, std::string name = "clip");
  static Platform::Ref<AudioClipSound> SoundOf(const Platform::Ref<Platform::AudioClip>& clip,
                                               float volume = 1.0f, float delay = 0.0f,
                                               bool loop = false);
  // Sets a registered field of an engine object by name.
  static void SetField(Platform::Object& object, std::string_view name, const Base::Any& value) {
    Platform::Testing::SetField(object, name, value);
  }
  float Decibels(std::string_view parameter) const;
  // Free tasks in the own-source pool.
  static int FreeInstanceTasks();

  Platform::Ref<SoundPlayer> player;
  Platform::Ref<Platform::AudioMixer> mixer;
  Platform::Ref<Platform::AudioSource> defaultSource;
  std::shared_ptr<Platform::Device::RecordingDeviceAudio> device;

 private:
  std::shared_ptr<Platform::Device::IDeviceAudio> previousDevice_;
};

}  // namespace Quarn::Sound::Tests
