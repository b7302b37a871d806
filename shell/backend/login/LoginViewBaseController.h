#pragma once
// The base of the login window's two panes: starts the backend requests of AccountV3 by the
// context's sign method and turns their error texts into localised messages (a top error
// notification; one kept at a time, dismissed when a request succeeds and when the pane is
// disposed). Requests by method: SignUpIn signs up and, when the address exists (a 400),
// repeats as SignIn, otherwise goes on as SignUp; AutoSignUpIn, SignIn and SignUp start their
// own request. A completion reaching a disposed pane changes nothing. Disposing (once) runs
// OnDispose, ends the edit-field tracker, dismisses the message and stops the running request.
//
// Error texts and their keys: WrongClientParamError, EmailAlreadyExistsParamError,
// EmailNotFoundError → "Account_Login_" + the text; EmailEmptyError → "login_RequiredFieldError";
// anything else → "Account_Login_UnknownError" (the code pane adds its two code errors).

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/Object.h"
#include "shell/backend/login/LoginAccountV3WindowContext.h"

class AdvancedButton;

namespace Quarn::Disposable {
class IObservableDisposable;
}

namespace Velmoor::Rarerar::Remote {
class IRemoteCommand;
}

namespace Velmoor::Rarerar::Account {

class EditFieldPositionTracker;
class LoginViewHierarchyBase;

class LoginViewBaseController : public Base::IDisposable,
                                public std::enable_shared_from_this<LoginViewBaseController> {
 public:
  static constexpr const char* Account_Login_WrongClientParamError_Tid =
      "Account_Login_WrongClientParamError";
  static constexpr const char* Account_Login_EmailAlreadyExistsParamError_Tid =
      "Account_Login_EmailAlreadyExistsParamError";
  static constexpr const char* Account_Login_EmailNotFoundError_Tid =
      "Account_Login_EmailNotFoundError";
  static constexpr const char* login_RequiredFieldError_Tid = "login_RequiredFieldError";
  static constexpr const char* Account_Login_UnknownError_Tid = "Account_Login_UnknownError";

  ~LoginViewBaseController() override;

  // Wires the close button, hides the processing panel, then OnInitialize; once, right after
  // the pane is made.
  void Initialize();

  Base::Event<>& SignCompleted() { return signCompleted_; }
  Base::Event<>& ClosedButtonClicked() { return closedButtonClicked_; }
  const std::shared_ptr<LoginAccountV3WindowContext>& Context() const noexcept { return context_; }
  const std::shared_ptr<Remote::IRemoteCommand>& LastRequest() const noexcept {
    return lastRequest_;
  }
  bool Disposed() const noexcept { return disposed_; }
  const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& ErrorMessageToken()
      const noexcept {
    return errorMessageToken_;
  }
  EditFieldPositionTracker* Tracker() const noexcept { return tracker_.get(); }

  void Dispose() override;

  // The key shown for an error text (the shared part of the table).
  static std::string SharedErrorTid(const std::string& error);

 protected:
  LoginViewBaseController(Platform::Ref<LoginViewHierarchyBase> hierarchy,
                          std::shared_ptr<LoginAccountV3WindowContext> context);

  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnSignCompletedWithError(const std::string& error) { (void)error; }
  // A top notification marked as an error, replacing the shown one.
  virtual void ShowError(const std::string& messageKey);
  virtual std::string GetErrorTidByMessage(const std::string& error) {
    return SharedErrorTid(error);
  }
  // Runs after a request succeeded, before SignCompleted.
  virtual void OnRequestSucceeded() {}

  // Shows the processing panel and starts the context's method.
  void StartRequest();
  // Dismisses the shown error message, wherever it shows.
  void DismissError() { DismissShownError(); }
  virtual void DismissShownError();
  // The error texts the app knows as they are; anything else is the backend's own message,
  // which may echo what the parent typed, as "ServerMessage".
  static std::string LoggableError(const std::string& error);
  void SetProcessing(bool shown);
  void SetTracker(std::unique_ptr<EditFieldPositionTracker> tracker);
  // A click runs `handler` on this pane while it lives.
  void OnClick(const Platform::Ref<AdvancedButton>& button,
               Base::Action<LoginViewBaseController&> handler);
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  Platform::Ref<LoginViewHierarchyBase> hierarchy_;
  std::shared_ptr<LoginAccountV3WindowContext> context_;
  std::shared_ptr<Remote::IRemoteCommand> lastRequest_;

 private:
  void OnSignUpInCompleted(const std::string& error, int code);
  void OnRequestCompleted(const std::string& error, int code);

  std::unique_ptr<EditFieldPositionTracker> tracker_;
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> errorMessageToken_;
  Base::Event<> signCompleted_;
  Base::Event<> closedButtonClicked_;
  bool disposed_ = false;
};

}  // namespace Velmoor::Rarerar::Account
