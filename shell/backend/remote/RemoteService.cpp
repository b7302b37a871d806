#include "shell/backend/remote/RemoteService.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "platform/engine/Time.h"
#include "shell/app/Config.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/commands/GetAccountV3DataRemoteCommand.h"
#include "shell/backend/commands/GuestSignUpRemoteCommandV3.h"
#include "shell/backend/commands/RemoteCommandEmailSharingV4.h"
#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

using Quarn::LogUtil;

RemoteService::RemoteService() = default;
RemoteService::~RemoteService() = default;

std::optional<std::string> RemoteService::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("RemoteService");
  return name;
}

std::optional<Platform::Color> RemoteService::LogColor() const {
  return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
}

void RemoteService::Initialize() {
  authInfo_ = Get<Account::AuthInfoProvider>();
  account_ = Get<Account::AccountBase>();
  utcServerTime_ = Base::DateTime::UtcNow();
  OnInitialize();
}

void RemoteService::Dispose() { disposed_ = true; }

bool RemoteService::OfflineMode() {
  Platform::Ref<App::Config> config = App::Config::Instance();
  // Without a configuration there is no backend to talk to.
  return !config || !config->EnvConfig() || config->EnvConfig()->OfflineMode();
}

void RemoteService::SetServerTime(const Base::DateTime& serverTime,
                                  const Base::DateTime& deviceNow) {
  utcServerTime_ = serverTime;
  deltaTime_ = serverTime - deviceNow;
}

std::string RemoteService::ServerUrl() {
  const std::vector<std::string> endPoints = App::Config::GetRemoteServiceEndPoint();
  if (selectedEndPointIndex_ >= endPoints.size()) {
    selectedEndPointIndex_ = 0;
    connectionErrorCounter_ = 0;
  }
  return endPoints.empty() ? std::string() : endPoints[selectedEndPointIndex_];
}

void RemoteService::IncreaseConnectionError() {
  ++connectionErrorCounter_;
  LogUtil::Log(*this, Base::Format("Increase connection error {0}", connectionErrorCounter_));
  if (connectionErrorCounter_ < MaxErrorRequestsAmount) return;
  connectionErrorCounter_ = 0;
  const std::size_t count = App::Config::GetRemoteServiceEndPoint().size();
  ++selectedEndPointIndex_;
  if (selectedEndPointIndex_ >= count) selectedEndPointIndex_ = 0;
  LogUtil::Log(*this, "Switch to " + ServerUrl());
}

// ---- commands ---------------------------------------------------------------------------------

std::shared_ptr<IRemoteCommand> RemoteService::StartRemoteCommand(
    std::shared_ptr<IRemoteCommand> command, CommandCallback onComplete,
    std::optional<std::string> serverUrl) {
  const bool explicitAddress = serverUrl.has_value();
  std::weak_ptr<RemoteService> self = weak_from_this();
  // Subscribed first (by Init), so it runs before HandleOnCommandCompleted.
  CommandCallback wrapper = [self, explicitAddress,
                             onComplete = std::move(onComplete)](IRemoteCommand& finished) {
    if (auto service = self.lock()) service->OnCommandFinished(finished, explicitAddress);
    if (onComplete) onComplete(finished);
  };
  command->Init(explicitAddress ? *serverUrl : ServerUrl(), shared_from_this(), std::move(wrapper));
  command->Completed().Subscribe([self](IRemoteCommand& finished) {
    if (auto service = self.lock()) service->HandleOnCommandCompleted(finished);
  });
  command->Delayed().Subscribe([self](IRemoteCommand& delayed) {
    if (auto service = self.lock()) service->HandleCommandDelayed(delayed);
  });
  if (auto tokenCommand = std::dynamic_pointer_cast<RemoteCommandV3Base>(command)) {
    tokenCommand->Suspended().Subscribe([self](IRemoteCommand& suspended) {
      if (auto service = self.lock()) service->HandleCommandSuspended(suspended);
    });
    queuedCommands_.push_back(tokenCommand);
    return command;
  }
  startedCommands_.push_back(command);
  command->Start();
  LogUtil::Log(*this, command->Name() + " Started");
  return command;
}

void RemoteService::OnCommandFinished(IRemoteCommand& command, bool explicitAddress) {
  const std::string name = command.Name();
  if (command.IsError()) {
    const int code = command.ErrorCode();
    lastCommandErrorResult_ =
        RemoteCommandErrorResult{code == 0, code, Base::Format("{0}:{1}", name, code)};
    if (!explicitAddress) IncreaseConnectionError();
  } else if (command.Status() == CommandStatus::Canceled) {
    lastCommandErrorResult_ = RemoteCommandErrorResult{true, 0, name + ":Canceled"};
  } else if (command.Status() == CommandStatus::ParsingError) {
    // A reply that could not be read is a failure of that command, not of the connection.
    const int code = command.ErrorCode();
    lastCommandErrorResult_ =
        RemoteCommandErrorResult{false, code, Base::Format("{0}:{1}", name, code)};
  } else {
    lastCommandErrorResult_.reset();
    warningAmount_ = 0;
  }
}

std::shared_ptr<IRemoteCommand> RemoteService::Find(const IRemoteCommand& command) const {
  for (const auto& list : {&startedCommands_, &delayedCommands_})
    for (const auto& c : *list)
      if (c.get() == &command) return c;
  for (const auto& c : queuedCommands_)
    if (c.get() == &command) return c;
  return nullptr;
}

void RemoteService::HandleOnCommandCompleted(IRemoteCommand& command) {
  std::erase_if(startedCommands_, [&](const auto& c) { return c.get() == &command; });
  std::erase_if(delayedCommands_, [&](const auto& c) { return c.get() == &command; });
  if (dynamic_cast<const GuestSignUpRemoteCommandV3*>(&command) != nullptr)
    refreshTokenTimout_ = RequestSeriesTimeout;
}

void RemoteService::HandleCommandDelayed(IRemoteCommand& command) {
  command.SetDelay(TryTimeout);
  if (std::shared_ptr<IRemoteCommand> held = Find(command)) delayedCommands_.push_back(held);
}

void RemoteService::HandleCommandSuspended(IRemoteCommand& command) {
  LogUtil::Log(*this, command.Name() + " Suspended");
  std::shared_ptr<IRemoteCommand> held = Find(command);
  std::erase_if(startedCommands_, [&](const auto& c) { return c.get() == &command; });
  if (auto tokenCommand = std::dynamic_pointer_cast<RemoteCommandV3Base>(held))
    queuedCommands_.push_back(tokenCommand);
}

bool RemoteService::HasNotCompleted(const std::function<bool(const IRemoteCommand&)>& match) const {
  return std::any_of(startedCommands_.begin(), startedCommands_.end(),
                     [&](const auto& c) { return match(*c); }) ||
         std::any_of(delayedCommands_.begin(), delayedCommands_.end(),
                     [&](const auto& c) { return match(*c); });
}

Platform::Routine RemoteService::WaitFor(std::shared_ptr<IRemoteCommand> command) {
  while (command->Status() == CommandStatus::Unknown ||
         command->Status() == CommandStatus::Downloading)
    co_await Platform::NextFrame{};
}

Platform::Routine RemoteService::GetAccountV3Data(CommandCallback onComplete) {
  return CreateStartAndWaitRemoteCommand<GetAccountV3DataRemoteCommand>({}, std::move(onComplete));
}

void RemoteService::SendSubscribeEmail(const std::string& mail, const std::string& windowId,
                                       std::function<void(bool)> onEnd) {
  CommandParameters parameters;
  parameters.emplace(RemoteCommandEmailSharingV4::EmailParameterName, Base::Any::From(mail));
  parameters.emplace(RemoteCommandEmailSharingV4::WindowIdParameterName, Base::Any::From(windowId));
  CreateAndStartRemoteCommand<RemoteCommandEmailSharingV4>(
      std::move(parameters), [onEnd = std::move(onEnd)](IRemoteCommand& command) {
        if (onEnd) onEnd(command.IsDone());
      });
}

void RemoteService::ForceUpdateUserProperties() {
  haveToUpdateUserProperties_ = false;
  ProcessUserPropertiesUpdate();
}

// ---- loading steps ----------------------------------------------------------------------------

Platform::Routine RemoteService::StartAndWait(std::shared_ptr<LoadingRemoteDataContext> context,
                                              std::function<Platform::Routine()> command) {
  if (context->HasConnectionError() && context->AllowContinueAfterError()) co_return;
  while (true) {
    co_await Platform::NextFrame{};
    if (context->HasConnectionError() && !context->AllowContinueAfterError())
      context->CommandErrorResult.reset();
    co_await command();
    context->CommandErrorResult = lastCommandErrorResult_;
    if (context->HasConnectionError() && !context->AllowContinueAfterError()) {
      if (context->ConnectionError)
        context->ConnectionError(context->CommandErrorResult->ErrorCode);
      co_await Platform::WaitSeconds{1.0f};
      continue;
    }
    if (context->HideConnectionError) context->HideConnectionError();
    co_return;
  }
}

// ---- loops ------------------------------------------------------------------------------------

void RemoteService::Run(Platform::Routine routine) {
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(std::move(routine));
}

void RemoteService::ProcessAccessTokenAsync() { Run(TokenLoop()); }
void RemoteService::ProcessCommandQueueV3Async() { Run(QueueLoop()); }
void RemoteService::ProcessDelayedCommandsAsync() { Run(DelayedLoop()); }
void RemoteService::ProcessUploadToServerUserDataAsync() { Run(UploadLoop()); }

Platform::Routine RemoteService::TokenLoop() {
  // Kept alive by the loop itself: the dispatcher outlives a service that is dropped.
  std::shared_ptr<RemoteService> self = shared_from_this();
  restartTokenLoop_ = true;
  while (true) {
    if (restartTokenLoop_) {
      restartTokenLoop_ = false;
      if (OfflineMode()) co_return;
      if (!authInfo_->LoggedIn()) authInfo_->SetRefreshToken(std::nullopt);
    }
    co_await Platform::EndOfFrame{};
    if (disposed_) co_return;
    if (authInfo_->AccessTokens()) continue;
    const bool hasRefreshToken = authInfo_->RefreshToken().has_value();
    const bool busy = hasRefreshToken ? HasNotCompletedCommand<RefreshTokenRemoteCommand>()
                                      : HasNotCompletedCommand<GuestSignUpRemoteCommandV3>();
    if (busy) continue;
    const float step = Platform::Time::UnscaledDeltaTime();
    if (refreshTokenTimout_ > step) {
      refreshTokenTimout_ -= step;
      continue;
    }
    refreshTokenTimout_ = 0;
    std::weak_ptr<RemoteService> weak = self;
    if (hasRefreshToken) {
      CreateAndStartRemoteCommand<RefreshTokenRemoteCommand>({}, [weak](IRemoteCommand& command) {
        if (auto service = weak.lock()) service->RefreshCompleted(command);
      });
    } else {
      CreateAndStartRemoteCommand<GuestSignUpRemoteCommandV3>({}, [weak](IRemoteCommand& command) {
        if (auto service = weak.lock()) service->GuestSignUpOrRefreshTokenCommandCompleted(command);
      });
    }
  }
}

void RemoteService::RefreshCompleted(IRemoteCommand& command) {
  if (command.IsError() && command.ErrorCode() == 400) {
    restartTokenLoop_ = true;
    return;
  }
  GuestSignUpOrRefreshTokenCommandCompleted(command);
}

void RemoteService::GuestSignUpOrRefreshTokenCommandCompleted(IRemoteCommand& command) {
  if (!command.IsError()) {
    warningAmount_ = 0;
    return;
  }
  if (warningAmount_ < 3) {
    ++warningAmount_;
    LogUtil::LogWarning(*this,
                        command.Name() + " Completed with error " +
                            (lastCommandErrorResult_ ? lastCommandErrorResult_->InternalErrorMessage
                                                     : std::string()) +
                            " clean up commands queue");
  }
  std::deque<std::shared_ptr<RemoteCommandV3Base>> canceled;
  canceled.swap(queuedCommands_);
  for (const auto& queued : canceled) queued->Stop();
}

Platform::Routine RemoteService::QueueLoop() {
  std::shared_ptr<RemoteService> self = shared_from_this();
  if (OfflineMode()) co_return;
  while (true) {
    co_await Platform::EndOfFrame{};
    if (disposed_) co_return;
    if (!authInfo_->AccessTokens()) continue;
    int started = 0;
    while (startedCommands_.size() < MaxExecutingCommandsAmount && !queuedCommands_.empty() &&
           started < 100) {
      std::shared_ptr<RemoteCommandV3Base> command = queuedCommands_.front();
      queuedCommands_.pop_front();
      startedCommands_.push_back(command);
      command->Start();
      ++started;
    }
  }
}

Platform::Routine RemoteService::DelayedLoop() {
  std::shared_ptr<RemoteService> self = shared_from_this();
  if (OfflineMode()) co_return;
  while (true) {
    const float step = Platform::Time::UnscaledDeltaTime();
    std::ptrdiff_t last = -1;
    for (std::size_t i = 0; i < delayedCommands_.size(); ++i) {
      delayedCommands_[i]->SetDelay(delayedCommands_[i]->Delay() - step);
      if (delayedCommands_[i]->Delay() <= 0) last = static_cast<std::ptrdiff_t>(i);
    }
    if (last >= 0) {
      std::vector<std::shared_ptr<IRemoteCommand>> due(delayedCommands_.begin(),
                                                       delayedCommands_.begin() + last + 1);
      delayedCommands_.erase(delayedCommands_.begin(), delayedCommands_.begin() + last + 1);
      for (const auto& command : due) command->Start();
    }
    if (disposed_) co_return;
    co_await Platform::EndOfFrame{};
  }
}

Platform::Routine RemoteService::UploadLoop() {
  std::shared_ptr<RemoteService> self = shared_from_this();
  if (OfflineMode()) co_return;
  while (true) {
    if (disposed_) co_return;
    if (authInfo_->AccessTokens()) {
      if (haveToUpdateUser_) {
        haveToUpdateUser_ = false;
        ForceUpdateUser({});
      }
      if (haveToUpdateUserProperties_) {
        haveToUpdateUserProperties_ = false;
        ProcessUserPropertiesUpdate();
      }
    }
    co_await Platform::WaitSeconds{2.0f};
  }
}

}  // namespace Velmoor::Rarerar::Remote
