#pragma once
// The decoding of one prepared video on a thread of its own, a few pictures ahead of the
// player's clock; its sound goes to an AudioStream as it is read, so the mixer has it ahead of
// time too. The player (main thread) asks for the picture at its time each frame and moves the
// sound's voice along.
//
// The picture at time t is the last one that starts at or before t. A player of a local file
// waits for it (the decoder is quick and this keeps every frame exact); one of a remote address
// shows what has arrived, so a slow network never holds the frame loop.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform {
class AudioStream;
}

namespace Platform::detail {

class VideoDecoder;

class VideoPlayback {
 public:
  // `frameRate` 0 when the video does not say; pictures are scaled to width x height (0 x 0:
  // only the sound is decoded).
  VideoPlayback(std::unique_ptr<VideoDecoder> decoder, double frameRate, int width, int height);
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // ---- main thread ----
  // Null for a video without sound.
  AudioStream* Sound() const noexcept { return sound_.get(); }
  // A new size for the pictures decoded from now on; true when it changed (seek then, to have
  // the current picture in it).
  bool SetSize(int width, int height);
  // Decoding goes on from `seconds`; what was decoded before is dropped.
  void Seek(double seconds);
  // Moves to the picture at `seconds`; true when that is a picture not shown before, whose
  // pixels (the size set, rows bottom to top) Pixels() then holds.
  bool Advance(double seconds, bool wait);
  const std::vector<Color32>& Pixels() const noexcept { return current_.pixels; }
  // Seconds of the picture Pixels() holds; -1 before the first.
  double PictureTime() const noexcept { return current_.serial < 0 ? -1 : current_.time; }
  // Why decoding stopped early; empty while it goes well.
  std::string Error() const;
  // The decoding reached the end of the input; `lastPicture` the time of its last picture.
  bool Ended(double& lastPicture) const;

 private:
  struct Picture {
    std::int64_t serial = -1;
    double time = 0;
    int width = 0, height = 0;
    std::vector<Color32> pixels;
  };

  void Run(std::stop_token stop);

  std::unique_ptr<VideoDecoder> decoder_;  // the worker's
  std::unique_ptr<AudioStream> sound_;
  double frameSeconds_;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Picture> queue_;
  std::uint64_t generation_ = 0;  // a seek starts a new one; older pictures are dropped
  bool seekDue_ = false;
  double seekTo_ = 0;
  int width_ = 0, height_ = 0;
  bool ended_ = false;
  double lastPicture_ = 0;
  std::string error_;

  Picture current_;          // main thread only
  std::int64_t shown_ = -1;  // main thread only
  std::jthread thread_;      // last: stopped and joined before the rest goes
};

}  // namespace Platform::detail
