/*
 * Lets the child tap the objects that belong to a letter and answers each tap once the object has
 * shrunk away. The state's Start loads the template and creates the controller, which clones and
 * checks it; OnInit then makes one item controller per object. A tap travels from the item's
 * Clicked to the controller, which calls Hide on the item, and the item's Completed at the end of
 * the shrink brings the verdict. An item marks itself completed before raising that event, since
 * the controller counts the targets still open at that moment. The mistake count also decides
 * which objects a hint may point at.
 */
#include "edition/english/choose_object/MarwenChooseObjectActivity.h"

#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::ChooseObject {

using Platform::GameObject;
using Platform::Ref;
using Quarn::LogUtil;

namespace {

[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenChooseObjectController] " + why);
}

}  // namespace

// ---- item ----

MarwenChooseObjectItemController::MarwenChooseObjectItemController(
    Ref<MarwenChooseObjectItemHierarchy> hierarchy, bool isTarget,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _hierarchy(std::move(hierarchy)),
      _marwenConversationPlayer(std::move(conversationPlayer)),
      _isTarget(isTarget) {
  _transform = _hierarchy->Transform();
  if (_hierarchy->SpeakerButton) {
    _speakerButton = std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButton);
    AddDisposable(_speakerButton->Clicked.Subscribe(
        this, &MarwenChooseObjectItemController::HandleSpeakerButtonClicked));
    // Hidden without a transition, so the button is out of sight until the delayed call below
    // brings it in.
    _speakerButton->Hide(0.0f);
  }
  // Activity is tested when the delay ends, not when it is set: an item tapped or deactivated in
  // the meantime must not get its speaker button back.
  AddDisposable(Platform::Tweens::DelayedCall(SpeakerButtonDelay, [this] {
    if (IsActive() && _speakerButton) _speakerButton->Show(SpeakerButtonSeconds);
  }));
  if (_speakerButton) AddDisposable(_speakerButton);
  // Used without a check because the activity controller's constructor refuses a template in which
  // an item lacks this component.
  AddDisposable(_hierarchy->ClickableBehaviour->PointerClicked.Subscribe(
      [this](Platform::PointerEventData& data) { HandleClicked(data); }));
}

MarwenChooseObjectItemController::~MarwenChooseObjectItemController() {
  if (!IsDisposed()) Dispose();
}

// The component's enabled flag is the only record of this state, so code that switches the
// component off also makes the item inactive.
bool MarwenChooseObjectItemController::IsActive() const {
  const auto& clickable = _hierarchy ? _hierarchy->ClickableBehaviour : nullptr;
  return clickable && clickable->Enabled();
}

void MarwenChooseObjectItemController::SetIsActive(bool value) {
  if (_hierarchy && _hierarchy->ClickableBehaviour)
    _hierarchy->ClickableBehaviour->SetEnabled(value);
}

const Quarn::Engine::AssetReference<Platform::AudioClip>&
MarwenChooseObjectItemController::LinkedSound() const {
  // The method returns a reference, so the empty result has to outlive the call.
  static const Quarn::Engine::AssetReference<Platform::AudioClip> none;
  return _hierarchy && _hierarchy->SpeakerButton ? _hierarchy->SpeakerButton->LinkedSound : none;
}

const Quarn::Engine::AssetReference<Platform::AudioClip>&
MarwenChooseObjectItemController::ItemAudioClipReference() const {
  return _speakerButton ? _speakerButton->AudioClipReference() : LinkedSound();
}

Platform::Bounds MarwenChooseObjectItemController::GetBounds() const {
  if (_hierarchy && _hierarchy->Area) return _hierarchy->Area->Bounds();
  // Without an area the bounds shrink to a point of zero size at the item's position, or at the
  // origin if there is no transform.
  return Platform::Bounds(_transform ? _transform->Position() : Platform::Vector3::Zero(),
                          Platform::Vector3::Zero());
}

void MarwenChooseObjectItemController::Hide() {
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  const Ref<Platform::Transform> root = _hierarchy->Root;
  // With no root there is nothing to shrink, so Completed is raised before Hide returns; callers
  // must be ready to have the item judged inside this call.
  if (!root) {
    _isCompleted = true;
    Completed.Raise(*this);
    return;
  }
  // The parent shrinks along with the root and the two scales multiply: both at 0.5 show the
  // object at a quarter of its size. InBack swells the parent slightly before it shrinks. Only the
  // root's tween reports completion.
  if (const Ref<Platform::Transform> parent = root->Parent())
    AddDisposable(Platform::Tweens::Scale(parent, Platform::Vector3::Zero(), OuterShrinkSeconds)
                      .SetEase(Platform::Ease::InBack));
  AddDisposable(Platform::Tweens::Scale(root, 0.0f, ShrinkSeconds).OnComplete([this] {
    // Must come before the event: the handler calls IsAllCompleted, which would otherwise still
    // count this item as open.
    _isCompleted = true;
    Completed.Raise(*this);
  }));
}

// Ends the item's part in the play without hiding the object: it stays visible, is not marked
// completed and raises nothing.
void MarwenChooseObjectItemController::Deactivate() {
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  SetIsActive(false);
}

void MarwenChooseObjectItemController::HandleClicked(Platform::PointerEventData&) {
  // Judged once: a second tap while it shrinks would shrink and judge it again.
  if (!IsActive()) return;
  // Switched off before the event, because the handler starts the shrink at once and may even
  // complete the item within the call.
  SetIsActive(false);
  Clicked.Raise(*this);
}

void MarwenChooseObjectItemController::HandleSpeakerButtonClicked(
    SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference& clip) {
  if (_marwenConversationPlayer) _marwenConversationPlayer->Play(clip);
}

// ---- controller ----

MarwenChooseObjectController::MarwenChooseObjectController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenChooseObjectHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenChooseObjectHierarchy");
  if (!_hierarchy->Lumo) Refuse(name + " has no Lumo");
  // The whole template is checked up front, so item controllers can rely on their click component.
  // The message counts from one: the entry at index 0 is reported as item 1.
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    if (!item || !item->ClickableBehaviour)
      Refuse(name + " has no ClickableBehaviour on item " + std::to_string(i + 1));
  }
}

MarwenChooseObjectController::~MarwenChooseObjectController() {
  if (!IsDisposed()) Dispose();
}

void MarwenChooseObjectController::PlayConversation(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

// Wrong items do not count, so the play is over while some still stand. With no target at all the
// answer is true, which OnInit uses to recognise a field without the letter.
bool MarwenChooseObjectController::IsAllCompleted() const {
  for (const auto& item : _items)
    if (item->IsTarget() && !item->IsCompleted()) return false;
  return true;
}

void MarwenChooseObjectController::OnInit() {
  // Has to run before the IsAllCompleted test and StartTutorial below, as both read _items; on an
  // empty list the test would report every field as finished.
  CreateItems(ActivityDescription->Target, _hierarchy->Items);
  // Lumo is certain to exist, since the constructor refuses a template without one; the penguin is
  // optional.
  std::vector<Ref<MarwenHeroHierarchy>> heroes{Ref<MarwenHeroHierarchy>(_hierarchy->Lumo)};
  if (_hierarchy->Penguin) heroes.push_back(_hierarchy->Penguin);
  Heroes->AddHeroes(heroes);
  if (_hierarchy->Lumo->SignText)
    _hierarchy->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  if (ActivityDescription && ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
  if (IsAllCompleted()) {
    // Nothing of the letter to find: the child can only pass.
    LogUtil::LogError("[MarwenChooseObjectController] The play field of " +
                      ActivityDescription->Id + " has no object of the letter " +
                      ActivityDescription->Target);
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenChooseObjectController::CreateItems(
    const std::string& target, const std::vector<Ref<MarwenChooseObjectItemHierarchy>>& items) {
  for (const auto& hierarchy : items) {
    // An item is a target when its own text equals the activity's exactly, so case matters.
    // Several items may match, and then all of them have to be found.
    auto item = AddDisposable(std::make_shared<MarwenChooseObjectItemController>(
        hierarchy, hierarchy->Target == target, ConversationPlayer()));
    AddDisposable(item->Clicked.Subscribe(
        [this](MarwenChooseObjectItemController& clicked) { HandleItemClicked(clicked); }));
    AddDisposable(item->Completed.Subscribe(
        [this](MarwenChooseObjectItemController& done) { HandleItemCompleted(done); }));
    _items.push_back(std::move(item));
  }
}

void MarwenChooseObjectController::StartTutorial(float delay) {
  // The old hint goes first, even if no new one follows, so two hands never show at once.
  _tutorial.DisposeValue();
  std::vector<const MarwenChooseObjectItemController*> candidates;
  // Before the first mistake any object still standing may be shown, which teaches the gesture
  // without giving the answer away. Afterwards only targets qualify: with two targets and one
  // wrong object left, the draw is between the two.
  for (const auto& item : _items)
    if (!item->IsCompleted() && (Mistakes == 0 || item->IsTarget()))
      candidates.push_back(item.get());
  // As a pick from a sequence: no draw for a single candidate.
  const MarwenChooseObjectItemController* chosen =
      candidates.empty()       ? nullptr
      : candidates.size() == 1 ? candidates.front()
                               : candidates[static_cast<std::size_t>(Platform::Random::Range(
                                     0, static_cast<int>(candidates.size())))];
  // A template without a hand plays on without hints.
  if (!chosen || !_hierarchy->TutorialHand) return;
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  _tutorial.SetValue(hint);
  hint->Show(chosen->TutorialHandPosition(), delay);
}

void MarwenChooseObjectController::HandleItemClicked(MarwenChooseObjectItemController& item) {
  // The shrink starts for right and wrong items alike; the verdict waits for Completed. Only the
  // hide sound below is limited to wrong items.
  item.Hide();
  if (item.IsTarget() || !_hierarchy->WrongItemHideSound || !SoundPlayer()) return;
  const auto playback =
      SoundPlayer()->Create(_hierarchy->WrongItemHideSound, MarwenSoundPlayer::Channel::Sound);
  KeepPlayback(playback);
  playback->Play(false);
}

void MarwenChooseObjectController::HandleItemCompleted(MarwenChooseObjectItemController& item) {
  const bool isTarget = item.IsTarget();
  // Already includes this item. With two targets, the first one found gives false and takes the
  // second branch, and the other gives true and ends the play.
  const bool allCompleted = IsAllCompleted();
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (isTarget && allCompleted) {
    // The object's own sound comes first and the praise after it; without a description or any
    // praise phrases the sound plays alone.
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.LinkedSound()};
    if (root && !root->Common.RightAnswers.empty())
      clips.push_back(root->Common.RightAnswers[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(root->Common.RightAnswers.size())))]);
    PlayConversation(clips);
    PlayHeroesAnimation(true);
    // Completion waits for CompleteDelay, while readiness is reported at the end of this branch,
    // so the child can move on sooner.
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    // The objects left over can no longer be tapped, so no late tap is judged during the closing
    // delay.
    for (const auto& other : _items)
      if (!other->IsCompleted()) other->Deactivate();
    _tutorial.DisposeValue();
    InvokeReadyToComplete();
  } else if (isTarget) {
    PlayConversation({item.LinkedSound()});
    StartTutorial(RightTutorialDelay);
  } else if (!allCompleted) {
    // Reached only while a target is still open: a wrong object whose shrink ends after the last
    // target was found costs no mistake and does not cut into the closing words.
    PlayHeroesAnimation(false);
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.LinkedSound()};
    if (root && !root->Common.WrongAnswers.empty())
      clips.push_back(root->Common.WrongAnswers[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(root->Common.WrongAnswers.size())))]);
    PlayConversation(clips);
    // Counted before the hint is chosen, because StartTutorial reads Mistakes; the other way
    // round, the hint after a first mistake could still point at a wrong object.
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
}

// ---- state ----

MarwenChooseObjectActivityState::MarwenChooseObjectActivityState(
    Ref<MarwenChooseObjectActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenChooseObjectActivityState::~MarwenChooseObjectActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment is started first, then the template is loaded and handed to the new controller,
// whose constructor throws if a needed part is absent. _controller is set only once
// StartController has returned.
void MarwenChooseObjectActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenChooseObjectController>(reference.Path(),
                                                              LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::ChooseObject
