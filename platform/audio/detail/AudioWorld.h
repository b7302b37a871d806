#pragma once
// The audio state of one engine: its enabled sources and listeners, the listener's global volume
// and pause, and the microphones. Made on first use and kept alive by its frame hook, so it ends
// with the engine that runs it and every test's engine starts with fresh audio.
//
// Each frame (render phase, after every script moved things) it feeds the microphones, moves the
// sources' time on and hands the mixer their current gains.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "platform/audio/detail/MicrophoneState.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioListener;
class AudioSource;
}  // namespace Platform

namespace Platform::detail {

// What the active listener hears with.
struct Listening {
  bool present = false;
  Vector3 position;
  Vector3 right = Vector3(1, 0, 0);
  float volume = 1;
  bool paused = false;
};

class AudioWorld {
 public:
  // The current engine's (made on first use); InvalidOperationException without an engine.
  static AudioWorld& Current();
  // Null when the current engine has none yet (or there is no engine).
  static AudioWorld* Existing();
  // Hands the mixer fresh gains after a global change (mixer parameter, listener volume).
  static void RefreshIfRunning();

  AudioWorld();
  ~AudioWorld();
  AudioWorld(const AudioWorld&) = delete;
  AudioWorld& operator=(const AudioWorld&) = delete;

  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);

  float ListenerVolume() const noexcept { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool ListenerPause() const noexcept { return listenerPause_; }
  void SetListenerPause(bool pause);

  Listening CurrentListening();
  // Writes one source's state to its mixer voices now.
  void Sync(AudioSource& source);
  void SyncAll();

  MicrophoneState& Microphones() noexcept { return microphones_; }

 private:
  void Update();

  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  float listenerVolume_ = 1;
  bool listenerPause_ = false;
  bool warnedNoListener_ = false;
  MicrophoneState microphones_;
  Base::Subscription hook_;
};

}  // namespace Platform::detail
