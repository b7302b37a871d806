#pragma once
// The root object of the video section. Initialize makes the section's controller for this view
// and the host it is given and initialises it; the host keeps the controller and disposes it when
// it stops.

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Velmoor::Video {

using App::IVideoGameController;
class VideoController;

class VideoInformer final : public Platform::MonoBehaviour, public App::IVideoView {
 public:
  VideoInformer() = default;

  void Initialize(const std::shared_ptr<IVideoGameController>& game) override;
  const std::shared_ptr<VideoController>& Controller() const noexcept { return controller_; }
  std::shared_ptr<App::IVideoPlayerController> PlayerController() const override;

 private:
  std::shared_ptr<VideoController> controller_;
};

}  // namespace Velmoor::Video
