#pragma once
// The video content's save record: the videos watched, the seconds reached per video, the last
// video shown in the list (-1: none yet) and the chosen quality (HD at first).

#include <cstdint>
#include <map>
#include <vector>

#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App {

struct VideoStateData {
  std::vector<std::int32_t> ShownEpisodes;
  std::map<std::int32_t, std::int32_t> SavedVideoTime;
  std::int32_t LastShownVideoIndex = -1;
  VideoQuality Quality = VideoQuality::HD;

  bool operator==(const VideoStateData&) const = default;
};

// The save controller of the content as the video state uses it (the account's content data
// controller for VideoStateData): the record, and FlushBuffers writing it.
class IVideoStateStorage {
 public:
  virtual ~IVideoStateStorage() = default;
  virtual VideoStateData& Data() = 0;
  virtual void FlushBuffers() = 0;
};

}  // namespace Velmoor::App
