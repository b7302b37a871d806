#include "app/AppTypes.h"

#include "app/SamplerLogger.h"
#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"

namespace App {

void RegisterAppTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  Platform::RegisterPlatformTypes(registry);
  if (registry.FindType("App.SamplerLogger") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "App", .references = {"Base", "Platform"}});
  m.Class<SamplerLogger>("App.SamplerLogger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Method("LogButtonClick", &SamplerLogger::LogButtonClick);
}

}  // namespace App
