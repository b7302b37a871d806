#pragma once
// The root object of the video section. Initialize makes the section's controller for this view
// and the host it is given and initialises it; the host keeps the controller and disposes it when
// it stops.

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::Video {

class IVideoGameController;
class VideoController;

class VideoInformer final : public Platform::MonoBehaviour {
 public:
  VideoInformer() = default;

  void Initialize(const std::shared_ptr<IVideoGameController>& game);
  const std::shared_ptr<VideoController>& Controller() const noexcept { return controller_; }

 private:
  std::shared_ptr<VideoController> controller_;
};

}  // namespace Velmoor::Video
