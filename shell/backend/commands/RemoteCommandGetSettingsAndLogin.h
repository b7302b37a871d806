#pragma once
// The settings-and-login exchange (POST AppId + "/userservice/api/v6/login?platform=...&version=
// ...&test=False" with the login record) and its variant that every start-up uses, the start-up
// exchange (POST "gate/v7/startup", the login record with the device and app data). Both receive
// the user record and the server settings in one reply and apply them (ProcessData):
//   1. the same user as the stored one, a local A/B list that is not empty and an A/B list in
//      the reply: the device keeps its own list;
//   2. the user, the server settings and the cross-promotion apps stored (settings and apps only
//      when the reply has them);
//   3. the localiser initialised with the game language when it knows it;
//   4. no local A/B list: the user record's is taken;
//   5. the child's age and the A/B test sets;
//   6. analytics: install details and ISP, "menu_games_order", the ping;
//   7. onboarding, the tutorial and the push request re-read the user; push messaging starts.
// A reply that is no login reply ends in ParsingError and changes nothing. The settings-and-login
// exchange also reports "LoadingGetSettingsAndLogin5SecWarning" when no reply was processed 5 s
// (real time) after it started.

#include "platform/tween/Tween.h"
#include "shell/backend/commands/LoginReply.h"
#include "shell/backend/commands/RemoteCommandLoginBase.h"

namespace Velmoor::App {

class RemoteCommandGetSettingsAndLogin : public RemoteCommandLoginBase {
 public:
  RemoteCommandGetSettingsAndLogin() = default;
  ~RemoteCommandGetSettingsAndLogin() override;

  // "platform=Android&version=<app version>&test=False".
  static std::string SettingsQuery();

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
  // Reads the reply as a login reply and applies it.
  void ProcessReply();
  void ProcessData(GetSettingsAndLoginResponseData reply);
  // "LoadingGetSettingAndLoginReceived" with "Success".
  void ReportReceived();

 private:
  void StopTimer();
  Platform::Tween loadingTimerTween_;
};

class RemoteCommandStartup : public RemoteCommandGetSettingsAndLogin {
 public:
  RemoteCommandStartup() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void FillRequestData(nlohmann::json& data) override;
  void ProcessCommand() override;
};

}  // namespace Velmoor::App
