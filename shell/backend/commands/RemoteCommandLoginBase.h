#pragma once
// The app's login family (start-up, settings and login, user update, user properties): the user
// login of the account library with the app's A/B choices and e-mail in the login record
// ("abTests", "email": the account e-mail when an e-mail account is signed in, else ""), and the
// two steps every user reply goes through: the child's age from the user property
// "difficultySet", and the check of the A/B test sets.

#include <memory>
#include <string_view>

#include "shell/backend/account/UserServerData.h"
#include "shell/backend/commands/RemoteCommandUserLogin.h"

namespace Velmoor::App {

class FunvaleAccount;

class RemoteCommandLoginBase : public Rarerar::Remote::RemoteCommandUserLogin<UserServerData> {
 public:
  // The sets CheckAbTestOptions checks, in its order.
  static constexpr std::string_view AbTestSets[] = {"MainMenuABTests",
                                                    "MainMenuWagonCaption",
                                                    "TiledMenuBanners",
                                                    "Onboarding",
                                                    "ShowAccountLoginInMainMenu",
                                                    "CrossPromoTopBarTests",
                                                    "LoginView",
                                                    "LearningPlanAutoEnter",
                                                    "MainMenuWagonAddition",
                                                    "MainMenuSkillsBar",
                                                    "OnboardingOverride",
                                                    "WagonNotifications",
                                                    "Tutorial",
                                                    "PushRequest",
                                                    "UserInterviewInvitation"};

 protected:
  RemoteCommandLoginBase();

  std::shared_ptr<FunvaleAccount> Account() const;
  // POST with the JSON headers and the login record (FillRequestData), dumped to the log; none
  // without an address or an account.
  std::optional<Platform::Net::HttpRequest> LoginRequest(const std::string& url, bool addJwtToken);
  void FillRequestData(nlohmann::json& data) override;
  // No "difficultySet" on the server: a stored age is sent. A whole number that differs from the
  // stored age becomes the child's age (not sent back). Anything else is ignored.
  void ReadChildAgeUserProperties(const UserServerData& user);
  // Every set checked, always all of them; a change schedules a user update.
  void CheckAbTestOptions();
};

}  // namespace Velmoor::App
