/*
 * Runs an activity in which stickers showing a letter are put on the objects that belong to it, by
 * dragging a sticker or by clicking an object. The state loads the template and starts the main
 * controller, which clones it and builds one controller per object and one sticker per matching
 * object. Both ways lead to the sticker's MoveToPlace; its landing raises Attached, the object
 * then reacts and raises Completed, and the main controller answers with sounds, a mistake, a new
 * hint or the finish. Objects and stickers do not know the main controller and reach it through
 * events.
 */
#include "edition/english/mark_object/MarwenMarkObjectActivity.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::MarkObject {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

namespace {

// Being noreturn, it lets the constructor use a pointer straight after its check without an else
// branch.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenMarkObjectController] " + why);
}

// A null draggable counts as having no collider, so one call covers both conditions.
bool HasCollider(const Ref<SimpleDraggableBehaviour>& draggable) {
  return draggable && draggable->GameObject()->GetComponent<Platform::Collider2D>();
}

// The z is fixed at 0, so the two pointer points that DragTo converts and subtracts share the same
// depth value.
Vector3 Screen(const Platform::PointerEventData& data) {
  return Vector3(data.Position().x, data.Position().y, 0.0f);
}

}  // namespace

// The trigger names are hashed once for the class, not on each animation call.
const int MarwenMarkObjectItemController::ActionId = Platform::Animator::StringToHash("Action");
const int MarwenMarkObjectItemController::RightId = Platform::Animator::StringToHash("Right");
const int MarwenMarkObjectItemController::WrongId = Platform::Animator::StringToHash("Wrong");
const int MarwenMarkObjectItemController::DisabledId = Platform::Animator::StringToHash("Disabled");

// ---- object ----

MarwenMarkObjectItemController::MarwenMarkObjectItemController(
    Ref<MarwenMarkObjectItemHierarchy> hierarchy, bool isTarget,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _hierarchy(std::move(hierarchy)),
      _conversationPlayer(std::move(conversationPlayer)),
      _isTarget(isTarget) {
  // The speaker button is optional, so _speakerButtonController can stay null and has to be tested
  // before use. The click handler tests the conversation player too, as an activity may have none.
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButtonController = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButtonController->Clicked.Subscribe(
        [this](SpeakerButtonController&,
               const SpeakerButtonController::LinkedSoundReference& clip) {
          if (_conversationPlayer) _conversationPlayer->Play(clip);
        }));
  }
  const auto& draggable = _hierarchy->SimpleDraggableBehaviour;
  AssignHandler(draggable->PointerDown,
                [this](Platform::PointerEventData& data) { HandlePointerDown(data); });
  AssignHandler(draggable->PointerUp,
                [this](Platform::PointerEventData& data) { HandlePointerUp(data); });
  // The pointer handlers capture a bare this, so they must be cleared when the controller is
  // disposed, or the draggable could call into a dead object.
  AddDisposable([this] { Unsubscribe(); });
  // Kept before any press changes the scale: HandlePointerDown multiplies this value and
  // StickerAttached goes back to it.
  _startScale = _hierarchy->Transform()->LocalScale();
}

MarwenMarkObjectItemController::~MarwenMarkObjectItemController() {
  // Covers an owner that drops the controller without disposing it; the check keeps the clean-up
  // from running twice.
  if (!IsDisposed()) Dispose();
}

const MarwenConversationPlayer::ClipReference& MarwenMarkObjectItemController::LinkedSound() const {
  // The method returns a reference, so the empty clip must outlive the call and is therefore
  // static.
  static const MarwenConversationPlayer::ClipReference none;
  return _hierarchy->SpeakerButtonHierarchy ? _hierarchy->SpeakerButtonHierarchy->LinkedSound
                                            : none;
}

Vector3 MarwenMarkObjectItemController::Position() const {
  return _hierarchy->Transform()->Position();
}

Vector3 MarwenMarkObjectItemController::StickerPosition() const {
  // Without a place of its own for the sticker, the object's own position serves as the landing
  // point.
  return _hierarchy->StickerPosition ? _hierarchy->StickerPosition->Position() : Position();
}

void MarwenMarkObjectItemController::ScaleRoot(const Vector3& scale) {
  // Press, restore and shrink tweens all go through the one _token slot. An object without a Root
  // just does not scale.
  if (_hierarchy->Root)
    _token.SetValue(AddDisposable(Platform::Tweens::Scale(_hierarchy->Root, scale, ScaleSeconds)));
}

// Reached from a click, a sticker on its way, Hide and disposal, often more than one of them for
// the same object, so a repeated call must do no harm.
void MarwenMarkObjectItemController::Unsubscribe() {
  const auto& draggable = _hierarchy->SimpleDraggableBehaviour;
  if (!draggable) return;
  draggable->PointerDown.Clear();
  draggable->PointerUp.Clear();
}

void MarwenMarkObjectItemController::HandlePointerDown(Platform::PointerEventData&) {
  // The press scale stays until a sticker lands, when StickerAttached either restores the start
  // scale or shrinks the object to nothing.
  ScaleRoot(_startScale * PressScale);
  PointerDown.Raise();
}

void MarwenMarkObjectItemController::HandlePointerUp(Platform::PointerEventData&) {
  // Handlers go first, so one object gives at most one click.
  Unsubscribe();
  if (_speakerButtonController) _speakerButtonController->Hide(SpeakerButtonSeconds);
  // Must be set before Clicked is raised: from then on HandleStickerDropped passes this object
  // over, and a dragged sticker cannot land on it while the clicked one is in flight.
  _isBusy = true;
  Clicked.Raise(*this);
}

bool MarwenMarkObjectItemController::IsOver(const Vector3& position) const {
  const auto& draggable = _hierarchy->SimpleDraggableBehaviour;
  if (!draggable) return false;
  const auto collider = draggable->GameObject()->GetComponent<Platform::Collider2D>();
  // The test is flat: z is ignored, and the point is in world units, as it comes from a sticker's
  // transform.
  return collider && collider->OverlapPoint(Platform::Vector2(position.x, position.y));
}

// Called when a sticker has landed. A target plays its action and returns to its start scale; a
// wrong object shrinks away and sends the sticker home. Both end up completed, so neither takes a
// second sticker.
void MarwenMarkObjectItemController::StickerAttached(MarwenMarkObjectStickerController& sticker) {
  if (_speakerButtonController) _speakerButtonController->Hide(SpeakerButtonSeconds);
  if (_isTarget) {
    Extensions::TrySetTrigger(_hierarchy->Animator, ActionId);
    ScaleRoot(_startScale);
    Extensions::TrySetTrigger(_hierarchy->SignAnimator, RightId);
  } else {
    ScaleRoot(Vector3::Zero());
    Extensions::TrySetTrigger(_hierarchy->SignAnimator, WrongId);
    // The Disabled trigger waits for DisableDelay so that the Wrong animation has time to show
    // first.
    AddDisposable(Platform::Tweens::DelayedCall(
        DisableDelay, [this] { Extensions::TrySetTrigger(_hierarchy->SignAnimator, DisabledId); }));
    if (_hierarchy->StickerPosition)
      AddDisposable(Platform::Tweens::Scale(_hierarchy->StickerPosition, 0.0f, ScaleSeconds));
    // The sticker is not used up by a wrong object; once home it can be dragged again.
    sticker.MoveBack();
  }
  // Set before the event, because the handler of Completed calls IsAllCompleted and StartTutorial,
  // which both read it.
  _isCompleted = true;
  Completed.Raise(*this);
}

// Clears away an object that was left unmarked when the activity finishes. It neither marks the
// object completed nor raises Completed, so it does not count as an answer.
void MarwenMarkObjectItemController::Hide() {
  Unsubscribe();
  if (_speakerButtonController) _speakerButtonController->Hide(SpeakerButtonSeconds);
  if (_hierarchy->StickerPosition)
    AddDisposable(Platform::Tweens::Scale(_hierarchy->StickerPosition, 0.0f, ScaleSeconds));
  ScaleRoot(Vector3::Zero());
}

// ---- sticker ----

MarwenMarkObjectStickerController::MarwenMarkObjectStickerController(
    const Ref<MarwenMarkObjectStickerHierarchy>& sticker, const Vector3& position,
    const std::string& labelText, Ref<Platform::Camera> camera,
    std::shared_ptr<MarwenSoundPlayer> soundPlayer)
    : _camera(std::move(camera)), _soundPlayer(std::move(soundPlayer)) {
  const Ref<GameObject> original = sticker->GameObject();
  // Each controller works on its own clone, placed under the template's parent and registered for
  // disposal with the controller. The template itself is left as it was.
  const Ref<GameObject> clone =
      Platform::Object::Instantiate(original, original->Transform()->Parent(), true);
  AddDisposable(clone);
  _transform = clone->Transform();
  _transform->SetPosition(position);
  _hierarchy = clone->GetComponent<MarwenMarkObjectStickerHierarchy>();
  if (_hierarchy->Label) _hierarchy->Label->SetText(labelText);
  _startPosition = position;
  // The base order: drag, flight and drop offsets are added to this stored value, never to the
  // current one, so they do not pile up over repeated drags.
  if (_hierarchy->SortingGroup) _sortingOrder = _hierarchy->SortingGroup->SortingOrder();
  Subscribe();
  AddDisposable([this] { Unsubscribe(); });
}

MarwenMarkObjectStickerController::~MarwenMarkObjectStickerController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenMarkObjectStickerController::Position() const {
  // Falls back to the origin when there is no transform.
  return _transform ? _transform->Position() : Vector3::Zero();
}

void MarwenMarkObjectStickerController::SetSortingOrder(int order) {
  if (_hierarchy && _hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

void MarwenMarkObjectStickerController::PlayClip(const Ref<Platform::AudioClip>& clip) {
  // Both the clip and the sound player are optional; lacking either, the sticker works silently.
  if (!clip || !_soundPlayer) return;
  const auto playback = _soundPlayer->Create(clip, MarwenSoundPlayer::Channel::Sound);
  // The playback is handed to _playbacks before it starts, so that it does not depend on this
  // local variable.
  _playbacks.Keep(*this, playback);
  playback->Play(false);
}

// Called by the constructor and again by MoveBack, since MoveToPlace and MoveBack take the
// handlers away for the time of the movement.
void MarwenMarkObjectStickerController::Subscribe() {
  const auto& draggable = _hierarchy->DraggableBehaviour;
  AssignHandler(draggable->PointerDown, [this](Platform::PointerEventData& data) {
    // The first movement already drags.
    data.SetUseDragThreshold(false);
    OnHandlePointerDown(Screen(data));
  });
  AssignHandler(draggable->BeginDrag,
                [this](Platform::PointerEventData& data) { OnHandleBeginDrag(Screen(data)); });
  AssignHandler(draggable->Drag,
                [this](Platform::PointerEventData& data) { OnHandleDrag(Screen(data)); });
  AssignHandler(draggable->EndDrag,
                [this](Platform::PointerEventData& data) { OnHandleEndDrag(Screen(data)); });
}

void MarwenMarkObjectStickerController::Unsubscribe() {
  // Runs as a disposal step as well, so it accepts a missing hierarchy or draggable.
  if (!_hierarchy || !_hierarchy->DraggableBehaviour) return;
  const auto& draggable = _hierarchy->DraggableBehaviour;
  draggable->PointerDown.Clear();
  draggable->BeginDrag.Clear();
  draggable->Drag.Clear();
  draggable->EndDrag.Clear();
}

void MarwenMarkObjectStickerController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled) return;
  _pointerDown.Raise(position);
  // Arms the drag: begin, move and end events shift the sticker only while this flag is set, and
  // OnHandleEndDrag clears it.
  _dragNotLocked = true;
  // DragTo works with differences, so it needs this starting point; a value left from an earlier
  // drag would make the sticker jump.
  _lastPointerPosition = Platform::Vector2(position.x, position.y);
  SetSortingOrder(_sortingOrder + DragSortingOffset);
  Taken.Raise(*this);
}

void MarwenMarkObjectStickerController::OnHandleBeginDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  PlayClip(_hierarchy->TakeSound);
  _beginDrag.Raise(position);
  // The pointer may already have moved between the press and this event, and this call makes up
  // that distance.
  if (_dragNotLocked) DragTo(position);
}

void MarwenMarkObjectStickerController::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _dragEvent.Raise(position);
  if (_dragNotLocked) DragTo(position);
}

void MarwenMarkObjectStickerController::OnHandleEndDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _endDrag.Raise(position);
  // An end without a press that armed the drag must not count as a drop.
  if (!_dragNotLocked) return;
  // The last movement is applied before Dropped is raised, because the handler looks for an object
  // under the sticker's current position.
  DragTo(position);
  Dropped.Raise(*this);
  SetSortingOrder(_sortingOrder + DroppedSortingOffset);
  _dragNotLocked = false;
}

void MarwenMarkObjectStickerController::OnHandlePointerUp(const Vector3&, bool) {
  // The sticker does not follow pointer-up: a drop is the end of its drag.
}

// Moves by the pointer's world-space shift instead of jumping to the pointer, so the sticker keeps
// the offset at which it was grabbed. If the pointer goes from x 2.0 to 2.5, a sticker at 1.8 goes
// to 2.3.
void MarwenMarkObjectStickerController::DragTo(const Vector3& pointerPosition) {
  const Vector3 last(_lastPointerPosition.x, _lastPointerPosition.y, 0.0f);
  _transform->SetPosition(_transform->Position() + ScreenToWorld(_camera, pointerPosition) -
                          ScreenToWorld(_camera, last));
  _lastPointerPosition = Platform::Vector2(pointerPosition.x, pointerPosition.y);
}

// Shared end of a drop and a click: flies the sticker to the object and reports the landing
// through Attached. The item must not be null.
void MarwenMarkObjectStickerController::MoveToPlace(
    const std::shared_ptr<MarwenMarkObjectItemController>& item) {
  // A wrong object will return the sticker, so just a target takes it out of the free ones that
  // HandleItemClicked and StartTutorial choose from. This happens at take-off, so a second click
  // during the flight cannot pick the same sticker.
  if (item->IsTarget()) _isPlaced = true;
  _moveTweenerToken.DisposeValue();
  // Ends an earlier movement first, so that two tweens do not pull the same transform.
  Unsubscribe();
  // The object stops listening as well, or a click during the flight would call for another
  // sticker.
  item->Unsubscribe();
  item->StickerComing();
  SetSortingOrder(_sortingOrder + FlightSortingOffset);
  const Vector3 target = item->StickerPosition();
  // Flight time grows with distance up to a cap. With a speed of 10 and a cap of 0.5, a distance
  // of 3 takes 0.3 seconds and one of 8 takes 0.5, not 0.8.
  const float seconds =
      std::min(Vector3::Distance(_transform->Position(), target) / FlightSpeed, MaxFlightSeconds);
  // A weak pointer keeps the tween from prolonging the object's life; if the object is gone at
  // landing, nothing is played or raised.
  const std::weak_ptr<MarwenMarkObjectItemController> weakItem = item;
  _moveTweenerToken.SetValue(AddDisposable(Platform::Tweens::Move(_transform, target, seconds)
                                               .SetEase(Platform::Ease::Linear)
                                               .OnComplete([this, weakItem] {
                                                 const auto landed = weakItem.lock();
                                                 if (!landed) return;
                                                 // For a wrong object the sound is left out here, as
                                                 // MoveBack plays it when the sticker is home again.
                                                 if (landed->IsTarget())
                                                   PlayClip(_hierarchy->PutSound);
                                                 // The base order is restored before Attached, whose
                                                 // handler may start the way back at once.
                                                 SetSortingOrder(_sortingOrder);
                                                 Attached.Raise(*this, *landed);
                                               })));
}

void MarwenMarkObjectStickerController::MoveBack() {
  _moveTweenerToken.DisposeValue();
  // The sticker cannot be grabbed on its way home; the callback at the end of the sequence
  // subscribes again.
  Unsubscribe();
  const Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Move(_transform, _startPosition, BackSeconds)
                      .SetEase(Platform::Ease::OutBack))
          .AppendCallback([this] {
            PlayClip(_hierarchy->PutSound);
            SetSortingOrder(_sortingOrder);
            // From here the sticker is free again for a drag, a click on an object or a hint.
            _isPlaced = false;
            Subscribe();
          });
  _moveTweenerToken.SetValue(AddDisposable(Platform::Tween(sequence)));
}

// Makes the ghost that the tutorial hand drags. The copy is not registered for disposal here, so
// whoever asks for it has to take care of it.
Ref<GameObject> MarwenMarkObjectStickerController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(_hierarchy->GameObject());
  copy->Transform()->SetPosition(_transform->Position());
  const auto hierarchy = copy->GetComponent<MarwenMarkObjectStickerHierarchy>();
  if (!hierarchy) return copy;
  // With its collider off, the ghost cannot catch the pointer in place of the real sticker beneath
  // it.
  if (hierarchy->DraggableBehaviour)
    if (const auto collider =
            hierarchy->DraggableBehaviour->GameObject()->GetComponent<Platform::Collider2D>())
      collider->SetEnabled(false);
  if (hierarchy->SortingGroup) hierarchy->SortingGroup->SetSortingOrder(GhostSortingOrder);
  return copy;
}

// Sets the opacity of a ghost's label and back, keeping their colours. The value is scaled by
// 0.75, so 1 gives an alpha of 0.75 and 0.5 gives 0.375: a ghost never looks as solid as a
// sticker. Copies without the hierarchy are ignored.
void MarwenMarkObjectStickerController::DoFade(const Ref<GameObject>& sceneObject, float value) {
  if (!sceneObject) return;
  const auto hierarchy = sceneObject->GetComponent<MarwenMarkObjectStickerHierarchy>();
  if (!hierarchy) return;
  if (hierarchy->Label) {
    Platform::Color color = hierarchy->Label->Color();
    color.a = value * 0.75f;
    hierarchy->Label->SetColor(color);
  }
  if (hierarchy->BackSprite) {
    Platform::Color color = hierarchy->BackSprite->Color();
    color.a = value * 0.75f;
    hierarchy->BackSprite->SetColor(color);
  }
}

// ---- controller ----

MarwenMarkObjectController::MarwenMarkObjectController(Ref<GameObject> objectTemplate) {
  // The template is checked here, before items or stickers are built, because later code uses
  // Lumo, the sticker and the draggables without testing them. Optional parts such as TutorialHand
  // are tested where they are used.
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenMarkObjectHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenMarkObjectHierarchy");
  if (!_hierarchy->Lumo) Refuse(name + " has no Lumo");
  const auto& sticker = _hierarchy->StickerHierarchy;
  if (!sticker) Refuse(name + " has no StickerHierarchy");
  if (!HasCollider(sticker->DraggableBehaviour))
    Refuse(name + " has no DraggableBehaviour with a 2D collider on its sticker");
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    // Objects are counted from 1 in the message, so index 0 is reported as "on object 1".
    const std::string which = " on object " + std::to_string(i + 1);
    if (!item) Refuse(name + " has no item hierarchy" + which);
    if (!HasCollider(item->SimpleDraggableBehaviour))
      Refuse(name + " has no SimpleDraggableBehaviour with a 2D collider" + which);
  }
}

MarwenMarkObjectController::~MarwenMarkObjectController() {
  if (!IsDisposed()) Dispose();
}

// Wrong objects do not matter here: the answer is true once no target is left open, and also when
// there are no targets at all.
bool MarwenMarkObjectController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->IsCompleted(); });
}

// Events hand over a plain reference, while MoveToPlace needs shared ownership to make its weak
// pointer. The owner is found by address; an object not held in _items gives null.
std::shared_ptr<MarwenMarkObjectItemController> MarwenMarkObjectController::Shared(
    const MarwenMarkObjectItemController& item) const {
  for (const auto& held : _items)
    if (held.get() == &item) return held;
  return nullptr;
}

void MarwenMarkObjectController::PlayConversation(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

MarwenConversationPlayer::ClipReference MarwenMarkObjectController::RandomOf(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) const {
  // An empty list has no valid index, so an empty clip reference is returned instead.
  if (clips.empty()) return {};
  return clips[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(clips.size())))];
}

void MarwenMarkObjectController::OnInit() {
  // Items come before stickers, because CreateStickers counts the targets among them.
  CreateItems(ActivityDescription->Target, _hierarchy->Items);
  CreateStickers();
  Heroes->AddHeroes(std::vector<Ref<MarwenHeroHierarchy>>{_hierarchy->Lumo});
  if (_hierarchy->Lumo->SignText)
    _hierarchy->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  PlayIntroConversation();
  // Counts targets that have a sticker place of their own. There is one sticker per target, so
  // with 3 targets of which 2 have a place, 2 is less than 3 and the activity is passed over with
  // an error in the log.
  const auto places =
      static_cast<std::size_t>(std::count_if(_items.begin(), _items.end(), [](const auto& item) {
        return item->IsTarget() && item->Hierarchy()->StickerPosition;
      }));
  if (_stickers.empty() || places < _stickers.size()) {
    // Nothing of the letter to mark, or a sticker with no place to land: the child can only pass.
    LogUtil::LogError("[MarwenMarkObjectController] The play field of " + ActivityDescription->Id +
                      (_stickers.empty()
                           ? " has no object of the letter " + ActivityDescription->Target
                           : " has " + std::to_string(places) + " sticker places for " +
                                 std::to_string(_stickers.size()) + " stickers"));
    // Lets the player move on, and the return leaves out the hint, which would have nothing useful
    // to show.
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenMarkObjectController::CreateItems(
    const std::string& target, const std::vector<Ref<MarwenMarkObjectItemHierarchy>>& hierarchies) {
  _items.reserve(hierarchies.size());
  for (const auto& hierarchy : hierarchies) {
    // The comparison is an exact string match, so upper and lower case letters are different
    // targets. The result is fixed for the life of the item.
    auto item = AddDisposable(std::make_shared<MarwenMarkObjectItemController>(
        hierarchy, hierarchy->Target == target, ConversationPlayer()));
    AddDisposable(item->PointerDown.Subscribe([this] { HandleItemPointerDown(); }));
    AddDisposable(item->Clicked.Subscribe(
        [this](MarwenMarkObjectItemController& clicked) { HandleItemClicked(clicked); }));
    AddDisposable(item->Completed.Subscribe(
        [this](MarwenMarkObjectItemController& done) { HandleItemCompleted(done); }));
    _items.push_back(std::move(item));
  }
}

void MarwenMarkObjectController::CreateStickers() {
  // One sticker is made for each target, so there are just enough to mark them all.
  const auto n = static_cast<int>(std::count_if(_items.begin(), _items.end(),
                                                [](const auto& item) { return item->IsTarget(); }));
  const std::string label =
      MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target);
  const Ref<GameObject> sticker = _hierarchy->StickerHierarchy->GameObject();
  const Vector3 middle = sticker->Transform()->Position();
  for (int i = 0; i < n; ++i) {
    // Spreads the row evenly around the template's position. For 3 stickers the factors -2, 0 and
    // 2 give offsets of -1, 0 and 1 spacing; for 2 they are -1 and 1, giving half a spacing to
    // each side.
    const Vector3 position =
        middle + Vector3(static_cast<float>(2 * i - (n - 1)) * StickerSpacing / 2.0f, 0.0f, 0.0f);
    auto controller = AddDisposable(std::make_shared<MarwenMarkObjectStickerController>(
        _hierarchy->StickerHierarchy, position, label, MarwenContext()->Camera(), SoundPlayer()));
    AddDisposable(controller->Taken.Subscribe(
        [this](MarwenMarkObjectStickerController& taken) { HandleStickerTaken(taken); }));
    AddDisposable(controller->Dropped.Subscribe(
        [this](MarwenMarkObjectStickerController& dropped) { HandleStickerDropped(dropped); }));
    AddDisposable(controller->Attached.Subscribe(
        [this](MarwenMarkObjectStickerController& attached, MarwenMarkObjectItemController& item) {
          HandleStickerAttached(attached, item);
        }));
    _stickers.push_back(std::move(controller));
  }
  // Hidden after the loop has cloned it; with an odd count the middle clone stands exactly where
  // the template was.
  sticker->SetActive(false);
}

// Replaces the current hint with a new one, shown after the delay: a ghost sticker led from a free
// sticker's start position to an open object.
void MarwenMarkObjectController::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  std::vector<MarwenMarkObjectItemController*> items;
  // Before the first mistake the hint may point to any open object, even a wrong one; after that
  // it points to targets only.
  for (const auto& item : _items)
    if (!item->IsCompleted() && (Mistakes == 0 || item->IsTarget())) items.push_back(item.get());
  const auto itemIndex = PickIndex(items.size());
  std::vector<MarwenMarkObjectStickerController*> stickers;
  for (const auto& sticker : _stickers)
    if (!sticker->IsPlaced()) stickers.push_back(sticker.get());
  const auto stickerIndex = PickIndex(stickers.size());
  // Without an open object, a free sticker or a hand there is nothing to show, and the old hint
  // stays removed.
  if (!itemIndex || !stickerIndex || !_hierarchy->TutorialHand) return;
  MarwenMarkObjectStickerController* sticker = stickers[*stickerIndex];
  const auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      _hierarchy->TutorialHand, TutorialRepeat, sticker->StartPosition(),
      items[*itemIndex]->StickerPosition()));
  _tutorial.SetValue(hint);
  hint->AppendUnderlineObject(
      [sticker] {
        // The ghost starts fully transparent; the next callback fades it with v.
        const Ref<GameObject> copy = sticker->GetCopy();
        MarwenMarkObjectStickerController::DoFade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float v) { MarwenMarkObjectStickerController::DoFade(copy, v); },
      [](Ref<GameObject> copy, float v) {
        // The reverse fade: at v = 0.25 the value is 0.75, which DoFade turns into an alpha of
        // 0.5625.
        MarwenMarkObjectStickerController::DoFade(copy, 1.0f - v);
      });
  hint->Show(delay);
}

// Touching an object or a sticker ends the hint at once. The handlers for a missed drop and for a
// completed object start the next one.
void MarwenMarkObjectController::HandleItemPointerDown() { _tutorial.DisposeValue(); }

void MarwenMarkObjectController::HandleStickerTaken(MarwenMarkObjectStickerController&) {
  _tutorial.DisposeValue();
}

// Sends a free sticker to the clicked object, right or wrong; the answer is judged when it lands,
// just as after a drag.
void MarwenMarkObjectController::HandleItemClicked(MarwenMarkObjectItemController& item) {
  std::vector<MarwenMarkObjectStickerController*> free;
  for (const auto& sticker : _stickers)
    if (!sticker->IsPlaced()) free.push_back(sticker.get());
  const auto index = PickIndex(free.size());
  if (index) free[*index]->MoveToPlace(Shared(item));
}

// The sticker's own position decides, not the pointer's. Where objects overlap, the first suitable
// one in _items order gets the sticker.
void MarwenMarkObjectController::HandleStickerDropped(MarwenMarkObjectStickerController& sticker) {
  for (const auto& item : _items) {
    // A marked object, or one a sticker flies to, keeps to one sticker.
    if (item->IsBusy() || item->IsCompleted() || item->HasSticker() ||
        !item->IsOver(sticker.Position()))
      continue;
    sticker.MoveToPlace(item);
    return;
  }
  sticker.MoveBack();
  // Taking the sticker removed the hint, and a miss completes no object, so it has to be started
  // again here.
  StartTutorial(BackTutorialDelay);
}

void MarwenMarkObjectController::HandleStickerAttached(MarwenMarkObjectStickerController& sticker,
                                                       MarwenMarkObjectItemController& item) {
  item.StickerAttached(sticker);
}

// Picks the reaction to a landed sticker. With 3 targets, the first two give a short cheer and a
// new hint, and the third ends the activity.
void MarwenMarkObjectController::HandleItemCompleted(MarwenMarkObjectItemController& item) {
  const bool allCompleted = IsAllCompleted();
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (item.IsTarget() && allCompleted) {
    // The object's own sound is played first, followed by a random praise if the description has
    // one.
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.LinkedSound()};
    if (root && !root->Common.RightAnswers.empty())
      clips.push_back(RandomOf(root->Common.RightAnswers));
    PlayConversation(clips);
    PlayHeroesAnimation(true);
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    // The remaining wrong objects are hidden so that they can no longer be clicked.
    for (const auto& other : _items)
      if (!other->IsCompleted() && !other->IsTarget()) other->Hide();
    _tutorial.DisposeValue();
    // Announced at once, while InvokeCompleted follows after CompleteDelay to leave time for the
    // closing sounds and animation.
    InvokeReadyToComplete();
  } else if (item.IsTarget()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    PlayConversation({item.LinkedSound()});
    StartTutorial(RightTutorialDelay);
  } else if (!allCompleted) {
    // Reached only while a target is still open: a wrong object whose sticker lands after the
    // finish makes no sound and adds no mistake.
    if (_hierarchy->WrongItemHideSound && SoundPlayer()) {
      const auto playback =
          SoundPlayer()->Create(_hierarchy->WrongItemHideSound, MarwenSoundPlayer::Channel::Sound);
      KeepPlayback(playback);
      playback->Play(false);
    }
    PlayHeroesAnimation(false);
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.LinkedSound()};
    if (root && !root->Common.WrongAnswers.empty())
      clips.push_back(RandomOf(root->Common.WrongAnswers));
    PlayConversation(clips);
    // Comes before StartTutorial, which reads Mistakes to decide whether wrong objects may still
    // be hinted at.
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
}

// ---- state ----

MarwenMarkObjectActivityState::MarwenMarkObjectActivityState(
    Ref<MarwenMarkObjectActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenMarkObjectActivityState::~MarwenMarkObjectActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenMarkObjectActivityState::Start() {
  // The environment is started before the controller that plays in it. The template loaded next is
  // what the controller's constructor checks, so an incomplete one makes this method throw.
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller =
      StartController<MarwenMarkObjectController>(reference.Path(), LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::MarkObject
