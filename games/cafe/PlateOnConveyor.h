#pragma once
// A plate: made clean, filled with the cooked ingredients, filled with the meal at a quality,
// then eaten from bite by bite. A soup is drawn inside the bowl's masks, whose upper mask sinks
// toward eatenY as the soup goes; other meals lie on the plate without masks.

#include <vector>

#include "games/cafe/CafeGameData.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/Meal.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Velmoor::Cafe {

class CookingIngredient;
class MealFilling;

class PlateOnConveyor final : public ItemOnConveyor {
 public:
  PlateOnConveyor() = default;

  // Hides both masks.
  void SetClean() { TurnOffMasks(); }
  void TurnOffMasks();
  void AddIngredient(const Platform::Ref<CookingIngredient>& ingredient);
  void FillWithMeal(const Platform::Ref<Cafe::Meal>& meal, MealQuality quality);
  // 1 full, 0 eaten up.
  void SetFilling(float fill);
  void OnFeedingStart();
  // The usage the feeding bubble shows and, in `row`, the ingredient that gives it (none and
  // GoodTeeth when no ingredient qualifies).
  IngredientUsage GetMainUsage(const IngredientData*& row) const;

  Platform::Ref<Cafe::PlateInCafe> PlateInCafe;
  MealQuality Quality = MealQuality::Medium;
  Platform::Ref<Cafe::Meal> Meal;
  std::vector<Platform::Ref<CookingIngredient>> Ingredients;
  Platform::Ref<Cafe::MealFilling> MealFilling;
  Platform::Vector3 MealPosition;

  // The document's fields.
  Platform::Ref<Platform::Transform> _filler;
  Platform::Ref<Platform::Transform> _baseMask;
  Platform::Ref<Platform::Transform> _upperMask;
  float _eatenY = 0.0f;

 protected:
  void Awake() override;

 private:
  void SetMasksShown(bool shown);

  float _upperMaskStartY = 0.0f;
};

}  // namespace Velmoor::Cafe
