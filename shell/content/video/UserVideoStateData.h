#pragma once
// What one owner (the parents' lectures, the classroom's videos) remembers of its videos, as
// five stored settings under the owner's prefix:
//
//   ShownEpisodes        prefix + ".ShownEpisodes"        episode ids          (empty)
//   SavedVideoTime       prefix + ".SavedVideoTime"       video id text -> s   (empty)
//   LastShownVideoIndex  prefix + ".LastShownVideoIndex"  int                  (-1)
//   Quality              prefix + ".VideoQuality"         VideoQuality number  (SD)
//   SubtitlesEnabled     prefix + ".SubtitlesEnabled"     bool                 (false)
//
// They load at their first use and save on every change; Reset puts all but SubtitlesEnabled
// back to their defaults. A stored value that cannot be read gives the default (the stored
// text stays until written).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/storage/StoredSetting.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App {

class UserVideoStateData {
 public:
  template <class T>
  using Setting = Quarn::Engine::Settings::StoredSetting<T>;

  explicit UserVideoStateData(const std::string& prefix);

  Setting<std::vector<std::int32_t>>& ShownEpisodes() noexcept { return shownEpisodes_; }
  Setting<std::map<std::string, float>>& SavedVideoTime() noexcept { return savedVideoTime_; }
  Setting<std::int32_t>& LastShownVideoIndex() noexcept { return lastShownVideoIndex_; }
  Setting<VideoQuality>& Quality() noexcept { return quality_; }
  Setting<bool>& SubtitlesEnabled() noexcept { return subtitlesEnabled_; }

  void Reset();

 private:
  Setting<std::vector<std::int32_t>> shownEpisodes_;
  Setting<std::map<std::string, float>> savedVideoTime_;
  Setting<std::int32_t> lastShownVideoIndex_;
  Setting<VideoQuality> quality_;
  Setting<bool> subtitlesEnabled_;
};

}  // namespace Velmoor::App
