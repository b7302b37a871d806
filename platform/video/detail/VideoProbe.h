#pragma once
// Reading a video's facts (length, frame rate, frame count, size) with libavformat. Local files
// are opened through the "file" protocol only and remote addresses through http(s) only, so a
// URL from outside cannot reach other protocols (concat, subfile, pipes, ...).

#include <cstdint>
#include <memory>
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

class VideoDecoder;

struct ProbeResult {
  ProbeResult();
  ~ProbeResult();
  ProbeResult(ProbeResult&&) noexcept;
  ProbeResult& operator=(ProbeResult&&) noexcept;

  bool ok = false;
  VideoInfo info;
  std::string error;                      // why it failed, for the player's error event
  std::unique_ptr<VideoDecoder> decoder;  // the opened video, ready to decode
};

// True for http and https addresses, which are probed away from the main thread.
bool IsRemoteUrl(const std::string& url);

// Opens the file or address, reads its first video stream's facts and opens its decoders. A stop
// request (remote only) abandons it; the decoder keeps the request for its reads.
ProbeResult ProbeVideo(const std::string& url, std::stop_token stop = {});

}  // namespace Platform::detail
