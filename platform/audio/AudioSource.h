#pragma once
// A sound emitter on a scene object: plays its clip (once, looping, or after a delay) and any
// number of overlapping one-shots, through an optional mixer group, heard by the active listener.
//
// Time follows the engine's real (unscaled) frame time times the pitch, so a time scale of 0
// does not stop sounds; AudioListener::SetPause does. A sound started during a frame advances
// from the next one. A non-looping clip that reaches its end stops in that frame (IsPlaying goes
// false, Time goes back to 0); a looping one wraps. IsPlaying is also true while one-shots or a
// delayed start are pending. Disabling the source (or deactivating its object) stops everything;
// enabling it plays the clip again when PlayOnAwake is set.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class AudioClip;
class AudioMixerGroup;

namespace detail {
class AudioWorld;
class MixerVoices;
struct ClipData;
struct Listening;
}  // namespace detail

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource final : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  // Changing the clip stops the clip playing (not the one-shots) and rewinds.
  Ref<AudioClip> Clip() const { return clip_; }
  void SetClip(Ref<AudioClip> clip);

  // Plays the clip from Time: a paused source resumes; a playing one restarts from the start,
  // unless Time was set since it started. A disabled source logs a warning and plays nothing.
  void Play();
  void PlayDelayed(float delaySeconds);
  // An overlapping play of `clip` at Volume * volumeScale that leaves Clip and Time alone; Loop
  // does not apply to it.
  void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot; Time goes back to 0.
  void Stop();
  // Pauses the clip and the one-shots playing now; UnPause resumes them.
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  bool Loop() const noexcept { return loop_; }
  void SetLoop(bool loop);
  float Volume() const noexcept { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const noexcept { return pitch_; }
  void SetPitch(float pitch);  // clamped to -3..3; below 0 plays backwards
  bool Mute() const noexcept { return mute_; }
  void SetMute(bool mute);

  // Position of the clip in seconds / in frames. Setting it clamps to the clip (0 when there is
  // none) and seeks a playing clip.
  float Time() const;
  void SetTime(float seconds);
  int TimeSamples() const;
  void SetTimeSamples(int samples);

  // The group this source plays through; none plays straight to the listener.
  Ref<AudioMixerGroup> OutputAudioMixerGroup() const { return output_; }
  void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group);

  bool PlayOnAwake() const noexcept { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // 0 is the most important, 256 the least; decides who is heard when voices run out.
  int Priority() const noexcept { return priority_; }
  void SetPriority(int priority);
  bool IgnoreListenerPause() const noexcept { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore);

  // 0 is a 2D sound; 1 is fully 3D: attenuated by distance to the listener and panned by
  // direction.
  float SpatialBlend() const noexcept { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float PanStereo() const noexcept { return panStereo_; }
  void SetPanStereo(float pan);  // -1 left .. 1 right
  float MinDistance() const noexcept { return minDistance_; }
  void SetMinDistance(float distance);
  float MaxDistance() const noexcept { return maxDistance_; }
  void SetMaxDistance(float distance);
  AudioRolloffMode RolloffMode() const noexcept { return rolloffMode_; }
  void SetRolloffMode(AudioRolloffMode mode);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::AudioWorld;
  friend void RegisterAudioTypes(Base::Reflection::Registry& registry);

  struct Playback {
    std::shared_ptr<detail::ClipData> data;
    std::uint64_t id = 0;  // its owner id with the mixer
    int slot = -1;         // mixer voice, -1 while it has none
    double position = 0;   // frames
    double delay = 0;      // seconds before it starts
    float volumeScale = 1;
    int startFrame = 0;  // engine frame it started in
    bool paused = false;
    bool seek = true;  // the mixer's cursor must be set from `position`
  };

  void StartClip(double delaySeconds);
  void StopMain();
  void Release(Playback& playback);
  void Refresh();
  // Frame work for the audio world: moves time on; false when nothing plays any more.
  void Advance(double seconds, int frame, bool listenerPaused);
  void Sync(detail::MixerVoices& voices, const detail::Listening& listening);
  bool Audible() const;
  // The clip data Time counts in: the playing clip's, else Clip's; null without either.
  const detail::ClipData* PositionData() const;

  // Serialized.
  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  bool playOnAwake_ = true;
  bool loop_ = false;
  bool mute_ = false;
  bool ignoreListenerPause_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  int priority_ = 128;
  float spatialBlend_ = 0;
  float panStereo_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;

  // Run time.
  Playback main_;
  bool playing_ = false;  // the clip plays (or waits for its delay)
  bool seeked_ = false;   // Time was set since the clip started
  std::vector<Playback> oneShots_;
  bool registered_ = false;
};

}  // namespace Platform
