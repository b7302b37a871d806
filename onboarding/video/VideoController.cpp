#include "onboarding/video/VideoController.h"

#include "onboarding/video/VideoInformer.h"

namespace Velmoor::Video {

VideoController::VideoController(Platform::Ref<VideoInformer> informer,
                                 std::shared_ptr<IVideoGameController> game)
    : informer_(std::move(informer)), game_(game) {}

void VideoController::Initialize() { inTheater_ = false; }

void VideoController::ShowTheater() { inTheater_ = true; }

void VideoController::Back() {
  if (!inTheater_) return;
  inTheater_ = false;
  if (const auto game = game_.lock()) game->BackButtonClicked();
}

}  // namespace Velmoor::Video
