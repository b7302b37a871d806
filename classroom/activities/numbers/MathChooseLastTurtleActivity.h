#pragma once
// MathChooseLastTurtleActivity: the next number of a sequence. A row of n turtles swims in the
// river, their shells showing the n numbers just below the answer ("number"); the place after the
// last one is empty (a shadow marks it). The child drags the loose turtle with the next number
// into the place (any release of a loose turtle puts it there, pushing a turtle lying there home;
// the turtle lifted from the place goes home) and accepts. Right: the mascot hops across the
// river counting aloud (its animation events do the sound) and celebrates; wrong: it hops and
// falls into the water, after the river turtles (no turtle placed, "FailIndex" 3) or from the
// wrong turtle ("FailIndex" 4).
//
// Mistakes: the first names the river's numbers one by one; the second also shows the number
// strip, counts along it, shows the right turtle, waits until it lies in the place (not when no
// turtle carries the answer, logged) and rewinds. The inactivity tutorial runs only before the
// first mistake. Waits for the mascot's states end, logged, when its controller has no such state
// or never reaches it. The mascot's animation events reach the lesson through an
// AnimationEventRelay beside its animator. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Mathpath;

class MathChooseLastTurtleActivity : public MathChooseVariantActivity {
 public:
  // How long a wait for a mascot state may last before the lesson goes on without it.
  static constexpr float MosselStateWaitLimit = 10.0f;
  static constexpr float FailWait = 2.0f;

  MathChooseLastTurtleActivity() = default;

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  // Empty: the success phrase comes from the mascot's celebration (MosselHappyCallback).
  void PlayResultPhrase(ResultType result) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;
  std::string InteractionState() const override { return "Idle_Start"; }

  // _correctAnswer + index − n: the number river turtle `index` shows.
  std::int32_t GetNumberForTurtleInRiver(std::int32_t index) const;

  // ---- the mascot's animation events (bound in the view template) ----------------------------
  // It lands on a turtle: step sound, the next number of the hops said (queued).
  void MosselOnTurtleAnimationCallback();
  // It falls: fall sound and the mascot's sad sound.
  void MosselOnTurtleFallAnimationCallback();
  // It celebrates: the success phrase and the mascot's happy sound.
  void MosselHappyCallback();

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }
  // The loose turtle carrying `value`, or none.
  Platform::Ref<Draggable> TurtleWith(std::int32_t value) const;
  std::int32_t SoundIndex() const noexcept { return _soundIndex; }

  // ---- the view template's fields ---------------------------------------------------------
  // The loose turtles (the choices): each shows its value in its first rich-text label and has
  // an "Outline" child with a sprite. None: logged, nothing to drag.
  std::vector<Platform::Ref<Draggable>> _turtles;
  // The turtles already in the river, left to right: each has a rich-text label among its
  // children and an "Outline" child. May be empty (the river then holds no numbers).
  std::vector<Platform::Ref<Platform::GameObject>> _turtlesInRiver;
  // Marks the empty place in the river (may be absent: nothing marked).
  Platform::Ref<Platform::GameObject> _turtleShadow;
  // The number strip of the second hint (may be absent: logged, the hint counts without it).
  Platform::Ref<Mathpath> _mathpath;
  // The glow over the empty place in the inactivity tutorial (may be absent).
  Platform::Ref<Platform::SpriteRenderer> _shadowGlow;
  // A turtle picked up; a turtle put down; the mascot lands on a turtle; the mascot falls. Each
  // may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _turleTake;
  Platform::Ref<Quarn::Sound::Sound> _turlePut;
  Platform::Ref<Quarn::Sound::Sound> _stepSound;
  Platform::Ref<Quarn::Sound::Sound> _fallSound;

  // Hint phrase ids, in speaking order (the view template may replace them).
  std::string _letsLookAtNumbersOnTurtlesAudioName = "Classroom_Math_Block1_Choose_LastTurtle_Mis1";
  std::string _whatNumberWillBeNextAudioName = "Classroom_Math_Block1_Choose_LastTurtle_Mis1_2";
  std::string _allNumbersGoInOrderAudioName = "Classroom_Math_Block1_Choose_LastTurtle_Mis2";
  std::string _nextNumberInThisOrderIsAudioName = "Classroom_Math_Block1_Choose_LastTurtle_Mis2_1";
  std::string _nowTryToPlaceCorrectTurtleAudioName =
      "Classroom_Math_Block1_Choose_LastTurtle_Mis2_2";

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  std::int32_t MaxTutorialFailureCount() const override { return 1; }
  void ResetStateInternal() override;

 private:
  std::int32_t RiverCount() const noexcept {
    return static_cast<std::int32_t>(_turtlesInRiver.size());
  }
  void OnTurtleLift(std::int32_t index, const Platform::Ref<Draggable>& turtle);
  void OnTurtlePut(std::int32_t index, const Platform::Ref<Draggable>& turtle);
  void OnTurtleReturn(std::int32_t index, const Platform::Ref<Draggable>& turtle);
  void PlayClip(const Platform::Ref<Quarn::Sound::Sound>& clip) const;
  void ShowShadow(bool show) const;
  void SetShadowGlowAlpha(float alpha) const;
  void MosselTrigger(const char* trigger) const;
  // PingAndGlowOutline when the turtle has its outline sprite (else logged).
  void PingAndGlow(const Platform::Ref<Platform::GameObject>& turtle, float duration);
  // Until the mascot's base layer is in `state`; at most MosselStateWaitLimit, and not at all
  // when its controller has no such state (both logged).
  Platform::Routine WaitForMosselState(const char* state);
  Platform::Routine AfterCompletedCoroutineJumpSuccess(Platform::Ref<Platform::Animator> mossel,
                                                       Base::Action<> onComplete);
  Platform::Routine WaitFailCoroutine(Base::Action<> onComplete);
  Platform::Routine TutorialExplanation();

  ChoiceSet _choiceSet;
  std::int32_t _soundIndex = 0;
  Platform::Tween _shadowGlowTween;
};

}  // namespace Velmoor::App::Classroom
