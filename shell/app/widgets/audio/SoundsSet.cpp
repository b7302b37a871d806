/*
 * Chooses a clip by name from the set and hands it to the shared audio source player. A caller can
 * turn a language into a clip name with GetClipByLanguage, store it through SetSelectedClipName,
 * then call Play, which looks the name up again among the references. Play does not consult the
 * language itself.
 */
#include "shell/app/widgets/audio/SoundsSet.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/audio/AudioClip.h"

namespace Velmoor::App {

using Quarn::Sound::AudioClipSound;
using Quarn::Sound::AudioInfo;

SoundsSet::ClipReference* SoundsSet::GetClipByName(std::string_view clipName) {
  // Matching by ending makes list order matter: "tap.wav" also fits "Sounds/double_tap.wav" if
  // that comes first. An empty name fits the first reference.
  for (ClipReference& reference : _sounds)
    if (reference.Path().ends_with(clipName)) return &reference;
  return nullptr;
}

std::string SoundsSet::GetClipByLanguage(std::string_view language) const {
  if (_localizedSounds.empty()) {
    Quarn::LogUtil::LogError(*this, "SoundsSet " + Name() + " has no language table");
    return {};
  }
  if (!language.empty()) {
    for (const LocalizedSound& entry : _localizedSounds)
      if (std::find(entry.Languages.begin(), entry.Languages.end(), language) !=
          entry.Languages.end())
        return entry.SoundName;
  }
  return _localizedSounds.front().SoundName;
}

AudioInfo SoundsSet::Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                          float time, bool isInstance) {
  ClipReference* reference = GetClipByName(_selectedClipName);
  if (reference == nullptr) return {};
  const Platform::Ref<Platform::AudioClip> clip = Quarn::Engine::AssetProvider::Get(*reference);
  if (!clip || !source) return {};
  // Tested after the clip and source, so a play that fails for lack of either leaves
  // _lastPlayedTime alone.
  if (!AudioClipSound::PassReplayDelay(_data.Delay, _lastPlayedTime)) return {};
  const SoundData data{clip, _data.Volume, _data.Delay, _data.IsLooping};
  return AudioClipSound::PlayFromAudioSource(data, source, volume, time, isInstance);
}

}  // namespace Velmoor::App
