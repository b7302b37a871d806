#pragma once
// The small widgets of the "Account" tab and the share menu they use.
//
// AccountSharingWidgetPresenter ("Prefabs/UI/Account/AccountSharingWidget"): its button shares the
// app's store link (the share menu, then the clipboard) and reports "CopyLinkButtonClicked".
// AccountSurveyWidgetPresenter ("Prefabs/UI/Account/AccountSurveyWidget"), in its place while a
// user-interview invitation is enabled: opens the survey and reports
// "profile_clicked_start_user_research_survey". AccountSupportWidgetPresenter
// ("Prefabs/UI/Account/AccountSupportWidget"): reports "support_button_clicked" and opens the
// server's support page, or the help desk's new-request page when the server names none.
//
// ShareMenu::Show lists the apps that take a text and starts the system chooser with the
// preferred messengers ("whatsapp", then "facebook") first. A single app that is not a preferred
// one opens no chooser.

#include <string>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

namespace Velmoor::Rarerar::Account {

struct ShareMenu {
  static void Show(const std::string& text);
};

class AccountSharingWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AdvancedButton> CopyLinkButton;
};

class AccountSurveyWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AdvancedButton> SurveyButton;
};

class AccountSupportWidgetHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AdvancedButton> Button;
};

class AccountSharingWidgetPresenter final : public TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSharingWidget";
  AccountSharingWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)) {}

  static void CopyShareLink();

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
};

class AccountSurveyWidgetPresenter final : public TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSurveyWidget";
  AccountSurveyWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)) {}

  // Whether the touch points offer an enabled user-interview invitation.
  static bool IsSurveyEnabled();

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
};

class AccountSupportWidgetPresenter final : public TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountSupportWidget";
  AccountSupportWidgetPresenter(Platform::Ref<Platform::GameObject> view, std::string tabName)
      : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)) {}

  static void OpenSupport();

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
};

}  // namespace Velmoor::Rarerar::Account
