/*
 * Shows the child which musician was right by blinking a projector, then waits for a click to move
 * on. OnStart arms a delay, which leads to PointAtCorrectMusician and the Blink coroutine; after
 * the last flash the continue button appears. A click on the scene, accepted from the start, or on
 * that button goes to FinishTipState, which reports to the controller. OnStop can come at any of
 * these points and therefore undoes all of them.
 */
#include "games/band/stage/TipCorrectMusicianRockbandState.h"

#include "framework/engine/sound/SoundUtil.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/ConcertRockbandState.h"
#include "games/band/stage/RockbandInformer.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "games/band/stage/RockbandSceneController.h"
#include "games/band/stage/RockbandView.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Rockband {

void TipCorrectMusicianRockbandState::OnStart() {
  const Platform::Ref<TipCorrectMusicianRockbandState> self(this);
  if (const auto scene = SceneController()) {
    scene->CrowdOut();
    _sceneClicked = scene->SceneClicked().Subscribe([self](Platform::PointerEventData&) {
      if (self) self->FinishTipState();
    });
  }
  const auto* game = Game();
  // The state that ran before this one is expected to be the concert, which knows the correct
  // musician. If it is of another class or gone, no musician is picked, but the blinking still
  // runs its course.
  if (game && game->InGameSM()) _concertState = game->InGameSM()->PreviousState();
  _tween = Platform::Tweens::DelayedCall(
      _tipDelay,
      [self] {
        if (self) self->PointAtCorrectMusician();
      },
      false);
}

void TipCorrectMusicianRockbandState::PointAtCorrectMusician() {
  const auto concert = std::dynamic_pointer_cast<ConcertRockbandState>(_concertState.lock());
  const auto scene = SceneController();
  _blinkTimer.Reset();
  _projectorIsOn = true;
  if (scene && concert) scene->ShowProjectorForMusician(concert->CurrentCorrectMusician());
  _blinkTimer.Target = _projectorBlinkDuration;
  if (_projectorSound) Quarn::Sound::SoundUtil::Play(_projectorSound);
  // The flash lit here is already the first, so Blink adds one only when it lights the projector
  // again.
  _blinkCounter = 1;
  if (const auto informer = Informer()) _blinkRoutine = informer->StartCoroutine(Blink());
}

Platform::Routine TipCorrectMusicianRockbandState::Blink() {
  for (;;) {
    co_await Platform::NextFrame{};
    if (!_blinkTimer.CheckElapsed(Platform::Time::DeltaTime())) continue;
    const auto scene = SceneController();
    if (_projectorIsOn) {
      _projectorIsOn = false;
      _blinkTimer.Target = _projectorBlinkPauseDuration;
      if (scene) scene->HideProjector();
      // Checked when a flash ends, so the tip finishes dark. A count of 3 gives lit, dark, lit,
      // dark, lit, dark, then the button; a count of 0 or 1 gives a single flash.
      if (_blinkCounter >= _projectorBlinkCount) {
        if (const auto view = View()) {
          view->SetCompleteMode(true);
          const Platform::Ref<TipCorrectMusicianRockbandState> self(this);
          _continueClicked = view->ContinueButtonClicked().Subscribe([self](RockbandView&) {
            if (self) self->FinishTipState();
          });
        }
        co_return;
      }
    } else {
      _projectorIsOn = true;
      _blinkTimer.Target = _projectorBlinkDuration;
      if (scene) scene->ShowProjector();
      if (_projectorSound) Quarn::Sound::SoundUtil::Play(_projectorSound);
      ++_blinkCounter;
    }
  }
}

void TipCorrectMusicianRockbandState::StopBlink() {
  if (!_blinkRoutine) return;
  // The informer started the coroutine, so the stop has to go through it too.
  if (const auto informer = Informer()) informer->StopCoroutine(_blinkRoutine);
  _blinkRoutine = {};
}

void TipCorrectMusicianRockbandState::FinishTipState() {
  const auto view = View();
  if (view && view->SequencePanel()) {
    const Platform::Ref<TipCorrectMusicianRockbandState> self(this);
    // With a panel the controller is told from the panel's callback; without one it is told at
    // once, so the game moves on either way.
    view->SequencePanel()->StopPlaying(_nextLevelDelay, [self] {
      if (!self) return;
      if (const auto controller = self->Controller()) controller->OnSequencePlayEnded(false, false);
    });
  } else if (const auto controller = Controller()) {
    controller->OnSequencePlayEnded(false, false);
  }
  if (const auto scene = SceneController()) scene->HideProjector();
  // Both click sources are dropped together, so a second click on either cannot report the end
  // again.
  _sceneClicked.Dispose();
  _continueClicked.Dispose();
  const Platform::Ref<RockbandView> screen = view;
  _buttonTween.Kill();
  // The callback holds the screen, not this state; OnStop kills the wait and hides the button
  // itself.
  _buttonTween = Platform::Tweens::DelayedCall(ButtonHideDelay, [screen] {
    if (screen) screen->SetCompleteMode(false);
  });
}

void TipCorrectMusicianRockbandState::OnStop() {
  _tween.Kill();
  _buttonTween.Kill();
  StopBlink();
  _sceneClicked.Dispose();
  _continueClicked.Dispose();
  if (const auto view = View()) view->SetCompleteMode(false);
  if (const auto scene = SceneController()) {
    scene->SetIsLightOn(false);
    scene->OnConcertEnded();
  }
  // The base stops only sounds recorded for this class; the projector sound is played directly and
  // is not among them.
  RockbandState::OnStop();
}

}  // namespace Velmoor::App::Rockband
