/*
 * Shows how long the user must wait before asking for another code, and passes a press on only
 * after that wait. It has no timer of its own: the redraw and the press both measure from the
 * request time held in the shared AuthInfoProvider, so the wait runs on while the button is
 * hidden. Show subscribes to the engine's updates, and Hide or Dispose ends that subscription.
 */
#include "shell/backend/login/RequestAnswerButtonController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoginViewHierarchy.h"

namespace Velmoor::Rarerar::Account {

RequestAnswerButtonController::RequestAnswerButtonController(
    Platform::Ref<RequestAnswerButtonHierarchy> hierarchy,
    std::shared_ptr<AuthInfoProvider> authInfo)
    : hierarchy_(std::move(hierarchy)), authInfo_(std::move(authInfo)) {}

RequestAnswerButtonController::~RequestAnswerButtonController() = default;

void RequestAnswerButtonController::Initialize() {
  if (!hierarchy_ || !hierarchy_->Button) return;
  // Wired here and not in the constructor, where weak_from_this would still be empty. The weak
  // pointer keeps the button's listener from prolonging this object's life.
  const std::weak_ptr<RequestAnswerButtonController> weak = weak_from_this();
  hierarchy_->Button->OnClick().AddListener([weak] {
    auto self = weak.lock();
    if (self && self->TimeoutExpired()) self->clicked_.Raise();
  });
}

bool RequestAnswerButtonController::TimeoutExpired() const {
  // The comparison is strict: at exactly 60 seconds the wait still holds.
  return Platform::Time::RealtimeSinceStartup() - authInfo_->LastEmailChallengeRequestTime() >
         MaxTimeout;
}

void RequestAnswerButtonController::Show() {
  if (hierarchy_) hierarchy_->GameObject()->SetActive(true);
  Redraw();
  // A repeated Show redraws once but keeps the existing subscription.
  if (updated_.IsActive()) return;
  auto proxy = Quarn::Service::IService::GetOrNull<App::EngineEventProxy>();
  if (!proxy) return;
  const std::weak_ptr<RequestAnswerButtonController> weak = weak_from_this();
  updated_ = proxy->Updated().Subscribe([weak] {
    if (auto self = weak.lock()) self->Redraw();
  });
}

void RequestAnswerButtonController::Hide() { updated_.Dispose(); }

void RequestAnswerButtonController::Dispose() { updated_.Dispose(); }

void RequestAnswerButtonController::Redraw() {
  if (!hierarchy_) return;
  const bool expired = TimeoutExpired();
  if (hierarchy_->BackgroundEnabled) hierarchy_->BackgroundEnabled->SetActive(expired);
  if (hierarchy_->BackgroundDisabled) hierarchy_->BackgroundDisabled->SetActive(!expired);
  if (expired || !hierarchy_->Counter) return;
  const float elapsed =
      Platform::Time::RealtimeSinceStartup() - authInfo_->LastEmailChallengeRequestTime();
  // With 12.3 seconds elapsed, 47.7 remain, which rounds up to 48 and reads "00:48". The clamp
  // keeps the number within 0 to 60.
  const int remaining = std::clamp(static_cast<int>(std::ceil(MaxTimeout - elapsed)), 0,
                                   static_cast<int>(MaxTimeout));
  hierarchy_->Counter->SetText(Base::Format("00:{0:D2}", remaining));
}

}  // namespace Velmoor::Rarerar::Account
