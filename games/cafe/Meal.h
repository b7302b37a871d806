#pragma once
// A meal of the menu: its display name (the save's and analytics' key; the asset's own name is
// its table column and its key in UnlockedMeals), its menu icon, plate, fillings and spoon
// pictures by quality, the cutlery it is eaten with and the mentor's speeches about it.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {

class MealFilling;

enum class MealQuality : std::int32_t { Terrible = 0, Bad = 1, Medium = 2, Good = 3, Excellent = 4 };

// The template of the plate item (a PlateOnConveyor).
class PlateInCafe final : public Platform::ScriptableObject {
 public:
  PlateInCafe() = default;

  // The document's field.
  Platform::Ref<Platform::GameObject> Plate;
};

class Meal final : public Platform::ScriptableObject {
 public:
  enum class EatStyle : std::uint8_t { Bite = 1, Soup = 2, Pastalike = 3 };
  // Flags.
  enum Cutlery : std::uint8_t { None = 0, Spoon = 1, Fork = 2, Paw = 4 };

  struct QualitySpriteSet {
    Quarn::Engine::AssetReference<Platform::Sprite> SpoonFillTextureReference;
    // A MealFilling template (a scene object).
    Quarn::Engine::AssetReference<Platform::GameObject> FillingReference;
  };

  Meal() = default;

  // The asset's own name: the meal's table column and its key in UnlockedMeals.
  std::string AssetName() const { return Platform::Object::Name(); }
  bool IsSoup() const noexcept { return Style == EatStyle::Soup; }
  bool Allows(std::uint8_t cutlery) const noexcept { return (AllowedCutlery & cutlery) != 0; }
  // 0 without ids; the first with one id or a negative quality; the last past the end.
  std::int32_t GetAnimatorIdForQuality(MealQuality quality) const;
  // A full filling of that quality under the parent; none (logged) without its template.
  Platform::Ref<MealFilling> CreateMeal(MealQuality quality,
                                        const Platform::Ref<Platform::GameObject>& parent);
  // The sprite of a filled spoon at that quality; none when not set.
  Platform::Ref<Platform::Sprite> SpoonFillSprite(MealQuality quality);

  // The document's fields.
  std::string Name;
  Platform::Ref<Platform::Sprite> Icon;
  std::vector<std::int32_t> AnimatorIds;
  std::uint8_t AllowedCutlery = Spoon;
  EatStyle Style = EatStyle::Bite;
  bool IsAvailableOnStart = false;
  std::vector<Platform::Ref<PlateInCafe>> Plates;
  // By MealQuality.
  std::vector<QualitySpriteSet> QualitySpriteSets;
  Platform::Ref<Quarn::Sound::Sound> RequireMessage;
  Platform::Ref<Quarn::Sound::Sound> MenuClickedMessage;
  Platform::Ref<Quarn::Sound::Sound> OnSpoonWrongMessage;
  Platform::Ref<Quarn::Sound::Sound> OnForkWrongMessage;
  Platform::Ref<Quarn::Sound::Sound> OnPawWrongMessage;
};

}  // namespace Velmoor::Cafe
