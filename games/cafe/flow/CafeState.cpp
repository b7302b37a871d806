/*
 * Gives the cafe's states access to the running game and keeps a registry of sounds by state
 * class. Recording adds a handle under the class of the calling object, and stopping a state takes
 * out and silences that class's handles. The map is static and outlives each cloned state, so
 * handles of sounds that have already finished stay in it until a stop clears them.
 */
#include "games/cafe/flow/CafeState.h"

#include <typeinfo>

#include "framework/engine/sound/SoundUtil.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/flow/CafeController.h"
#include "platform/audio/AudioSource.h"

namespace Velmoor::Cafe {

std::unordered_map<std::type_index, std::vector<Quarn::Sound::AudioInfo>> CafeState::stateSounds_;

CafeGameState* CafeState::Game() { return CafeGameState::Running(); }

Platform::Ref<CafeConfig> CafeState::Config() const {
  const auto* game = Game();
  return game ? game->Config() : Platform::Ref<CafeConfig>();
}

std::shared_ptr<CafeController> CafeState::Controller() const {
  const auto* game = Game();
  return game ? game->CafeController() : nullptr;
}

void CafeState::PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void CafeState::PlaySoundInStateOnly(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  Quarn::Sound::AudioInfo handle =
      Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
  // typeid(*this) gives the derived class even in this base method: a CookingCafeState records
  // under CookingCafeState, and its clones share that one list.
  stateSounds_[std::type_index(typeid(*this))].push_back(std::move(handle));
}

void CafeState::OnStop() {
  const auto found = stateSounds_.find(std::type_index(typeid(*this)));
  if (found == stateSounds_.end()) return;
  // Moved out first: stopping a sound may run handlers that record new ones.
  std::vector<Quarn::Sound::AudioInfo> sounds = std::move(found->second);
  // The emptied entry stays in the map, so StateSounds then returns an empty list, not null. found
  // must not be used after the stops begin, because a handler recording under a new class can
  // rehash the map and invalidate it.
  found->second.clear();
  for (const auto& sound : sounds)
    if (sound.IsPlaying()) sound.Stop();
}

void CafeState::PauseAllSounds(bool pause) {
  for (const auto& [type, sounds] : stateSounds_) {
    for (const auto& sound : sounds) {
      if (!sound.IsPlaying()) continue;
      const auto source = sound.Source();
      if (!source) continue;
      if (pause)
        source->Pause();
      else
        source->UnPause();
    }
  }
}

void CafeState::StopAllStateSounds() {
  auto all = std::move(stateSounds_);
  // A moved-from map has unspecified contents; clearing it guarantees an empty registry before any
  // handler records again.
  stateSounds_.clear();
  for (const auto& [type, sounds] : all)
    for (const auto& sound : sounds)
      if (sound.IsPlaying()) sound.Stop();
}

// The pointer leads into the live registry: it survives new entries but not StopAllStateSounds,
// which destroys the lists.
const std::vector<Quarn::Sound::AudioInfo>* CafeState::StateSounds(std::type_index stateClass) {
  const auto found = stateSounds_.find(stateClass);
  return found == stateSounds_.end() ? nullptr : &found->second;
}

}  // namespace Velmoor::Cafe
