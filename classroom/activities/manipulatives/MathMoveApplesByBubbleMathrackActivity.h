#pragma once
// MathMoveApplesByBubbleMathrackActivity: the one-rope abacus lesson. The speech bubble shows
// "number"; the child pushes that many of the row's ten apples to the left. The number sign beside
// the rope shows "?" while the child works and flips to the left count when the answer is judged.
//
// Right: the monkey cheers ("Fun"), the counted apples are drawn together at the left end and fly
// into the basket. Wrong: the monkey is sad ("Sad") and the counted apples fall away.
//
// Mistakes: the first hint has no content of its own. The second (locked) shows the bubble, makes
// apples "number" to 9 immovable and counts the first "number" apples aloud, waiting (unlocked)
// for the child to push each one left, then reveals the sign, runs the success flight and rewinds.
//
// Tutorial: after 5 s without an action, a moving hand from the first apple on the right 4 units
// to the left, once per round.
//
// Bad input: without the row the lesson logs and shows no apples; missing basket points are
// logged and the apples beyond them fly to the last one (or stay, without any). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class AudioClip;
class Collider2D;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class AbacusRow;

class MathMoveApplesByBubbleMathrackActivity : public ClassroomActivityBase {
 public:
  static constexpr std::int32_t ApplesCount = 10;
  static constexpr float SignFlipDuration = 0.6f;
  static constexpr float ReactionWait = 2.0f;
  static constexpr float FlightDuration = 1.0f;
  static constexpr float AfterFlightWait = 3.5f;
  static constexpr float FallDistance = 15.0f;
  static constexpr float FallDuration = 1.0f;
  static constexpr float RewindFallStep = 0.4f;
  static constexpr float TutorialDelay = 5.0f;
  static constexpr float TutorialHandDistance = 4.0f;
  static constexpr float TutorialHandScale = 0.7f;
  // The pull that gathers the counted apples at the left end: a force of this size while an
  // apple is slower to the left than PullSpeed.
  static constexpr float PullForce = 1.0f;
  static constexpr float PullSpeed = -1.0f;

  MathMoveApplesByBubbleMathrackActivity();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // The sign flips to the row's left count.
  void ShowRoundNumber();
  using ClassroomActivityBase::AfterCompletedCoroutine;
  // The counted apples gather at the left end, fly into the basket, then 3.5 s pass.
  Platform::Routine AfterCompletedCoroutine();
  // The counted apples fall 15 units in 1 s.
  void ThrowApples();

  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkey: triggers "Fun" and "Sad". May be absent (logged at the answer).
  Platform::Ref<Platform::Animator> _animator;
  // The rope; required (absent: logged, no apples, never Completed unless "number" is 0).
  Platform::Ref<AbacusRow> _abacusRow;
  // The two apple templates (apples 0–4 and 5–9): circle collider, 2D body, child "Outline".
  std::vector<Platform::Ref<Platform::Collider2D>> _appleTemplates;
  // Basket points of the success flight, one per counted apple (apple i flies to point i).
  // Fewer than "number": logged, the rest fly to the last one.
  std::vector<Platform::Ref<Platform::Transform>> _appleBasketPositions;
  // The number sign (the transform that flips) and its text. Each may be absent.
  Platform::Ref<Platform::Transform> _roundNumber;
  Platform::Ref<Platform::RichTextLabel> _roundNumberText;
  // Sign text colour while hidden ("?") and once revealed.
  Platform::Color _roundNumberDefaultColor = Platform::Color::White();
  Platform::Color _roundNumberActiveColor = Platform::Color::White();
  // Where the speech bubble points. May be absent (the lesson's root).
  Platform::Ref<Platform::Transform> _bubblePoint;
  // Each may be absent (silent).
  Platform::Ref<Platform::AudioClip> _monkeyFunClip;
  Platform::Ref<Platform::AudioClip> _monkeySadClip;
  Platform::Ref<Platform::AudioClip> _appleFallBagClip;
  Platform::Ref<Platform::AudioClip> _appleFallAwayClip;
  // Phrases of the second hint; all three default to
  // "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_2" (the template sets each).
  std::string _letsCountApplesTogetherAudioName;
  std::string _nowLetsMoveThatAppleToTheLeftAudioName;
  std::string _excellentThisIsRightNumberOfApplesAudioName;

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
  void OnTaskExplanationCompleted() override;
  void OnCloseAndDestroy() override;

 private:
  void ShowBubble();
  void HideBubble();
  void SwitchOffColliders();
  void PlayClip(const Platform::Ref<Platform::AudioClip>& clip) const;
  void SetMonkeyTrigger(const char* trigger);
  Platform::Routine TutorialExplanation();
  Platform::Routine AfterAnswer(bool right, Base::Action<> onComplete);
  // Basket point of counted apple i (the last one for i past the end; none without points).
  Platform::Ref<Platform::Transform> BasketPosition(std::int32_t index) const;

  float _scaleXInitial = 1.0f;
  std::int32_t _correctAnswer = 0;
  bool _tutorialRunning = false;
  bool _basketPointsLogged = false;
  Base::Subscription _leftCountChanged;
  std::vector<Platform::Tween> _tweens;
};

}  // namespace Velmoor::App::Classroom
