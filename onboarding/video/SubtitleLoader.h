#pragma once
// Loads a subtitle file for the player view: an http(s) address by a web GET, waited for frame by
// frame; a local file read in the background. Either way the text, without a UTF-8 byte order
// mark, is parsed with CR LF line ends. The result is none when the load fails, logged as
//   "Error loading subtitle file from internet: " + the request's error
//   "Subtitle file not found: " + path
// and as "Subtitle path refused: " + path for a path that is neither http(s) nor a file under
// the app's content, data or cache folder (such a path is not opened). A download logs
// "Subtitles loaded:" with every line's ToString joined by ",".

#include <memory>
#include <string>

#include "platform/engine/Routine.h"

namespace Velmoor::Video {

class Subtitles;

struct SubtitleLoader {
  static constexpr const char* NewLine = "\r\n";

  // Fills *result when it ends (none on failure). Run it on a component.
  static Platform::Routine Load(std::string path,
                                std::shared_ptr<std::shared_ptr<Subtitles>> result);
};

}  // namespace Velmoor::Video
