/*
 * Collects an e-mail address, checks it locally and starts the request that mails a code. Every
 * edit runs CheckInput, which unlocks the buttons and removes an earlier error look; a press runs
 * StartSign, which either shows an error or writes the address to the shared context and calls the
 * base class's StartRequest. A failed request returns through OnSignCompletedWithError, which
 * opens the field again. OnInitialize must run first, since it attaches the listeners and leaves
 * the pane hidden until Show.
 */
#include "shell/backend/login/SignViewController.h"
#include "shell/backend/account/AbTestsHelper.h"
#include "shell/backend/login/LoginViewBenefitSlider.h"
#include "shell/backend/login/LoginViewPresenter.h"

#include "framework/core/services/IService.h"
#include "framework/core/text/TextUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/gate/ParentsWindows.h"
#include "shell/backend/login/EditFieldPositionTracker.h"
#include "shell/backend/login/LoginAnalytics.h"
#include "shell/backend/login/LoginViewHierarchy.h"

namespace Velmoor::Rarerar::Account {

SignViewController::SignViewController(Platform::Ref<SignViewHierarchy> hierarchy,
                                       std::shared_ptr<LoginAccountV3WindowContext> context)
    : LoginViewBaseController(hierarchy, std::move(context)), view_(std::move(hierarchy)) {}

void SignViewController::OnInitialize() {
  // Never the automatic sign-in without a code: typing an address must not be enough to enter
  // the account that owns it. Both buttons sign up, or in when the address exists, and the code
  // the backend mails proves the address.
  OnClick(view_->SignInButton, [](LoginViewBaseController& pane) {
    static_cast<SignViewController&>(pane).StartSign(SignMethodType::SignUpIn);
  });
  OnClick(view_->SignUpButton, [](LoginViewBaseController& pane) {
    static_cast<SignViewController&>(pane).StartSign(SignMethodType::SignUpIn);
  });
  OnClick(view_->PolicyButton, [](LoginViewBaseController&) {
    CallParents::ParentsWindows::RunAfterGate(CallParents::CallParentsReference::SignView, [] {
      // The account and its address for the policy page are fetched only once the gate lets the
      // action run.
      if (auto account = Quarn::Service::IService::GetOrNull<AccountBase>())
        Platform::Application::OpenURL(account->PrivacyPolicyUrl());
    });
  });
  view_->GameObject()->SetActive(false);
  // The cast gives null for a plain sign view, and the slider is then skipped.
  if (auto features = view_.As<SignViewWithFeaturesHierarchy>();
      features && features->BenefitSlider) {
    auto account = Quarn::Service::IService::GetOrNull<AccountBase>();
    // With no account service the settings are chosen from an empty option.
    features->BenefitSlider->Init(AbTestsHelper::GetAbTestSettings(
        account ? account->GetAbTestSelectedOptionBySetName(LoginViewPresenter::ABTestName)
                : std::nullopt));
  }
  if (view_->SignInButton)
    SetTracker(std::make_unique<EditFieldPositionTracker>(
        view_->GameObject()->GetComponent<Platform::RectTransform>(),
        view_->SignInButton->GameObject()->GetComponent<Platform::RectTransform>()));
  if (view_->EmailInputField) {
    const std::weak_ptr<LoginViewBaseController> weak = weak_from_this();
    // The listener sits on the input field and holds the pane weakly; the disposed check covers a
    // pane that is closed but still alive.
    view_->EmailInputField->OnValueChanged().AddListener([weak](const std::string&) {
      if (auto pane = weak.lock(); pane && !pane->Disposed())
        static_cast<SignViewController&>(*pane).CheckInput();
    });
  }
  // Sets the starting state: with an empty field the buttons are locked, unless
  // DontLockLoginButton is set, and the error text is hidden.
  CheckInput();
}

void SignViewController::SetEmail(const std::string& email) {
  if (!view_->EmailInputField) return;
  // Setting the text without notice keeps the change listener from running, so the check below is
  // the only one.
  view_->EmailInputField->SetTextWithoutNotify(email);
  CheckInput();
}

void SignViewController::SetDescriptionKey(const std::string& key) {
  if (view_->Description) view_->Description->SetKey(key);
}

void SignViewController::Show() {
  view_->GameObject()->SetActive(true);
  SetProcessing(false);
  // StartSign locks the field and only a failure unlocks it. After a successful request the user
  // may come back to this pane, and this line makes the field usable again.
  if (view_->EmailInputField) view_->EmailInputField->SetInteractable(true);
  DismissError();
  if (!view_->DontMoveOnEdit && Tracker()) Tracker()->StartTrack();
}

void SignViewController::Hide() {
  view_->GameObject()->SetActive(false);
  if (!view_->DontMoveOnEdit && Tracker()) Tracker()->StopTrack();
}

// Only emptiness decides the lock here; the format is checked on the press. Typing "abc" therefore
// unlocks the buttons, and pressing one then gives the malformed-address error.
void SignViewController::CheckInput() {
  const std::string text = view_->EmailInputField ? view_->EmailInputField->Text() : "";
  if (!view_->DontLockLoginButton) SetButtonsInteractable(!text.empty());
  // Until the wrong look has been shown once, the remembered values are only defaults, and writing
  // them would spoil the frame's real look.
  if (defaultLookKept_) {
    if (view_->WrongEmailInputImage) {
      view_->WrongEmailInputImage->SetSprite(defaultSprite_);
      view_->WrongEmailInputImage->SetColor(defaultColor_);
    }
    if (view_->EmailInputField && view_->EmailInputField->TextComponent())
      view_->EmailInputField->TextComponent()->SetColor(defaultTextColor_);
  }
  if (view_->ErrorText) view_->ErrorText->GameObject()->SetActive(false);
}

void SignViewController::SetButtonsInteractable(bool interactable) {
  if (view_->SignInButton) view_->SignInButton->SetInteractable(interactable);
  if (view_->SignUpButton) view_->SignUpButton->SetInteractable(interactable);
}

void SignViewController::ShowWrongEmailLook() {
  Platform::Ref<Platform::RichTextUI> text =
      view_->EmailInputField ? view_->EmailInputField->TextComponent() : nullptr;
  // The look is recorded only the first time. A second error before any edit would otherwise
  // record the wrong look as the normal one, and CheckInput could never restore the real one.
  if (!defaultLookKept_) {
    defaultLookKept_ = true;
    if (view_->WrongEmailInputImage) {
      defaultSprite_ = view_->WrongEmailInputImage->Sprite();
      defaultColor_ = view_->WrongEmailInputImage->Color();
    }
    if (text) defaultTextColor_ = text->Color();
  }
  if (view_->WrongEmailInputImage) {
    view_->WrongEmailInputImage->SetSprite(view_->WrongEmailInputSprite);
    view_->WrongEmailInputImage->SetColor(view_->WrongEmailInputSpriteColor);
  }
  if (text) text->SetColor(view_->WrongEmailInputTextColor);
  // The buttons stay locked until the next edit runs CheckInput, so the same bad address cannot be
  // sent again at once.
  if (!view_->DontLockLoginButton) SetButtonsInteractable(false);
  if (view_->ErrorText) view_->ErrorText->GameObject()->SetActive(true);
}

void SignViewController::StartSign(SignMethodType method) {
  if (Disposed()) return;
  const std::string email = view_->EmailInputField ? view_->EmailInputField->Text() : "";
  std::optional<std::string> error;
  if (email.empty())
    error = "EmailEmptyError";
  else if (!Quarn::Text::TextUtil::IsValidEmail(email))
    error = "WrongClientParamError";
  // A local error leaves the context as it was and sends no request.
  if (error) {
    ShowError(GetErrorTidByMessage(*error));
    ShowWrongEmailLook();
    return;
  }
  // The context is filled before the request starts, because the later steps take the address from
  // it and not from the field.
  context_->SignMethod = method;
  context_->EMail = email;
  // Locked so that the visible address stays the one being requested.
  if (view_->EmailInputField) view_->EmailInputField->SetInteractable(false);
  if (auto analytics = LoginAnalytics())
    analytics->TrackLoginViewLoginClicked(context_->Reference, context_->GetAnalyticActionType());
  StartRequest();
}

void SignViewController::OnSignCompletedWithError(const std::string& error) {
  if (view_->EmailInputField) view_->EmailInputField->SetInteractable(true);
  if (auto analytics = LoginAnalytics())
    analytics->TrackLoginViewRequestAnswerErrorOccurred(
        context_->Reference, context_->GetAnalyticActionType(), LoggableError(error));
}

// The message appears in one place only: the view's own text if it has one, else wherever the base
// class shows it.
void SignViewController::ShowError(const std::string& messageKey) {
  if (!view_->ErrorText) {
    LoginViewBaseController::ShowError(messageKey);
    return;
  }
  view_->ErrorText->SetKey(messageKey);
  view_->ErrorText->GameObject()->SetActive(true);
}

// Both places are cleared, whichever one was used.
void SignViewController::DismissShownError() {
  LoginViewBaseController::DismissShownError();
  if (view_->ErrorText) view_->ErrorText->GameObject()->SetActive(false);
}

}  // namespace Velmoor::Rarerar::Account
