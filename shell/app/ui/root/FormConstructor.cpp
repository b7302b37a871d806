/*
 * Chooses the path anew at each request, so one constructor can give different templates before
 * and after the screen turns.
 */
#include "shell/app/ui/root/FormConstructor.h"

#include "framework/core/services/IService.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/orientation/UiOrientationService.h"

namespace Velmoor::App {

Platform::Ref<Platform::Object> ResourceFormConstructor::Request() {
  // Without an orientation service the landscape path is used, so forms can be loaded before that
  // service exists.
  const auto orientation = Quarn::Service::IService::GetOrNull<UiOrientationService>();
  const bool portrait = orientation && orientation->CurrentOrientation() ==
                                           UiOrientationService::Orientation::Portrait;
  const std::string& path = portrait && _portraitPath ? *_portraitPath : _landscapePath;
  return Platform::Resources::Load<Platform::GameObject>(path);
}

}  // namespace Velmoor::App
