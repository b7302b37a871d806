#pragma once
// The root object of the video section. Initialize makes the section's controller for this
// object and the host it is given and initialises it, which opens the selection; the host keeps
// the controller (PlayerController) and disposes it when it stops.

#include <memory>

#include "shell/app/ui/WindowInformer.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Velmoor::Video {

using App::IVideoGameController;
class VideoController;

class VideoInformer final : public App::MonoControllerInformerBase<VideoController>,
                            public App::IVideoView {
 public:
  VideoInformer() = default;

  void Initialize(const std::shared_ptr<IVideoGameController>& game) override;
  using App::MonoControllerInformerBase<VideoController>::Initialize;
  std::shared_ptr<App::IVideoPlayerController> PlayerController() const override;
};

}  // namespace Velmoor::Video
