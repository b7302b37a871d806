#pragma once
// FirebaseAnalyticLogger: forwards the events named in its list (exact names) to the mobile
// analytics service through the messaging and analytics service (FirebaseService), "Install" as
// "install"; user properties of the fan-out are not passed on. When the account knows the user
// it sets the service's user id and its own user properties "Tester", "Server", "Language" and
// "Country". The shipped list names no event that carries an e-mail, a name, a feedback text or
// a token.

#include <string>
#include <vector>

#include "base/Event.h"
#include "shell/analytics/AnalyticLogger.h"

namespace Brisola::Analytics {

class IUserInfo;

class FirebaseAnalyticLogger final : public AnalyticLogger {
 public:
  FirebaseAnalyticLogger() = default;
  ~FirebaseAnalyticLogger() override { userInfo_.Dispose(); }

  LoggerType GetLoggerType() const override { return LoggerType::Firebase; }
  void Initialize(AnalyticService& hub) override;
  void LogEvent(const std::string& eventName, const PropertiesRef& properties) override;
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserProperty(const std::string&, std::int32_t) override {}
  void AddUserProperty(const std::string&, std::int32_t) override {}
  void LogInfo() override {}

  void OnUserInfoChanged(IUserInfo& info);

  std::vector<std::string> _events;

 private:
  Base::Subscription userInfo_;
};

}  // namespace Brisola::Analytics
