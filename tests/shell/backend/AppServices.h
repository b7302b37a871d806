#pragma once
// The app's backend client for tests and benchmarks: the app account and the app's remote
// service over the permanent services they stand on, with recording fakes for analytics,
// onboarding, the tutorial, the push request test, push messaging and the bundle catalogue.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/BundleCatalog.h"
#include "tests/shell/backend/ClientServices.h"

namespace Velmoor::Rarerar::Testing {

// Counts the user reloads of the tutorial, the push request test and push messaging into one
// journal.
class RecordingTutorial final : public Quarn::Service::ServiceBase, public Remote::ITutorialStatus {
 public:
  explicit RecordingTutorial(std::vector<std::string>& journal) : journal_(journal) {}
  void UpdateStatusAfterUserLoad() override { journal_.push_back("tutorial"); }

 private:
  std::vector<std::string>& journal_;
};

class RecordingPushRequest final : public Quarn::Service::ServiceBase,
                                   public Remote::IPushRequestStatus {
 public:
  explicit RecordingPushRequest(std::vector<std::string>& journal) : journal_(journal) {}
  void UpdateStatusAfterUserLoad() override { journal_.push_back("push_request"); }

 private:
  std::vector<std::string>& journal_;
};

class RecordingPushMessaging final : public Quarn::Service::ServiceBase,
                                     public Remote::IPushMessaging {
 public:
  explicit RecordingPushMessaging(std::vector<std::string>& journal) : journal_(journal) {}
  void InitPushNotifications() override { journal_.push_back("push_init"); }
  void SetPushNotificationPrompted(bool prompted) override {
    journal_.push_back(prompted ? "prompted" : "not_prompted");
  }

 private:
  std::vector<std::string>& journal_;
};

// Languages by content, as the bundle manager would list them.
class FakeBundleCatalog final : public Quarn::Service::ServiceBase, public App::IBundleCatalog {
 public:
  std::optional<std::vector<std::string>> GetAvailableLanguages(App::GameContentId id) override {
    const auto found = languages.find(id);
    if (found == languages.end()) return std::nullopt;
    return found->second;
  }
  void SetServerConfigRemoteBundlesUri(const std::string& uri) override { bundlesUri = uri; }

  std::map<App::GameContentId, std::vector<std::string>> languages;
  std::string bundlesUri;
};

struct AppServices {
  std::shared_ptr<App::FunvaleRemoteService> remote;
  std::shared_ptr<Account::AuthInfoProvider> authInfo;
  std::shared_ptr<Account::AccountV3> accountV3;
  std::shared_ptr<App::FunvaleAccount> account;
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<RecordingOnboarding> onboarding;
  std::shared_ptr<FakeBundleCatalog> catalog;
  // The tutorial's, the push request test's and push messaging's calls, in order.
  std::shared_ptr<std::vector<std::string>> userLoads =
      std::make_shared<std::vector<std::string>>();

  // Makes the app's account (or a derived one) once the storage service is there.
  using AccountFactory = std::function<std::shared_ptr<App::FunvaleAccount>()>;

  // In the "Permanent" layer, in the order of the app's list, initialised; `account` none: the
  // app's account.
  static AppServices Make(const AccountFactory& account = nullptr);
};

}  // namespace Velmoor::Rarerar::Testing
