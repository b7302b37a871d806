#pragma once
// The account widgets of the "Account" tab. Each follows the e-mail of the signed-in parent: once
// drawn, a change of it draws the widget again.
//
// AccountLoginWidgetPresenter ("Prefabs/UI/Account/AccountSignInCreateWidget") embeds the e-mail
// login form while nobody is signed in; signed in, its view is hidden. An e-mail change redraws
// it only while its tab is selected.
//
// AccountSignOutAndDeleteWidget ("Prefabs/UI/Account/AccountSignOutAndDeleteWidget") shows the
// signed-in parent's account id and e-mail with buttons to copy the id (at most once per 1.5 s of
// app time, with the "Account_Id_Copied" toast), to sign out (the logout view) and to ask for the
// account's deletion: the "DeleteAccountView" question, and on confirmation the deletion request
// event (with the e-mail) to the push service and the "DeleteAccountSentView" notice. Nothing of
// the account changes on the device. Hidden while nobody is signed in.
//
// Two smaller ones that no tab of the window places: AccountSignOutWidget
// ("Prefabs/UI/Account/AccountSignOutWidget") shows the signed-in parent's e-mail with a button to
// the logout question, and stays hidden while nobody is signed in; AccountSignUpWidget
// ("Prefabs/UI/Account/AccountSignUpWidget") shows only while nobody is signed in, and its button
// opens the e-mail login view over the window, keeping the window's background.

#include <memory>
#include <optional>
#include <string>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

namespace Velmoor::Rarerar::Account {

class AccountLoginWidgetPresenter;
class AuthInfoProvider;
class IdViewHierarchy;
class LoginAccountV3Informer;
class LoginAccountV3WindowController;

class AccountLoginWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<LoginAccountV3Informer> LoginInformer;
};

class AccountSignOutAndDeleteWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::RichTextUI> AccountText;
  Platform::Ref<Platform::RichTextUI> EmailText;
  Platform::Ref<AdvancedButton> LogountButton;
  Platform::Ref<AdvancedButton> DeleteButton;
  Platform::Ref<IdViewHierarchy> AccountIdViewHierarchy;
};

class AccountSignOutWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::RichTextUI> Text;
  Platform::Ref<AdvancedButton> Button;
};

class AccountSignUpWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AdvancedButton> Button;
};

// The base of them all: the e-mail change subscription, ended at disposal.
class AccountEmailWidgetBase : public TabbedWindowContentWidgetBase {
 protected:
  AccountEmailWidgetBase(Platform::Ref<Platform::GameObject> view, std::string tabName);
  ~AccountEmailWidgetBase() override;

  void SetTabbedWindowSignals(std::shared_ptr<TabbedWindowSignals> signals) override;
  void OnDispose() override;
  virtual void OnAccountEmailChanged() { RedrawCurrent(); }
  bool LoggedIn() const;

  std::shared_ptr<AuthInfoProvider> auth_;

 private:
  Base::Subscription emailChanged_;
};

class AccountLoginWidgetPresenter final : public AccountEmailWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSignInCreateWidget";

  AccountLoginWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : AccountEmailWidgetBase(std::move(view), std::move(tabName)) {}

  const std::shared_ptr<LoginAccountV3WindowController>& LoginForm() const noexcept {
    return login_;
  }

 protected:
  void Redraw(bool tabSelected) override;
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
  void OnDispose() override;
  void OnAccountEmailChanged() override;

 private:
  std::shared_ptr<LoginAccountV3WindowController> login_;
  bool selected_ = false;
};

class AccountSignOutAndDeleteWidget final : public AccountEmailWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSignOutAndDeleteWidget";
  static constexpr const char* DeleteAccountViewPath = "Prefabs/UI/Account/DeleteAccountView";
  static constexpr const char* DeleteAccountSentViewPath =
      "Prefabs/UI/Account/DeleteAccountSentView";
  static constexpr float CopyInterval = 1.5f;

  AccountSignOutAndDeleteWidget(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : AccountEmailWidgetBase(std::move(view), std::move(tabName)) {}

  void CopyAccountId();
  void AskForDeletion();

 protected:
  void Redraw(bool tabSelected) override;
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;

 private:
  Platform::Ref<AccountSignOutAndDeleteWidgetHierarchy> hierarchy_;
  // Never copied yet: the first copy is never throttled.
  std::optional<float> lastCopyTime_;
};

class AccountSignOutWidget final : public AccountEmailWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSignOutWidget";

  AccountSignOutWidget(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : AccountEmailWidgetBase(std::move(view), std::move(tabName)) {}

 protected:
  void Redraw(bool tabSelected) override;
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;

 private:
  Platform::Ref<AccountSignOutWidgetHierarchy> hierarchy_;
};

class AccountSignUpWidget final : public AccountEmailWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSignUpWidget";

  AccountSignUpWidget(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : AccountEmailWidgetBase(std::move(view), std::move(tabName)) {}

  // The e-mail login view over the window.
  static void ShowLogin();

 protected:
  void Redraw(bool tabSelected) override;
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
};

}  // namespace Velmoor::Rarerar::Account
