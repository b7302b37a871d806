/*
 * Deals values to draggable choices and keeps track of which choice stands on which drop point.
 * The activity draws or takes the values and writes them on the choices; ChoiceSet handles the
 * drags. PlacedDropPoints maps a point to a choice index and ChoiceVariants maps that index to a
 * value, and CheckResult reads the answer through both. Call SetDropPoints before Initialize,
 * which records the home positions and subscribes to the drags, and deal the values after that. A
 * set is either swappable, where choices trade points, or not, where a released choice flies to a
 * free point or home.
 */
#include "classroom/activities/numbers/MathChooseVariantActivity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Tween;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using ChoiceSet = MathChooseVariantActivity::ChoiceSet;

namespace {

constexpr const char* kChoiceSetNumberParameter = "number";
constexpr const char* kChoiceSetMinNumberParameter = "minNumber";
constexpr const char* kChoiceSetMaxNumberParameter = "maxNumber";

// Callers must rule out negative indexes first: -1 would turn into a huge position.
std::size_t ChoiceSetIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace

// ---- MathChooseVariantActivity ------------------------------------------------------------------

void MathChooseVariantActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  _correctAnswer = GetPropertyInt(kChoiceSetNumberParameter, 0);
  // With no range given, it spans two to either side of the answer, cut off at 0: answer 5 gives 3
  // to 7, answer 1 gives 0 to 3.
  _minNumber = GetPropertyInt(kChoiceSetMinNumberParameter, std::max(_correctAnswer - 2, 0));
  _maxNumber = GetPropertyInt(kChoiceSetMaxNumberParameter, _correctAnswer + 2);
}

// Only drop point 0 counts. While it is empty its value reads as -1, which fails for an answer of
// 0 or more.
MathChooseVariantActivity::ResultType MathChooseVariantActivity::CheckResult(
    const ChoiceSet& choiceSet) const {
  return choiceSet.GetValueInDropPoint(0) == _correctAnswer ? ResultType::Completed
                                                            : ResultType::Failed;
}

void MathChooseVariantActivity::InitializeSwappableChoices(
    ChoiceSet& choiceSet, ChoiceObjects choiceObjects, ChoiceCallback onDragStart,
    ChoiceCallback onEndDragCorrect, ChoiceCallback onEndDragNotCorrect,
    CollisionCheck additionalCollisionCheck, bool resetScaleOnEndDrag) {
  choiceSet.Initialize(choiceObjects, std::move(onDragStart), std::move(onEndDragCorrect),
                       std::move(onEndDragNotCorrect), std::move(additionalCollisionCheck),
                       resetScaleOnEndDrag, true);
}

// Serves as the data callback of the ResetVariants overload that takes a number range. A choice
// without text is logged and stays in play with its value unseen.
void MathChooseVariantActivity::WriteValue(const Ref<Platform::Component>& choice,
                                           std::int32_t value) {
  if (!choice) return;
  const auto text = choice->GetComponentInChildren<Platform::TextMesh>(true);
  if (!text) {
    Quarn::LogUtil::LogError(
        Base::Format("The choice {0} has no text for its value {1}.", choice->GameObject()->Name(),
                     value));
    return;
  }
  text->SetText(std::to_string(value));
}

void MathChooseVariantActivity::ResetVariants(ChoiceSet& choiceSet, ChoiceObjects choiceObjects,
                                              std::int32_t minNumber, std::int32_t maxNumber,
                                              ResetCallback resetCallback,
                                              std::optional<std::vector<std::int32_t>> usedNumbers) {
  ResetVariantsWithRandomChoices(choiceSet, choiceObjects, minNumber, maxNumber, &WriteValue,
                                 std::move(resetCallback), std::move(usedNumbers));
}

// A given callback replaces the whole default reset, so it must also move the choice and enable
// its dragging if that is wanted.
void MathChooseVariantActivity::ResetChoice(ChoiceSet& choiceSet, const Ref<Platform::Component>& choice,
                                            std::int32_t index,
                                            const ResetCallback& resetCallback) {
  if (resetCallback) {
    resetCallback(choice, index);
    return;
  }
  const Ref<Draggable> draggable = choiceSet.DraggableOf(index);
  if (!draggable) return;
  const Ref<Platform::Transform> transform = draggable->Transform();
  // The limit is on the squared distance, so 1e-10 means 0.00001 units. A choice already at home
  // gets no tween. ValidChoice comes first because it guards the index into InitialPositions.
  if (choiceSet.ValidChoice(index) &&
      (transform->LocalPosition() - choiceSet.InitialPositions[ChoiceSetIndex(index)]).SqrMagnitude() >=
          1e-10f) {
    Platform::Tweens::LocalMove(transform, choiceSet.InitialPositions[ChoiceSetIndex(index)],
                                ResetMoveDuration);
  }
  draggable->SetEnabled(true);
}

// Puts CorrectAnswer on a random choice and draws distinct values for the rest. With answer 5,
// range 3 to 7 and three choices, the other two get two different values out of 3, 4, 6 and 7.
// CorrectAnswer has to be set before the call.
void MathChooseVariantActivity::ResetVariantsWithRandomChoices(
    ChoiceSet& choiceSet, ChoiceObjects choiceObjects, std::int32_t minNumber,
    std::int32_t maxNumber, SetDataCallback setDataCallback, ResetCallback resetCallback,
    std::optional<std::vector<std::int32_t>> usedNumbers) {
  choiceSet.Reset();
  const auto count = static_cast<std::int32_t>(choiceObjects.size());
  if (count == 0) return;
  choiceSet.CorrectAnswerIndex = Platform::Random::Range(0, count);
  // A list from the caller replaces the default one. It must contain the correct answer itself if
  // the other choices are not to repeat it.
  std::vector<std::int32_t> used =
      usedNumbers ? std::move(*usedNumbers) : std::vector<std::int32_t>{choiceSet.CorrectAnswer};
  if (choiceSet.ChoiceVariants.size() < choiceObjects.size())
    choiceSet.ChoiceVariants.resize(choiceObjects.size(), 0);
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<Platform::Component>& choice = choiceObjects[ChoiceSetIndex(i)];
    ResetChoice(choiceSet, choice, i, resetCallback);
    if (i == choiceSet.CorrectAnswerIndex) {
      choiceSet.ChoiceVariants[ChoiceSetIndex(i)] = choiceSet.CorrectAnswer;
      if (setDataCallback) setDataCallback(choice, choiceSet.CorrectAnswer);
      continue;
    }
    bool found = false;
    // The limit on tries ends the search when the range is used up, as with range 5 to 5 and
    // answer 5. A reversed range is not drawn from at all.
    for (int attempt = 0; attempt < ValueDrawTries && minNumber <= maxNumber; ++attempt) {
      const std::int32_t value = Platform::Random::Range(minNumber, maxNumber + 1);
      if (std::find(used.begin(), used.end(), value) != used.end()) continue;
      choiceSet.ChoiceVariants[ChoiceSetIndex(i)] = value;
      used.push_back(value);
      if (setDataCallback) setDataCallback(choice, value);
      found = true;
      break;
    }
    // The data callback has not run for this choice, so its text stays as it was, along with its
    // old value.
    if (!found) {
      Quarn::LogUtil::LogWarning(Base::Format(
          "No free value from {0} to {1} for choice {2}; it keeps {3}.", minNumber, maxNumber, i,
          choiceSet.ChoiceVariants[ChoiceSetIndex(i)]));
    }
  }
}

// Takes the values in the order given instead of drawing them: value i goes to choice i.
void MathChooseVariantActivity::ResetVariants(ChoiceSet& choiceSet, ChoiceObjects choiceObjects,
                                              std::vector<std::int32_t> choiceVariants,
                                              SetDataCallback setDataCallback,
                                              ResetCallback resetCallback) {
  choiceSet.Reset();
  const auto count = static_cast<std::int32_t>(choiceObjects.size());
  if (count > 0) choiceSet.CorrectAnswerIndex = Platform::Random::Range(0, count);
  // Two values for three choices leave the third at 0. The padding keeps the loop below inside the
  // vector.
  if (choiceVariants.size() < choiceObjects.size()) {
    Quarn::LogUtil::LogError(Base::Format("{0} values for {1} choices; the others show 0.",
                                          choiceVariants.size(), choiceObjects.size()));
    choiceVariants.resize(choiceObjects.size(), 0);
  }
  choiceSet.ChoiceVariants = std::move(choiceVariants);
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<Platform::Component>& choice = choiceObjects[ChoiceSetIndex(i)];
    ResetChoice(choiceSet, choice, i, resetCallback);
    if (setDataCallback) setDataCallback(choice, choiceSet.ChoiceVariants[ChoiceSetIndex(i)]);
  }
}

// ---- ChoiceSet -----------------------------------------------------------------------------------

ChoiceSet::ChoiceSet() : _alive(std::make_shared<ChoiceSet*>(this)) {}

// The subscriptions and tweens are ended before _alive is released. Callbacks hold only a weak
// pointer to _alive, so one that still fires afterwards finds nothing to lock and does not touch
// the destroyed set.
ChoiceSet::~ChoiceSet() {
  Unsubscribe();
  for (Tween& tween : Choicetweens) TweenUtil::KillAndClear(tween, false);
  _alive.reset();
}

// Has to come before Initialize, which runs Reset to mark these points as empty and, in a
// swappable set, places the choices on them.
void ChoiceSet::SetDropPoints(std::vector<Ref<Platform::Transform>> points) {
  dropPoints = std::move(points);
  PlacedDropPoints.assign(dropPoints.size(), 0);
}

// Marks the points as empty with -1 and enables them again. It moves nothing; the activity's
// ResetChoice brings the choices back.
void ChoiceSet::Reset() {
  std::fill(PlacedDropPoints.begin(), PlacedDropPoints.end(), -1);
  std::fill(DisabledDropPoints.begin(), DisabledDropPoints.end(), false);
}

// Covers both _choiceObjects and InitialPositions, so a true result permits indexing either one.
// It does not promise that the choice has a draggable.
bool ChoiceSet::ValidChoice(std::int32_t index) const {
  return index >= 0 && ChoiceSetIndex(index) < _choiceObjects.size() &&
         ChoiceSetIndex(index) < InitialPositions.size();
}

// Measures against PlacedDropPoints only. Code that goes on to index dropPoints checks that size
// separately.
bool ChoiceSet::ValidPoint(std::int32_t index) const {
  return index >= 0 && ChoiceSetIndex(index) < PlacedDropPoints.size();
}

// Looks up in two steps: with PlacedDropPoints {2} and ChoiceVariants {4, 5, 3}, point 0 holds
// choice 2 and so the value 3. An empty or unknown point gives -1.
std::int32_t ChoiceSet::GetValueInDropPoint(std::int32_t index) const {
  if (!ValidPoint(index)) return -1;
  const std::int32_t choice = PlacedDropPoints[ChoiceSetIndex(index)];
  if (choice < 0 || ChoiceSetIndex(choice) >= ChoiceVariants.size()) return -1;
  return ChoiceVariants[ChoiceSetIndex(choice)];
}

bool ChoiceSet::IsValueSelectedForDropPoint(std::int32_t index) const {
  return ValidPoint(index) && PlacedDropPoints[ChoiceSetIndex(index)] != -1;
}

// Also true when there are no drop points.
bool ChoiceSet::IsAllSlotsSet() const {
  return std::none_of(PlacedDropPoints.begin(), PlacedDropPoints.end(),
                      [](std::int32_t c) { return c == -1; });
}

bool ChoiceSet::IsAnySlotSet() const {
  return std::any_of(PlacedDropPoints.begin(), PlacedDropPoints.end(),
                     [](std::int32_t c) { return c != -1; });
}

// With equal values the first choice is returned; -1 if no choice has the value.
std::int32_t ChoiceSet::GetChoiceIndexForValue(std::int32_t value) const {
  const auto it = std::find(ChoiceVariants.begin(), ChoiceVariants.end(), value);
  return it == ChoiceVariants.end() ? -1 : static_cast<std::int32_t>(it - ChoiceVariants.begin());
}

// Searches the placements backwards, from choice to point. -1 means that the choice stands
// nowhere.
std::int32_t ChoiceSet::GetDropPointIndexFromChoiceIndex(std::int32_t index) const {
  const auto it = std::find(PlacedDropPoints.begin(), PlacedDropPoints.end(), index);
  return it == PlacedDropPoints.end() ? -1
                                      : static_cast<std::int32_t>(it - PlacedDropPoints.begin());
}

// Null covers both a bad index and a choice that had no draggable at Initialize, so a single test
// is enough for callers.
Ref<MathChooseVariantActivity::Draggable> ChoiceSet::DraggableOf(std::int32_t index) const {
  if (index < 0 || ChoiceSetIndex(index) >= _draggables.size()) return nullptr;
  return _draggables[ChoiceSetIndex(index)];
}

bool ChoiceSet::IsLifted(std::int32_t index) const {
  return index >= 0 && ChoiceSetIndex(index) < _lifted.size() && _lifted[ChoiceSetIndex(index)];
}

// Sets up the mode without swapping, in which OnChoiceEndDrag sends a released choice to the first
// empty point wherever it was let go.
void ChoiceSet::InitializeChoices(ChoiceObjects choiceObjects, ChoiceCallback onDragStart,
                                  ChoiceCallback onEndDragCorrect,
                                  ChoiceCallback onEndDragNotCorrect,
                                  CollisionCheck additionalCollisionCheck, float collisionDistance,
                                  bool resetScaleOnEndDrag) {
  (void)collisionDistance;
  Initialize(choiceObjects, std::move(onDragStart), std::move(onEndDragCorrect),
             std::move(onEndDragNotCorrect), std::move(additionalCollisionCheck),
             resetScaleOnEndDrag, false);
}

void ChoiceSet::Unsubscribe() {
  for (const Ref<Draggable>& draggable : _draggables)
    if (draggable) draggable->ClearCallbacks();
}

// Rebuilds the per-choice state and subscribes to the drags. The current local positions and
// scales are recorded as home, so the choices must stand at their starting places when this is
// called.
void ChoiceSet::Initialize(ChoiceObjects choiceObjects, ChoiceCallback onDragStart,
                           ChoiceCallback onEndDragCorrect, ChoiceCallback onEndDragNotCorrect,
                           CollisionCheck additionalCollisionCheck, bool resetScaleOnEndDrag,
                           bool swappable) {
  // Choices of an earlier initialisation must not reach this set under their old indices.
  Unsubscribe();
  // The tweens must be ended before the vector is refilled with null; after that there would be no
  // handle left to stop them by.
  for (Tween& tween : Choicetweens) TweenUtil::KillAndClear(tween, false);
  const std::size_t count = choiceObjects.size();
  _choiceObjects.assign(choiceObjects.begin(), choiceObjects.end());
  _draggables.assign(count, nullptr);
  Choicetweens.assign(count, nullptr);
  InitialPositions.assign(count, Vector3{});
  InitialScales.assign(count, Vector3::One());
  ChoiceVariants.assign(count, 0);
  DisabledDropPoints.assign(count, false);
  InitialSortingOrders.clear();
  Reset();
  _lifted.assign(count, false);
  _dragOrigins.assign(count, std::nullopt);
  _onDragStart = std::move(onDragStart);
  _onEndDragCorrect = std::move(onEndDragCorrect);
  _onEndDragNotCorrect = std::move(onEndDragNotCorrect);
  _additionalCollisionCheck = std::move(additionalCollisionCheck);
  _resetScaleOnEndDrag = resetScaleOnEndDrag;
  _swappable = swappable;

  // The handlers capture this weak pointer and an index instead of the set itself, so a draggable
  // may outlive the set.
  const std::weak_ptr<ChoiceSet*> alive = _alive;
  for (std::size_t i = 0; i < count; ++i) {
    const Ref<Platform::Component>& choice = _choiceObjects[i];
    const Ref<Draggable> draggable =
        choice ? choice->GetComponentInChildren<Draggable>(true) : nullptr;
    if (!draggable) {
      Quarn::LogUtil::LogError(
          Base::Format("Choice {0} has no draggable; it cannot be dragged.", i));
      // The entry stays null, which keeps the indexes of the other choices in line with the
      // caller's list.
      continue;
    }
    _draggables[i] = draggable;
    RecordSortingOrders(draggable);
    InitialScales[i] = draggable->Transform()->LocalScale();
    InitialPositions[i] = draggable->Transform()->LocalPosition();
    draggable->ClearCallbacks();
    const auto index = static_cast<std::int32_t>(i);
    draggable->BeginDrag().Subscribe([alive, index](Draggable&) {
      if (const auto set = alive.lock()) (*set)->OnChoiceBeginDrag(index);
    });
    draggable->EndDrag().Subscribe([alive, index](Draggable&) {
      if (const auto set = alive.lock()) (*set)->OnChoiceEndDrag(index);
    });
  }
  // A swappable set starts with choice i on point i. With 2 points and 3 choices the placements
  // are {0, 1} and choice 2 has no point. This must follow the Reset above, which would wipe it.
  if (swappable) {
    if (dropPoints.size() < count) {
      Quarn::LogUtil::LogError(Base::Format(
          "{0} drop points for {1} swappable choices; the choices beyond stand on none.",
          dropPoints.size(), count));
    }
    for (std::size_t i = 0; i < count && i < PlacedDropPoints.size(); ++i)
      PlacedDropPoints[i] = static_cast<std::int32_t>(i);
  }
}

void ChoiceSet::RecordSortingOrders(const Ref<Draggable>& draggable) {
  for (const Ref<Platform::Renderer>& renderer :
       draggable->GetComponentsInChildren<Platform::Renderer>(true)) {
    // try_emplace keeps the first order recorded. A second call while the choice is raised
    // therefore cannot store the raised order as the normal one.
    InitialSortingOrders.try_emplace(renderer, renderer->SortingOrder());
  }
}

// Renderers that were not recorded keep the order they have.
void ChoiceSet::RestoreSortingOrders(std::int32_t index) {
  const Ref<Draggable> draggable = DraggableOf(index);
  if (!draggable) return;
  for (const Ref<Platform::Renderer>& renderer :
       draggable->GetComponentsInChildren<Platform::Renderer>(true)) {
    const auto it = InitialSortingOrders.find(renderer);
    if (it != InitialSortingOrders.end()) renderer->SetSortingOrder(it->second);
  }
}

// Raises the choice above its neighbours and enlarges it. In a set without swapping it also takes
// the choice off its point, so the set no longer counts as fully placed while the choice is in the
// hand.
void ChoiceSet::OnChoiceBeginDrag(std::int32_t index) {
  const Ref<Draggable> draggable = DraggableOf(index);
  if (!draggable || !ValidChoice(index)) return;
  const std::size_t i = ChoiceSetIndex(index);
  // Recorded again here to catch renderers that were added to the choice after Initialize.
  RecordSortingOrders(draggable);
  for (const Ref<Platform::Renderer>& renderer :
       draggable->GetComponentsInChildren<Platform::Renderer>(true)) {
    // Counted from the recorded order and not the current one, so picking a choice up again in
    // mid-flight does not add the offset twice.
    renderer->SetSortingOrder(InitialSortingOrders[renderer] + LiftSortingOrderOffset);
  }
  _lifted[i] = true;
  if (!_swappable) {
    const std::int32_t point = GetDropPointIndexFromChoiceIndex(index);
    if (point >= 0) {
      PlacedDropPoints[ChoiceSetIndex(point)] = -1;
      // Tells OnChoiceEndDrag that the choice came off a point; the placement itself has just been
      // cleared.
      _dragOrigins[i] = point;
    } else {
      _dragOrigins[i] = std::nullopt;
    }
    TweenUtil::KillAndClear(Choicetweens[i], false);
  }
  // Scales from the recorded size, so repeated lifts do not make the choice grow.
  Choicetweens[i] =
      Platform::Tweens::Scale(draggable->Transform(), InitialScales[i] * LiftScale, LiftDuration);
  if (_onDragStart) _onDragStart(index, draggable);
}

// Swappable sets go by where the choice is released. In the others the outcome depends on where
// the drag began and on which points are empty.
void ChoiceSet::OnChoiceEndDrag(std::int32_t index) {
  if (!ValidChoice(index)) return;
  if (_swappable) {
    SwapRelease(index);
    return;
  }
  const std::size_t i = ChoiceSetIndex(index);
  const bool fromDropPoint = _dragOrigins[i].has_value();
  _dragOrigins[i] = std::nullopt;
  // Dragging a choice off its point takes the answer back: it goes home, although the point it
  // left is empty again.
  if (fromDropPoint) {
    SendHome(index);
    return;
  }
  // Takes the first empty point: with placements {2, -1, -1}, choice 0 goes to point 1 and they
  // become {2, 0, -1}.
  const auto free = std::find(PlacedDropPoints.begin(), PlacedDropPoints.end(), -1);
  if (free != PlacedDropPoints.end()) {
    // A single occupied point is taken over, and SendToDropPoint sends the earlier choice home.
    // With several full points it would be unclear which one to replace, so the new choice goes
    // home instead.
    SendToDropPoint(index, static_cast<std::int32_t>(free - PlacedDropPoints.begin()));
  } else if (PlacedDropPoints.size() == 1) {
    SendToDropPoint(index, 0);
  } else {
    SendHome(index);
  }
}

// LocalMove works in the space of the choice's parent, so the point's world position is converted
// into it. Without a parent, local and world positions are the same.
Vector3 ChoiceSet::LocalPositionOf(std::int32_t choice, const Ref<Platform::Transform>& point) const {
  const Ref<Draggable> draggable = DraggableOf(choice);
  if (!draggable || !point) return {};
  const Ref<Platform::Transform> parent = draggable->Transform()->Parent();
  return parent ? parent->InverseTransformPoint(point->Position()) : point->Position();
}

// Needs a valid index with a draggable, which its callers check beforehand. It moves the choice
// and, if the set was told so, brings it back to its recorded scale on the way.
Tween ChoiceSet::Fly(std::int32_t index, const Vector3& localTarget) {
  const std::size_t i = ChoiceSetIndex(index);
  const Ref<Draggable> draggable = DraggableOf(index);
  // Ends the lift or an earlier flight, so that two tweens do not pull on the same choice.
  TweenUtil::KillAndClear(Choicetweens[i], false);
  const std::weak_ptr<ChoiceSet*> alive = _alive;
  Platform::Sequence flight = Platform::Tweens::Sequence();
  flight.Append(Platform::Tweens::LocalMove(draggable->Transform(), localTarget, FlightDuration)
                    .SetEase(Platform::Ease::InOutCubic));
  if (_resetScaleOnEndDrag)
    flight.Join(Platform::Tweens::Scale(draggable->Transform(), InitialScales[i], FlightDuration));
  // The sorting order is put back only on landing, which keeps the choice above the others while
  // it flies.
  flight.InsertCallback(FlightDuration, [alive, index] {
    const auto set = alive.lock();
    if (!set) return;
    ChoiceSet& self = **set;
    if (!self.IsLifted(index)) return;
    self._lifted[ChoiceSetIndex(index)] = false;
    self.RestoreSortingOrders(index);
  });
  // Stored so that the next flight of this choice, a new Initialize or the destructor can stop it.
  Choicetweens[i] = flight;
  return flight;
}

// In a swappable set, home is the point the choice last landed on, so its placement stays.
// Otherwise the choice is removed from the points as well. The callback runs after this, and also
// for a choice pushed out by another one.
void ChoiceSet::SendHome(std::int32_t index) {
  if (!ValidChoice(index)) return;
  const Ref<Draggable> draggable = DraggableOf(index);
  if (!draggable) return;
  Fly(index, InitialPositions[ChoiceSetIndex(index)]);
  if (!_swappable) {
    for (std::int32_t& placed : PlacedDropPoints)
      if (placed == index) placed = -1;
  }
  if (_onEndDragNotCorrect) _onEndDragNotCorrect(index, draggable);
}

void ChoiceSet::SendToDropPoint(std::int32_t index, std::int32_t point) {
  // PlacedDropPoints and dropPoints are checked separately, as a point may have an entry but no
  // transform.
  if (!ValidChoice(index) || !ValidPoint(point) || ChoiceSetIndex(point) >= dropPoints.size() ||
      !dropPoints[ChoiceSetIndex(point)]) {
    Quarn::LogUtil::LogError(Base::Format("Choice {0} has no drop point {1}; it goes home.",
                                          index, point));
    SendHome(index);
    return;
  }
  const Ref<Draggable> draggable = DraggableOf(index);
  if (!draggable) return;
  const std::int32_t standing = PlacedDropPoints[ChoiceSetIndex(point)];
  // The earlier choice leaves before the new one is entered. With placements {1} and choice 0
  // arriving, they go to {-1} and then {0}, and the callback for choice 1 runs while the point is
  // empty.
  if (standing >= 0 && standing != index) SendHome(standing);
  Fly(index, LocalPositionOf(index, dropPoints[ChoiceSetIndex(point)]));
  PlacedDropPoints[ChoiceSetIndex(point)] = index;
  // This callback reports that the choice reached a point; whether its value is the right answer
  // is not looked at here.
  if (_onEndDragCorrect) _onEndDragCorrect(index, draggable);
}

// Tests whether the choice's box covers the centre of the point, in x and y only. The additional
// check is asked only when it does not, so it can widen the hit area but not narrow it. Both
// indexes must be valid.
bool ChoiceSet::HitsDropPoint(std::int32_t index, std::int32_t point) const {
  const Ref<Platform::Transform>& target = dropPoints[ChoiceSetIndex(point)];
  if (!target) return false;
  const Ref<Draggable> draggable = DraggableOf(index);
  const Ref<Platform::Component>& choice = _choiceObjects[ChoiceSetIndex(index)];
  const auto collider =
      choice ? choice->GetComponentInChildren<Platform::BoxCollider2D>(true) : nullptr;
  const Vector3 position = target->Position();
  if (collider && collider->OverlapPoint(Platform::Vector2(position.x, position.y))) return true;
  return _additionalCollisionCheck && _additionalCollisionCheck(point, draggable);
}

// Swaps the released choice with the one on the target point. With placements {0, 1, 2} and choice
// 0 released on point 2, choice 2 flies to point 0 and they become {2, 1, 0}.
void ChoiceSet::SwapRelease(std::int32_t index) {
  const Ref<Draggable> draggable = DraggableOf(index);
  if (!draggable) return;
  std::int32_t target = -1;
  // The first hit wins, so the order of dropPoints decides when a choice covers two points.
  for (std::size_t p = 0; p < dropPoints.size() && p < PlacedDropPoints.size(); ++p) {
    // A point beyond the end of DisabledDropPoints counts as enabled.
    if (p < DisabledDropPoints.size() && DisabledDropPoints[p]) continue;
    if (HitsDropPoint(index, static_cast<std::int32_t>(p))) {
      target = static_cast<std::int32_t>(p);
      break;
    }
  }
  // A miss changes no placement; the choice returns to the point it came from.
  if (target < 0) {
    SendHome(index);
    return;
  }
  const std::int32_t current = GetDropPointIndexFromChoiceIndex(index);
  // This can be the released choice itself, when it is dropped on its own point. The swap then
  // writes back the same placement, and the choice flies to that point again.
  const std::int32_t other = PlacedDropPoints[ChoiceSetIndex(target)];
  if (other >= 0 && current >= 0 && ChoiceSetIndex(current) < dropPoints.size()) {
    const std::size_t k = ChoiceSetIndex(other);
    const Ref<Draggable> otherDraggable = DraggableOf(other);
    if (otherDraggable) {
      TweenUtil::KillAndClear(Choicetweens[k], false);
      const Vector3 home = LocalPositionOf(other, dropPoints[ChoiceSetIndex(current)]);
      Choicetweens[k] = Platform::Tweens::LocalMove(otherDraggable->Transform(), home, FlightDuration)
                            .SetEase(Platform::Ease::InOutCubic);
      // Home moves along with the swap. Otherwise the next missed drop would send this choice back
      // to a point that now belongs to another.
      InitialPositions[k] = home;
    }
    PlacedDropPoints[ChoiceSetIndex(current)] = other;
  } else if (current >= 0) {
    // Nobody to swap with: the point the choice leaves becomes empty.
    PlacedDropPoints[ChoiceSetIndex(current)] = -1;
  }
  const Vector3 home = LocalPositionOf(index, dropPoints[ChoiceSetIndex(target)]);
  // Set before the flight and the callback, so later code already finds the new home.
  InitialPositions[ChoiceSetIndex(index)] = home;
  Fly(index, home);
  PlacedDropPoints[ChoiceSetIndex(target)] = index;
  if (_onEndDragCorrect) _onEndDragCorrect(index, draggable);
}

}  // namespace Velmoor::App::Classroom
