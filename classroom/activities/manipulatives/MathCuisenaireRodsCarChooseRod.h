#pragma once
// MathCuisenaireRodsCarChooseRod: a car carries "number" cubes; the child scrolls a list of
// batteries (rods of 1, 2, 3... cubes), drags the one with as many cubes into the car's battery
// slot and accepts. A right battery makes the monkey happy and the car drives off to the left; a
// wrong one makes the car jump and the monkey sad.
//
// Life: created (the car's place recorded) → show (one battery per value "minNumber" to
// "maxNumber" cloned under the list, the choice set made over their drag handles, one drop point:
// the slot) → reset (slot empty, every battery home, the list gliding to a battery other than
// "number") → the child scrolls and drags; any release puts the battery into the slot (a second
// pushes the first back to the list) → accept. A battery being dragged is moved under the list's
// viewport so the list's mask does not clip it, and goes back under its own list entry once it
// has flown home.
//
// Mistakes: the first names the car's cubes and blinks the slot's outline; the second counts the
// car's cubes, then explains each battery put into the slot (less, more) until the right one is
// there, and rewinds. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class GameObject;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Quarn::Engine::UI {
class ScrollViewElementSnapper;
}

namespace Velmoor::App::Classroom {

class Dice;

class MathCuisenaireRodsCarChooseRod : public MathChooseVariantActivity {
 public:
  static constexpr float DriveOffDistance = -15.0f;
  static constexpr float DriveOffDuration = 3.0f;
  static constexpr float JumpPower = 0.2f;
  static constexpr float JumpDuration = 0.3f;
  // Draws of a start battery other than "number" before the list starts where it can.
  static constexpr int StartDrawTries = 100;

  MathCuisenaireRodsCarChooseRod();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // The value of the battery the list is centred on (the snapper's centred item, else its snap
  // candidate); -1 when neither is one of the batteries.
  std::int32_t SelectedBattery() const;
  // Bound in the view template to the list's arrows (the direction plays no part).
  void OnArrowTapped(std::int32_t direction);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }
  // The batteries of the list, value MinNumber() + index (none where a value has no template).
  const std::vector<Platform::Ref<Platform::GameObject>>& Batteries() const noexcept {
    return _batteries;
  }
  const std::vector<Platform::Ref<Draggable>>& BatteriesDraggable() const noexcept {
    return _batteriesDraggable;
  }
  const Platform::Ref<Draggable>& Dragged() const noexcept { return _dragged; }
  const Platform::Vector3& TrolleyPositionInitial() const noexcept {
    return _trolleyPositionInitial;
  }
  bool ArrowTapped() const noexcept { return _onArrowTapped; }
  // The value the list was last sent to at a reset (-1: none).
  std::int32_t StartBattery() const noexcept { return _startBattery; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkey: triggers "Fun", "Sad". May be absent (logged; no reactions).
  Platform::Ref<Platform::Animator> _monkey1;
  // The slot device: bool "Lightning", trigger "Rod". May be absent (logged).
  Platform::Ref<Platform::Animator> _batterySlotDeviceAnimator;
  // The car; it drives off on success and jumps on a mistake. May be absent (logged).
  Platform::Ref<Platform::Transform> _trolley;
  // The battery with value v at index v - 1. Each is a list entry (a rect transform) with a drag
  // handle (DraggableObject) among its children and, for its k-th cube, a descendant named
  // "Outline_k" with a sprite renderer. A value of the range without a template is logged and
  // left out of the list.
  std::vector<Platform::Ref<Platform::GameObject>> _batteryTemplates;
  // The cubes on the car; its items are the cubes (each with an "Outline" child). May be absent.
  Platform::Ref<Dice> _trainDice;
  // The content of the battery list (the batteries are cloned under it). Required.
  Platform::Ref<Platform::Transform> _batteryScrollContents;
  // The list's viewport: a battery being dragged is moved under it. May be absent (the battery
  // stays where it is).
  Platform::Ref<Platform::Transform> _batteryScrollViewport;
  // The list's right arrow, where the tutorial's hand points. May be absent (no hand there).
  Platform::Ref<Platform::Transform> _rightArrow;
  // The snapping of the list, on the list's scroll view. May be absent (logged; the list is not
  // centred).
  Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> _scrollViewElementSnapper;
  // Where the centred battery lies: the start of the tutorial's moving hand. May be absent (the
  // activity's position).
  Platform::Ref<Platform::Transform> _batteryChoicePoint;
  // Result sounds; each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _monkeyFunClip;
  Platform::Ref<Quarn::Sound::Sound> _monkeySadClip;

  // Phrase ids (the defaults are the shipped ids).
  std::string _howManyCubesAreOnCarAudioName;
  std::string _nowFindBatteryWithSuitableNumberAudioName;
  std::string _letsSeeHowManyCubesAreOnCarAudioName;
  std::string _howDoYouThinkHowManyAudioName;
  std::string _howManyCubesInBatteryNowAudioName;
  std::string _thisBatteryIsLessThanWeNeedAudioName;
  std::string _thisBatteryIsMoreThanWeNeedAudioName;
  std::string _thisBatteryIsJustWhatWeNeedAudioName;

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;

 private:
  void DestroyBatteries();
  void OnBatteryLift(std::int32_t index, const Platform::Ref<Draggable>& battery);
  void OnBatteryPut(std::int32_t index, const Platform::Ref<Draggable>& battery);
  void OnBatteryReturn(std::int32_t index, const Platform::Ref<Draggable>& battery);
  // Back under its list entry, gliding to its start local position.
  void ReturnToEntry(std::int32_t index);
  void SetLightning(bool on);
  void TriggerMonkey(const char* trigger);
  void PlayClip(const Platform::Ref<Quarn::Sound::Sound>& clip) const;
  std::int32_t PlacedBattery() const;
  // The outline of cube k (1-based) of the battery with value `value`.
  Platform::Ref<Platform::GameObject> CubeOutline(std::int32_t value, std::int32_t k) const;
  void HideCubeOutlines(std::int32_t value);
  Platform::Routine SuccessRoutine(Base::Action<> onComplete);
  Platform::Routine FailRoutine(Base::Action<> onComplete);
  Platform::Routine Speak(std::string phrase);
  Platform::Routine SpeakNumber(std::int32_t number);
  Platform::Routine Explanation();

  ChoiceSet _choiceSet;
  Platform::Vector3 _trolleyPositionInitial;
  Platform::Ref<Draggable> _dragged;
  std::vector<Platform::Ref<Platform::GameObject>> _batteries;
  std::vector<Platform::Ref<Draggable>> _batteriesDraggable;
  bool _onArrowTapped = false;
  std::int32_t _startBattery = -1;
};

}  // namespace Velmoor::App::Classroom
