#pragma once
// The menu's configuration asset ("mainmenu/mainmenuconfig.asset" in the "main-menu" bundle):
// the locomotive template (exactly one), the background templates (one is picked at random),
// the download sticker's template and the tiled menu's window (not read by the menu code).

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::MainMenu {

class ContentDownloadProgressSticker;

class MainMenuConfig : public Platform::ScriptableObject {
 public:
  using TemplateReference = Quarn::Engine::AssetReference<Platform::GameObject>;
  static constexpr const char* AssetPath = "mainmenu/mainmenuconfig.asset";

  // The template of the reference, or none (logged "Prefab doesn't exist <path>").
  static Platform::Ref<Platform::GameObject> LoadTemplate(const TemplateReference& reference);
  // A sticker under the anchor; none without a template or without the component.
  Platform::Ref<ContentDownloadProgressSticker> CreateSticker(
      const Platform::Ref<Platform::Transform>& anchor) const;

  // The document's fields.
  std::string Filename;
  std::string Menuname;
  std::vector<TemplateReference> TrainElements;
  std::vector<TemplateReference> Backgrounds;
  TemplateReference WagonSticker;
  TemplateReference TiledMenuPrefab;
};

}  // namespace Velmoor::App::MainMenu
