#pragma once
// The controller of one theater visit (TheaterInformer). Starting it turns the music off and
// starts the informer on the episode; each watching stage stores the episode's index and its
// shown mark with the host and is tracked ("VideoWatched" with the host's game name, the
// episode, the stage and the quality's name); closing it closes the theater object and gives the
// music back as the host has it.

#include <cstdint>
#include <memory>

#include "shell/app/ui/ControllerBase.h"
#include "shell/content/video/IVideoGameController.h"

namespace Velmoor::Video {

using App::IVideoGameController;
using App::VideoData;
using App::VideoQuality;
class TheaterInformer;

class TheaterController final
    : public App::ControllerInformerBase<TheaterInformer, TheaterController> {
 public:
  explicit TheaterController(Platform::Ref<TheaterInformer> informer)
      : ControllerInformerBase(std::move(informer)) {}

  void StartTheater(const Platform::Ref<VideoData>& videoData,
                    const std::shared_ptr<IVideoGameController>& gameController);
  void VideoWatchingProgressHandler(std::int32_t index, std::int32_t id, std::int32_t progress,
                                    VideoQuality quality);
  void Close();

  // "Low", "SD" or "HD".
  static const char* QualityName(VideoQuality quality);

 private:
  std::weak_ptr<IVideoGameController> _gameController;
};

}  // namespace Velmoor::Video
