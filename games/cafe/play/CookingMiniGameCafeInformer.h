#pragma once
// The cooking view of one turn, cloned under the scene root by the cooking state and destroyed
// with it. Its life: creation (hands, pop-ups and pot button hidden, the spices sunk out of
// sight) → CreateTimeOfDay (the background) → StartCookingGame (the guest is chosen and cloned,
// the scale set to 5, an unlocked meal or ingredient may pop up for 6 s) → the guest arrives and
// is greeted → MealChoice until a plate of the menu is tapped → IngredientChoice: items ride the
// belt, a tap or a drop puts one into the pot, the scale moves, the pot may spoil (Reseting, 3 s,
// then choosing again) → the pot button cooks (Cooking) → None with the plate on the table, which
// after 2 s goes to the controller for feeding. In the tutorial the pot fills up (Waiting, belt
// fast, hand on the pot button) before the button is pressed.
//
// Every callback that can fire later (tweens, bundle arrival) holds a Ref to the view and does
// nothing once it is gone. Main thread only.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/math/RangeFloat.h"
#include "games/cafe/Meal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class Animator;
class Collider2D;
class GameObject;
class LineRenderer;
class MeshRenderer;
class PathComponent;
class BezierCurve;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::Cafe {

class CafeCharacterDescriptor;
class CafeController;
class CafeConfig;
class CafeViewInformer;
class CookingCafeState;
class CookingIngredient;
class CookingMiniGameCafeController;
class FoodItemOnConveyor;
class MenuStand;
class PlateOnConveyor;
struct IngredientData;
struct MealSetting;

class CookingMiniGameCafeInformer final
    : public App::MonoControllerInformerBase<CookingMiniGameCafeController> {
 public:
  enum class CookingState : std::int32_t {
    None = 0,
    IngredientChoice = 1,
    Cooking = 2,
    Reseting = 3,
    MealChoice = 4,
    PlateChoice = 5,
    ReadyToServe = 6,
    Waiting = 7,
  };

  struct SmileDescriptor {
    Platform::Ref<Platform::Sprite> Sprite;
    Platform::Ref<Platform::Transform> Target;
  };

  struct BackgroundSet {
    std::string Name;
    Platform::Ref<Platform::GameObject> Object;
  };

  // A placed item's position once the last item has travelled this far, a new one comes.
  static constexpr float ItemSpacing = 1.0f / 7.0f;
  static constexpr std::int32_t StartHealthfulness = 5;
  static constexpr std::int32_t MaxHealthfulness = 10;

  CookingMiniGameCafeInformer() = default;
  ~CookingMiniGameCafeInformer() override;

  // The turn, in the order the cooking state calls them.
  void CreateTimeOfDay(const std::string& name);
  void StartCookingGame(bool giveNewIngredient, bool giveNewMeal);

  // Guest, unlocks and menu.
  void TryGiveNewEntry(bool giveNewIngredient, bool giveNewMeal, Base::Action<> onEnd);
  void ShowMealPopUp(const Platform::Ref<Cafe::Meal>& meal);
  void ShowIngredientPopUp(const Platform::Ref<CookingIngredient>& ingredient);
  void StartCooking();
  void StartCookingVoicing();
  void StartMealSelection();
  void StartIdleWaiting();
  void PlayMentorSpeech(const Platform::Ref<Quarn::Sound::Sound>& speech, Base::Action<> onEnd);
  void OnPlateMenuClicked(const Platform::Ref<MenuStand>& stand);
  void OnCharachterClicked();
  void Stop();

  // Conveyor and picking.
  void StartChoosingIngredients();
  void UpdateIngredientList();
  void UpdateConveyor(float deltaTime);
  void AddFoodItem(const Platform::Ref<CookingIngredient>& ingredient);
  void ShowIngredientHand(const Platform::Ref<FoodItemOnConveyor>& item);
  void ConveyorSetFastSpeed();

  // Pot, scale, cooking and spices.
  void SetHealthfulness(std::int32_t value);
  void SetStartHealthfulness() { SetHealthfulness(StartHealthfulness); }
  void AddHealthfulness(std::int32_t delta) { SetHealthfulness(_healthfulness + delta); }
  void UpdateHealthfulnessMaxShift();
  void PutInPot(const Platform::Ref<FoodItemOnConveyor>& item);
  void FlySmile(std::int32_t kind, std::int32_t count);
  void StartResetting();
  void ResetPot();
  void OnIngredientsReady();
  void OnIngredientsNotReady();
  void CommandCook();
  void OnCookingCompleted();
  Platform::Ref<PlateOnConveyor> CreatePlateWithMeal(const Platform::Ref<Cafe::Meal>& meal,
                                                     const Platform::Ref<PlateInCafe>& plate,
                                                     MealQuality quality);
  void PutPlateOnTable(const Platform::Ref<PlateOnConveyor>& plate);
  void ShowSpices();
  void OnSpiceDragStarted(const Platform::Ref<Platform::Transform>& center);
  void OnSpiceDragEnded(const Platform::Ref<Platform::Transform>& center);
  // The ingredient's setting for the chosen meal; none without a row or a column.
  const MealSetting* GetMealSetting(const Platform::Ref<CookingIngredient>& ingredient) const;
  // (Healthfulness − 1) / 2 within Terrible … Excellent.
  MealQuality Quality() const;

  CookingState State() const noexcept { return _state; }
  float ConveyorSpeed() const noexcept { return _conveyorSpeedNow; }
  std::int32_t Healthfulness() const noexcept { return _healthfulness; }
  std::int32_t HealthfulnessMaxShift() const noexcept { return _healthfulnessMaxShift; }
  std::int32_t BadIngredientCount() const noexcept { return _badIngredientCount; }
  const std::vector<Platform::Ref<FoodItemOnConveyor>>& ItemsOnConveyor() const noexcept {
    return _itemsOnConveyor;
  }
  const std::vector<Platform::Ref<FoodItemOnConveyor>>& ItemsInAir() const noexcept {
    return _itemsInAir;
  }
  const std::vector<Platform::Ref<FoodItemOnConveyor>>& FoodItemsInPot() const noexcept {
    return _foodItemsInPot;
  }
  const std::vector<Platform::Ref<CookingIngredient>>& IngredientList() const noexcept {
    return _ingredients;
  }
  const Platform::Ref<Cafe::Meal>& Meal() const noexcept { return _meal; }
  const IngredientData* BaseIngredient() const noexcept { return _baseIngredient.get(); }
  bool IsBaseIngredientAdded() const noexcept { return _isBaseIngredientAdded; }
  bool NeedBaseIngredientInMeal() const noexcept { return _baseIngredient != nullptr; }
  const std::string& TimeOfDay() const noexcept { return _timeOfDay; }
  const Platform::Ref<CookingIngredient>& NewEntryIngredient() const noexcept {
    return _newEntryIngredient;
  }
  const Platform::Ref<Platform::GameObject>& Guest() const noexcept { return _guestClone; }
  const Platform::Ref<CafeCharacterDescriptor>& GuestDescriptor() const noexcept { return _guest; }
  const std::vector<std::pair<Platform::Ref<Cafe::Meal>, bool>>& MenuMeals() const noexcept {
    return _menuMeals;
  }
  const Platform::Ref<PlateOnConveyor>& CookedPlate() const noexcept { return _cookedPlate; }
  const Platform::Ref<Platform::GameObject>& PotHand() const noexcept { return _potHand; }
  const Platform::Ref<Platform::GameObject>& IngredientHand() const noexcept {
    return _ingredientHand;
  }
  bool IsPotButtonShown() const;

  bool IsTutorial() const;
  std::shared_ptr<CafeController> GameController() const;
  Platform::Ref<CafeViewInformer> CafeView() const;
  bool IsPlayingMentorSpeech() const;

  // The name of the guests' animator template chosen last, for the whole run of the app.
  static const std::string& PreviousGuest() noexcept { return previousGuest_; }
  static void ForgetPreviousGuest() { previousGuest_.clear(); }

  // The document's fields.
  Platform::Ref<Platform::GameObject> _handTemplate;
  float _handOnIngredientDelay = 7.0f;
  Platform::Ref<Platform::GameObject> _mealHand;
  float _handOnMealTutorialDelay = 3.0f;
  float _handOnMealDelay = 5.0f;
  Platform::Ref<Platform::Collider2D> _pot;
  Platform::Ref<Platform::Animator> _potAnimator;
  Platform::Ref<Platform::GameObject> _potButton;
  Platform::Ref<Platform::MeshRenderer> _mealBase;
  Platform::Ref<Platform::GameObject> _badFoodEffect;
  float _ingredientFlyArcHeight = 7.0f;
  float _ingredientFlyArcSpeed = 0.66f;
  Platform::Ref<Platform::Transform> _platePosition;
  Platform::Ref<Platform::Animator> _ingredientPopUp;
  Platform::Ref<Platform::Animator> _mealPopUp;
  Platform::Ref<Platform::Transform> _newIngredientContainer;
  Platform::Ref<Platform::Transform> _newMealContainer;
  Platform::Ref<Quarn::Sound::Sound> _newEntrySound;
  Quarn::RangeFloat _idleRange{4.0f, 8.0f};
  Platform::Ref<Platform::Animator> _scaleAnimator;
  std::vector<Platform::Ref<Platform::Animator>> _liquidSpices;
  std::vector<Platform::Ref<Platform::Animator>> _solidSpices;
  Platform::Ref<Platform::SpriteRenderer> _smileTemplate;
  Quarn::RangeFloat _smileFlightTime{0.4f, 1.0f};
  float _smileXJitter = 20.0f;
  Quarn::RangeFloat _smileRise{5.0f, 15.0f};
  float _smileBetweenDelay = 0.2f;
  std::vector<SmileDescriptor> _smiles;
  std::vector<Platform::Ref<MenuStand>> _menuStands;
  Platform::Ref<Platform::BezierCurve> _conveyorCurve;
  Platform::Ref<Platform::PathComponent> _conveyorPath;
  float _conveyorSpeed = 0.1f;
  float _fastConveyorSpeed = 0.4f;
  float _conveyorTextureSpeedCoef = 1.0f;
  std::vector<BackgroundSet> _backgrounds;
  Platform::Ref<Quarn::Sound::Sound> _conveyorSound;
  Platform::Ref<Quarn::Sound::Sound> _ingredientTapSound;
  Platform::Ref<Quarn::Sound::Sound> _ingredientDropSound;
  Platform::Ref<Quarn::Sound::Sound> _multitoolWorkingSound;
  Platform::Ref<Quarn::Sound::Sound> _multitoolFinishedSound;
  Platform::Ref<Quarn::Sound::Sound> _scaleMovingSound;
  Platform::Ref<Quarn::Sound::Sound> _scaleReductionSound;
  Platform::Ref<Quarn::Sound::Sound> _liquidSpicesSound;
  Platform::Ref<Quarn::Sound::Sound> _solidSpicesSound;
  Platform::Ref<Quarn::Sound::Sound> _welcomeSpeech;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _breakfastSpeeches;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _lunchSpeeches;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _dinnerSpeeches;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _dishSpoiledSpeeches;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _goodIngredientSpeeches;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _neutralIngredientSpeeches;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _badIngredientSpeeches;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct ItemDragState {
    Platform::Ref<FoodItemOnConveyor> Item;
    float StartTime = 0.0f;
    Platform::Vector2 StartPointer;
    Platform::Vector3 StartScale;
    std::int32_t SortingOrder = 0;
    float Z = 0.0f;
  };

  Platform::Ref<CafeConfig> Config() const;
  std::shared_ptr<Cafe::CookingCafeState> CurrentCookingState() const;
  void RunPopUpSequence(const Platform::Ref<Platform::Animator>& popUp, Base::Action<> onEnd);
  void PlayRandomSpeech(const std::vector<Platform::Ref<Quarn::Sound::Sound>>& speeches);
  void PlaceNextItem();
  bool IsCarried(const Platform::Ref<CookingIngredient>& ingredient) const;
  bool IsBaseOfMeal(const Platform::Ref<CookingIngredient>& ingredient) const;
  void OnItemDragStart(Lib::Util::BaseDraggableObject& draggable);
  void OnItemDragEnd(Lib::Util::BaseDraggableObject& draggable);
  void FlyToPot(const Platform::Ref<FoodItemOnConveyor>& item);
  void PutIntoPotFromBelt(const Platform::Ref<FoodItemOnConveyor>& item);
  void ReturnToBelt(const Platform::Ref<FoodItemOnConveyor>& item);
  void RemoveFromBelt(const Platform::Ref<FoodItemOnConveyor>& item);
  void ShowBaseMarkIfBase(const Platform::Ref<FoodItemOnConveyor>& item);
  void ShootSmile(std::int32_t kind);
  void PlayIngredientTip(const Platform::Ref<FoodItemOnConveyor>& item, std::int32_t value,
                         bool& tipPlayed);
  void ClearPot();
  void UpdateSpiceDrag();
  std::int32_t IndexOfSpice(const Platform::Ref<Platform::Animator>& spice) const;
  Platform::Ref<Platform::Animator> FindGuestAnimator() const;
  void SetGuestTrigger(const char* trigger) const;
  Platform::Ref<CookingIngredient> FindIngredient(const std::string& name) const;

  CookingState _state = CookingState::None;
  float _conveyorSpeedNow = 0.0f;
  std::int32_t _healthfulness = 0;
  std::int32_t _healthfulnessMaxShift = 0;
  std::int32_t _badIngredientCount = 0;
  std::vector<Platform::Ref<FoodItemOnConveyor>> _itemsOnConveyor;
  std::vector<Platform::Ref<FoodItemOnConveyor>> _itemsInAir;
  std::vector<Platform::Ref<FoodItemOnConveyor>> _foodItemsInPot;
  Platform::Ref<Cafe::Meal> _meal;
  // Shared with the table, which a new visit's load replaces while an old view may still live.
  std::shared_ptr<const IngredientData> _baseIngredient;
  bool _isBaseIngredientAdded = false;
  std::vector<Platform::Ref<CookingIngredient>> _ingredients;
  std::vector<Platform::Ref<CookingIngredient>> _allIngredients;
  bool _allIngredientsRead = false;
  float _lastItemPosition = std::numeric_limits<float>::max();
  std::string _timeOfDay;
  Platform::Ref<CafeCharacterDescriptor> _guest;
  Platform::Ref<Platform::GameObject> _guestClone;
  std::vector<std::pair<Platform::Ref<Cafe::Meal>, bool>> _menuMeals;
  Platform::Ref<CookingIngredient> _newEntryIngredient;
  Platform::Ref<Platform::GameObject> _potHand;
  Platform::Ref<Platform::GameObject> _ingredientHand;
  Platform::Tween _tutorialWaitTween;
  Platform::Tween _idleTween;
  Platform::Tween _currentTween;
  Platform::Tween _cookingTween;
  Platform::Ref<PlateOnConveyor> _cookedPlate;
  std::vector<std::pair<Platform::Vector3, Platform::Vector3>> _spicePositions;
  Platform::Ref<Platform::Animator> _draggedSpice;
  Platform::Ref<Platform::Transform> _draggedSpiceCenter;
  Platform::Ref<Platform::Collider2D> _spiceWorkArea;
  Platform::Vector3 _draggedSpiceStart;
  bool _spiceInWorkArea = false;
  Quarn::Sound::AudioInfo _conveyorAudio;
  Quarn::Sound::AudioInfo _multitoolAudio;
  Quarn::Sound::AudioInfo _spiceAudio;
  bool _isMealSpeechPlaying = false;
  bool _pointOutBaseIngredient = false;
  std::vector<ItemDragState> _drags;
  std::vector<Base::Subscription> _bundleSubscriptions;

  static inline std::string previousGuest_;
};

}  // namespace Velmoor::Cafe
