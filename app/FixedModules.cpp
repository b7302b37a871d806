/*
 * Registers the reflection types of the base, platform, framework, shell and onboarding areas in
 * one global registry. The calls run from the lowest area to the highest, and the app's own types
 * are not among them: RegisterAppTypes adds those.
 */
#include "app/FixedModules.h"

#include "base/BaseTypes.h"
#include "base/reflection/Registry.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/types/UtilityTypes.h"
#include "framework/storage/StorageTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/events/EventTypes.h"
#include "platform/video/VideoTypes.h"
#include "shell/ShellTypes.h"

namespace App {

void RegisterFixedModules() {
  // Held by reference and passed to each call, so all the types end up in the same process-wide
  // registry.
  auto& registry = Base::Reflection::Registry::Global();
  Base::RegisterBaseTypes(registry);
  Platform::RegisterPlatformTypes(registry);
  Platform::RegisterAssetTypes(registry);
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterAudioTypes(registry);
  Platform::RegisterVideoTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  Platform::RegisterNavigationTypes(registry);
  Platform::RegisterAnimationTypes(registry);
  Platform::RegisterUiTypes(registry);
  Platform::RegisterEventTypes(registry);
  Platform::RegisterControlTypes(registry);
  // The framework's groups come after the platform and before the shell and onboarding; a new
  // group belongs after the areas whose types it refers to.
  Quarn::RegisterFrameworkTypes(registry);
  Quarn::RegisterUtilityTypes(registry);
  Quarn::RegisterRuntimeTypes(registry);
  Quarn::RegisterStorageTypes(registry);
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
}

}  // namespace App
