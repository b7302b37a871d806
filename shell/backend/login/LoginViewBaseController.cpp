/*
 * Runs the sign requests of a login pane: StartRequest picks an AccountV3 call from the context's
 * sign method, and its completion ends in OnRequestCompleted, which either shows a message or
 * reports success. A SignUpIn passes through OnSignUpInCompleted first, which settles the method
 * as SignIn or SignUp. Listeners and completions hold the pane weakly, so a shared_ptr must own it
 * before Initialize. They check disposed_ as well where it matters, since a disposed pane can
 * still be referenced.
 */
#include "shell/backend/login/LoginViewBaseController.h"

#include <array>
#include <string_view>

#include "base/Format.h"
#include "framework/core/disposables/IObservableDisposable.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/login/EditFieldPositionTracker.h"
#include "shell/backend/login/LoginAnalytics.h"
#include "shell/backend/login/LoginViewHierarchy.h"
#include "shell/backend/remote/IRemoteCommand.h"

namespace Velmoor::Rarerar::Account {

std::string LoginViewBaseController::LoggableError(const std::string& error) {
  static constexpr std::array<std::string_view, 8> known{"",
                                                         "UnknownError",
                                                         "WrongClientParamError",
                                                         "EmailAlreadyExistsParamError",
                                                         "EmailNotFoundError",
                                                         "EmailEmptyError",
                                                         "WrongConfirmationCodeError",
                                                         "ExpireConfirmationCodeError"};
  // The match is exact, so a new error text shows up in the log as "ServerMessage" until it is
  // added to the table.
  for (std::string_view text : known)
    if (text == error) return std::string(text);
  return "ServerMessage";
}

LoginViewBaseController::LoginViewBaseController(
    Platform::Ref<LoginViewHierarchyBase> hierarchy,
    std::shared_ptr<LoginAccountV3WindowContext> context)
    : hierarchy_(std::move(hierarchy)), context_(std::move(context)) {}

void LoginViewBaseController::Initialize() {
  if (hierarchy_ && hierarchy_->CloseButton)
    OnClick(hierarchy_->CloseButton, [](LoginViewBaseController& pane) {
      if (!pane.disposed_) pane.closedButtonClicked_.Raise();
    });
  // Comes before the hook, so that a processing panel which OnInitialize shows stays visible.
  SetProcessing(false);
  OnInitialize();
}

void LoginViewBaseController::OnClick(const Platform::Ref<AdvancedButton>& button,
                                      Base::Action<LoginViewBaseController&> handler) {
  if (!button) return;
  // The pane may go before its view: the listener must not keep it alive.
  const std::weak_ptr<LoginViewBaseController> weak = weak_from_this();
  // Locking holds the pane for the whole handler, even if the handler makes the owner let go of
  // it. In a constructor weak_from_this() is still empty, and a listener added there would never
  // run its handler.
  button->OnClick().AddListener([weak, handler = std::move(handler)] {
    if (auto pane = weak.lock()) handler(*pane);
  });
}

// Defined here, where EditFieldPositionTracker is a complete type, which the unique_ptr needs to
// delete it.
LoginViewBaseController::~LoginViewBaseController() = default;

std::string LoginViewBaseController::SharedErrorTid(const std::string& error) {
  if (error == "WrongClientParamError") return Account_Login_WrongClientParamError_Tid;
  if (error == "EmailAlreadyExistsParamError")
    return Account_Login_EmailAlreadyExistsParamError_Tid;
  if (error == "EmailNotFoundError") return Account_Login_EmailNotFoundError_Tid;
  if (error == "EmailEmptyError") return login_RequiredFieldError_Tid;
  return Account_Login_UnknownError_Tid;
}

void LoginViewBaseController::Dispose() {
  if (disposed_) return;
  // Set before the clean-up, so that a second Dispose or a completion set off by the steps below
  // returns early.
  disposed_ = true;
  OnDispose();
  if (tracker_) tracker_->Dispose();
  DismissError();
  // Moving the request out empties lastRequest_ before Stop runs, so code called from Stop finds
  // no running request.
  if (auto request = std::move(lastRequest_)) request->Stop();
}

void LoginViewBaseController::SetTracker(std::unique_ptr<EditFieldPositionTracker> tracker) {
  tracker_ = std::move(tracker);
}

void LoginViewBaseController::SetProcessing(bool shown) {
  if (hierarchy_ && hierarchy_->ProcessingPanel) hierarchy_->ProcessingPanel->SetActive(shown);
}

void LoginViewBaseController::ShowError(const std::string& messageKey) {
  // The old message goes first, even when no service is there to show the new one.
  DismissError();
  if (!context_->UiNotificationService) return;
  errorMessageToken_ = context_->UiNotificationService->CreateNotification(messageKey, true);
  if (!errorMessageToken_) return;
  const std::weak_ptr<LoginViewBaseController> weak = weak_from_this();
  // Used only to compare identities and never dereferenced. Capturing the shared_ptr instead would
  // let the token's own subscription keep the token alive.
  const Quarn::Disposable::IObservableDisposable* shown = errorMessageToken_.get();
  errorMessageToken_->Disposed().Subscribe(
      [weak, shown](Quarn::Disposable::IObservableDisposable&) {
        // Dismissed on screen: forget it, unless it was replaced meanwhile.
        if (auto pane = weak.lock(); pane && pane->errorMessageToken_.get() == shown)
          pane->errorMessageToken_.reset();
      });
}

void LoginViewBaseController::DismissShownError() {
  // The member is already null when the token's Disposed handler runs, so its comparison fails and
  // it leaves the member alone; the local keeps the token alive until Dispose returns.
  if (auto token = std::move(errorMessageToken_)) token->Dispose();
}

void LoginViewBaseController::StartRequest() {
  // Shown before the start, so that a completion arriving during the start call can still hide it.
  SetProcessing(true);
  const std::weak_ptr<LoginViewBaseController> weak = weak_from_this();
  auto completed = [weak](const std::string& error, int code) {
    if (auto pane = weak.lock()) pane->OnRequestCompleted(error, code);
  };
  // The context must hold an AccountV3 by the time a request starts.
  AccountV3& account = *context_->AccountV3;
  const std::string& email = context_->EMail;
  switch (context_->SignMethod) {
    case SignMethodType::SignUpIn:
      // The same backend call as SignUp; only the completion differs, so that a 400 can be caught
      // before it is shown as an error.
      lastRequest_ = account.StartSignUp(email, [weak](const std::string& error, int code) {
        if (auto pane = weak.lock()) pane->OnSignUpInCompleted(error, code);
      });
      break;
    case SignMethodType::AutoSignUpIn:
      lastRequest_ = account.StartAutoSignInUp(email, completed);
      break;
    case SignMethodType::SignIn:
      lastRequest_ = account.StartSignIn(email, completed);
      break;
    case SignMethodType::SignUp:
      lastRequest_ = account.StartSignUp(email, completed);
      break;
  }
}

void LoginViewBaseController::OnSignUpInCompleted(const std::string& error, int code) {
  Quarn::LogUtil::Log(Base::Format("SignUpError: {0} | {1}", code, LoggableError(error)));
  if (disposed_) return;
  if (code == 400) {
    // The address exists: a code to sign in instead.
    context_->SignMethod = SignMethodType::SignIn;
    // This time the SignIn case runs, and its completion goes straight to OnRequestCompleted, so
    // the repeat happens at most once. The processing panel stays up in between, and lastRequest_
    // changes to the new request.
    StartRequest();
    return;
  }
  // Settled before the common completion, which reads the method for its analytics text. The
  // context keeps the settled method afterwards, also when the request failed.
  context_->SignMethod = SignMethodType::SignUp;
  OnRequestCompleted(error, code);
}

void LoginViewBaseController::OnRequestCompleted(const std::string& error, int code) {
  (void)code;
  if (disposed_) return;
  // Cleared before the hooks and events below, so that a request started from one of them is not
  // dropped here.
  lastRequest_.reset();
  SetProcessing(false);
  // Success is judged by the empty error text alone; the code plays no part.
  if (!error.empty()) {
    ShowError(GetErrorTidByMessage(error));
    OnSignCompletedWithError(error);
    return;
  }
  if (auto analytics = LoginAnalytics())
    analytics->TrackEmailCollected("account_window_" +
                                   LoginAccountV3WindowContext::MethodName(context_->SignMethod));
  OnRequestSucceeded();
  signCompleted_.Raise();
  // A SignCompleted listener may already have disposed the pane; the token is then gone and this
  // does nothing.
  DismissError();
}

}  // namespace Velmoor::Rarerar::Account
