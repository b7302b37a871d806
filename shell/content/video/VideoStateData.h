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

}  // namespace Velmoor::App
