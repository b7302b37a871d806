#pragma once
// MathMoveApplesTwoRopes: a monkey asks for a number of apples and the child makes it on an
// abacus of two ropes of ten apples each: the apples on the left of both ropes together must
// make the number. Parameters choose the lesson:
//   "number" (0)               the number, said and written in the speech bubble;
//   "useNumberPatterns" (false) the number is drawn from "minNumber" to "maxNumber" (0, 0) and
//                              shown as a pattern card (ten frame, hands or dice) in the bubble;
//   "useBothRopes" (false)      the answer counts only when both ropes hold apples on the left;
//   "leftSideStartMax" (0)      apples that wait on the left when the task starts, split at
//                              random between the ropes.
// A sign beside each rope flips to the rope's left count whenever it changes. On success the
// counted apples fly into the basket (upper ones first), the completion 3.5 s later; on failure
// they fall away.
//
// Mistakes: the first counts the given apples aloud (or asks for both ropes, or repeats the
// task); the second (locked) runs scripted demonstrations (MathMoveApplesTwoRopesDemonstrations
// .cpp): the number one with "useNumberPatterns", the different-options one with "useBothRopes",
// the given-apples one with "leftSideStartMax" > 0, in that order. The number demonstration waits
// for a right answer on the upper rope alone, which "useBothRopes" never accepts: with both set
// it is skipped, logged, so the locked screen is never left without a way out.
//
// Bad input: missing ropes, apple templates or basket points are logged when the lesson wakes, a
// missing card template, bubble patterns or sign outline when first needed; the lesson shows what
// it can. Counted apples beyond the basket points fly to the last one. A demonstration whose
// guided moves cannot make the number is skipped, logged. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/numbers/MixedNumber.h"
#include "framework/core/events/ChangedEventArgument.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class Camera;
class Collider2D;
class RenderTexture;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class AbacusRow;
class Card;
class NumbersPattern;

class MathMoveApplesTwoRopes : public ClassroomActivityBase {
 public:
  static constexpr std::int32_t ApplesPerRope = 10;
  static constexpr float FlipHalfDuration = 0.2f;
  static constexpr float FlightDuration = 1.0f;
  static constexpr float AfterFlightWait = 3.5f;
  static constexpr float FallDistance = 15.0f;
  static constexpr float FallDuration = 1.0f;
  static constexpr float ReminderInterval = 5.0f;
  static constexpr float TutorialInactivity = 5.0f;
  static constexpr float TutorialHandScale = 0.7f;
  static constexpr float TutorialHandDuration = 1.0f;

  MathMoveApplesTwoRopes();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Flip a rope's sign to the rope's current left count.
  void ShowNumberUpper();
  void ShowNumberLower();
  void ShowRoundNumber(std::int32_t leftCount, const Platform::Ref<Platform::Transform>& sign,
                       const Platform::Ref<Platform::RichTextLabel>& text);
  // The bubble: the number as text, or (pattern variant) a card between the fifth and sixth of
  // ten hidden place holders. A second ShowBubble replaces the card.
  void ShowBubble();
  void HideBubble();
  // Grabbing of every apple of the row.
  void SetDragActive(const Platform::Ref<AbacusRow>& row, bool isActive);
  // Only apple index of the row stays grabbable; it is pinged and its outline shows. An index
  // outside the row does nothing.
  void AllowDragPingAndOutline(std::int32_t index, const Platform::Ref<AbacusRow>& row);
  // The right-most apple on the left, when there is one.
  void AllowDragPingAndOutlineFromLeft(const Platform::Ref<AbacusRow>& row);
  void DeactivateLeftApplesOutline();
  void DeactivateApplesOutline();
  // Speaks 1, 2, … over the left apples of the upper and then the lower rope, glowing each.
  Platform::Routine CountLeftApples();
  // The left apples of both ropes fall 15 units; every collider goes off.
  void ThrowApples();
  // The success flight into the basket; onComplete 3.5 s after it starts (may be empty).
  using ClassroomActivityBase::AfterCompletedCoroutine;
  Platform::Routine AfterCompletedCoroutine(Base::Action<> onComplete);
  Platform::Routine AfterFailedCoroutine(Base::Action<> onComplete);

  // The second-mistake demonstrations.
  Platform::Routine OnSecondFailTwoRopesWithNumbers();
  Platform::Routine OnSecondFailDifferentOptions();
  Platform::Routine OnSecondFailWithGivenApples();

  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  MixedNumber::Type PattenType() const noexcept { return _pattenType; }
  const std::vector<Platform::Ref<Card>>& Dices() const noexcept { return _dices; }
  bool UseBothRopes() const noexcept { return _useBothRopes; }
  bool UseNumberPatterns() const noexcept { return _useNumberPatterns; }
  std::int32_t LeftSideStartMax() const noexcept { return _leftSideStartMax; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkey: triggers "Fun" and "Sad". May be absent (no reaction).
  Platform::Ref<Platform::Animator> _animator;
  // The two ropes; required (without one the lesson logs and that rope shows nothing).
  Platform::Ref<AbacusRow> _abacusRowUpper;
  Platform::Ref<AbacusRow> _abacusRowLower;
  // The two apple templates handed to the ropes (apples 1–5 and 6–10 of a group); each apple has
  // an "Outline" child, a circle collider and a 2D body. Required.
  std::vector<Platform::Ref<Platform::Collider2D>> _apples;
  // Points in the basket, one per apple that can end up on the left; extra apples fly to the
  // last one. May be empty (logged; no flight).
  std::vector<Platform::Ref<Platform::Transform>> _appleBasketPositions;
  // The bubble's dot patterns of the pattern variant; may be absent in the plain variant.
  Platform::Ref<NumbersPattern> _patterns;
  // The number sign of each rope (the transform flips by scaling; it has a child "Outline") and
  // its text. Each may be absent (that sign is skipped).
  Platform::Ref<Platform::Transform> _roundNumberUpper;
  Platform::Ref<Platform::RichTextLabel> _roundNumberTextUpper;
  Platform::Ref<Platform::Transform> _roundNumberLower;
  Platform::Ref<Platform::RichTextLabel> _roundNumberTextLower;
  // Text colour of a sign after a flip.
  Platform::Color _roundNumberActiveColor = Platform::Color::White();
  // World point at which the speech bubble is shown; absent: the activity's own position.
  Platform::Ref<Platform::Transform> _bubblePoint;
  // The pattern card cloned into the bubble; required in the pattern variant.
  Platform::Ref<Card> _cardTemplate;
  // Where the card is filmed for the bubble, and the camera that films it: the card is drawn
  // with the scene, under the level screen, so the bubble shows the camera's picture of it. Both
  // absent: the card is cloned under the bubble's text itself.
  Platform::Ref<Platform::Transform> _cardStage;
  Platform::Ref<Platform::Camera> _cardCamera;
  // Start and end of the inactivity tutorial's moving hand; absent: no hand.
  Platform::Ref<Platform::Transform> _handStart;
  Platform::Ref<Platform::Transform> _handTarget;
  // Sounds; each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _monkeyFunClip;
  Platform::Ref<Quarn::Sound::Sound> _monkeySadClip;
  Platform::Ref<Quarn::Sound::Sound> _appleFallBagClip;
  Platform::Ref<Quarn::Sound::Sound> _appleFallAwayClip;
  Platform::Ref<Quarn::Sound::Sound> _numberFlipClip;
  Platform::Ref<Quarn::Sound::Sound> _appleOutlineClip;

  // Phrase asset names; the constructor sets the defaults, a view template may replace them.
  std::string _moveHowManyApplesMoneyWantsAudioName;
  std::string _howDoYouThinkAudioName;
  std::string _letsUseBothRopesAudioName;
  std::string _monkeyNeedsApplesAudioName;
  std::string _moveApplesToTheLeftAudioName;
  std::string _moveApplesToTheRightAudioName;
  std::string _excellentThisIsRightNumberOfApplesAudioName;
  std::string _fourPlusOneIsFiveAudioName;
  std::string _twoPlusThreeIsFiveAudioName;
  std::string _canWeRemoveFromUpperAudioName;
  std::string _ofCourseWeCanAudioName;
  std::string _goodJobNowAddOnLowerRopeAudioName;
  std::string _thatAllSimpleNowTryWithoutMeAudioName;
  std::string _letsCountApplesTogetherAudioName;
  std::string _howManyApplesTillFiveAudioName;
  std::string _lessThanFiveAudioName;
  std::string _moreThanFiveRemoveByOneAudioName;
  std::string _letsAddApplesOnAnyRopeOneAudioName;
  std::string _letsCountHowManyApplesWeAddedAudioName;
  std::string _howManyApplesWereAtBeginningAudioName;
  std::string _howManyApplesWeAddedAudioName;
  std::string _andTogetherTheyAreFiveAudioName;

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;
  void OnTaskExplanationCompleted() override;
  void OnCloseAndDestroy() override;

 private:
  void AbacusRowOnLeftCountChanged(AbacusRow& row,
                                   const Quarn::ChangedEventArgument<std::int32_t>& change);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void DestroyDices();
  // The card at `place` on the bubble's text: filmed on the card stage when the template has
  // one, else cloned under the text.
  void PlaceCard(const Platform::Ref<Platform::Transform>& textTransform,
                 const Platform::Vector3& place);
  void SetAllCollidersEnabled(bool enabled);
  // Demonstration helpers on apple index of a row; indices outside the row do nothing.
  void Highlight(const Platform::Ref<AbacusRow>& row, std::int32_t index, bool withSound);
  void Glow(const Platform::Ref<AbacusRow>& row, std::int32_t index, bool withSound);
  void HideOutline(const Platform::Ref<AbacusRow>& row, std::int32_t index);
  void SignGlow(const Platform::Ref<Platform::Transform>& sign);
  void BlinkBubble(float times, float duration);
  std::int32_t UpperLeft() const;
  std::int32_t LowerLeft() const;
  // Waits for the child (screen unlocked) while predicate holds, running onUpdate first.
  Platform::Routine WaitWhile(Base::Func<bool> predicate, Base::Action<> onUpdate);
  Platform::Routine Say(std::string phrase, float pause);

  float _scaleXInitial = 1.0f;
  std::int32_t _leftSideStartMax = 0;
  bool _useBothRopes = false;
  bool _useNumberPatterns = false;
  std::int32_t _correctAnswer = 0;
  MixedNumber::Type _pattenType = MixedNumber::Type::TenFrame;
  std::vector<Platform::Ref<Card>> _dices;
  // What _cardCamera films the card into; made on the first pattern bubble.
  Platform::Ref<Platform::RenderTexture> _cardTexture;
  std::vector<Base::Subscription> _rowSubscriptions;
  std::vector<Platform::Tween> _tweens;
  bool _tutorialRunning = false;
};

}  // namespace Velmoor::App::Classroom
