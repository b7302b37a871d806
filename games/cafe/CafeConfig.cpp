/*
 * Answers look-ups on the cafe's configuration asset. The ingredient list is resolved from asset
 * references at each call, and the meal sets are found by an exact, linear name search over Meals,
 * not over the demo sets.
 */
#include "games/cafe/CafeConfig.h"

#include "framework/engine/assets/AssetProvider.h"
#include "games/cafe/CookingIngredient.h"

namespace Velmoor::Cafe {

std::vector<Platform::Ref<CookingIngredient>> CafeConfig::CookingIngredients() const {
  std::vector<Platform::Ref<CookingIngredient>> loaded;
  if (!Ingredients) return loaded;
  for (const auto& item : Ingredients->Items()) {
    // The provider only fills the reference's cache; an asset of a bundle not loaded gives none.
    auto& reference = const_cast<Quarn::Engine::AssetReference<CookingIngredient>&>(item);
    if (Platform::Ref<CookingIngredient> asset = Quarn::Engine::AssetProvider::GetOrNull(reference))
      loaded.push_back(asset);
  }
  return loaded;
}

const CafeConfig::TimeOfDayMeals* CafeConfig::FindMeals(const std::string& name) const {
  for (const TimeOfDayMeals& set : Meals)
    if (set.Name == name) return &set;
  return nullptr;
}

// Takes the same first match as FindMeals, so the index and the pointer lead to the same set.
int CafeConfig::IndexOfMeals(const std::string& name) const {
  for (std::size_t i = 0; i < Meals.size(); ++i)
    if (Meals[i].Name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Velmoor::Cafe
