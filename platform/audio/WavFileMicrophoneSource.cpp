/*
 * Plays a decoded sound file as if it were microphone input. Start does the heavy work, decoding
 * the file, mixing it to mono and resampling it to the requested rate. Read then hands out as many
 * samples as the elapsed time calls for, moving next_ through the prepared buffer. Reading yields
 * nothing until a Start has succeeded, nor after Stop.
 */
#include "platform/audio/WavFileMicrophoneSource.h"

#include <cmath>

#include "base/Errors.h"
#include "base/File.h"
#include "platform/audio/detail/SoundFile.h"
#include "platform/engine/Debug.h"

namespace Platform {

WavFileMicrophoneSource::WavFileMicrophoneSource(std::filesystem::path file)
    : file_(std::move(file)) {}

bool WavFileMicrophoneSource::Start(int frequency) {
  // Everything is reset before the first check, so a failed Start leaves the source stopped and
  // empty, even after an earlier success.
  running_ = false;
  samples_.clear();
  next_ = 0;
  carry_ = 0;
  frequency_ = frequency;
  if (frequency <= 0) return false;
  const std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(file_);
  if (!bytes) {
    Debug::LogError("The microphone file '" + file_.string() + "' cannot be read.");
    return false;
  }
  detail::DecodedSound sound;
  try {
    sound = detail::DecodeSound(std::as_bytes(std::span<const std::uint8_t>(*bytes)));
  } catch (const Base::Exception& error) {
    Debug::LogError("The microphone file '" + file_.string() +
                    "' is not a sound: " + error.Message());
    return false;
  }
  const std::size_t frames = sound.samples.size() / static_cast<std::size_t>(sound.channels);
  std::vector<float> mono(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < sound.channels; ++c)
      sum += sound.samples[f * static_cast<std::size_t>(sound.channels) + c];
    // Averages the channels so the mix cannot exceed the loudest of them: 0.5 and 0.1 give 0.3.
    mono[f] = sum / static_cast<float>(sound.channels);
  }
  if (sound.frequency == frequency) {
    samples_ = std::move(mono);
  } else {
    // Source frames per output sample. From 22050 to 44100 Hz it is 0.5, so output 3 sits at 1.5,
    // halfway between source frames 1 and 2. i1 is held at the last frame, which has no successor
    // to blend with.
    const double ratio = static_cast<double>(sound.frequency) / frequency;
    const auto count = static_cast<std::size_t>(std::floor(frames / ratio));
    samples_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const double pos = i * ratio;
      const auto i0 = static_cast<std::size_t>(pos);
      const std::size_t i1 = std::min(i0 + 1, frames - 1);
      const auto frac = static_cast<float>(pos - static_cast<double>(i0));
      samples_[i] = mono[i0] + (mono[i1] - mono[i0]) * frac;
    }
  }
  running_ = true;
  return true;
}

void WavFileMicrophoneSource::Stop() { running_ = false; }

void WavFileMicrophoneSource::Read(double elapsedSeconds, std::vector<float>& samples) {
  if (!running_ || !(elapsedSeconds > 0)) return;
  // The fraction is carried over so that rounding does not slow the stream. At 44100 Hz, two
  // frames of 0.016 s want 705.6 and then 706.2 samples, and deliver 705 and 706.
  const double wanted = elapsedSeconds * frequency_ + carry_;
  const auto count = static_cast<std::size_t>(std::floor(wanted));
  carry_ = wanted - static_cast<double>(count);
  // next_ never passes the end of the buffer, so the subtraction cannot wrap below zero.
  const std::size_t fromFile = std::min(count, samples_.size() - next_);
  samples.insert(samples.end(), samples_.begin() + static_cast<std::ptrdiff_t>(next_),
                 samples_.begin() + static_cast<std::ptrdiff_t>(next_ + fromFile));
  next_ += fromFile;
  // Zeros make up the shortfall, so the count appended still matches the elapsed time.
  samples.insert(samples.end(), count - fromFile, 0.0f);
}

}  // namespace Platform
