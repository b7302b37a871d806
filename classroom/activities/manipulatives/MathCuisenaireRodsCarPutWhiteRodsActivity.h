#pragma once
// MathCuisenaireRodsCarPutWhiteRodsActivity: white rods in the car. A car with a battery must be
// loaded with "number" (1 to 10) white unit cubes. It has 5 cube places in use for "number" up to
// 5, else 10 in two rows of five. The bag holds one cube that can be dragged, again and again,
// onto a free place, or tapped to send a cube to the first free place; a car cube can be dragged
// to another free place or back onto the bag, or tapped to fly back to the bag.
//
// A place is taken while its cube's scene object is active; cube i sits under dot i of the
// shadow dice. The count (ActiveWagonCubesCount) follows the child at once, also while a cube
// still flies. Both drag logics share one target list: the place cubes' colliders in place
// order, then the bag cube's (target index = number of place cubes).
//
// Life of one showing: Awake builds the target list and adds the two DragAndDropLogic components
// → every reset empties the car, brings it home, shows "number" on the text and the battery →
// free loading with the inactivity tutorial → on accept with exactly "number" cubes: the cubes
// regroup into the dice pattern of "number" (none for 5 and 10), the outlines show, the battery
// switches, the car drives 35 units left in 4 s; otherwise the car shakes.
//
// Mistakes: the first speaks _firstFailExplanationPhrase; the second speaks Mis2 and the number
// twice, makes the bag outline glow and unlocks the screen until the load is right, then rewinds.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"

namespace Platform {
class Animator;
class Collider2D;
class RichTextLabel;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
class DraggableObjectForButton;
}  // namespace Velmoor::Lib::Util

namespace Velmoor::App::Classroom {

class Dice;
class DragAndDropLogic;
class MonkeySounds;

class MathCuisenaireRodsCarPutWhiteRodsActivity : public MathNumberActivity {
 public:
  static constexpr std::int32_t RowPlaces = 5;
  static constexpr float TapFlightDuration = 0.6f;
  static constexpr float RegroupFlightDuration = 0.4f;
  static constexpr float SwitchWait = 0.5f;
  static constexpr float DriveDistance = 35.0f;
  static constexpr float DriveDuration = 4.0f;
  static constexpr float AfterDriveWait = 1.0f;
  static constexpr float AwayDistanceSquared = 0.1f;
  static constexpr float FailureWait = 0.5f;

  MathCuisenaireRodsCarPutWhiteRodsActivity() = default;

  using MathNumberActivity::ResetState;
  using MathNumberActivity::StopMove;
  // The base reset, then the text and the battery's "Battery_type" show "number".
  void ResetState(ResultType result) override;
  // The count is "number".
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;

  // ---- bound in the view template -------------------------------------------------------------
  // A tap on the bag: a cube flies to the first free place (nothing when the car is full or the
  // bag's cube is away).
  void PutInventoryCube();
  // A tap on car cube `index`: it flies back to the bag (nothing while it is away from its place,
  // flies or is dragged).
  void ReturnWagonCube(std::int32_t index);
  // When the monkey idles (layer 0 state "Idle_1"): trigger "Tap" and the interaction sound.
  void PlayMonkeyInteraction();

  // The places of `number` after the regrouping, ascending: the pattern of one row of five
  // (1 {2}, 2 {0, 4}, 3 {0, 2, 4}, 4 {0, 1, 3, 4}, 5 all) below 6, else the first row and 5 +
  // the pattern of number − 5. Empty outside 1 to 10.
  static std::vector<std::int32_t> TargetPlaces(std::int32_t number);

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t ActiveWagonCubesCount() const noexcept { return _activeWagonCubesCount; }
  std::int32_t MaxActiveWagonCubesCount() const noexcept { return _maxActiveWagonCubesCount; }
  // Place `index` holds a cube (its cube's object is active).
  bool IsPlaceTaken(std::int32_t index) const;
  const Platform::Ref<DragAndDropLogic>& InventoryDragAndDropLogic() const noexcept {
    return _inventoryDragAndDropLogic;
  }
  const Platform::Ref<DragAndDropLogic>& WagonDragAndDropLogic() const noexcept {
    return _wagonDragAndDropLogic;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The bag's cube, with a box collider; at rest at its parent's origin. Required (logged).
  Platform::Ref<Velmoor::Lib::Util::DraggableObjectForButton> _inventoryCube;
  // The cube of every place, each with a box collider and a button bound to ReturnWagonCube
  // with its index. Ten when "number" can exceed 5.
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _wagonCubes;
  // The places as dots (its number is the place count); cube i goes under dot i. Required.
  Platform::Ref<Dice> _wagonCubeShadows;
  // The outlines of "number" cubes, shown when the load is finished. May be absent.
  Platform::Ref<Dice> _wagonCubeOutlines;
  // Shows "number". May be absent.
  Platform::Ref<Platform::RichTextLabel> _currentNumberText;
  // The monkey: triggers "Fun", "Sad", "Tap", state "Idle_1" on layer 0. May be absent.
  Platform::Ref<Platform::Animator> _monkey;
  // The car (moved and shaken). May be absent.
  Platform::Ref<Platform::Transform> _wagon;
  // The battery: float "Battery_type", triggers "Switcher" and "Idle". May be absent.
  Platform::Ref<Platform::Animator> _battery;
  // Taking a cube, putting one down, the glow sound. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _cubeTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _cubePutSound;
  Platform::Ref<Quarn::Sound::Sound> _backlight;
  // Its InteractionSound is played on the monkey's tap. May be absent.
  Platform::Ref<MonkeySounds> _monkeySounds;
  // The bag's outline, glowing during the second-mistake hint. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _bagOutline;
  std::string _firstFailExplanationPhrase =
      "Classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis1";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2 =
      "Classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1 =
      "Classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1";

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  void ResetStateInternal() override;

 private:
  void StopMoveCube(std::int32_t index);
  void StartMoveCube(std::int32_t index, Platform::Vector3 start, Platform::Vector3 end,
                     bool localMove, float duration, Base::Action<> onComplete);
  Platform::Routine MoveCube(std::int32_t index, Platform::Vector3 start, Platform::Vector3 end,
                             bool localMove, float duration, Base::Action<> onComplete);
  Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject> WagonCube(std::int32_t index) const;
  void SetPlaceShown(std::int32_t index, bool shown);
  bool IsInventoryCubeHome() const;
  bool IsFlying(std::int32_t index) const;
  Platform::Vector3 InventoryCubePosition() const;
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void SetBatteryTrigger(const char* trigger) const;
  // The drag handlers.
  void InventoryBeginDrag(std::int32_t index);
  bool InventorySkipDropPoint(std::int32_t index, std::int32_t target);
  void InventoryDropPointFound(std::int32_t index, std::int32_t target);
  void InventoryEndDrag(std::int32_t index);
  void WagonCubeBeginDrag(std::int32_t index);
  bool WagonCubeSkipDropPoint(std::int32_t index, std::int32_t target);
  void WagonCubeDropPointFound(std::int32_t index, std::int32_t target);
  void WagonCubeEndDrag(std::int32_t index);

  std::int32_t _wagonCubesCount = 0;
  std::int32_t _maxActiveWagonCubesCount = RowPlaces;
  std::int32_t _activeWagonCubesCount = 0;
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _inventoryDraggableObjects;
  Platform::Ref<DragAndDropLogic> _inventoryDragAndDropLogic;
  Platform::Ref<DragAndDropLogic> _wagonDragAndDropLogic;
  std::vector<Platform::Tween> _wagonMoveTweens;
  std::vector<Platform::Coroutine> _wagonMoveCoroutines;
  // Per place: its cube flies back to the bag after a tap (already uncounted).
  std::vector<bool> _returning;
  bool _isPointFound = false;
  bool _isBeginDrag = false;
  bool _isWagonCubePointFound = false;
  bool _isWagonCubeBeginDrag = false;
  Platform::Tween _tween;
  Platform::Tween _wagonTween;
};

}  // namespace Velmoor::App::Classroom
