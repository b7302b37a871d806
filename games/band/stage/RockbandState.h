#pragma once
// The base of the band game's inner states (curtains opening, presentation, concert, tip): state
// assets of the game state's own machine, cloned each time the game controller schedules one.
// OnStart runs when the state begins and OnStop when it ends.
//
// Sounds a state's editor-bound events play through PlaySoundInStateOnly are recorded under the
// state's class (one registry shared by every state for the whole game): the end of a state of
// that class stops them, the pause button pauses them all, the game state's stop silences and
// forgets them all. Every state reaches the running game through the game state's instance.
// Main thread only.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "shell/app/gamestates/InContentStateSOBase.h"

namespace Velmoor::App::Rockband {

class RockBandConfig;
class IRockbandNeighbours;
class RockbandController;
class RockbandGameState;
class RockbandInformer;
class RockbandSceneController;
class RockbandView;
class Sequence;

class RockbandState : public InContentStateSOBase<RockbandState> {
 public:
  float HelpDelay() const noexcept { return _helpDelay; }
  void SetHelpDelay(float value) noexcept { _helpDelay = value; }

  // An instance play without position at volume 1; not recorded.
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound);
  // The same, recorded under this state's class so that the state's end stops it.
  void PlaySoundInStateOnly(const Platform::Ref<Quarn::Sound::Sound>& sound);

  static void PauseAllSounds(bool isPause);
  static void StopAllStateSounds();
  // The handles recorded for states of that class (none for a class without records).
  static const std::vector<Quarn::Sound::AudioInfo>* StateSounds(std::type_index stateClass);

  // Releases pooled objects; nothing here.
  virtual void ClearPools() {}

 protected:
  RockbandState() = default;

  void OnStop() override;

  // The running game; each is none without one.
  static RockbandGameState* Game();
  std::shared_ptr<RockbandController> Controller() const;
  std::shared_ptr<RockbandSceneController> SceneController() const;
  Platform::Ref<RockbandView> View() const;
  Platform::Ref<RockBandConfig> Config() const;
  // The app side: the root UI's HUD panel and camera.
  std::shared_ptr<IRockbandNeighbours> Neighbours() const;
  Platform::Ref<RockbandInformer> Informer() const;
  Platform::Ref<Sequence> CurrentSequence() const;

 private:
  static std::unordered_map<std::type_index, std::vector<Quarn::Sound::AudioInfo>> _stateSounds;

  float _helpDelay = 0.0f;
};

}  // namespace Velmoor::App::Rockband
