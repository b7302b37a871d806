#pragma once
// The labyrinth's authored data: its description (templates, level pool, phrase tids, timings),
// the level records, the scene hierarchies its templates carry, and the arguments the game
// controller hands the location. The hierarchies only carry references; the code reads them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Button;
class Collider2D;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class PlayerModel;
class UfoController;

class LabyrinthLevelDescription final : public Platform::ScriptableObject {
 public:
  LabyrinthLevelDescription() = default;
  std::string Id;
  // Played at avatar level = the header's MinimalAvatarLevel + this offset.
  std::int32_t AvatarLevelOffset = 0;
  // The grid including one border column and one border row.
  Platform::Vector2Int Size{10, 10};
  std::int32_t ItemsCount = 4;
  std::int32_t MaxItemsCount = 6;
  std::vector<MiniGameResult> Results;
};

class LabyrinthDescription final : public MiniGameDescription {
 public:
  LabyrinthDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> LabyrinthWindow;
  Quarn::Engine::AssetReference<Platform::GameObject> Trail;
  Quarn::Engine::AssetReference<Platform::GameObject> Player;
  Quarn::Engine::AssetReference<Platform::GameObject> Cell;
  Quarn::Engine::AssetReference<Platform::GameObject> Item;
  Quarn::Engine::AssetReference<Platform::GameObject> LabyrinthLocation;
  Quarn::Engine::AssetReference<Platform::GameObject> HintSwipe4Sides;
  Quarn::Engine::AssetReference<Platform::GameObject> HintRay;
  std::vector<Platform::Ref<LabyrinthLevelDescription>> Levels;
  std::string TidIntro = "Say_Labirint_Intro";
  std::string TidPickFirst = "Say_Labirint_Pick_First";
  std::string TidPickSecond = "Say_Labirint_Pick_Second";
  float CollectTimeSec = 2;
  float SwipeHintDelay = 10;
  float RayHintDelay = 20;
  float DecorationProbability = 0.8f;
};

// Filled by the game controller; the location fills SwipePanel and PlayerScale.
struct LabyrinthLocationControllerArgs {
  Platform::Ref<Platform::GameObject> Root;
  std::shared_ptr<AvatarController> Avatar;
  Platform::Ref<LabyrinthLevelDescription> Level;
  Platform::Ref<LabyrinthDescription> GameDescription;
  std::shared_ptr<UfoController> Ufo;
  std::shared_ptr<PlayerModel> Player;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> SwipePanel;
  Platform::Vector3 PlayerScale{1, 1, 1};
};

}  // namespace Velmoor::App::Wordvale
