#include "shell/backend/login/SignUpButtonController.h"

#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoginViewPresenter.h"

namespace Velmoor::Rarerar::Account {

SignUpButtonController::SignUpButtonController(Platform::Ref<SignUpButtonHierarchy> hierarchy,
                                               std::string reference,
                                               std::shared_ptr<LoginViewPresenter> presenter)
    : hierarchy_(std::move(hierarchy)),
      reference_(std::move(reference)),
      presenter_(std::move(presenter)),
      authInfo_(Quarn::Service::IService::GetOrNull<AuthInfoProvider>()) {}

SignUpButtonController::~SignUpButtonController() { Dispose(); }

void SignUpButtonController::Show() {
  Redraw();
  if (listening_) return;
  listening_ = true;
  const std::weak_ptr<SignUpButtonController> weak = weak_from_this();
  if (hierarchy_ && hierarchy_->AccountButton)
    hierarchy_->AccountButton->OnClick().AddListener([weak] {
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
  const bool signedIn = authInfo_ && authInfo_->LoggedIn();
  if (hierarchy_->AccountNamePanel) hierarchy_->AccountNamePanel->SetActive(signedIn);
  if (hierarchy_->HintGameObject) hierarchy_->HintGameObject->SetActive(!signedIn);
  if (hierarchy_->AccountButton) hierarchy_->AccountButton->SetInteractable(!signedIn);
  if (signedIn && hierarchy_->AccountNameTitle)
    hierarchy_->AccountNameTitle->SetText(authInfo_->AccountEmail().value_or(""));
}

void SignUpButtonController::OnClicked() {
  if (!presenter_) return;
  presenter_->Show(reference_, {});
  presenter_->ChangeBackgroundLogic(false, true);
}

}  // namespace Velmoor::Rarerar::Account
