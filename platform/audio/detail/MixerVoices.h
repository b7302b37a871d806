#pragma once
// The voices the mixer renders: one slot per sound that is audible now (a source's clip or one of
// its one-shots). The main thread owns the slots and sets their parameters; the audio device's
// thread renders them through AudioEngine::Mix and moves their cursors. Both sides hold the one
// lock only briefly (a parameter update, one mix call); Mix does not allocate.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/detail/ClipData.h"

namespace Platform::detail {

struct Voice {
  // Set by the main thread.
  std::shared_ptr<ClipData> clip;
  std::uint64_t owner = 0;  // the playback holding the slot; 0: free
  int priority = 128;       // 0 most important .. 256 least
  float gain = 0;           // linear, before panning
  float pan = 0;            // -1 left .. 1 right, on stereo outputs
  float pitch = 1;          // playback speed; negative plays backwards
  bool loop = false;
  bool paused = false;
  // Set by the main thread when a voice starts or seeks, then moved by the mixer.
  double cursor = 0;  // frames into the clip
  double delay = 0;   // seconds of silence before it starts
  bool finished = false;
};

class MixerVoices {
 public:
  static constexpr int kCapacity = 256;

  static MixerVoices& Instance();
  // Ids for playbacks, unique for the process.
  static std::uint64_t NewOwnerId();

  std::mutex& Mutex() noexcept { return mutex_; }

  // ---- main thread, lock held ----
  // A free slot, else the slot of a less important voice (a higher priority number), taken from
  // its owner; -1 when every slot holds a voice at least as important.
  int Acquire(std::uint64_t owner, int priority);
  bool Owns(int slot, std::uint64_t owner) const noexcept;
  Voice& At(int slot) noexcept { return voices_[static_cast<std::size_t>(slot)]; }
  // Frees the slot when `owner` still holds it.
  void Release(int slot, std::uint64_t owner);
  void ReleaseAll();
  int ActiveCount() const noexcept;

  // ---- any thread; takes the lock ----
  // Replaces out[0 .. frames*channels) with the mix of every voice.
  void Mix(float* out, int frames, int channels, int sampleRate);

 private:
  std::mutex mutex_;
  std::array<Voice, kCapacity> voices_{};
};

}  // namespace Platform::detail
