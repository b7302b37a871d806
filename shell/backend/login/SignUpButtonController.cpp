/*
 * Keeps an account button in step with the sign-in state and opens the login window on a press.
 * Show draws the current state and then attaches the click listener and the e-mail subscription;
 * listening_ guards against attaching them twice. Both callbacks hold the controller weakly, and
 * Dispose, which the destructor also calls, stops them.
 */
#include "shell/backend/login/SignUpButtonController.h"

#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoginViewPresenter.h"

namespace Velmoor::Rarerar::Account {

// Both services are looked up once and held from then on. Either may be null, and each use checks
// for that.
SignUpButtonController::SignUpButtonController(Platform::Ref<SignUpButtonHierarchy> hierarchy,
                                               std::string reference)
    : hierarchy_(std::move(hierarchy)),
      reference_(std::move(reference)),
      authInfo_(Quarn::Service::IService::GetOrNull<AuthInfoProvider>()),
      accountV3_(Quarn::Service::IService::GetOrNull<AccountV3>()) {}

SignUpButtonController::~SignUpButtonController() { Dispose(); }

void SignUpButtonController::Show() {
  Redraw();
  if (listening_) return;
  listening_ = true;
  const std::weak_ptr<SignUpButtonController> weak = weak_from_this();
  if (hierarchy_ && hierarchy_->AccountButton)
    hierarchy_->AccountButton->OnClick().AddListener([weak] {
      // Dispose does not remove this listener from the button, so the flag is what silences a
      // press after it.
      if (auto self = weak.lock(); self && self->listening_) self->OnClicked();
    });
  if (authInfo_)
    emailChanged_ = authInfo_->AccountEmailChanged().Subscribe([weak](const std::string&) {
      // The view may be gone before its controller.
      if (auto self = weak.lock(); self && self->hierarchy_) self->Redraw();
    });
}

void SignUpButtonController::Dispose() {
  listening_ = false;
  emailChanged_.Dispose();
}

void SignUpButtonController::Redraw() {
  if (!hierarchy_) return;
  // Without an AuthInfoProvider the state counts as signed out: the hint shows and the button can
  // be pressed.
  const bool signedIn = authInfo_ && authInfo_->LoggedIn();
  if (hierarchy_->AccountNamePanel) hierarchy_->AccountNamePanel->SetActive(signedIn);
  if (hierarchy_->HintGameObject) hierarchy_->HintGameObject->SetActive(!signedIn);
  if (hierarchy_->AccountButton) hierarchy_->AccountButton->SetInteractable(!signedIn);
  if (signedIn && hierarchy_->AccountNameTitle)
    hierarchy_->AccountNameTitle->SetText(authInfo_->AccountEmail().value_or(""));
}

void SignUpButtonController::OnClicked() {
  // The presenter is asked for at each press; when there is none, the press does nothing.
  const auto presenter = accountV3_ ? accountV3_->LoginViewPresenter() : nullptr;
  if (!presenter) return;
  presenter->Show(reference_, {});
  presenter->ChangeBackgroundLogic(false, true);
}

}  // namespace Velmoor::Rarerar::Account
