/*
 * Builds the world that a sound test runs in and puts the shared parts back afterwards. SetUp
 * swaps in a recording audio device, parses the mixer, makes the templates and the default source,
 * then wires them into an inactive player and activates it last. The helpers create clips and
 * sound assets in code and read results back from the mixer and the task pool.
 */
#include "tests/framework/engine/sound/SoundTest.h"

#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn::Sound::Tests {

using Platform::AudioSource;
using Platform::Ref;

namespace {

constexpr std::string_view kMixer = R"({
  "master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Fx"}]},
  "exposedParameters": [
    {"name": "masterVolume", "group": "Master", "property": "volume"},
    {"name": "musicVolume", "group": "Master/Music", "property": "volume"},
    {"name": "fxVolume", "group": "Master/Fx", "property": "volume"}]})";

}  // namespace

// The clip has one channel, and the cast drops any part of a millisecond: 0.0015 seconds gives 1
// frame.
Ref<Platform::AudioClip> SoundTest::Clip(float seconds, std::string name) {
  return Platform::AudioClip::Create(std::move(name), static_cast<int>(seconds * 1000.0f), 1, 1000);
}

Ref<AudioClipSound> SoundTest::SoundOf(const Ref<Platform::AudioClip>& clip, float volume,
                                       float delay, bool loop) {
  Ref<AudioClipSound> sound = Platform::ScriptableObject::CreateInstance<AudioClipSound>();
  sound->Data = {clip, volume, delay, loop};
  return sound;
}

float SoundTest::Decibels(std::string_view parameter) const {
  // EXPECT_TRUE does not stop the test, so the odd start value makes a lookup that wrote nothing
  // stand out in later checks.
  float value = 1234.0f;
  EXPECT_TRUE(mixer->GetFloat(parameter, value));
  return value;
}

int SoundTest::FreeInstanceTasks() {
  return SoundPlayer::DefaultAudioSourceAudioTaskPool()->Count();
}

void SoundTest::SetUp() {
  EngineKitTest::SetUp();
  device = std::make_shared<Platform::Device::RecordingDeviceAudio>(7.0f);
  previousDevice_ = Platform::Device::SetAudio(device);

  mixer = Platform::AudioMixer::Parse("Mixer", kMixer);
  const auto prefab = [this](const char* name) {
    auto object = CreateObject(name);
    object->SetActive(false);
    auto source = object->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
  };
  const Ref<AudioSource> instancePrefab = prefab("InstancePrefab");
  const Ref<AudioSource> musicPrefab = prefab("MusicPrefab");

  auto object = CreateObject("SoundPlayer");
  // The player stays inactive until its four fields are set, so it is already configured when
  // activation comes.
  object->SetActive(false);
  object->Transform()->SetPosition({5, 0, 0});
  defaultSource = CreateObject("Default", object->Transform())->AddComponent<AudioSource>();
  defaultSource->SetPlayOnAwake(false);
  player = object->AddComponent<SoundPlayer>();
  SetField(*player, "_mixer", Base::Any::From(mixer));
  SetField(*player, "_defaultAudioSource", Base::Any::From(defaultSource));
  SetField(*player, "_defaultAudioInstancePrefab", Base::Any::From(instancePrefab));
  SetField(*player, "_defaultMusicAudioSourcePrefab", Base::Any::From(musicPrefab));
  object->SetActive(true);
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against another
  // player instance.
  ASSERT_EQ(SoundPlayer::Instance(), player);
}

void SoundTest::TearDown() {
  // Pitch and device are set through static calls and outlive the fixture object, so they would
  // carry over into the next test.
  SoundUtil::SetGlobalPitch(1.0f);
  Platform::Device::SetAudio(previousDevice_);
  EngineKitTest::TearDown();
}

}  // namespace Quarn::Sound::Tests
