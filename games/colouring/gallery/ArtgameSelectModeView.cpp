/*
 * Passes the window's two button clicks on to its controller, which turns a choice into a covered
 * switch of screens. A command asks the neighbours to cover the screen with FadeInAll and does its
 * work in the callback, so the change happens out of sight. The picture is held weakly and may be
 * gone by then; the neighbours are shared and stay alive for the callback. Without neighbours the
 * two choices do nothing, while closing still works at once.
 */
#include "games/colouring/gallery/ArtgameSelectModeView.h"

#include <utility>

#include "games/colouring/IArtgameNeighbours.h"
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Artgame {

// ---- the window -------------------------------------------------------------------------------

bool ArtgameSelectModeViewInformer::IsResetAllowed() const {
  return _resetButton && _resetButton->GameObject()->ActiveSelf();
}

// Without a button this does nothing, and IsResetAllowed keeps answering false even after a call
// with true.
void ArtgameSelectModeViewInformer::SetIsResetAllowed(bool allowed) {
  if (_resetButton) _resetButton->GameObject()->SetActive(allowed);
}

bool ArtgameSelectModeViewInformer::IsViewAllowed() const {
  return _viewButton && _viewButton->GameObject()->ActiveSelf();
}

void ArtgameSelectModeViewInformer::SetIsViewAllowed(bool allowed) {
  if (_viewButton) _viewButton->GameObject()->SetActive(allowed);
}

void ArtgameSelectModeViewInformer::OnResetButtonClicked() {
  if (const auto controller = Controller()) controller->CommandReset();
}

void ArtgameSelectModeViewInformer::OnViewButtonClicked() {
  if (const auto controller = Controller()) controller->CommandView();
}

// ---- its controller ---------------------------------------------------------------------------

ArtgameSelectModeViewController::ArtgameSelectModeViewController(
    Platform::Ref<ArtgameSelectModeViewInformer> informer,
    const std::shared_ptr<ArtgameGalleryPictureController>& pictureController,
    std::shared_ptr<IArtgameNeighbours> neighbours)
    : WindowController(std::move(informer)),
      _pictureController(pictureController),
      _neighbours(std::move(neighbours)) {}

void ArtgameSelectModeViewController::CommandReset() {
  if (!_neighbours) return;
  // The callback captures these two locals and not the controller, so it can still run when the
  // window is gone before the screen is covered.
  const std::weak_ptr<ArtgameGalleryPictureController> picture = _pictureController;
  const std::shared_ptr<IArtgameNeighbours> neighbours = _neighbours;
  _neighbours->FadeInAll(
      [picture, neighbours] {
        // The uncovering comes first and does not depend on the picture: if that is gone, the
        // screen still comes back.
        neighbours->FadeOutAll({}, false);
        if (const auto opened = picture.lock()) opened->EnterDrawing(true);
      },
      false);
}

void ArtgameSelectModeViewController::CommandView() {
  if (!_neighbours) return;
  const std::weak_ptr<ArtgameGalleryPictureController> picture = _pictureController;
  const std::shared_ptr<IArtgameNeighbours> neighbours = _neighbours;
  _neighbours->FadeInAll(
      [picture, neighbours] {
        neighbours->FadeOutAll({}, false);
        if (const auto opened = picture.lock()) opened->StartView(opened->PictureName());
      },
      false);
}

void ArtgameSelectModeViewController::CommandClose() {
  // The strong reference keeps the controller alive until the fade has called back.
  const auto self = std::static_pointer_cast<ArtgameSelectModeViewController>(shared_from_this());
  const auto close = [self] {
    // Two quick close requests queue two callbacks; the second one stops here, so the room is not
    // given back twice.
    if (self->IsClosed()) return;
    // Named with its class on purpose: a plain CommandClose() would come back to this override and
    // start another fade.
    self->WindowController::CommandClose();
    // Without a choice the room would stay locked under a game camera switched on.
    if (const auto picture = self->_pictureController.lock()) picture->OnSelectModeDismissed();
  };
  if (!_neighbours) {
    close();
    return;
  }
  const std::shared_ptr<IArtgameNeighbours> neighbours = _neighbours;
  _neighbours->FadeInAll(
      [close, neighbours] {
        // The window closes while the screen is still covered. The uncovering follows even when
        // close() returned early.
        close();
        neighbours->FadeOutAll({}, false);
      },
      false);
}

}  // namespace Velmoor::App::Artgame
