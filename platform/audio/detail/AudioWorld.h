#pragma once
// The audio state of one engine: its enabled sources and listeners, the listener's global volume
// and pause, and the microphones. The engine's "Audio" extension (AudioExtension.h), so it ends
// with the engine that runs it and every test's engine starts with fresh audio.
//
// Each frame (render phase, after every script moved things) it feeds the microphones, moves the
// sources' time on and hands the mixer their current gains.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/detail/MicrophoneState.h"
#include "platform/engine/EngineExtension.h"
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

class AudioWorld final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Audio";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static AudioWorld& Current();
  // Null without an engine or without the extension.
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
};

}  // namespace Platform::detail
