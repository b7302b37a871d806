/*
 * Takes the mailed code from its field, sends it through AccountV3 and raises AnswerCompleted when
 * the reply carries no error. OnInitialize builds the resend button and leaves the pane hidden;
 * Show and Hide then switch the view, the position tracker and the resend countdown together.
 * Sending a code has its own completion handler here, while a resend goes through the base class's
 * StartRequest and comes back through the two overridden hooks. An empty error string means
 * success.
 */
#include "shell/backend/login/SendAnswerViewController.h"

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/login/EditFieldPositionTracker.h"
#include "shell/backend/login/LoginAnalytics.h"
#include "shell/backend/login/LoginViewHierarchy.h"
#include "shell/backend/login/RequestAnswerButtonController.h"
#include "shell/backend/remote/IRemoteCommand.h"

namespace Velmoor::Rarerar::Account {

SendAnswerViewController::SendAnswerViewController(
    Platform::Ref<SendAnswerViewHierarchy> hierarchy,
    std::shared_ptr<LoginAccountV3WindowContext> context)
    : LoginViewBaseController(hierarchy, std::move(context)), view_(std::move(hierarchy)) {}

SendAnswerViewController::~SendAnswerViewController() = default;

void SendAnswerViewController::OnInitialize() {
  OnClick(view_->SendAnswerButton, [](LoginViewBaseController& pane) {
    static_cast<SendAnswerViewController&>(pane).SendAnswer();
  });
  OnClick(view_->ReturnButton, [](LoginViewBaseController& pane) {
    if (!pane.Disposed()) static_cast<SendAnswerViewController&>(pane).returnButtonClicked_.Raise();
  });
  // Show, Hide and OnDispose use this pointer without a null check, so OnInitialize has to run
  // before them.
  requestAnswerButton_ = std::make_shared<RequestAnswerButtonController>(
      view_->RequestAnswerButtonHierarchy, context_->AuthInfo);
  requestAnswerButton_->Initialize();
  const std::weak_ptr<LoginViewBaseController> weak = weak_from_this();
  requestAnswerButton_->Clicked().Subscribe([weak] {
    if (auto pane = weak.lock(); pane && !pane->Disposed())
      static_cast<SendAnswerViewController&>(*pane).Resend();
  });
  if (view_->SendAnswerButton)
    SetTracker(std::make_unique<EditFieldPositionTracker>(
        view_->GameObject()->GetComponent<Platform::RectTransform>(),
        view_->SendAnswerButton->GameObject()->GetComponent<Platform::RectTransform>()));
  view_->GameObject()->SetActive(false);
}

void SendAnswerViewController::OnDispose() { requestAnswerButton_->Dispose(); }

// The two errors about the code are matched first, and every other name goes to the mapping shared
// with the base class.
std::string SendAnswerViewController::GetErrorTidByMessage(const std::string& error) {
  if (error == "WrongConfirmationCodeError") return Account_Login_WrongCodeError_Tid;
  if (error == "ExpireConfirmationCodeError") return Account_Login_ExpireCodeError_Tid;
  return SharedErrorTid(error);
}

void SendAnswerViewController::Show() {
  view_->GameObject()->SetActive(true);
  SetProcessing(false);
  // Each showing starts with an empty field, so a code typed earlier is not offered again.
  if (view_->AnswerInputField) view_->AnswerInputField->SetText("");
  if (view_->Message) view_->Message->SetParameter("email", context_->EMail, true);
  if (Tracker()) Tracker()->StartTrack();
  requestAnswerButton_->Show();
}

void SendAnswerViewController::Hide() {
  view_->GameObject()->SetActive(false);
  if (Tracker()) Tracker()->StopTrack();
  requestAnswerButton_->Hide();
}

void SendAnswerViewController::SendAnswer() {
  if (Disposed()) return;
  const std::string code = view_->AnswerInputField ? view_->AnswerInputField->Text() : "";
  // An empty field is answered on the spot under the same error name as a wrong code, so it gives
  // the same message. No request starts and the processing state is not touched.
  if (code.empty()) {
    const std::string error = "WrongConfirmationCodeError";
    if (auto analytics = LoginAnalytics())
      analytics->TrackLoginViewSendCodeErrorOccurred(context_->Reference,
                                                     context_->GetAnalyticActionType(), error);
    ShowError(GetErrorTidByMessage(error));
    return;
  }
  SetProcessing(true);
  if (auto analytics = LoginAnalytics())
    analytics->TrackLoginViewSendCodeClicked(context_->Reference,
                                             context_->GetAnalyticActionType());
  const std::weak_ptr<LoginViewBaseController> weak = weak_from_this();
  // The callback holds the pane weakly, so a reply that arrives after the pane is destroyed does
  // nothing.
  lastRequest_ = context_->AccountV3->SendAnswer(code, [weak](const std::string& error) {
    if (auto pane = weak.lock())
      static_cast<SendAnswerViewController&>(*pane).OnAnswerCompleted(error);
  });
}

void SendAnswerViewController::OnAnswerCompleted(const std::string& error) {
  // A pane can be disposed and still be alive through another owner; its late reply is dropped
  // here, before any view is touched.
  if (Disposed()) return;
  lastRequest_.reset();
  SetProcessing(false);
  if (!error.empty()) {
    if (auto analytics = LoginAnalytics())
      analytics->TrackLoginViewSendCodeErrorOccurred(
          context_->Reference, context_->GetAnalyticActionType(), LoggableError(error));
    ShowError(GetErrorTidByMessage(error));
    return;
  }
  DismissError();
  answerCompleted_.Raise();
}

// The field is locked before the request starts. Were the request to finish inside StartRequest,
// locking afterwards would undo the unlock made by its hook. The typed text stays, because a
// failed resend lets the user go on with it.
void SendAnswerViewController::Resend() {
  SetAnswerFieldLocked(true, false);
  StartRequest();
}

// A new code is on its way, so the old text is cleared as the field unlocks.
void SendAnswerViewController::OnRequestSucceeded() { SetAnswerFieldLocked(false, true); }

void SendAnswerViewController::OnSignCompletedWithError(const std::string&) {
  // A failed resend leaves the parent a field to type the code already sent.
  SetAnswerFieldLocked(false, false);
}

void SendAnswerViewController::SetAnswerFieldLocked(bool locked, bool empty) {
  if (!view_->AnswerInputField) return;
  view_->AnswerInputField->SetInteractable(!locked);
  if (empty) view_->AnswerInputField->SetText("");
}

}  // namespace Velmoor::Rarerar::Account
