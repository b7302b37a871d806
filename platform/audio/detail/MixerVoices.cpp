/*
 * Hands out a fixed table of voice slots and renders the occupied ones by adding each, resampled
 * with linear interpolation, to one output block. A playback is known by its owner id, and a more
 * important one can take its slot at any Acquire, so a stored slot number means something only
 * while Owns confirms it. Mix locks the mutex itself, so it must not be called with the lock held.
 */
#include "platform/audio/detail/MixerVoices.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Platform::detail {

namespace {

// Jumps over a stretch that is not heard (a muted voice keeps its place in time).
void Skip(Voice& v, const ClipData& clip, double step, int frames) {
  v.cursor += step * frames;
  if (v.cursor >= 0 && v.cursor < clip.frames) return;
  if (!v.loop) {
    v.finished = true;
    return;
  }
  v.cursor = clip.WrapPosition(v.cursor);
}

void MixVoice(Voice& v, float* out, int frames, int channels, int sampleRate) {
  const ClipData& clip = *v.clip;
  if (clip.frames <= 0 || clip.channels <= 0) return;
  int first = 0;
  if (v.delay > 0) {
    // At 48000 Hz with 512-frame blocks, a delay of 0.02 s is a wait of 960: this block passes in
    // silence, and the next sees 448 left and starts at frame 448.
    double wait = v.delay * sampleRate;
    if (wait >= frames) {
      v.delay -= static_cast<double>(frames) / sampleRate;
      return;
    }
    first = static_cast<int>(std::lround(wait));  // the nearest frame
    v.delay = 0;
  }
  // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz output at pitch 1 moves 0.91875.
  const double step = static_cast<double>(v.pitch) * clip.frequency / sampleRate;
  if (std::abs(step) < 1e-9) return;  // pitch 0 holds the sound silent
  if (v.gain <= 0) {
    Skip(v, clip, step, frames - first);
    return;
  }
  // Panning only lowers the far side: pan 0.5 halves the left and leaves the right at full gain.
  const float left = v.gain * (v.pan > 0 ? 1 - v.pan : 1.0f);
  const float right = v.gain * (v.pan < 0 ? 1 + v.pan : 1.0f);
  const int cc = clip.channels;
  const float* samples = clip.samples.data();
  for (int f = first; f < frames; ++f) {
    double pos = v.cursor;
    if (pos < 0 || pos >= clip.frames) {
      if (!v.loop) {
        v.finished = true;
        return;
      }
      pos = clip.WrapPosition(pos);
    }
    int i0 = static_cast<int>(pos);
    // Wrapping a tiny negative position such as -1e-20 rounds to exactly `frames`; without this
    // the read would pass the buffer's end.
    if (i0 >= clip.frames) i0 = clip.frames - 1;
    const float frac = static_cast<float>(pos - i0);
    int i1 = i0 + 1;
    // A loop blends its last frame into its first; otherwise the last frame is held.
    if (i1 >= clip.frames) i1 = v.loop ? 0 : i0;
    const float* a = samples + static_cast<std::size_t>(i0) * cc;
    const float* b = samples + static_cast<std::size_t>(i1) * cc;
    float* frame = out + static_cast<std::size_t>(f) * channels;
    if (cc == 1) {
      const float s = a[0] + (b[0] - a[0]) * frac;
      if (channels == 1) {
        frame[0] += s * v.gain;
      } else {
        frame[0] += s * left;
        frame[1] += s * right;
        for (int ch = 2; ch < channels; ++ch) frame[ch] += s * v.gain;
      }
    } else if (channels == 1) {
      float sum = 0;
      for (int ch = 0; ch < cc; ++ch) sum += a[ch] + (b[ch] - a[ch]) * frac;
      frame[0] += sum / static_cast<float>(cc) * v.gain;
    } else {
      // Surplus clip channels are dropped, and surplus output channels get nothing from this
      // voice.
      const int shared = std::min(cc, channels);
      for (int ch = 0; ch < shared; ++ch) {
        const float s = a[ch] + (b[ch] - a[ch]) * frac;
        frame[ch] += s * (ch == 0 ? left : ch == 1 ? right : v.gain);
      }
    }
    v.cursor = pos + step;
  }
}

}  // namespace

MixerVoices& MixerVoices::Instance() {
  static MixerVoices voices;
  return voices;
}

std::uint64_t MixerVoices::NewOwnerId() {
  // Starts at 1 because 0 marks a free slot.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

int MixerVoices::Acquire(std::uint64_t owner, int priority) {
  int victim = -1;
  for (int i = 0; i < kCapacity; ++i) {
    const Voice& v = voices_[static_cast<std::size_t>(i)];
    if (v.owner == 0) {
      victim = i;
      break;
    }
    // Equal priority never displaces a voice: a request at 128 facing voices at 128, 200 and 250
    // takes the one at 250.
    if (v.priority > priority && (victim < 0 || v.priority > At(victim).priority)) victim = i;
  }
  if (victim < 0) return -1;
  Voice& v = At(victim);
  v = Voice{};
  v.owner = owner;
  v.priority = priority;
  return victim;
}

bool MixerVoices::Owns(int slot, std::uint64_t owner) const noexcept {
  // Without the check on 0, an owner id of 0 would match every free slot.
  return slot >= 0 && slot < kCapacity && owner != 0 &&
         voices_[static_cast<std::size_t>(slot)].owner == owner;
}

void MixerVoices::Release(int slot, std::uint64_t owner) {
  if (!Owns(slot, owner)) return;
  At(slot) = Voice{};
}

void MixerVoices::ReleaseAll() {
  for (Voice& v : voices_) v = Voice{};
}

int MixerVoices::ActiveCount() const noexcept {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.owner != 0; }));
}

void MixerVoices::Mix(float* out, int frames, int channels, int sampleRate) {
  std::fill_n(out, static_cast<std::size_t>(frames) * channels, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.owner == 0 || !v.clip || v.paused || v.finished) continue;
    MixVoice(v, out, frames, channels, sampleRate);
  }
}

}  // namespace Platform::detail
