#pragma once
// The login window's code pane: the parent types the code the backend e-mailed and sends it, or
// asks for a new one once the resend button's wait is over, or returns to the sign pane. Errors
// show as top error notifications; the two code errors have keys of their own here. A resend
// locks the code field; its end, success or failure, unlocks it (a failure also shows its error).

#include "shell/backend/login/LoginViewBaseController.h"

namespace Velmoor::Rarerar::Account {

class RequestAnswerButtonController;
class SendAnswerViewHierarchy;

class SendAnswerViewController final : public LoginViewBaseController {
 public:
  static constexpr const char* Account_Login_WrongCodeError_Tid = "Account_Login_WrongCodeError";
  static constexpr const char* Account_Login_ExpireCodeError_Tid = "Account_Login_ExpireCodeError";

  SendAnswerViewController(Platform::Ref<SendAnswerViewHierarchy> hierarchy,
                           std::shared_ptr<LoginAccountV3WindowContext> context);
  ~SendAnswerViewController() override;

  Base::Event<>& ReturnButtonClicked() { return returnButtonClicked_; }
  Base::Event<>& AnswerCompleted() { return answerCompleted_; }
  const std::shared_ptr<RequestAnswerButtonController>& RequestAnswerButton() const noexcept {
    return requestAnswerButton_;
  }

  void Show();
  void Hide();
  // A press of the send button.
  void SendAnswer();

 protected:
  void OnInitialize() override;
  void OnDispose() override;
  std::string GetErrorTidByMessage(const std::string& error) override;
  void OnSignCompletedWithError(const std::string& error) override;
  void OnRequestSucceeded() override;

 private:
  void OnAnswerCompleted(const std::string& error);
  void Resend();
  void SetAnswerFieldLocked(bool locked, bool empty);

  Platform::Ref<SendAnswerViewHierarchy> view_;
  std::shared_ptr<RequestAnswerButtonController> requestAnswerButton_;
  Base::Event<> returnButtonClicked_;
  Base::Event<> answerCompleted_;
};

}  // namespace Velmoor::Rarerar::Account
