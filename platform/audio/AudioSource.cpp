/*
 * Keeps the playing state of one source, its clip and its one-shots, and copies it to mixer
 * voices. Each Playback has its own position, which Advance moves by frame time whether or not it
 * holds a voice; Sync then claims voices and writes gain, pan and pitch to them. A voice's cursor
 * is set only when `seek` is up, so in between the two run side by side. Setters store their value
 * and call Refresh, which has the audio world sync a registered source at once. Voices must be
 * given back through Release before a Playback is dropped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/detail/AudioWorld.h"
#include "platform/audio/detail/ClipData.h"
#include "platform/audio/detail/MixerVoices.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Platform {

namespace {

// Limits speed in both directions. A pitch of 0 is allowed and holds the position still, so such a
// sound does not reach its end.
constexpr float kMaxPitch = 3.0f;

// A play at negative pitch starts from the last frame, so that it runs backwards through the clip.
double StartPosition(const detail::ClipData& data, float pitch) {
  // The max keeps an empty clip at 0 instead of -1.
  return pitch < 0 ? std::max(data.frames - 1, 0) : 0;
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  // OnDisable has let go of everything unless the object never left the engine properly.
  {
    auto& voices = detail::MixerVoices::Instance();
    std::lock_guard lock(voices.Mutex());
    if (main_.slot >= 0) voices.Release(main_.slot, main_.id);
    for (Playback& p : oneShots_)
      if (p.slot >= 0) voices.Release(p.slot, p.id);
  }
  // Still set only when OnEnable ran without an OnDisable after it; the world must not keep a
  // pointer to a destroyed source.
  if (registered_)
    if (detail::AudioWorld* world = detail::AudioWorld::Existing()) world->RemoveSource(this);
}

// ---- playing --------------------------------------------------------------------------------

void AudioSource::SetClip(Ref<AudioClip> clip) {
  // Setting the same clip again changes nothing, so it plays on.
  if (clip == clip_) return;
  StopMain();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Cannot play a disabled audio source.", this);
    return;
  }
  // On a paused source Play resumes, one-shots included.
  const bool resume = playing_ && main_.paused;
  // `resume` is taken before this call, which clears the paused flag it depends on.
  UnPause();
  if (!resume) StartClip(0);
}

void AudioSource::PlayDelayed(float delaySeconds) {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Cannot play a disabled audio source.", this);
    return;
  }
  // Negative, infinite and NaN delays all start the clip without waiting.
  StartClip(std::isfinite(delaySeconds) ? std::max(delaySeconds, 0.0f) : 0.0);
}

void AudioSource::StartClip(double delaySeconds) {
  AudioClip* clip = clip_.Get();
  if (clip == nullptr) return;
  const std::shared_ptr<detail::ClipData>& data = clip->Data();
  // A stopped source starts at the stored position, which is 0 or what SetTime left there; a
  // playing one goes back to 0 unless it was sought. A start of 0 then becomes the last frame at
  // negative pitch: with 48000 frames, 47999.
  double start = playing_ && !seeked_ ? 0.0 : main_.position;
  if (start == 0) start = StartPosition(*data, pitch_);
  // The id is made once and kept through stops and restarts, whereas each one-shot gets a new one.
  if (main_.id == 0) main_.id = detail::MixerVoices::NewOwnerId();
  main_.data = data;
  main_.position = start;
  main_.delay = delaySeconds;
  main_.volumeScale = 1;
  main_.startFrame = Time::FrameCount();
  main_.paused = false;
  // A restart may still hold its voice from the previous play, whose cursor has to be moved to the
  // new start.
  main_.seek = true;
  playing_ = true;
  seeked_ = false;
  Refresh();
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
  AudioClip* shot = clip.Get();
  if (shot == nullptr) {
    Debug::LogError("PlayOneShot was called without a clip.", this);
    return;
  }
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Cannot play a disabled audio source.", this);
    return;
  }
  Playback p;
  p.data = shot->Data();
  p.id = detail::MixerVoices::NewOwnerId();
  p.position = StartPosition(*p.data, pitch_);
  // Only the lower end is limited, so a scale above 1 makes a one-shot louder than the source's
  // volume. NaN and infinity become 0.
  p.volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  p.startFrame = Time::FrameCount();
  oneShots_.push_back(std::move(p));
  Refresh();
}

// Takes the mixer lock itself. Without a voice it does nothing, so it can be called twice.
void AudioSource::Release(Playback& playback) {
  if (playback.slot >= 0) {
    auto& voices = detail::MixerVoices::Instance();
    std::lock_guard lock(voices.Mutex());
    voices.Release(playback.slot, playback.id);
  }
  playback.slot = -1;
}

void AudioSource::StopMain() {
  Release(main_);
  main_.data.reset();
  main_.position = 0;
  main_.delay = 0;
  main_.paused = false;
  playing_ = false;
  seeked_ = false;
}

void AudioSource::Stop() {
  StopMain();
  for (Playback& p : oneShots_) Release(p);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_) main_.paused = true;
  for (Playback& p : oneShots_) p.paused = true;
  Refresh();
}

void AudioSource::UnPause() {
  if (playing_) main_.paused = false;
  for (Playback& p : oneShots_) p.paused = false;
  Refresh();
}

bool AudioSource::IsPlaying() const {
  if (playing_ && !main_.paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const Playback& p) { return !p.paused; });
}

// ---- properties -----------------------------------------------------------------------------

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Refresh();
}

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetPitch(float pitch) {
  if (std::isnan(pitch)) return;
  pitch_ = std::clamp(pitch, -kMaxPitch, kMaxPitch);
  Refresh();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Refresh();
}

// While playing, the data comes from the Playback, so Time counts in the clip that is actually
// heard.
const detail::ClipData* AudioSource::PositionData() const {
  const detail::ClipData* data = playing_ ? main_.data.get() : nullptr;
  if (data == nullptr && clip_) data = clip_->Data().get();
  return data;
}

float AudioSource::Time() const {
  const detail::ClipData* data = PositionData();
  if (data == nullptr) return 0.0f;
  return static_cast<float>(main_.position / data->frequency);
}

int AudioSource::TimeSamples() const { return static_cast<int>(main_.position); }

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  const detail::ClipData* data = PositionData();
  if (data == nullptr) return;
  // Clamped as a double before the cast, because a huge time multiplied by the frequency would not
  // fit an int.
  SetTimeSamples(static_cast<int>(std::clamp(static_cast<double>(seconds) * data->frequency, 0.0,
                                             static_cast<double>(data->frames))));
}

void AudioSource::SetTimeSamples(int samples) {
  const detail::ClipData* data = PositionData();
  if (data == nullptr) return;
  main_.position = std::clamp(samples, 0, data->frames);
  // Makes the next Play start from here, even on a source that is already playing.
  seeked_ = true;
  if (playing_) {
    main_.seek = true;
    Refresh();
  }
}

void AudioSource::SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group) {
  output_ = std::move(group);
  Refresh();
}

void AudioSource::SetPriority(int priority) {
  priority_ = std::clamp(priority, 0, 256);
  Refresh();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  ignoreListenerPause_ = ignore;
  Refresh();
}

void AudioSource::SetSpatialBlend(float blend) {
  if (std::isnan(blend)) return;
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetPanStereo(float pan) {
  if (std::isnan(pan)) return;
  panStereo_ = std::clamp(pan, -1.0f, 1.0f);
  Refresh();
}

void AudioSource::SetMinDistance(float distance) {
  if (std::isnan(distance)) return;
  minDistance_ = std::max(distance, 0.0f);
  Refresh();
}

void AudioSource::SetMaxDistance(float distance) {
  if (std::isnan(distance)) return;
  maxDistance_ = std::max(distance, 0.0f);
  Refresh();
}

void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
  rolloffMode_ = mode;
  Refresh();
}

// ---- life cycle -----------------------------------------------------------------------------

void AudioSource::OnEnable() {
  // Registration comes before StartClip, whose closing Refresh does nothing on an unregistered
  // source.
  detail::AudioWorld::Current().AddSource(this);
  registered_ = true;
  if (playOnAwake_) StartClip(0);
}

void AudioSource::OnDisable() {
  // Gives back the voices of the clip and of every one-shot before the source leaves the world.
  Stop();
  if (detail::AudioWorld* world = detail::AudioWorld::Existing()) world->RemoveSource(this);
  registered_ = false;
}

void AudioSource::Refresh() {
  if (!registered_) return;
  if (detail::AudioWorld* world = detail::AudioWorld::Existing()) world->Sync(*this);
}

// ---- frame work -----------------------------------------------------------------------------

void AudioSource::Advance(double seconds, int frame, bool listenerPaused) {
  // Returning here freezes delays as well as positions.
  if (listenerPaused && !ignoreListenerPause_) return;
  double speed = pitch_;
  if (const AudioMixerGroup* group = output_.Get()) speed *= group->EffectivePitch();
  auto advance = [&](Playback& p, bool loop) {
    if (p.paused || p.startFrame == frame) return true;
    double left = seconds;
    // The delay runs in real seconds, unaffected by pitch, and the rest of the frame goes to the
    // clip. With a delay of 0.5 and frames of 0.375 s, the first leaves 0.125; the second uses
    // that up and plays 0.25 s, or 12000 frames at 48000 Hz and speed 1.
    if (p.delay > 0) {
      const double used = std::min(p.delay, left);
      p.delay -= used;
      left -= used;
      if (p.delay > 0) return true;
    }
    const detail::ClipData& data = *p.data;
    p.position += left * speed * data.frequency;
    // Leaving at either end finishes the sound, so backward play ends below 0.
    if (p.position >= 0 && p.position < data.frames) return true;
    if (!loop) return false;
    p.position = data.WrapPosition(p.position);
    return true;
  };
  if (playing_ && !advance(main_, loop_)) StopMain();
  for (auto it = oneShots_.begin(); it != oneShots_.end();) {
    if (advance(*it, false)) {
      ++it;
    } else {
      // Erasing alone would leave the voice taken, since a Playback does not release it on
      // destruction.
      Release(*it);
      it = oneShots_.erase(it);
    }
  }
}

bool AudioSource::Audible() const { return playing_ || !oneShots_.empty(); }

// Takes no lock, although it changes voices. Paused and muted sounds are written too: they keep
// competing for voices and are merely held or given a gain of 0.
void AudioSource::Sync(detail::MixerVoices& voices, const detail::Listening& listening) {
  if (!Audible()) return;
  float gain = mute_ || !listening.present ? 0.0f : volume_ * listening.volume;
  float pitch = pitch_;
  if (const AudioMixerGroup* group = output_.Get()) {
    gain *= group->EffectiveGain();
    pitch *= group->EffectivePitch();
  }
  float pan = panStereo_;
  if (spatialBlend_ > 0 && listening.present) {
    const Vector3 offset = Transform()->Position() - listening.position;
    const float distance = offset.Magnitude();
    const float nearest = minDistance_;
    // A maximum below the minimum counts as equal to it. Linear falls to 0 at the maximum: with 10
    // and 110, a distance of 60 gives 1 - 50/100 = 0.5. Logarithmic halves with each doubling
    // beyond the minimum and stops falling at the maximum: with 1 and 500 it stays at 0.002 from
    // there on.
    const float farthest = std::max(maxDistance_, nearest);
    float attenuation = 1.0f;
    if (distance > nearest) {
      if (rolloffMode_ == AudioRolloffMode::Linear)
        attenuation = farthest > nearest
                          ? std::clamp(1 - (distance - nearest) / (farthest - nearest), 0.0f, 1.0f)
                          : 0.0f;
      else
        attenuation = nearest / std::min(distance, farthest);
    }
    // Blends between no attenuation and the full effect: an attenuation of 0.5 at a blend of 0.5
    // gives 0.75.
    gain *= 1 + (attenuation - 1) * spatialBlend_;
    // A source at the listener's own position has no direction, so it is centred instead of
    // dividing by zero.
    const float side = distance > 1e-6f ? Vector3::Dot(offset / distance, listening.right) : 0;
    pan = std::clamp(panStereo_ * (1 - spatialBlend_) + side * spatialBlend_, -1.0f, 1.0f);
  }
  // Objects placed at infinity (or NaN) must not poison the mix.
  if (!std::isfinite(gain)) gain = 0;
  if (!std::isfinite(pan)) pan = 0;
  const bool held = listening.paused && !ignoreListenerPause_;
  auto write = [&](Playback& p, bool loop) {
    if (p.slot >= 0 && !voices.Owns(p.slot, p.id)) p.slot = -1;  // a more important sound took it
    if (p.slot < 0) {
      // With no voice to be had, the sound stays silent and tries again at the next sync. Once it
      // gets one, the seek makes it join at the position its own time has reached.
      p.slot = voices.Acquire(p.id, priority_);
      if (p.slot < 0) return;
      p.seek = true;
    }
    detail::Voice& v = voices.At(p.slot);
    if (v.clip != p.data) v.clip = p.data;
    v.priority = priority_;
    v.gain = gain * p.volumeScale;
    v.pan = pan;
    v.pitch = pitch;
    v.loop = loop;
    v.paused = p.paused || held;
    // Writing the cursor on every sync would pull the voice back to the position of the last
    // Advance, so it happens only after a start, a seek or a new voice.
    if (p.seek) {
      v.cursor = p.position;
      v.delay = p.delay;
      v.finished = false;
      p.seek = false;
    }
  };
  if (playing_) write(main_, loop_);
  for (Playback& p : oneShots_) write(p, false);
}

}  // namespace Platform
