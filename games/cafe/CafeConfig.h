#pragma once
// The cafe's configuration asset: the scene root and screen templates, the two inner-state
// templates, the ingredient assets and table, the time-of-day meal sets (their order is the
// day's: "Breakfast", "Lunch", "Dinner"), the demo sets shown while the additional content is
// not loaded, the guests and the music. Read-only at run time.

#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;
class CookingIngredient;
class Meal;

// References of all ingredient assets.
class IngredientFolderCollector final
    : public Quarn::Engine::ObjectReferenceAssetCollector<CookingIngredient> {
 public:
  IngredientFolderCollector() = default;
};

class CafeConfig final : public Platform::ScriptableObject {
 public:
  struct TimeOfDayMeals {
    std::string Name;
    std::vector<Quarn::Engine::AssetReference<Meal>> Meals;
  };

  CafeConfig() = default;

  // The ingredient assets that are loaded, in the collector's order; built anew on every call.
  std::vector<Platform::Ref<CookingIngredient>> CookingIngredients() const;
  // The first set of that name; none when none.
  const TimeOfDayMeals* FindMeals(const std::string& name) const;
  // Its index in Meals; -1 when none.
  int IndexOfMeals(const std::string& name) const;

  // The document's fields.
  // A CafeInformer template.
  Quarn::Engine::AssetReference<Platform::GameObject> CafeGame;
  // A CafeViewInformer template.
  Quarn::Engine::AssetReference<Platform::GameObject> CafeView;
  // CookingCafeState and FeedingCafeState assets.
  Platform::Ref<Platform::ScriptableObject> CookingCafeState;
  Platform::Ref<Platform::ScriptableObject> FeedingCafeState;
  Platform::Ref<IngredientFolderCollector> Ingredients;
  Quarn::Engine::AssetReference<Platform::TextAsset> IngredientsTable;
  std::vector<TimeOfDayMeals> TimeOfDayDemoMeals;
  std::vector<TimeOfDayMeals> Meals;
  std::vector<Quarn::Engine::AssetReference<CafeCharacterDescriptor>> CharacterDescriptors;
  Platform::Ref<Quarn::Sound::Sound> MusicTheme;
};

}  // namespace Velmoor::Cafe
