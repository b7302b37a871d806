/*
 * Runs a counting exercise in which apples are dragged on two ropes until the left sides together
 * hold the asked number. OnShow picks the task from the lesson's properties, ResetStateInternal
 * fills the ropes, and ShowBubble poses the number as text or as a pattern card. Left count
 * changes reach the lesson through subscriptions and flip the number sign of the rope concerned.
 * UpdateResult judges the ropes and starts a coroutine that sends the apples to the basket or lets
 * them fall, while the fail routines give spoken hints. Flip, flight and fall tweens are kept in
 * _tweens so that a reset can kill them before the ropes are refilled.
 */
#include "classroom/activities/manipulatives/MathMoveApplesTwoRopes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/BubbleTextUtil.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/numbers/Card.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

// ShowBubble looks for this same letter in the laid out text to find where the card goes, so a
// change here needs the same change in its character test.
constexpr const char* kTwoRopesBubbleItem = "o";
constexpr float kTwoRopesBubbleFontSize = 112.0f;
constexpr std::int32_t kTwoRopesBubbleSpaceSize = 5;
constexpr float kTwoRopesPatternBubbleScale = 0.66f;
// Pixels a side of the card's picture in the bubble.
constexpr int kTwoRopesCardPictureSize = 256;

// Gives an empty Ref for a missing row, a negative index or one past the end, so callers need to
// test only the result. Index 0 is the first apple of the left group: with 3 apples on the left,
// indices 0 to 2 are left and the rest are right.
Ref<Platform::Collider2D> TwoRopesApple(const Ref<AbacusRow>& row, std::int32_t index) {
  if (!row || index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  return i < row->Items().size() ? row->Items()[i] : Ref<Platform::Collider2D>{};
}

// The body shares its index with the apple's collider. The bounds are checked against the body
// list itself, so a shorter list gives an empty Ref instead of a read past its end.
Ref<Platform::Rigidbody2D> TwoRopesBody(const Ref<AbacusRow>& row, std::int32_t index) {
  if (!row || index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  return i < row->RigidBodies().size() ? row->RigidBodies()[i] : Ref<Platform::Rigidbody2D>{};
}

// A missing row counts as empty, which lets loops over a rope's apples run zero times without a
// null check of their own.
std::int32_t TwoRopesItemCount(const Ref<AbacusRow>& row) {
  return row ? static_cast<std::int32_t>(row->Items().size()) : 0;
}

}  // namespace

// The strings are keys for the localized phrases that the hint routines pass to
// PlayLocalizedSoundRoutine. They must match the names of the recordings, since nothing here
// checks them.
MathMoveApplesTwoRopes::MathMoveApplesTwoRopes()
    : _moveHowManyApplesMoneyWantsAudioName(
          "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_2"),
      _howDoYouThinkAudioName("Classroom_Math_Block2_Move_Apples_TwoRopes_WithNumber_Mis2_1"),
      _letsUseBothRopesAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_OneNumberDifferentOptions_Mis1"),
      _monkeyNeedsApplesAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_OneNumberDifferentOptions_Mis2"),
      _moveApplesToTheLeftAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_OneNumberDifferentOptions_Mis2_1"),
      _moveApplesToTheRightAudioName("Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_2_Right"),
      _excellentThisIsRightNumberOfApplesAudioName(
          "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_Mis2_2"),
      _fourPlusOneIsFiveAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_OneNumberDifferentOptions_Mis2_2"),
      _twoPlusThreeIsFiveAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_OneNumberDifferentOptions_Mis2_3"),
      _canWeRemoveFromUpperAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithNumber_Mis2_3"),
      _ofCourseWeCanAudioName("Classroom_Math_Block2_Move_Apples_TwoRopes_WithNumber_Mis2_2"),
      _goodJobNowAddOnLowerRopeAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithNumber_Mis2_4"),
      _thatAllSimpleNowTryWithoutMeAudioName(
          "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_Mis2_2"),
      _letsCountApplesTogetherAudioName("Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis2"),
      _howManyApplesTillFiveAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis1"),
      _lessThanFiveAudioName("Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis1_1"),
      _moreThanFiveRemoveByOneAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis2_More"),
      _letsAddApplesOnAnyRopeOneAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis2"),
      _letsCountHowManyApplesWeAddedAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis2_2"),
      _howManyApplesWereAtBeginningAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis2_3"),
      _howManyApplesWeAddedAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis2_4"),
      _andTogetherTheyAreFiveAudioName(
          "Classroom_Math_Block2_Move_Apples_TwoRopes_WithGivenApples_Mis2_5") {}

// ---- life cycle --------------------------------------------------------------------------------

void MathMoveApplesTwoRopes::Awake() {
  ClassroomActivityBase::Awake();
  // Read before any flip has squeezed the sign. ShowRoundNumber opens both signs back to this
  // width, so the lower sign is expected to have the same x scale as the upper one.
  if (_roundNumberUpper) _scaleXInitial = _roundNumberUpper->LocalScale().x;
  if (!_abacusRowUpper || !_abacusRowLower) {
    Quarn::LogUtil::LogError(*this, "The upper or the lower abacus row is missing.");
  }
  if (_apples.empty() || !_apples[0]) {
    Quarn::LogUtil::LogError(*this, "The apple templates are missing: the ropes stay empty.");
  }
  if (_appleBasketPositions.empty()) {
    Quarn::LogUtil::LogError(*this, "The basket has no points: counted apples will not fly.");
  }
  // Cleared first so that the list holds only the subscriptions made below.
  _rowSubscriptions.clear();
  // The ropes may outlive the lesson: the handler holds the lesson weakly.
  const Ref<MathMoveApplesTwoRopes> self(this);
  for (const Ref<AbacusRow>& row : {_abacusRowUpper, _abacusRowLower}) {
    if (!row) continue;
    _rowSubscriptions.push_back(row->LeftCountChanged.Subscribe(
        [self](AbacusRow& changed, const Quarn::ChangedEventArgument<std::int32_t>& change) {
          if (self) self->AbacusRowOnLeftCountChanged(changed, change);
        }));
  }
}

void MathMoveApplesTwoRopes::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  // The upper bound is exclusive, so the type is 0, 1 or 2. It is chosen once per showing, and a
  // bubble shown again after a failure keeps the same kind of pattern.
  _pattenType = static_cast<MixedNumber::Type>(Platform::Random::Range(0, 3));
  _leftSideStartMax = GetPropertyInt("leftSideStartMax", 0);
  _useBothRopes = GetPropertyBool("useBothRopes", false);
  _useNumberPatterns = GetPropertyBool("useNumberPatterns", false);
  if (_useNumberPatterns) {
    const std::int32_t minNumber = GetPropertyInt("minNumber", 0);
    const std::int32_t maxNumber = GetPropertyInt("maxNumber", 0);
    // A reversed range is reported and falls back to the lower number, so the random call below
    // never gets an empty range.
    if (maxNumber < minNumber) {
      Quarn::LogUtil::LogError(
          *this,
          Base::Format("maxNumber {0} is below minNumber {1}: {1} is used.", maxNumber, minNumber));
      _correctAnswer = minNumber;
    } else {
      // The added 1 makes maxNumber reachable: with 3 and 5 the answer is 3, 4 or 5.
      _correctAnswer = Platform::Random::Range(minNumber, maxNumber + 1);
    }
  } else {
    _correctAnswer = GetPropertyInt("number", 0);
  }
}

void MathMoveApplesTwoRopes::OnCloseAndDestroy() {
  ClassroomActivityBase::OnCloseAndDestroy();
  DestroyDices();
  // The subscriptions go before the ropes are stopped, so a count change raised while stopping
  // can't start a sign flip or a help timer in a lesson that is closing.
  for (Base::Subscription& subscription : _rowSubscriptions) subscription.Dispose();
  _rowSubscriptions.clear();
  if (_abacusRowUpper) _abacusRowUpper->Stop();
  if (_abacusRowLower) _abacusRowLower->Stop();
}

void MathMoveApplesTwoRopes::ResetStateInternal() {
  ClassroomActivityBase::ResetStateInternal();
  // Flips, flights and falls still under way must end before SetItems below, or an old tween would
  // go on moving apples or signs after the ropes have been set up again.
  for (const Platform::Tween& tween : _tweens) TweenUtil::TryKill(tween, false);
  _tweens.clear();
  std::int32_t upper = 0;
  std::int32_t lower = 0;
  if (_leftSideStartMax > 0) {
    // The total on the left is exactly leftSideStartMax, capped at what two ropes can hold. Only
    // its split between the ropes is random.
    const std::int32_t start = std::min(_leftSideStartMax, 2 * ApplesPerRope);
    // A split that leaves more than a rope holds goes on the other rope.
    upper = std::clamp(Platform::Random::Range(0, start + 1), start - ApplesPerRope,
                       std::min(start, ApplesPerRope));
    // The clamp keeps both parts between 0 and ApplesPerRope. If a rope held 5 and start were 7,
    // upper would be held to 2 to 5 and lower would get 5 to 2. For a start of 5 or less the lower
    // bound is zero or negative and has no effect.
    lower = start - upper;
  }
  // Each rope gets ApplesPerRope apples in total, so whatever does not start on the left starts on
  // the right.
  if (_abacusRowUpper) _abacusRowUpper->SetItems(_apples, upper, ApplesPerRope - upper);
  if (_abacusRowLower) _abacusRowLower->SetItems(_apples, lower, ApplesPerRope - lower);
  // The signs are refreshed after both ropes are filled, because they read the counts from the
  // rows.
  ShowNumberUpper();
  ShowNumberLower();
}

// ---- the scene ---------------------------------------------------------------------------------

void MathMoveApplesTwoRopes::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

std::int32_t MathMoveApplesTwoRopes::UpperLeft() const {
  return _abacusRowUpper ? _abacusRowUpper->GetLeftCount() : 0;
}

std::int32_t MathMoveApplesTwoRopes::LowerLeft() const {
  return _abacusRowLower ? _abacusRowLower->GetLeftCount() : 0;
}

// Turns the sign like a card: it narrows to zero width, changes its text while nothing of it can
// be seen, and widens again. The count is captured at the call, so the sign shows the number of
// that moment even if the rope changes during the flip.
void MathMoveApplesTwoRopes::ShowRoundNumber(std::int32_t leftCount,
                                             const Ref<Platform::Transform>& sign,
                                             const Ref<Platform::RichTextLabel>& text) {
  const Platform::Color active = _roundNumberActiveColor;
  const Ref<Quarn::Sound::Sound> flip = _numberFlipClip;
  const auto reveal = [this, text, active, leftCount, flip] {
    if (text) {
      text->SetColor(active);
      text->SetText(std::to_string(leftCount));
    }
    PlaySound(flip);
  };
  // Without a sign there is nothing to animate, but the text and the sound still come at once.
  if (!sign) {
    reveal();
    return;
  }
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::ScaleX(sign, 0.0f, FlipHalfDuration));
  sequence.AppendCallback(reveal);
  sequence.Append(Platform::Tweens::ScaleX(sign, _scaleXInitial, FlipHalfDuration));
  _tweens.push_back(sequence);
}

void MathMoveApplesTwoRopes::ShowNumberUpper() {
  ShowRoundNumber(UpperLeft(), _roundNumberUpper, _roundNumberTextUpper);
}

void MathMoveApplesTwoRopes::ShowNumberLower() {
  ShowRoundNumber(LowerLeft(), _roundNumberLower, _roundNumberTextLower);
}

void MathMoveApplesTwoRopes::AbacusRowOnLeftCountChanged(
    AbacusRow& row, const Quarn::ChangedEventArgument<std::int32_t>& change) {
  // A move made outside the work on mistakes starts the wait for the next helping hand again.
  // During that work the hint routines lead, so only the sign reacts.
  if (!IsWorkingOnMistakes) {
    if (FailureCounter == 1) StopWorkOnMistake();
    StartWaitingNextHelpHand(10.0f, 1.5f);
  }
  // One handler serves both ropes, and the sender's address tells which sign to flip. A row that
  // is neither of them changes no sign.
  if (_abacusRowUpper && &row == _abacusRowUpper.Get()) {
    ShowRoundNumber(change.NewValue, _roundNumberUpper, _roundNumberTextUpper);
  } else if (_abacusRowLower && &row == _abacusRowLower.Get()) {
    ShowRoundNumber(change.NewValue, _roundNumberLower, _roundNumberTextLower);
  }
}

void MathMoveApplesTwoRopes::DestroyDices() {
  for (const Ref<Card>& card : _dices) {
    if (card) Platform::Object::Destroy(card->GameObject());
  }
  _dices.clear();
}

// The bubble waits for the end of the spoken task, so the number is not shown before it has been
// explained.
void MathMoveApplesTwoRopes::OnTaskExplanationCompleted() { ShowBubble(); }

void MathMoveApplesTwoRopes::ShowBubble() {
  // Without a bubble point the lesson's own position is used, so the task can still be read.
  const Vector3 at = _bubblePoint ? _bubblePoint->Position() : Transform()->Position();
  if (!_useNumberPatterns) {
    ShowBubbleInWorldPosition(at, -1.0f, std::to_string(_correctAnswer), std::nullopt, std::nullopt,
                              1.0f, {});
    return;
  }
  // ShowBubble runs again after a rewind. Removing the earlier card first keeps a single card in
  // the list.
  DestroyDices();
  std::string text;
  if (_patterns) {
    text = BubbleTextUtil::CreateBubbleText(_patterns->Patterns(), 10, kTwoRopesBubbleItem,
                                            kTwoRopesBubbleFontSize, kTwoRopesBubbleSpaceSize);
  } else {
    Quarn::LogUtil::LogError(*this, "The bubble's number patterns are missing.");
  }
  // The letters have zero alpha: they only reserve room in the bubble and give positions, and the
  // card is drawn where they stand.
  ShowBubbleInWorldPosition(at, -1.0f, text, Platform::Color{0.0f, 0.0f, 0.0f, 0.0f},
                            Platform::TextAlignmentOptions::MidlineLeft,
                            kTwoRopesPatternBubbleScale, {});
  const auto& controller = ViewController();
  const Ref<ClassroomLevelBubbleInformer> bubble =
      controller ? controller->Bubble() : Ref<ClassroomLevelBubbleInformer>{};
  if (!bubble || !bubble->_text) {
    Quarn::LogUtil::LogError(*this, "The level screen has no bubble text for the pattern card.");
    return;
  }
  if (!_cardTemplate) {
    Quarn::LogUtil::LogError(*this, "The pattern card template is missing.");
    return;
  }
  const Ref<Platform::RichTextUI>& label = bubble->_text;
  const Ref<Platform::Transform> textTransform = label->Transform();
  std::vector<Vector3> centres;
  // The character boxes exist only once the text has been handed to the bubble, so this loop has
  // to follow ShowBubbleInWorldPosition. The box centres are in the label's local space and are
  // turned into world positions here.
  for (const Platform::RichTextCharacterInfo& info : label->TextInfo().characterInfo) {
    if (info.character != U'o') continue;
    centres.push_back(textTransform->TransformPoint((info.bottomLeft + info.topRight) * 0.5f));
  }
  Vector3 place = textTransform->Position();
  // Indices 4 and 5 are the fifth and sixth of ten place holders. Their midpoint is the middle of
  // the block, both for one line of ten and for two lines of five. At least six are needed to read
  // index 5, and with fewer the card goes to the label's own position.
  if (centres.size() >= 6) {
    place = (centres[4] + centres[5]) * 0.5f;
  } else {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The bubble laid out {0} place holders, not 10: the card sits at its "
                            "centre.",
                            centres.size()));
  }
  PlaceCard(textTransform, place);
}

void MathMoveApplesTwoRopes::PlaceCard(const Ref<Platform::Transform>& textTransform,
                                       const Vector3& place) {
  // With both a stage and a camera, the card is built on the stage and the bubble shows the
  // camera's picture of it. If either is missing, the card itself is placed in the text.
  const bool filmed = _cardStage && _cardCamera;
  const Ref<Card> card =
      Platform::Object::Instantiate(_cardTemplate, filmed ? _cardStage : textTransform);
  if (!card) return;
  card->GameObject()->SetActive(true);
  card->SetInfo(_pattenType, _correctAnswer);
  // Listed as soon as it is set up, so DestroyDices finds the card on both of the paths below.
  _dices.push_back(card);
  if (!filmed) {
    card->Transform()->SetPosition(place);
    return;
  }
  // On the stage the card sits at the local origin, and the wanted place in the bubble is given to
  // ShowBubblePicture instead.
  card->Transform()->SetLocalPosition(Vector3{});
  // The texture is created once and reused for later cards.
  if (!_cardTexture) {
    _cardTexture = Platform::RenderTexture::Create(kTwoRopesCardPictureSize,
                                                   kTwoRopesCardPictureSize);
  }
  _cardCamera->SetTargetTexture(_cardTexture);
  _cardCamera->SetEnabled(true);
  if (const auto& controller = ViewController())
    controller->ShowBubblePicture(_cardTexture, place);
}

void MathMoveApplesTwoRopes::HideBubble() {
  DestroyDices();
  // The camera is needed only while the bubble shows its picture. PlaceCard turns it on again for
  // the next card.
  if (_cardCamera) _cardCamera->SetEnabled(false);
  if (ViewController()) {
    ViewController()->HideBubblePicture();
    ViewController()->HideBubble();
  }
}

void MathMoveApplesTwoRopes::BlinkBubble(float times, float duration) {
  if (ViewController()) ViewController()->BlinkBubble(times, duration);
}

void MathMoveApplesTwoRopes::SetDragActive(const Ref<AbacusRow>& row, bool isActive) {
  if (!row) return;
  for (std::int32_t i = 0; i < TwoRopesItemCount(row); ++i) row->SetDragActive(i, isActive);
}

void MathMoveApplesTwoRopes::AllowDragPingAndOutline(std::int32_t index,
                                                     const Ref<AbacusRow>& row) {
  const Ref<Platform::Collider2D> apple = TwoRopesApple(row, index);
  if (!apple) return;
  // Exactly one apple stays draggable, which holds a guided step to the intended move. A bad index
  // returns earlier and leaves the drag state as it was.
  for (std::int32_t i = 0; i < TwoRopesItemCount(row); ++i) row->SetDragActive(i, i == index);
  TweenUtil::PingAndGlowOutlineAndStay(apple->GameObject(), 0.1f, 2.0f);
  PlaySound(_appleOutlineClip);
}

void MathMoveApplesTwoRopes::AllowDragPingAndOutlineFromLeft(const Ref<AbacusRow>& row) {
  // The left group fills the lowest indices, so its last apple is the one next to the gap: with 3
  // on the left it is index 2. An empty left side offers nothing.
  if (row && row->LeftCount() > 0) AllowDragPingAndOutline(row->LeftCount() - 1, row);
}

void MathMoveApplesTwoRopes::HideOutline(const Ref<AbacusRow>& row, std::int32_t index) {
  if (const Ref<Platform::Collider2D> apple = TwoRopesApple(row, index)) {
    TweenUtil::DeactivateOutline(apple->GameObject());
  }
}

// Pings the apple as well as lighting it, but unlike AllowDragPingAndOutline it leaves the drag
// state alone. The outline stays lit until HideOutline is called for that apple.
void MathMoveApplesTwoRopes::Highlight(const Ref<AbacusRow>& row, std::int32_t index,
                                       bool withSound) {
  const Ref<Platform::Collider2D> apple = TwoRopesApple(row, index);
  if (!apple) return;
  TweenUtil::PingAndGlowOutlineAndStay(apple->GameObject(), 0.1f, 2.0f);
  if (withSound) PlaySound(_appleOutlineClip);
}

// Lights the outline without a ping. It stays lit too, so whoever uses it has to clear it, as
// OnFirstFail does after counting.
void MathMoveApplesTwoRopes::Glow(const Ref<AbacusRow>& row, std::int32_t index, bool withSound) {
  const Ref<Platform::Collider2D> apple = TwoRopesApple(row, index);
  if (!apple) return;
  TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(apple->GameObject(), 2.0f, 0.4f);
  if (withSound) PlaySound(_appleOutlineClip);
}

void MathMoveApplesTwoRopes::SignGlow(const Ref<Platform::Transform>& sign) {
  if (!sign) return;
  const Ref<Platform::Transform> outline = sign->Find("Outline");
  // The glow needs a child named "Outline" with a sprite. A sign without one is reported and
  // skipped.
  if (!outline || !outline->GameObject()->GetComponent<Platform::SpriteRenderer>()) {
    Quarn::LogUtil::LogError(*this, Base::Format("The sign {0} has no \"Outline\" sprite to glow.",
                                                 sign->GameObject()->Name()));
    return;
  }
  _tweens.push_back(TweenUtil::GlowOutline(sign->GameObject(), 2.0f, 0.4f, 0.0f));
}

// Clears only the apples that are on the left at this moment. An apple that was lit and has since
// moved right keeps its outline, and DeactivateApplesOutline covers that case.
void MathMoveApplesTwoRopes::DeactivateLeftApplesOutline() {
  for (const Ref<AbacusRow>& row : {_abacusRowUpper, _abacusRowLower}) {
    if (!row) continue;
    const std::int32_t left = row->GetLeftCount();
    for (std::int32_t i = 0; i < left; ++i) HideOutline(row, i);
  }
}

void MathMoveApplesTwoRopes::DeactivateApplesOutline() {
  for (const Ref<AbacusRow>& row : {_abacusRowUpper, _abacusRowLower}) {
    for (std::int32_t i = 0; i < TwoRopesItemCount(row); ++i) HideOutline(row, i);
  }
}

void MathMoveApplesTwoRopes::SetAllCollidersEnabled(bool enabled) {
  for (const Ref<AbacusRow>& row : {_abacusRowUpper, _abacusRowLower}) {
    if (!row) continue;
    for (const Ref<Platform::Collider2D>& apple : row->Items()) {
      if (apple) apple->SetEnabled(enabled);
    }
  }
}

// ---- the answer --------------------------------------------------------------------------------

ClassroomActivityBase::ResultType MathMoveApplesTwoRopes::CheckResult() {
  const std::int32_t upper = UpperLeft();
  const std::int32_t lower = LowerLeft();
  // When both ropes are required, the right sum on one rope is not enough: for an answer of 5, 5
  // and 0 fails while 4 and 1 passes. Without that demand only the sum counts.
  const bool both = !_useBothRopes || (upper > 0 && lower > 0);
  return upper + lower == _correctAnswer && both ? ResultType::Completed : ResultType::Failed;
}

void MathMoveApplesTwoRopes::UpdateResult(Base::Action<> onComplete) {
  // The base gets an empty action because the real one is handed to the coroutine started below,
  // which calls it after the animation.
  ClassroomActivityBase::UpdateResult({});
  // Ends hints and tutorials still running. It must come before StartCoroutine, or it would stop
  // the closing animation as well and onComplete would never be called.
  StopAllCoroutines();
  HideBubble();
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    if (_animator) _animator->SetTrigger("Fun");
    PlaySound(_monkeyFunClip);
    StartCoroutine(AfterCompletedCoroutine(std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    if (_animator) _animator->SetTrigger("Sad");
    PlaySound(_monkeySadClip);
    StartCoroutine(AfterFailedCoroutine(std::move(onComplete)));
  }
}

Routine MathMoveApplesTwoRopes::AfterCompletedCoroutine(Base::Action<> onComplete) {
  PlaySound(_appleFallBagClip);
  // Both counts are taken once, so the point numbers of the lower apples stay fixed while the
  // flights are being set up.
  const std::int32_t upper = UpperLeft();
  const std::int32_t lower = LowerLeft();
  const auto points = static_cast<std::int32_t>(_appleBasketPositions.size());
  if (points == 0 && upper + lower > 0) {
    Quarn::LogUtil::LogError(*this, "The basket has no points: the apples stay on the ropes.");
  } else if (upper + lower > points) {
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("{0} apples for {1} basket points: the rest fly to the last one.",
                            upper + lower, points));
  }
  const auto fly = [this, points](const Ref<AbacusRow>& row, std::int32_t index,
                                  std::int32_t point) {
    const Ref<Platform::Collider2D> apple = TwoRopesApple(row, index);
    if (!apple || points == 0) return;
    // Surplus apples share the last point. With 4 points and 5 apples, the apple numbered 4 is
    // sent to point 3.
    const Ref<Platform::Transform>& target =
        _appleBasketPositions[static_cast<std::size_t>(std::min(point, points - 1))];
    if (!target) return;
    // The body is taken out of the physics simulation so that only the tween moves the apple.
    if (const Ref<Platform::Rigidbody2D> body = TwoRopesBody(row, index)) {
      body->SetVelocity({0.0f, 0.0f});
      body->SetSimulated(false);
    }
    apple->SetEnabled(false);
    _tweens.push_back(Platform::Tweens::Move(apple->Transform(), target->Position(), FlightDuration)
                          .SetEase(Platform::Ease::InOutCubic));
  };
  for (std::int32_t i = 0; i < upper; ++i) fly(_abacusRowUpper, i, i);
  // The lower rope continues the numbering: with 2 apples above, its first apple goes to point 2,
  // so the ropes don't share points until the points run out.
  for (std::int32_t i = 0; i < lower; ++i) fly(_abacusRowLower, i, upper + i);
  // Also switches off the apples that stay on the right, so none of them can be dragged during the
  // flight.
  SetAllCollidersEnabled(false);
  co_await Platform::WaitSeconds{AfterFlightWait};
  if (onComplete) onComplete();
}

void MathMoveApplesTwoRopes::ThrowApples() {
  for (const Ref<AbacusRow>& row : {_abacusRowUpper, _abacusRowLower}) {
    if (!row) continue;
    // Only the left apples fall, though the loop below disables the colliders of the whole rope.
    const std::int32_t left = row->GetLeftCount();
    for (const Ref<Platform::Collider2D>& apple : row->Items()) {
      if (apple) apple->SetEnabled(false);
    }
    for (std::int32_t i = 0; i < left; ++i) {
      const Ref<Platform::Collider2D> apple = TwoRopesApple(row, i);
      if (!apple) continue;
      if (const Ref<Platform::Rigidbody2D> body = TwoRopesBody(row, i)) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetSimulated(false);
      }
      // The target is measured from each apple's present height, so both ropes drop by the same
      // distance.
      const float y = apple->Transform()->Position().y - FallDistance;
      _tweens.push_back(Platform::Tweens::MoveY(apple->Transform(), y, FallDuration)
                            .SetEase(Platform::Ease::InCubic));
    }
  }
}

Routine MathMoveApplesTwoRopes::AfterFailedCoroutine(Base::Action<> onComplete) {
  ThrowApples();
  PlaySound(_appleFallAwayClip);
  // The result is reported 0.2 seconds after the fall begins, whatever FallDuration is.
  co_await Platform::WaitSeconds{0.2f};
  if (onComplete) onComplete();
}

// ---- hints -------------------------------------------------------------------------------------

Routine MathMoveApplesTwoRopes::CountLeftApples() {
  // The number runs on across the ropes: with 2 above and 3 below, the voice counts 1, 2 and then
  // 3, 4, 5. The counts are taken at the start, so the apples should not be movable meanwhile.
  std::int32_t n = 1;
  const std::int32_t upper = UpperLeft();
  const std::int32_t lower = LowerLeft();
  for (std::int32_t i = 0; i < upper; ++i) {
    Glow(_abacusRowUpper, i, true);
    Routine number = PlayNumberSoundRoutine(n, 0.0f);
    co_await std::move(number);
    n += 1;
    co_await Platform::WaitSeconds{0.3f};
  }
  // Flips the sign again at the end of its rope, which ties the written number to the apples just
  // counted.
  ShowNumberUpper();
  for (std::int32_t i = 0; i < lower; ++i) {
    Glow(_abacusRowLower, i, true);
    Routine number = PlayNumberSoundRoutine(n, 0.0f);
    co_await std::move(number);
    n += 1;
    co_await Platform::WaitSeconds{0.1f};
  }
  ShowNumberLower();
}

// Gives the mildest hint that fits the task. A pattern task gets one phrase, a task with apples
// already on the left gets them counted aloud, and the remaining tasks get the advice to use both
// ropes.
Routine MathMoveApplesTwoRopes::OnFirstFail() {
  if (_useNumberPatterns) {
    Routine phrase = PlayLocalizedSoundRoutine(_moveHowManyApplesMoneyWantsAudioName);
    co_await std::move(phrase);
    co_return;
  }
  if (_leftSideStartMax != 0) {
    // Dragging is locked while counting, so the spoken numbers keep matching the ropes. Each path
    // through this branch must reach the unlocking at its end.
    SetDragActive(_abacusRowUpper, false);
    SetDragActive(_abacusRowLower, false);
    Routine together =
        PlayLocalizedSoundRoutine(_letsCountApplesTogetherAudioName, {}, false, false, 0.3f);
    co_await std::move(together);
    Routine count = CountLeftApples();
    co_await std::move(count);
    // These two phrases speak of missing apples, so they are left out when the ropes already hold
    // the answer or more.
    if (_abacusRowUpper && _abacusRowLower &&
        _abacusRowUpper->LeftCount() + _abacusRowLower->LeftCount() < _correctAnswer) {
      Routine till =
          PlayLocalizedSoundRoutine(_howManyApplesTillFiveAudioName, {}, false, false, 0.2f);
      co_await std::move(till);
      Routine less = PlayLocalizedSoundRoutine(_lessThanFiveAudioName, {}, false, false, 0.2f);
      co_await std::move(less);
    }
    // CountLeftApples leaves the counted apples glowing, so the glow is cleared before dragging is
    // allowed again.
    DeactivateLeftApplesOutline();
    SetDragActive(_abacusRowUpper, true);
    SetDragActive(_abacusRowLower, true);
    co_return;
  }
  Routine both = PlayLocalizedSoundRoutine(_letsUseBothRopesAudioName);
  co_await std::move(both);
}

Routine MathMoveApplesTwoRopes::OnSecondFail() {
  if (_useNumberPatterns) {
    if (_useBothRopes) {
      // Its guided step waits for a right answer on the upper rope alone, which both ropes
      // never give: the locked screen would have no way out.
      Quarn::LogUtil::LogWarning(*this,
                                 "useBothRopes with useNumberPatterns: the number demonstration "
                                 "is skipped.");
    } else {
      Routine numbers = OnSecondFailTwoRopesWithNumbers();
      co_await std::move(numbers);
    }
  }
  // This test and the next are separate, so a task with both settings gets both demonstrations,
  // one after the other because each is awaited.
  if (_useBothRopes) {
    Routine options = OnSecondFailDifferentOptions();
    co_await std::move(options);
  }
  if (_leftSideStartMax > 0) {
    Routine given = OnSecondFailWithGivenApples();
    co_await std::move(given);
  }
}

Routine MathMoveApplesTwoRopes::DuringRewindRoutine() {
  // The split between left and right is fixed before the first wait, and the later loops rely on
  // it to tell the two groups apart.
  const std::int32_t upper = UpperLeft();
  const std::int32_t lower = LowerLeft();
  co_await Platform::WaitSeconds{0.3f};
  for (std::int32_t i = 0; i < upper; ++i) {
    HideOutline(_abacusRowUpper, i);
    co_await Platform::WaitSeconds{0.1f};
  }
  for (std::int32_t i = 0; i < lower; ++i) {
    HideOutline(_abacusRowLower, i);
    co_await Platform::WaitSeconds{0.1f};
  }
  SetAllCollidersEnabled(false);
  const auto fall = [this](const Ref<AbacusRow>& row, std::int32_t index) {
    const Ref<Platform::Collider2D> apple = TwoRopesApple(row, index);
    if (!apple) return;
    if (const Ref<Platform::Rigidbody2D> body = TwoRopesBody(row, index)) {
      body->SetVelocity({0.0f, 0.0f});
      body->SetSimulated(false);
    }
    const float y = apple->Transform()->Position().y - FallDistance;
    _tweens.push_back(Platform::Tweens::MoveY(apple->Transform(), y, FallDuration)
                          .SetEase(Platform::Ease::InCubic));
  };
  // Starts at the first right apple: with 3 left on a rope of 5, indices 3 and 4 fall. The left
  // ones are dropped by ThrowApples when the answer is judged wrong.
  for (std::int32_t i = upper; i < TwoRopesItemCount(_abacusRowUpper); ++i) {
    fall(_abacusRowUpper, i);
    co_await Platform::WaitSeconds{0.1f};
  }
  for (std::int32_t i = lower; i < TwoRopesItemCount(_abacusRowLower); ++i) {
    fall(_abacusRowLower, i);
    co_await Platform::WaitSeconds{0.1f};
  }
  // The reset has to follow the falls, since it sets the lesson up for another try. The bubble
  // returns two seconds later with the same answer, because only OnShow chooses a new one.
  ResetState();
  co_await Platform::WaitSeconds{2.0f};
  ShowBubble();
}

// ---- the tutorial ------------------------------------------------------------------------------

Routine MathMoveApplesTwoRopes::TutorialCoroutine() {
  // Tells StopTutorialCoroutine whether the moving hand may belong to the tutorial. It is cleared
  // on both ways out: here at the natural end and there on a stop.
  _tutorialRunning = true;
  Routine inactivity = WaitInactivity(
      TutorialInactivity,
      [this] {
        // Checked at the moment of inactivity: no hand is shown once the ropes hold a right
        // answer, or when either end of its path is missing.
        if (CheckResult() == ResultType::Completed || !_handStart || !_handTarget) return;
        StartCoroutine(WaitMovingHandRoutineOnce(_handStart->Position(), _handTarget->Position(),
                                                 TutorialHandDuration, TutorialHandScale));
      },
      [this] { StopExplanationRoutine(); });
  co_await std::move(inactivity);
  _tutorialRunning = false;
}

bool MathMoveApplesTwoRopes::StopTutorialCoroutine() {
  // The flag is saved before it is cleared, so that the hand is stopped only if the tutorial was
  // running and a hand shown by another hint is left alone.
  const bool wasRunning = _tutorialRunning;
  _tutorialRunning = false;
  const bool stopped = ClassroomActivityBase::StopTutorialCoroutine();
  if (wasRunning) StopMovingHand();
  return stopped;
}

Routine MathMoveApplesTwoRopes::WaitWhile(Base::Func<bool> predicate, Base::Action<> onUpdate) {
  Routine wait = WaitingForPlayerActionRoutine(
      [predicate, onUpdate] {
        // The update runs before the predicate in each check, so the predicate sees what the
        // update has just changed. The update may be empty, but the predicate must be callable.
        if (onUpdate) onUpdate();
        return predicate();
      },
      0.0f);
  co_await std::move(wait);
}

}  // namespace Velmoor::App::Classroom
