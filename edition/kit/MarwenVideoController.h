#pragma once
// Plays a lesson video of the video activity in the app's player view, streamed from the
// edition's video server in the child's language (else English), with subtitles when the entry
// names them. Made with the view template and the host: the view is created as a window (drawn
// beneath the layer's other windows) and owned. OnInit silences the host's music (restored at
// disposal), then, at the end of the frame, starts the video and calls InvokeReadyToComplete.
// The view's back button and the video's end complete the activity once; pausing shows the level
// window (ContentPaused), playing hides it. A lost connection tells the view and opens the
// connection-check window, which closes itself when the connection returns.
//
// When no entry can play (none of the language nor English), the level window stays shown so the
// child can leave or pass; it shows again when the activity ends. Main thread only.

#include <memory>

#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenVideoActivity.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Rarerar::Connection {
class ConnectionCheckService;
}

namespace Velmoor::App {
class ConfirmWindowController;
class IUIController;
}  // namespace Velmoor::App

namespace Velmoor::Video {
class VideoPlayerView;
}

namespace Velmoor::Marwen::Core {

class IMarwenApplicationSpecificContext;

class MarwenVideoController final : public MarwenActivityController<MarwenVideoActivity>,
                                    public std::enable_shared_from_this<MarwenVideoController> {
 public:
  MarwenVideoController(const Platform::Ref<Platform::GameObject>& videoViewTemplate,
                        IMarwenApplicationSpecificContext& applicationSpecificContext);
  ~MarwenVideoController() override;

  void HandlePauseChanged(bool pause);
  void ConnectionAvailabilityChangedHandler(bool available);

  const Platform::Ref<Video::VideoPlayerView>& PlayerView() const noexcept { return _playerView; }
  // Whether the start routine handed the video to the view.
  bool VideoStarted() const noexcept { return videoStarted_; }

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  void StartVideo();
  void HandleViewFinished();

  IMarwenApplicationSpecificContext* _applicationSpecificContext;
  Platform::Ref<Video::VideoPlayerView> _playerView;
  std::shared_ptr<Velmoor::Rarerar::Connection::ConnectionCheckService> _connectionCheckService;
  std::shared_ptr<Velmoor::App::IUIController> _ui;
  std::shared_ptr<Velmoor::App::ConfirmWindowController> _confirmWindowController;
  bool videoStarted_ = false;
  bool completed_ = false;
};

}  // namespace Velmoor::Marwen::Core
