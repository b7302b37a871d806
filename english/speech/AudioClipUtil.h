#pragma once
// Engine clips as RIFF/WAVE files (16-bit PCM, a 44-byte header) for the developer test paths,
// and the sample edits of the speech path: silence trimming and normalising part of a buffer.
//
// Files written here declare the clip's frequency and channels; reading divides the 16-bit
// values by 32768 (the capture component's converters divide by 32767).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

struct AudioClipUtil {
  static constexpr std::size_t HeaderSize = 44;

  struct WAV {
    std::vector<float> Samples;  // interleaved, ChannelCount × SampleCount values
    int ChannelCount = 0;
    int SampleCount = 0;  // per channel
    int Frequency = 0;
  };

  // Writes the clip to `filename`, ".wav" appended unless it already ends so (any case), making
  // its folder. False (logged) for an empty handle; a file that cannot be written throws
  // Base::IOException.
  static bool Save(std::string filename, const Platform::Ref<Platform::AudioClip>& clip);
  // A clip "LoadedClip"; none, logged, for a missing file or bytes that are not a WAV file this
  // module can read.
  static Platform::Ref<Platform::AudioClip> Load(const std::filesystem::path& filepath);
  // The samples of WAV bytes. None, logged as "Not a valid WAV file.", unless the bytes start with
  // "RIFF", hold the header, declare channels and a frequency, and hold the PCM the header
  // declares with at least one sample.
  static std::optional<WAV> ReadWav(std::span<const std::uint8_t> bytes);
  static bool IsWavFile(std::span<const std::uint8_t> bytes);

  // A new clip "TempClip" of the clip's first Samples() values without the leading and trailing
  // samples whose magnitude is at most `threshold`; all of them when none is louder. None, logged,
  // for an empty handle.
  static Platform::Ref<Platform::AudioClip> TrimSilence(
      const Platform::Ref<Platform::AudioClip>& clip, float threshold);
  // The same over samples; none, logged, when there are no samples (the engine makes no empty
  // clip) or the channels or frequency are not above 0.
  static Platform::Ref<Platform::AudioClip> TrimSilence(std::span<const float> samples,
                                                        float threshold, int channels,
                                                        int frequency, bool stream);

  // Divides the `count` samples from `start` by their peak magnitude when it is above 0. Nothing
  // for a count of 0 or less; a part outside the buffer is logged and left alone.
  static void NormalizePart(std::span<float> buffer, int start, int count);

  // The steps of Save: a new file (replacing any) holding 44 zero bytes, the clip's samples as
  // 16-bit PCM after them, then the header over the zeros. A stream error throws
  // Base::IOException.
  static std::fstream CreateEmpty(const std::filesystem::path& filepath);
  static void ConvertAndWrite(std::ostream& stream, const Platform::AudioClip& clip);
  static void WriteHeader(std::ostream& stream, const Platform::AudioClip& clip);
};

}  // namespace Velmoor::App::Wordvale
