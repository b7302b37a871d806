/*
 * Runs one concert as a small state machine: while Playing, taps are compared with the melody's
 * next musician; a wrong one or a timeout leads to the tip state, and the last right one leads to
 * Success. A tap, a scene click or the continue button then starts the Celebration, after which
 * the controller is told that the sequence ended. The hint, the joint playback, the celebration
 * and the final wait share _delayedCall, so starting one phase must cancel the one before. OnStop
 * undoes whatever phase was reached.
 */
#include "games/band/stage/ConcertRockbandState.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/band/IRockbandNeighbours.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandInformer.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "games/band/stage/RockbandSceneController.h"
#include "games/band/stage/RockbandView.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Rockband {

// A negative start time means that no correct tap has been made yet, and the music time is then 0.
float ConcertRockbandState::MusicTime() const {
  return _musicStartTime < 0.0f ? 0.0f : Platform::Time::Time() - _musicStartTime;
}

void ConcertRockbandState::OnStart() {
  const auto controller = Controller();
  const auto view = View();
  if (view) view->StartPlaying(controller);
  _state = ConcertState::Playing;
  // The fields of the run are reset before the tap and click subscriptions are made, so the first
  // event meets a fresh round at step 0.
  _musicStartTime = -1.0f;
  _hypeLevel = 0;
  _isSuccessfulConcert = false;
  if (_startSound) Quarn::Sound::SoundUtil::Play(_startSound);
  const auto scene = SceneController();
  if (scene) {
    scene->SetIsLightOn(true);
    scene->OnConcertStarted();
  }
  _floatElapsed = Quarn::FloatElapsed(_looseDelay);
  _currentStepIndex = 0;
  ChooseCorrectMusician();

  const Platform::Ref<ConcertRockbandState> self(this);
  if (controller)
    _musicianTapped = controller->PlayMusicianCommanded.Subscribe(
        [self](const std::shared_ptr<MusicianController>& musician) {
          if (self) self->OnMusicianTapped(musician);
        });
  if (scene)
    _sceneClicked = scene->SceneClicked().Subscribe([self](Platform::PointerEventData&) {
      if (self) self->OnSceneClicked();
    });

  const auto* game = Game();
  // The spoken prompt at the start is for a player at level 1 with no experience; later players
  // get theirs with the hint.
  if (controller && game && controller->PlayerLevel() == 1 && controller->PlayerExperience() == 0) {
    if (const auto& prompts = game->LocalizedAudioConfig())
      _pressInCorrectOrderAudioInfo =
          Quarn::Sound::SoundUtil::PlayInstance(prompts->PressInCorrectOrderSound);
  }
}

// Picks the musician for the current step and restarts the hint delay, so the hint counts from the
// latest correct tap. A help delay of 0 or less turns hints off.
void ConcertRockbandState::ChooseCorrectMusician() {
  const auto controller = Controller();
  _currentCorrectMusician =
      controller ? controller->GetMusicianController(static_cast<std::size_t>(_currentStepIndex))
                 : nullptr;
  if (HelpDelay() <= 0.0f) return;
  _delayedCall.Kill();
  const Platform::Ref<ConcertRockbandState> self(this);
  _delayedCall = Platform::Tweens::DelayedCall(
      HelpDelay(),
      [self] {
        if (self) self->ShowHint();
      },
      true);
}

void ConcertRockbandState::ShowHint() {
  const auto controller = Controller();
  const auto* game = Game();
  if (!controller || !game) return;
  if (controller->PlayerLevel() > 1) {
    if (const auto& prompts = game->LocalizedAudioConfig())
      _pressInCorrectOrderAudioInfo =
          Quarn::Sound::SoundUtil::PlayInstance(prompts->TapOnMusicianSound);
  }
  const auto config = Config();
  const auto ui = Neighbours();
  if (!config || !config->HandTipPrefab() || !ui) return;
  // At most one hand exists, so the previous one goes before a new one is made. If the musician or
  // a camera is missing, the hand stays where its prefab placed it.
  DestroyHand();
  _helpingHand = Platform::Object::Instantiate(config->HandTipPrefab(), ui->HudPanel(), false);
  _helpingHand->SetActive(true);
  const auto& musician = _currentCorrectMusician ? _currentCorrectMusician->Informer() : nullptr;
  const auto informer = Informer();
  const auto gameCamera = informer ? informer->Camera() : nullptr;
  const auto uiCamera = ui->UICamera();
  if (!musician || !gameCamera || !uiCamera) return;
  // The musician and the hand are seen by different cameras, so the position travels from the game
  // world to the screen and from there into the UI camera's world. The hand keeps its own z, since
  // the converted depth belongs to the game camera.
  const Platform::Vector3 screen =
      gameCamera->WorldToScreenPoint(musician->Transform()->Position());
  Platform::Vector3 world = uiCamera->ScreenToWorldPoint(screen);
  world.z = _helpingHand->Transform()->Position().z;
  _helpingHand->Transform()->SetPosition(world);
}

void ConcertRockbandState::DestroyHand() {
  if (_helpingHand) Quarn::Engine::EngineUtil::DestroyObject(_helpingHand);
  _helpingHand = nullptr;
}

void ConcertRockbandState::OnMusicianTapped(const std::shared_ptr<MusicianController>& musician) {
  // Once the melody is solved, a tap on any musician, right or wrong, serves as the signal to
  // celebrate.
  if (_state == ConcertState::Success) {
    StartCelebration();
    return;
  }
  if (_state != ConcertState::Playing) return;
  DestroyHand();
  if (_isSuccessfulConcert || !musician) return;
  if (musician != _currentCorrectMusician) {
    WrongTap(musician);
    return;
  }
  // Correct taps alone restart the timeout; a wrong tap has already left through WrongTap.
  _floatElapsed.Reset();
  CorrectTap(musician);
}

void ConcertRockbandState::CorrectTap(const std::shared_ptr<MusicianController>& musician) {
  const auto controller = Controller();
  const auto view = View();
  const auto scene = SceneController();
  if (view && view->SequencePanel()) view->SequencePanel()->PlaySuccess(*musician);
  ++_hypeLevel;
  if (scene) scene->CrowdHipe(_hypeLevel);
  // This is asked before the new sample starts, so the event means that the musician was still
  // playing from an earlier step.
  if (musician->IsPlaying()) _correctMusicianPlayingEvent.Invoke();

  // The first correct tap starts the clock, and later samples get the time passed since then. With
  // a first tap at 12.0 s and a second at 14.5 s, the second musician receives 2.5. The clock is
  // set at the end of this method so that the first tap still reads 0 and false here.
  const float startTime = _musicStartTime < 0.0f ? 0.0f : MusicTime();
  const bool rockIt = _musicStartTime >= 0.0f;
  const Quarn::Sound::AudioInfo sample =
      musician->PlayCorrectSample(_currentStepIndex, startTime, rockIt);
  // The time limit begins with the first correct tap, so a player may wait before it without
  // losing. A delay of 0 or less means no limit.
  if (_looseDelay > 0.0f && _currentStepIndex == 0) StartTimeoutWatcher();
  if (scene) scene->OnMusicianCorrectChoice(_currentStepIndex);
  ++_currentStepIndex;
  _delayedCall.Kill();
  if (const auto& view = musician->Informer())
    _correctMusicianEffect.Emit(view->Transform()->Position(), Platform::Quaternion::Identity(),
                                Base::Any::From(Platform::Ref<Platform::Object>(view)));

  const auto& sequence = controller ? controller->CurrentSequence() : nullptr;
  const auto steps = sequence ? static_cast<std::int32_t>(sequence->PlaySequence().size()) : 0;
  // The index has already moved on: in a melody of three steps it is 1 and then 2 after the first
  // taps, which continue the round, and 3 after the last, which wins it.
  if (_currentStepIndex < steps) {
    if (controller && controller->PlayerLevel() > 1)
      _pressInCorrectOrderAudioInfo.Stop(VoiceFadeDuration);
    ChooseCorrectMusician();
  } else {
    _pressInCorrectOrderAudioInfo.Stop(VoiceFadeDuration);
    _state = ConcertState::Success;
    if (scene) scene->StartSuccess();
    _isSuccessfulConcert = true;
    StopTimeoutWatcher();

    const auto* game = Game();
    const auto data = game ? game->Data() : nullptr;
    const auto& level = controller ? controller->CurrentLevel() : nullptr;
    const bool solvedBefore =
        data && level && sequence &&
        data->GetLevelData(level->Name())->IsGuessedMelody(level->IndexOf(sequence));
    // A melody guessed before brings neither experience nor an award, just the continue button.
    if (solvedBefore || !controller || !level) {
      if (view) view->StopConcertPlayingMode();
      OfferContinueButton();
    } else {
      // This must be worked out before ConferExperience changes the count. With an experience of 2
      // and a play count of 3, 2 + 1 >= 3 makes this the level-up, for which no continue button is
      // offered.
      const bool levelUp = controller->PlayerExperience() + 1 >= level->PlayCount();
      controller->ConferExperience();
      const Platform::Ref<RockbandView> screen = view;
      _awardDelayedCall = Platform::Tweens::DelayedCall(
          _awardDelay,
          [screen, levelUp] {
            if (!screen) return;
            screen->StopConcertPlayingMode();
            screen->PlayAward(levelUp);
          },
          true);
      if (!levelUp) OfferContinueButton();
    }

    float rest = 0.0f;
    // The full melody waits for the last sample to finish: a clip of 4 s at 1.5 s leaves 2.5 s.
    // Without a clip or source the wait is 0. Starting the celebration earlier cancels it.
    if (sample.Clip() && sample.Source()) rest = sample.Clip()->Length() - sample.Source()->Time();
    const Platform::Ref<ConcertRockbandState> self(this);
    _delayedCall = Platform::Tweens::DelayedCall(
        std::max(rest, 0.0f),
        [self] {
          if (self) self->PlayMusicForAll();
        },
        false);
  }
  if (_musicStartTime < 0.0f) _musicStartTime = Platform::Time::Time();
}

void ConcertRockbandState::OfferContinueButton() {
  const Platform::Ref<ConcertRockbandState> self(this);
  _buttonDelayedCall = Platform::Tweens::DelayedCall(
      _continueButtonDelay,
      [self] {
        if (!self) return;
        const auto view = self->View();
        if (!view) return;
        view->SetCompleteMode(true);
        // Clicks are listened to from the moment the button is shown, and the subscription is kept
        // so that any way into the celebration or OnStop can drop it.
        self->_continueClicked = view->ContinueButtonClicked().Subscribe([self](RockbandView&) {
          if (self) self->OnContinueButtonClicked();
        });
      },
      true);
}

// Every step of the melody joins in: its slot's musician plays it from the start unless that
// musician already plays (a musician not in the melody stays silent).
void ConcertRockbandState::PlayMusicForAll() {
  const auto controller = Controller();
  const auto& sequence = controller ? controller->CurrentSequence() : nullptr;
  if (!sequence) return;
  for (std::size_t step = 0; step < sequence->PlaySequence().size(); ++step)
    if (const auto musician = controller->GetMusicianController(step))
      musician->PlayCorrectSample(static_cast<std::int32_t>(step), 0.0f, false);
}

void ConcertRockbandState::WrongTap(const std::shared_ptr<MusicianController>& musician) {
  if (const auto view = View(); view && view->SequencePanel())
    view->SequencePanel()->PlayFail(*musician);
  // The watcher is stopped before the loss, so the timeout cannot cause a second one.
  StopTimeoutWatcher();
  Lose();
}

// Shared by the wrong tap and the timeout. The sound and the musicians' reaction happen even if no
// tip state can be scheduled.
void ConcertRockbandState::Lose() {
  _wrongMusicianEvent.Invoke();
  if (_wrongMusicianSound) Quarn::Sound::SoundUtil::Play(_wrongMusicianSound);
  const auto controller = Controller();
  if (controller)
    for (const auto& musician : controller->MusicianControllers())
      if (musician) musician->OnConcertEnd(false);
  const auto config = Config();
  auto* game = Game();
  if (!config || !config->TipMusicianState() || !game || !game->InGameSM()) return;
  // The tip state is a fresh copy of the configured one, so the configuration's object is not the
  // one that runs. The shared pointer taken from the copy is what the state machine receives.
  const auto clone = Platform::Object::Instantiate(config->TipMusicianState());
  auto* state = dynamic_cast<RockbandState*>(clone.Get());
  const auto tip =
      state ? std::dynamic_pointer_cast<RockbandState>(state->shared_from_this()) : nullptr;
  if (!tip) {
    Quarn::LogUtil::LogError("The band configuration's tip state is not a band state");
    return;
  }
  game->InGameSM()->ScheduleState(tip, true);
}

void ConcertRockbandState::StartTimeoutWatcher() {
  StopTimeoutWatcher();
  if (const auto informer = Informer()) _timeoutWatcher = informer->StartCoroutine(WatchTimeout());
}

void ConcertRockbandState::StopTimeoutWatcher() {
  if (!_timeoutWatcher) return;
  if (const auto informer = Informer()) informer->StopCoroutine(_timeoutWatcher);
  _timeoutWatcher = {};
}

// Adds up the frame time once per frame until the limit is reached. Correct taps reset the counter
// from outside the routine.
Platform::Routine ConcertRockbandState::WatchTimeout() {
  for (;;) {
    co_await Platform::NextFrame{};
    if (!_floatElapsed.CheckElapsed(Platform::Time::DeltaTime())) continue;
    // The loss ends this state, whose stop must not stop the routine it runs in.
    _timeoutWatcher = {};
    DestroyHand();
    Lose();
    co_return;
  }
}

void ConcertRockbandState::OnSceneClicked() {
  if (_state != ConcertState::Success) return;
  _continueClicked.Dispose();
  StartCelebration();
}

void ConcertRockbandState::OnContinueButtonClicked() {
  _continueClicked.Dispose();
  if (_state != ConcertState::Success) return;
  // A duration of 0 skips the celebration's wait and goes straight to EndSuccess.
  StartCelebration(0.0f);
  const Platform::Ref<RockbandView> view = View();
  _buttonDelayedCall.Kill();
  // The timer holds the view and not this state. If the state stops first, OnStop cancels it and
  // hides the button itself.
  _buttonDelayedCall = Platform::Tweens::DelayedCall(
      ButtonHideDelay,
      [view] {
        if (view) view->SetCompleteMode(false);
      },
      true);
}

void ConcertRockbandState::StartCelebration(std::optional<float> duration) {
  // Cancels the pending joint playback, so it cannot start in the middle of the celebration.
  _delayedCall.Kill();
  if (!Enabled()) return;
  // Leaving Success here makes later taps and clicks fall through, so one win is celebrated once.
  _state = ConcertState::Celebration;
  const auto controller = Controller();
  if (controller) controller->OnSequenceSuccess();
  if (const auto view = View()) view->OnStartCelebration();
  if (controller) {
    for (const auto& musician : controller->MusicianControllers()) {
      // The fade applies to musicians whose sample is still sounding. The source is captured in
      // both functions because the tween outlives this loop.
      if (!musician || !musician->IsPlaying() || !musician->AudioInfo().IsPlaying()) continue;
      if (const auto source = musician->AudioInfo().Source())
        Platform::Tweens::ToTarget(
            source, [source] { return source->Volume(); },
            [source](float volume) { source->SetVolume(volume); }, 0.0f, CelebrationFadeDuration);
    }
  }
  if (_concertSuccessPlaySound) Quarn::Sound::SoundUtil::Play(_concertSuccessPlaySound);
  if (controller)
    for (const auto& musician : controller->MusicianControllers())
      if (musician) musician->Celebrate();
  if (!duration || *duration > 0.0f) {
    const Platform::Ref<ConcertRockbandState> self(this);
    _delayedCall = Platform::Tweens::DelayedCall(
        _celebrationDuration,
        [self] {
          if (self) self->EndSuccess();
        },
        false);
  } else {
    EndSuccess();
  }
}

// Closes the curtains just when the stage is completed, then gives the crowd's exit _winDelay
// before reporting the end to the controller.
void ConcertRockbandState::EndSuccess() {
  if (!Enabled()) return;
  const auto controller = Controller();
  const auto scene = SceneController();
  if (scene) {
    if (controller && controller->IsStageCompleted()) scene->CommandCloseCurtains();
    scene->CrowdOut();
  }
  const Platform::Ref<ConcertRockbandState> self(this);
  _delayedCall = Platform::Tweens::DelayedCall(
      _winDelay,
      [self] {
        if (!self) return;
        if (const auto game = self->Controller()) game->OnSequencePlayEnded(true, false);
      },
      false);
}

void ConcertRockbandState::ClearPools() { _correctMusicianEffect.ClearPools(); }

// The three timers and the click subscriptions go first, so nothing delayed can act on a concert
// that is being taken down.
void ConcertRockbandState::OnStop() {
  _pressInCorrectOrderAudioInfo.Stop();
  _delayedCall.Kill();
  _buttonDelayedCall.Kill();
  _awardDelayedCall.Kill();
  _sceneClicked.Dispose();
  _continueClicked.Dispose();
  const auto scene = SceneController();
  if (scene) scene->EndCelebration();
  DestroyHand();
  if (const auto controller = Controller())
    for (const auto& musician : controller->MusicianControllers())
      if (musician) musician->StopSample();
  StopTimeoutWatcher();
  _musicianTapped.Dispose();
  // The state value outlives the phase it names, so it still tells here how the round went: a lost
  // or abandoned concert does not reach OnConcertEnded.
  if (_state == ConcertState::Celebration && scene) scene->OnConcertEnded();
  if (const auto view = View()) view->SetCompleteMode(false);
  RockbandState::OnStop();
}

}  // namespace Velmoor::App::Rockband
