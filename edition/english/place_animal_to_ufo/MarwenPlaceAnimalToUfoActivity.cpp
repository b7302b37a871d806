/*
 * Runs an activity in which animals are dragged onto UFOs and those matching the target must all
 * be taken aboard. The state picks a template, and the controller clones and checks it, builds
 * item and UFO controllers and reacts to the items' events. A drop over a free UFO starts a
 * flight; a right animal then occupies the UFO and completes after a pause, while a wrong one
 * shrinks and counts as a mistake. An item is attached from the start of its flight but completed
 * only later, and the controller uses both stages: the first to clear away the remaining animals,
 * the second to finish.
 */
#include "edition/english/place_animal_to_ufo/MarwenPlaceAnimalToUfoActivity.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::PlaceAnimalToUfo {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

namespace {

// Being noreturn, it lets the checks below dereference a pointer straight after testing it.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenPlaceAnimalToUfoController] " + why);
}

}  // namespace

// These strings must match the animator's trigger names; the hashes are computed once, during
// static initialisation.
const int MarwenPlaceAnimalToUfoUfoController::BusyId = Platform::Animator::StringToHash("Busy");
const int MarwenPlaceAnimalToUfoUfoController::FlyId = Platform::Animator::StringToHash("Fly");
const int MarwenPlaceAnimalToUfoItemController::ActionId =
    Platform::Animator::StringToHash("Action");

// ---- UFO ----

MarwenPlaceAnimalToUfoUfoController::MarwenPlaceAnimalToUfoUfoController(
    Ref<MarwenPlaceAnimalToUfoUfoHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {}

MarwenPlaceAnimalToUfoUfoController::~MarwenPlaceAnimalToUfoUfoController() {
  if (!IsDisposed()) Dispose();
}

// Falls back to the origin without an anchor. A flying animal asks for this at every step, so it
// should stay cheap.
Vector3 MarwenPlaceAnimalToUfoUfoController::Position() const {
  return _hierarchy && _hierarchy->ItemAnchor ? _hierarchy->ItemAnchor->Position()
                                              : Vector3::Zero();
}

// Only x and y take part, so an animal's depth does not affect whether it is over the UFO.
bool MarwenPlaceAnimalToUfoUfoController::IsOver(const Vector3& position) const {
  return _hierarchy && _hierarchy->ZoneCollider2D &&
         _hierarchy->ZoneCollider2D->OverlapPoint(Platform::Vector2(position.x, position.y));
}

// Called when a right animal arrives. A wrong animal never gets here, so it leaves the UFO free
// for another.
void MarwenPlaceAnimalToUfoUfoController::Place(MarwenPlaceAnimalToUfoItemController& item) {
  _isBusy = true;
  // As a child of the anchor, the animal moves along with it from now on.
  if (item.Transform() && _hierarchy->ItemAnchor)
    item.Transform()->SetParent(_hierarchy->ItemAnchor, true);
  if (_hierarchy->Circle) _hierarchy->Circle->SetEnabled(false);
  Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->Animator, BusyId);
}

// Also sent to UFOs that carry nothing: the controller calls it on the whole list at the end.
void MarwenPlaceAnimalToUfoUfoController::FlyAway() {
  Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->Animator, FlyId);
}

// ---- animal ----

MarwenPlaceAnimalToUfoItemController::MarwenPlaceAnimalToUfoItemController(
    Ref<MarwenPlaceAnimalToUfoItemHierarchy> hierarchy, bool isTarget,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer, Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)),
      _conversationPlayer(std::move(conversationPlayer)),
      _camera(std::move(camera)),
      _isTarget(isTarget) {
  // Dragging, flights and scaling all act on the body transform, not on the hierarchy's own
  // object. The controller has already refused a null one.
  _transform = _hierarchy->BodyTransform;
  // The home position is recorded once, before any drag, so a return ends here even if the animal
  // was caught again in mid-flight.
  _startPosition = _transform->Position();
  // This order is the base for the drag and ghost offsets, and is restored after a return.
  if (_hierarchy->SortingGroup) _startSortingOrder = _hierarchy->SortingGroup->SortingOrder();
  Subscribe();
  // The handlers capture this, so they are taken off the draggable on disposal.
  AddDisposable([this] { Unsubscribe(); });
  // The speaker button is optional, so later uses of _speakerButton test for null.
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButton = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButton->Clicked.Subscribe(
        [this](SpeakerButtonController&,
               const SpeakerButtonController::LinkedSoundReference& clip) {
          if (_conversationPlayer) _conversationPlayer->Play(clip);
        }));
  }
}

MarwenPlaceAnimalToUfoItemController::~MarwenPlaceAnimalToUfoItemController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenPlaceAnimalToUfoItemController::Position() const {
  return _transform ? _transform->Position() : Vector3::Zero();
}

void MarwenPlaceAnimalToUfoItemController::SetSortingOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

Vector3 MarwenPlaceAnimalToUfoItemController::ToWorld(Platform::PointerEventData& data) const {
  return ScreenToWorld(_camera, data.Position());
}

// Begin, move and end of a drag share one handler because each just applies the movement since the
// last event; the end event thus adds the final bit of movement.
void MarwenPlaceAnimalToUfoItemController::Subscribe() {
  const Ref<SimpleDraggableBehaviour>& draggable = _hierarchy->SimpleDraggableBehaviour;
  AssignHandler(draggable->PointerDown,
                [this](Platform::PointerEventData& d) { HandlePointerDown(d); });
  AssignHandler(draggable->BeginDrag, [this](Platform::PointerEventData& d) { HandleDrag(d); });
  AssignHandler(draggable->Drag, [this](Platform::PointerEventData& d) { HandleDrag(d); });
  AssignHandler(draggable->EndDrag, [this](Platform::PointerEventData& d) { HandleDrag(d); });
  AssignHandler(draggable->PointerUp,
                [this](Platform::PointerEventData& d) { HandlePointerUp(d); });
}

// Clears each event as a whole. It can run more than once, since AttachToUfo or Hide may be
// followed by disposal, and it returns early when the draggable is gone.
void MarwenPlaceAnimalToUfoItemController::Unsubscribe() {
  const Ref<SimpleDraggableBehaviour>& draggable = _hierarchy->SimpleDraggableBehaviour;
  if (!draggable) return;
  draggable->PointerDown.Clear();
  draggable->BeginDrag.Clear();
  draggable->Drag.Clear();
  draggable->EndDrag.Clear();
  draggable->PointerUp.Clear();
}

void MarwenPlaceAnimalToUfoItemController::HandlePointerDown(Platform::PointerEventData& data) {
  // A return flight stops where it is: the animal is dragged from there.
  _move.DisposeValue();
  // Without a drag threshold even a small movement counts as dragging, which HandlePointerUp uses
  // to tell a drop from a plain press.
  data.SetUseDragThreshold(false);
  // The controller answers this by playing the take sound and removing the drag hint.
  Taken.Raise(*this);
  _isDrag = true;
  // The pointer's position is kept as a reference instead of moving the animal to it, so the
  // animal does not jump under the finger.
  _pointerPosition = ToWorld(data);
  SetSortingOrder(_startSortingOrder + DragSortingOffset);
}

// Moves by the pointer's change. With the animal at x = 2 and the pressed pointer at 2.5, a move
// to 3 adds 0.5 and puts the animal at 2.5; storing 3 as the new reference stops that step from
// being added twice.
void MarwenPlaceAnimalToUfoItemController::HandleDrag(Platform::PointerEventData& data) {
  if (!_isDrag) return;
  const Vector3 world = ToWorld(data);
  _transform->SetPosition(_transform->Position() + (world - _pointerPosition));
  _pointerPosition = world;
}

// A press without movement goes home without raising Dropped, so no UFO is tested. The flight is
// still needed, because the press may have stopped an earlier return halfway and has raised the
// sorting order.
void MarwenPlaceAnimalToUfoItemController::HandlePointerUp(Platform::PointerEventData& data) {
  if (!_isDrag) return;
  _isDrag = false;
  if (!data.Dragging())
    Return();
  else
    Dropped.Raise(*this);
}

// The tween is kept in _move so that the next press can stop it. The sorting order drops back on
// arrival, so the animal stays in front while it flies.
void MarwenPlaceAnimalToUfoItemController::Return() {
  _move.SetValue(AddDisposable(
      Platform::Tweens::Move(_transform, _startPosition, ReturnSeconds).OnComplete([this] {
        SetSortingOrder(_startSortingOrder);
      })));
}

void MarwenPlaceAnimalToUfoItemController::AttachToUfo(
    const std::shared_ptr<MarwenPlaceAnimalToUfoUfoController>& ufo) {
  // Set before the flight starts, because HandleItemDropped asks IsAllTargetAttached right after
  // this call and hints must skip an animal in flight.
  _attachedToUfo = true;
  // From here on the animal takes no input, so nothing can pick it up during the flight.
  Unsubscribe();
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  // The start is fixed while the target is read anew. From x = 0 towards an anchor at 10, t = 0.5
  // gives 5; if the anchor has moved to 12 by t = 1, the animal ends at 12.
  const Vector3 start = _transform->Position();
  const Ref<Platform::Transform> transform = _transform;
  // The anchor is read at every step: the animal follows a UFO that moves.
  const std::weak_ptr<MarwenPlaceAnimalToUfoUfoController> weakUfo = ufo;
  const auto flight = Platform::Tweens::To(
      [transform, start, weakUfo](float t) {
        const auto target = weakUfo.lock();
        if (!transform || !target) return;
        // Values of t outside 0 to 1 are cut to the ends, so the animal does not pass the start or
        // the anchor.
        const float clamped = std::clamp(t, 0.0f, 1.0f);
        transform->SetPosition(start + (target->Position() - start) * clamped);
      },
      0.0f, 1.0f, FlightSeconds);
  // The scaling is joined to the flight and runs beside it; the completion callback belongs to the
  // outer sequence. If the UFO no longer exists by then, neither Placed nor Completed is raised.
  const Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(flight)
          .Join(Platform::Tweens::Sequence()
                    .Append(Platform::Tweens::Scale(_transform, 0.9f, 0.4f))
                    .Join(Platform::Tweens::Scale(_transform, 0.8f, 0.1f)))
          .OnComplete([this, weakUfo] {
            if (const auto target = weakUfo.lock()) HandleAttachCompleted(*target);
          });
  _move.SetValue(AddDisposable(Platform::Tween(sequence)));
}

void MarwenPlaceAnimalToUfoItemController::HandleAttachCompleted(
    MarwenPlaceAnimalToUfoUfoController& ufo) {
  // A wrong animal completes at once, without waiting for its shrinking. The flag is set before
  // the event because the listener calls IsAllCompleted.
  if (!_isTarget) {
    AddDisposable(Platform::Tweens::Scale(_transform, 0.0f, ShrinkSeconds));
    _isCompleted = true;
    Completed.Raise(*this);
    return;
  }
  // A right animal goes through two stages: Placed is raised as soon as it is aboard, Completed
  // after SettleSeconds. Until then IsAllCompleted stays false, so the finish waits for the pause.
  ufo.Place(*this);
  Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->Animator, ActionId);
  if (_conversationPlayer && !_hierarchy->CompleteConversation.empty())
    _conversationPlayer->Play(_hierarchy->CompleteConversation);
  if (_hierarchy->Sticker) _hierarchy->Sticker->SetEnabled(false);
  Placed.Raise(*this);
  _move.SetValue(AddDisposable(Platform::Tweens::DelayedCall(SettleSeconds, [this] {
    _isCompleted = true;
    Completed.Raise(*this);
  })));
}

// Neither sets the completed flag nor raises Completed. The controller hides only animals that are
// not attached once every target is, so just wrong ones are affected and IsAllCompleted ignores
// them.
void MarwenPlaceAnimalToUfoItemController::Hide() {
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  Unsubscribe();
  AddDisposable(Platform::Tweens::Scale(_transform, 0.0f, ShrinkSeconds));
}

// Builds the ghost for the drag hint. Its collider is switched off so that it does not catch the
// pointer in place of the real animal, its speaker button is hidden and its order is offset from
// the animal's starting one. A copy without the hierarchy component is returned as it is.
Ref<GameObject> MarwenPlaceAnimalToUfoItemController::GetCopy() const {
  const Ref<GameObject> original = _hierarchy->GameObject();
  const Ref<GameObject> copy = Platform::Object::Instantiate(original);
  copy->Transform()->SetPosition(original->Transform()->Position());
  const auto hierarchy = copy->GetComponent<MarwenPlaceAnimalToUfoItemHierarchy>();
  if (!hierarchy) return copy;
  if (hierarchy->SimpleDraggableBehaviour)
    if (const auto collider =
            hierarchy->SimpleDraggableBehaviour->GameObject()->GetComponent<Platform::Collider2D>())
      collider->SetEnabled(false);
  if (hierarchy->SortingGroup)
    hierarchy->SortingGroup->SetSortingOrder(_startSortingOrder + GhostSortingOffset);
  if (hierarchy->SpeakerButtonHierarchy)
    hierarchy->SpeakerButtonHierarchy->GameObject()->SetActive(false);
  return copy;
}

void MarwenPlaceAnimalToUfoItemController::DoFade(const Ref<GameObject>& sceneObject, float value) {
  if (!sceneObject) return;
  const auto hierarchy = sceneObject->GetComponent<MarwenPlaceAnimalToUfoItemHierarchy>();
  if (!hierarchy) return;
  if (hierarchy->Sticker) {
    Platform::Color color = hierarchy->Sticker->Color();
    color.a = value * 0.5f;
    hierarchy->Sticker->SetColor(color);
  }
  for (const auto& renderer : sceneObject->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
    const Ref<Platform::Material> material = renderer->Material();
    if (!material) continue;
    Platform::Color color = material->Color();
    color.a = value * 0.75f;
    material->SetColor("_Color", color);
  }
}

// ---- controller ----

MarwenPlaceAnimalToUfoController::MarwenPlaceAnimalToUfoController(Ref<GameObject> objectTemplate) {
  // The checks run from the outside in, each making the next dereference possible. Item and UFO
  // controllers rely on them and use these parts without testing again in several places.
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenPlaceAnimalToUfoHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenPlaceAnimalToUfoHierarchy");
  const auto& common = _hierarchy->CommonHierarchy;
  if (!common) Refuse(name + " has no CommonHierarchy");
  if (!common->HeroWithSign) Refuse(name + " has no HeroWithSign");
  for (std::size_t i = 0; i < _hierarchy->ItemHierarchies.size(); ++i) {
    const auto& item = _hierarchy->ItemHierarchies[i];
    // Counted from 1 in the message: index 0 is reported as "animal 1".
    const std::string which = " on animal " + std::to_string(i + 1);
    if (!item) Refuse(name + " has no item hierarchy" + which);
    // The collider must sit on the same object as the draggable; one elsewhere in the animal does
    // not satisfy this check.
    if (!item->SimpleDraggableBehaviour ||
        !item->SimpleDraggableBehaviour->GameObject()->GetComponent<Platform::Collider2D>())
      Refuse(name + " has no SimpleDraggableBehaviour with a 2D collider" + which);
    if (!item->BodyTransform) Refuse(name + " has no BodyTransform" + which);
  }
  // Circle and Animator are not required here.
  for (std::size_t i = 0; i < common->UfoHierarchies.size(); ++i) {
    const auto& ufo = common->UfoHierarchies[i];
    const std::string which = " on UFO " + std::to_string(i + 1);
    if (!ufo) Refuse(name + " has no UFO hierarchy" + which);
    if (!ufo->ZoneCollider2D) Refuse(name + " has no ZoneCollider2D" + which);
    if (!ufo->ItemAnchor) Refuse(name + " has no ItemAnchor" + which);
  }
}

MarwenPlaceAnimalToUfoController::~MarwenPlaceAnimalToUfoController() {
  if (!IsDisposed()) Dispose();
}

const Ref<MarwenPlaceAnimalToUfoCommonHierarchy>& MarwenPlaceAnimalToUfoController::Common() const {
  return _hierarchy->CommonHierarchy;
}

// An empty list is skipped, so PlayRandom is not asked to choose from nothing.
void MarwenPlaceAnimalToUfoController::PlayRandom(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer() && !clips.empty()) KeepPlayback(ConversationPlayer()->PlayRandom(clips));
}

// Wrong animals are ignored, and a field with no targets counts as completed.
bool MarwenPlaceAnimalToUfoController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->IsCompleted(); });
}

// Becomes true earlier than IsAllCompleted: as soon as the last target begins its flight, before
// it lands and settles.
bool MarwenPlaceAnimalToUfoController::IsAllTargetAttached() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->AttachedToUfo(); });
}

void MarwenPlaceAnimalToUfoController::OnInit() {
  // Both lists must be filled before the targets are compared with the UFOs below.
  CreateItems();
  CreateUfos();
  Heroes->AddHeroes(std::vector<Ref<MarwenHeroHierarchy>>{Common()->HeroWithSign});
  if (Common()->HeroWithSign->SignText)
    Common()->HeroWithSign->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  PlayIntroConversation();
  const auto targets = static_cast<std::size_t>(std::count_if(
      _items.begin(), _items.end(), [](const auto& item) { return item->IsTarget(); }));
  // Each target needs a UFO of its own: three targets with two UFOs are logged, two with three are
  // fine. In the failing case passing is offered at once and no hint starts, but the animals have
  // been created all the same.
  if (targets == 0 || targets > _ufos.size()) {
    // A UFO keeps the first right animal it takes: the child could never finish.
    LogUtil::LogError("[MarwenPlaceAnimalToUfoController] The play field of " +
                      ActivityDescription->Id + " has " + std::to_string(targets) +
                      " animals of the target " + ActivityDescription->Target + " and " +
                      std::to_string(_ufos.size()) + " UFOs");
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenPlaceAnimalToUfoController::CreateItems() {
  const Ref<Platform::Camera> camera = MarwenContext()->Camera();
  for (const auto& hierarchy : _hierarchy->ItemHierarchies) {
    // The target comparison is exact, including case. The item is registered for disposal and also
    // kept in _items.
    auto item = AddDisposable(std::make_shared<MarwenPlaceAnimalToUfoItemController>(
        hierarchy, hierarchy->Target == ActivityDescription->Target, ConversationPlayer(), camera));
    AddDisposable(item->Taken.Subscribe(
        [this](MarwenPlaceAnimalToUfoItemController& taken) { HandleItemTaken(taken); }));
    AddDisposable(item->Dropped.Subscribe(
        [this](MarwenPlaceAnimalToUfoItemController& dropped) { HandleItemDropped(dropped); }));
    AddDisposable(item->Completed.Subscribe(
        [this](MarwenPlaceAnimalToUfoItemController& done) { HandleItemCompleted(done); }));
    AddDisposable(item->Placed.Subscribe(
        [this](MarwenPlaceAnimalToUfoItemController& placed) { HandleItemPlaced(placed); }));
    _items.push_back(std::move(item));
  }
}

// The UFO list holds the owning pointers; flights keep only weak ones, so they do not prolong a
// UFO's life.
void MarwenPlaceAnimalToUfoController::CreateUfos() {
  for (const auto& hierarchy : Common()->UfoHierarchies)
    _ufos.push_back(std::make_shared<MarwenPlaceAnimalToUfoUfoController>(hierarchy));
}

void MarwenPlaceAnimalToUfoController::StartTutorial(float delay) {
  // The old hint goes first, so the early returns below leave none showing.
  _tutorial.DisposeValue();
  if (IsAllCompleted()) return;
  std::vector<MarwenPlaceAnimalToUfoItemController*> animals;
  // An animal on its way into a UFO takes no more input: a hint to drag it would mislead.
  for (const auto& item : _items)
    if (!item->IsCompleted() && !item->AttachedToUfo()) animals.push_back(item.get());
  std::vector<MarwenPlaceAnimalToUfoUfoController*> free;
  for (const auto& ufo : _ufos)
    if (!ufo->IsBusy()) free.push_back(ufo.get());
  const auto animalIndex = PickIndex(animals.size());
  const auto ufoIndex = PickIndex(free.size());
  // Without an available animal, a free UFO or a hand object there is nothing to demonstrate, and
  // the method ends with no hint.
  if (!animalIndex || !ufoIndex || !Common()->TutorialHand) return;
  MarwenPlaceAnimalToUfoItemController* animal = animals[*animalIndex];
  // The UFO's position is read once, when the hint is created, unlike the real flight, which
  // follows the anchor.
  const auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      Common()->TutorialHand, TutorialRepeat, animal->Transform(), free[*ufoIndex]->Position()));
  _tutorial.SetValue(hint);
  // The ghost is created fully transparent. The second callback fades it in with v and the third
  // fades it out with 1 - v: there v = 0.25 leaves 0.75, or a mesh opacity of 0.5625. The raw
  // pointer relies on the item staying in _items while the hint lives.
  hint->AppendUnderlineObject(
      [animal] {
        const Ref<GameObject> copy = animal->GetCopy();
        MarwenPlaceAnimalToUfoItemController::DoFade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float v) { MarwenPlaceAnimalToUfoItemController::DoFade(copy, v); },
      [](Ref<GameObject> copy, float v) {
        MarwenPlaceAnimalToUfoItemController::DoFade(copy, 1.0f - v);
      });
  hint->Show(delay);
}

void MarwenPlaceAnimalToUfoController::HandleItemTaken(MarwenPlaceAnimalToUfoItemController&) {
  PlayOneShot(Common()->AudioSource, Common()->TakeStickerAudioClip);
  _tutorial.DisposeValue();
}

void MarwenPlaceAnimalToUfoController::HandleItemDropped(
    MarwenPlaceAnimalToUfoItemController& item) {
  for (const auto& ufo : _ufos) {
    // The first free UFO in list order whose zone contains the animal takes it, so overlapping
    // zones still give a single result.
    if (ufo->IsBusy() || !ufo->IsOver(item.Position())) continue;
    item.AttachToUfo(ufo);
    // Runs while the last target is still flying. Wrong animals already in flight are attached and
    // so are left to finish on their own.
    if (IsAllTargetAttached())
      for (const auto& other : _items)
        if (!other->AttachedToUfo()) other->Hide();
    return;
  }
  // Reached when no free UFO lies under the animal, which includes a drop on a busy one. It costs
  // no mistake.
  item.Return();
  StartTutorial(ReturnTutorialDelay);
}

// Only right animals raise Placed, so this sound is not played for a wrong one.
void MarwenPlaceAnimalToUfoController::HandleItemPlaced(MarwenPlaceAnimalToUfoItemController&) {
  PlayOneShot(Common()->AudioSource, Common()->UfoBlinkingClip);
}

void MarwenPlaceAnimalToUfoController::HandleItemCompleted(
    MarwenPlaceAnimalToUfoItemController& item) {
  // Read after the item has set its own flag, so the last target already sees true. A wrong animal
  // that lands after that matches none of the branches and costs no mistake.
  const bool allCompleted = IsAllCompleted();
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (item.IsTarget() && allCompleted) {
    _tutorial.DisposeValue();
    if (root) PlayRandom(root->Common.RightAnswers);
    for (const auto& ufo : _ufos) ufo->FlyAway();
    PlayOneShot(Common()->AudioSource, Common()->UfoFlyAwayAudioClip);
    PlayHeroesAnimation(true);
    // The finish comes after CompleteDelay, whereas InvokeReadyToComplete on the next line takes
    // effect now. The pending call captures this and is registered for disposal with the
    // controller.
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    InvokeReadyToComplete();
  } else if (item.IsTarget()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    StartTutorial(RightTutorialDelay);
  } else if (!allCompleted) {
    PlayHeroesAnimation(false);
    if (root) PlayRandom(root->Common.WrongAnswers);
    AddMistake();
    StartTutorial(WrongTutorialDelay);
    PlayOneShot(Common()->AudioSource, Common()->ObjectDisappearanceAudioClip);
  }
}

// ---- state ----

MarwenPlaceStickerActivityState::MarwenPlaceStickerActivityState(
    Ref<MarwenPlaceAnimalToUfoActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPlaceStickerActivityState::~MarwenPlaceStickerActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenPlaceStickerActivityState::Start() {
  StartEnvironment(Name);
  // One reference is chosen from the list and used for both the path and the loaded template, so
  // the two belong to the same prefab.
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs);
  _controller = StartController<MarwenPlaceAnimalToUfoController>(reference.Path(),
                                                                  LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::PlaceAnimalToUfo
