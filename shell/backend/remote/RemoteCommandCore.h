#pragma once
// What every command keeps the same way, with or without a request: its two events, its status,
// the retry delay, the caller's parameters, its class name and the log colour.

#include <optional>
#include <string>

#include "framework/core/logging/ILogMessenger.h"
#include "shell/backend/remote/IRemoteCommand.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandCore : public IRemoteCommand, public Quarn::ILogMessenger {
 public:
  Base::Event<IRemoteCommand&>& Completed() override { return completed_; }
  Base::Event<IRemoteCommand&>& Delayed() override { return delayed_; }
  CommandStatus Status() const override { return status_; }
  bool IsDone() const override { return status_ == CommandStatus::Done; }
  bool IsError() const override { return status_ == CommandStatus::Error; }
  std::string Name() const override;
  float Delay() const override { return delay_; }
  void SetDelay(float seconds) override { delay_ = seconds; }
  const CommandParameters& Parameters() const override { return parameters_; }
  void SetParameters(CommandParameters parameters) override { parameters_ = std::move(parameters); }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.2f, 1.0f, 0.5f, 1.0f);
  }

 protected:
  RemoteCommandCore() = default;
  void SetStatus(CommandStatus status) noexcept { status_ = status; }

 private:
  Base::Event<IRemoteCommand&> completed_;
  Base::Event<IRemoteCommand&> delayed_;
  CommandParameters parameters_;
  CommandStatus status_ = CommandStatus::Unknown;
  float delay_ = 0;
};

}  // namespace Velmoor::Rarerar::Remote
