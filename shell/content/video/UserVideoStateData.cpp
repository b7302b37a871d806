/*
 * Binds each setting to a key built from the owner's prefix, so owners with different prefixes
 * keep separate values: "P" stores its quality under "P.VideoQuality".
 */
#include "shell/content/video/UserVideoStateData.h"

namespace Velmoor::App {

UserVideoStateData::UserVideoStateData(const std::string& prefix)
    : shownEpisodes_(prefix + ".ShownEpisodes"),
      savedVideoTime_(prefix + ".SavedVideoTime"),
      lastShownVideoIndex_(prefix + ".LastShownVideoIndex", -1),
      quality_(prefix + ".VideoQuality", VideoQuality::SD),
      subtitlesEnabled_(prefix + ".SubtitlesEnabled", false) {}

// These values repeat the constructor's defaults; change both together.
void UserVideoStateData::Reset() {
  shownEpisodes_.SetValue({});
  savedVideoTime_.SetValue({});
  lastShownVideoIndex_.SetValue(-1);
  quality_.SetValue(VideoQuality::SD);
}

}  // namespace Velmoor::App
