#pragma once
// The melody's presentation: in the dark the screen presents the current melody while the
// musicians idle; when it ends the controller starts the concert. Its end tints every musician
// white again.

#include "base/Event.h"
#include "games/band/stage/RockbandState.h"

namespace Velmoor::App::Rockband {

class ConcertPreparationRockbandState final : public RockbandState {
 public:
  ConcertPreparationRockbandState() = default;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  Base::Subscription _presentationEnded;
};

}  // namespace Velmoor::App::Rockband
