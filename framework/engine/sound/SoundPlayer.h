#pragma once
// SoundPlayer: the one scene component through which the app's sounds reach the speaker. It owns
// the audio mixer with its exposed volume parameters ("masterVolume", "musicVolume", "fxVolume",
// in decibels), a default source for plain one-shots, two pools of audio tasks that give every
// instance sound a source of its own (one pool with sources cloned for its tasks, one that plays
// on a source the caller lends), and the single music source that lives across scene loads.
//
// Every play returns an AudioInfo by value; the empty handle means nothing plays. Positions
// default to the main camera's (the origin without one). Pitches follow SoundUtil::GlobalPitch.
// Tasks and sources are made once and reused, never destroyed: a task that ends goes back to its
// pool with its object off and its source at volume 1.
//
// A player made without a template (no mixer, no source templates) still plays: it makes plain
// sources under itself, and the mixer operations then change nothing. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/core/pools/Pool.h"
#include "framework/core/runtime/MonoSingleton.h"
#include "framework/engine/EngineTypes.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/AudioTask.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioClip;
class AudioMixer;
class AudioSource;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {

class Sound;

class SoundPlayer final : public MonoSingleton<SoundPlayer> {
 public:
  using Position = std::optional<Platform::Vector3>;
  using TaskPool = Pooling::Pool<AudioTask>;

  SoundPlayer() = default;

  // ---- sound assets ---------------------------------------------------------------------------

  // The asset plays on `source` (missing or dead: the default source) at `volume` (default:
  // OverallSoundVolume).
  AudioInfo PlaySound(const Platform::Ref<Sound>& sound,
                      Platform::Ref<Platform::AudioSource> source = {}, float time = 0.0f,
                      bool isInstance = false, std::optional<float> volume = std::nullopt);
  // A one-shot of the clip on `source` (or the default source), switched on first.
  void PlaySound(const Platform::Ref<Platform::AudioClip>& clip,
                 Platform::Ref<Platform::AudioSource> source = {});
  // An instance play: the asset plays on an own-source task at the position (default: the main
  // camera's) at `volume` (default: OverallSoundVolume); a duration above 0 ends it then. A
  // refusing asset hands its task straight back.
  AudioInfo PlaySoundInstance(const Platform::Ref<Sound>& sound, Position position = {},
                              float time = 0.0f, std::optional<float> duration = std::nullopt,
                              std::optional<float> volume = std::nullopt);
  static void Play(const Platform::Ref<Sound>& sound, Position position = {});
  static AudioInfo PlayInstance(const Platform::Ref<Sound>& sound,
                                const Platform::Ref<Platform::Transform>& transform);
  static AudioInfo PlayInstance(const Platform::Ref<Sound>& sound, Position position,
                                std::optional<float> duration = std::nullopt);

  // ---- clips ----------------------------------------------------------------------------------

  // Loops when isLopping (a duration is then ignored); with no duration plays to its end; with a
  // duration above 0 ends after it; with a duration of 0 or below loops until stopped. The volume
  // is taken as given; a delay other than 0 delays the start.
  static AudioInfo PlayInstance(const Platform::Ref<Platform::AudioClip>& clip,
                                Position position = {},
                                std::optional<float> duration = std::nullopt,
                                std::optional<bool> isLopping = std::nullopt,
                                std::optional<float> startTime = std::nullopt, float volume = 1.0f,
                                float delay = 0.0f);
  AudioInfo PlaySoundInstance(const Platform::Ref<Platform::AudioClip>& clip, Position position,
                              std::optional<float> duration, std::optional<bool> isLopping,
                              std::optional<float> startTime, float volume = 1.0f,
                              float delay = 0.0f);
  // On the caller's source through a borrowed-source task (the source is moved to the position
  // and switched off when the task ends).
  AudioInfo PlaySoundInstance(const Platform::Ref<Platform::AudioSource>& audioSource,
                              const Platform::Ref<Platform::AudioClip>& clip,
                              Position position = {}, std::optional<float> duration = std::nullopt,
                              std::optional<bool> isLopping = std::nullopt,
                              std::optional<float> startTime = std::nullopt, float volume = 1.0f,
                              float delay = 0.0f);
  // The clip play on the given task.
  AudioInfo PlaySoundInstance(const std::shared_ptr<AudioTask>& audioTask,
                              const Platform::Ref<Platform::AudioClip>& clip, Position position,
                              std::optional<float> duration, std::optional<bool> isLopping,
                              std::optional<float> startTime, float volume = 1.0f,
                              float delay = 0.0f);

  // ---- music ----------------------------------------------------------------------------------

  AudioInfo PlayMusic(const Platform::Ref<Sound>& sound, float volume = 1.0f);
  AudioInfo PlayMusic(const Platform::Ref<Platform::AudioClip>& clip,
                      std::optional<bool> isLopping = std::nullopt,
                      std::optional<float> startTime = std::nullopt, float volume = 1.0f);
  void StopMusic();
  bool IsPlayingMusic() const;
  void SetMusicPitch(float value);
  // The music source, made on the first music play.
  const Platform::Ref<Platform::AudioSource>& MusicAudioSource() const noexcept {
    return _musicAudioSource;
  }

  // ---- mixer ----------------------------------------------------------------------------------

  // 0 dB when enabled, -80 dB when not.
  void SetMusicEnabled(bool isEnabled);
  void SetSoundEnabled(bool isEnabled);
  void ApplySettings(bool isMusicEnabled, bool isSoundEnabled);
  // Linear in decibels: -80 dB at 0 (and below), 0 dB at 1 (and above).
  void ApplyMasterVolume(float value);

  // The volume factor of sound assets played through PlaySound without their own; setting it
  // changes no sound already playing.
  float OverallSoundVolume() const noexcept { return _overallSoundVolume; }
  void SetOverallSoundVolume(float value) noexcept { _overallSoundVolume = value; }
  const Platform::Ref<Platform::AudioMixer>& AudioMixer() const noexcept { return _mixer; }
  const Platform::Ref<Platform::AudioSource>& DefaultMusicAudioSourcePrefab() const noexcept {
    return _defaultMusicAudioSourcePrefab;
  }
  bool IsLogging() const noexcept { return _isLogging; }

  // The default source of plain one-shots (made under the player when none was set).
  Platform::Ref<Platform::AudioSource> DefaultAudioSource();
  // The pools (class-wide; a new player replaces them).
  static const std::shared_ptr<TaskPool>& DefaultAudioSourceAudioTaskPool() {
    return _defaultAudioSourceAudioTaskPool;
  }
  static const std::shared_ptr<TaskPool>& EmptyAudioSourceAudioTaskPool() {
    return _emptyAudioSourceAudioTaskPool;
  }

  static inline const std::string LogPrefix = "<b>SoundPlayer</b>";

 protected:
  void OnAwake() override;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  static Platform::Vector3 DefaultPosition();
  std::shared_ptr<AudioTask> TakeOwnSourceTask();
  Platform::Ref<Platform::AudioSource> EnsureMusicSource();
  // A plain source under the player, for a player made without templates.
  Platform::Ref<Platform::AudioSource> MakeSource(
      const Platform::Ref<Platform::AudioSource>& prefab, const char* name, bool underPlayer);
  void SetVolumeParameter(const std::string& name, float decibels);

  std::string _fxVolumeParameterName = "fxVolume";
  std::string _musicVolumeParameterName = "musicVolume";
  std::string _masterVolume = "masterVolume";
  Platform::Ref<Platform::AudioMixer> _mixer;
  Platform::Ref<Platform::AudioSource> _defaultAudioSource;
  Platform::Ref<Platform::AudioSource> _defaultAudioInstancePrefab;
  Platform::Ref<Platform::AudioSource> _defaultMusicAudioSourcePrefab;
  bool _isLogging = false;
  // 1 for a player made without a template, so that its sounds are heard.
  float _overallSoundVolume = 1.0f;
  bool _isSoundCached = false;
  Platform::Ref<Platform::AudioSource> _musicAudioSource;

  static inline std::shared_ptr<TaskPool> _defaultAudioSourceAudioTaskPool;
  static inline std::shared_ptr<TaskPool> _emptyAudioSourceAudioTaskPool;
};

}  // namespace Quarn::Sound
