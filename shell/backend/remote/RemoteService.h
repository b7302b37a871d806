#pragma once
// The app's single client of the backend. Every call is a command started here:
//   - commands that need the user's tokens (RemoteCommandV3Base) wait in a first-in, first-out
//     queue until tokens exist and fewer than 5 commands run (the queue loop);
//   - a command that asked for a retry is started again 3 s (unscaled time) later (the delayed
//     loop), and keeps counting as running meanwhile;
//   - whenever the tokens are missing, the token loop starts a token refresh (with a stored
//     refresh token) or a guest sign-up, at most one at a time and 1 s after the last one ended;
//     a failed one cancels every queued token command;
//   - every 2 s the upload loop sends a scheduled user or user-properties update.
// An error of a command started without an explicit address moves to the next backend end point
// (cyclically). The service keeps the server's clock offset and the error of the last finished
// command. In offline mode (the environment configuration's flag) no loop runs. Main thread
// only; the loops are routines on the main-thread dispatcher and end after Dispose.
//
// The app operations (user update, user and custom properties) are the app's remote service's.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Routine.h"
#include "shell/backend/remote/CustomPropertySourcesContainer.h"
#include "shell/backend/remote/IRemoteCommand.h"
#include "shell/backend/remote/LoadingRemoteDataContext.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
class AuthInfoProvider;
}  // namespace Velmoor::Rarerar::Account

namespace Velmoor::Rarerar::Remote {

class RemoteCommandV3Base;

class RemoteService : public virtual Quarn::Service::IService,
                      public std::enable_shared_from_this<RemoteService> {
 public:
  static constexpr int MaxErrorRequestsAmount = 1;
  static constexpr std::size_t MaxExecutingCommandsAmount = 5;
  static constexpr float TryTimeout = 3.0f;
  static constexpr float RequestSeriesTimeout = 1.0f;

  ~RemoteService() override;

  // ---- service -----------------------------------------------------------------------------
  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  // Takes the credentials and the account from the container, sets the server clock to now,
  // then OnInitialize.
  void Initialize() override;
  // Every loop ends at its next pass.
  void Dispose() override;
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;

  // ---- the app's operations ----------------------------------------------------------------
  // Creates, starts and waits for the account-data command.
  virtual Platform::Routine GetAccountV3Data(CommandCallback onComplete);
  virtual void ForceUpdateUser(CommandCallback onComplete) = 0;
  virtual Platform::Routine ForceUpdateUserAndWait(CommandCallback onComplete) = 0;
  virtual void SendUserProperty(const std::string& key, const Base::Any& value) = 0;
  virtual void ProcessUserPropertiesUpdate() = 0;
  virtual void SendCustomProperty(const std::string& key, const Base::Any& value) = 0;

  // ---- state -------------------------------------------------------------------------------
  const std::optional<RemoteCommandErrorResult>& LastCommandErrorResult() const noexcept {
    return lastCommandErrorResult_;
  }
  void SetLastCommandErrorResult(std::optional<RemoteCommandErrorResult> result) {
    lastCommandErrorResult_ = std::move(result);
  }
  Base::DateTime UtcServerTime() const noexcept { return utcServerTime_; }
  // Server time minus device UTC time, as of the last reply.
  Base::TimeSpan DeltaTime() const noexcept { return deltaTime_; }
  // From a command's reply: the server's time and the device's at its arrival.
  void SetServerTime(const Base::DateTime& serverTime, const Base::DateTime& deviceNow);

  // The end point in use; back to the first (and the error count to 0) when the index is past
  // the end of the configured list. Empty without a configured list.
  std::string ServerUrl();
  void IncreaseConnectionError();

  // ---- commands ----------------------------------------------------------------------------
  template <class T>
  std::shared_ptr<T> CreateAndStartRemoteCommand(CommandParameters parameters = {},
                                                 CommandCallback onComplete = {},
                                                 std::optional<std::string> serverUrl = {}) {
    auto command = std::make_shared<T>();
    command->SetParameters(std::move(parameters));
    StartRemoteCommand(command, std::move(onComplete), std::move(serverUrl));
    return command;
  }
  // Token commands are queued and returned unstarted; the others start now.
  std::shared_ptr<IRemoteCommand> StartRemoteCommand(std::shared_ptr<IRemoteCommand> command,
                                                     CommandCallback onComplete,
                                                     std::optional<std::string> serverUrl = {});
  // Starts it, then waits a frame at a time while its status is Unknown or Downloading.
  template <class T>
  Platform::Routine CreateStartAndWaitRemoteCommand(CommandParameters parameters = {},
                                                    CommandCallback onComplete = {}) {
    return WaitFor(CreateAndStartRemoteCommand<T>(std::move(parameters), std::move(onComplete)));
  }
  // A command of type T (or derived) in the started or the delayed list; queued ones do not
  // count.
  template <class T>
  bool HasNotCompletedCommand() const {
    return HasNotCompleted([](const IRemoteCommand& c) { return dynamic_cast<const T*>(&c); });
  }

  // One backend step of the loading screen; repeats every second while it fails and the failure
  // may not be passed over.
  Platform::Routine StartAndWait(std::shared_ptr<LoadingRemoteDataContext> context,
                                 std::function<Platform::Routine()> command);

  // The loops (each ends at once in offline mode).
  void ProcessAccessTokenAsync();
  void ProcessCommandQueueV3Async();
  void ProcessDelayedCommandsAsync();
  void ProcessUploadToServerUserDataAsync();

  void ScheduleUserUpdate() { haveToUpdateUser_ = true; }
  void ScheduleUserPropertiesUpdate() { haveToUpdateUserProperties_ = true; }
  void ForceUpdateUserProperties();

  // The e-mail sharing command with "email" and "window_id"; `onEnd` gets whether it is done.
  void SendSubscribeEmail(const std::string& mail, const std::string& windowId,
                          std::function<void(bool)> onEnd);

  // The values mirrored as custom properties.
  CustomPropertySourcesContainer& CustomPropertySources() noexcept {
    return customPropertySources_;
  }

  std::size_t StartedCount() const noexcept { return startedCommands_.size(); }
  std::size_t DelayedCount() const noexcept { return delayedCommands_.size(); }
  std::size_t QueuedCount() const noexcept { return queuedCommands_.size(); }
  bool IsDisposed() const noexcept { return disposed_; }

 protected:
  RemoteService();
  virtual void OnInitialize() = 0;

  std::shared_ptr<Account::AuthInfoProvider> AuthInfo() const { return authInfo_; }
  std::shared_ptr<Account::AccountBase> Account() const { return account_; }
  // The environment configuration's offline flag (on without a configuration).
  static bool OfflineMode();

 private:
  bool HasNotCompleted(const std::function<bool(const IRemoteCommand&)>& match) const;
  static Platform::Routine WaitFor(std::shared_ptr<IRemoteCommand> command);
  void OnCommandFinished(IRemoteCommand& command, bool explicitAddress);
  void HandleOnCommandCompleted(IRemoteCommand& command);
  void HandleCommandDelayed(IRemoteCommand& command);
  void HandleCommandSuspended(IRemoteCommand& command);
  void GuestSignUpOrRefreshTokenCommandCompleted(IRemoteCommand& command);
  void RefreshCompleted(IRemoteCommand& command);
  std::shared_ptr<IRemoteCommand> Find(const IRemoteCommand& command) const;
  // Starts the routine on the main-thread dispatcher.
  static void Run(Platform::Routine routine);
  Platform::Routine TokenLoop();
  Platform::Routine QueueLoop();
  Platform::Routine DelayedLoop();
  Platform::Routine UploadLoop();

  std::string layer_;
  std::optional<RemoteCommandErrorResult> lastCommandErrorResult_;
  Base::DateTime utcServerTime_;
  Base::TimeSpan deltaTime_;
  std::vector<std::shared_ptr<IRemoteCommand>> startedCommands_;
  std::vector<std::shared_ptr<IRemoteCommand>> delayedCommands_;
  std::deque<std::shared_ptr<RemoteCommandV3Base>> queuedCommands_;
  std::size_t selectedEndPointIndex_ = 0;
  int connectionErrorCounter_ = 0;
  float refreshTokenTimout_ = 0;
  bool haveToUpdateUser_ = false;
  bool haveToUpdateUserProperties_ = false;
  int warningAmount_ = 0;
  bool disposed_ = false;
  // Set when a refused refresh asks the token loop to begin again from its entry step.
  bool restartTokenLoop_ = false;
  std::shared_ptr<Account::AuthInfoProvider> authInfo_;
  std::shared_ptr<Account::AccountBase> account_;
  CustomPropertySourcesContainer customPropertySources_{*this};
};

}  // namespace Velmoor::Rarerar::Remote
