#include "onboarding/video/VideoSelectionViewInformer.h"

#include "onboarding/video/VideoController.h"
#include "shell/content/video/IVideoGameController.h"

namespace Velmoor::Video {

void VideoSelectionViewInformer::Initialize(const std::shared_ptr<IVideoGameController>& game) {
  game_ = game;
}

void VideoSelectionViewInformer::OnBackButtonPressed() {
  if (_selectionList) _selectionList->SetActive(true);
  if (const auto game = game_.lock())
    if (const auto controller = game->VideoController()) controller->Back();
}

}  // namespace Velmoor::Video
