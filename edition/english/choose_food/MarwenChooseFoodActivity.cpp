/*
 * Runs an activity in which foods are fed to a hero and those marked with the wanted letter count
 * as right. The state's Start loads the template, the controller's constructor clones and checks
 * it, and OnInit builds one item controller per food and subscribes to its events. A drop in the
 * feed zone or a tap leads to Eat, and the food is judged only when its flight ends, in
 * HandleItemCompleted. That method drives the bubble, voices, mistakes and hints and decides when
 * the activity is over. The _tutorial token holds the current hint.
 */
#include "edition/english/choose_food/MarwenChooseFoodActivity.h"

#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::ChooseFood {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;

namespace {

[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenChooseFoodController] " + why);
}

// Collects what the drag base class needs and refuses a food without a root, draggable or sprite.
// SortingGroup and SpeakerButton are handed on unchecked; the code here tests SpeakerButton() for
// null before using it. The item constructor calls this in its base initialiser, which runs before
// the hierarchy is moved into _hierarchy.
LetterPickDragItem::Parts PartsOf(const Ref<MarwenChooseFoodItemHierarchy>& hierarchy) {
  if (!hierarchy) Refuse("A food has no MarwenChooseFoodItemHierarchy");
  const std::string name = "The food " + hierarchy->GameObject()->Name();
  if (!hierarchy->Root) Refuse(name + " has no Root");
  if (!hierarchy->DraggableBehaviour) Refuse(name + " has no DraggableBehaviour");
  if (!hierarchy->Sprite) Refuse(name + " has no Sprite");
  return {hierarchy->Root, hierarchy->DraggableBehaviour, hierarchy->SortingGroup,
          hierarchy->SpeakerButton};
}

// Reads the colour back first so that only its opacity changes and the tint stays. A missing
// sprite is ignored.
void SetAlpha(const Ref<Platform::SpriteRenderer>& sprite, float alpha) {
  if (!sprite) return;
  Platform::Color color = sprite->Color();
  color.a = alpha;
  sprite->SetColor(color);
}

}  // namespace

// ---- bubble ----

MarwenBubbleController::MarwenBubbleController(Ref<MarwenBubbleHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)), _transform(_hierarchy->Transform()) {
  // Starts closed. The initialiser of _transform reads _hierarchy, so _hierarchy must stay
  // declared before it in the class.
  SetScale(0.0f);
}

// Disposes while the fields of this class still exist: a running sequence calls SetScale through
// this and must be gone before they are.
MarwenBubbleController::~MarwenBubbleController() {
  if (!IsDisposed()) Dispose();
}

// Changes of size go through here so that _scale matches the transform; Show and Hide read it to
// know how far open the bubble is.
void MarwenBubbleController::SetScale(float scale) {
  _scale = scale;
  if (_transform) _transform->SetLocalScale(Vector3(scale, scale, scale));
}

// Builds closing, change of text, growing, waiting and shrinking as one sequence. The closing step
// takes _scale × 0.5 s, so a bubble caught at scale 0.4 closes in 0.2 s and a closed one skips the
// step. The text changes in a callback after the closing, or the old bubble would show the new
// words while it shrinks.
void MarwenBubbleController::Show(const std::string& message) {
  const auto scale = [this](float value) { SetScale(value); };
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (_scale > 0.0f)
    sequence.Append(Platform::Tweens::To(scale, _scale, 0.0f, _scale * ShowHideDuration));
  sequence
      .AppendCallback([this, message] {
        if (_hierarchy->Label) _hierarchy->Label->SetText(message);
      })
      .Append(Platform::Tweens::To(scale, 0.0f, 1.0f, ShowHideDuration))
      .AppendInterval(StaySeconds)
      .Append(Platform::Tweens::To(scale, 1.0f, 0.0f, ShowHideDuration));
  // Taking over the token lets a second Show or a Hide carry on from the scale already reached.
  _scaleToken.SetValue(AddDisposable(std::move(sequence)));
}

// With the bubble closed the sequence is empty, yet it still takes the token, so a Show that has
// not begun to grow is dropped and does not open later.
void MarwenBubbleController::Hide() {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (_scale > 0.0f)
    sequence.Append(Platform::Tweens::To([this](float value) { SetScale(value); }, _scale, 0.0f,
                                         _scale * ShowHideDuration));
  _scaleToken.SetValue(AddDisposable(std::move(sequence)));
}

// ---- food ----

MarwenChooseFoodItemController::MarwenChooseFoodItemController(
    Ref<MarwenChooseFoodItemHierarchy> hierarchy, bool isTarget, Ref<Platform::Camera> camera,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : LetterPickDragItem(PartsOf(hierarchy), isTarget, std::move(camera),
                         std::move(conversationPlayer)),
      _hierarchy(std::move(hierarchy)) {
  if (SpeakerButton())
    AddDisposable(SpeakerButton()->Clicked.Subscribe(
        [this](SpeakerButtonController&,
               const SpeakerButtonController::LinkedSoundReference& clip) {
          if (ConversationPlayer()) ConversationPlayer()->Play(clip);
        }));
  // Called in this constructor's body, where virtual calls already reach this class's OnPressed
  // and OnDragStarted; from the base constructor they would not.
  Subscribe();
}

MarwenChooseFoodItemController::~MarwenChooseFoodItemController() {
  if (!IsDisposed()) Dispose();
}

void MarwenChooseFoodItemController::OnPressed() {
  if (SpeakerButton()) SpeakerButton()->Hide(SpeakerButtonSeconds);
}

void MarwenChooseFoodItemController::OnDragStarted(const Vector3& position) {
  DragTo(position);
  DragStarted.Raise();
}

// Completion comes at the end of the flight, together with the start of the fade and not after it,
// so the controller reacts while the food is still fading. The fade's lambdas hold the sprite and
// not this item; if the sprite is gone the getter gives 0 and SetAlpha does nothing.
void MarwenChooseFoodItemController::Eat(const Vector3& position) {
  FlyTo(position, [this] {
    const Ref<Platform::SpriteRenderer> sprite = _hierarchy->Sprite;
    AddDisposable(Platform::Tweens::ToTarget(
        sprite, [sprite] { return sprite ? sprite->Color().a : 0.0f; },
        [sprite](float a) { SetAlpha(sprite, a); }, 0.0f, EatenFadeSeconds));
    MarkCompleted();
  });
}

void MarwenChooseFoodItemController::Return() { FlyBack(nullptr); }

Ref<GameObject> MarwenChooseFoodItemController::GetCopy() const { return CopyObject(); }

// Works on a bare copied object, so it has to look the scene component up in it; without one
// nothing happens. A value of 1 gives opacity 0.5, and 0.5 gives 0.25.
void MarwenChooseFoodItemController::DoFade(const Ref<GameObject>& item, float value) {
  const auto hierarchy =
      item ? item->GetComponentInChildren<MarwenChooseFoodItemHierarchy>(true) : nullptr;
  if (hierarchy) SetAlpha(hierarchy->Sprite, value * GhostAlpha);
}

// ---- controller ----

MarwenChooseFoodController::MarwenChooseFoodController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  // The checks below and the later play work on this clone; of the template itself only the name
  // is read, for the messages.
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenChooseFoodHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenChooseFoodHierarchy");
  if (!_hierarchy->Lumo) Refuse(name + " has no Lumo");
  if (!_hierarchy->Panda) Refuse(name + " has no Panda");
  if (!_hierarchy->Panda->FeedZone) Refuse(name + " has no FeedZone on its Panda");
  if (!_hierarchy->Panda->Bubble) Refuse(name + " has no Bubble on its Panda");
  // The returned parts are dropped: the call is made for its checks, so a broken food is refused
  // before OnInit builds anything.
  for (const auto& item : _hierarchy->Items) PartsOf(item);
}

MarwenChooseFoodController::~MarwenChooseFoodController() {
  if (!IsDisposed()) Dispose();
}

// Only right foods count, and a field with none of them gives true. OnInit uses that to spot a
// play field that cannot be solved, HandleItemCompleted to recognise the last right food.
bool MarwenChooseFoodController::IsAllCompleted() const {
  for (const auto& item : _items)
    if (item->IsTarget() && !item->IsCompleted()) return false;
  return true;
}

std::shared_ptr<MarwenDragTutorialController> MarwenChooseFoodController::Tutorial() const {
  return std::dynamic_pointer_cast<MarwenDragTutorialController>(_tutorial.Value());
}

Vector3 MarwenChooseFoodController::MouthPosition() const {
  return _hierarchy->Panda->FeedZone->Transform()->Position();
}

void MarwenChooseFoodController::Play(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

// The items come first because IsAllCompleted and the hint read _items, and the bubble must be
// there before a food completes because HandleItemCompleted uses it without a check.
void MarwenChooseFoodController::OnInit() {
  CreateItems(ActivityDescription->Target, _hierarchy->Items);
  Heroes->AddHeroes(
      {Ref<MarwenHeroHierarchy>(_hierarchy->Panda), Ref<MarwenHeroHierarchy>(_hierarchy->Lumo)});
  if (_hierarchy->Lumo->SignText)
    _hierarchy->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  _bubbleController =
      AddDisposable(std::make_shared<MarwenBubbleController>(_hierarchy->Panda->Bubble));
  PlayIntroConversation();
  if (IsAllCompleted()) {
    // Nothing of the letter to feed the panda: the child can only pass.
    LogUtil::LogError("[MarwenChooseFoodController] The play field of " + ActivityDescription->Id +
                      " has no food of the letter " + ActivityDescription->Target);
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenChooseFoodController::CreateItems(
    const std::string& target, const std::vector<Ref<MarwenChooseFoodItemHierarchy>>& hierarchies) {
  _items.reserve(hierarchies.size());
  const Ref<Platform::Camera> camera = MarwenContext()->Camera();
  for (const auto& hierarchy : hierarchies) {
    auto item = std::make_shared<MarwenChooseFoodItemController>(
        hierarchy, hierarchy->Target == target, camera, ConversationPlayer());
    AddDisposable(item->Taken.Subscribe([this] { HandleItemTakenDown(); }));
    AddDisposable(item->DragStarted.Subscribe([this] { HandleItemDragStarted(); }));
    // The base class raises its events with a LetterPickDragItem reference. The downcasts in these
    // handlers hold because the sender is the MarwenChooseFoodItemController created above.
    AddDisposable(item->Dropped.Subscribe([this](LetterPickDragItem& dropped) {
      HandleItemDropped(static_cast<MarwenChooseFoodItemController&>(dropped));
    }));
    AddDisposable(item->Clicked.Subscribe([this](LetterPickDragItem& clicked) {
      HandleItemClicked(static_cast<MarwenChooseFoodItemController&>(clicked));
    }));
    AddDisposable(item->Completed.Subscribe([this](LetterPickDragItem& done) {
      HandleItemCompleted(static_cast<MarwenChooseFoodItemController&>(done));
    }));
    _items.push_back(AddDisposable(std::move(item)));
  }
}

void MarwenChooseFoodController::StartTutorial(float delay) {
  ShowGhostHint(*this, _tutorial, _hierarchy->TutorialHand, _items, Mistakes, MouthPosition(),
                delay);
}

void MarwenChooseFoodController::SetMouthOpen(bool open) {
  Extensions::TrySetBool(_hierarchy->Panda->HeroAnimator,
                         Platform::Animator::StringToHash(OpenMouth), open);
}

// Drops the hint whether it is showing or still waiting. A food let go outside the zone starts no
// new one; the next comes from HandleItemCompleted.
void MarwenChooseFoodController::HandleItemTakenDown() { _tutorial.DisposeValue(); }

void MarwenChooseFoodController::HandleItemDragStarted() { SetMouthOpen(true); }

// The mouth closes in both cases, as it was opened when the drag began. The zone test does not ask
// whether the food is right: a wrong one flies in as well and is judged on arrival.
void MarwenChooseFoodController::HandleItemDropped(MarwenChooseFoodItemController& item) {
  SetMouthOpen(false);
  if (_hierarchy->Panda->FeedZone->OverlapPoint(item.Position()))
    item.Eat(MouthPosition());
  else
    item.Return();
}

// A tap skips the zone test and joins the same path as a drop inside the zone.
void MarwenChooseFoodController::HandleItemClicked(MarwenChooseFoodItemController& item) {
  item.Eat(MouthPosition());
}

// The last right food ends the play, an earlier right one gets short praise and a new hint, and a
// wrong one costs a mistake. With two right foods and one wrong, the first right one starts a hint
// after 6 s and the second hides the wrong one, whose own completion then matches neither branch
// because IsAllCompleted is already true.
void MarwenChooseFoodController::HandleItemCompleted(MarwenChooseFoodItemController& item) {
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  static const std::vector<MarwenConversationPlayer::ClipReference> none;
  if (item.IsTarget()) {
    _bubbleController->Show(item.Text());
    // Relies on a food being marked completed before its event is raised; otherwise the last one
    // would not count itself.
    if (IsAllCompleted()) {
      Play(WordAndAnswer(item, root ? root->Common.RightAnswers : none));
      PlayHeroesAnimation(true);
      // Registered for disposal because the callback uses this, which must not be called once the
      // controller is gone.
      AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
      // Hiding completes them: each comes back here as a wrong one after the last right one.
      for (const auto& other : std::vector(_items))
        if (!other->IsCompleted() && !other->IsTarget()) other->Hide();
      _tutorial.DisposeValue();
      InvokeReadyToComplete();
    } else {
      // The explicit std::string picks the overload that takes an animation name; the calls with
      // true and false use the bool one.
      PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
      Play({item.LinkedSound()});
      StartTutorial(RightTutorialDelay);
    }
  } else if (!IsAllCompleted()) {
    _bubbleController->Hide();
    PlayHeroesAnimation(false);
    Play(WordAndAnswer(item, root ? root->Common.WrongAnswers : none));
    // Counted before the hint is started, since StartTutorial passes Mistakes on and the new hint
    // has to see this one.
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
}

// ---- state ----

MarwenChooseFoodActivityState::MarwenChooseFoodActivityState(
    Ref<MarwenChooseFoodActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenChooseFoodActivityState::~MarwenChooseFoodActivityState() {
  if (!IsDisposed()) Dispose();
}

// _controller is assigned only if StartController returns, so a refusal thrown out of it leaves
// the pointer null.
void MarwenChooseFoodActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller =
      StartController<MarwenChooseFoodController>(reference.Path(), LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::ChooseFood
