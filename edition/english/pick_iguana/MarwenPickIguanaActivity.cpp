/*
 * Runs a drag-to-target activity in which pictures are dropped on a catch area and the ones
 * matching the target letter must all arrive. The state loads a template and starts the
 * controller, which clones and checks it, then builds one item controller per picture and listens
 * to its events. Taking a picture removes the drag hint; a drop sends it into the area or back;
 * arrival marks it completed, and that event decides between praise, mistake and finish. The hint
 * token is shared by these handlers, each of which clears it or starts it again with its own
 * delay.
 */
#include "edition/english/pick_iguana/MarwenPickIguanaActivity.h"

#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::PickIguana {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;

namespace {

// The hashes are computed once, during static initialisation. The strings must match the
// animator's parameter names, or the lookups below find nothing.
const int ColorId = Platform::Animator::StringToHash("Color");
const int TapId = Platform::Animator::StringToHash("Tap");
const int RightId = Platform::Animator::StringToHash("Right");
const int WrongId = Platform::Animator::StringToHash("Wrong");
const int ShadowId = Platform::Animator::StringToHash("Shadow");

// Being noreturn, it lets callers use a pointer right after the check that would have refused it.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenPickIguanaController] " + why);
}

// Serves two callers: the item constructor passes the result to its base class, and the activity
// controller calls it just for the checks. The null test comes first because the error text reads
// the object's name. SortingGroup and SpeakerButton are optional and may be handed on as null.
LetterPickDragItem::Parts PartsOf(const Ref<MarwenPickIguanaItemHierarchy>& hierarchy) {
  if (!hierarchy) Refuse("An item has no MarwenPickIguanaItemHierarchy");
  const std::string name = "The item " + hierarchy->GameObject()->Name();
  if (!hierarchy->Root) Refuse(name + " has no Root");
  if (!hierarchy->DraggableBehaviour) Refuse(name + " has no DraggableBehaviour");
  if (!hierarchy->Animator) Refuse(name + " has no Animator");
  return {hierarchy->Root, hierarchy->DraggableBehaviour, hierarchy->SortingGroup,
          hierarchy->SpeakerButton};
}

// Returns the first behaviour with the tag, or null when there is none. The tag may be absent, so
// it is tested before it is dereferenced.
std::shared_ptr<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour> ChangeOrderReactor(
    const Ref<Platform::Animator>& animator) {
  for (const auto& reactor :
       animator->GetBehaviours<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour>())
    if (reactor->Tag() && *reactor->Tag() == "ChangeOrder") return reactor;
  return nullptr;
}

}  // namespace

// ---- item ----

MarwenPickIguanaItemController::MarwenPickIguanaItemController(
    Ref<MarwenPickIguanaItemHierarchy> hierarchy, bool isTarget, Ref<Platform::Camera> camera,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : LetterPickDragItem(PartsOf(hierarchy), isTarget, std::move(camera),
                         std::move(conversationPlayer)),
      _hierarchy(std::move(hierarchy)) {
  // PartsOf has already run in the base initialiser, before the hierarchy was moved into the
  // member, so a null hierarchy or Animator has thrown by now.
  const auto reactor = ChangeOrderReactor(_hierarchy->Animator);
  if (!reactor)
    Refuse("The item " + _hierarchy->GameObject()->Name() +
           " has no state behaviour tagged ChangeOrder");
  if (SpeakerButton())
    AddDisposable(SpeakerButton()->Clicked.Subscribe(
        [this](SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference&) {
          PlayNameAndAnimation();
        }));
  // A tap on the picture and a click on its speaker button end in the same method, so both say the
  // word and play the tap animation.
  AddDisposable(Clicked.Subscribe([this](LetterPickDragItem&) { PlayNameAndAnimation(); }));
  // The integer is set directly rather than through a Try helper, so the parameter's presence is
  // checked first.
  if (Extensions::ContainsParam(_hierarchy->Animator, ColorId))
    _hierarchy->Animator->SetInteger(ColorId, _hierarchy->ColorIndex);
  // While the tagged animator state reports itself in range, the picture gets order -1000, which
  // puts it behind pictures with higher orders.
  AddDisposable(reactor->InRange().Subscribe([this](const Platform::AnimatorStateInfo&) {
    if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(BackOrder);
  }));
  Subscribe();
}

// Disposal is skipped if the owner has already done it.
MarwenPickIguanaItemController::~MarwenPickIguanaItemController() {
  if (!IsDisposed()) Dispose();
}

// An animator without the Shadow parameter reads as having no shadow; the check keeps GetBool from
// being asked for it.
bool MarwenPickIguanaItemController::ShadowEnabled() const {
  return Extensions::ContainsParam(_hierarchy->Animator, ShadowId) &&
         _hierarchy->Animator->GetBool(ShadowId);
}

void MarwenPickIguanaItemController::SetShadowEnabled(bool value) {
  Extensions::TrySetBool(_hierarchy->Animator, ShadowId, value);
}

void MarwenPickIguanaItemController::OnDragStarted(const Vector3& position) {
  SetShadowEnabled(false);
  if (SpeakerButton()) SpeakerButton()->Hide(SpeakerButtonSeconds);
  DragTo(position);
}

// Everything after the flight sits in the arrival callback, so a picture still in the air does not
// yet count as completed. The animation is triggered before completion is announced.
void MarwenPickIguanaItemController::Place(const Vector3& position) {
  FlyTo(position, [this] {
    SetShadowEnabled(true);
    Extensions::TrySetTrigger(_hierarchy->Animator, IsTarget() ? RightId : WrongId);
    MarkCompleted();
  });
}

// The shadow, switched off when the drag began, comes back only once the picture has landed.
void MarwenPickIguanaItemController::Return() {
  FlyBack([this] { SetShadowEnabled(true); });
}

// Without a conversation player the word is skipped but the animation still plays.
void MarwenPickIguanaItemController::PlayNameAndAnimation() {
  if (ConversationPlayer()) ConversationPlayer()->Play(LinkedSound());
  Extensions::TrySetTrigger(_hierarchy->Animator, TapId);
}

// The shadow is turned off on the copy's own animator, so the original picture keeps its shadow.
Ref<GameObject> MarwenPickIguanaItemController::GetCopy() const {
  const Ref<GameObject> copy = CopyObject();
  if (const auto hierarchy = copy->GetComponentInChildren<MarwenPickIguanaItemHierarchy>(true))
    Extensions::TrySetBool(hierarchy->Animator, ShadowId, false);
  return copy;
}

// A value of 1 gives opacity 0.75 and 0.5 gives 0.375. The hierarchy is looked up on the object
// passed in, so this works on a ghost copy without its controller; an object without one is left
// unchanged.
void MarwenPickIguanaItemController::DoFade(const Ref<GameObject>& item, float value) {
  const auto hierarchy =
      item ? item->GetComponentInChildren<MarwenPickIguanaItemHierarchy>(true) : nullptr;
  if (!hierarchy) return;
  const float alpha = value * GhostAlpha;
  for (const auto& renderer :
       hierarchy->GameObject()->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
    if (const auto material = renderer->Material()) {
      // The colour is read, given a new alpha and written back, so the tint survives the fade.
      Platform::Color color = material->Color();
      color.a = alpha;
      material->SetColor(color);
    }
  }
  // The generated pictures are sprites: they fade the same way.
  for (const auto& sprite :
       hierarchy->GameObject()->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    Platform::Color color = sprite->Color();
    color.a = alpha;
    sprite->SetColor(color);
  }
}

// ---- controller ----

MarwenPickIguanaController::MarwenPickIguanaController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenPickIguanaHierarchy>();
  // The name comes from the template rather than the clone, so an error names the object that was
  // supplied.
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenPickIguanaHierarchy");
  if (!_hierarchy->Lumo) Refuse(name + " has no Lumo");
  if (!_hierarchy->DropZone) Refuse(name + " has no DropZone");
  // Here PartsOf is called only for its checks and its result is dropped. Items are checked in the
  // constructor, so a bad one fails before OnInit creates any item controller.
  for (const auto& item : _hierarchy->Items) {
    PartsOf(item);
    if (!ChangeOrderReactor(item->Animator))
      Refuse("The item " + item->GameObject()->Name() +
             " has no state behaviour tagged ChangeOrder");
  }
}

MarwenPickIguanaController::~MarwenPickIguanaController() {
  if (!IsDisposed()) Dispose();
}

// Wrong pictures do not count. With no target at all the loop finds nothing to object to and the
// answer is true, which OnInit uses to detect an unsolvable field.
bool MarwenPickIguanaController::IsAllCompleted() const {
  for (const auto& item : _items)
    if (item->IsTarget() && !item->IsCompleted()) return false;
  return true;
}

// The token holds a general disposable; the cast yields null when it is empty or holds another
// type.
std::shared_ptr<MarwenDragTutorialController> MarwenPickIguanaController::Tutorial() const {
  return std::dynamic_pointer_cast<MarwenDragTutorialController>(_tutorial.Value());
}

void MarwenPickIguanaController::Play(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

void MarwenPickIguanaController::OnInit() {
  // The items must exist before IsAllCompleted is asked below, since it looks only at the created
  // list.
  CreateItems(ActivityDescription->Target, _hierarchy->Items);
  Heroes->AddHeroes({Ref<MarwenHeroHierarchy>(_hierarchy->Lumo)});
  if (_hierarchy->Lumo->SignText)
    _hierarchy->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  PlayIntroConversation();
  // No picture has been placed yet, so this is true only if none of them is a target.
  if (IsAllCompleted()) {
    // Nothing of the letter to feed the iguana: the child can only pass.
    LogUtil::LogError("[MarwenPickIguanaController] The play field of " + ActivityDescription->Id +
                      " has no picture of the letter " + ActivityDescription->Target);
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenPickIguanaController::CreateItems(
    const std::string& target, const std::vector<Ref<MarwenPickIguanaItemHierarchy>>& hierarchies) {
  _items.reserve(hierarchies.size());
  const Ref<Platform::Camera> camera = MarwenContext()->Camera();
  for (const auto& hierarchy : hierarchies) {
    // The match is exact: with target "a", a picture marked "A" is a wrong one.
    auto item = std::make_shared<MarwenPickIguanaItemController>(
        hierarchy, hierarchy && hierarchy->Target == target, camera, ConversationPlayer());
    AddDisposable(item->Taken.Subscribe([this] { HandleItemTakenDown(); }));
    // The event passes the base type. The cast down holds because every subscription here is made
    // on an item created in this loop as the derived type.
    AddDisposable(item->Dropped.Subscribe([this](LetterPickDragItem& dropped) {
      HandleItemDropped(static_cast<MarwenPickIguanaItemController&>(dropped));
    }));
    AddDisposable(item->Completed.Subscribe([this](LetterPickDragItem& done) {
      HandleItemCompleted(static_cast<MarwenPickIguanaItemController&>(done));
    }));
    AddDisposable(item->Clicked.Subscribe([this](LetterPickDragItem& clicked) {
      HandleItemClicked(static_cast<MarwenPickIguanaItemController&>(clicked));
    }));
    // The item goes into both the disposal list and _items, so it is disposed with the controller
    // and can still be searched.
    _items.push_back(AddDisposable(std::move(item)));
  }
}

void MarwenPickIguanaController::StartTutorial(float delay) {
  // The hint's end point is the position of the drop zone's object, the same point Place flies to.
  ShowGhostHint(*this, _tutorial, _hierarchy->TutorialHand, _items, Mistakes,
                _hierarchy->DropZone->Transform()->Position(), delay);
}

void MarwenPickIguanaController::HandleItemTakenDown() {
  if (_hierarchy->TakeItemSound && SoundPlayer()) {
    const auto playback =
        SoundPlayer()->Create(_hierarchy->TakeItemSound, MarwenSoundPlayer::Channel::Sound);
    KeepPlayback(playback);
    playback->Play(false);
  }
  _tutorial.DisposeValue();
}

void MarwenPickIguanaController::HandleItemClicked(MarwenPickIguanaItemController&) {
  StartTutorial(TapTutorialDelay);
}

// The collider decides whether the drop counts, but the flight ends at its object's position, so a
// picture let go near the edge still lands at the common point.
void MarwenPickIguanaController::HandleItemDropped(MarwenPickIguanaItemController& item) {
  if (_hierarchy->DropZone->OverlapPoint(item.Position())) {
    item.Place(_hierarchy->DropZone->Transform()->Position());
    return;
  }
  item.Return();
  StartTutorial(ReturnTutorialDelay);
}

// The order of the branches matters. With two right and two wrong pictures, the second right
// arrival hides both wrong ones; when their completion comes back here, allCompleted is already
// true and they match no branch, so no mistake is added. The loop walks a copy of the list because
// Hide re-enters this method.
void MarwenPickIguanaController::HandleItemCompleted(MarwenPickIguanaItemController& item) {
  const bool allCompleted = IsAllCompleted();
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  // An empty list with static lifetime stands in for the answers when there is no root
  // description, so the references passed on stay valid.
  static const std::vector<MarwenConversationPlayer::ClipReference> none;
  if (item.IsTarget() && allCompleted) {
    Play(WordAndAnswer(item, root ? root->Common.RightAnswers : none));
    PlayHeroesAnimation(true);
    // Completion waits 6 s while InvokeReadyToComplete below runs at once. The delayed call
    // captures this and is registered for disposal with the controller.
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    // Hiding completes them: each comes back here as a wrong one after the last right one.
    for (const auto& other : std::vector(_items))
      if (!other->IsCompleted() && !other->IsTarget()) other->Hide();
    _tutorial.DisposeValue();
    InvokeReadyToComplete();
  } else if (item.IsTarget()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    Play({item.LinkedSound()});
    StartTutorial(RightTutorialDelay);
  } else if (!allCompleted) {
    PlayHeroesAnimation(false);
    Play(WordAndAnswer(item, root ? root->Common.WrongAnswers : none));
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
}

// ---- state ----

MarwenPickIguanaActivityState::MarwenPickIguanaActivityState(
    Ref<MarwenPickIguanaActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPickIguanaActivityState::~MarwenPickIguanaActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment is started before the template is loaded. The controller's constructor checks
// that template, so its exceptions surface from this call.
void MarwenPickIguanaActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller =
      StartController<MarwenPickIguanaController>(reference.Path(), LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::PickIguana
