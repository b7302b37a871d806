/*
 * Runs a card game around a pair of cards, the dragged one and the waiting one, and a list of the
 * correct pictures lying on the places. Drags and taps both end in DropPointFound, which puts the
 * card on a place or burns it; either way UpdateCard then moves the waiting card into the child's
 * hand and deals a new waiting one. GenerateCard reads the dragged card and the correct list, so
 * both must be up to date before it runs. One tween member serves both the tap's flight and the
 * slide of a new card, which lets StopCard end either. The second hint reuses the same burn and
 * deal path for its demonstration.
 */
#include "classroom/activities/numbers/MathChooseCardsByNumberActivity.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using Type = MixedNumber::Type;

namespace {

constexpr std::int32_t kCardsPictureTypes = 3;

// Drops z, since the cards move in the plane and keep their own depth; a missing transform gives
// the origin.
Vector2 CardsPlanar(const Ref<Platform::Transform>& transform) {
  if (!transform) return {};
  const Vector3 position = transform->Position();
  return {position.x, position.y};
}

}  // namespace

MathChooseCardsByNumberActivity::MathChooseCardsByNumberActivity() = default;

bool MathChooseCardsByNumberActivity::HasCards() const { return _draggableCard && _nextCard; }

void MathChooseCardsByNumberActivity::Awake() {
  MathNumberGatesActivity::Awake();
  // Returning here leaves _dragAndDropLogic null, so later code tests it before use.
  if (!HasCards()) {
    Quarn::LogUtil::LogError(*this, "The dragged or the waiting card is missing; no card is dealt.");
    return;
  }
  if (_cardPlaces.size() < PlacesCount || _cards.size() < PlacesCount) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("Three card places and three cards are needed, not {0} and {1}.",
                            _cardPlaces.size(), _cards.size()));
  }
  // Both rest positions are taken once, before anything moves the cards; UpdateCard slides each
  // new card from the second to the first.
  _defaultDraggableCardPosition = CardsPlanar(_draggableCard->Transform());
  _nextCardPosition = CardsPlanar(_nextCard->Transform());

  std::vector<Vector2> points;
  // A missing place still adds a point at the origin, so that the bin, added last, always has
  // index 3 (BinIndex).
  for (std::int32_t i = 0; i < PlacesCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const Ref<Platform::SpriteRenderer> place =
        index < _cardPlaces.size() ? _cardPlaces[index] : Ref<Platform::SpriteRenderer>{};
    points.push_back(place ? CardsPlanar(place->Transform()) : Vector2{});
  }
  points.push_back(CardsPlanar(_deleteButton));

  const Ref<Velmoor::Lib::Util::BaseDraggableObject> draggable =
      _draggableCard->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  if (!draggable) {
    Quarn::LogUtil::LogError(*this, "The dragged card has no draggable; it can only be tapped.");
  }
  const Ref<MathChooseCardsByNumberActivity> self(this);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _dragAndDropLogic->Initialization(
      draggable ? DragAndDropLogic::Draggables{draggable} : DragAndDropLogic::Draggables{},
      std::move(points),
      [self](int index) {
        if (self) self->BeginDrag(index);
      },
      [self](int, int point) {
        // Places the view template lacks do not exist.
        return !self || (point < PlacesCount &&
                         static_cast<std::size_t>(point) >= std::min(self->_cardPlaces.size(),
                                                                     self->_cards.size())) ||
               (point == BinIndex && !self->_deleteButton);
      },
      [self](int index, int point) {
        if (self) self->DropPointFound(index, point);
      },
      {});
}

void MathChooseCardsByNumberActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  // A wrong card needs a number that is neither the target nor the current card's.
  if (_maxNumber <= 2) {
    // With a maximum of 2, target 1 and a current card showing 2, no wrong number would be left;
    // with 3, the number 3 still is.
    Quarn::LogUtil::LogError(*this, Base::Format(": неверный параметр _maxNumber {0} < 3", _maxNumber));
    _maxNumber = 3;
  }
}

// PutCard keeps one entry in the list per correct card lying on a place, so a size of three means
// that every place holds the target number.
bool MathChooseCardsByNumberActivity::IsCompleted() {
  return _correctCards.size() == static_cast<std::size_t>(PlacesCount);
}

// ---- cards -------------------------------------------------------------------------------------

void MathChooseCardsByNumberActivity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// Stops a flight or slide first, so that the tween does not pull the card away from the finger.
void MathChooseCardsByNumberActivity::BeginDrag(std::int32_t) {
  StopCard();
  PlaySound(_cardTakeSound);
}

void MathChooseCardsByNumberActivity::StopCard() { StopMove(_movingCoroutine, _tween, false); }

void MathChooseCardsByNumberActivity::DropPointFound(std::int32_t, std::int32_t point) {
  if (point == BinIndex) {
    DeleteCard();
  } else if (point >= 0 && point < PlacesCount) {
    PutCard(point);
  }
}

// The empty action selects the default ending, which deals the next card.
void MathChooseCardsByNumberActivity::DeleteCard() { DeleteCard({}); }

// The next card is dealt from the callback given to Delete, not at once. A caller that passes its
// own action replaces that step and has to deal the next card itself.
void MathChooseCardsByNumberActivity::DeleteCard(Base::Action<> onDeleteEnd) {
  if (!HasCards()) return;
  if (!onDeleteEnd) {
    const Ref<MathChooseCardsByNumberActivity> self(this);
    onDeleteEnd = [self] {
      if (self) self->UpdateCard();
    };
  }
  _draggableCard->Delete(std::move(onDeleteEnd));
  PlaySound(_cardDestroySound);
  // Burning a card shows that the child is already playing, so the pending second phrase is
  // dropped.
  CancelDelayedExplanation();
}

// The free place is the first one whose lying card is inactive. When all are taken the tap does
// nothing; replacing a card takes a drag.
void MathChooseCardsByNumberActivity::CardTapHandler() {
  if (!HasCards()) return;
  const std::size_t places = std::min({_cards.size(), _cardPlaces.size(),
                                       static_cast<std::size_t>(PlacesCount)});
  for (std::size_t c = 0; c < places; ++c) {
    if (!_cards[c] || _cards[c]->GameObject()->ActiveSelf()) continue;
    _movingCoroutine = StartCoroutine(TapMoveRoutine(static_cast<std::int32_t>(c)));
    return;
  }
}

Routine MathChooseCardsByNumberActivity::TapMoveRoutine(std::int32_t place) {
  BeginDrag(0);
  const auto index = static_cast<std::size_t>(place);
  // Only x and y come from the place; the card keeps its own z and so its depth.
  Vector3 target = _draggableCard->Transform()->Position();
  if (_cardPlaces[index]) {
    const Vector3 at = _cardPlaces[index]->Transform()->Position();
    target.x = at.x;
    target.y = at.y;
  }
  const Ref<MathChooseCardsByNumberActivity> self(this);
  Routine move = Move(_draggableCard->Transform(), 0, std::span<Platform::Tween>(&_tween, 1), target,
                      false, {}, TapMoveDuration, [self, place] {
                        if (!self) return;
                        if (self->_dragAndDropLogic) {
                          // The landing is reported through the drag logic, as a drop would be,
                          // and goes straight to DropPointFound only when that logic was never
                          // created.
                          self->_dragAndDropLogic->CallDropPointCalled(0, place);
                        } else {
                          self->DropPointFound(0, place);
                        }
                      });
  co_await std::move(move);
}

// Puts the dragged card's content onto a place by copying it into the card lying there; the
// dragged object itself is reused for the next card. The correct list is changed first for the
// card that leaves, then for the one that arrives.
void MathChooseCardsByNumberActivity::PutCard(std::int32_t place) {
  const auto c = static_cast<std::size_t>(place);
  if (!HasCards() || c >= _cards.size() || !_cards[c]) return;
  _isDropPointFound = true;
  _placedSinceCheck = true;
  const Ref<Card>& lying = _cards[c];
  if (!lying->GameObject()->ActiveSelf()) {
    lying->GameObject()->SetActive(true);
  } else if (lying->CurrentNumber() == _currentNumber) {
    // Only one entry is erased, because a forced picture can be in the list several times.
    // Replacing one of two correct cards with a wrong one takes the count from 2 to 1.
    const auto found = std::find(_correctCards.begin(), _correctCards.end(), lying->CurrentType());
    if (found != _correctCards.end()) _correctCards.erase(found);
  }
  lying->Copy(*_draggableCard);
  if (lying->CurrentNumber() == _currentNumber) {
    _correctCards.push_back(lying->CurrentType());
  } else {
    // This list records wrong placements and is not trimmed when a card is replaced; the second
    // hint takes its first entry.
    _incorrectCards.push_back(lying->CurrentType());
    if (IsWorkingOnMistakes) MosselNono();
  }
  // This has to follow the copy and the list changes: it overwrites the dragged card, and dealing
  // depends on the new correct count.
  UpdateCard();
  PlaySound(_cardPutSound);
  CancelDelayedExplanation();
}

// Moves the waiting card's content into the dragged card, then deals a new waiting card. The copy
// comes first because GenerateCard chooses against the dragged card, which must already be the one
// the child is about to get.
void MathChooseCardsByNumberActivity::UpdateCard() {
  if (!HasCards()) return;
  _draggableCard->Copy(*_nextCard);
  GenerateCard(*_nextCard);
  // The old tween must end before the position is set, or it would go on moving the card.
  TweenUtil::KillAndClear(_tween, false);
  const Ref<Platform::Transform> transform = _draggableCard->Transform();
  const float z = transform->Position().z;
  transform->SetPosition({_nextCardPosition.x, _nextCardPosition.y, z});
  _tween = Platform::Tweens::Move(transform,
                                  {_defaultDraggableCardPosition.x, _defaultDraggableCardPosition.y, z},
                                  CardSlideDuration)
               .SetEase(Platform::Ease::InOutCubic);
}

// Looks up the chance by correct cards placed, with the last entry serving all higher counts. By
// default 2 placed give 0.3 and 3 give -1, which no random value is below, so no correct card
// comes; an empty table has the same effect.
float MathChooseCardsByNumberActivity::CorrectProbability() const {
  if (_correctCardProbability.empty()) return -1.0f;
  const std::size_t placed = std::min(_correctCards.size(), _correctCardProbability.size() - 1);
  return _correctCardProbability[placed];
}

Type MathChooseCardsByNumberActivity::RandomType() const {
  return static_cast<Type>(Platform::Random::Range(0, kCardsPictureTypes));
}

// Decides in three steps: whether the card is correct, then its picture, then its number. No two
// cards dealt in a row show the same number as long as the draw below succeeds.
void MathChooseCardsByNumberActivity::GenerateCard(Card& card) {
  if (!_draggableCard) return;
  const Card& dragged = *_draggableCard;
  const std::int32_t target = _currentNumber;
  bool correct = false;
  // After a correct card the chance is not even drawn, so the next is always wrong.
  if (dragged.CurrentNumber() != target) correct = Platform::Random::Value() < CorrectProbability();

  Type type;
  if (_forcedType) {
    type = *_forcedType;
  } else {
    // A correct card avoids the pictures already on the places: with two different ones there,
    // only the third is left. A wrong card only avoids the picture of the dragged card.
    const auto refused = [&](std::int32_t value) {
      const auto drawn = static_cast<Type>(value);
      return correct ? std::find(_correctCards.begin(), _correctCards.end(), drawn) !=
                           _correctCards.end()
                     : drawn == dragged.CurrentType();
    };
    const std::optional<std::int32_t> drawn =
        Quarn::RandomUtil::RandomUnlessBounded(0, kCardsPictureTypes, refused);
    if (drawn) {
      type = static_cast<Type>(*drawn);
    } else {
      Quarn::LogUtil::LogError(*this, "No card picture is left to draw; any picture is used.");
      type = RandomType();
    }
  }

  std::int32_t number = target;
  if (!correct) {
    // With target 5, a dragged 3 and a maximum of 10, the draw is from 1, 2, 4 and 6 to 10. The
    // upper bound is exclusive, hence the + 1.
    const std::optional<std::int32_t> drawn = Quarn::RandomUtil::RandomUnlessBounded(
        1, _maxNumber + 1,
        [&](std::int32_t value) { return value == target || value == dragged.CurrentNumber(); });
    if (drawn) {
      number = *drawn;
    } else {
      Quarn::LogUtil::LogError(
          *this, Base::Format("No wrong number in 1..{0} is left; {1} is used.", _maxNumber,
                              target + 1));
      // One above the target is still a wrong number, so the card keeps its role.
      number = target + 1;
    }
  }
  card.SetInfo(type, number);
}

// ---- the reset and the explanation ---------------------------------------------------------------

void MathChooseCardsByNumberActivity::SetNumberMaterial(bool highlighted) {
  const Ref<Platform::Material>& material =
      highlighted ? _titleTextHighlightedMaterial : _titleTextDefaultMaterial;
  if (_number && material) _number->SetSharedMaterial(material);
}

// Changes only what the gates display; _currentNumber stays the target, which lets the second hint
// count on the gates without touching the answer.
void MathChooseCardsByNumberActivity::ShowNumber(std::int32_t value, bool highlighted) {
  if (!_number) return;
  _number->SetText(std::to_string(value));
  SetNumberMaterial(highlighted);
  if (highlighted) TweenUtil::PingObject(_number->GameObject(), NumberPingScale);
}

void MathChooseCardsByNumberActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  if (_taskExplanationCoroutine.IsRunning()) StopCoroutine(_taskExplanationCoroutine);
  _taskExplanationCoroutine = {};
  // Lifts the block that CancelDelayedExplanation set during the previous round.
  _taskExplanationCanceled = false;
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();

  // Cleared before dealing, so the new cards use the chance for 0 correct cards and no picture
  // counts as taken.
  _correctCards.clear();
  for (const Ref<Card>& card : _cards) {
    if (card) card->GameObject()->SetActive(false);
  }
  if (_number) _number->SetText(std::to_string(_currentNumber));

  // A flight left over from before the reset would otherwise land its card on a place in the new
  // round.
  StopCard();
  if (HasCards()) {
    // Two cards are dealt: this one becomes the dragged card inside UpdateCard, which then
    // generates the one waiting behind it.
    GenerateCard(*_nextCard);
    UpdateCard();
  }
  _isDropPointFound = false;
  _placedSinceCheck = false;
}

void MathChooseCardsByNumberActivity::OnTaskExplanationCompleted() {
  MathNumberGatesActivity::OnTaskExplanationCompleted();
  if (_taskExplanationPhrase2.empty()) return;
  // The second phrase follows at once the first time only. The flag is not cleared by a reset, so
  // later rounds wait for the delay and skip the phrase if the child has already put or burned a
  // card.
  if (!_explanationPhrase2PlayedInSession) {
    _explanationPhrase2PlayedInSession = true;
    PlayLocalizedSound(_taskExplanationPhrase2);
    return;
  }
  if (_isDropPointFound || _taskExplanationCanceled) return;
  if (_taskExplanationCoroutine.IsRunning()) StopCoroutine(_taskExplanationCoroutine);
  _taskExplanationCoroutine = StartCoroutine(DelayedExplanationRoutine());
}

Routine MathChooseCardsByNumberActivity::DelayedExplanationRoutine() {
  co_await Platform::WaitSeconds{_taskExplanationPhrase2Delay};
  PlayLocalizedSound(_taskExplanationPhrase2);
}

// The flag is set even when nothing is running, so an explanation that ends after the child's
// first move does not start the delay.
void MathChooseCardsByNumberActivity::CancelDelayedExplanation() {
  if (_taskExplanationCoroutine.IsRunning()) StopCoroutine(_taskExplanationCoroutine);
  _taskExplanationCoroutine = {};
  _taskExplanationCanceled = true;
}

// ---- hints -------------------------------------------------------------------------------------

Routine MathChooseCardsByNumberActivity::OnFirstFail() {
  // Forgets earlier wrong cards, so that the second hint uses the picture of a mistake made after
  // this one.
  _incorrectCards.clear();
  Routine phrase = PlayLocalizedSoundRoutine(_placeOnlyCorrectCardsAudioName);
  co_await std::move(phrase);
  ShowNumber(_currentNumber, true);
  Routine number = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(number);
}

Routine MathChooseCardsByNumberActivity::OnSecondFail() {
  // The list is empty when no wrong card was put since the last hint, for example when accepting
  // with empty places; a random picture then stands in.
  const Type picture = _incorrectCards.empty() ? RandomType() : _incorrectCards.front();
  // Stays set until the right answer is given, so each card dealt meanwhile has this picture and
  // three correct cards may share it.
  _forcedType = picture;
  Routine lets = PlayLocalizedSoundRoutine(_letsWhatCardsAudioName);
  co_await std::move(lets);

  for (std::int32_t k = 1; k <= _maxNumber; ++k) {
    // The waiting card is rewritten before the burn, because the end of the burn moves it into the
    // child's hand. At k = 1 the card left in hand burns and card 1 follows; at k = 2 card 1 burns
    // and card 2 follows.
    if (_nextCard) _nextCard->SetInfo(picture, k);
    DeleteCard();
    co_await Platform::WaitSeconds{0.2f};
    ShowNumber(k, true);
    Routine say = PlayNumberSoundRoutine(k, 0.0f);
    co_await std::move(say);
    SetNumberMaterial(false);
    co_await Platform::WaitSeconds{0.3f};
  }

  co_await Platform::WaitSeconds{0.3f};
  // Burns the last counted card, so the child goes on with a normally dealt one, and the gates
  // return to the target.
  DeleteCard();
  ShowNumber(_currentNumber, true);
  Routine find = PlayLocalizedSoundRoutine(_nowFindCardSameOnGateAudioName);
  co_await std::move(find);
  co_await Platform::WaitSeconds{0.1f};
  Routine throwAway = PlayLocalizedSoundRoutine(_throwIncorrectCardsAudioName);
  co_await std::move(throwAway);

  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);

  // Cleared only after the right answer, so that the round after the rewind mixes pictures again.
  _incorrectCards.clear();
  _forcedType.reset();
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathChooseCardsByNumberActivity::DuringRewindRoutine() {
  // The target was left highlighted by the hint; the plain look returns before the base
  // demonstration runs.
  SetNumberMaterial(false);
  Routine demonstration = MathNumberGatesActivity::DuringRewindRoutine();
  co_await std::move(demonstration);
}

// ---- the tutorial ------------------------------------------------------------------------------

Routine MathChooseCardsByNumberActivity::TutorialCoroutine() {
  // Waits for either phrase, since the first hint's phrase can also be the one playing.
  Platform::WaitUntil explained{[this] {
    return IsCurrentPhrase(TaskExplanationPhrase) || IsCurrentPhrase(_placeOnlyCorrectCardsAudioName);
  }};
  co_await std::move(explained);

  if (!_isDropPointFound) {
    // Runs beside the wait rather than inside it, so that putting a card can cut the blinking
    // short through StopBlink.
    _blinkCoroutine = StartCoroutine(BlinkRoutine());
    Routine wait = Wait(5.0f, [this] { return _isDropPointFound; });
    co_await std::move(wait);
    StopBlink();
  }

  const Vector3 start = _draggableCard ? _draggableCard->Transform()->Position() : Vector3{};
  // The hand points from the dragged card to the second place; without that place start and end
  // are the same.
  const Vector3 end = _cardPlaces.size() > 1 && _cardPlaces[1] ? _cardPlaces[1]->Transform()->Position()
                                                              : start;
  Routine hand = TutorialMovingHandCoroutine([this] { return _isDropPointFound; }, start, end, 5.0f,
                                             5.0f, 3.0f, HandScale);
  co_await std::move(hand);

  Routine next = TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_placedSinceCheck); });
  co_await std::move(next);
}

// The places start blinking at once and the number after 2.5 s for 2 s, so the sequence takes
// about 4.5 s and fits the tutorial's 5 s wait. Slots 0 to 2 of _blinkTweens belong to the places
// and slot 3 to the number.
Routine MathChooseCardsByNumberActivity::BlinkRoutine() {
  for (std::size_t i = 0; i < _cardPlaces.size() && i < PlacesCount; ++i) {
    if (_cardPlaces[i]) {
      _blinkTweens[i] =
          TweenUtil::GlowOutlineAndStay(_cardPlaces[i], PlaceBlinkDuration, {}, PlaceBlinkMinAlpha);
    }
  }
  co_await Platform::WaitSeconds{2.5f};
  if (_number) {
    const Ref<Platform::RichTextLabel> text = _number;
    _blinkTweens[PlacesCount] = TweenUtil::BlinkText(text, 2.0f, {}, TextBlinkMinAlpha);
  }
  co_await Platform::WaitSeconds{2.0f};
  co_await Platform::EndOfFrame{};
  _blinkCoroutine = {};
}

void MathChooseCardsByNumberActivity::StopBlink() {
  // The coroutine is stopped before the tweens, or it could still start the number's blink after
  // the cleanup.
  if (_blinkCoroutine.IsRunning()) StopCoroutine(_blinkCoroutine);
  _blinkCoroutine = {};
  for (std::size_t i = 0; i < _cardPlaces.size() && i < PlacesCount; ++i) {
    if (_cardPlaces[i]) TweenUtil::StopSpriteBlink(_cardPlaces[i], _blinkTweens[i], true);
  }
  if (_number) {
    const Ref<Platform::RichTextLabel> text = _number;
    TweenUtil::StopTextBlink(text, _blinkTweens[PlacesCount], true);
  }
}

bool MathChooseCardsByNumberActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathNumberGatesActivity::StopTutorialCoroutine();
  // The blink is a coroutine of its own, so it is ended here separately from the tutorial.
  if (wasRunning) StopBlink();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
