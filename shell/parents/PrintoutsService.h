#pragma once
// The worksheets' service: the pages already saved to the gallery ("Account.DownloadedPrintouts",
// in the order saved; a page saved twice is listed twice), the address the worksheets were last
// mailed to ("PrintoutsService.lastEmail"), and the request that has the backend mail them.
//
// A sign-in with a new address mails the worksheets to it once; signing out (an empty address)
// or signing in again with the address last mailed sends nothing. The address counts as mailed
// once its request is on its way: while it is in flight no second request for it starts, a
// request that ends Done stores it, and a failed one leaves the last address as it was, so the
// next sign-in with it tries again. A Done request shows the line
// "EducationPrintables_Page3_Title" at the top of the screen. No address is ever logged.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"

namespace Velmoor::Rarerar::Account {
class AuthInfoProvider;
}
namespace Velmoor::Rarerar::Remote {
class RemoteService;
}
namespace Velmoor::App {
class ContextDebugMenuGroup;
class UiNotificationService;
}  // namespace Velmoor::App

namespace Velmoor::App::Parents {

class PrintoutsService : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* DownloadedPrintoutsKey = "Account.DownloadedPrintouts";
  static constexpr const char* LastEmailKey = "PrintoutsService.lastEmail";
  static constexpr const char* EducationPrintables_Page3_Title_Tid =
      "EducationPrintables_Page3_Title";

  // `storage` none: the "Permanent" layer's storage.
  explicit PrintoutsService(std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~PrintoutsService() override;

  std::optional<std::string> LogName() const override;
  void Initialize() override;

  void SendPrintoutsToEmail(const std::string& email, Base::Action<bool> onComplete = {});
  void MarkPrintoutDownloaded(const std::string& name);
  bool IsPrintoutDownloaded(const std::string& name);
  void ClearPrintoutDownloaded();

  Quarn::Engine::Settings::StoredSetting<std::vector<std::string>>& DownloadedPrintouts() {
    return DownloadedPrintouts_;
  }
  const std::optional<std::string>& LastEmail() { return _lastEmail.Value(); }

 protected:
  void OnDispose() override;

 private:
  void OnAccountEmailChanged(const std::string& email);
  void OnMainGroupCreated(const std::string& groupName);
  void AddDebugButtons();

  Quarn::Engine::Settings::StoredSetting<std::vector<std::string>> DownloadedPrintouts_;
  Quarn::Engine::Settings::StoredSetting<std::optional<std::string>> _lastEmail;
  std::shared_ptr<Rarerar::Account::AuthInfoProvider> _authInfo;
  std::shared_ptr<Rarerar::Remote::RemoteService> _remoteService;
  std::shared_ptr<UiNotificationService> _UiNotificationService;
  std::shared_ptr<ContextDebugMenuGroup> _debugGroup;
  // The addresses whose request has not ended yet.
  std::vector<std::string> _inFlight;
  Base::Subscription emailChanged_;
  Base::Subscription mainGroupCreated_;
  // Let go on dispose: a request's reply may come after, and then only reports its outcome.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App::Parents
