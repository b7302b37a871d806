#pragma once
// The base of the cafe's inner states (cooking, feeding): state assets cloned for every turn and
// scheduled on the game state's own machine. OnStart runs when the state begins, OnStop when it
// ends.
//
// Sounds played through PlaySoundInStateOnly are recorded under the state's class (one registry
// for the whole game): the end of a state of that class stops them, PauseAllSounds pauses or
// resumes them all, StopAllStateSounds silences and forgets them all. Main thread only.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "shell/app/gamestates/InContentStateSOBase.h"

namespace Velmoor::Cafe {

class CafeConfig;
class CafeController;
class CafeGameState;

class CafeState : public App::InContentStateSOBase<CafeState> {
 public:
  // The running game's; none without one.
  Platform::Ref<CafeConfig> Config() const;
  std::shared_ptr<CafeController> Controller() const;

  // At volume 1; not recorded.
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound);
  // At volume 1, recorded under this state's class.
  void PlaySoundInStateOnly(const Platform::Ref<Quarn::Sound::Sound>& sound);
  static void PauseAllSounds(bool pause);
  static void StopAllStateSounds();
  // The handles recorded for that class; none without records.
  static const std::vector<Quarn::Sound::AudioInfo>* StateSounds(std::type_index stateClass);

  // Hooks nothing calls.
  virtual void OnSaveGame() {}
  virtual void StartNextState() {}
  virtual void ClearPools() {}

 protected:
  CafeState() = default;

  void OnLoaded() override { InContentStateSOBase::OnLoaded(); }
  void OnStart() override {}
  // Stops this class's own sounds.
  void OnStop() override;

  static CafeGameState* Game();

 private:
  static std::unordered_map<std::type_index, std::vector<Quarn::Sound::AudioInfo>> stateSounds_;
};

}  // namespace Velmoor::Cafe
