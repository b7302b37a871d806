#pragma once
// The cooking place: once opened, a tap opens the cooking mini-game (through the world's
// controller); each completed cooking adds one portion, lights the fire ("Active" on the first
// animator on or below the place, the fire sound) and calls the hungry dinosaurs. A hungry
// dinosaur walks to a free eating spot, turns to the place and eats twice; each meal takes one
// portion, and the fire goes out with the last. The place serves at most one dinosaur per spot
// and never more at a time than it has portions. Portions are not saved: every start of the game
// begins with no food and a silent fire. The go-eat button is shown exactly while Activated.

#include <cstdint>
#include <vector>

#include "games/dino/elements/DinoElementSeats.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"

namespace Platform {
class Animator;
class AudioSource;
}  // namespace Platform

namespace Velmoor::App::Dino {

class DinoCookingPlace final : public DinoInteractiveElementBehaviour {
 public:
  static constexpr int kMealsPerVisit = 2;

  DinoCookingPlace() = default;

  GrowthTargetType GetGrowthTarget() const override;
  bool IsFree() const override;
  void Activate() override;
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;
  void SetActivationState(InteractiveElementActivationState state) override;

  // The cooking mini-game finished a cooking: one more portion, the hungry dinosaurs called.
  void FoodCookingCompleted();
  // A meal ended: the dinosaur's seat freed, one portion less.
  void FoodEaten(const Platform::Ref<DinoController>& dino);
  // Opens the cooking mini-game for this place.
  void StartCooking();

  std::int32_t CookedFood() const noexcept { return _cookedFood; }
  const DinoElementSeats& Seats() const noexcept { return _assignedDinos; }

  // The scene's fields.
  std::vector<Platform::Ref<Platform::Transform>> _activeZones;  // eating spots
  Platform::Ref<Platform::AudioSource> _fireSound;
  Platform::Ref<Platform::GameObject> _goEatButton;

 private:
  void UpdateFire();
  void ShowGoEatButton();

  std::int32_t _cookedFood = 0;
  DinoElementSeats _assignedDinos;
};

}  // namespace Velmoor::App::Dino
