#pragma once
// The menu's configuration asset ("mainmenu/mainmenuconfig.asset" in the "main-menu" bundle):
// the locomotive template (exactly one), the background templates (one is picked at random),
// the download sticker's template, the sprites of the wagons' notification bubbles and the tiled
// menu's window (not read by the menu code).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "shell/content/GameContentId.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::MainMenu {

class ContentDownloadProgressSticker;

// A menu icon's sprite (Icon: a WagonNotice menu icon).
struct MenuNotificationIconSprite {
  std::int32_t Icon = 0;
  Platform::Ref<Platform::Sprite> Sprite;
  bool operator==(const MenuNotificationIconSprite&) const = default;
};
// A game's notification sprite.
struct ContentNotificationIconSprite {
  GameContentId Icon = GameContentId::Unknown;
  Platform::Ref<Platform::Sprite> Sprite;
  bool operator==(const ContentNotificationIconSprite&) const = default;
};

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
  std::vector<MenuNotificationIconSprite> NotificationIconSprites;
  std::vector<ContentNotificationIconSprite> ContentNotificationIconSprites;
  TemplateReference TiledMenuPrefab;
};

}  // namespace Velmoor::App::MainMenu
