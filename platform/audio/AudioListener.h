#pragma once
// The ears of the scene, usually on the main camera. Sounds are heard from the first listener
// enabled among those active (a second one logs a warning); with none active nothing is heard.
// The static volume and pause act on every source of the current engine: a paused listener
// holds every source that does not ignore it, time included.

#include "platform/engine/Behaviour.h"

namespace Platform {

class AudioListener final : public Behaviour {
 public:
  AudioListener();
  ~AudioListener() override;

  // 0..1 (clamped), 1 at start.
  static float Volume();
  static void SetVolume(float volume);
  static bool Pause();
  static void SetPause(bool pause);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace Platform
