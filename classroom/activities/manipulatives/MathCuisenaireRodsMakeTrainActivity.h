#pragma once
// MathCuisenaireRodsMakeTrainActivity: the rod train. A yellow rod (_yellowRodLength units, 5)
// lies beside the rails, the inventory holds one wagon per length (wagon k of length k + 1), and
// the child builds a train of exactly "number" wagons (2 to 5) as long as the yellow rod. A wagon
// goes on the train by a drop on the rails or a tap; a train wagon dragged onto the inventory
// comes off, and the wagons behind it close the gap. A wagon that would make the train longer
// than the rod is refused with the error sound. A right train drives off with the monkey on it.
//
// The train is the pair (count, sum): slots 0 to count − 1 of _trainWagons are shown. A wagon of
// length n behind wagons of total length s sits at P(s, n) = (S.x + step × (s + n / 2), S.y,
// S.z), S being the yellow rod's start marker (its world position) and step _trainWagonsStep.
// Every change of the train goes through PutInventoryWagon, ReturnTrainWagon, PutTrainWagon or
// FadeTrainWagons, so the shown slots, their homes in the train's drag logic, count and sum stay
// in step.
//
// Life of one showing: Awake reads S and the monkey's place, and adds two DragAndDropLogic
// components (inventory wagons → the rails, train wagons → the inventory area) → every reset
// empties the train, puts the monkey and the arm back and stops every glow → free building with
// the inactivity tutorial (rail glow, then a moving hand until the train is full, then the accept
// hand) → on accept: a train as long as the rod makes the monkey jump (else it is sad), the arm
// turns; a right train also drives 35 units left in 4 s with the monkey aboard.
//
// Mistakes: the first speaks _firstFailExplanationPhrases[5 − number]; the second runs the
// script of "number" (example trains, then guided building with only the fitting wagons lit and
// the empty rail units counted aloud), ending with the rewind. A "number" outside 2 to 5 has
// neither: it is logged and the hint is skipped.
//
// The hint flags (_isPointFound, _isBeginDrag, _isTrainWagonPointFound, _isTrainWagonBeginDrag)
// are set by the drag handlers and read once (Util::Check) by the hints and the tutorial.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class Collider2D;
class GameObject;
class RichTextLabel;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class MonkeySounds;
class Wagon;

class MathCuisenaireRodsMakeTrainActivity : public MathNumberActivity {
 public:
  static constexpr std::int32_t DefaultYellowRodLength = 5;
  static constexpr std::int32_t MinTrainNumber = 2;
  static constexpr std::int32_t MaxTrainNumber = 5;
  static constexpr float WagonMoveDuration = 0.4f;
  static constexpr float DriveDistance = 35.0f;
  static constexpr float DriveDuration = 4.0f;
  static constexpr float AfterDriveStartWait = 1.0f;
  static constexpr float JumpWait = 0.85f;
  static constexpr float ArmTurnAngle = -50.0f;
  static constexpr float ArmTurnDuration = 0.4f;
  static constexpr float RailCountingStep = 2.5f;
  static constexpr float ExampleTrainWait = 3.0f;
  static constexpr float TrainFadeDuration = 0.4f;
  static constexpr float GlowDuration = 2.0f;
  static constexpr float GlowMinAlpha = 0.4f;
  static constexpr float RailGlowFade = 0.3f;

  MathCuisenaireRodsMakeTrainActivity() = default;

  using MathNumberActivity::ResetState;
  using MathNumberActivity::StopMove;
  // The base reset, then the text shows "number".
  void ResetState(ResultType result) override;
  // sum = _yellowRodLength and count = "number".
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;

  // ---- bound in the view template -------------------------------------------------------------
  // When the monkey idles (layer 0 state "Idle"): trigger "Tap" and the interaction sound.
  void PlayMonkeyInteraction();
  // Stop that wagon's flight.
  void StopMoveInventoryWagon(std::int32_t index);
  void StopMoveTrainWagon(std::int32_t index);
  // Stop the hint glows of the inventory or of the train.
  void StopInventoryWagonBlinks();
  void StopTrainWagonBlinks();

  // ---- the train's operations ---------------------------------------------------------------
  // Puts a wagon of the inventory's length on the train (a drop on the rails or a tap); refused
  // with the error sound when the train would be longer than the yellow rod.
  void PutInventoryWagon(Wagon& wagon);
  // Takes train slot `index` off (its inventory wagon flies home); the wagons behind close up.
  void ReturnTrainWagon(std::int32_t index);
  // The place of a wagon of length `length` behind wagons of total length `sum` (world).
  Platform::Vector3 TrainPosition(std::int32_t sum, std::int32_t length) const;

  // ---- the hints' building blocks (public for the view template's tests) --------------------
  // Shows slot [count] at once with length n at its place; count += 1, sum += n; it glows.
  void PutTrainWagon(std::int32_t length);
  // The train fades out in 0.4 s, then it is empty.
  Platform::Routine FadeTrainWagons();
  // Unlocks the screen and lights (and enables) inventory wagons first to end − 1 until the
  // train has `targetCount` wagons; then locks the screen.
  Platform::Routine BlinkInventoryWagons(std::int32_t targetCount, std::int32_t firstIndex,
                                         std::int32_t endIndex);
  // Counts the empty rail units aloud, lighting rail outlines p − 1 and p for each, 2.5 s apart.
  Platform::Routine EmptyRailsCounting();
  void StopBlink();

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t ActiveTrainWagonsCount() const noexcept { return _activeTrainWagonsCount; }
  std::int32_t ActiveTrainWagonsSum() const noexcept { return _activeTrainWagonsSum; }
  const Platform::Vector3& YellowRodStartPosition() const noexcept {
    return _yellowRodStartPosition;
  }
  const Platform::Ref<DragAndDropLogic>& InventoryDragAndDropLogic() const noexcept {
    return _inventoryDragAndDropLogic;
  }
  const Platform::Ref<DragAndDropLogic>& TrainDragAndDropLogic() const noexcept {
    return _trainDragAndDropLogic;
  }
  // The first-mistake phrase of the current "number"; none outside 2 to 5 (or beyond the table).
  std::optional<std::string> FirstFailPhrase() const;

  // ---- the view template's fields ---------------------------------------------------------
  // The train's slots, front first; hidden while off the train. At least five.
  std::vector<Platform::Ref<Wagon>> _trainWagons;
  // The inventory: wagon k has length k + 1 (at least lengths 1 to 4). Each has a button bound
  // to its ButtonClickHandler.
  std::vector<Platform::Ref<Wagon>> _inventoryWagons;
  // The drop area of the inventory wagons (the rails) and of the train wagons (the inventory).
  // Without it that kind of drop finds no target (logged).
  Platform::Ref<Platform::Collider2D> _rails;
  Platform::Ref<Platform::Collider2D> _inventory;
  // The length the train must reach.
  std::int32_t _yellowRodLength = DefaultYellowRodLength;
  // The front end of the yellow rod. Required (logged; the activity's own place otherwise).
  Platform::Ref<Platform::Transform> _yellowRodStart;
  // One rod unit in world units.
  float _trainWagonsStep = 1.0f;
  // Shows "number". May be absent.
  Platform::Ref<Platform::RichTextLabel> _currentWagonNumberText;
  // Turned by −50° before the train leaves. May be absent.
  Platform::Ref<Platform::Transform> _arm;
  // The monkey: triggers "Idle", "Tap", "Jump", "SadInStartPos", bool "Right", state "Idle" on
  // layer 0. May be absent (logged where it matters).
  Platform::Ref<Platform::Animator> _monkey;
  // Outline sprites along the rails, front first (one per unit and one more). May be empty.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _railOutlines;
  // Taking a wagon, putting one down, a refusal, every glow a hint starts. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _wagonTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _wagonPutSound;
  Platform::Ref<Quarn::Sound::Sound> _errorSound;
  Platform::Ref<Quarn::Sound::Sound> _backlight;
  // Its InteractionSound is played on the monkey's tap. May be absent.
  Platform::Ref<MonkeySounds> _monkeySounds;
  // The first-mistake phrases for "number" 5, 4, 3, 2 in this order (entry 5 − number).
  std::vector<std::string> _firstFailExplanationPhrases;
  // The second-mistake phrases, in the scripts' order of use; each defaults to its id.
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_1 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_1";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_2 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_2";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_3 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_3";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_4 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_4";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_5 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_5";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_6 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_6";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_7 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_7";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_8 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_8";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_9 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_9";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_10 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_10";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_11 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_11";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_12 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_12";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_13 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_13";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_14 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_14";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16";

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;

 private:
  // The second-mistake scripts.
  Platform::Routine CommonSecondFail(Platform::Routine script);
  // Two example trains of the yellow rod's length, each shown and faded; then nothing can be
  // dragged until the script allows it.
  Platform::Routine ShowExampleTrains(std::vector<std::int32_t> first,
                                      std::vector<std::int32_t> second);
  Platform::Routine OnSecondFail2();
  Platform::Routine OnSecondFail3();
  Platform::Routine OnSecondFail4();
  Platform::Routine OnSecondFail5();
  Platform::Routine OnSecondFail5_4();
  Platform::Routine Speak(const std::string& phrase);
  // Waits until Check(*beginFlag) or *foundFlag, then `pause` seconds, runs afterFirst, then
  // waits until Check(*foundFlag): an act before the wait counts once.
  Platform::Routine WaitPut(bool* beginFlag, bool* foundFlag, float pause,
                            Base::Action<> afterFirst);
  Platform::Routine CompletCoroutine();
  Platform::Routine MoveWagon(Platform::Ref<Wagon> wagon, Platform::Vector3 position,
                              bool localMove, std::int32_t index,
                              std::vector<Platform::Tween>* tweens, float duration);
  void StartInventoryMove(std::int32_t index, const Platform::Vector3& position, bool localMove);
  void StartTrainMove(std::int32_t index, const Platform::Vector3& position, bool localMove,
                      float duration = WagonMoveDuration);
  void StopWagonBlinks(std::optional<std::vector<Platform::Tween>>& tweens,
                       const std::vector<Platform::Ref<Platform::SpriteRenderer>>& outlines);
  void GlowWagonOutline(std::optional<std::vector<Platform::Tween>>& tweens,
                        const std::vector<Platform::Ref<Platform::SpriteRenderer>>& outlines,
                        std::int32_t index);
  void SetInventoryCollidersActive(bool active);
  void SetTrainCollidersActive(bool active);
  void SetScreenLocked(bool locked) const;
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  Platform::Ref<Wagon> InventoryWagon(std::int32_t index) const;
  Platform::Ref<Wagon> TrainWagon(std::int32_t index) const;
  // The drag handlers.
  void InventoryBeginDrag(std::int32_t index);
  bool InventorySkipDropPoint(std::int32_t index, std::int32_t target);
  void InventoryDropPointFound(std::int32_t index, std::int32_t target);
  void InventoryEndDrag(std::int32_t index);
  void TrainBeginDrag(std::int32_t index);
  void TrainDropPointFound(std::int32_t index, std::int32_t target);
  void TrainEndDrag(std::int32_t index);

  std::int32_t _activeTrainWagonsCount = 0;
  std::int32_t _activeTrainWagonsSum = 0;
  std::int32_t _inventoryWagonsCount = 0;
  std::int32_t _trainWagonsCount = 0;
  Platform::Ref<DragAndDropLogic> _inventoryDragAndDropLogic;
  Platform::Ref<DragAndDropLogic> _trainDragAndDropLogic;
  std::vector<Platform::Tween> _inventoryMoveTweens;
  std::vector<Platform::Coroutine> _inventoryMoveCoroutines;
  std::vector<Platform::Tween> _trainMoveTweens;
  std::vector<Platform::Coroutine> _trainMoveCoroutines;
  Platform::Vector3 _yellowRodStartPosition;
  Platform::Vector3 _monkeyPosition;
  Platform::Ref<Platform::Transform> _monkeyParent;
  bool _isPointFound = false;
  bool _isBeginDrag = false;
  bool _isTrainWagonPointFound = false;
  bool _isTrainWagonBeginDrag = false;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _inventoryWagonOutlines;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _trainWagonOutlines;
  std::optional<std::vector<Platform::Tween>> _inventoryWagonTweens;
  std::optional<std::vector<Platform::Tween>> _trainWagonTweens;
  Platform::Tween _railTween1;
  Platform::Tween _railTween2;
  std::optional<std::vector<Platform::Tween>> _tweens;
};

}  // namespace Velmoor::App::Classroom
