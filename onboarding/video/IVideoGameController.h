#pragma once
// What the video section asks of the game state that hosts it (cartoons, songs), so far the
// least the section's views call: the open selection view, the section's controller, and the two
// ways out.

#include <memory>

#include "platform/engine/Object.h"

namespace Velmoor::Video {

class VideoController;
class VideoSelectionViewInformer;

class IVideoGameController {
 public:
  virtual ~IVideoGameController() = default;
  virtual Platform::Ref<VideoSelectionViewInformer> VideoSelectionView() = 0;
  virtual std::shared_ptr<Video::VideoController> VideoController() = 0;
  // The theater was left.
  virtual void BackButtonClicked() = 0;
  // Leave the game.
  virtual void ExitButtonClicked() = 0;
};

}  // namespace Velmoor::Video
