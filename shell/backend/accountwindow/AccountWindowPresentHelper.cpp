/*
 * Opens the parents' account window in steps: StartShow asks the gate, CreateAndShow requests the
 * form, and OnFormCreated fills the window with tabs and widgets and shows it. GetActiveTabs picks
 * the tabs from the tab list resource, the account settings and each item's own check; the fixed
 * widgets are then added for the picked tabs only. window_ is held from form creation until the
 * window closes, and the Closed handler raises closed_. Callbacks hold the helper weakly, so
 * dropping it cancels the remaining steps.
 */
#include "shell/backend/accountwindow/AccountWindowPresentHelper.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/assets/Resources.h"
#include "shell/analytics/news/AccountNewsWidgetPresenter.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/accountwindow/AccountAppsWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountProgressWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountSettingWidgetPresenter.h"
#include "shell/backend/accountwindow/AccountSharingWidgets.h"
#include "shell/backend/accountwindow/AccountSignInWidgets.h"
#include "shell/backend/accountwindow/ProfileMenuItemWidgetPresenter.h"
#include "shell/backend/accountwindow/ProfileWindowController.h"
#include "shell/backend/gate/ParentsWindows.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Account {

namespace {

using Quarn::Service::IService;
using Widget = std::shared_ptr<TabbedWindowWidgetPresenterBase>;
using WidgetMaker = std::function<Widget(Platform::Ref<Platform::GameObject>, const std::string&)>;

struct TabWidget {
  const char* templatePath;
  WidgetMaker make;
};

struct TabWidgets {
  const char* tabName;
  bool scrollable;
  std::vector<TabWidget> widgets;
};

// Ties a presenter type to its template path, so AddTabWidgets can build any widget without
// knowing its class. T must have a constructor taking a view and a tab name.
template <class T>
TabWidget Make(const char* path) {
  return {path, [](Platform::Ref<Platform::GameObject> view, const std::string& tab) -> Widget {
            return std::make_shared<T>(std::move(view), tab);
          }};
}

// The fixed widgets of each tab, in the order they are added.
std::vector<TabWidgets> FixedWidgets() {
  using News::AccountNewsWidgetPresenter;
  // Built anew on every call: the choice between survey and sharing widget is made when the window
  // is filled and does not change while it stays open.
  return {
      {"Account",
       true,
       {AccountSurveyWidgetPresenter::IsSurveyEnabled()
            ? Make<AccountSurveyWidgetPresenter>(AccountSurveyWidgetPresenter::TemplatePath)
            : Make<AccountSharingWidgetPresenter>(AccountSharingWidgetPresenter::TemplatePath),
        Make<AccountLoginWidgetPresenter>(AccountLoginWidgetPresenter::TemplatePath),
        Make<AccountSignOutAndDeleteWidget>(AccountSignOutAndDeleteWidget::TemplatePath),
        Make<AccountSupportWidgetPresenter>(AccountSupportWidgetPresenter::TemplatePath)}},
      {"Settings",
       false,
       {Make<AccountSettingWidgetPresenter>(AccountSettingWidgetPresenter::TemplatePath)}},
      {"Apps", false, {Make<AccountAppsWidgetPresenter>(AccountAppsWidgetPresenter::TemplatePath)}},
      {"Progress",
       false,
       {Make<AccountProgressWidgetPresenter>(AccountProgressWidgetPresenter::TemplatePath)}},
      {"News", false, {Make<AccountNewsWidgetPresenter>(AccountNewsWidgetPresenter::TemplatePath)}},
  };
}

// No settings, no entry for the tab or a disabled entry all give false. An enabled entry without a
// test name shows the tab; with one, the selected option must be exactly "Show".
bool IsShownBySettings(AccountBase& account, const ProfileMenuItemDescription& item) {
  const auto settings = account.GetAccountViewSettings();
  if (!settings) return false;
  const auto found = settings->TabsShowSettings.find(item.TabName);
  if (found == settings->TabsShowSettings.end() || !found->second.Enabled) return false;
  const std::string& setName = found->second.EnabledAbTest;
  if (setName.empty()) return true;
  // A side effect inside a visibility query: HasSomethingNew reaches this line too, so asking
  // about news can schedule a user update.
  if (account.CheckAbTestOption(setName))
    if (auto remote = IService::GetOrNull<Remote::RemoteService>()) remote->ScheduleUserUpdate();
  return account.GetAbTestSelectedOptionBySetName(setName) == std::optional<std::string>("Show");
}

}  // namespace

AccountWindowPresentHelper::~AccountWindowPresentHelper() {
  // By now weak pointers to the helper have expired, so the Closed handler does nothing and
  // closed_ is not raised from here.
  if (window_) window_->Dispose();
}

void AccountWindowPresentHelper::StartShow() {
  solved_ = false;
  std::weak_ptr<AccountWindowPresentHelper> weak = weak_from_this();
  CallParents::ParentsWindows::RunAfterGate(
      CallParents::CallParentsReference::AccountWindow,
      [weak] {
        if (auto self = weak.lock()) self->CreateAndShow();
      },
      [weak] {
        if (auto self = weak.lock()) self->closed_.Raise();
      });
}

void AccountWindowPresentHelper::CreateAndShow() {
  solved_ = true;
  const auto ui = App::AppContext::UI();
  if (!ui) {
    Quarn::LogUtil::LogError("[AccountWindow] no user interface: the window is not opened");
    closed_.Raise();
    return;
  }
  std::weak_ptr<AccountWindowPresentHelper> weak = weak_from_this();
  ui->BeginCreateForm<ProfileWindowInformer>(
      [weak](const Platform::Ref<ProfileWindowInformer>& informer) {
        if (auto self = weak.lock()) self->OnFormCreated(informer);
      },
      App::FormShowParams{App::FormShowMode::Foreground}, std::string(FormPath));
}

void AccountWindowPresentHelper::OnFormCreated(
    const Platform::Ref<ProfileWindowInformer>& informer) {
  if (!informer) {
    Quarn::LogUtil::LogError(std::string("[AccountWindow] ") + FormPath + " has no window view");
    closed_.Raise();
    return;
  }
  auto window = std::make_shared<ProfileWindowController>(informer);
  window->Initialize();
  const auto tabs = GetActiveTabs();
  std::vector<std::string> names;
  for (const auto& tab : tabs) {
    names.push_back(tab->TabName);
    window->AddPresenter(std::make_shared<ProfileMenuItemWidgetPresenter>(*tab), true, false);
  }
  // Must precede AddTabWidgets, which adds its presenters through window_.
  window_ = window;
  AddTabWidgets(names);

  std::weak_ptr<AccountWindowPresentHelper> weak = weak_from_this();
  // Subscribed before the empty-tabs check, so that the immediate Close there is also reported
  // through this handler.
  window->Closed().Subscribe([weak](App::IWindowController&) {
    auto self = weak.lock();
    if (!self) return;
    // window_ is emptied before closed_ is raised, so a listener that calls Close finds nothing
    // left to close. The local keeps the window alive until Dispose; it is null when Close emptied
    // window_ first.
    auto closing = std::move(self->window_);
    self->window_ = nullptr;
    self->closed_.Raise();
    if (closing) closing->Dispose();
  });
  if (tabs.empty()) {
    // Without a tab there is nothing to show: the window closes at once.
    Quarn::LogUtil::LogError("[AccountWindow] no active tab in " +
                             std::string(ProfileMenuItemSetDescription::ResourcePath));
    window->Close();
    return;
  }
  // The first tab with something new wins, otherwise the first in the list. With Account, Settings
  // and News active and only News having something new, the window opens on News.
  std::string first = tabs.front()->TabName;
  for (const auto& tab : tabs)
    if (tab->HasSomethingNew()) {
      first = tab->TabName;
      break;
    }
  window->Show(first);
  opened_.Raise();
}

void AccountWindowPresentHelper::AddTabWidgets(const std::vector<std::string>& tabs) {
  for (const TabWidgets& tab : FixedWidgets()) {
    // Order comes from FixedWidgets, not from the tab list; an active tab without an entry there
    // gets only its menu item.
    if (std::find(tabs.begin(), tabs.end(), tab.tabName) == tabs.end()) continue;
    for (const TabWidget& widget : tab.widgets) {
      auto view = Platform::Resources::Load<Platform::GameObject>(widget.templatePath);
      if (!view)
        Quarn::LogUtil::LogError(std::string("[AccountWindow] no widget template ") +
                                 widget.templatePath);
      window_->AddPresenter(widget.make(std::move(view), tab.tabName), false, tab.scrollable);
    }
  }
}

void AccountWindowPresentHelper::Close() {
  if (!window_) return;
  auto window = window_;
  // Cleared first, so a nested Close during CommandClose returns at once; the local copy keeps the
  // window alive for the call.
  window_ = nullptr;
  window->CommandClose();
}

std::vector<Platform::Ref<ProfileMenuItemDescription>> AccountWindowPresentHelper::GetActiveTabs() {
  std::vector<Platform::Ref<ProfileMenuItemDescription>> active;
  const auto set = Platform::Resources::Load<ProfileMenuItemSetDescription>(
      ProfileMenuItemSetDescription::ResourcePath);
  if (!set) {
    Quarn::LogUtil::LogError(std::string("[AccountWindow] no tab list at ") +
                             ProfileMenuItemSetDescription::ResourcePath);
    return active;
  }
  const auto account = IService::GetOrNull<AccountBase>();
  for (const auto& item : set->Items) {
    if (!item) continue;
    // Only items marked EnabledFromSettings depend on the account: for them a missing account
    // means hidden, while the others go straight to CanShow.
    if (item->EnabledFromSettings && (!account || !IsShownBySettings(*account, *item))) continue;
    if (!item->CanShow()) continue;
    active.push_back(item);
  }
  return active;
}

// Works without an open window, as the active tabs are computed afresh on every call.
bool AccountWindowPresentHelper::HasSomethingNew() {
  for (const auto& tab : GetActiveTabs())
    if (tab->HasSomethingNew()) return true;
  return false;
}

}  // namespace Velmoor::Rarerar::Account
