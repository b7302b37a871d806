#include "onboarding/video/VideoInformer.h"

#include "onboarding/video/VideoController.h"

namespace Velmoor::Video {

void VideoInformer::Initialize(const std::shared_ptr<IVideoGameController>& game) {
  controller_ = std::make_shared<VideoController>(Platform::Ref<VideoInformer>(this), game);
  controller_->Initialize();
}

std::shared_ptr<App::IVideoPlayerController> VideoInformer::PlayerController() const {
  return controller_;
}

}  // namespace Velmoor::Video
