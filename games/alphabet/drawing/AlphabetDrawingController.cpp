/*
 * Passes drawing commands to the informer and turns progress into events for the owner. A finished
 * layer leads to the next one or to completion, a finished drawing raises complete_, and the end
 * of the closing animations raises onCompleteAnimationsEnded_. The informer is checked before each
 * use; without one, both events are still raised.
 */
#include "games/alphabet/drawing/AlphabetDrawingController.h"

#include "framework/engine/EngineUtil.h"
#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"

namespace Velmoor::App::Alphabet {

// The configuration is copied, so later changes to the caller's object do not reach the
// controller.
AlphabetDrawingController::AlphabetDrawingController(
    const AlphabetGeneralConfig& config, Platform::Ref<AlphabetDrawingInformer> informer,
    Platform::Ref<AlphabetLevel> room, std::string pictureName)
    : ControllerBase(std::move(informer)),
      config_(std::make_shared<const AlphabetGeneralConfig>(config)),
      room_(std::move(room)),
      pictureName_(std::move(pictureName)) {}

// An empty colour clears the remembered one but leaves the informer's current colour as it is.
void AlphabetDrawingController::SetDrawingColor(const std::optional<Platform::Color>& color) {
  drawingColor_ = color;
  if (color && informer_) informer_->SetDrawColor(*color);
}

void AlphabetDrawingController::StartDrawing() {
  if (informer_) informer_->StartDrawing();
}

void AlphabetDrawingController::CommandRandomColor() {
  if (informer_) informer_->SetRandomDrawColor();
}

void AlphabetDrawingController::CommandSetDrawColor(const Platform::Color& color, bool) {
  if (informer_) informer_->SetDrawColor(color);
  SetDrawingColor(color);
}

void AlphabetDrawingController::OnDrawingLayerComplete() {
  if (informer_) informer_->ActivateNextOrComplete();
}

// The informer's own completed event is invoked before complete_, so its listeners are called
// ahead of the owner's.
void AlphabetDrawingController::OnDrawingCompleted() {
  if (informer_) informer_->_onCompletedState.Invoke();
  complete_.Raise(*this);
}

void AlphabetDrawingController::OnCompleteAnimatonsEnded() {
  onCompleteAnimationsEnded_.Raise(*this);
}

void AlphabetDrawingController::Destroy() {
  if (informer_) Quarn::Engine::EngineUtil::DestroyWithGameObject(informer_);
}

}  // namespace Velmoor::App::Alphabet
