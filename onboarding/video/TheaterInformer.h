#pragma once
// One theater visit: the object cloned from the host's theater template when an episode is
// chosen (it makes and initialises its TheaterController when it is created). It plays the
// episode in the selection view's player view and goes on through the host's playable list, with
// wrap-around both ways, so a single playable episode repeats.
//
//   StartTheater  takes the host's base address, follows the host's connectivity (passed on to
//                 the player) and the player's back, next, previous, quality and stage events,
//                 sets the player's error handler to its own (replacing any other), and starts
//                 the episode
//   StartVideo    finds the episode in the playable list (its first entry with that id; -1 when
//                 none) and its neighbours; at the end of the frame the player starts it at its
//                 saved position
//   resume rule   (TrySaveVideoTime) unless the player is at its end, the whole seconds reached
//                 are saved when at least MinStartSeconds and at least MinEndSeconds before the
//                 end; otherwise the saved position is forgotten. Only a position the player
//                 has shown counts: while the episode is not prepared in the player yet (still
//                 loading, or its start waits for the frame's end) the saved one stays as it is
//   next/prev     when listable: resume rule, then the neighbour (also at an episode's end)
//   back          resume rule, every subscription of StartTheater dropped (the error handler
//                 stays), the host told (BackButtonClicked)
//   stage         stage 100 forgets the saved position; every stage goes to the controller
//   error         nothing while the internet is available; else the check-connection window,
//                 whose closing runs back
//
// Main thread only; callbacks that outlive the object do nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Routine.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/content/video/IVideoGameController.h"

namespace Velmoor::Video {

using App::IVideoGameController;
using App::VideoData;
using App::VideoQuality;
class TheaterController;
class VideoPlayerView;

class TheaterInformer final : public App::MonoControllerInformerBase<TheaterController> {
 public:
  TheaterInformer() = default;

  void StartTheater(const Platform::Ref<VideoData>& videoData,
                    const std::shared_ptr<IVideoGameController>& gameController);
  // By value: the neighbours it is handed are the members it replaces.
  void StartVideo(Platform::Ref<VideoData> videoData);
  void TrySaveVideoTime();

  // The player's events.
  void OnNextVideo();
  void OnPrevVideo();
  void OnBack();
  void OnVideoQualityChanged(VideoQuality quality);
  void OnVideoWatchingProgressChanged(std::int32_t id, std::int32_t stage, VideoQuality quality);
  void OnConnectionAvailableChanged(bool available);
  void OnVideoError();

  bool CanListNext() const;
  bool CanListPrev() const;
  const Platform::Ref<App::VideoData>& CurrentVideo() const noexcept { return _videoData; }
  std::int32_t VideoIndex() const noexcept { return _videoIndex; }
  const Platform::Ref<App::VideoData>& NextVideoData() const noexcept { return _nextVideoData; }
  const Platform::Ref<App::VideoData>& PrevVideoData() const noexcept { return _prevVideoData; }
  const Platform::Ref<VideoPlayerView>& PlayerView() const noexcept { return _playerView; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  Platform::Routine StartAtFrameEnd(Platform::Ref<App::VideoData> videoData);
  void Unsubscribe();

  std::weak_ptr<IVideoGameController> _gameController;
  Platform::Ref<App::VideoData> _videoData;
  std::int32_t _videoIndex = -1;
  Platform::Ref<App::VideoData> _nextVideoData;
  Platform::Ref<App::VideoData> _prevVideoData;
  std::string _serverUrl;
  Platform::Ref<VideoPlayerView> _playerView;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::Video
