/*
 * Plays the current melody's presentation on a darkened stage and moves on to the concert when the
 * view reports its end. The subscription made in OnStart is what links the two, and OnStop
 * releases it.
 */
#include "games/band/stage/ConcertPreparationRockbandState.h"

#include "games/band/flow/RockbandController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandSceneController.h"
#include "games/band/stage/RockbandView.h"

namespace Velmoor::App::Rockband {

void ConcertPreparationRockbandState::OnStart() {
  const auto controller = Controller();
  const auto scene = SceneController();
  if (scene) {
    scene->SetIsLightOn(false);
    if (controller && controller->DifficultySet() &&
        controller->DifficultySet()->IsProjectorEnabled())
      scene->HideProjector();
  }
  const auto view = View();
  const auto sequence = CurrentSequence();
  if (view && controller && controller->CurrentLevel() && sequence) {
    const Platform::Ref<ConcertPreparationRockbandState> self(this);
    // Subscribing comes before StartPresentation, so an end reported during that call is still
    // heard. The handler disposes the subscription before starting the concert, so a repeated
    // event cannot start it twice.
    _presentationEnded = view->PresentationEnded().Subscribe([self](RockbandView&) {
      if (!self) return;
      self->_presentationEnded.Dispose();
      if (const auto game = self->Controller()) game->StartConcert();
    });
    view->StartPresentation(*controller->CurrentLevel(), *sequence);
  }
  if (controller)
    for (const auto& musician : controller->Musicians())
      if (musician) musician->IdleCalm();
}

void ConcertPreparationRockbandState::OnStop() {
  // Released first, so that a presentation ending after this point no longer starts a concert.
  _presentationEnded.Dispose();
  if (const auto controller = Controller())
    for (const auto& musician : controller->Musicians())
      if (musician) musician->SetTintColor({1.0f, 1.0f, 1.0f, 1.0f});
  RockbandState::OnStop();
}

}  // namespace Velmoor::App::Rockband
