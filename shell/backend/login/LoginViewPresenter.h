#pragma once
// Opens and closes the login window, at most one at a time, and picks its layout: the view id is
// the custom one (once given, it stays for every later opening), else the name of the account's
// "LoginView" A/B option, else "Standard"; the path is that id's entry for the UI orientation,
// else the orientation's "Standard" entry. A Show while a window is open does nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"

namespace Velmoor::Rarerar::Account {

class LoginAccountV3WindowController;

class LoginViewPresenter final : public Base::IDisposable {
 public:
  static constexpr const char* ABTestName = "LoginView";
  static constexpr const char* StandardViewId = "Standard";

  LoginViewPresenter() = default;
  ~LoginViewPresenter() override;

  void Show(const std::string& reference, Base::Action<> closed);
  void Show(const std::string& reference, std::string viewId, Base::Action<> closed);
  void Close();
  void Dispose() override { Close(); }
  void HideCloseButton();
  void ChangeBackgroundLogic(bool hide, bool disable);

  const std::shared_ptr<LoginAccountV3WindowController>& Window() const noexcept { return window_; }
  // The view's resource path for a view id in an orientation.
  static std::string ViewPath(const std::string& viewId, bool landscape);

 private:
  std::shared_ptr<LoginAccountV3WindowController> window_;
  std::optional<std::string> customViewId_;
};

}  // namespace Velmoor::Rarerar::Account
