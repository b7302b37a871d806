/*
 * Creates the login panes, subscribes to their events and switches between them as the sign-in
 * advances. The sign and code panes share one context object with this window, so a method or
 * e-mail written by one is seen by the others. OnInitialized has to run first, because the other
 * methods work on the context and panes it creates. The window ends either through
 * OnLoadingDataCompleted after a login or through CloseByParent, and both dispose the panes before
 * closing.
 */
#include "shell/backend/login/LoginAccountV3WindowController.h"

#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoadingAccountDataController.h"
#include "shell/backend/login/LoginAccountV3WindowContext.h"
#include "shell/backend/login/LoginAnalytics.h"
#include "shell/backend/login/LoginViewHierarchy.h"
#include "shell/backend/login/SendAnswerViewController.h"
#include "shell/backend/login/SignViewController.h"

namespace Velmoor::Rarerar::Account {

using Quarn::Service::IService;

LoginAccountV3WindowController::LoginAccountV3WindowController(
    Platform::Ref<LoginAccountV3Informer> informer)
    : WindowController(std::move(informer)) {}

LoginAccountV3WindowController::~LoginAccountV3WindowController() = default;

void LoginAccountV3WindowController::OnInitialized() {
  context_ = std::make_shared<LoginAccountV3WindowContext>();
  context_->AccountV3 = IService::GetOrNull<Account::AccountV3>();
  context_->AuthInfo = IService::GetOrNull<AuthInfoProvider>();
  context_->UiNotificationService = IService::GetOrNull<App::UiNotificationService>();

  // shared_from_this needs an existing owner, so this can't be done in the constructor. The
  // handlers hold the window weakly because it owns the panes whose events store them; a strong
  // pointer would form a cycle.
  const std::weak_ptr<LoginAccountV3WindowController> weak =
      std::dynamic_pointer_cast<LoginAccountV3WindowController>(shared_from_this());
  // Wraps a member function as a callback. The lock keeps the window alive while the handler runs,
  // and events arriving after the close are ignored.
  auto on = [weak](void (LoginAccountV3WindowController::*handler)()) {
    return [weak, handler] {
      if (auto window = weak.lock(); window && !window->IsClosed()) ((*window).*handler)();
    };
  };

  signView_ = std::make_shared<SignViewController>(informer_->SignViewHierarchy, context_);
  signView_->Initialize();
  signView_->ClosedButtonClicked().Subscribe(on(&LoginAccountV3WindowController::CloseByParent));
  signView_->SignCompleted().Subscribe(on(&LoginAccountV3WindowController::OnSignCompleted));

  std::string email;
  // The account's own e-mail wins; if it is missing or empty, the address of the last challenge is
  // used, and failing that the field starts empty.
  if (auto known = context_->AuthInfo->AccountEmail(); known && !known->empty())
    email = *known;
  else if (auto last = context_->AuthInfo->LastEmailChallengeSessionEmail())
    email = *last;
  signView_->SetEmail(email);
  // No printable-worksheets service exists in this app: the normal description.
  if (informer_->SignViewHierarchy && informer_->SignViewHierarchy->Description)
    signView_->SetDescriptionKey(informer_->SignViewHierarchy->DescriptionNormalTid);

  sendAnswerView_ =
      std::make_shared<SendAnswerViewController>(informer_->SendAnswerViewHierarchy, context_);
  sendAnswerView_->Initialize();
  sendAnswerView_->ClosedButtonClicked().Subscribe(
      on(&LoginAccountV3WindowController::CloseByParent));
  sendAnswerView_->ReturnButtonClicked().Subscribe(
      on(&LoginAccountV3WindowController::ShowSignPane));
  sendAnswerView_->AnswerCompleted().Subscribe(on(&LoginAccountV3WindowController::OnLoggedIn));

  loading_ = std::make_shared<LoadingAccountDataController>(informer_->LoadingAccountDataPanel);
  if (informer_->LoadingAccountDataPanel) informer_->LoadingAccountDataPanel->SetActive(false);
  loading_->LoadingDataCompleted().Subscribe(
      on(&LoginAccountV3WindowController::OnLoadingDataCompleted));

  if (informer_->BackgroundButton)
    informer_->BackgroundButton->OnClick().AddListener([weak] {
      // The flag is read at the moment of the tap, so later changes to it take effect without
      // rewiring the button.
      if (auto window = weak.lock(); window && !window->IsClosed() && window->backgroundCloses_)
        window->CloseByParent();
    });
  for (const auto& button : informer_->CloseButtons)
    if (button) button->OnClick().AddListener(on(&LoginAccountV3WindowController::CloseByParent));
}

void LoginAccountV3WindowController::SetReference(std::string reference) {
  // Belongs before Show, which already sends the reference with its analytics event.
  context_->Reference = std::move(reference);
}

void LoginAccountV3WindowController::Show() {
  AuthInfoProvider& auth = *context_->AuthInfo;
  const std::optional<std::string> email = auth.LastEmailChallengeSessionEmail();
  // The code pane needs all three: a remembered address, a stored challenge session and a
  // challenge made in this run. If one is lacking, the parent starts at the sign pane.
  if (email && auth.EmailChallengeSession() && auth.EmailChallengedThisSession()) {
    // A resend from the code pane asks for a new code too (never the sign-in without one).
    context_->SignMethod = SignMethodType::SignUpIn;
    // The sign pane is skipped on this path, so the address is put into the shared context here.
    context_->EMail = *email;
    ShowCodePane();
  } else {
    ShowSignPane();
  }
  if (auto analytics = LoginAnalytics()) analytics->TrackLoginViewShown(context_->Reference);
}

void LoginAccountV3WindowController::ShowSignPane() {
  sendAnswerView_->Hide();
  signView_->Show();
}

void LoginAccountV3WindowController::ShowCodePane() {
  signView_->Hide();
  sendAnswerView_->Show();
}

void LoginAccountV3WindowController::HideCloseButton() {
  for (const auto& button : informer_->CloseButtons)
    if (button) button->GameObject()->SetActive(false);
}

void LoginAccountV3WindowController::ChangeBackgroundLogic(bool hide, bool disable) {
  // Works one way only: passing false twice doesn't let the background close the window again.
  if (hide || disable) backgroundCloses_ = false;
}

void LoginAccountV3WindowController::OnSignCompleted() {
  // Remembered for a later opening, where it can prefill the e-mail field or lead straight to the
  // code pane.
  context_->AuthInfo->SetLastEmailChallengeSessionEmail(context_->EMail);
  // This method signs in without a code, so the code pane is passed over.
  if (context_->SignMethod == SignMethodType::AutoSignUpIn) {
    OnLoggedIn();
    return;
  }
  ShowCodePane();
}

void LoginAccountV3WindowController::OnLoggedIn() {
  if (auto analytics = LoginAnalytics()) {
    analytics->TrackLoginViewLoggedIn(context_->Reference, context_->GetAnalyticActionType());
    auto account = IService::GetOrNull<AccountBase>();
    // The link data may be empty, in which case only the general login event is sent.
    if (account && account->LinkSourceData().Value()) {
      const auto& link = *account->LinkSourceData().Value();
      analytics->TrackUserLoggedAccount(link.Source, link.Sub, link.Email);
    }
  }
  // From here a tap beside the window no longer interrupts the loading, while the close buttons
  // still work.
  backgroundCloses_ = false;
  signView_->Hide();
  sendAnswerView_->Hide();
  // Comes last because loading may complete inside this call when there is no backend service.
  // OnLoadingDataCompleted has then already run, and the window may be closed on return.
  loading_->Show();
}

// Runs after a failed load as well, since the loading pane raises the same event for both results;
// the parent is signed in either way.
void LoginAccountV3WindowController::OnLoadingDataCompleted() {
  if (auto analytics = LoginAnalytics())
    analytics->TrackLoginViewClosed(context_->Reference, "LoggedIn");
  if (informer_->DontAutoCloseAfterLogin) {
    // The load has already ended, so this just takes the panel away before the sign pane returns.
    loading_->Hide();
    signView_->Show();
    return;
  }
  DisposePanes();
  CommandClose();
}

// Shared by the close buttons, both panes' close events and the background, so all of them are
// reported with the same reason.
void LoginAccountV3WindowController::CloseByParent() {
  if (auto analytics = LoginAnalytics())
    analytics->TrackLoginViewClosed(context_->Reference, "CloseButton");
  DisposePanes();
  Close();
}

void LoginAccountV3WindowController::DisposePanes() {
  signView_->Dispose();
  sendAnswerView_->Dispose();
  // Stops a load still running, so closing during loading isn't followed by a completion event.
  loading_->Dispose();
}

}  // namespace Velmoor::Rarerar::Account
