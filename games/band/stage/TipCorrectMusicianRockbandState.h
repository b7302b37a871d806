#pragma once
// After a wrong or late tap: the crowd leaves; `_tipDelay` of game time later the spotlight
// blinks `_projectorBlinkCount` times (at least once) on the musician the child should have
// tapped, with its sound each time; after the last switch-off the continue button is offered.
// A stage tap at any time, or the continue button, ends the tip: the panel shrinks away over
// `_nextLevelDelay` and the controller hears OnSequencePlayEnded (false), which presents the
// same melody again. The blink follows game time.

#include <cstdint>

#include "base/Event.h"
#include "framework/math/FloatElapsed.h"
#include "games/band/stage/RockbandState.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Rockband {

class TipCorrectMusicianRockbandState final : public RockbandState {
 public:
  // After the tip ends, the continue button goes away this much later (time scale ignored).
  static constexpr float ButtonHideDelay = 0.4f;

  TipCorrectMusicianRockbandState() = default;

  bool ProjectorIsOn() const noexcept { return _projectorIsOn; }
  std::int32_t BlinkCounter() const noexcept { return _blinkCounter; }
  void FinishTipState();

  float _tipDelay = 2.0f;
  float _nextLevelDelay = 2.0f;
  Platform::Ref<Quarn::Sound::Sound> _projectorSound;
  std::int32_t _projectorBlinkCount = 1;
  float _projectorBlinkDuration = 0.0f;
  float _projectorBlinkPauseDuration = 0.0f;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void PointAtCorrectMusician();
  Platform::Routine Blink();
  void StopBlink();

  Platform::Tween _tween;
  Platform::Tween _buttonTween;
  Platform::Coroutine _blinkRoutine;
  Quarn::FloatElapsed _blinkTimer;
  std::int32_t _blinkCounter = 0;
  bool _projectorIsOn = false;
  std::weak_ptr<RockbandState> _concertState;
  Base::Subscription _sceneClicked;
  Base::Subscription _continueClicked;
};

}  // namespace Velmoor::App::Rockband
