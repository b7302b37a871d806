/*
 * Keeps the sounds of the band's states and gives those states their route to the running game.
 * Recorded sounds sit in one static map keyed by the state's runtime class, which the state's end,
 * the pause and the full stop all read. Both stopping paths empty the shared record before they
 * touch a sound, so code that runs during a stop can record again. The accessors other than
 * Neighbours start from the running game state and pass null down the chain, so a caller tests one
 * result.
 */
#include "games/band/stage/RockbandState.h"

#include <typeinfo>

#include "framework/engine/sound/SoundUtil.h"
#include "games/band/IRockbandNeighbours.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/RockbandInformer.h"
#include "platform/audio/AudioSource.h"

namespace Velmoor::App::Rockband {

std::unordered_map<std::type_index, std::vector<Quarn::Sound::AudioInfo>>
    RockbandState::_stateSounds;

void RockbandState::PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void RockbandState::PlaySoundInStateOnly(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  Quarn::Sound::AudioInfo handle =
      Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
  // typeid on a polymorphic object yields the most derived class, so this base method files the
  // handle under the concrete state, the same key OnStop looks up. Clones of one class share a
  // list.
  _stateSounds[std::type_index(typeid(*this))].push_back(std::move(handle));
}

void RockbandState::OnStop() {
  const auto found = _stateSounds.find(std::type_index(typeid(*this)));
  if (found == _stateSounds.end()) return;
  // Moved out first: stopping a sound may run handlers that record new ones.
  std::vector<Quarn::Sound::AudioInfo> sounds = std::move(found->second);
  // A moved-from vector has no guaranteed content, hence the clear. The entry itself stays, so
  // StateSounds then gives an empty list, not null.
  found->second.clear();
  for (const auto& sound : sounds)
    if (sound.IsPlaying()) sound.Stop();
}

void RockbandState::PauseAllSounds(bool isPause) {
  for (const auto& [type, sounds] : _stateSounds) {
    for (const auto& sound : sounds) {
      // Handles of sounds that ended by themselves stay listed until a stop, so they are skipped
      // here.
      if (!sound.IsPlaying()) continue;
      const auto source = sound.Source();
      if (!source) continue;
      if (isPause)
        source->Pause();
      else
        source->UnPause();
    }
  }
}

void RockbandState::StopAllStateSounds() {
  auto all = std::move(_stateSounds);
  _stateSounds.clear();
  for (const auto& [type, sounds] : all)
    for (const auto& sound : sounds)
      if (sound.IsPlaying()) sound.Stop();
}

// The pointer leads into the registry: OnStop empties the list behind it and StopAllStateSounds
// destroys that list, so use it at once and do not keep it.
const std::vector<Quarn::Sound::AudioInfo>* RockbandState::StateSounds(std::type_index stateClass) {
  const auto found = _stateSounds.find(stateClass);
  return found == _stateSounds.end() ? nullptr : &found->second;
}

RockbandGameState* RockbandState::Game() { return RockbandGameState::Running(); }

std::shared_ptr<RockbandController> RockbandState::Controller() const {
  const auto* game = Game();
  return game ? game->Controller() : nullptr;
}

std::shared_ptr<RockbandSceneController> RockbandState::SceneController() const {
  const auto controller = Controller();
  return controller ? controller->SceneController() : nullptr;
}

Platform::Ref<RockbandView> RockbandState::View() const {
  const auto* game = Game();
  return game ? game->View() : nullptr;
}

Platform::Ref<RockBandConfig> RockbandState::Config() const {
  const auto* game = Game();
  return game ? game->Config() : nullptr;
}

std::shared_ptr<IRockbandNeighbours> RockbandState::Neighbours() const {
  return FindRockbandNeighbours();
}

Platform::Ref<RockbandInformer> RockbandState::Informer() const {
  const auto* game = Game();
  return game ? game->Informer() : nullptr;
}

Platform::Ref<Sequence> RockbandState::CurrentSequence() const {
  const auto controller = Controller();
  return controller ? controller->CurrentSequence() : nullptr;
}

}  // namespace Velmoor::App::Rockband
