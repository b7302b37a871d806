#pragma once
// One colouring page of the drawing location (authored), and the record stored beside a
// coloured page: the zones last filled with a sparkle pencil.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/math/Vector2Int.h"

namespace Platform {
class AudioClip;
class GameObject;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class WordDescription;

class DrawingLevelDescription final : public Platform::ScriptableObject {
 public:
  DrawingLevelDescription() = default;

  std::string Id;
  std::int32_t MinimalZonesDrawen = 0;
  Platform::Ref<WordDescription> Word;
  Quarn::Engine::AssetReference<Platform::Sprite> BorderSprite;
  std::vector<Platform::Vector2Int> BackgroundZones{Platform::Vector2Int(0, 0)};
  Quarn::Engine::AssetReference<Platform::AudioClip> LevelSelectClip;
  Quarn::Engine::AssetReference<Platform::GameObject> TakePhotoGameObject;
};

struct DrawingLevelCustomData {
  std::vector<std::int32_t> ZonesWithSparkle;
  friend bool operator==(const DrawingLevelCustomData&, const DrawingLevelCustomData&) = default;
};

}  // namespace Velmoor::App::Wordvale
