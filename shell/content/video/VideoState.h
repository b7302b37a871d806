#pragma once
// The video content's inner state (a state asset of its own machine): the running video's player
// controller. Its start and stop do nothing.

#include <memory>

#include "shell/app/gamestates/InContentStateSOBase.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Velmoor::App {

class VideoState : public InContentStateSOBase<VideoState> {
 public:
  VideoState() = default;

  std::shared_ptr<IVideoPlayerController> Controller;
};

}  // namespace Velmoor::App
