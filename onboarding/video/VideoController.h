#pragma once
// The controller of the video section's root (VideoInformer): it switches between the episode
// selection and the theater. So far the least: the selection shows after Initialize, and Back
// leaves the theater for the selection and tells the host. Disposing ends it.

#include <memory>

#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/Object.h"
#include "shell/content/video/IVideoGameController.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Velmoor::Video {

using App::IVideoGameController;
class VideoInformer;

class VideoController final : public Quarn::Disposable::DisposableBase,
                              public App::IVideoPlayerController {
 public:
  VideoController(Platform::Ref<VideoInformer> informer,
                  std::shared_ptr<IVideoGameController> game);

  void Initialize();
  // The theater: an episode plays.
  void ShowTheater();
  // The back command: from the theater to the selection (the host hears of it).
  void Back() override;
  bool IsInTheater() const noexcept { return inTheater_; }
  const Platform::Ref<VideoInformer>& Informer() const noexcept { return informer_; }

 private:
  Platform::Ref<VideoInformer> informer_;
  std::weak_ptr<IVideoGameController> game_;
  bool inTheater_ = false;
};

}  // namespace Velmoor::Video
