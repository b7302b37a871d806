/*
 * Picks a language entry, resolves its clip and passes both clip and settings to the playback
 * helpers of AudioClipSound. The clip is resolved before the replay delay is tested, so an entry
 * without one leaves the last-play time alone. The weak service references sit at file level and
 * are shared by all assets of this type.
 */
#include "framework/engine/sound/LocalizedAudioClipSound.h"

#include <memory>

#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/ILocaleAudioClipProviderService.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/audio/AudioClip.h"

namespace Quarn::Sound {

namespace {

// Found through the service container on first use, kept while they live.
template <class T>
std::shared_ptr<T> Lookup(std::weak_ptr<T>& kept) {
  // An expired reference locks to null, so a service destroyed and registered anew is looked up
  // again.
  std::shared_ptr<T> service = kept.lock();
  if (!service) {
    service = Service::IService::Get<T>();
    kept = service;
  }
  return service;
}

std::weak_ptr<ILocaleAudioClipProviderService> _localeAudioClipProviderService;
std::weak_ptr<Engine::IAssetProviderService> _assetProviderService;

}  // namespace

// The result points into the list and is valid until the list is replaced. With entries de and en
// in that order, en gives the second, while fr or EN falls back to de.
LocalizedAudioClipSound::LocalizedSoundData* LocalizedAudioClipSound::GetSoundData() {
  if (!_localizedSounds || _localizedSounds->empty()) return nullptr;
  if (const auto language = Engine::Localization::Localizator::CurrentLanguage()) {
    for (LocalizedSoundData& entry : *_localizedSounds) {
      if (entry.Language() == language->Name()) return &entry;
    }
  }
  return &_localizedSounds->front();
}

AudioInfo LocalizedAudioClipSound::Play(const Platform::Ref<Platform::AudioSource>& source,
                                        float volume, float time, bool isInstance) {
  LocalizedSoundData* entry = GetSoundData();
  if (entry == nullptr) return {};
  const auto locale = Lookup(_localeAudioClipProviderService);
  const auto assets = Lookup(_assetProviderService);
  Platform::Ref<Platform::AudioClip> clip = assets->Get(entry->ClipReference());
  if (!clip) clip = locale->GetAudioClip(entry->ClipReference());
  if (!clip) return {};
  if (!AudioClipSound::PassReplayDelay(_data.Delay, _lastPlayedTime)) return {};
  // The values follow the member order of SoundData; swapping Volume and Delay there would still
  // compile here.
  return AudioClipSound::PlayFromAudioSource({clip, _data.Volume, _data.Delay, _data.IsLooping},
                                             source, volume, time, isInstance);
}

}  // namespace Quarn::Sound
