#pragma once
// Sound data as an asset: float samples in -1..1, interleaved by channel, at a fixed frequency.
// Clips come from Create (filled by code, as the microphone's buffer is) or are decoded from WAV,
// OGG, FLAC and the other formats libsndfile reads. A clip keeps its decoded samples in memory.
//
// Sample offsets count frames ("samples per channel"); GetData and SetData wrap around the clip's
// end.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/Object.h"

namespace Platform {

namespace detail {
struct ClipData;
}

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  // ArgumentOutOfRangeException unless lengthSamples, channels and frequency are above 0 (the
  // engine cannot make an empty clip) and the clip fits in memory. `stream` is recorded only:
  // every clip here holds its samples.
  static Ref<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                               bool stream = false);
  // Decodes a sound file; the clip is named after the file's stem. A missing, corrupt or
  // unsupported file is logged as an error and gives an empty handle.
  static Ref<AudioClip> Load(const std::filesystem::path& file);
  // The same from encoded bytes already in memory (a bundle entry, a download).
  static Ref<AudioClip> Decode(std::string name, std::span<const std::byte> encoded);
  // As Decode, but an unreadable sound throws Base::FormatException with the reason (for the
  // asset loaders, whose caller logs it with the file's location).
  static Ref<AudioClip> DecodeOrThrow(std::string name, std::span<const std::byte> encoded);

  float Length() const;  // seconds
  int Samples() const;   // frames
  int Channels() const;
  int Frequency() const;
  AudioDataLoadState LoadState() const noexcept { return AudioDataLoadState::Loaded; }

  // Fills `data` from frame `offsetSamples` on. False (logged) for a negative offset.
  bool GetData(std::span<float> data, int offsetSamples) const;
  // Writes `data` from frame `offsetSamples` on; safe while the clip plays.
  bool SetData(std::span<const float> data, int offsetSamples);

  // The shared sample buffer (the mixer and the microphone use it).
  const std::shared_ptr<detail::ClipData>& Data() const noexcept { return data_; }

  AudioClip(Key, std::string name, std::shared_ptr<detail::ClipData> data, bool stream);
  ~AudioClip() override;

 private:
  std::shared_ptr<detail::ClipData> data_;
  bool stream_ = false;
};

}  // namespace Platform
