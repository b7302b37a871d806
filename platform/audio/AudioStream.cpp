/*
 * Keeps a ring of samples that writers fill by frame number while one looping mixer voice reads
 * it. Write and Clear change the ring, and Follow acquires the voice, sets its gain and pitch and
 * corrects its cursor. The ring and the voice are touched under the mixer's mutex. The voice
 * shares ownership of the ring through data_, and slot_ counts only while the mixer confirms that
 * owner_ still holds it.
 */
#include "platform/audio/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/Errors.h"
#include "platform/audio/detail/AudioWorld.h"
#include "platform/audio/detail/ClipData.h"
#include "platform/audio/detail/MixerVoices.h"

namespace Platform {

namespace {
constexpr double kStreamDrift = 0.1;  // seconds
constexpr int kStreamPriority = 0;    // a video's sound is never the one dropped
}  // namespace

AudioStream::AudioStream(int channels, int frequency, double seconds)
    : owner_(detail::MixerVoices::NewOwnerId()) {
  // Written as !(seconds > 0) so that NaN is refused too. The 1e8 cap keeps the frame count within
  // an int.
  if (channels < 1 || channels > 8 || frequency <= 0 || !(seconds > 0) || seconds * frequency > 1e8)
    throw Base::ArgumentOutOfRangeException(
        "channels", "An audio stream needs 1 to 8 channels, a frequency and a length above 0.");
  data_ = std::make_shared<detail::ClipData>();
  data_->channels = channels;
  data_->frequency = frequency;
  // Rounding up gives at least one frame, so the modulo in Write never divides by zero. Four
  // seconds at 48000 Hz make 192000 frames.
  data_->frames = static_cast<int>(std::ceil(seconds * frequency));
  data_->samples.assign(static_cast<std::size_t>(data_->frames) * channels, 0.0f);
}

AudioStream::~AudioStream() { Stop(); }

int AudioStream::Channels() const noexcept { return data_->channels; }
int AudioStream::Frequency() const noexcept { return data_->frequency; }

void AudioStream::Write(std::int64_t firstFrame, std::span<const float> samples) {
  const auto channels = static_cast<std::size_t>(data_->channels);
  std::size_t skip = 0;
  // Skips the part before frame 0: firstFrame -10 in stereo drops 20 floats, and a block that ends
  // before frame 0 is ignored.
  if (firstFrame < 0) {
    skip = static_cast<std::size_t>(-firstFrame) * channels;
    if (skip >= samples.size()) return;
    firstFrame = 0;
  }
  samples = samples.subspan(skip);
  // Only the last ring's worth can be kept.
  const std::size_t ring = data_->samples.size();
  if (samples.size() > ring) {
    // Drops whole frames only, so channels stay aligned, and moves firstFrame on by as many so the
    // rest still lands in its own place.
    const std::size_t drop = (samples.size() - ring) / channels * channels;
    samples = samples.subspan(drop);
    firstFrame += static_cast<std::int64_t>(drop / channels);
  }
  // In a ring of 192000 frames, frame 200000 goes to frame 8000, which in stereo is sample 16000.
  const std::size_t start = static_cast<std::size_t>(firstFrame % data_->frames) * channels;
  std::lock_guard lock(detail::MixerVoices::Instance().Mutex());
  data_->WriteWrapped(start, samples.data(), samples.size());
}

void AudioStream::Clear() {
  std::lock_guard lock(detail::MixerVoices::Instance().Mutex());
  std::fill(data_->samples.begin(), data_->samples.end(), 0.0f);
}

void AudioStream::Follow(double seconds, bool playing, float speed) {
  detail::AudioWorld* world = detail::AudioWorld::Existing();
  const detail::Listening listening =
      world != nullptr ? world->CurrentListening() : detail::Listening{};
  auto& voices = detail::MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  // Ownership is asked anew on each call rather than inferred from slot_. With no voice and
  // nothing playing there is nothing to update, so none is acquired.
  const bool held = voices.Owns(slot_, owner_);
  if (!playing && !held) return;
  bool fresh = false;
  if (!held) {
    slot_ = voices.Acquire(owner_, kStreamPriority);
    // No voice was available; the next call while playing tries again.
    if (slot_ < 0) return;
    fresh = true;
    detail::Voice& v = voices.At(slot_);
    v.clip = data_;
    v.loop = true;
  }
  detail::Voice& v = voices.At(slot_);
  // Heard only with a listener, as every other sound.
  v.gain = listening.present ? listening.volume : 0.0f;
  // A negative or non-finite speed becomes 0, which pauses the voice below.
  v.pitch = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
  v.paused = !playing || listening.paused || v.pitch <= 0;
  if (!std::isfinite(seconds)) return;
  const double frames = data_->frames;
  const double wanted = data_->WrapPosition(std::max(seconds, 0.0) * data_->frequency);
  double drift = std::abs(v.cursor - wanted);
  // The shorter way round counts: with 192000 frames, a cursor at 191000 and a target of 1000 are
  // 2000 apart, not 190000. At 48000 Hz the limit is 4800, so that cursor stays.
  drift = std::min(drift, frames - drift);  // around the ring
  // A new or paused voice is placed exactly; a sounding one moves only past the limit, since each
  // move is a jump in the sound.
  if (fresh || v.paused || drift > kStreamDrift * data_->frequency) v.cursor = wanted;
}

void AudioStream::Stop() {
  auto& voices = detail::MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  voices.Release(slot_, owner_);
  slot_ = -1;
}

double AudioStream::VoiceSeconds() const {
  auto& voices = detail::MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  if (!voices.Owns(slot_, owner_)) return -1;
  return voices.At(slot_).cursor / data_->frequency;
}

}  // namespace Platform
