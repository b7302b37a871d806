#pragma once
// The parents' account window ("Prefabs/UI/Account/AccountView"): the tabbed window with the
// user-id label and the privacy-policy and terms-of-use buttons. Showing a tab first narrows the
// unscrollable panel to the window's width when it is wider, and shows the user id.

#include <memory>
#include <string>

#include "shell/backend/accountwindow/TabbedWindowController.h"

namespace Velmoor::Rarerar::Account {

class IdViewHierarchy;
class UserIdViewController;

class ProfileWindowInformer final : public TabbedWindowInformer {
 public:
  Platform::Ref<IdViewHierarchy> UserIdViewHierarchy;
  Platform::Ref<AdvancedButton> PrivacyButton;
  Platform::Ref<AdvancedButton> TermsButton;
};

class ProfileWindowController final : public TabbedWindowController {
 public:
  static constexpr const char* PrivacyPolicyUrl = "https://help.funvale.example/privacy";
  static constexpr const char* TermsOfUseUrl = "https://help.funvale.example/terms";

  explicit ProfileWindowController(Platform::Ref<ProfileWindowInformer> informer);
  ~ProfileWindowController() override;

  void Show(const std::string& groupName) override;
  const std::shared_ptr<UserIdViewController>& UserIdView() const noexcept { return userId_; }

 protected:
  void OnInitialized() override;

 private:
  Platform::Ref<ProfileWindowInformer> profileInformer_;
  std::shared_ptr<UserIdViewController> userId_;
};

}  // namespace Velmoor::Rarerar::Account
