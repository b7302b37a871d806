#pragma once
// The samples behind an AudioClip, shared with the mixer's voices so that a clip that is destroyed
// while it plays keeps its data until the voice lets go. Float samples, interleaved by channel.
// The buffer never changes size; writes to it (SetData, the microphone) take the mixer's lock
// because the audio thread may be reading it, main-thread reads need none.

#include <cmath>
#include <cstddef>
#include <vector>

namespace Platform::detail {

struct ClipData {
  int frames = 0;
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;  // frames * channels

  // Copies `count` values starting at interleaved index `start`, wrapping at the end of the
  // buffer (the engine's clips read and write around their end).
  void ReadWrapped(std::size_t start, float* out, std::size_t count) const;
  void WriteWrapped(std::size_t start, const float* in, std::size_t count);
  // A play position in frames (past either end) brought back into [0, frames), as a loop goes on.
  double WrapPosition(double position) const {
    position = std::fmod(position, static_cast<double>(frames));
    return position < 0 ? position + frames : position;
  }
};

}  // namespace Platform::detail
