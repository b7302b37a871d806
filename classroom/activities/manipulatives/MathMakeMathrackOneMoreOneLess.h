#pragma once
// MathMakeMathrackOneMoreOneLess: the bananas lesson. Two ropes hang one above the other; the
// upper one carries number − 1 bananas ("oneLess": number + 1), and the child hangs bananas from
// the basket on the lower rope until it holds "number". A sign beside each rope shows its count
// (the lower one "?" until the first banana hangs).
//
// A banana dropped over any free hook of the lower rope takes the left-most free slot; a hung
// banana can be taken off again and dropped back or thrown away (a drop off the rope). The
// basket always offers one banana, hidden while ten hang. The monkey reacts to the answer; its
// "Fun" and "Sad" animations end by calling OnAnimationEnd, which ends the result.
//
// Mistakes: the first highlights the upper bananas; the second counts along with the child tile
// by tile, marks the missing (or extra) place with a cross, then rewinds the rope.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"

namespace Platform {
class AudioClip;
class Collider2D;
class LineRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
class DraggableObject;
}  // namespace Velmoor::Lib::Util

namespace Velmoor::App::Classroom {

class MathMakeMathrackOneMoreOneLess : public ClassroomActivityBase {
 public:
  static constexpr std::size_t LowerRopeSlots = 10;
  static constexpr float FlipDuration = 0.6f;
  static constexpr float HangDuration = 0.24f;

  MathMakeMathrackOneMoreOneLess() = default;

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  void OnTaskExplanationCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;
  // Bound to the end of the monkey's "Fun" and "Sad" animations.
  void OnAnimationEnd() { _animationCompleted = true; }

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  bool IsOneLess() const noexcept { return _isOneLess; }
  std::int32_t BananasOnRopeCount() const noexcept { return _bananasOnRopeCount; }
  const std::array<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>, LowerRopeSlots>&
  BananasOnRope() const noexcept {
    return _bananasOnRope;
  }
  const std::vector<Platform::Ref<Platform::GameObject>>& UpperBananas() const noexcept {
    return _upperBananas;
  }
  const Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>& BananaInBasket() const noexcept {
    return _bananaDraggableObject;
  }

  // ---- the view template's fields ---------------------------------------------------------
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> _bananaTemplate;
  Platform::Ref<Platform::GameObject> _numberTemplate;
  std::vector<Platform::Ref<Platform::Collider2D>> _hooksUpperRope;
  std::vector<Platform::Ref<Platform::Collider2D>> _hooksRope;
  Platform::Ref<Platform::Transform> _bananaInBasket;
  Platform::Ref<Platform::Transform> _roundNumberUpper;
  Platform::Ref<Platform::Transform> _roundNumberLower;
  Platform::Ref<Platform::GameObject> _bananaPlaceTemplate;
  Platform::Ref<Platform::GameObject> _crossPlaceTemplate;
  Platform::Ref<Platform::LineRenderer> _outlineRenderer;
  Platform::Ref<Platform::Transform> _basketRoot;
  Platform::Ref<Platform::Transform> _bubblePoint;
  Platform::Ref<Platform::Transform> _handTarget;
  Platform::Ref<Platform::AudioClip> _monkeyFunClip;
  Platform::Ref<Platform::AudioClip> _monkeySadClip;
  Platform::Ref<Platform::AudioClip> _fruitTakeClip;
  Platform::Ref<Platform::AudioClip> _fruitPutClip;
  std::string _letsHangBananaOnLowerRopeAudioName;
  std::string _andOneMoreAudioName;
  std::string _letsCountBananaTogetherAudioName;
  std::string _someNumberIsOneLessThanAudioNameTemplate = "classroom_make_mathrack_oneLess_{0}";
  std::string _someNumberIsOneMoreThanAudioNameTemplate = "classroom_make_mathrack_oneMore_{0}";

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;

 private:
  std::int32_t UpperCount() const { return _isOneLess ? _correctAnswer + 1 : _correctAnswer - 1; }
  void CreateBananas();
  void CreateBanana();
  void OnBananaBeginDrag(Velmoor::Lib::Util::BaseDraggableObject& banana);
  void OnBananaEndDrag(Velmoor::Lib::Util::BaseDraggableObject& banana);
  void ThrowBanana(const Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>& banana);
  void SetBasketBananaShown(bool shown);
  void FlipLowerSign(std::int32_t value);
  static void HookOccupied(const Platform::Ref<Platform::Collider2D>& hook, bool isOccupied);
  static void SelectTile(const Platform::Ref<Platform::GameObject>& tile);
  static void PlayClip(const Platform::Ref<Platform::AudioClip>& clip);
  Platform::Vector3 UpperHookPosition(std::int32_t index) const;
  Platform::Vector3 LowerHookPosition(std::int32_t index) const;
  Platform::Routine ResultRoutine(bool completed, Base::Action<> onComplete);
  Platform::Routine TutorialExplanation();

  std::vector<Platform::Ref<Platform::GameObject>> _upperBananas;
  std::array<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>, LowerRopeSlots>
      _bananasOnRope{};
  std::int32_t _bananasOnRopeCount = 0;
  std::int32_t _correctAnswer = 0;
  bool _isOneLess = false;
  float _scaleXInitialUpper = 1.0f;
  float _scaleXInitialLower = 1.0f;
  Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject> _bananaDraggableObject;
  std::vector<Platform::Ref<Platform::GameObject>> _helpNumbers;
  Platform::Ref<Platform::GameObject> _cross;
  bool _animationCompleted = false;
};

}  // namespace Velmoor::App::Classroom
