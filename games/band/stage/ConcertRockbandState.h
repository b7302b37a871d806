#pragma once
// The concert: the child repeats the melody just presented by tapping the musicians in order.
//
//   Playing      each correct tap joins that musician's sample to the music (the first from its
//                start, later ones at the same place with "RockIt" and a fade-in); a wrong tap,
//                or a pause longer than `_looseDelay` after a correct tap (0: no limit; the wait
//                before the first tap never counts), loses: every musician fails and the tip
//                state is scheduled
//   Success      the melody is complete: the first time it is solved it confers experience and
//                the award flies to the badge `_awardDelay` later; the continue button comes
//                `_continueButtonDelay` later (not after a level-up); the whole band plays
//   Celebration  a tap on a musician or the stage, or the continue button (at once, duration 0),
//                starts it; `_celebrationDuration` later the crowd leaves, the curtains close
//                when the level is complete, and `_winDelay` later the controller hears
//                OnSequencePlayEnded (true)
//
// With the level's HelpDelay above 0 the hint hand (and from player level 2 a voice) shows at
// the musician to tap after that long without the correct tap. Hint, award and continue-button
// waits ignore the time scale; the music start, celebration, win delay and timeout follow game
// time. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "framework/math/FloatElapsed.h"
#include "framework/widgets/effects/EffectField.h"
#include "games/band/stage/RockbandState.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Rockband {

class MusicianController;

enum class ConcertState { Playing, Success, Celebration, Failed };

class ConcertRockbandState final : public RockbandState {
 public:
  // The voice prompt's fade when the child goes on, and the continue button's hide.
  static constexpr float VoiceFadeDuration = 0.2f;
  static constexpr float ButtonHideDelay = 0.4f;
  static constexpr float CelebrationFadeDuration = 0.5f;

  ConcertRockbandState() = default;

  ConcertState State() const noexcept { return _state; }
  const std::shared_ptr<MusicianController>& CurrentCorrectMusician() const noexcept {
    return _currentCorrectMusician;
  }
  // Game time of the first correct tap; -1 before it.
  float MusicStartTime() const noexcept { return _musicStartTime; }
  // Seconds since the first correct tap; 0 before it.
  float MusicTime() const;
  std::int32_t CurrentStepIndex() const noexcept { return _currentStepIndex; }
  const Platform::Ref<Platform::GameObject>& HelpingHand() const noexcept { return _helpingHand; }
  const Quarn::Sound::AudioInfo& VoicePrompt() const noexcept {
    return _pressInCorrectOrderAudioInfo;
  }

  // Starts the celebration; a duration of 0 or less ends it at once.
  void StartCelebration(std::optional<float> duration = std::nullopt);
  void ClearPools() override;

  // The handlers.
  void OnMusicianTapped(const std::shared_ptr<MusicianController>& musician);
  void OnSceneClicked();
  void OnContinueButtonClicked();

  // The document's fields.
  float _looseDelay = 0.0f;
  float _winDelay = 0.0f;
  float _celebrationDuration = 2.0f;
  float _continueButtonDelay = 1.0f;
  float _awardDelay = 0.5f;
  Platform::Ref<Quarn::Sound::Sound> _startSound;
  Platform::Ref<Quarn::Sound::Sound> _concertSuccessPlaySound;
  Platform::Ref<Quarn::Sound::Sound> _wrongMusicianSound;
  Platform::InspectorEvent<> _correctMusicianPlayingEvent;
  Platform::InspectorEvent<> _wrongMusicianEvent;
  Quarn::EffectField _correctMusicianEffect;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void ChooseCorrectMusician();
  void ShowHint();
  void CorrectTap(const std::shared_ptr<MusicianController>& musician);
  void WrongTap(const std::shared_ptr<MusicianController>& musician);
  void Lose();
  void OfferContinueButton();
  void PlayMusicForAll();
  void EndSuccess();
  void DestroyHand();
  void StartTimeoutWatcher();
  void StopTimeoutWatcher();
  Platform::Routine WatchTimeout();

  ConcertState _state = ConcertState::Playing;
  Quarn::FloatElapsed _floatElapsed;
  Platform::Coroutine _timeoutWatcher;
  bool _isSuccessfulConcert = false;
  std::int32_t _currentStepIndex = 0;
  std::shared_ptr<MusicianController> _currentCorrectMusician;
  float _musicStartTime = -1.0f;
  Platform::Ref<Platform::GameObject> _helpingHand;
  std::int32_t _hypeLevel = 0;
  Platform::Tween _delayedCall;
  Platform::Tween _buttonDelayedCall;
  Platform::Tween _awardDelayedCall;
  Quarn::Sound::AudioInfo _pressInCorrectOrderAudioInfo;
  Base::Subscription _musicianTapped;
  Base::Subscription _sceneClicked;
  Base::Subscription _continueClicked;
};

}  // namespace Velmoor::App::Rockband
