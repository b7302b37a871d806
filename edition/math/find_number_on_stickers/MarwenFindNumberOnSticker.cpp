/*
 * Runs a drag game in which stickers carrying the target number are dropped on places that show
 * numbers. Pointer events enter a sticker controller, which moves its sticker and raises events;
 * the activity controller answers them, chooses the place and hands the pair to the paws. The paws
 * work through a queue, one pair at a time, and either attach the sticker or scratch it and send
 * it home. Once all stickers are attached, completion follows after a delay. Stickers must be
 * created before places, since their count decides how many places get the target number.
 */
#include "edition/math/find_number_on_stickers/MarwenFindNumberOnSticker.h"

#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "edition/math/place_to_right_position/MarwenPlacementHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::FindNumberOnStickers {

using Placement::PlayOneShot;
using Placement::ScreenPoint;
using Placement::Shuffled;
using Placement::WithAlpha;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// The hash is made on the first call and kept, so StringToHash runs neither during static
// initialisation nor again for each animation; the two ids below work the same way.
const int& RaisedId() {
  static const int id = Platform::Animator::StringToHash("Raised");
  return id;
}
const int& StickOnId() {
  static const int id = Platform::Animator::StringToHash("StickOn");
  return id;
}
const int& ScratchId() {
  static const int id = Platform::Animator::StringToHash("Scratch");
  return id;
}

// Lookup that answers null for an index outside the list. The sign is tested before the cast,
// because -1 as size_t would turn into a huge number. Callers either test the result or, for a
// sprite, pass the null on.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)]
             : Ref<T>();
}

}  // namespace

// ---- place ----

MarwenStickerPlaceController::MarwenStickerPlaceController(
    Ref<MarwenStickerPlaceHierarchy> hierarchy, std::int32_t number, bool isTarget)
    : _hierarchy(std::move(hierarchy)), number_(number), isTarget_(isTarget) {
  if (_hierarchy->Label)
    _hierarchy->Label->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(number));
}

Vector3 MarwenStickerPlaceController::Position() const {
  return _hierarchy ? _hierarchy->Transform()->Position() : Vector3::Zero();
}

// ---- sticker ----

MarwenStickerController::MarwenStickerController(Ref<MarwenStickerHierarchy> hierarchy,
                                                 std::int32_t number, std::int32_t backKind,
                                                 Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)), _camera(std::move(camera)), backKind_(backKind) {
  // From here on _hierarchy is used without a check, so the sticker has to be built with an
  // existing component.
  _transform = _hierarchy->Transform();
  if (_hierarchy->BackSprite)
    _hierarchy->BackSprite->SetSprite(At(_hierarchy->UnstuckBackSprites, backKind_));
  // Scratch marks start fully transparent instead of inactive, so AddScratch and the fade out need
  // to change nothing but their alpha.
  for (const auto& scratch : _hierarchy->Scratches)
    if (scratch) scratch->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (_hierarchy->Label) _hierarchy->Label->SetText("<sprite=" + std::to_string(number) + ">");
  // Position and sorting order are read once, before any drag can change them. MoveBack returns to
  // this position, the hint starts from it, and the held and released orders are offsets from this
  // order.
  _startPosition = _transform->Position();
  if (_hierarchy->SortingGroup) initialOrder_ = _hierarchy->SortingGroup->SortingOrder();
  Subscribe();
  AddDisposable([this] { Unsubscribe(); });
}

// Disposes while the members still exist: the registered Unsubscribe reads _hierarchy, which would
// already be gone by the time a base class destructor runs.
MarwenStickerController::~MarwenStickerController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenStickerController::Position() const { return _transform->Position(); }

void MarwenStickerController::SetSortingOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

// Clears first, so that a repeated call, such as the one at the end of MoveBack, does not leave
// two handlers on one event and move the sticker twice per drag.
void MarwenStickerController::Subscribe() {
  Unsubscribe();
  const auto& draggable = _hierarchy->DraggableBehaviour;
  if (!draggable) return;
  draggable->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
    if (_isDragDisabled) return;
    // Turns off the event system's drag threshold for this press, so the drag begins with the
    // first small movement and the sticker does not lag behind the finger.
    data.SetUseDragThreshold(false);
    OnHandlePointerDown(ScreenPoint(data));
  });
  draggable->BeginDrag.Subscribe(
      [this](Platform::PointerEventData& data) { OnHandleBeginDrag(ScreenPoint(data)); });
  draggable->Drag.Subscribe(
      [this](Platform::PointerEventData& data) { OnHandleDrag(ScreenPoint(data)); });
  draggable->EndDrag.Subscribe(
      [this](Platform::PointerEventData& data) { OnHandleEndDrag(ScreenPoint(data)); });
}

// Clears the events as a whole, not just this controller's handlers, so other code must not rely
// on its own subscriptions to the same draggable. A sticker without a draggable is left alone.
void MarwenStickerController::Unsubscribe() {
  const auto& draggable = _hierarchy->DraggableBehaviour;
  if (!draggable) return;
  draggable->PointerDown.Clear();
  draggable->BeginDrag.Clear();
  draggable->Drag.Clear();
  draggable->EndDrag.Clear();
}

// Without a camera the screen point is used as it is, so drag distances are then in pixels.
Vector3 MarwenStickerController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

// Starts the drag state that the later handlers test. The pointer is remembered before Taken is
// raised, so the first DragTo has a point to measure from, and the raised order puts the sticker
// above its resting layer.
void MarwenStickerController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled) return;
  _pointerDown.Raise(position);
  isDragging_ = true;
  lastPointer_ = position;
  SetSortingOrder(initialOrder_ + HeldOrder);
  Taken.Raise(*this);
}

// Moves by the pointer's change since the last call instead of jumping to the pointer, so the spot
// where the sticker was gripped stays under the finger. With the sticker at x = 2 and the pointer
// going from 2.3 to 3.3 in world units, the sticker ends at 3. lastPointer_ stays in screen units,
// and both points are converted anew on each call.
void MarwenStickerController::DragTo(const Vector3& screen) {
  const Vector3 delta = ToWorld(screen) - ToWorld(lastPointer_);
  _transform->SetPosition(_transform->Position() + delta);
  lastPointer_ = screen;
  Moved.Raise(*this);
}

void MarwenStickerController::OnHandleBeginDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _beginDrag.Raise(position);
  if (isDragging_) DragTo(position);
}

void MarwenStickerController::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _dragEvent.Raise(position);
  if (isDragging_) DragTo(position);
}

// The last movement is applied before Dropped is raised, because HandleDropped measures from the
// sticker's position at that moment. That handler starts a move which later restores
// initialOrder_; ReleasedOrder, set after it returns, covers the time until then.
void MarwenStickerController::OnHandleEndDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _endDrag.Raise(position);
  if (!isDragging_) return;
  DragTo(position);
  Dropped.Raise(*this);
  SetSortingOrder(initialOrder_ + ReleasedOrder);
  isDragging_ = false;
}

// Subscribe does not connect a pointer up event; releasing after a drag is handled by
// OnHandleEndDrag.
void MarwenStickerController::OnHandlePointerUp(const Vector3&, bool) {
  throw Base::NotImplementedException("MarwenStickerController.OnHandlePointerUp");
}

// Input is cut off first, so the sticker cannot be taken again on its way or while it waits for
// the paw. It comes back only through MoveBack; an attached sticker stays without handlers.
void MarwenStickerController::MoveToPlace(MarwenStickerPlaceController& place) {
  Unsubscribe();
  // Claimed before the flight starts, so another sticker dropped meanwhile finds this place taken.
  place.SetBusy(true);
  const Vector3 target = place.Position();
  // Dividing by the speed keeps the pace equal for near and far drops: twice the distance takes
  // twice the time.
  const float seconds = Vector3::Distance(Position(), target) / TravelSpeed;
  AddDisposable(Platform::Tweens::Move(_transform, target, seconds)
                    .SetEase(Platform::Ease::Linear)
                    .OnComplete([this] { SetSortingOrder(initialOrder_); }));
}

// Serves a drop beside all places as well as the return after a scratch. The sticker accepts no
// input during the flight.
void MarwenStickerController::MoveBack() {
  Unsubscribe();
  AddDisposable(
      Platform::Tween(Platform::Tweens::Sequence()
                          .Append(Platform::Tweens::Move(_transform, _startPosition, BackSeconds)
                                      .SetEase(Platform::Ease::OutBack))
                          .AppendCallback([this] {
                            // Order and input return only at the end of the flight, so the sticker
                            // stays in front while moving and cannot be caught halfway.
                            SetSortingOrder(initialOrder_);
                            Subscribe();
                          })));
}

// isPlaced_ is set before Placed is raised, so a handler that looks for loose stickers no longer
// counts this one. The back sprite changes from the unstuck picture to the stuck one of the same
// kind.
void MarwenStickerController::Attach() {
  isPlaced_ = true;
  if (_hierarchy->BackSprite)
    _hierarchy->BackSprite->SetSprite(At(_hierarchy->BackSprites, backKind_));
  Placed.Raise(*this);
}

// The index is the side of the paw, 0 or 1. If there is no mark for that side, nothing happens.
void MarwenStickerController::AddScratch(std::int32_t index, float alpha) {
  if (const auto scratch = At(_hierarchy->Scratches, index))
    scratch->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, alpha));
}

// Fades both marks and then sends the sticker home, so it does not arrive scratched.
void MarwenStickerController::HideScratchesAndMoveBack() {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  bool fading = false;
  for (std::int32_t index : {0, 1}) {
    const Ref<Platform::SpriteRenderer> scratch = At(_hierarchy->Scratches, index);
    if (!scratch) continue;
    fading = true;
    // Inserted at time 0 instead of appended, so the two fades run together and take one
    // ScratchFadeSeconds, not two.
    sequence = sequence.Insert(
        0.0f, Platform::Tweens::ToTarget(
                  scratch, [scratch] { return scratch->Color().a; },
                  [scratch](float alpha) { scratch->SetColor(WithAlpha(scratch->Color(), alpha)); },
                  0.0f, ScratchFadeSeconds));
  }
  // Without marks the fade still takes its time before the sticker goes home.
  if (!fading) sequence = sequence.AppendInterval(ScratchFadeSeconds);
  sequence = sequence.AppendCallback([this] { MoveBack(); });
  AddDisposable(Platform::Tween(sequence));
}

// Makes the ghost that the hint drags about. It is cloned from the live sticker and put at the
// sticker's current position; the caller owns the copy.
Ref<GameObject> MarwenStickerController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(_hierarchy->GameObject());
  copy->Transform()->SetPosition(Position());
  if (const auto sticker = copy->GetComponent<MarwenStickerHierarchy>()) {
    // With its collider off, the ghost cannot catch a press meant for the real sticker.
    if (sticker->DraggableBehaviour)
      if (const auto collider =
              sticker->DraggableBehaviour->GameObject()->GetComponent<Platform::Collider2D>())
        collider->SetEnabled(false);
    if (sticker->SortingGroup) sticker->SortingGroup->SetSortingOrder(CopyOrder);
  }
  return copy;
}

// The value runs from 0 to 1 and is scaled by CopyAlpha, so even at 1 the ghost is no more opaque
// than CopyAlpha; at 0.5 it has half of that. Static, since it works on the copy and not on this
// sticker.
void MarwenStickerController::DoFade(const Ref<GameObject>& object, float value) {
  if (!object) return;
  const auto sticker = object->GetComponent<MarwenStickerHierarchy>();
  if (!sticker) return;
  const float alpha = value * CopyAlpha;
  if (sticker->Label) sticker->Label->SetColor(WithAlpha(sticker->Label->Color(), alpha));
  if (sticker->BackSprite)
    sticker->BackSprite->SetColor(WithAlpha(sticker->BackSprite->Color(), alpha));
}

// ---- paws ----

MarwenFindNumberOnStickersPawsController::MarwenFindNumberOnStickersPawsController(
    std::vector<Ref<MarwenFindNumberOnStickerPawHierarchy>> paws)
    : _paws(std::move(paws)) {
  // Adds an entry for a missing paw too, so that both lists keep the same indices and
  // _startPositions[side] belongs to _paws[side].
  for (const auto& paw : _paws)
    _startPositions.push_back(paw && paw->PawTransform ? paw->PawTransform->Position()
                                                       : Vector3::Zero());
}

MarwenFindNumberOnStickersPawsController::~MarwenFindNumberOnStickersPawsController() {
  if (!IsDisposed()) Dispose();
}

void MarwenFindNumberOnStickersPawsController::Raise(std::size_t paw, bool raised) {
  if (paw < _paws.size() && _paws[paw])
    Velmoor::Lib::Extensions::Extensions::TrySetBool(_paws[paw]->PawAnimator, RaisedId(), raised);
}

void MarwenFindNumberOnStickersPawsController::SetActive(const MarwenStickerController& sticker) {
  // The paws keep to their work while a drop waits.
  if (!_queue.empty()) return;
  // Side 0 serves negative x and side 1 the rest, with x = 0 going to side 1. ProcessNextTarget
  // splits the places the same way, so the two must be changed together.
  const std::size_t side = sticker.Position().x < 0.0f ? 0 : 1;
  Raise(side, true);
  Raise(1 - side, false);
}

void MarwenFindNumberOnStickersPawsController::Dropped() {
  Raise(0, false);
  Raise(1, false);
}

// The pair being worked on stays at the front until its sequence ends, so a size of 1 after the
// push means the paws were idle. A first drop starts at once; a second one makes the size 2 and
// waits for the callback that pops the first.
void MarwenFindNumberOnStickersPawsController::OnPlace(MarwenStickerController& sticker,
                                                       MarwenStickerPlaceController& place) {
  _queue.push_back({&sticker, &place});
  if (_queue.size() == 1) ProcessNextTarget();
}

// Builds the whole animation for the front pair as one sequence: reach, stick or scratch, rest,
// return, next pair. It needs a non-empty queue. The pointers in the pair are not owned; the
// activity controller keeps stickers and places in its lists.
void MarwenFindNumberOnStickersPawsController::ProcessNextTarget() {
  const TargetParams target = _queue.front();
  MarwenStickerController* sticker = target.Sticker;
  MarwenStickerPlaceController* place = target.Place;
  const std::size_t side = place->Position().x < 0.0f ? 0 : 1;
  // Used without a null check: Playable has already refused a template that lacks either of the
  // first two paws.
  const auto& paw = _paws[side];
  const Ref<Platform::Transform> pawTransform = paw->PawTransform;
  const Ref<Platform::Animator> animator = paw->PawAnimator;
  const bool right = place->IsTarget();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (pawTransform)
    sequence = sequence.Append(Platform::Tweens::Move(pawTransform, place->Position(), ReachSeconds)
                                   .SetEase(Platform::Ease::Linear));
  sequence = sequence.AppendCallback([animator, right] {
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(animator,
                                                        right ? StickOnId() : ScratchId());
  });
  if (right) {
    // The sticker counts as attached only after StickSeconds, when the animation has had its time,
    // and not at the moment of the drop.
    sequence = sequence.AppendInterval(StickSeconds).AppendCallback([this, sticker] {
      Dropped();
      sticker->Attach();
    });
  } else {
    // A wrong place is free again as soon as the paw sets off.
    place->SetBusy(false);
    // The mark is on the side of the paw that did the work. It shows at half strength after one
    // ScratchStepSeconds and at full strength after two; the sticker sets off for home only once
    // ScratchEndSeconds have passed as well.
    const auto scratchSide = static_cast<std::int32_t>(side);
    sequence =
        sequence.AppendInterval(ScratchStepSeconds)
            .AppendCallback([this, sticker, scratchSide] {
              Dropped();
              sticker->AddScratch(scratchSide, 0.5f);
            })
            .AppendInterval(ScratchStepSeconds)
            .AppendCallback([sticker, scratchSide] { sticker->AddScratch(scratchSide, 1.0f); })
            .AppendInterval(ScratchEndSeconds)
            .AppendCallback([sticker] { sticker->HideScratchesAndMoveBack(); });
  }
  sequence = sequence.AppendInterval(RestSeconds);
  if (pawTransform)
    sequence =
        sequence.Append(Platform::Tweens::Move(pawTransform, _startPositions[side], ReachSeconds)
                            .SetEase(Platform::Ease::Linear));
  // Popped at the very end, after the paw is back, because OnPlace takes a non-empty queue as a
  // sign of work in progress. Popping earlier would let a new drop start a second sequence on top
  // of this one.
  sequence = sequence.AppendCallback([this] {
    _queue.pop_front();
    if (!_queue.empty()) ProcessNextTarget();
  });
  AddDisposable(Platform::Tween(sequence));
}

// ---- activity controller ----

MarwenFindNumberOnSticker::MarwenFindNumberOnSticker(Ref<GameObject> objectTemplate) {
  // Both failures throw, so a constructed controller has an object and a hierarchy, and the other
  // methods use them without checks.
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenFindNumberOnSticker] No stickers template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenFindNumberOnStickerHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenFindNumberOnSticker] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenFindNumberOnStickerHierarchy");
}

MarwenFindNumberOnSticker::~MarwenFindNumberOnSticker() {
  if (!IsDisposed()) Dispose();
}

// Checks what the later steps take for granted and logs the first problem found. There must be a
// place for every sticker and two paws; spare places also need at least one number other than the
// target, or CreateTargets would pick from an empty list. With 3 stickers and 3 places that last
// test is skipped, as no wrong place exists.
bool MarwenFindNumberOnSticker::Playable() {
  const auto stickers = _object->GetComponentsInChildren<MarwenStickerHierarchy>();
  const auto places = _object->GetComponentsInChildren<MarwenStickerPlaceHierarchy>();
  std::string why;
  if (stickers.empty())
    why = "has no sticker";
  else if (places.size() < stickers.size())
    why = "has " + std::to_string(places.size()) + " places for " +
          std::to_string(stickers.size()) + " stickers";
  else if (_hierarchy->Paws.size() < 2 || !_hierarchy->Paws[0] || !_hierarchy->Paws[1])
    why = "has fewer than two paws";
  else if (places.size() > stickers.size() &&
           MarwenActivityHelper::GetOtherNumbers(ActivityDescription->MaxNumber,
                                                 {ActivityDescription->TargetNumber})
               .empty())
    why = "has wrong places but no number up to " + std::to_string(ActivityDescription->MaxNumber) +
          " other than the target";
  if (why.empty()) return true;
  LogUtil::LogError("[MarwenFindNumberOnSticker] The template " + _object->Name() + " " + why +
                    ": it cannot be played");
  return false;
}

void MarwenFindNumberOnSticker::OnInit() {
  if (!Playable()) {
    // Nothing sensible to play: the pass button lets the child go on.
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  // The order matters: CreateTargets reads the number of stickers, and the hint picks from both
  // lists. The sticker handlers use _paws, which is set before this method returns and thus before
  // a pointer event can arrive.
  CreateStickers();
  CreateTargets();
  _paws =
      AddDisposable(std::make_shared<MarwenFindNumberOnStickersPawsController>(_hierarchy->Paws));
  PlayIntroConversation();
  StartTutorial(0.0f);
}

// Gives every sticker the same target number and connects its four events to this controller. The
// subscriptions are registered as disposables because their handlers capture this.
void MarwenFindNumberOnSticker::CreateStickers() {
  const auto camera = MarwenContext()->Camera();
  std::int32_t index = 0;
  for (const auto& hierarchy : _object->GetComponentsInChildren<MarwenStickerHierarchy>()) {
    // index % 2 alternates the two kinds of back through the list: 0, 1, 0, 1.
    auto sticker = AddDisposable(std::make_shared<MarwenStickerController>(
        hierarchy, ActivityDescription->TargetNumber, index % 2, camera));
    ++index;
    AddDisposable(
        sticker->Taken.Subscribe([this](MarwenStickerController& taken) { HandleTaken(taken); }));
    AddDisposable(sticker->Moved.Subscribe(
        [this](MarwenStickerController& moved) { _paws->SetActive(moved); }));
    AddDisposable(sticker->Dropped.Subscribe(
        [this](MarwenStickerController& dropped) { HandleDropped(dropped); }));
    AddDisposable(sticker->Placed.Subscribe(
        [this](MarwenStickerController& placed) { HandlePlaced(placed); }));
    _stickers.push_back(std::move(sticker));
  }
}

// Shuffles the places and then gives numbers by index, so the right ones lie somewhere else from
// round to round while their count stays fixed.
void MarwenFindNumberOnSticker::CreateTargets() {
  const auto places = Shuffled(_object->GetComponentsInChildren<MarwenStickerPlaceHierarchy>());
  const std::int32_t target = ActivityDescription->TargetNumber;
  const std::vector<int> others =
      MarwenActivityHelper::GetOtherNumbers(ActivityDescription->MaxNumber, {target});
  for (std::size_t i = 0; i < places.size(); ++i) {
    // As many places are right as there are stickers. With 3 stickers and 5 places, the shuffled
    // indices 0 to 2 show the target and 3 and 4 each draw another number; the two draws may give
    // the same one.
    const bool isTarget = i < _stickers.size();
    const std::int32_t number = isTarget ? target
                                         : others[static_cast<std::size_t>(Platform::Random::Range(
                                               0, static_cast<int>(others.size())))];
    _places.push_back(std::make_shared<MarwenStickerPlaceController>(places[i], number, isTarget));
  }
  // Logs the result of the shuffle, for example "4 at x -1.5, 7 at x 2", with at most two
  // decimals.
  std::string shown;
  for (const auto& place : _places)
    shown += (shown.empty() ? "" : ", ") + std::to_string(place->Number()) + " at x " +
             Base::Format("{0:0.##}", place->Position().x);
  LogUtil::Log("[MarwenFindNumberOnSticker] Places " + shown);
}

void MarwenFindNumberOnSticker::PlayPhrase(bool right) {
  Placement::PlayAnswerPhrase(*this, right);
}

// A touch ends the hint at once, so the ghost hand does not compete with the child's own drag.
void MarwenFindNumberOnSticker::HandleTaken(MarwenStickerController& sticker) {
  _tutorial.DisposeValue();
  _paws->SetActive(sticker);
  PlayOneShot(_hierarchy->AudioSource, _hierarchy->StickerTakeAudioClip);
}

void MarwenFindNumberOnSticker::HandleDropped(MarwenStickerController& sticker) {
  PlayOneShot(_hierarchy->AudioSource, _hierarchy->StickerPutAudioClip);
  MarwenStickerPlaceController* place = nullptr;
  // Takes the first free place within reach in list order, not the nearest one. Squared lengths
  // are compared, which saves the root: an offset of (0.3, 0.4) counts as 0.25, so DropRadiusSqr
  // has to be a squared radius too.
  for (const auto& candidate : _places) {
    if (candidate->IsBusy()) continue;
    if ((candidate->Position() - sticker.Position()).SqrMagnitude() < DropRadiusSqr) {
      place = candidate.get();
      break;
    }
  }
  if (!place) {
    sticker.MoveBack();
    StartTutorial(TutorialDelay);
    _paws->Dropped();
    return;
  }
  // Must come before OnPlace. This call marks the place busy, and for a wrong place OnPlace may
  // free it again at once; in the reverse order the place would stay busy for good.
  sticker.MoveToPlace(*place);
  if (!place->IsTarget()) {
    PlayHeroesAnimation(false);
    PlayPhrase(false);
    AddMistake();
    // The place is still marked busy here, so the new hint cannot choose the one that was just
    // wrong.
    StartTutorial(TutorialDelay);
  } else if (stuck_ < static_cast<std::int32_t>(_stickers.size()) - 1) {
    StartTutorial(TutorialDelay);
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
  }
  // Last, because with idle paws this call already builds and starts the sequence for the pair.
  _paws->OnPlace(sticker, *place);
}

// Counts attached stickers. An attached sticker takes no more input and cannot be attached twice,
// so the count meets the total once and the ending below runs a single time.
void MarwenFindNumberOnSticker::HandlePlaced(MarwenStickerController&) {
  ++stuck_;
  if (stuck_ != static_cast<std::int32_t>(_stickers.size())) return;
  // A hint started by a quick earlier drop would point at a wrong place once all is done.
  _tutorial.DisposeValue();
  PlayHeroesAnimation(true);
  PlayPhrase(true);
  // Readiness is reported at once, completion only after CompleteDelay, which leaves time for the
  // praise.
  InvokeReadyToComplete();
  AddDisposable(Platform::Tweens::DelayedCall(
      CompleteDelay, [this] { InvokeCompleted(); }, false));
}

// Replaces the current hint, so there is at most one. A loose sticker and a free place are drawn
// at random; if either is lacking, or there is no hand, no hint is shown.
void MarwenFindNumberOnSticker::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  std::vector<MarwenStickerController*> loose;
  for (const auto& sticker : _stickers)
    if (!sticker->IsPlaced()) loose.push_back(sticker.get());
  std::vector<MarwenStickerPlaceController*> free;
  for (const auto& place : _places)
    if (!place->IsBusy()) free.push_back(place.get());
  if (loose.empty() || free.empty() || !_hierarchy->TutorialHand) return;
  MarwenStickerController* sticker = Shuffled(loose).front();
  MarwenStickerPlaceController* place = Shuffled(free).front();
  auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      _hierarchy->TutorialHand, TutorialRepeat, sticker->StartPosition(), place->Position()));
  // The ghost is created with alpha 0, so it does not flash up before its fade in. The last
  // callback turns the progress around: at t = 0.25 of the fade out it passes 0.75. The captured
  // sticker pointer stays valid through _stickers.
  hint->AppendUnderlineObject(
      [sticker] {
        const Ref<GameObject> copy = sticker->GetCopy();
        MarwenStickerController::DoFade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float t) { MarwenStickerController::DoFade(copy, t); },
      [](Ref<GameObject> copy, float t) { MarwenStickerController::DoFade(copy, 1.0f - t); });
  _tutorial.SetValue(hint);
  hint->Show(delay);
}

// ---- state ----

MarwenFindNumberOnStickerActivityState::MarwenFindNumberOnStickerActivityState(
    Ref<MarwenFindNumberOnStickerActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenFindNumberOnStickerActivityState::~MarwenFindNumberOnStickerActivityState() {
  if (!IsDisposed()) Dispose();
}

// Sets up the environment first, then loads the template and starts the controller with it; until
// then _controller is empty.
void MarwenFindNumberOnStickerActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenFindNumberOnSticker>(
      reference.Path(), LoadTemplate(Name, reference, "activity template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::FindNumberOnStickers
