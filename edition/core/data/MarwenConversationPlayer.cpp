/*
 * Finds spoken clips in the voice packs and plays them as one phrase at a time. The Play overloads
 * and PlayRandom all end in the one that takes a list of clips; those given references first go
 * through LoadClip, which logs, and FindClip, which searches. That last overload ends the current
 * phrase, creates the new playback and remembers it until it is disposed.
 */
#include "edition/core/data/MarwenConversationPlayer.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "edition/core/data/IResourcePack.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Random.h"

namespace Velmoor::Marwen::Core {

MarwenConversationPlayer::MarwenConversationPlayer(std::shared_ptr<MarwenSoundPlayer> soundPlayer,
                                                   LocalizationPacksPtr languagePacks)
    : _soundPlayer(std::move(soundPlayer)) {
  if (languagePacks) _resourcePacks.push_back(std::move(languagePacks));
}

MarwenConversationPlayer::~MarwenConversationPlayer() {
  // Disposing here keeps the members alive while owned playbacks end, because their Disposed
  // handler still writes _previousConversation.
  if (!IsDisposed()) Dispose();
}

void MarwenConversationPlayer::Add(const LocalizationPacksPtr& packs) {
  // Appending makes this set the first one searched, since FindClip walks the list backwards. A
  // set added twice needs two Remove calls.
  if (packs) _resourcePacks.push_back(packs);
}

void MarwenConversationPlayer::Remove(const LocalizationPacksPtr& packs) {
  const auto found = std::find(_resourcePacks.begin(), _resourcePacks.end(), packs);
  if (found != _resourcePacks.end()) _resourcePacks.erase(found);
}

std::string MarwenConversationPlayer::LocalizedPath(const std::string& path,
                                                    const std::string& language) {
  if (language == EnglishLanguageKey) return path;
  // For "French", "Voice/English/Two_English.ogg" becomes "Voice/French/Two_French.ogg". The
  // slashes and the dot are part of the match, so "English" elsewhere in a name is kept.
  const std::string folder = Base::Text::Replace(path, "/English/", "/" + language + "/");
  return Base::Text::Replace(folder, "_English.", "_" + language + ".");
}

Platform::Ref<Platform::AudioClip> MarwenConversationPlayer::FindClip(
    const ClipReference& reference, std::string* foundPath) const {
  for (auto set = _resourcePacks.rbegin(); set != _resourcePacks.rend(); ++set) {
    if (!*set) continue;
    for (const auto& [language, pack] : **set) {
      if (!pack) continue;
      const std::string path = LocalizedPath(reference.Path(), language);
      Platform::Ref<Platform::AudioClip> clip;
      if (pack->TryLoadAsset<Platform::AudioClip>(path, clip)) {
        // Written only on success; a failed search leaves the caller's string as it was.
        if (foundPath) *foundPath = path;
        return clip;
      }
    }
  }
  return {};
}

Platform::Ref<Platform::AudioClip> MarwenConversationPlayer::LoadClip(
    const ClipReference& reference) const {
  std::string path;
  Platform::Ref<Platform::AudioClip> clip = FindClip(reference, &path);
  if (clip)
    Quarn::LogUtil::Log("Loaded at path " + path);
  else
    Quarn::LogUtil::LogError("Error loading AudioClip ath path " + reference.Path());
  return clip;
}

std::shared_ptr<MarwenConversationPlayer::Playback> MarwenConversationPlayer::Play(
    std::vector<Platform::Ref<Platform::AudioClip>> clips) {
  if (IsDisposed() || !_soundPlayer) return nullptr;
  // The field is emptied before Dispose, so the old playback's handler finds nothing of its own to
  // clear. If no new playback can be created, the old phrase has ended all the same.
  if (const std::shared_ptr<Playback> previous = std::exchange(_previousConversation, nullptr))
    previous->Dispose();
  std::shared_ptr<Playback> playback =
      AddDisposable(_soundPlayer->Create(std::move(clips), MarwenSoundPlayer::Channel::Sound));
  if (!playback) return nullptr;
  _previousConversation = playback;
  // Whoever ends it (its own end included), it is no longer the phrase playing.
  const std::weak_ptr<Playback> weak = playback;
  // Subscribed before Play, so a phrase that ends at once is still cleared. The weak pointer keeps
  // the playback from owning itself through its own event, and the comparison stops a late end of
  // an old phrase from clearing a newer one.
  playback->Disposed().Subscribe([this, weak](Quarn::Disposable::IObservableDisposable&) {
    if (const auto held = weak.lock(); held && _previousConversation == held)
      _previousConversation = nullptr;
  });
  playback->Play(false);
  return playback;
}

std::shared_ptr<MarwenConversationPlayer::Playback> MarwenConversationPlayer::Play(
    Platform::Ref<Platform::AudioClip> clip) {
  return Play(std::vector<Platform::Ref<Platform::AudioClip>>{std::move(clip)});
}

std::shared_ptr<MarwenConversationPlayer::Playback> MarwenConversationPlayer::Play(
    const std::vector<ClipReference>& references) {
  std::vector<Platform::Ref<Platform::AudioClip>> clips;
  clips.reserve(references.size());
  // A reference that is not found still adds an empty entry, so positions match the references.
  for (const ClipReference& reference : references) clips.push_back(LoadClip(reference));
  return Play(std::move(clips));
}

std::shared_ptr<MarwenConversationPlayer::Playback> MarwenConversationPlayer::Play(
    const ClipReference& reference) {
  return Play(LoadClip(reference));
}

std::shared_ptr<MarwenConversationPlayer::Playback> MarwenConversationPlayer::PlayRandom(
    const std::vector<ClipReference>& references) {
  // An empty list has nothing to play.
  if (references.empty()) return nullptr;
  // The index is used directly, so the upper bound has to be exclusive: three references give 0, 1
  // or 2.
  const int index = Platform::Random::Range(0, static_cast<int>(references.size()));
  return Play(references[static_cast<std::size_t>(index)]);
}

void MarwenConversationPlayer::StopLast(float /*duration*/) {
  // The phrase remains PreviousConversation() until its playback is disposed, so it can still be
  // set during the fade.
  if (_previousConversation) _previousConversation->Stop(0.2f);
}

}  // namespace Velmoor::Marwen::Core
