/*
 * Through this interface the player and the selection view read the videos, texts and templates,
 * report button presses and store progress. Shown marks and saved times are keyed by video id,
 * while the last shown video is kept as an index.
 */
#pragma once
// What the video player and its selection view ask of the running video content, in the
// interface's order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Transform.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App {

// Forward declarations are enough, since both types appear here only inside Ref and shared_ptr.
// IVideoPlayerViews.h declares this interface the same way, so neither header includes the other.
class IVideoPlayerController;
class IVideoSelectionView;

class IVideoGameController {
 public:
  virtual ~IVideoGameController() = default;

  virtual Base::Event<bool>& OnConnectionAvailableChanged() = 0;
  // None until the state made them.
  virtual Platform::Ref<IVideoSelectionView> VideoSelectionView() = 0;
  virtual std::shared_ptr<IVideoPlayerController> VideoController() = 0;
  virtual std::string MiniGame() const = 0;
  // Returns a new list by value, while Videos gives a reference that depends on the implementation
  // keeping its list.
  virtual std::vector<Platform::Ref<VideoData>> AvailableVideos() const = 0;
  virtual const std::vector<Platform::Ref<VideoData>>& Videos() const = 0;
  virtual Platform::Ref<Platform::Sprite> Background() const = 0;
  virtual std::string TitleLocalizationKey() const = 0;
  virtual std::string DescriptionLocalizationKey() const = 0;
  virtual std::int32_t LastShownVideoIndex() = 0;
  // The type is written App::VideoQuality because this method's name hides the plain one inside
  // the class.
  virtual App::VideoQuality VideoQuality() = 0;
  virtual bool IsSoundEnabled() const = 0;
  virtual Platform::Ref<Platform::Transform> VideoTransform() = 0;
  virtual Platform::Ref<Platform::GameObject> SelectionPrefab() const = 0;
  virtual Platform::Ref<Platform::GameObject> TheaterPrefab() const = 0;
  virtual std::string ServerUrl() const = 0;
  virtual std::int32_t MinStartSeconds() const = 0;
  virtual std::int32_t MinEndSeconds() const = 0;
  virtual void SaveVideoQuality(App::VideoQuality quality) = 0;
  virtual void SaveLastShownVideoIndex(std::int32_t index) = 0;
  virtual void SaveShownVideo(std::int32_t id) = 0;
  virtual bool VideoIsShown(std::int32_t id) = 0;
  virtual void BackButtonClicked() = 0;
  virtual void ExitButtonClicked() = 0;
  virtual float GetSavedVideoTime(std::int32_t id) = 0;
  // Takes whole seconds although GetSavedVideoTime returns a float, so a position of 12.7 s can
  // only be handed over as 12 or 13.
  virtual void SaveVideoTime(std::int32_t id, std::int32_t seconds) = 0;
  virtual void RemoveSavedVideoTime(std::int32_t id) = 0;
};

}  // namespace Velmoor::App
