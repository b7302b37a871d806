#pragma once
// What the lectures' screen needs of the shared video player (the component of
// "Prefabs/UI/VideoUIView", which the video module supplies): start a video at a time, its
// progress, pausing on a lost connection, and its buttons. The player starts 2 s before the time
// it is given (at least at 0.01 s) from the address joined with the quality's file name.
//
// The events are multicast; a host that means to replace what was there (as the lectures do)
// clears the event before it subscribes.

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App::Parents {

// One video as the player is given it: its title key, its type and a file per quality.
struct PlayerVideoData {
  std::string TitleKey;
  std::int32_t Type = -1;
  std::string LowFile;
  std::string SdFile;
  std::string HdFile;
};

class VideoPlayerViewBase : public Platform::MonoBehaviour {
 public:
  static constexpr const char* ResourcePath = "Prefabs/UI/VideoUIView";

  virtual void StartVideo(const PlayerVideoData& video, const std::string& serverAddress,
                          VideoQuality quality, float startTime, bool canListNext,
                          bool canListPrevious) = 0;
  // Whole percent of the video played.
  virtual std::int32_t Percentage() const = 0;
  virtual float CurrentTime() const = 0;
  virtual void ConnectionAvailabilityChanged(bool available) = 0;
  virtual void HideSubtitleBtn() = 0;
  virtual void SetIsQualityChoiceDisabled(bool disabled) = 0;

  Base::Event<> OnBackClicked;
  Base::Event<> OnPrevVideoClicked;
  Base::Event<> OnNextVideoClicked;
  Base::Event<> OnError;

 protected:
  VideoPlayerViewBase() = default;
};

}  // namespace Velmoor::App::Parents
