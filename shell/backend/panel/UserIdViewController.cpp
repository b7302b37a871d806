/*
 * Shows the current user's id in a label and copies it to the clipboard when the button is tapped.
 * The id is not cached: Show and Copy each ask the account service for it through CurrentUserId,
 * so Show has to run again before the label follows a changed account. Initialize connects the tap
 * to Copy and needs the controller to be owned by a shared_ptr already.
 */
#include "shell/backend/panel/UserIdViewController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::Account {

namespace {

std::int64_t CurrentUserId() {
  auto account = Quarn::Service::IService::GetOrNull<AccountBase>();
  return account ? account->UserId() : 0;
}

}  // namespace

UserIdViewController::UserIdViewController(Platform::Ref<IdViewHierarchy> hierarchy,
                                           bool useAsParameter)
    : hierarchy_(std::move(hierarchy)), _useAsParameter(useAsParameter) {}

void UserIdViewController::Initialize() {
  if (!hierarchy_ || !hierarchy_->Button) return;
  // A weak reference keeps the button's listener from holding the controller alive; a tap after
  // its destruction does nothing.
  const std::weak_ptr<UserIdViewController> weak = weak_from_this();
  hierarchy_->Button->OnClick().AddListener([weak] {
    if (auto self = weak.lock()) self->Copy();
  });
}

void UserIdViewController::Show() {
  if (!hierarchy_) return;
  const std::int64_t id = CurrentUserId();
  hierarchy_->GameObject()->SetActive(id != 0);
  if (id == 0 || !hierarchy_->IdText) return;
  if (_useAsParameter)
    hierarchy_->IdText->SetParameters({std::to_string(id)}, true);
  else {
    hierarchy_->IdText->SetOverrideText(std::to_string(id));
    // An immediate update shows the override now rather than at the next language change.
    hierarchy_->IdText->SetParameters(std::vector<std::string>{}, true);
  }
}

void UserIdViewController::Hide() {
  if (hierarchy_) hierarchy_->GameObject()->SetActive(false);
}

void UserIdViewController::Copy() {
  const float now = Platform::Time::Time();
  // After a copy at 10.0 s a tap at 11.0 s is ignored and one at 11.5 s copies again. Ignored taps
  // leave the stamp as it is, so they do not prolong the wait.
  if (now - _lastCopiedTime < CopyInterval) return;
  _lastCopiedTime = now;
  Quarn::Clipboard::SetText(std::to_string(CurrentUserId()));
  if (auto notifications = Quarn::Service::IService::GetOrNull<App::UiNotificationService>())
    notifications->CreateNotification(CopiedTid, false);
  Quarn::LogUtil::Log("UserId copied");
}

}  // namespace Velmoor::Rarerar::Account
