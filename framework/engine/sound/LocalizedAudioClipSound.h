#pragma once
// LocalizedAudioClipSound: one clip per interface language. A play takes the entry of the
// localiser's current language (its name compared exactly), or the first entry when there is no
// current language or no entry for it; it loads that entry's clip through the asset provider
// (cached in the reference) or, when that gives none, from the locale clip provider, and then
// plays it with the asset's settings and replay delay. The two services are looked up on first
// use and kept while they live. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "framework/engine/EngineTypes.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/Sound.h"

namespace Quarn::Engine {
class IAssetProviderService;
}

namespace Quarn::Sound {

class ILocaleAudioClipProviderService;

class LocalizedAudioClipSound final : public Sound {
 public:
  class LocalizedSoundData {
   public:
    LocalizedSoundData() = default;
    LocalizedSoundData(std::string language, Engine::AssetReference<Platform::AudioClip> clip)
        : _language(std::move(language)), _clipReference(std::move(clip)) {}

    const std::string& Language() const noexcept { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }
    Engine::AssetReference<Platform::AudioClip>& ClipReference() noexcept { return _clipReference; }
    void SetClipReference(Engine::AssetReference<Platform::AudioClip> reference) {
      _clipReference = std::move(reference);
    }

   private:
    friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

    std::string _language;
    Engine::AssetReference<Platform::AudioClip> _clipReference;
  };
  using LocalizedSoundList = std::optional<std::vector<LocalizedSoundData>>;

  LocalizedAudioClipSound() = default;

  // None when no list is stored.
  const LocalizedSoundList& LocalizedSounds() const noexcept { return _localizedSounds; }
  void SetLocalizedSounds(LocalizedSoundList sounds) { _localizedSounds = std::move(sounds); }
  const SoundSetting& Setting() const noexcept { return _data; }
  void SetSetting(const SoundSetting& setting) { _data = setting; }

  // The entry for the current language, or the first; none without entries.
  LocalizedSoundData* GetSoundData();

  AudioInfo Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                 float time = 0.0f, bool isInstance = true) override;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  SoundSetting _data;
  std::optional<float> _lastPlayedTime;
  LocalizedSoundList _localizedSounds;
};

}  // namespace Quarn::Sound
