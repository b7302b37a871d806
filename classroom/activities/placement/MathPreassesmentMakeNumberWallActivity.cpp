/*
 * Deals numbered plate halves onto a moving belt, lets the child drag them onto wall plates, and
 * judges whether the two halves of each plate add up to _sum. The shuffled deck _plateParts holds
 * the values; the belt shows a stretch of it, and a half that wraps round takes a value from
 * further along. A half dropped on a free wall place is only hidden on the belt, and a value
 * pushed off the wall flies back to a belt half or into the deck. While _conveyorMovingBlocks
 * holds an index, the belt stands still.
 */
#include "classroom/activities/placement/MathPreassesmentMakeNumberWallActivity.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/Plate.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Util::BaseDraggableObject;
using Info = PlatePart::Info;
using InfoPtr = std::shared_ptr<PlatePart::Info>;

namespace {

constexpr float kNumberWallHandStart = 5.0f;
constexpr float kNumberWallHandDelay = 5.0f;
constexpr float kNumberWallHandMove = 3.0f;
constexpr float kNumberWallHandScale = 0.7f;
constexpr float kNumberWallHandDrop = 5.0f;

void NumberWallPlay(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

bool NumberWallSame(const Info& a, const Info& b) { return a.Side == b.Side && a.Number == b.Number; }

const char* NumberWallSideName(PlatePart::Side side) {
  return side == PlatePart::Side::Left ? "left" : "right";
}

}  // namespace

// ---- lookups ---------------------------------------------------------------------------------

int MathPreassesmentMakeNumberWallActivity::FindFirstConveyorPlatePart() const {
  // Halves wrap round the row, so the leftmost one has to be found by position and not by index.
  // Returns -1 when there is none.
  int best = -1;
  float bestX = 0.0f;
  for (int i = 0; i < static_cast<int>(_numbers.size()); ++i) {
    const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(i)];
    if (!half) continue;
    const float x = half->Transform()->Position().x;
    if (best < 0 || x < bestX) {
      best = i;
      bestX = x;
    }
  }
  return best;
}

// Hidden halves count as well: a half dropped on the wall keeps its value on the belt, and this
// finds it again when that value is pushed off the wall.
int MathPreassesmentMakeNumberWallActivity::ConveyorIndexShowing(const Info& value) const {
  for (int i = 0; i < static_cast<int>(_numbers.size()); ++i) {
    const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(i)];
    if (half && half->CurrentInfo() && NumberWallSame(*half->CurrentInfo(), value)) return i;
  }
  return -1;
}

// Side and number together identify a value; the deck starts with one entry for each pair.
int MathPreassesmentMakeNumberWallActivity::DeckIndexOf(const Info& value) const {
  for (int i = 0; i < static_cast<int>(_plateParts.size()); ++i) {
    if (NumberWallSame(*_plateParts[static_cast<std::size_t>(i)], value)) return i;
  }
  return -1;
}

Vector2 MathPreassesmentMakeNumberWallActivity::PlacePosition(int place) const {
  // A missing plate or part gives the origin, which keeps one drop point for each place and so the
  // indexes in step.
  if (place < 0 || place >= static_cast<int>(_wallNumbers.size())) return {};
  const Ref<PlatePart>& part = _wallNumbers[static_cast<std::size_t>(place)];
  if (!part) return {};
  const Vector3 p = part->DefaultPosition();
  return {p.x, p.y};
}

// ---- reset and building ----------------------------------------------------------------------

void MathPreassesmentMakeNumberWallActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  if (_conveyorDragAndDropLogic) _conveyorDragAndDropLogic->ResetState();
  if (_wallDragAndDropLogic) _wallDragAndDropLogic->ResetState();

  if (_sum < 0) {
    LogUtil::LogError(*this, Base::Format("The sum {0} is negative; 0 is used.", _sum));
    _sum = 0;
  }
  std::vector<InfoPtr> ordered;
  // One left and one right half for each number: a sum of 3 gives 0 to 3 on both sides, 8 entries.
  for (std::int32_t n = 0; n <= _sum; ++n) {
    ordered.push_back(std::make_shared<Info>(PlatePart::Side::Left, n));
    ordered.push_back(std::make_shared<Info>(PlatePart::Side::Right, n));
  }
  _plateParts.clear();
  while (!ordered.empty()) {
    const int pick = Platform::Random::Range(0, static_cast<int>(ordered.size()));
    _plateParts.push_back(ordered[static_cast<std::size_t>(pick)]);
    ordered.erase(ordered.begin() + pick);
  }

  if (_built && !_numbers.empty()) {
    const int count = static_cast<int>(_numbers.size());
    // The belt may have wrapped since it was built, so dealing starts at its leftmost half and
    // follows the ring: with 4 halves and half 2 leftmost, halves 2, 3, 0, 1 get deck entries 0,
    // 1, 2, 3. NumberPositionChanged depends on neighbours holding consecutive entries.
    const int first = FindFirstConveyorPlatePart();
    for (int k = 0; k < count; ++k) {
      const int index = (first + k) % count;
      const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
      if (!half) continue;
      if (k < static_cast<int>(_plateParts.size())) {
        half->SetInfo(_plateParts[static_cast<std::size_t>(k)]);
        half->SetVisible(true);
      } else {
        half->SetVisible(false);
      }
      // The reset may cut a flight short, and then the routine that would enable the collider, set
      // the mask and finish the move never gets there.
      half->SetColliderEnabled(true);
      StopMove(index, _moveCoroutines, _moveTweens, false);
      SetMasked(index, true);
      if (half->Part()) half->Part()->Transform()->SetLocalPosition(half->DefaultLocalPosition());
    }
    // The fresh deck already holds every value: the one in flight is dropped, not returned.
    StopFakeFlight(false);
  }

  for (const Ref<Plate>& plate : _wallPlates) {
    if (plate) plate->Reset();
  }
  // Stopped flights would otherwise leave their indexes behind, and the belt would not move again.
  _conveyorMovingBlocks.clear();
  if (_completed) _completed->SetActive(false);

  // Comes after the shuffle because building deals from the deck made above.
  if (!_built) BuildConveyor();
  _isBeginDrag = false;
  _isConveyorEmpty = false;
}

void MathPreassesmentMakeNumberWallActivity::BuildConveyor() {
  _built = true;
  if (_sumText) _sumText->SetText(std::to_string(_sum));
  _wallPlatesCount = static_cast<int>(_wallPlates.size());
  _conveyorMovingDelta = Vector3{-1.0f, 0.0f, 0.0f} * (BeltSpeed * Platform::Time::FixedDeltaTime());
  const int count = std::max(_conveyorItemCount, 0);

  if (!_conveyorPlatePartPrefab || !_conveyorPlatePartsLayout || !_conveyorItemPrefab ||
      !_conveyorItemsLayout) {
    LogUtil::LogError(*this, "The belt's templates or rows are missing: the belt is not built.");
  } else {
    for (int k = 0; k < count; ++k) _conveyorItemsLayout->AddChild(k, _conveyorItemPrefab);
    for (int k = 0; k < count; ++k) {
      const Ref<Platform::GameObject> child =
          _conveyorPlatePartsLayout->AddChild(k, _conveyorPlatePartPrefab);
      Ref<PlatePart> half = child ? child->GetComponentInChildren<PlatePart>(true) : Ref<PlatePart>{};
      if (!half) {
        LogUtil::LogError(*this, Base::Format("Conveyor half {0} has no plate half.", k));
        continue;
      }
      // On a belt longer than the deck the spare halves are hidden and are dealt no value: 10
      // halves and 8 entries hide two.
      if (k < static_cast<int>(_plateParts.size())) {
        half->SetInfo(_plateParts[static_cast<std::size_t>(k)]);
        half->SetVisible(true);
      } else {
        half->SetVisible(false);
      }
      _numbers.push_back(half);
      Ref<BaseDraggableObject> drag = half->GetComponentInChildren<BaseDraggableObject>(true);
      if (!drag) LogUtil::LogError(*this, Base::Format("Conveyor half {0} has no draggable.", k));
      // A null is added too, so that this list keeps the same indexes as _numbers.
      _conveyorDraggableObjects.push_back(drag);
    }
  }
  // Shown only while it carries a value.
  if (_fakePlatePart) _fakePlatePart->SetVisible(false);
  // The one extra slot after the belt halves belongs to the fake half, whose index is therefore
  // _numbers.size().
  const std::size_t halves = _numbers.size();
  _moveTweens.assign(halves + 1, nullptr);
  _moveCoroutines.assign(halves + 1, {});

  std::vector<Vector2> points;
  // Places run over all left halves and then all right halves: with 3 plates, place 1 is the left
  // of plate 1 and place 4 its right. A place below _wallPlatesCount is therefore a left one,
  // which is the test the drop checks use.
  _wallNumbers.assign(static_cast<std::size_t>(2 * _wallPlatesCount), Ref<PlatePart>{});
  for (int k = 0; k < _wallPlatesCount; ++k) {
    const Ref<Plate>& plate = _wallPlates[static_cast<std::size_t>(k)];
    if (!plate) {
      LogUtil::LogError(*this, Base::Format("Wall plate {0} is missing.", k));
      continue;
    }
    _wallNumbers[static_cast<std::size_t>(k)] = plate->Left();
    _wallNumbers[static_cast<std::size_t>(_wallPlatesCount + k)] = plate->Right();
  }
  _wallDraggableObjects.clear();
  for (int place = 0; place < 2 * _wallPlatesCount; ++place) {
    const Ref<PlatePart>& part = _wallNumbers[static_cast<std::size_t>(place)];
    _wallDraggableObjects.push_back(part ? part->GetComponentInChildren<BaseDraggableObject>(true)
                                         : Ref<BaseDraggableObject>{});
    points.push_back(PlacePosition(place));
  }

  const Ref<MathPreassesmentMakeNumberWallActivity> self(this);
  // Two drag logics share the same drop points, one for halves from the belt and one for halves
  // already on the wall. The callbacks' first argument is a belt index in this one and a wall
  // place in the other. The points are moved only into the second, so the two calls cannot simply
  // change places.
  _conveyorDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _conveyorDragAndDropLogic->Initialization(
      _conveyorDraggableObjects, points,
      [self](int i) {
        if (self) self->ConveyorPlatePartBeginDrag(i);
      },
      [self](int i, int j) { return !self || self->ConveyorPlatePartSkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->ConveyorPlatePartPointFound(i, j);
      },
      [self](int i) {
        if (self) self->ConveyorPlatePartEndDrag(i);
      },
      true);
  _wallDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _wallDragAndDropLogic->Initialization(
      _wallDraggableObjects, std::move(points),
      [self](int i) {
        if (self) self->WallPlatePartBeginDrag(i);
      },
      [self](int i, int j) { return !self || self->WallPlatePartSkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->WallPlatePartPointFound(i, j);
      },
      [self](int i) {
        if (self) self->WallPlatePartEndDrag(i);
      },
      true);
}

// ---- activation and the belt -----------------------------------------------------------------

void MathPreassesmentMakeNumberWallActivity::Activate() {
  MathNumberGatesActivity::Activate();
  if (!_conveyorPlatePartsLayout) return;
  const Ref<MathPreassesmentMakeNumberWallActivity> self(this);
  _positionChanged =
      _conveyorPlatePartsLayout->OnPositionChanged.Subscribe([self](int index, bool positive) {
        if (self) self->NumberPositionChanged(index, positive);
      });
}

void MathPreassesmentMakeNumberWallActivity::Deactivate() {
  // Unsubscribed before Stop, so that a position change raised while stopping no longer touches
  // the deck.
  _positionChanged = {};
  if (_conveyorPlatePartsLayout) _conveyorPlatePartsLayout->Stop();
  MathNumberGatesActivity::Deactivate();
}

void MathPreassesmentMakeNumberWallActivity::FixedUpdate() {
  // Any half that is being dragged or is flying stops the whole belt, so its seat in the row stays
  // put until it is back.
  if (!IsOfflineOrMaster() || !_conveyorMovingBlocks.empty() || !_conveyorScroll) return;
  _conveyorScroll->MoveImmediate(_conveyorMovingDelta);
}

void MathPreassesmentMakeNumberWallActivity::NumberPositionChanged(int index, bool positiveEnd) {
  if (index < 0 || index >= static_cast<int>(_numbers.size())) return;
  const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
  if (!half || !half->CurrentInfo()) return;
  const int count = static_cast<int>(_numbers.size());
  const int deckCount = static_cast<int>(_plateParts.size());
  // Only a deck longer than the belt has values waiting; otherwise the halves keep what they have,
  // and the belt empties as they are dropped on the wall.
  if (deckCount > count) {
    const int d = DeckIndexOf(*half->CurrentInfo());
    if (d < 0) {
      // The half keeps its value rather than stopping the belt.
      LogUtil::LogError(*this, Base::Format("The deck holds no {0} {1}: conveyor half {2} keeps it.",
                                            NumberWallSideName(half->CurrentInfo()->Side),
                                            half->CurrentInfo()->Number, index));
      return;
    }
    // Steps one belt length along the deck as a ring, so the wrapped half takes the entry next to
    // its new neighbour's. With 12 entries and 8 halves showing 3 to 10, the half with 3 goes on
    // to 11, and for the positive end the half with 10 goes to (10 + 12 - 8) % 12 = 2. Adding
    // deckCount first keeps the remainder from going negative.
    const int next = positiveEnd ? (d + deckCount - count) % deckCount : (d + count) % deckCount;
    const InfoPtr value = _plateParts[static_cast<std::size_t>(next)];
    // A hidden half's value has gone to the wall, so its entry leaves the deck when the half
    // wraps, and the half shows again with the new value. The new value is fetched before the
    // erase shifts the indexes; as count is at least 1 and below deckCount, next is never d
    // itself.
    const bool wasHidden = !half->Visible();
    half->SetInfo(value);
    if (wasHidden) {
      _plateParts.erase(_plateParts.begin() + d);
      half->SetVisible(true);
    }
    return;
  }
  bool anyShown = false;
  for (const Ref<PlatePart>& other : _numbers) anyShown = anyShown || (other && other->Visible());
  if (!anyShown) _isConveyorEmpty = true;
}

// ---- conveyor halves -------------------------------------------------------------------------

void MathPreassesmentMakeNumberWallActivity::SetMasked(int index, bool masked) {
  // Index _numbers.size() stands for the fake half, as in the move arrays. A masked half is drawn
  // only inside the belt's mask; one that is dragged or flying must be seen outside it as well.
  const Ref<PlatePart>& half =
      index == static_cast<int>(_numbers.size()) ? _fakePlatePart
                                                 : _numbers[static_cast<std::size_t>(index)];
  if (!half) return;
  half->SetMaskInteraction(masked ? Platform::SpriteMaskInteraction::VisibleInsideMask
                                  : Platform::SpriteMaskInteraction::None);
}

void MathPreassesmentMakeNumberWallActivity::ConveyorPlatePartBeginDrag(int index) {
  if (index < 0 || index >= static_cast<int>(_numbers.size())) return;
  StopMove(index, _moveCoroutines, _moveTweens, false);
  SetMasked(index, false);
  _conveyorMovingBlocks.insert(index);
  PlayTake();
  _isBeginDrag = true;
}

bool MathPreassesmentMakeNumberWallActivity::ConveyorPlatePartSkipDropPoint(int index,
                                                                          int place) const {
  if (index < 0 || index >= static_cast<int>(_numbers.size())) return true;
  const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
  if (!half || place < 0 || place >= 2 * _wallPlatesCount) return true;
  // Left halves fit only left places, so a swap with the wall has to rewrite only the number in
  // the deck entry.
  const auto placeSide = place < _wallPlatesCount ? PlatePart::Side::Left : PlatePart::Side::Right;
  return half->CurrentSide() != placeSide;
}

void MathPreassesmentMakeNumberWallActivity::HideConveyorHalf(int index) {
  const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
  if (half) {
    // Only hidden: no value is taken from the half or from the deck, so the half can still be
    // found as the seat to which its value may return.
    half->SetVisible(false);
    if (half->Part()) half->Part()->Transform()->SetLocalPosition(half->DefaultLocalPosition());
  }
  SetMasked(index, true);
  _conveyorMovingBlocks.erase(index);
}

void MathPreassesmentMakeNumberWallActivity::LiftConveyorHalfFrom(int index, int place) {
  const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
  _conveyorMovingBlocks.insert(index);
  const Ref<BaseDraggableObject>& drag = _conveyorDraggableObjects[static_cast<std::size_t>(index)];
  if (drag) drag->BringToDragLayer();
  half->SetVisible(true);
  SetMasked(index, false);
  // The half is put where the pushed-off wall half was, so that the flight back starts there. Only
  // x and y are replaced, which keeps its depth. The caller must pass an index whose half exists.
  const Vector2 from = PlacePosition(place);
  if (half->Part()) {
    const float z = half->Part()->Transform()->Position().z;
    half->Part()->Transform()->SetPosition({from.x, from.y, z});
  }
}

void MathPreassesmentMakeNumberWallActivity::ConveyorPlatePartPointFound(int index, int place) {
  if (index < 0 || index >= static_cast<int>(_numbers.size())) return;
  const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
  if (!half || !half->CurrentInfo() || place < 0 || place >= 2 * _wallPlatesCount) return;
  const Ref<PlatePart>& target = _wallNumbers[static_cast<std::size_t>(place)];
  const Ref<Plate>& plate = _wallPlates[static_cast<std::size_t>(WallPlateIndex(place))];
  if (!target || !plate) return;
  const Info value = *half->CurrentInfo();
  if (!target->Visible() || !target->CurrentInfo()) {
    // The plate gets an Info of its own, so a later rewrite of the deck entry does not reach the
    // wall.
    plate->SetInfo(std::make_shared<Info>(value));
    HideConveyorHalf(index);
  } else {
    // Copied before the plate takes the new value in its place.
    const Info old = *target->CurrentInfo();
    // Another belt half may still carry the old value from when it was dropped; then that half
    // flies home and the dragged one is hidden. Dropping Left 2 on Left 5 hides the half with 2
    // and brings back the one with 5.
    int carrier = -1;
    for (int g = 0; g < static_cast<int>(_numbers.size()); ++g) {
      const Ref<PlatePart>& other = _numbers[static_cast<std::size_t>(g)];
      if (g != index && other && other->CurrentInfo() && NumberWallSame(*other->CurrentInfo(), old)) {
        carrier = g;
        break;
      }
    }
    plate->SetInfo(std::make_shared<Info>(value));
    if (carrier >= 0) {
      LiftConveyorHalfFrom(carrier, place);
      StartFlyBack(carrier, _numbers[static_cast<std::size_t>(carrier)]->CurrentInfo());
      HideConveyorHalf(index);
    } else {
      // No other half carries the old value, so the dragged half takes it over. Its deck entry is
      // rewritten to match, Left 2 becoming Left 5, because NumberPositionChanged must find the
      // half's value in the deck.
      const int d = DeckIndexOf(value);
      InfoPtr carried;
      if (d >= 0) {
        carried = _plateParts[static_cast<std::size_t>(d)];
        carried->Number = old.Number;
      } else {
        LogUtil::LogError(*this, Base::Format("The deck holds no {0} {1}: the {0} {2} rides back "
                                              "outside it.",
                                              NumberWallSideName(value.Side), value.Number,
                                              old.Number));
        carried = std::make_shared<Info>(old);
      }
      StartFlyBack(index, carried);
    }
  }
  PlayPut();
}

void MathPreassesmentMakeNumberWallActivity::ConveyorPlatePartEndDrag(int index) {
  if (index < 0 || index >= static_cast<int>(_numbers.size())) return;
  SetMasked(index, true);
  _conveyorMovingBlocks.erase(index);
  PlayPut();
}

void MathPreassesmentMakeNumberWallActivity::StartFlyBack(int index, InfoPtr value) {
  StopMove(index, _moveCoroutines, _moveTweens, false);
  const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(index)];
  half->SetInfo(std::move(value));
  // The collider stays off until the flight ends, so the half cannot be grabbed on the way; its
  // index in the set keeps the belt still meanwhile.
  half->SetColliderEnabled(false);
  _conveyorMovingBlocks.insert(index);
  _moveCoroutines[static_cast<std::size_t>(index)] = StartCoroutine(FlyBackRoutine(index));
}

Routine MathPreassesmentMakeNumberWallActivity::FlyBackRoutine(int index) {
  const Ref<PlatePart> half = _numbers[static_cast<std::size_t>(index)];
  if (half && half->Part()) {
    _moveTweens[static_cast<std::size_t>(index)] = Platform::Tweens::LocalMove(
        half->Part()->Transform(), half->DefaultLocalPosition(), FlyBackDuration);
  }
  co_await Platform::WaitSeconds{FlyBackDuration};
  co_await Platform::NextFrame{};
  PlayPut();
  if (half) half->SetColliderEnabled(true);
  if (const Ref<BaseDraggableObject>& drag = _conveyorDraggableObjects[static_cast<std::size_t>(index)]) {
    RestoreLayers(*drag);
  }
  SetMasked(index, true);
  _conveyorMovingBlocks.erase(index);
  _moveCoroutines[static_cast<std::size_t>(index)] = {};
}

// ---- wall halves -----------------------------------------------------------------------------

void MathPreassesmentMakeNumberWallActivity::WallPlatePartBeginDrag(int place) {
  if (place < 0 || place >= 2 * _wallPlatesCount) return;
  const Ref<Plate>& plate = _wallPlates[static_cast<std::size_t>(WallPlateIndex(place))];
  const auto side = place < _wallPlatesCount ? PlatePart::Side::Left : PlatePart::Side::Right;
  if (plate) plate->PartBeginDrag(side);
  PlayTake();
  _isBeginDrag = true;
}

bool MathPreassesmentMakeNumberWallActivity::WallPlatePartSkipDropPoint(int fromPlace,
                                                                       int place) const {
  if (place == fromPlace) return true;
  // A half may not change side: with 3 plates, place 1 may go to 0 or 2 but not to 3, 4 or 5.
  return (fromPlace < _wallPlatesCount) != (place < _wallPlatesCount);
}

void MathPreassesmentMakeNumberWallActivity::WallPlatePartEndDrag(int place) {
  if (place < 0 || place >= 2 * _wallPlatesCount) return;
  const Ref<Plate>& plate = _wallPlates[static_cast<std::size_t>(WallPlateIndex(place))];
  const auto side = place < _wallPlatesCount ? PlatePart::Side::Left : PlatePart::Side::Right;
  if (plate) plate->PartEndDrag(side);
  PlayPut();
}

void MathPreassesmentMakeNumberWallActivity::WallPlatePartPointFound(int fromPlace, int place) {
  const int places = 2 * _wallPlatesCount;
  if (fromPlace < 0 || fromPlace >= places || place < 0 || place >= places) return;
  const Ref<PlatePart>& source = _wallNumbers[static_cast<std::size_t>(fromPlace)];
  const Ref<PlatePart>& target = _wallNumbers[static_cast<std::size_t>(place)];
  const Ref<Plate>& sourcePlate = _wallPlates[static_cast<std::size_t>(WallPlateIndex(fromPlace))];
  const Ref<Plate>& targetPlate = _wallPlates[static_cast<std::size_t>(WallPlateIndex(place))];
  if (!source || !target || !sourcePlate || !targetPlate || !source->CurrentInfo()) return;
  const Info moved = *source->CurrentInfo();
  if (target->Visible() && target->CurrentInfo()) {
    const Info displaced = *target->CurrentInfo();
    // The pushed-off value needs a seat on the belt. The first choice is a half that still carries
    // it, the next a hidden, idle half within the belt's visible width; with neither, the fake
    // half carries it back into the deck.
    int carrier = ConveyorIndexShowing(displaced);
    if (carrier < 0 && _conveyorItemsLayout) {
      // The bound is StartX with its sign turned: a start of -6 accepts halves whose x lies
      // between -6 and 6.
      const float visible = -_conveyorItemsLayout->StartX();
      for (int g = 0; g < static_cast<int>(_numbers.size()); ++g) {
        const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(g)];
        if (half && !half->Visible() && std::fabs(half->Transform()->Position().x) < visible &&
            !_conveyorMovingBlocks.contains(g)) {
          carrier = g;
          break;
        }
      }
    }
    if (carrier >= 0) {
      const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(carrier)];
      InfoPtr carried;
      // The deck entry of the half's former value becomes the pushed-off one, so that deck and
      // belt agree. The side is written too, since a hidden half may have carried a value of the
      // other side. When the half already carries the pushed-off value, the rewrite changes
      // nothing.
      const int d = half->CurrentInfo() ? DeckIndexOf(*half->CurrentInfo()) : -1;
      if (d >= 0) {
        carried = _plateParts[static_cast<std::size_t>(d)];
        carried->Side = displaced.Side;
        carried->Number = displaced.Number;
      } else {
        LogUtil::LogError(*this, Base::Format("The deck holds no value of conveyor half {0}: the "
                                              "{1} {2} rides back outside it.",
                                              carrier, NumberWallSideName(displaced.Side),
                                              displaced.Number));
        carried = std::make_shared<Info>(displaced);
      }
      LiftConveyorHalfFrom(carrier, place);
      StartFlyBack(carrier, carried);
    } else {
      // There is one fake half, so a flight still under way is ended and its value put into the
      // deck before StartFakeFlight overwrites _savedInfo.
      StopFakeFlight(true);
      StartFakeFlight(place, displaced);
    }
  }
  targetPlate->SetInfo(std::make_shared<Info>(moved));
  const auto sourceSide = fromPlace < _wallPlatesCount ? PlatePart::Side::Left : PlatePart::Side::Right;
  sourcePlate->SetPartUnvisible(sourceSide);
  // The emptied part goes back to its home position, so that the next value set on this place
  // appears there and not where the child let go.
  if (source->Part()) source->Part()->Transform()->SetLocalPosition(source->DefaultLocalPosition());
  PlayPut();
}

// ---- the fake half ---------------------------------------------------------------------------

void MathPreassesmentMakeNumberWallActivity::StartFakeFlight(int place, const Info& value) {
  // Kept apart from the fake half, since FinishFakeFlight reads it whether or not there is one.
  _savedInfo = value;
  if (!_fakePlatePart) {
    // Without the fake half the value goes straight back into the deck.
    _fakeFlying = true;
    FinishFakeFlight();
    return;
  }
  const int slot = static_cast<int>(_numbers.size());
  const Vector2 from = PlacePosition(place);
  if (_fakePlatePart->Part()) {
    const float z = _fakePlatePart->Part()->Transform()->Position().z;
    _fakePlatePart->Part()->Transform()->SetPosition({from.x, from.y, z});
  }
  _fakePlatePart->SetInfo(std::make_shared<Info>(value));
  _fakePlatePart->SetVisible(true);
  _fakeFlying = true;
  _conveyorMovingBlocks.insert(slot);
  _moveCoroutines[static_cast<std::size_t>(slot)] = StartCoroutine(FakeFlightRoutine());
}

Routine MathPreassesmentMakeNumberWallActivity::FakeFlightRoutine() {
  const auto slot = _numbers.size();
  if (_fakePlatePart && _fakePlatePart->Part()) {
    _moveTweens[slot] = Platform::Tweens::LocalMove(_fakePlatePart->Part()->Transform(),
                                                    _fakePlatePart->DefaultLocalPosition(),
                                                    FlyBackDuration);
  }
  co_await Platform::WaitSeconds{FlyBackDuration};
  co_await Platform::NextFrame{};
  PlayPut();
  _conveyorMovingBlocks.erase(static_cast<int>(slot));
  FinishFakeFlight();
}

void MathPreassesmentMakeNumberWallActivity::FinishFakeFlight() {
  // Both the end of the flight and StopFakeFlight come here; the flag makes sure that the value
  // enters the deck only once.
  if (!_fakeFlying) return;
  _fakeFlying = false;
  if (_fakePlatePart) _fakePlatePart->SetVisible(false);
  // The value goes into the deck just before that of the leftmost shown half. With A B C D in the
  // deck and B leftmost, a returning X gives A X B C D, so the entries from B on stay side by
  // side. With no half shown, half 0 stands in.
  int first = -1;
  float firstX = 0.0f;
  for (int i = 0; i < static_cast<int>(_numbers.size()); ++i) {
    const Ref<PlatePart>& half = _numbers[static_cast<std::size_t>(i)];
    if (!half || !half->Visible()) continue;
    const float x = half->Transform()->Position().x;
    if (first < 0 || x < firstX) {
      first = i;
      firstX = x;
    }
  }
  if (first < 0 && !_numbers.empty()) first = 0;
  int at = -1;
  if (first >= 0 && _numbers[static_cast<std::size_t>(first)] &&
      _numbers[static_cast<std::size_t>(first)]->CurrentInfo()) {
    at = DeckIndexOf(*_numbers[static_cast<std::size_t>(first)]->CurrentInfo());
  }
  if (at < 0) {
    LogUtil::LogError(*this, Base::Format("The deck holds no value of the first conveyor half: the "
                                          "{0} {1} goes to its end.",
                                          NumberWallSideName(_savedInfo.Side), _savedInfo.Number));
    at = static_cast<int>(_plateParts.size());
  }
  _plateParts.insert(_plateParts.begin() + at, std::make_shared<Info>(_savedInfo));
  const auto slot = _numbers.size();
  if (slot < _moveCoroutines.size()) _moveCoroutines[slot] = {};
  if (slot < _moveTweens.size()) _moveTweens[slot] = nullptr;
}

void MathPreassesmentMakeNumberWallActivity::StopFakeFlight(bool returnValue) {
  const auto slot = _numbers.size();
  if (slot < _moveCoroutines.size()) {
    StopMove(static_cast<std::int32_t>(slot), _moveCoroutines, _moveTweens, false);
  }
  // The stopped routine can no longer erase its index, which would go on holding the belt.
  _conveyorMovingBlocks.erase(static_cast<int>(slot));
  if (returnValue) {
    FinishFakeFlight();
  } else {
    _fakeFlying = false;
    if (_fakePlatePart) _fakePlatePart->SetVisible(false);
  }
}

// ---- judging ---------------------------------------------------------------------------------

bool MathPreassesmentMakeNumberWallActivity::IsCompleted() {
  // Counted afresh at each call. A missing or half-filled plate is a mistake just like a wrong
  // sum: for a sum of 5, 2 and 3 pass, while 2 and 2, or a lone 5, each add one. A wall with no
  // plates counts as complete.
  _mistakes = 0;
  for (const Ref<Plate>& plate : _wallPlates) {
    const Ref<PlatePart> left = plate ? plate->Left() : Ref<PlatePart>{};
    const Ref<PlatePart> right = plate ? plate->Right() : Ref<PlatePart>{};
    const bool whole = left && right && left->Visible() && right->Visible() &&
                       left->CurrentInfo() && right->CurrentInfo();
    if (!whole || left->CurrentInfo()->Number + right->CurrentInfo()->Number != _sum) ++_mistakes;
  }
  return _mistakes == 0;
}

void MathPreassesmentMakeNumberWallActivity::UpdateResult(Base::Action<> onComplete) {
  auto& details = Result().Details;
  if (details) {
    details->clear();
  } else {
    details.emplace();
  }
  // Called for the count it leaves in _mistakes; the returned value is not needed.
  IsCompleted();
  (*details)["mistakes"] = Base::Any::From(static_cast<std::int32_t>(_mistakes));
  MathNumberGatesActivity::UpdateResult(std::move(onComplete));
}

Routine MathPreassesmentMakeNumberWallActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  if (_completed) _completed->SetActive(true);
  for (const Ref<Plate>& plate : _wallPlates) {
    if (plate) plate->SetPlus(true);
  }
  // The finished look stays for CompletedPause before the base routine, which gets onComplete,
  // takes over.
  co_await Platform::WaitSeconds{CompletedPause};
  Routine gates = MathNumberGatesActivity::AfterCompletedCoroutine(animator, std::move(onComplete));
  co_await std::move(gates);
}

// ---- tutorial --------------------------------------------------------------------------------

Routine MathPreassesmentMakeNumberWallActivity::TutorialCoroutine() {
  if (!_conveyorScroll || !_sumText) {
    LogUtil::LogError(*this, "The belt's scroller or the sum text is missing: no hand points the "
                             "way.");
    Routine next = TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isBeginDrag); });
    co_await std::move(next);
    co_return;
  }
  // Each pass shows the moving hand until a drag begins or the belt is empty, then starts over;
  // only the empty belt leads out of the loop, by way of the next-button hand.
  while (true) {
    if (_isConveyorEmpty) {
      Routine next = TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isBeginDrag); });
      co_await std::move(next);
      co_return;
    }
    const Vector3 start = _conveyorScroll->Transform()->Position();
    // Both positions are read anew at each pass; the hand's path ends kNumberWallHandDrop units
    // below the sum text.
    const Vector3 end = _sumText->Transform()->Position() - Vector3{0.0f, kNumberWallHandDrop, 0.0f};
    Routine moving = TutorialMovingHandCoroutine(
        [this] { return Quarn::Util::Check(_isBeginDrag) || _isConveyorEmpty; }, start, end,
        kNumberWallHandStart, kNumberWallHandDelay, kNumberWallHandMove, kNumberWallHandScale);
    co_await std::move(moving);
  }
}

// ---- sounds ----------------------------------------------------------------------------------

void MathPreassesmentMakeNumberWallActivity::PlayPut() { NumberWallPlay(_platePutSound); }
void MathPreassesmentMakeNumberWallActivity::PlayTake() { NumberWallPlay(_plateTakeSound); }

}  // namespace Velmoor::App::Classroom
