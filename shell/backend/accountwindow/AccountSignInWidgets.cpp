/*
 * Shows or hides the account widgets according to the sign-in state and runs their buttons. The
 * shared base takes the AuthInfoProvider at construction, subscribes to its e-mail changes once
 * the tab signals arrive, and turns a change into a redraw. Redraw then decides visibility from
 * LoggedIn and refreshes the texts, while OnViewObjectCreated finds the view parts and attaches
 * the listeners. Listeners that need the widget hold it weakly, so neither a button nor the
 * provider keeps it alive. Without a provider LoggedIn is false, and the widgets behave as if
 * nobody were signed in.
 */
#include "shell/backend/accountwindow/AccountSignInWidgets.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/Time.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/gate/ParentsWindows.h"
#include "shell/backend/login/LoginAccountV3Informer.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/login/LogoutHelper.h"
#include "shell/backend/panel/UserIdViewController.h"

namespace Velmoor::Rarerar::Account {

namespace {

using Quarn::Engine::Localization::Localizator;
using Quarn::Engine::Localization::LocalizedRichText;

void Write(const Platform::Ref<Platform::RichTextUI>& label, const std::string& text) {
  if (label) LocalizedRichText::SetText(*label, text);
}

}  // namespace

// ---- the e-mail follower ------------------------------------------------------------------

AccountEmailWidgetBase::AccountEmailWidgetBase(Platform::Ref<Platform::GameObject> view,
                                               std::string tabName)
    : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)),
      auth_(Quarn::Service::IService::GetOrNull<AuthInfoProvider>()) {}

// Covers a widget that is destroyed without OnDispose having run.
AccountEmailWidgetBase::~AccountEmailWidgetBase() { emailChanged_.Dispose(); }

void AccountEmailWidgetBase::SetTabbedWindowSignals(std::shared_ptr<TabbedWindowSignals> signals) {
  TabbedWindowContentWidgetBase::SetTabbedWindowSignals(std::move(signals));
  // The subscription is made here and not in the constructor, where weak_from_this would still be
  // empty because no shared_ptr owns the object yet. The IsActive check keeps a second call from
  // subscribing twice.
  if (!auth_ || emailChanged_.IsActive()) return;
  std::weak_ptr<TabbedWindowWidgetPresenterBase> weak = weak_from_this();
  emailChanged_ = auth_->AccountEmailChanged().Subscribe([weak](const std::string&) {
    // A change can arrive after disposal while something still holds the widget, hence the second
    // check.
    if (auto self = std::static_pointer_cast<AccountEmailWidgetBase>(weak.lock()))
      if (!self->IsDisposed()) self->OnAccountEmailChanged();
  });
}

void AccountEmailWidgetBase::OnDispose() {
  // Ended before the base tears down, so that no e-mail change starts a redraw in the middle of
  // it.
  emailChanged_.Dispose();
  TabbedWindowContentWidgetBase::OnDispose();
}

bool AccountEmailWidgetBase::LoggedIn() const { return auth_ && auth_->LoggedIn(); }

// ---- sign-in ------------------------------------------------------------------------------

void AccountLoginWidgetPresenter::Redraw(bool tabSelected) {
  // Remembered for OnAccountEmailChanged, which gets no tab state of its own.
  selected_ = tabSelected;
  TabbedWindowContentWidgetBase::Redraw(tabSelected);
  // Comes after the base call so that being signed in has the last word on visibility, even in the
  // selected tab.
  if (LoggedIn() && View()) View()->SetActive(false);
}

void AccountLoginWidgetPresenter::OnAccountEmailChanged() {
  if (selected_) Redraw(true);
}

void AccountLoginWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  const auto hierarchy = created->GetComponent<AccountLoginWidgetHierarchy>();
  // login_ stays null on this path, which OnDispose checks for.
  if (!hierarchy || !hierarchy->LoginInformer) {
    Quarn::LogUtil::LogError("[AccountWindow] the sign-in widget has no login form");
    return;
  }
  login_ = App::ControllerFactory::Create<LoginAccountV3WindowController>(hierarchy->LoginInformer);
  // The form's context exists once it is initialised.
  login_->Initialize();
  login_->SetReference("AccountWindow");
  login_->Closed().Subscribe([](App::IWindowController&) {});
  // The tab's widgets make their views in the order they were added, so the form keeps its
  // place in the list: after the sharing or survey widget, before the sign-out widget.
  login_->Show();
}

void AccountLoginWidgetPresenter::OnDispose() {
  // The form is closed while the widget still owns it and before the base is disposed; the reset
  // makes a repeated call skip the close.
  if (login_) login_->CommandClose();
  login_.reset();
  AccountEmailWidgetBase::OnDispose();
}

// ---- sign-out and deletion ----------------------------------------------------------------

void AccountSignOutAndDeleteWidget::Redraw(bool tabSelected) {
  TabbedWindowContentWidgetBase::Redraw(tabSelected);
  // Texts are refreshed only in the selected tab, and only once OnViewObjectCreated has found the
  // view parts. A missing provider, id or e-mail gives an empty value.
  if (tabSelected && hierarchy_) {
    const std::string id = auth_ ? auth_->GetAccountId().value_or("") : "";
    if (const auto& idView = hierarchy_->AccountIdViewHierarchy; idView && idView->IdText) {
      idView->IdText->SetOverrideText(id);
      idView->IdText->SetParameters(std::vector<std::string>{}, true);
    }
    Write(hierarchy_->AccountText, Localizator::GetString("Settings_AccountID"));
    Write(hierarchy_->EmailText, Localizator::GetString("Account_Email") + " " +
                                     (auth_ ? auth_->AccountEmail().value_or("") : ""));
  }
  if (!LoggedIn() && View()) View()->SetActive(false);
}

void AccountSignOutAndDeleteWidget::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  hierarchy_ = created->GetComponent<AccountSignOutAndDeleteWidgetHierarchy>();
  if (!hierarchy_) {
    Quarn::LogUtil::LogError("[AccountWindow] the sign-out widget has no view parts");
    return;
  }
  // The buttons store these listeners; a shared_ptr in them would keep the widget alive for as
  // long as the listener exists.
  std::weak_ptr<TabbedWindowWidgetPresenterBase> weak = weak_from_this();
  auto self = [weak] {
    return std::static_pointer_cast<AccountSignOutAndDeleteWidget>(weak.lock());
  };
  if (hierarchy_->LogountButton)
    hierarchy_->LogountButton->OnClick().AddListener([] { LogoutHelper::LogoutV2(); });
  if (hierarchy_->DeleteButton)
    hierarchy_->DeleteButton->OnClick().AddListener([self] {
      if (auto held = self()) held->AskForDeletion();
    });
  if (const auto& idView = hierarchy_->AccountIdViewHierarchy; idView && idView->Button)
    idView->Button->OnClick().AddListener([self] {
      if (auto held = self()) held->CopyAccountId();
    });
}

void AccountSignOutAndDeleteWidget::CopyAccountId() {
  const float now = Platform::Time::Time();
  // A refused copy leaves lastCopyTime_ alone, so the wait counts from the last accepted one.
  // After a copy at 10.0, one at 11.0 is refused because 1.0 is below 1.5, and one at 11.5 goes
  // through.
  if (lastCopyTime_ && now - *lastCopyTime_ < CopyInterval) return;
  lastCopyTime_ = now;
  Quarn::Clipboard::SetText(auth_ ? auth_->GetAccountId().value_or("") : "");
  if (auto notifications = Quarn::Service::IService::GetOrNull<App::UiNotificationService>())
    notifications->CreateNotification("Account_Id_Copied", false);
}

void AccountSignOutAndDeleteWidget::AskForDeletion() {
  using CallParents::ParentsWindows;
  const auto question =
      ParentsWindows::OpenConfirmWindow(DeleteAccountViewPath, App::FormShowMode::Front);
  if (!question) return;
  question->Cancelled().Subscribe([](App::ConfirmWindowController& window) { window.Close(); });
  std::weak_ptr<AuthInfoProvider> auth = auth_;
  // Captures the provider weakly and not the widget, which may be gone by the time of the answer.
  // The e-mail is read when the user confirms, not when the question opens; if the provider is
  // gone by then, the request is reported with an empty one.
  question->Confirmed().Subscribe([auth](App::ConfirmWindowController& window) {
    const auto held = auth.lock();
    Brisola::Analytics::TelvaneAnalyticTracker::TrackDeleteAccountRequest(
        held ? held->AccountEmail().value_or("") : "");
    window.Close();
    const auto sent =
        ParentsWindows::OpenConfirmWindow(DeleteAccountSentViewPath, App::FormShowMode::Front);
    if (!sent) return;
    sent->Confirmed().Subscribe([](App::ConfirmWindowController& notice) { notice.Close(); });
    sent->Cancelled().Subscribe([](App::ConfirmWindowController& notice) { notice.Close(); });
  });
}

// ---- sign-out and sign-up ----------------------------------------------------------------

void AccountSignOutWidget::Redraw(bool tabSelected) {
  // Signed out, the base is told that the tab is not selected, so this widget needs no SetActive
  // call of its own.
  const bool shown = tabSelected && LoggedIn();
  TabbedWindowContentWidgetBase::Redraw(shown);
  if (shown && hierarchy_) Write(hierarchy_->Text, auth_ ? auth_->AccountEmail().value_or("") : "");
}

void AccountSignOutWidget::OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) {
  hierarchy_ = created->GetComponent<AccountSignOutWidgetHierarchy>();
  if (!hierarchy_) {
    Quarn::LogUtil::LogError("[AccountWindow] the sign-out widget has no view parts");
    return;
  }
  if (hierarchy_->Button) hierarchy_->Button->OnClick().AddListener([] { LogoutHelper::Logout(); });
}

void AccountSignUpWidget::Redraw(bool tabSelected) {
  // The mirror image of AccountSignOutWidget: the two conditions never hold together, so a sign-in
  // or sign-out swaps which of them may be shown.
  TabbedWindowContentWidgetBase::Redraw(tabSelected && !LoggedIn());
}

void AccountSignUpWidget::OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) {
  const auto hierarchy = created->GetComponent<AccountSignUpWidgetHierarchy>();
  if (!hierarchy) {
    Quarn::LogUtil::LogError("[AccountWindow] the sign-up widget has no view parts");
    return;
  }
  if (hierarchy->Button) hierarchy->Button->OnClick().AddListener([] { ShowLogin(); });
}

void AccountSignUpWidget::ShowLogin() {
  const auto account = Quarn::Service::IService::GetOrNull<AccountV3>();
  const auto presenter = account ? account->LoginViewPresenter() : nullptr;
  if (!presenter) {
    Quarn::LogUtil::LogError("[AccountWindow] no e-mail login view to show");
    return;
  }
  presenter->Show("AccountWindow", [] {});
  presenter->ChangeBackgroundLogic(false, true);
}

}  // namespace Velmoor::Rarerar::Account
