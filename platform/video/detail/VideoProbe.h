#pragma once
// Reading a video's facts (length, frame rate, frame count, size) with libavformat. Local files
// are opened through the "file" protocol only and remote addresses through http(s) only, so a
// URL from outside cannot reach other protocols (concat, subfile, pipes, ...).

#include <cstdint>
#include <stop_token>
#include <string>

namespace Platform::detail {

struct VideoInfo {
  double length = 0;     // seconds; 0 when the container does not say
  double frameRate = 0;  // frames per second
  std::uint64_t frameCount = 0;
  int width = 0;
  int height = 0;
};

struct ProbeResult {
  bool ok = false;
  VideoInfo info;
  std::string error;  // why it failed, for the player's error event
};

// True for http and https addresses, which are probed away from the main thread.
bool IsRemoteUrl(const std::string& url);

// Opens the file or address and reads its first video stream. A stop request (remote only)
// abandons it.
ProbeResult ProbeVideo(const std::string& url, std::stop_token stop = {});

}  // namespace Platform::detail
