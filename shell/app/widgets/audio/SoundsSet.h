#pragma once
// SoundsSet: a sound asset with several clips, of which the caller picks one by name
// (SelectedClipName, matched as the end of a clip's asset path) before playing, and a table of
// clip names by language. The replay delay counts from the last accepted play of the asset, in
// game time; a play sooner than Delay is dropped and moves nothing. Instance and looping plays
// start at `time` modulo the clip's length; one-shots start at the beginning. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/Sound.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class SoundsSet : public Quarn::Sound::Sound {
 public:
  using ClipReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

  struct LocalizedSound {
    std::vector<std::string> Languages;
    // The name of a clip in the set.
    std::string SoundName;
  };

  SoundsSet() = default;

  // The selected clip (loaded through the asset provider) on `source`; the empty handle when no
  // clip matches or loads, or the replay delay has not passed.
  Quarn::Sound::AudioInfo Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                               float time = 0.0f, bool isInstance = true) override;

  // The first reference whose path ends with the name; none when nothing matches.
  ClipReference* GetClipByName(std::string_view clipName);
  // The clip name of the first entry listing the language; the first entry's for an empty or
  // unlisted language. An empty table logs an error and gives "".
  std::string GetClipByLanguage(std::string_view language) const;

  const std::string& SelectedClipName() const noexcept { return _selectedClipName; }
  void SetSelectedClipName(std::string name) { _selectedClipName = std::move(name); }

  const Sound::SoundSetting& Data() const noexcept { return _data; }
  void SetData(const Sound::SoundSetting& data) noexcept { _data = data; }
  void SetSounds(std::vector<ClipReference> sounds) { _sounds = std::move(sounds); }
  void SetLocalizedSounds(std::vector<LocalizedSound> sounds) {
    _localizedSounds = std::move(sounds);
  }
  // Game time of the last accepted play; none before the first.
  std::optional<float> LastPlayedTime() const noexcept { return _lastPlayedTime; }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Sound::SoundSetting _data;
  std::vector<ClipReference> _sounds;
  std::vector<LocalizedSound> _localizedSounds;
  std::optional<float> _lastPlayedTime;
  std::string _selectedClipName;
};

}  // namespace Velmoor::App
