#pragma once
// SoundUtil: the front through which game code plays sounds. It forwards to the sound player and
// adds the global pitch, numbered looping flow channels and the device's media volume.
//
// Flow channels are extra audio sources, made on demand (a clone of the player's music template
// kept across scene loads) and numbered from 0; replaying the sound a channel already plays goes
// on without a restart, and a muted channel remembers what it was asked to play until unmuted.
// The global pitch, the music and the mixer do not reach them. Main thread only.

#include <optional>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Quarn::Sound {

struct SoundUtil {
  using Position = std::optional<Platform::Vector3>;

  struct FlowInfo {
    Platform::Ref<Platform::AudioSource> AudioSource;
    // The last sound asked for on the channel.
    Platform::Ref<Sound> PrevMusic;
  };

  // The asset plays on the player's default source at OverallSoundVolume.
  static AudioInfo Play(const Platform::Ref<Sound>& sound, float time = 0.0f);
  // An instance play of the asset at the position (default: the main camera's) with `volume` as
  // its volume factor; OverallSoundVolume is left as it is.
  static AudioInfo PlayInstance(const Platform::Ref<Sound>& sound, Position position = {},
                                float time = 0.0f, std::optional<float> duration = std::nullopt,
                                float volume = 1.0f);
  // A clip at the position (default: the sound player object's).
  static AudioInfo PlayInstance(const Platform::Ref<Platform::AudioClip>& clip,
                                Position position = {},
                                std::optional<float> duration = std::nullopt,
                                bool isLooping = false,
                                std::optional<float> startTime = std::nullopt);
  // The data's clip, volume and loop flag at the position (default: the sound player object's);
  // its Delay does not apply.
  static AudioInfo PlayInstance(const Sound::SoundData& soundData, Position position = {},
                                std::optional<float> startTime = std::nullopt);
  // On the caller's source through a borrowed-source task.
  static AudioInfo PlayInstance(const Sound::SoundData& soundData,
                                const Platform::Ref<Platform::AudioSource>& audioSource,
                                std::optional<float> startTime = std::nullopt);
  static AudioInfo PlayMusic(const Platform::Ref<Sound>& sound);
  static void StopMusic();

  // Plays the sound on channel `index` (made if needed). No value when the sound is missing,
  // already plays there, or the channel is muted (it is remembered for unmuting).
  static std::optional<AudioInfo> PlayFlow(const Platform::Ref<Sound>& sound, int index,
                                           int volume = 1, bool isLoop = true);
  static void StopFlow(int channel);
  // Stops and mutes the channel's source.
  static void MuteFlow(int channel);
  // Unmutes it and, when it is not playing, restarts the remembered sound at volume 1.
  static void UnmuteFlow(int channel);
  static void SetChannelMute(int channel, bool isMuted);
  // Makes the channel list when it is missing.
  static void Activate();
  // The channel, or none when it does not exist and `create` is false.
  static FlowInfo* GetFlow(int channel, bool create);

  // The device's media volume step (not a fraction).
  static float DeviceVolume();
  static bool IsDeviceSoundEnabled() { return DeviceVolume() > 0.001f; }

  // 1 at start. Setting it reaches the sources of every running audio task (of that exact kind)
  // and the music source; later plays use it too.
  static float GlobalPitch() noexcept { return _globalPitch; }
  static void SetGlobalPitch(float value);

 private:
  static inline float _globalPitch = 1.0f;
  static inline std::optional<std::vector<FlowInfo>> _flowInfos;
};

}  // namespace Quarn::Sound
