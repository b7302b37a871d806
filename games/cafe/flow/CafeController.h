#pragma once
// The cafe's controller over the scene root. It opens the screen, starts every cooking turn at
// the saved time of day, hands the cooked plate to the feeding game and, once the meal is eaten,
// reports it, moves the day on and decides what the next turn unlocks:
//
//   StartGame → StartCooking(false, false) → [cooking view] → OnMealCookingCompleted (the meal's
//   name into CookedMeals once) → StartFeeding → [feeding view] → OnMealEatingCompleted: the
//   next set of CafeConfig::Meals (wrapping), the tutorial ended for good, StartCooking with a
//   new ingredient, and a new meal too when the new time of day is "Breakfast".
//
// Back during feeding gives the meal up and starts a cooking turn at the same time of day; back
// during cooking does nothing. Created by the game state at start, destroyed at its stop. Main
// thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"

#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameState.h"
// The base checks the informer class, which must be complete here.
#include "games/cafe/flow/CafeInformer.h"
#include "shell/app/gamestates/GameControllerBase.h"

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;
class CafeState;
class Meal;
class PlateOnConveyor;

class CafeController final
    : public App::GameControllerBase<CafeInformer, CafeController, CafeGameState, CafeGameContent> {
 public:
  using MealEntry = std::pair<Platform::Ref<Meal>, bool>;

  CafeController(Platform::Ref<CafeInformer> informer,
                 const std::shared_ptr<CafeGameState>& gameState);
  ~CafeController() override;

  // True while the saved IsTutorialCompleted is false.
  bool IsTutorial = false;
  // Cooking turns started since the game was entered (the first is 1).
  std::int32_t CookingCount = 0;

  std::shared_ptr<CafeState> State() const;
  Platform::Ref<CafeConfig> Config() const;
  std::shared_ptr<CafeStateData> Data() const;
  void Flush();

  void StartGame();
  void StartCooking(bool giveNewIngredient, bool giveNewMeal);
  void StartFeeding(const Platform::Ref<PlateOnConveyor>& plate,
                    const Platform::Ref<CafeCharacterDescriptor>& guest);
  void OnMealCookingCompleted(const Platform::Ref<PlateOnConveyor>& plate,
                              const Platform::Ref<CafeCharacterDescriptor>& guest);
  void OnMealEatingCompleted(const Platform::Ref<PlateOnConveyor>& plate);
  void EndTutorial();
  void CommandBack();
  // The set's loaded meals, in order, each with whether it is unlocked (available from the start
  // or its asset name in UnlockedMeals).
  std::vector<MealEntry> GetMeals(const CafeConfig::TimeOfDayMeals& set) const;

  void Destroy() override;

 protected:
  void OnInitialized() override;

 private:
  void Schedule(const std::shared_ptr<CafeState>& state);

  Base::Subscription _screenClosed;
};

}  // namespace Velmoor::Cafe
