/*
 * Keeps a plate's contents and its bowl masks in step from filling to the last bite. FillWithMeal
 * stores the meal and its quality and creates the filling object; SetFilling then drives that
 * object and, for a soup, the height of the upper mask. GetMainUsage combines the ingredients
 * gathered by AddIngredient with the stored meal and quality, so it has to run after both.
 */
#include "games/cafe/PlateOnConveyor.h"

#include <algorithm>
#include <utility>

#include "games/cafe/CookingIngredient.h"
#include "games/cafe/MealFilling.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Cafe {

void PlateOnConveyor::Awake() {
  ItemOnConveyor::Awake();
  // Read once here because SetFilling overwrites the mask's y and needs the untouched height as
  // its full mark.
  if (_upperMask) _upperMaskStartY = _upperMask->LocalPosition().y;
}

void PlateOnConveyor::SetMasksShown(bool shown) {
  if (_baseMask) _baseMask->GameObject()->SetActive(shown);
  if (_upperMask) _upperMask->GameObject()->SetActive(shown);
}

void PlateOnConveyor::TurnOffMasks() { SetMasksShown(false); }

void PlateOnConveyor::AddIngredient(const Platform::Ref<CookingIngredient>& ingredient) {
  Ingredients.push_back(ingredient);
}

void PlateOnConveyor::FillWithMeal(const Platform::Ref<Cafe::Meal>& meal, MealQuality quality) {
  Meal = meal;
  Quality = quality;
  SetMasksShown(true);
  if (!meal) return;
  if (!meal->IsSoup()) {
    // Only a soup is drawn inside the bowl's masks.
    if (_filler) _filler->SetParent(Transform());
    MealFilling = meal->CreateMeal(quality, _filler ? _filler->GameObject() : GameObject());
    SetMasksShown(false);
  } else {
    MealFilling = meal->CreateMeal(quality, _filler ? _filler->GameObject() : GameObject());
  }
}

void PlateOnConveyor::SetFilling(float fill) {
  if (Meal && Meal->IsSoup()) {
    SetMasksShown(true);
    if (_upperMask) {
      Platform::Vector3 position = _upperMask->LocalPosition();
      // With _eatenY = -2 and a start of 0, fill 0.25 gives -2 + 0.25 × 2 = -1.5. The clamp keeps
      // the mask between the two marks, while the filling object below receives the fill as
      // passed.
      position.y = _eatenY + std::clamp(fill, 0.0f, 1.0f) * (_upperMaskStartY - _eatenY);
      _upperMask->SetLocalPosition(position);
    }
  }
  if (MealFilling) MealFilling->SetFilled(fill);
}

void PlateOnConveyor::OnFeedingStart() {
  if (MealFilling) MealPosition = MealFilling->Transform()->Position();
  if (Meal && !Meal->IsSoup()) SetMasksShown(false);
}

IngredientUsage PlateOnConveyor::GetMainUsage(const IngredientData*& row) const {
  row = nullptr;
  // Counted in the order each ingredient is first met.
  std::vector<std::pair<Platform::Ref<CookingIngredient>, int>> counts;
  for (const auto& ingredient : Ingredients) {
    if (!ingredient) continue;
    auto found = std::find_if(counts.begin(), counts.end(),
                              [&](const auto& entry) { return entry.first == ingredient; });
    if (found == counts.end())
      counts.emplace_back(ingredient, 1);
    else
      ++found->second;
  }
  const bool bad = Quality == MealQuality::Terrible || Quality == MealQuality::Bad;
  const std::string mealName = Meal ? Meal->AssetName() : std::string();
  int best = 0;
  for (const auto& [ingredient, count] : counts) {
    // The row is found by the ingredient's Name but its setting by the meal's asset name; an
    // ingredient lacking either is skipped.
    const IngredientData* data = CafeGameData::GetIngredientData(ingredient->Name);
    const MealSetting* setting = data ? data->GetMealSetting(mealName) : nullptr;
    if (!setting) continue;
    // A Medium meal is judged with the good ones, and a Healthfulness of 0 qualifies for neither
    // side.
    const bool qualifies =
        bad ? setting->Healthfulness < 0 &&
                  (data->Usage == IngredientUsage::BadTeeth || data->Usage == IngredientUsage::Fatty)
            : setting->Healthfulness >= 1 && (data->Usage == IngredientUsage::GoodTeeth ||
                                              data->Usage == IngredientUsage::Strength);
    // The strict comparison leaves a tie to the ingredient met first: counts of 2 and 2 keep the
    // earlier one.
    if (qualifies && count > best) {
      best = count;
      row = data;
    }
  }
  return row ? row->Usage : IngredientUsage::GoodTeeth;
}

}  // namespace Velmoor::Cafe
