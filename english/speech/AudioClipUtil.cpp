/*
 * Writes clips to WAV files, reads them back, and trims or normalises samples. Save runs
 * CreateEmpty, ConvertAndWrite and WriteHeader on one stream in that order, because the header
 * needs the final file length. Load goes through ReadWav, which checks the bytes before any clip
 * is made. A failed write throws, while unusable input is logged and gives an empty result.
 */
#include "english/speech/AudioClipUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <utility>

#include "base/Errors.h"
#include "base/File.h"
#include "base/Format.h"
#include "english/speech/detail/Pcm16.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr std::string_view kInvalidWav = "Not a valid WAV file.";

// The part of `samples` from the first to the last sample louder than `threshold`; all of them
// when none is.
std::span<const float> WithoutQuietEnds(std::span<const float> samples, float threshold) {
  // The magnitude is compared, so negative peaks count as loud; a sample equal to the threshold is
  // quiet.
  auto loud = [threshold](float sample) { return std::fabs(sample) > threshold; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // Without a loud sample the reverse search would end at the beginning, giving a range whose end
  // lies before its start.
  if (first == samples.end()) return samples;
  // base() points one past the last loud sample, which is the exclusive end needed. At a threshold
  // of 0.1, {0, 0.3, 0, -0.4, 0} becomes {0.3, 0, -0.4}: quiet samples in the middle stay.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  return {first, last};
}

void ThrowIfFailed(const std::ios& stream, const std::filesystem::path& file) {
  if (!stream) throw Base::IOException("Could not write the WAV file " + file.string());
}

}  // namespace

bool AudioClipUtil::Save(std::string filename, const Platform::Ref<Platform::AudioClip>& clip) {
  if (!clip) {
    Quarn::LogUtil::LogError("Save: no clip to write to " + filename);
    return false;
  }
  // Only this copy is lowercased, so the name keeps its case: "Take.WAV" stays as it is and "take"
  // becomes "take.wav".
  std::string lower = filename;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!lower.ends_with(".wav")) filename += ".wav";
  Quarn::LogUtil::Log("Save file " + filename);

  const std::filesystem::path file(filename);
  std::error_code error;
  // A bare file name has no folder to make, and the error code then stays clear. Passing the code
  // keeps the filesystem library from throwing its own exception type for a folder that cannot be
  // made.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    throw Base::IOException("Could not make the folder of " + filename + ": " + error.message());

  std::fstream stream = CreateEmpty(file);
  ConvertAndWrite(stream, *clip);
  WriteHeader(stream, *clip);
  stream.close();
  // Closing flushes what is still buffered, so a full disk may show only now.
  ThrowIfFailed(stream, file);
  return true;
}

std::fstream AudioClipUtil::CreateEmpty(const std::filesystem::path& filepath) {
  std::fstream stream(filepath, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
  ThrowIfFailed(stream, filepath);
  // The zeros hold the header's place, so the samples that follow start at byte 44.
  const std::array<char, HeaderSize> zeros{};
  stream.write(zeros.data(), zeros.size());
  ThrowIfFailed(stream, filepath);
  return stream;
}

void AudioClipUtil::ConvertAndWrite(std::ostream& stream, const Platform::AudioClip& clip) {
  // Samples() counts per channel: 100 samples in 2 channels are 200 interleaved floats and 400
  // bytes.
  std::vector<float> samples(static_cast<std::size_t>(clip.Samples()) *
                             static_cast<std::size_t>(clip.Channels()));
  clip.GetData(samples, 0);
  std::vector<std::uint8_t> bytes(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) detail::PutPcm16(&bytes[i * 2], samples[i]);
  // The bytes go to the current position, which after CreateEmpty is just behind the header space.
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw Base::IOException("Could not write the WAV samples of " + clip.Name());
}

void AudioClipUtil::WriteHeader(std::ostream& stream, const Platform::AudioClip& clip) {
  // The length is taken from the end of the stream, so the samples must already be written. For
  // 100 samples in 2 channels it is 444, with a data length of 400.
  stream.seekp(0, std::ios::end);
  const auto fileLength = static_cast<std::uint32_t>(stream.tellp());
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  const auto frequency = static_cast<std::uint32_t>(clip.Frequency());
  std::array<std::uint8_t, HeaderSize> header{};
  detail::WriteWavHeader(header,
                         {.fileLength = fileLength,
                          .channels = static_cast<std::uint16_t>(channels),
                          .sampleRate = frequency,
                          .byteRate = frequency * channels * 2,
                          .blockAlign = static_cast<std::uint16_t>(channels * 2),
                          .dataLength = channels * static_cast<std::uint32_t>(clip.Samples()) * 2});
  // Going back to the start overwrites the 44 placeholder bytes and leaves the samples alone.
  stream.seekp(0, std::ios::beg);
  stream.write(reinterpret_cast<const char*>(header.data()), header.size());
  if (!stream) throw Base::IOException("Could not write the WAV header of " + clip.Name());
}

Platform::Ref<Platform::AudioClip> AudioClipUtil::Load(const std::filesystem::path& filepath) {
  const auto bytes = Base::File::ReadAllBytes(filepath);
  if (!bytes) {
    Quarn::LogUtil::LogError("File not found at: " + filepath.string());
    return nullptr;
  }
  auto wav = ReadWav(*bytes);
  // ReadWav has already logged the reason.
  if (!wav) return nullptr;
  auto clip = Platform::AudioClip::Create("LoadedClip", wav->SampleCount, wav->ChannelCount,
                                          wav->Frequency);
  clip->SetData(wav->Samples, 0);
  return clip;
}

std::optional<AudioClipUtil::WAV> AudioClipUtil::ReadWav(std::span<const std::uint8_t> bytes) {
  detail::WavLayout layout;
  // The layout is parsed only once the "RIFF" mark is found.
  if (!IsWavFile(bytes) || !detail::ReadWavLayout(bytes, layout)) {
    Quarn::LogUtil::LogError(kInvalidWav);
    return std::nullopt;
  }
  // The division drops an incomplete last frame: 10 data bytes in 2 channels give 10 / 4 = 2
  // samples per channel.
  const std::size_t perChannel =
      layout.dataLength / (static_cast<std::size_t>(layout.channels) * 2);
  if (perChannel == 0) {
    Quarn::LogUtil::LogError(kInvalidWav);
    return std::nullopt;
  }
  WAV wav;
  wav.ChannelCount = layout.channels;
  wav.SampleCount = static_cast<int>(perChannel);
  wav.Frequency = layout.frequency;
  // Sized from whole frames and not from the data length, so the loop below never reads a partial
  // frame.
  wav.Samples.resize(perChannel * static_cast<std::size_t>(layout.channels));
  const std::uint8_t* pcm = bytes.data() + HeaderSize;
  // With 32768 as divisor, -32768 becomes exactly -1 and 32767 stays just under 1.
  for (std::size_t i = 0; i < wav.Samples.size(); ++i)
    wav.Samples[i] = detail::FromPcm16(pcm + i * 2, 32768.0f);
  return wav;
}

bool AudioClipUtil::IsWavFile(std::span<const std::uint8_t> bytes) {
  // The size test comes first, so the four reads stay inside the bytes. Nothing after the mark is
  // checked here.
  return bytes.size() >= 4 && bytes[0] == 'R' && bytes[1] == 'I' && bytes[2] == 'F' &&
         bytes[3] == 'F';
}

Platform::Ref<Platform::AudioClip> AudioClipUtil::TrimSilence(
    const Platform::Ref<Platform::AudioClip>& clip, float threshold) {
  if (!clip) {
    Quarn::LogUtil::LogError("TrimSilence: no clip to trim.");
    return nullptr;
  }
  std::vector<float> samples(static_cast<std::size_t>(clip->Samples()));
  clip->GetData(samples, 0);
  return TrimSilence(samples, threshold, clip->Channels(), clip->Frequency(), false);
}

Platform::Ref<Platform::AudioClip> AudioClipUtil::TrimSilence(std::span<const float> samples,
                                                              float threshold, int channels,
                                                              int frequency, bool stream) {
  if (samples.empty()) {
    Quarn::LogUtil::LogError("TrimSilence: no samples to trim.");
    return nullptr;
  }
  if (channels <= 0 || frequency <= 0) {
    Quarn::LogUtil::LogError(
        Base::Format("TrimSilence: a clip needs channels and a frequency above 0, not {0} and {1}.",
                     channels, frequency));
    return nullptr;
  }
  // The result is a view into the caller's samples, not a copy. It is never empty, because either
  // one loud sample remains or everything is kept.
  const auto kept = WithoutQuietEnds(samples, threshold);
  auto clip = Platform::AudioClip::Create("TempClip", static_cast<int>(kept.size()), channels,
                                          frequency, stream);
  clip->SetData(kept, 0);
  return clip;
}

void AudioClipUtil::NormalizePart(std::span<float> buffer, int start, int count) {
  if (count <= 0) return;
  // A negative start is ruled out before the casts, and start is compared with the size before the
  // subtraction, so the subtraction cannot wrap. Comparing count with the remaining room also
  // avoids overflow in start + count.
  if (start < 0 || static_cast<std::size_t>(start) > buffer.size() ||
      static_cast<std::size_t>(count) > buffer.size() - static_cast<std::size_t>(start)) {
    Quarn::LogUtil::LogError(Base::Format(
        "NormalizePart: the part at {0} of {1} samples lies outside the buffer of {2}.", start,
        count, buffer.size()));
    return;
  }
  const auto part =
      buffer.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
  float peak = 0.0f;
  for (float sample : part) peak = std::max(peak, std::fabs(sample));
  // A silent part stays as it is; dividing by a zero peak would turn its samples into NaN.
  if (peak <= 0.0f) return;
  // A part of {0.1, -0.5, 0.25} has a peak of 0.5 and becomes {0.2, -1, 0.5}. Samples outside the
  // part are not changed.
  for (float& sample : part) sample /= peak;
}

}  // namespace Velmoor::App::Wordvale
