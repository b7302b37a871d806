#pragma once
// The controller of the video section's root (VideoInformer): it switches between the episode
// selection and the theater, each an object cloned from the host's template under the host's
// video transform.
//
//   StartSelection  (also when initialised) clones the selection unless one exists, then closes
//                   the theater when there is one
//   StartTheater    clones the theater unless one exists, starts it on the episode, then closes
//                   the selection when there is one
//   CommandBack     the theater was left: back to the selection when none exists
//
// A closed object counts as absent at once, though the engine destroys it at the frame's end.
// Disposing (the host's stop) closes the theater, which gives the music back, and destroys the
// section's root.

#include <memory>

#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/content/video/IVideoGameController.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Velmoor::Video {

using App::IVideoGameController;
using App::VideoData;
class VideoInformer;
class SelectionInformer;
class TheaterInformer;

class VideoController final : public App::ControllerInformerBase<VideoInformer, VideoController>,
                              public Quarn::Disposable::DisposableBase,
                              public App::IVideoPlayerController {
 public:
  VideoController(Platform::Ref<VideoInformer> informer,
                  std::shared_ptr<IVideoGameController> game);

  void StartSelection();
  void StartTheater(const Platform::Ref<VideoData>& videoData);
  void ShowVideo(const Platform::Ref<VideoData>& videoData) { StartTheater(videoData); }
  void CommandBack();
  // The host's back command.
  void Back() override { CommandBack(); }

  const Platform::Ref<SelectionInformer>& Selection() const noexcept { return _selectionInformer; }
  const Platform::Ref<TheaterInformer>& Theater() const noexcept { return _theaterInformer; }
  bool IsInTheater() const noexcept { return static_cast<bool>(_theaterInformer); }

 protected:
  void OnInitialized() override { StartSelection(); }
  void OnDispose() override;

 private:
  void CloseTheater();

  std::weak_ptr<IVideoGameController> _gameController;
  Platform::Ref<SelectionInformer> _selectionInformer;
  Platform::Ref<TheaterInformer> _theaterInformer;
};

}  // namespace Velmoor::Video
