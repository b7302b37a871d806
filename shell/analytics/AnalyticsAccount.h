#pragma once
// What the analytics, push and onboarding services read and write of the app's account, narrowed
// to the calls they make so that they stand before the account does: the service registered as
// IAnalyticsAccount in the "Permanent" layer (the app's account once it implements it; until then
// the app registers a stand-in). Without one, the trackers that need the account send nothing
// that depends on it. The stored values named here keep the account's keys ("Account.…").

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/IUserInfo.h"

namespace Brisola::Analytics {

class IAnalyticsAccount : public IUserInfo, public virtual Quarn::Service::IService {
 public:
  // The server's user id, 0 until it assigned one.
  virtual std::int64_t UserId() const = 0;
  virtual bool IsInternalTester() const = 0;
  // Raised with the account whenever what the server knows of the user changed.
  virtual Base::Event<IUserInfo&>& UserInfoChanged() = 0;
  // The signed-in account's id (the credentials' id-token subject); none while unknown.
  virtual std::optional<std::string> AccountId() = 0;

  // The user's tags (GetAnalyticTags), the country's name, the analytics records of the server's
  // user data: its pre-landing id (empty when none), its install details (texts, in order), the
  // internet provider (empty when none), and the lowest age of the child's difficulty set.
  virtual std::vector<std::string> GetAnalyticTags() const = 0;
  virtual std::optional<std::string> CountryName() const = 0;
  virtual std::string PrelandId() const = 0;
  virtual std::vector<std::pair<std::string, std::string>> InstallDetails() const = 0;
  virtual std::string Isp() const = 0;
  virtual std::int32_t DifficultySetStartingAge() const = 0;
  // "Account.GameLanguage".
  virtual std::optional<std::string> GameLanguage() = 0;
  // The chosen option of an A/B test set; none when none was chosen.
  virtual std::optional<std::string> GetAbTestSelectedOptionBySetName(const std::string& set) = 0;
  // A server user property as a whole number; 0 when it is missing or not a number, `fallback`
  // without user data.
  virtual std::int32_t GetUserPropertyIntValue(const std::string& name, std::int32_t fallback) = 0;

  // "Account.AppsFlyerId", "Account.FirebaseMessagingToken", "Account.DynamicLink",
  // "Account.PushNotificationLastSessionShowNumber" (-1 when never).
  virtual void SetAppsFlyerId(const std::string& id) = 0;
  virtual std::optional<std::string> FirebaseMessagingToken() = 0;
  virtual void SetFirebaseMessagingToken(const std::string& token) = 0;
  virtual void SetDynamicLink(const std::string& link) = 0;
  virtual std::int32_t PushNotificationLastSessionShowNumber() = 0;
  virtual void SetPushNotificationLastSessionShowNumber(std::int32_t session) = 0;
};

}  // namespace Brisola::Analytics
