#pragma once
// Sound that code feeds while it plays (a video's track), heard through one mixer voice straight
// to the listener (its volume and pause apply; no mixer group, no 3D).
//
// The samples sit in a ring a few seconds long, addressed by the stream's frame number, so a
// writer (any thread) puts each decoded stretch where it belongs and the voice reads around
// the ring. The owner tells Follow, on the main thread each frame, where playback stands; the
// voice starts from there and is moved back to it whenever the device's pace has drifted from
// that clock by more than a tenth of a second, so sound and picture stay in step.

#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

namespace detail {
struct ClipData;
}

class AudioStream {
 public:
  // ArgumentOutOfRangeException unless channels (1..8), frequency and seconds are above 0.
  AudioStream(int channels, int frequency, double seconds = 4);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  int Channels() const noexcept;
  int Frequency() const noexcept;

  // Any thread. Interleaved samples for the stream's frames from `firstFrame` on; what lies
  // before frame 0 is dropped.
  void Write(std::int64_t firstFrame, std::span<const float> samples);
  // Any thread. Silence everywhere (after a seek, so nothing from before it is heard).
  void Clear();

  // Main thread, each frame: playback stands at `seconds` and moves at `speed` (0 holds it).
  // While not playing the voice is paused; it is released when the stream goes.
  void Follow(double seconds, bool playing, float speed);
  // Main thread: lets the voice go now.
  void Stop();

  // The voice's place, in stream seconds modulo the ring (for tests); -1 without a voice.
  double VoiceSeconds() const;

 private:
  std::shared_ptr<detail::ClipData> data_;
  std::uint64_t owner_;
  int slot_ = -1;
};

}  // namespace Platform
