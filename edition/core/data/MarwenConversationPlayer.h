#pragma once
// The edition's spoken phrases (task explanations, praise, wrong-answer remarks, numbers): one
// phrase at a time on the sound player's Sound channel, each clip found in the voice packs.
//
// Voice look-up of a clip reference: the sets of packs from the newest to the oldest (a loaded
// section's before the edition's own), inside a set in its order (the current language, then
// "English"). For a pack of language K other than "English" the path has every "/English/"
// replaced by "/K/" and then every "_English." by "_K.", so an authored reference names the
// English clip and the clip of K lies at the same path with the language folder and suffix
// replaced. The first pack that has it gives the clip ("Loaded at path <path>"); a reference
// found nowhere logs "Error loading AudioClip ath path <path>" and its place stays empty.
//
// A new phrase disposes the one playing; a phrase ends by itself, by StopLast, or with this
// player. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edition/core/MarwenLocalizationPacks.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/engine/assets/AssetReference.h"

namespace Velmoor::Marwen::Core {

class MarwenConversationPlayer final : public Quarn::Disposable::DisposableBase {
 public:
  using Playback = MarwenSoundPlayer::SoundPlaybackController;
  using ClipReference = Quarn::Engine::AssetReference<Platform::AudioClip>;

  // The edition's own voice packs start the list.
  MarwenConversationPlayer(std::shared_ptr<MarwenSoundPlayer> soundPlayer,
                           LocalizationPacksPtr languagePacks);
  ~MarwenConversationPlayer() override;

  // A set of voice packs searched before the older ones until removed (by identity).
  void Add(const LocalizationPacksPtr& packs);
  void Remove(const LocalizationPacksPtr& packs);

  // Stops the phrase playing and plays these clips once; the playback is owned by this player.
  std::shared_ptr<Playback> Play(std::vector<Platform::Ref<Platform::AudioClip>> clips);
  std::shared_ptr<Playback> Play(Platform::Ref<Platform::AudioClip> clip);
  // The same with each reference looked up in the voice packs.
  std::shared_ptr<Playback> Play(const std::vector<ClipReference>& references);
  std::shared_ptr<Playback> Play(const ClipReference& reference);
  // One of the references, drawn uniformly (none for an empty list).
  std::shared_ptr<Playback> PlayRandom(const std::vector<ClipReference>& references);
  // Fades the phrase playing out over 0.2 s, whatever `duration` says; nothing when none plays.
  void StopLast(float duration);

  // The clip of the reference in the voice packs, with the path it was found at; none when no
  // pack has it. Nothing is logged.
  Platform::Ref<Platform::AudioClip> FindClip(const ClipReference& reference,
                                              std::string* foundPath = nullptr) const;
  // The path of the reference's clip in language `language`.
  static std::string LocalizedPath(const std::string& path, const std::string& language);

  // The phrase playing; none when none plays.
  const std::shared_ptr<Playback>& PreviousConversation() const noexcept {
    return _previousConversation;
  }

 private:
  Platform::Ref<Platform::AudioClip> LoadClip(const ClipReference& reference) const;

  std::shared_ptr<MarwenSoundPlayer> _soundPlayer;
  std::vector<LocalizationPacksPtr> _resourcePacks;
  std::shared_ptr<Playback> _previousConversation;
};

}  // namespace Velmoor::Marwen::Core
