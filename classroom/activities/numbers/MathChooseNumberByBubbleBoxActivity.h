#pragma once
// MathChooseNumberByBubbleBoxActivity: recognising a count. A monkey shows, in the level screen's
// speech bubble, "number" apples laid out as a dot pattern; each box carries a number, and the
// child drags to the monkey the box whose number is the count and accepts. Any release of a box
// that is not at the monkey puts it there (pushing the box there home); the box lifted from the
// monkey goes home. The monkey is happy ("Fun") or sad ("Sad"); both reactions end with the
// animation event OnAnimationEnd.
//
// The bubble: after the first task explanation it shows for "showTime" seconds (unscaled time);
// after a failure it shows and stays; every reset and accept hides it. The boxes are closed until
// the second failure and open (showing their apples) from then on. Mistakes: the first shows the
// bubble and blinks it; the second opens the boxes, counts the bubble's apples in text order, waits for the
// right box at the monkey (not when no box carries the answer, logged) and rewinds. Waits for the
// monkey's reactions end, logged, when it has no such reaction or its end event never comes.
// Animation events reach the lesson through an AnimationEventRelay beside the monkey's animator.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class GameObject;
class SpriteAsset;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class NumbersPattern;

class MathChooseNumberByBubbleBoxActivity : public MathChooseVariantActivity {
 public:
  static constexpr float ContourColorDuration = 0.72f;
  static constexpr float BoxOpenStep = 0.3f;
  static constexpr float FirstHintBlinks = 3.0f;
  static constexpr float FirstHintSeconds = 2.0f;
  // How long a wait for the monkey's reaction may last when its OnAnimationEnd never comes.
  static constexpr float AnimationEndWaitLimit = 10.0f;
  static constexpr const char* ItemText = "o";

  MathChooseNumberByBubbleBoxActivity() = default;

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  void OnTaskExplanationCompleted() override;

  // ---- bound in the view template (animation event, buttons) ---------------------------------
  // The monkey's reaction animation has ended.
  void OnAnimationEnd();
  // The bubble with the apples, hidden after _showTime seconds.
  void ShowBubble();
  // The bubble with the apples; it stays.
  void ShowTooltipBubbleWithAppleHighlight();
  // Every box's "ClosedParts" sprite blinks.
  void GlowBoxes();
  // "ClosedParts" hidden, "OpenParts" shown with the last v apples of "OpenParts/Apples" (v the
  // box's count); CloseBox the other way round. An index out of range does nothing.
  void OpenBox(std::int32_t index);
  void CloseBox(std::int32_t index);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }
  // The box carrying `value`, or none.
  Platform::Ref<Draggable> BoxWith(std::int32_t value) const;
  const std::vector<Platform::Ref<Platform::GameObject>>& BubbleApples() const noexcept {
    return _bubbleApples;
  }
  float ShowTime() const noexcept { return _showTime; }
  bool AnimationCompleted() const noexcept { return _animationCompleted; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkey: triggers "Fun" and "Sad"; both reactions end with the event OnAnimationEnd. May
  // be absent (logged; no reactions, the accept does not wait for them).
  Platform::Ref<Platform::Animator> _animator;
  // The boxes (the choices): each shows its count in its first rich-text label and has the
  // children "ClosedParts" (with a sprite renderer) and "OpenParts" with the apples under
  // "OpenParts/Apples" (enough for the largest count). None: logged, nothing to drag.
  std::vector<Platform::Ref<Draggable>> _boxes;
  // The outline of the place in front of the monkey (may be absent: no colour hints).
  Platform::Ref<Platform::SpriteRenderer> _contourBox;
  // The bubble's dot patterns (required for the bubble's apples: absent, logged, empty bubble).
  Platform::Ref<NumbersPattern> _patterns;
  // Where the bubble points (may be absent: logged, no bubble).
  Platform::Ref<Platform::Transform> _bubblePoint;
  // Laid over each item of the bubble text; has an "Outline" child (may be absent: no apples).
  Platform::Ref<Platform::GameObject> _bubbleAppleTemplate;
  // Given to the bubble's text (may be absent).
  Platform::Ref<Platform::SpriteAsset> _bubbleSpriteAsset;
  // Contour colour while the right or a wrong box is dragged during work on mistakes.
  Platform::Color _correctColor = Platform::Color::Green();
  Platform::Color _wrongColor = Platform::Color::Red();
  // Font size of the bubble items.
  float _bubbleFontSize = 60.0f;
  // Box picked up; box put down; the monkey's joy; its sadness. Each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _boxTapClip;
  Platform::Ref<Quarn::Sound::Sound> _boxPlaceClip;
  Platform::Ref<Quarn::Sound::Sound> _monkeyFunClip;
  Platform::Ref<Quarn::Sound::Sound> _monkeySadClip;

  // Hint phrase ids (the view template may replace them).
  std::string _nowMonkeyWillShowYouHowManyAudioName =
      "Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis1";
  std::string _letsCountApplesTogetherAudioName =
      "Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis2";
  std::string _nowFindBoxWithThisAppleCountAudioName =
      "Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis2_2";

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;

 private:
  void OnBoxLift(std::int32_t index, const Platform::Ref<Draggable>& box);
  void OnBoxPut(std::int32_t index, const Platform::Ref<Draggable>& box);
  void OnBoxReturn(std::int32_t index, const Platform::Ref<Draggable>& box);
  void TweenContour(const Platform::Color& color);
  void PlayClip(const Platform::Ref<Quarn::Sound::Sound>& clip) const;
  void MonkeyTrigger(const char* trigger) const;
  void HideBubble();
  // Until OnAnimationEnd of `reaction`; not at all without a monkey or when its controller has
  // no such trigger, at most AnimationEndWaitLimit (each logged).
  Platform::Routine WaitForAnimationEnd(const char* reaction);
  Platform::Routine SuccessRoutine(Base::Action<> onComplete);
  Platform::Routine FailRoutine(Base::Action<> onComplete);
  Platform::Routine TutorialExplanation();

  ChoiceSet _choiceSet;
  Platform::Color _contourDefaultColor = Platform::Color::White();
  float _showTime = 2.0f;
  Platform::Tween _bubbleHideTween;
  Platform::Tween _contourTween;
  std::vector<Platform::Ref<Platform::GameObject>> _bubbleApples;
  bool _animationCompleted = false;
};

}  // namespace Velmoor::App::Classroom
