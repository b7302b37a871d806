#pragma once
// Decoding one opened video: pictures by libavcodec, scaled by libswscale to the target's size
// (RGBA, rows bottom to top as the engine's textures; the picture fills the width and is cropped
// or bordered in black above and below as its shape asks), sound by libavcodec and
// libswresample to float samples at the track's own rate, at most two channels. One thread at a
// time uses a decoder.
//
// A damaged stretch is skipped as long as the decoders find something to show after it; a run
// of undecodable packets, or a read error, ends the decoding with an error.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

struct AVFormatContext;

namespace Platform::detail {

// What the input's interrupt callback reads: the input's reads copy its address when it opens, so
// it lives as long as the input; the thread reading swaps its own stop token in.
struct VideoInterrupt {
  std::stop_token stop;
  static int Check(void* self);  // the callback
};

class VideoDecoder {
 public:
  using SoundSink = std::function<void(std::int64_t firstFrame, std::span<const float> samples)>;

  // Takes over the opened input (closing it when it fails) with its interrupt state and opens
  // the decoders of its video stream `videoStream` and of its first sound stream, when it has
  // one. Null, with `error` saying why, when the video cannot be decoded.
  static std::unique_ptr<VideoDecoder> Open(AVFormatContext* input,
                                            std::unique_ptr<VideoInterrupt> interrupt,
                                            int videoStream, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  bool HasSound() const noexcept;
  int SoundChannels() const noexcept;
  int SoundFrequency() const noexcept;
  // Where the sound goes as it is decoded, in frames of the sound's own rate from the start.
  void SetSoundSink(SoundSink sink);

  // A stop request on `stop` abandons a read that waits (on the network), as an error.
  void SetStop(std::stop_token stop);

  // Reading goes on from the key frame at or before `seconds`.
  void Seek(double seconds);

  enum class Result { Picture, End, Error };
  // Reads and decodes up to the next picture; `seconds` is its time from the start.
  Result Next(double& seconds);
  // The last picture, scaled into width x height pixels.
  void Scale(int width, int height, std::vector<Color32>& pixels);
  const std::string& Error() const noexcept;

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::detail
