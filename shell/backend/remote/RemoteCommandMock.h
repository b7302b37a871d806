#pragma once
// A command without a request: Init sets Done, Start runs ProcessCommand and reports completion
// in the same call, Stop cancels. ErrorCode 0, no server message, Error "Unknown".

#include <string>

#include "framework/core/logging/ILogMessenger.h"
#include "shell/backend/remote/IRemoteCommand.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandMock : public IRemoteCommand, public Quarn::ILogMessenger {
 public:
  Base::Event<IRemoteCommand&>& Completed() override { return completed_; }
  Base::Event<IRemoteCommand&>& Delayed() override { return delayed_; }
  void Init(std::string serverUrl, std::shared_ptr<RemoteService> remoteService,
            CommandCallback onComplete) override;
  void Start() override;
  void Stop() override;
  CommandStatus Status() const override { return status_; }
  bool IsDone() const override { return status_ == CommandStatus::Done; }
  bool IsError() const override { return status_ == CommandStatus::Error; }
  int ErrorCode() const override { return 0; }
  std::string ServerErrorMessage() const override { return {}; }
  std::string Error() const override { return "Unknown"; }
  std::string Name() const override;
  float Delay() const override { return delay_; }
  void SetDelay(float seconds) override { delay_ = seconds; }
  const CommandParameters& Parameters() const override { return parameters_; }
  void SetParameters(CommandParameters parameters) override { parameters_ = std::move(parameters); }

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;

 protected:
  virtual void ProcessCommand() = 0;

 private:
  Base::Event<IRemoteCommand&> completed_;
  Base::Event<IRemoteCommand&> delayed_;
  CommandParameters parameters_;
  CommandStatus status_ = CommandStatus::Unknown;
  float delay_ = 0;
};

}  // namespace Velmoor::Rarerar::Remote
