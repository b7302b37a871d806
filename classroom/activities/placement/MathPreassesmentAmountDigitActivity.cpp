/*
 * Runs a lesson in which three number cards are dragged onto plates until each plate matches the
 * ten frame of the same index. GetProperties picks the three numbers; the first reset calls Create
 * to record positions and wire the drag callbacks, and each reset gives the cards their numbers
 * and shuffles the same numbers over the frames. A plate's current number is the record of what
 * lies on it, -1 when empty, and drags, swaps, judging and landing cards all read it. Cards and
 * plates are found by number, which works because the three numbers differ.
 */
#include "classroom/activities/placement/MathPreassesmentAmountDigitActivity.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/NumberBase.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

constexpr std::int32_t kAmountDigitLargest = 10;
constexpr std::int32_t kAmountDigitSmallestMax = 4;
constexpr std::int32_t kAmountDigitFallbackMax = 3;
constexpr float kAmountDigitHandStart = 5.0f;
constexpr float kAmountDigitHandDelay = 5.0f;
constexpr float kAmountDigitHandMove = 3.0f;
constexpr float kAmountDigitHandScale = 0.7f;

// A sound the template left empty is skipped, so callers need no check of their own.
void AmountDigitPlay(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// "a,b,c" as three integers; none unless there are exactly three and all parse.
std::optional<std::array<std::int32_t, 3>> AmountDigitParseThree(const std::string& text) {
  std::array<std::int32_t, 3> numbers{};
  std::size_t count = 0;
  std::string_view rest = text;
  while (true) {
    // Each pass takes the text up to the next comma, and the last piece ends the loop. "1, 2,3"
    // gives 1, 2 and 3; "1,2" stops with a count of 2 and gives none.
    const auto comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    std::int32_t value = 0;
    // The count is tested before the write below, so a fourth piece, as in "1,2,3,4", returns none
    // instead of writing past the array.
    if (count >= numbers.size() || !Base::TryParseInt32(piece, value)) return std::nullopt;
    numbers[count++] = value;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count != numbers.size()) return std::nullopt;
  return numbers;
}

// An index outside the list gives an empty reference, so a list that is too short behaves like one
// with empty entries and callers test for both cases at once.
template <typename T>
Ref<T> AmountDigitAt(const std::vector<Ref<T>>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
  return items[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- parameters ------------------------------------------------------------------------------

void MathPreassesmentAmountDigitActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  // The limit is read after the base call and held to 10, then anything below 4 becomes 3. So 15
  // gives 8, 9, 10; 4 gives 2, 3, 4; and 2 gives 1, 2, 3. The smallest default is therefore never
  // below 1.
  _maxNumber = std::min(_maxNumber, kAmountDigitLargest);
  if (_maxNumber < kAmountDigitSmallestMax) _maxNumber = kAmountDigitFallbackMax;
  _numbers = {_maxNumber - 2, _maxNumber - 1, _maxNumber};
  std::string text;
  // The defaults are already in place here, so a missing, unreadable or repeating property can
  // simply return and leave three different numbers.
  if (!TryGetProperty("numbers", text)) return;
  const auto given = AmountDigitParseThree(text);
  if (!given) {
    LogUtil::LogError(*this, Base::Format("\"numbers\" \"{0}\" is not three numbers; {1}, {2}, {3} "
                                          "are used.",
                                          text, _numbers[0], _numbers[1], _numbers[2]));
    return;
  }
  const auto& n = *given;
  // Cards and plates are matched by number and the numbers key the details: they must differ.
  if (n[0] == n[1] || n[1] == n[2] || n[0] == n[2]) {
    LogUtil::LogError(*this, Base::Format("\"numbers\" \"{0}\" repeats a number; {1}, {2}, {3} are "
                                          "used.",
                                          text, _numbers[0], _numbers[1], _numbers[2]));
    return;
  }
  _numbers = n;
}

// ---- creation --------------------------------------------------------------------------------

void MathPreassesmentAmountDigitActivity::Create() {
  // Set before the checks, so a scene with wrong counts is reported once and the drag logic is not
  // added again at the next reset.
  _created = true;
  _transform = Transform();
  // Wrong counts are logged but do not stop the lesson; the loops below run over Count and pass
  // over absent items.
  if (_textNumbers.size() != Count || _plates.size() != Count || _tenFrames.size() != Count) {
    LogUtil::LogError(*this, Base::Format("The lesson needs 3 cards, plates and ten frames; the "
                                          "scene has {0}, {1} and {2}.",
                                          _textNumbers.size(), _plates.size(), _tenFrames.size()));
  }
  _draggableObjects.clear();
  std::vector<Vector2> points;
  for (int i = 0; i < Count; ++i) {
    const Ref<TextNumber> card = AmountDigitAt(_textNumbers, i);
    const Ref<DropPointNumber> plate = AmountDigitAt(_plates, i);
    Ref<BaseDraggableObject> draggable =
        card ? card->GetComponentInChildren<BaseDraggableObject>(true) : Ref<BaseDraggableObject>{};
    if (card && !draggable) LogUtil::LogError(*this, Base::Format("Card {0} has no draggable.", i));
    // Pushed even when empty: the drag logic reports cards by their index in this list, which must
    // stay equal to the index in _textNumbers.
    _draggableObjects.push_back(draggable);
    if (plate) {
      const Vector3 p = plate->Transform()->Position();
      _platesPositions[static_cast<std::size_t>(i)] = {p.x, p.y};
    }
    if (card) {
      // Home is where the card stands at creation, so it has to be read before the reset or a drag
      // moves anything.
      const Vector3 p = card->Transform()->Position();
      _defaultNumberPositions[static_cast<std::size_t>(i)] = {p.x, p.y};
    }
    // A missing plate still adds a point to keep point and plate indexes equal; the callback below
    // then refuses drops on it.
    points.push_back(_platesPositions[static_cast<std::size_t>(i)]);
  }
  const Ref<MathPreassesmentAmountDigitActivity> self(this);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _dragAndDropLogic->Initialization(
      _draggableObjects, std::move(points),
      [self](int i) {
        if (self) self->BeginDrag(i);
      },
      // An absent plate takes nothing.
      [self](int, int j) { return !self || !AmountDigitAt(self->_plates, j); },
      [self](int i, int j) {
        if (self) self->DropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->EndDrag(i);
      });
}

// ---- reset -----------------------------------------------------------------------------------

void MathPreassesmentAmountDigitActivity::ResetStateInternal() {
  // Creation has to come first, because the loop below sends the cards to the home positions that
  // it records.
  if (!_created) Create();
  _isPointFound = false;
  MathNumberGatesActivity::ResetStateInternal();
  if (Result().Details) Result().Details->clear();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
  for (int i = 0; i < Count; ++i) {
    // The flight is stopped before the card is placed; a tween still running could carry it away
    // from home again.
    StopMove(i, _moveCoroutines, _moveTweens, false);
    const auto index = static_cast<std::size_t>(i);
    if (const Ref<TextNumber> card = AmountDigitAt(_textNumbers, i)) {
      card->SetCurrentNumber(_numbers[index]);
      card->Transform()->SetParent(_transform, true);
      const Vector2 home = _defaultNumberPositions[index];
      card->Transform()->SetPosition({home.x, home.y, 0.0f});
    }
    if (const Ref<DropPointNumber> plate = AmountDigitAt(_plates, i)) plate->SetCurrentNumber(-1);
    _plateIndexes[index] = -1;
  }
  // Numbers are drawn without being put back, so each goes to one frame. From 8, 9, 10 a pick of 1
  // gives 9 and leaves 8, 10 for the next frame. The pick indexes the vector directly, so the
  // upper bound of Range must stay exclusive.
  std::vector<std::int32_t> left(_numbers.begin(), _numbers.end());
  for (int i = 0; i < Count; ++i) {
    const int pick = Platform::Random::Range(0, static_cast<int>(left.size()));
    const std::int32_t number = left[static_cast<std::size_t>(pick)];
    left.erase(left.begin() + pick);
    if (const Ref<TenFrame> frame = AmountDigitAt(_tenFrames, i)) frame->SetCurrentNumber(number);
  }
}

// ---- drags -----------------------------------------------------------------------------------

int MathPreassesmentAmountDigitActivity::CardWithNumber(std::int32_t number) const {
  for (int i = 0; i < Count; ++i) {
    const Ref<TextNumber> card = AmountDigitAt(_textNumbers, i);
    if (card && card->CurrentNumber() == number) return i;
  }
  return -1;
}

int MathPreassesmentAmountDigitActivity::PlateWithNumber(std::int32_t number) const {
  for (int i = 0; i < Count; ++i) {
    const Ref<DropPointNumber> plate = AmountDigitAt(_plates, i);
    if (plate && plate->CurrentNumber() == number) return i;
  }
  return -1;
}

void MathPreassesmentAmountDigitActivity::PutUnder(int card,
                                                  const Ref<Platform::Transform>& parent) {
  if (const Ref<TextNumber> number = AmountDigitAt(_textNumbers, card)) {
    number->Transform()->SetParent(parent, true);
  }
}

void MathPreassesmentAmountDigitActivity::BeginDrag(int index) {
  if (index < 0 || index >= Count) return;
  // A card may be caught while it is still flying from a swap, so its move ends before the drag
  // takes over.
  StopMove(index, _moveCoroutines, _moveTweens, false);
  PutUnder(index, _transform);
  if (const Ref<TextNumber> card = AmountDigitAt(_textNumbers, index)) {
    // The plate is emptied as soon as its card is lifted, so a card lifted from plate 0 leaves it
    // at -1 during the drag. Its index is kept for a swap in DropPointFound.
    const int plate = PlateWithNumber(card->CurrentNumber());
    if (plate >= 0) {
      AmountDigitAt(_plates, plate)->SetCurrentNumber(-1);
      _plateIndexes[static_cast<std::size_t>(index)] = plate;
    }
  }
  AmountDigitPlay(_plateTakeSound);
}

void MathPreassesmentAmountDigitActivity::DropPointFound(int index, int plateIndex) {
  if (index < 0 || index >= Count) return;
  const Ref<DropPointNumber> plate = AmountDigitAt(_plates, plateIndex);
  const Ref<TextNumber> card = AmountDigitAt(_textNumbers, index);
  if (!plate || !card) return;
  _isPointFound = true;
  // Read before the plate takes its new number, since this is the only trace of the card that lies
  // there. The test for a number above 0 passes over an empty plate's -1.
  const std::int32_t shown = plate->CurrentNumber();
  if (shown > 0) {
    const int other = CardWithNumber(shown);
    if (other >= 0 && other != index) {
      // With a plate to go back to, the two cards trade places: if 8 comes from plate 0 and lands
      // on plate 2 holding 10, plate 0 is set to 10 at once, card 10 flies there, and plate 2
      // becomes 8. Without one, the card that made room flies home and no plate keeps its number.
      const int from = _plateIndexes[static_cast<std::size_t>(index)];
      if (from >= 0) {
        AmountDigitAt(_plates, from)->SetCurrentNumber(shown);
        _plateIndexes[static_cast<std::size_t>(index)] = -1;
        MoveCard(other, _platesPositions[static_cast<std::size_t>(from)]);
      } else {
        MoveCard(other, _defaultNumberPositions[static_cast<std::size_t>(other)]);
      }
    }
  }
  PutUnder(index, plate->Transform());
  plate->SetCurrentNumber(card->CurrentNumber());
  AmountDigitPlay(_platePutSound);
}

void MathPreassesmentAmountDigitActivity::EndDrag(int index) {
  if (index < 0 || index >= Count) return;
  // BeginDrag already emptied the plate the card came from, so just the remembered index has to be
  // cleared.
  _plateIndexes[static_cast<std::size_t>(index)] = -1;
  AmountDigitPlay(_platePutSound);
}

void MathPreassesmentAmountDigitActivity::MoveCard(int card, Vector2 target) {
  // Any earlier flight of this card ends first, so that two moves never pull it towards different
  // targets.
  StopMove(card, _moveCoroutines, _moveTweens, false);
  // A card that made room is off its plate until it lands on the next one.
  PutUnder(card, _transform);
  _moveCoroutines[static_cast<std::size_t>(card)] = StartCoroutine(MoveCardRoutine(card, target));
}

Routine MathPreassesmentAmountDigitActivity::MoveCardRoutine(int card, Vector2 target) {
  const Ref<BaseDraggableObject> draggable = AmountDigitAt(_draggableObjects, card);
  const Ref<TextNumber> number = AmountDigitAt(_textNumbers, card);
  if (!number) co_return;
  if (draggable) draggable->BringToDragLayer();
  // The card keeps its own depth; the target gives x and y alone.
  const Vector3 end{target.x, target.y, number->Transform()->Position().z};
  Routine move = Move(number->Transform(), card, std::span<Platform::Tween>(_moveTweens), end,
                      false, {}, CardMoveDuration, {});
  // The steps after this wait need the card to have landed: its layers are restored, the sound
  // plays, and it goes under its plate.
  co_await std::move(move);
  if (draggable) RestoreLayers(*draggable);
  AmountDigitPlay(_platePutSound);
  // A swapped card lies on its new plate: it goes under it as a dropped card does.
  const int plate = PlateWithNumber(number->CurrentNumber());
  // The swap wrote the number to the new plate before the flight began, so it can be found here. A
  // card sent home matches no plate, gets -1 and stays under the lesson's transform.
  if (plate >= 0) PutUnder(card, AmountDigitAt(_plates, plate)->Transform());
}

// ---- judging ---------------------------------------------------------------------------------

bool MathPreassesmentAmountDigitActivity::IsCompleted() {
  for (int i = 0; i < Count; ++i) {
    const Ref<TenFrame> frame = AmountDigitAt(_tenFrames, i);
    const Ref<DropPointNumber> plate = AmountDigitAt(_plates, i);
    // Frame i is compared with plate i only. Frames 9, 8, 10 need plates 9, 8, 10, and a missing
    // frame or plate means the lesson cannot be completed.
    if (!frame || !plate || frame->CurrentNumber() != plate->CurrentNumber()) return false;
  }
  return true;
}

void MathPreassesmentAmountDigitActivity::UpdateResult(Base::Action<> onComplete) {
  auto& details = Result().Details;
  if (details) {
    details->clear();
  } else {
    details.emplace();
  }
  // Results are keyed by the frame's amount, not by its place: a frame of 9 beside a plate holding
  // 8 stores false under "9". A missing plate also counts as false, while a missing frame adds no
  // entry.
  for (int i = 0; i < Count; ++i) {
    const Ref<TenFrame> frame = AmountDigitAt(_tenFrames, i);
    const Ref<DropPointNumber> plate = AmountDigitAt(_plates, i);
    if (!frame) continue;
    const std::int32_t amount = frame->CurrentNumber();
    (*details)[std::to_string(amount)] =
        Base::Any::From(static_cast<bool>(plate && plate->CurrentNumber() == amount));
  }
  // The base call comes last, with the details filled in, and takes over onComplete.
  MathNumberGatesActivity::UpdateResult(std::move(onComplete));
}

void MathPreassesmentAmountDigitActivity::PlayGoodbyePhrase(Base::Action<> onEnd) {
  // No phrase is played here, but the callback still has to run or a caller waiting for the end
  // would not go on.
  if (onEnd) onEnd();
}

// ---- hint ------------------------------------------------------------------------------------

bool MathPreassesmentAmountDigitActivity::ReadPointFound() {
  // Reading clears the flag, so one drop answers true once and the next read waits for a new drop.
  const bool found = _isPointFound;
  _isPointFound = false;
  return found;
}

Routine MathPreassesmentAmountDigitActivity::TutorialCoroutine() {
  const Ref<TextNumber> card = AmountDigitAt(_textNumbers, 1);
  const Ref<DropPointNumber> plate = AmountDigitAt(_plates, 1);
  if (card && plate) {
    // The hand goes from the second card's home to the second plate, using the positions recorded
    // by Create, wherever the card lies now.
    const Vector2 from = _defaultNumberPositions[1];
    const Vector2 to = _platesPositions[1];
    Routine moving = TutorialMovingHandCoroutine(
        [this] { return ReadPointFound(); }, {from.x, from.y, 0.0f}, {to.x, to.y, 0.0f},
        kAmountDigitHandStart, kAmountDigitHandDelay, kAmountDigitHandMove, kAmountDigitHandScale);
    co_await std::move(moving);
  } else {
    LogUtil::LogError(*this, "The second card or plate is missing: no hand points at them.");
  }
  // Runs after the moving hand, or directly when the card or plate is absent, so a gap in the
  // scene does not end the hints.
  Routine next = TutorialNextHandCoroutine([this] { return ReadPointFound(); });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
