/*
 * Turns taps on scene items into judged answers. A tap runs from the button's PointerClick through
 * the item controller's Selected event to HandleItemSelected, which counts a mistake, cheers or
 * finishes. The controller's all_ owns every item controller, while _items holds raw pointers to
 * those not yet tapped; the hint and the test for remaining targets read only _items. Once
 * finished_ is set, no tap is judged. The state's Start prepares the environment, then loads a
 * play field and starts the controller on it.
 */
#include "edition/math/count_items/MarwenCountItemsActivity.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::CountItems {

using Platform::GameObject;
using Platform::Ref;
using Quarn::LogUtil;

namespace {

// The four ids are function-local statics, so each name is hashed once, on first use, and not
// during static initialisation. The strings must match the animator's parameter names exactly.
const int& RightAnswerId() {
  static const int id = Platform::Animator::StringToHash("RightAnswer");
  return id;
}
const int& WrongAnswerId() {
  static const int id = Platform::Animator::StringToHash("WrongAnswer");
  return id;
}
const int& FinaleId() {
  static const int id = Platform::Animator::StringToHash("Finale");
  return id;
}
const int& ObjectsCountId() {
  static const int id = Platform::Animator::StringToHash("Objects_count");
  return id;
}

}  // namespace

// ---- item ----

MarwenCountItemsItemController::MarwenCountItemsItemController(
    Ref<MarwenCountItemsItemHierarchy> hierarchy, bool isTarget)
    : _hierarchy(std::move(hierarchy)), isTarget_(isTarget) {
  // Arms the button at once, so an item can be tapped from construction on, before OnInit has
  // subscribed to Selected.
  Unblock();
}

// The button's handler captures this, so it must go before the item controller does.
MarwenCountItemsItemController::~MarwenCountItemsItemController() { armed_.Dispose(); }

Ref<Platform::Transform> MarwenCountItemsItemController::HintTransform() const {
  return _hierarchy->Transform();
}

const std::string& MarwenCountItemsItemController::AnimationTriggerName() const {
  return _hierarchy->AnimationTriggerName;
}

// The disabled flag is tested only here; a direct call to OnHandlePointerClick passes it by. A tap
// at (320, 200) is handed on as (320, 200, 0).
void MarwenCountItemsItemController::HandlePointerClicked(Platform::PointerEventData& data) {
  if (isClickDisabled_) return;
  const Platform::Vector2 position = data.Position();
  OnHandlePointerClick(Platform::Vector3(position.x, position.y, 0.0f));
}

// The item is blocked after the Selected handlers have run, so an Unblock made by one of them
// would be undone here.
void MarwenCountItemsItemController::OnHandlePointerClick(const Platform::Vector3& position) {
  click_.Raise(position);
  selected_.Raise(*this);
  BlockButton(false);
}

// A soft block only removes the click handlers, and Unblock reverses it. A hard block also
// disables the button, which Unblock does not enable again.
void MarwenCountItemsItemController::BlockButton(bool hard) {
  armed_.Dispose();
  const auto& button = _hierarchy->Button;
  if (!button) return;
  button->PointerClick.Clear();
  if (hard) button->SetEnabled(false);
}

// May be called repeatedly: the old handler is dropped first, so one tap is not handled twice.
// Clear removes every PointerClick handler, including any added elsewhere. Without a button the
// item stays unarmed.
void MarwenCountItemsItemController::Unblock() {
  armed_.Dispose();
  const auto& button = _hierarchy->Button;
  if (!button) return;
  button->PointerClick.Clear();
  armed_ = button->PointerClick.Subscribe(
      [this](Platform::PointerEventData& data) { HandlePointerClicked(data); });
}

// ---- controller ----

MarwenCountItemsController::MarwenCountItemsController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenCountItemsController] No play field template");
  clone_ = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(clone_);
  _hierarchy = clone_->GetComponent<MarwenCountItemsHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenCountItemsController] The play field " +
                                          objectTemplate->Name() +
                                          " has no MarwenCountItemsHierarchy");
}

MarwenCountItemsController::~MarwenCountItemsController() {
  // Disposal has to happen here, while the members still exist: the callback registered in OnInit
  // walks all_.
  if (!IsDisposed()) Dispose();
}

// Builds one item controller per non-null scene item. With target 3 and counts 3, 5, 3, the first
// and last become targets. Null entries are skipped, so positions in all_ can differ from those in
// Items.
void MarwenCountItemsController::OnInit() {
  const std::int32_t target = ActivityDescription->TargetNumber;
  const auto& animator = _hierarchy->Animator;
  bool hasTarget = false;
  for (const auto& itemHierarchy : _hierarchy->Items) {
    if (!itemHierarchy) continue;
    auto item = std::make_shared<MarwenCountItemsItemController>(itemHierarchy,
                                                                 itemHierarchy->Count == target);
    hasTarget = hasTarget || item->IsTarget();
    MarwenCountItemsItemController* raw = item.get();
    if (itemHierarchy->RecoverActiveAfterAnimation && animator) {
      for (const auto& reactor :
           animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
        if (!reactor->Tag() || *reactor->Tag() != itemHierarchy->RecoverActiveTag) continue;
        // The raw pointer stays valid because all_ keeps every item controller. Each reactor with
        // the matching tag gets its own subscription, so several animator states can re-arm one
        // item.
        AddDisposable(reactor->InRange().Subscribe(
            [raw](const Platform::AnimatorStateInfo&) { raw->Unblock(); }));
      }
    }
    AddDisposable(item->Selected().Subscribe(
        [this](MarwenCountItemsItemController& selected) { HandleItemSelected(selected); }));
    _items.push_back(raw);
    all_.push_back(std::move(item));
  }
  AddDisposable([this] {
    for (const auto& item : all_) item->BlockButton(false);
  });
  // The animator gets the target number, not the number of items on the play field.
  if (animator) animator->SetInteger(ObjectsCountId(), target);
  PlayIntroConversation();
  if (!hasTarget) {
    // Nothing to find: the child may only pass.
    LogUtil::LogError("[MarwenCountItemsController] The play field " + clone_->Name() +
                      " has no item of count " + std::to_string(target));
    // The flag also stops re-armed items from being judged, since HandleItemSelected returns at
    // once when it is set.
    finished_ = true;
    for (auto* item : _items) item->BlockButton(true);
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(TutorialDelay);
}

// Replaces the current hint with one on a random untapped item. With a threshold of 3, streaks of
// 0 to 2 mistakes allow any untapped item, and from 3 on only targets. The old hand goes first, so
// when no candidate is left HintedItem gives null.
void MarwenCountItemsController::StartTutorial(float delay) {
  _tutorialHand.DisposeValue();
  std::vector<MarwenCountItemsItemController*> candidates;
  const bool onlyTargets =
      ContinuousMistakes >= ActivityDescription->ContinuousMistakesBeforeShowCorrectAnswer;
  for (auto* item : _items)
    if (!onlyTargets || item->IsTarget()) candidates.push_back(item);
  // No candidate, no hand.
  if (candidates.empty()) return;
  // The upper bound is exclusive: three candidates give index 0, 1 or 2.
  auto* picked = candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];
  auto hand =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  _tutorialHand.SetValue(hand);
  hinted_ = picked;
  hand->Show(picked->HintTransform(), delay);
}

void MarwenCountItemsController::PlayPhrase(
    const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases) {
  if (ConversationPlayer() && !phrases.empty())
    KeepPlayback(ConversationPlayer()->PlayRandom(phrases));
}

void MarwenCountItemsController::PlayTap(const Ref<Platform::AudioClip>& clip) {
  if (_hierarchy->TapSound && clip) _hierarchy->TapSound->PlayOneShot(clip);
}

void MarwenCountItemsController::HandleItemSelected(MarwenCountItemsItemController& item) {
  // A re-armed item tapped after the finish is not judged again.
  if (finished_) return;
  // Must come before StartTutorial and the targetLeft test, which both read _items; otherwise the
  // last target would count itself as remaining and the activity would not finish. For a re-armed
  // item tapped again this removes nothing.
  std::erase(_items, &item);
  const auto& animator = _hierarchy->Animator;
  if (animator && !item.AnimationTriggerName().empty())
    animator->SetTrigger(item.AnimationTriggerName());
  // Static, because common may refer to it for the rest of the call.
  static const MarwenCommonDescription none;
  const auto& common = MarwenDescription() ? MarwenDescription()->Common : none;
  if (!item.IsTarget()) {
    PlayTap(_hierarchy->TapWrong);
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(animator, WrongAnswerId());
    PlayHeroesAnimation(false);
    PlayPhrase(common.WrongAnswers);
    // The hint is chosen before AddMistake, so the threshold is compared with the streak as it
    // stood before this tap.
    StartTutorial(0.0f);
    AddMistake();
    return;
  }
  PlayTap(_hierarchy->TapCorrect);
  const bool targetLeft =
      std::any_of(_items.begin(), _items.end(), [](auto* other) { return other->IsTarget(); });
  if (targetLeft) {
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(animator, RightAnswerId());
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    PlayPhrase(common.RightAnswers);
    // Runs before the reset, so after a long enough streak of mistakes this hint still points only
    // at targets.
    StartTutorial(TutorialDelay);
    ResetContinuousMistakes();
    return;
  }
  finished_ = true;
  // The tapped item is no longer in _items; it gets its soft block when control returns to
  // OnHandlePointerClick.
  for (auto* other : _items) other->BlockButton(true);
  PlayFinishAnimation();
  PlayHeroesAnimation(true);
  PlayPhrase(common.RightAnswers);
  InvokeReadyToComplete();
  _tutorialHand.DisposeValue();
}

// The second delay starts when the first ends: with NextLevelTimeout 2, completion comes 2.5 s
// after the last target. Both calls capture this, so both are registered with the controller's
// disposables.
void MarwenCountItemsController::PlayFinishAnimation() {
  AddDisposable(Platform::Tweens::DelayedCall(FinaleDelay, [this] {
    Velmoor::Lib::Extensions::Extensions::TrySetBool(_hierarchy->Animator, FinaleId(), true);
    AddDisposable(Platform::Tweens::DelayedCall(ActivityDescription->NextLevelTimeout,
                                                [this] { InvokeCompleted(); }));
  }));
}

// ---- state ----

MarwenCountItemsActivityState::MarwenCountItemsActivityState(
    Ref<MarwenCountItemsActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenCountItemsActivityState::~MarwenCountItemsActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenCountItemsActivityState::Start() {
  StartEnvironment(Name);
  // One choice supplies both the path and the loaded template, so the two agree.
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs, "play field");
  _controller = StartController<MarwenCountItemsController>(
      reference.Path(), LoadTemplate(Name, reference, "play field"));
}

}  // namespace Velmoor::Marwen::Core::Activities::CountItems
