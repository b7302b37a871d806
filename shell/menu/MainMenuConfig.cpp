/*
 * Resolves asset references to templates and makes the download sticker from one of them.
 * CreateSticker goes through LoadTemplate, which answers a failure with an empty reference and a
 * log line, so a caller has just the result to test.
 */
#include "shell/menu/MainMenuConfig.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/engine/Transform.h"
#include "shell/menu/ContentDownloadProgressSticker.h"

namespace Velmoor::App::MainMenu {

Platform::Ref<Platform::GameObject> MainMenuConfig::LoadTemplate(
    const TemplateReference& reference) {
  TemplateReference copy = reference;
  Platform::Ref<Platform::GameObject> found;
  // Without an asset provider (a menu built before the content services) nothing resolves.
  if (copy.IsNotNull() &&
      Quarn::Service::IService::GetOrNull<Quarn::Engine::IAssetProviderService>())
    found = Quarn::Engine::AssetProvider::GetOrNull(copy);
  if (!found) Quarn::LogUtil::LogError("Prefab doesn't exist " + reference.Path());
  return found;
}

Platform::Ref<ContentDownloadProgressSticker> MainMenuConfig::CreateSticker(
    const Platform::Ref<Platform::Transform>& anchor) const {
  const Platform::Ref<Platform::GameObject> sticker = LoadTemplate(WagonSticker);
  if (!sticker) return {};
  const Platform::Ref<Platform::GameObject> copy = Platform::Object::Instantiate(sticker, anchor);
  return copy->GetComponent<ContentDownloadProgressSticker>();
}

}  // namespace Velmoor::App::MainMenu
