/*
 * Control passes from OnStart through the fade to TryStartExternalApp, and from there into one of
 * two gate callbacks. Both hold the state weakly, and the opening one carries its own copy of the
 * app info, so it can still start the app after the state has gone.
 */
#include "shell/content/states/AppURLState.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/analytics/crosspromo/ExternalAppsOperations.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::App {

using Rarerar::CrossPromo::ExternalAppConfig;
using Rarerar::CrossPromo::ExternalAppOperationResult;
using Rarerar::CrossPromo::ExternalAppsOperations;

void AppURLState::OnStart() {
  const std::weak_ptr<AppURLState> weak =
      std::dynamic_pointer_cast<AppURLState>(shared_from_this());
  auto ui = UI();
  if (!ui) {
    TryStartExternalApp();
    return;
  }
  ui->FadeOutAll([weak] {
    if (auto self = weak.lock()) self->TryStartExternalApp();
  });
}

void AppURLState::TryStartExternalApp() {
  const Platform::Ref<AppURLContent> content = TypedContent();
  // The content is empty when Init got a descriptor of another class; the state then ends without
  // asking the gate.
  if (!content) {
    EndSelf();
    return;
  }
  const ExternalAppInfo info = content->GetExternalAppInfo();
  const std::weak_ptr<AppURLState> weak =
      std::dynamic_pointer_cast<AppURLState>(shared_from_this());
  Rarerar::CallParents::ParentsWindows::RunAfterGate(
      CallParentsReference::CrossApp,
      [weak, info] {
        const ExternalAppConfig config{info.BundleId, info.CustomUrlScheme};
        // Any result other than Ok leads to the store page, not only a missing app. A refused
        // address is logged, and the state still ends below.
        if (ExternalAppsOperations::RunExternalApp(config) != ExternalAppOperationResult::Ok) {
          if (ExternalLinks::IsAllowed(info.GooglePlayUrl))
            Platform::Application::OpenURL(info.GooglePlayUrl);
          else
            Quarn::LogUtil::LogError("[AppURLState] the store page is not an allowed address");
        }
        if (auto self = weak.lock()) self->EndSelf();
      },
      [weak] {
        if (auto self = weak.lock()) self->EndSelf();
      });
}

}  // namespace Velmoor::App
