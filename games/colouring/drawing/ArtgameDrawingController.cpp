/*
 * Relays between the toolbar, the picture view and the game controller during one visit. Toolbar
 * commands go on to the view, which picks the current layer, while the eraser flag and chosen
 * colour are kept here for others to ask. Completion comes back from the view and passes through
 * analytics, the game controller and the Complete callback before the view saves and starts its
 * finishing show. The view, the toolbar and the game controller may each be gone, so every use
 * tests for them first.
 */
#include "games/colouring/drawing/ArtgameDrawingController.h"

#include <utility>

#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/drawing/ArtgameDrawingView.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Artgame {

using Brisola::Core::Analytic::FunvaleAnalyticTracker;

ArtgameDrawingController::ArtgameDrawingController(
    std::shared_ptr<ArtgameController> gameController,
    Platform::Ref<ArtgameDrawingInformer> pictureView, Platform::Ref<ArtgameSelectableLevel> room,
    std::string pictureName)
    : ControllerInformerBase(std::move(pictureView)),
      gameController_(gameController),
      room_(std::move(room)),
      pictureName_(std::move(pictureName)) {
  // Reads the parameter, which was copied and not moved into the weak member above, so it still
  // holds the game controller here.
  if (gameController && gameController->Informer()) camera_ = gameController->Informer()->Camera();
  if (camera_) camera_->SetEnabled(true);
}

ArtgameDrawingController::~ArtgameDrawingController() = default;

std::shared_ptr<ArtgameController> ArtgameDrawingController::GameController() const noexcept {
  return gameController_.lock();
}

const Platform::Ref<ArtgameSelectableLevel>& ArtgameDrawingController::Room() const noexcept {
  return room_;
}

std::int32_t ArtgameDrawingController::RoomId() const noexcept { return room_ ? room_->ID() : 0; }

const std::string& ArtgameDrawingController::PictureName() const noexcept { return pictureName_; }

const Platform::Ref<Platform::Camera>& ArtgameDrawingController::Camera() const noexcept {
  return camera_;
}

bool ArtgameDrawingController::IsEraseMode() const noexcept { return isEraseMode_; }

std::optional<Platform::Color> ArtgameDrawingController::DrawingColor() const noexcept {
  return drawingColor_;
}

// An empty colour clears the remembered choice and leaves the layer's present colour alone.
void ArtgameDrawingController::SetDrawingColor(const std::optional<Platform::Color>& color) {
  drawingColor_ = color;
  if (color && informer_) informer_->SetDrawColor(*color);
}

bool ArtgameDrawingController::IsDrawingLine() const {
  return informer_ && informer_->IsDrawingLine();
}

bool ArtgameDrawingController::IsCompleted() const { return informer_ && informer_->IsCompleted(); }

// An owning pointer to this controller, or none when no shared_ptr owns it.
std::shared_ptr<ArtgameDrawingController> ArtgameDrawingController::Self() {
  return std::static_pointer_cast<ArtgameDrawingController>(weak_from_this().lock());
}

void ArtgameDrawingController::StartDrawing(bool fromStart) {
  if (informer_) informer_->StartDrawing(fromStart);
  if (View) {
    // These set whether the two buttons are enabled; whether a step is allowed at the current
    // layer is set separately by the picture view.
    View->IsBackEnabled->SetValue(true);
    View->IsForwardEnabled->SetValue(true);
  }
  if (const auto game = GameController()) {
    if (const auto state = game->GameState()) state->TrackTimedEventStart(pictureName_);
  }
}

void ArtgameDrawingController::CommandEraseMode() { isEraseMode_ = true; }

void ArtgameDrawingController::CommandEraseLastLine() {
  if (informer_) informer_->CommandEraseLastLine();
}

void ArtgameDrawingController::CommandForwardStep() {
  if (informer_) informer_->CommandForwardStep();
}

void ArtgameDrawingController::CommandBackStep() {
  if (informer_) informer_->CommandBackStep();
}

void ArtgameDrawingController::CommandSetDrawColor(const Platform::Color& color, bool isRandom) {
  isEraseMode_ = false;
  // A random colour goes only this far: the layer draws with it while drawingColor_ keeps the last
  // chosen one.
  if (informer_) informer_->SetDrawColor(color);
  if (!isRandom) SetDrawingColor(color);
}

void ArtgameDrawingController::OnDrawingLayerComplete() {
  // The view reports a finished layer to this controller and is called straight back to move on,
  // so the step to the next layer passes through here.
  if (informer_) informer_->ActivateNextOrComplete();
}

void ArtgameDrawingController::OnDrawingCompleted() {
  FunvaleAnalyticTracker::TrackArtgameArtCompleted(RoomId(), pictureName_);
  // Marked before the callback and the save, so a Complete handler already finds the game
  // controller informed.
  if (const auto game = GameController()) game->MarkImageCompleted(pictureName_);
  // The callbacks may drop the last owner of this controller.
  const auto self = Self();
  if (Complete) Complete(self);
  // Tested again after the callback, which may have taken the view away. The local owner above
  // keeps this object alive for the test.
  if (!informer_) return;
  // Saved before the show starts, so the strokes are stored even if the child leaves during the
  // animation.
  informer_->SaveDrawing(true);
  informer_->StartCompleteSequence(false);
}

void ArtgameDrawingController::CommandExitFromDrawing() {
  if (const auto game = GameController()) {
    if (const auto state = game->GameState()) state->TrackEnd();
  }
  if (informer_) {
    // The argument asks the layer to leave drawing mode immediately, before the Exit callback can
    // take the view down.
    if (const auto layer = informer_->CurrentDrawingLayer()) layer->DeactivateDrawingMode(true);
  }
  FunvaleAnalyticTracker::TrackArtgameArtQuit(RoomId(), pictureName_);
  // Held until the function returns, as the Exit handler may release the last other owner.
  const auto self = Self();
  if (Exit) Exit(self);
}

void ArtgameDrawingController::Destroy() {
  // Closed before the base class destroys the view's object, while both still exist.
  if (View) View->Close();
  ControllerInformerBase::Destroy();
}

}  // namespace Velmoor::App::Artgame
