#pragma once
// The checks the English hub runs before it shows itself, as the progress queue
// "MainMenuBeforeStartQueue" (its progress logged as "MainMenuBeforeStartQueue.Progress = {0}"):
// the microphone permission, the microphone itself (without one, "General_MicrophoneFail" once per
// program run, and the hub goes on without spoken questions), the device volume (a warning
// "CheckDynamics_Message" when the music stream is silent, at most once per program run), then
// Completed. The queue runs as a routine
// of the behaviour given to Start; destroying that behaviour's object stops it. Main thread only.

#include <memory>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Engine::Tasks {
class ProgressQueue;
}

namespace Velmoor::App::Wordvale {

class MainMenuStarter final : public std::enable_shared_from_this<MainMenuStarter> {
 public:
  static constexpr const char* QueueName = "MainMenuBeforeStartQueue";
  static constexpr const char* CheckDynamics_Message_Tid = "CheckDynamics_Message";
  static constexpr const char* General_MicrophoneFail_Tid = "General_MicrophoneFail";

  MainMenuStarter() = default;

  Base::Event<>& Completed() { return completed_; }
  void Start(const Platform::Ref<Platform::MonoBehaviour>& behaviour);

  const std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue>& Queue() const noexcept {
    return queue_;
  }
  // A new program run (tests): the next hub start checks the volume and the microphone again.
  static void ResetSoundVolumeChecked() noexcept {
    _soundVolumeChecked = false;
    _noMicrophoneShown = false;
  }

 private:
  struct WaitToken {
    bool Completed = false;
  };
  void CheckSoundVolume();
  void CheckMicrophone();

  static inline bool _soundVolumeChecked = false;
  static inline bool _noMicrophoneShown = false;
  Base::Event<> completed_;
  std::shared_ptr<WaitToken> _waitToken;
  std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue> queue_;
};

}  // namespace Velmoor::App::Wordvale
