/*
 * Runs the opening as two chained delayed calls that share one tween handle, so stopping the state
 * cancels whichever wait is pending and the controller is not told of an opening that was cut
 * short.
 */
#include "games/band/stage/CurtainsOpeningRockbandState.h"

#include "games/band/flow/RockbandController.h"
#include "games/band/stage/RockbandSceneController.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Rockband {

void CurtainsOpeningRockbandState::OnStart() {
  // Without a scene the curtain and light steps are skipped, but both waits still run and the
  // controller is still notified.
  if (const auto scene = SceneController()) {
    scene->CommandEnableCurtains();
    scene->SetIsLightOn(false);
  }
  const Platform::Ref<CurtainsOpeningRockbandState> self(this);
  _curtainsTween = Platform::Tweens::DelayedCall(
      _openDelay,
      [self] {
        if (!self) return;
        if (const auto scene = self->SceneController()) scene->CommandOpenCurtains();
        self->_curtainsTween = Platform::Tweens::DelayedCall(
            self->_duration,
            [self] {
              if (!self) return;
              if (const auto controller = self->Controller()) controller->OnCurtainsOpeningEnded();
            },
            false);
      },
      true);
}

void CurtainsOpeningRockbandState::OnStop() {
  _curtainsTween.Kill();
  RockbandState::OnStop();
}

}  // namespace Velmoor::App::Rockband
