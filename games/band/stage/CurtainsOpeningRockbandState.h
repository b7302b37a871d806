#pragma once
// At each level start: the curtains are made anew closed in the dark; `_openDelay` later (time
// scale ignored, so it runs while paused) they open, and `_duration` of game time after that the
// controller hears OnCurtainsOpeningEnded (so a paused game opens the curtains but waits).

#include "games/band/stage/RockbandState.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Rockband {

class CurtainsOpeningRockbandState final : public RockbandState {
 public:
  CurtainsOpeningRockbandState() = default;

  float _openDelay = 1.0f;
  float _duration = 0.0f;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  Platform::Tween _curtainsTween;
};

}  // namespace Velmoor::App::Rockband
