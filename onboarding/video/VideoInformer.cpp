/*
 * Builds the section's controller around this root and the given host, and hands it back to the
 * host as IVideoPlayerController through Controller().
 */
#include "onboarding/video/VideoInformer.h"

#include "onboarding/video/VideoController.h"

namespace Velmoor::Video {

void VideoInformer::Initialize(const std::shared_ptr<IVideoGameController>& game) {
  const auto controller =
      std::make_shared<VideoController>(Platform::Ref<VideoInformer>(this), game);
  controller->Initialize();
}

std::shared_ptr<App::IVideoPlayerController> VideoInformer::PlayerController() const {
  return Controller();
}

}  // namespace Velmoor::Video
