#pragma once
// Sound: a configuration asset that knows how to play itself on an audio source. Game content
// refers to sounds through these rather than through raw clips: a kind carries one clip, a set
// of clips or one clip per interface language, with a volume factor, a minimum delay between two
// plays and a loop flag. Main thread only.

#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/ScriptableObject.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Quarn::Sound {

class Sound : public Platform::ScriptableObject {
 public:
  // One clip with its settings.
  struct SoundData {
    Platform::Ref<Platform::AudioClip> Clip;
    float Volume = 1.0f;
    // Seconds of game time that must pass between two plays of the asset.
    float Delay = 0.0f;
    bool IsLooping = false;
  };
  // The settings without a clip.
  struct SoundSetting {
    float Volume = 1.0f;
    float Delay = 0.0f;
    bool IsLooping = false;
  };

  // Plays on `source` at the volume factor; the handle has no task. The empty handle when the
  // asset refuses (no clip, or its replay delay has not passed).
  virtual AudioInfo Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                         float time = 0.0f, bool isInstance = true) = 0;
  // Runs the preload hook once per asset.
  void Preload();

 protected:
  Sound() = default;
  virtual void _preload() {}

 private:
  bool _isPrecached = false;
};

}  // namespace Quarn::Sound
