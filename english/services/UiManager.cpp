/*
 * Finds the root UI controller once at initialisation and looks up window templates by content
 * path for the CreateWindow templates in the header.
 */
#include "english/services/UiManager.h"

#include "framework/core/services/IService.h"
#include "framework/engine/assets/IAssetProviderService.h"

namespace Velmoor::App::Wordvale {

void UiManager::Initialize() {
  ServiceBase::Initialize();
  _uiController = Quarn::Service::IService::GetOrNull<IUIController>();
  if (!_uiController) Quarn::LogUtil::LogError(*this, "No root UI controller");
}

// A missing provider and a missing asset both end in the same log line and an empty result, which
// CreateWindow then turns down.
Platform::Ref<Platform::GameObject> UiManager::TemplateAt(const std::string& contentPath) {
  const auto provider = Quarn::Service::IService::GetOrNull<Quarn::Engine::IAssetProviderService>();
  const Platform::Ref<Platform::GameObject> found =
      provider ? provider->GetFromPath<Platform::GameObject>(contentPath)
               : Platform::Ref<Platform::GameObject>();
  if (!found) Quarn::LogUtil::LogError(*this, "No window template at " + contentPath);
  return found;
}

}  // namespace Velmoor::App::Wordvale
