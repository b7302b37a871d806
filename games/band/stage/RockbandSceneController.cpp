/*
 * Passes requests from the game to the stage view and clicks from the view back to the game. Calls
 * downward go straight to informer_ and do nothing when there is no view, so callers need no check
 * of their own. The controller keeps no stage state: light, spotlight and curtains live in the
 * view. Clicks take the opposite way, through CommandClick to the subscribers of the scene event.
 */
#include "games/band/stage/RockbandSceneController.h"

#include "games/band/flow/RockbandController.h"
#include "games/band/stage/RockbandSceneInformer.h"

namespace Velmoor::App::Rockband {

// The informer is moved into the base before the body runs, so CrowdEnabled reaches it through
// informer_. The game controller is held weakly, so the stage does not keep it alive.
RockbandSceneController::RockbandSceneController(
    const std::shared_ptr<RockbandController>& controller,
    Platform::Ref<RockbandSceneInformer> informer)
    : ControllerInformerBase(std::move(informer)), _controller(controller) {
  CrowdEnabled(false);
}

// Reads as off when there is no view, even after SetIsLightOn(true).
bool RockbandSceneController::IsLightOn() const { return informer_ && informer_->IsLightOn(); }

void RockbandSceneController::SetIsLightOn(bool value) {
  if (informer_) informer_->SetIsLightOn(value);
}

void RockbandSceneController::ShowProjector() {
  if (informer_) informer_->ShowProjector();
}

void RockbandSceneController::HideProjector() {
  if (informer_) informer_->HideProjector();
}

void RockbandSceneController::ShowProjectorForMusician(
    const std::shared_ptr<MusicianController>& musician) {
  if (informer_) informer_->ShowProjectorForMusician(musician);
}

// Moves the spotlight as ShowProjectorForMusician does and, with the light off, also retints all
// the musicians.
void RockbandSceneController::HighlightMusician(
    const std::shared_ptr<MusicianController>& musician) {
  if (informer_) informer_->HighlightMusician(musician);
}

void RockbandSceneController::CommandEnableCurtains() {
  if (informer_) informer_->EnableCurtains();
}

void RockbandSceneController::CommandOpenCurtains() {
  if (informer_) informer_->OpenCurtains();
}

void RockbandSceneController::CommandCloseCurtains() {
  if (informer_) informer_->CloseCurtains();
}

void RockbandSceneController::CrowdEnabled(bool enabled) {
  if (informer_) informer_->SetCrowdEnabled(enabled);
}

void RockbandSceneController::CrowdCome() {
  if (informer_) informer_->CrowdCome();
}

void RockbandSceneController::CrowdOut() {
  if (informer_) informer_->CrowdOut();
}

// The level is passed on as it is and becomes the "State" integer of the crowd animator.
void RockbandSceneController::CrowdHipe(std::int32_t level) {
  if (informer_) informer_->CrowdHipe(level);
}

void RockbandSceneController::OnLevelStarted() {
  if (informer_) informer_->OnLevelStarted();
}

void RockbandSceneController::OnConcertStarted() {
  if (informer_) informer_->OnConcertStarted();
}

void RockbandSceneController::OnConcertEnded() {
  if (informer_) informer_->OnConcertEnded();
}

void RockbandSceneController::StartSuccess() {
  if (informer_) informer_->StartSuccess();
}

void RockbandSceneController::StartCelebration() {
  if (informer_) informer_->StartCelebration();
}

void RockbandSceneController::EndCelebration() {
  if (informer_) informer_->EndCelebration();
}

void RockbandSceneController::OnMusicianCorrectChoice(std::int32_t stepIndex) {
  if (informer_) informer_->OnMusicianCorrectChoice(stepIndex);
}

// Called by the view on a pointer-down; subscribers get the same event object by reference, not a
// copy.
void RockbandSceneController::CommandClick(Platform::PointerEventData& eventData) {
  _sceneClicked.Raise(eventData);
}

}  // namespace Velmoor::App::Rockband
