/*
 * Describes the audio classes and enums to the reflection registry and connects asset file kinds
 * to the code that decodes them. RegisterAudioTypes is the entry point: it returns early if its
 * work is done, adds the module with its types, then calls RegisterLoaders. The loaders turn an
 * asset's bytes into a clip or a mixer.
 */
#include "platform/audio/AudioTypes.h"

#include "base/reflection/Builder.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/detail/SoundFile.h"

namespace Platform {

namespace {

// Every sound file kind gets the same decoder, so a kind added to SoundFileKinds is picked up here
// without a change. Each loader returns a list with a single object.
void RegisterLoaders() {
  for (const std::string& kind : detail::SoundFileKinds()) {
    AssetLoaders::Register(kind, Base::Reflection::TypeOf<AudioClip>(), [](const AssetSource& s) {
      return std::vector<Ref<Object>>{AudioClip::DecodeOrThrow(s.name, std::as_bytes(s.bytes))};
    });
  }
  AssetLoaders::Register(
      ".mixer", Base::Reflection::TypeOf<AudioMixer>(), [](const AssetSource& s) {
        // Views the bytes as text without copying; the length is passed along, so no terminating
        // zero is needed.
        const std::string_view text(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
        return std::vector<Ref<Object>>{AudioMixer::ParseOrThrow(s.name, text)};
      });
}

}  // namespace

void RegisterAudioTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // AudioSource stands for the whole set: if it is known, the module, the types and the loaders
  // are taken as registered. A registry without it gets them all, loaders included.
  if (registry.FindType("Platform.AudioSource") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  m.Enum<AudioRolloffMode>("Platform.AudioRolloffMode")
      .Value(AudioRolloffMode::Logarithmic, "Logarithmic")
      .Value(AudioRolloffMode::Linear, "Linear");
  m.Enum<AudioDataLoadState>("Platform.AudioDataLoadState")
      .Value(AudioDataLoadState::Unloaded, "Unloaded")
      .Value(AudioDataLoadState::Loading, "Loading")
      .Value(AudioDataLoadState::Loaded, "Loaded")
      .Value(AudioDataLoadState::Failed, "Failed");

  // The three asset classes are declared without a default constructor, unlike the two components
  // below.
  m.Class<AudioClip>("Platform.AudioClip").Base<Object>();
  m.Class<AudioMixer>("Platform.AudioMixer").Base<Object>();
  m.Class<AudioMixerGroup>("Platform.AudioMixerGroup").Base<Object>();
  m.Class<AudioListener>("Platform.AudioListener").Base<Behaviour>().DefaultConstructor();
  // Each field pairs a serialized name with a pointer to the member, so values reach the member
  // directly and not through a setter. Changing a string here breaks documents that use the old
  // name, while renaming the member alone does not.
  m.Class<AudioSource>("Platform.AudioSource")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("clip", &AudioSource::clip_)
      .Field("outputAudioMixerGroup", &AudioSource::output_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("priority", &AudioSource::priority_)
      .Field("spatialBlend", &AudioSource::spatialBlend_)
      .Field("panStereo", &AudioSource::panStereo_)
      .Field("minDistance", &AudioSource::minDistance_)
      .Field("maxDistance", &AudioSource::maxDistance_)
      .Field("rolloffMode", &AudioSource::rolloffMode_);
  RegisterLoaders();
}

}  // namespace Platform
