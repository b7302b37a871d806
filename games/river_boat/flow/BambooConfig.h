#pragma once
// The river boat game's configuration asset (in the content bundle): the help timing and
// silhouette, the rewards' and the wipe's settings, the world template (cloned once per game
// start: the world camera and the boat) and the chunk template (cloned once per level).

#include <string>

#include "games/river_boat/rewards/RewardSettings.h"
#include "games/river_boat/wipe/DissaperanceInitArgs.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Bamboo {

struct BambooHelpSettings {
  // Given to every sprite of a cargo silhouette.
  Platform::Ref<Platform::Material> SilhoutteMaterial;
  // Opacity the silhouette (and the hand) fade up to.
  float MaxAlpha = 0.6f;
  // One flight of the silhouette from the cargo to the container, seconds.
  float FlyDuration = 2.0f;
  // Fade-in and fade-out time of the silhouette, seconds.
  float FadeDuration = 0.4f;
  // Time without a correct drop before the help button shows, seconds.
  float HelpButtonDelay = 20.0f;
};

class BambooConfig : public Platform::ScriptableObject {
 public:
  static constexpr const char* SaveFileName = "BambooGameData";
  // The app's persistent data folder joined with SaveFileName.
  static std::string SaveFilePath();
  static bool HasSaveFile();

  // The document's fields ("RewardSettings", "HelpSettings", "DissaperanceInitArgs",
  // "BambooGame", "BambooScene").
  Bamboo::RewardSettings RewardSettings;
  BambooHelpSettings HelpSettings;
  // Given to the rewards' start arguments.
  Bamboo::DissaperanceInitArgs DissaperanceInitArgs;
  // The world: holds the world camera and the boat (a PlayerInformer).
  Platform::Ref<Platform::GameObject> BambooGame;
  // The chunk template, a BambooSceneInformer.
  Platform::Ref<Platform::GameObject> BambooScene;
};

}  // namespace Velmoor::App::Bamboo
