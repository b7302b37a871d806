/*
 * Runs the search for the objects of one letter, from checking the scene to finishing. The state's
 * Start builds the environment and then the controller, which clones and checks the template;
 * OnInit makes one item controller per scene object. An item judges its own release and raises
 * Completed, and the controller answers with voices, hero animation and a new hint, a mistake or
 * the finish. The items' completed flags are the shared record of progress, and one token holds
 * the current hint.
 */
#include "edition/english/find_object_on_letter/MarwenFindObjectOnLetterActivity.h"

#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::FindObjectOnLetter {

using Platform::GameObject;
using Platform::Ref;
using Quarn::LogUtil;

namespace {

[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenFindObjectOnLetterController] " + why);
}

// Null for an empty list: after a mistake on a field without targets, StartTutorial then shows no
// hint.
template <class T>
const T* PickFrom(const std::vector<T*>& candidates) {
  // As a pick from a sequence: no draw for a single candidate.
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates.front();
  return candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// ---- item ----

int MarwenFindObjectOnLetterItemController::Action() {
  static const int hash = Platform::Animator::StringToHash("Action");
  return hash;
}
int MarwenFindObjectOnLetterItemController::Right() {
  static const int hash = Platform::Animator::StringToHash("Right");
  return hash;
}
int MarwenFindObjectOnLetterItemController::Wrong() {
  static const int hash = Platform::Animator::StringToHash("Wrong");
  return hash;
}
int MarwenFindObjectOnLetterItemController::Disabled() {
  static const int hash = Platform::Animator::StringToHash("Disabled");
  return hash;
}

MarwenFindObjectOnLetterItemController::MarwenFindObjectOnLetterItemController(
    Ref<MarwenFindObjectOnLetterItemHierarchy> hierarchy, bool isTarget,
    std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _hierarchy(std::move(hierarchy)),
      _conversationPlayer(std::move(conversationPlayer)),
      _isTarget(isTarget) {
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButtonController = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButtonController->Clicked.Subscribe(
        this, &MarwenFindObjectOnLetterItemController::HandleSpeakerButtonClicked));
  }
  const auto& draggable = _hierarchy->SimpleDraggableBehaviour;
  // Clear drops every subscriber, including handlers left by an earlier user of the behaviour, so
  // one release is judged by this item alone.
  draggable->PointerDown.Clear();
  draggable->PointerUp.Clear();
  AddDisposable(draggable->PointerDown.Subscribe(
      [this](Platform::PointerEventData& data) { HandlePointerDown(data); }));
  AddDisposable(draggable->PointerUp.Subscribe(
      [this](Platform::PointerEventData& data) { HandlePointerUp(data); }));
  // Read before a press can shrink anything. A scale of 1 becomes 0.95 on press and goes back to 1
  // on the release of a target.
  _startScale = _hierarchy->Transform()->LocalScale();
}

// Covers an owner that lets go without disposing; the test keeps the teardown from running twice.
MarwenFindObjectOnLetterItemController::~MarwenFindObjectOnLetterItemController() {
  if (!IsDisposed()) Dispose();
}

Platform::Vector3 MarwenFindObjectOnLetterItemController::Position() const {
  return _hierarchy->Transform()->Position();
}

const Ref<Platform::Transform>& MarwenFindObjectOnLetterItemController::Root() const {
  return _hierarchy->Root;
}

const Quarn::Engine::AssetReference<Platform::AudioClip>&
MarwenFindObjectOnLetterItemController::LinkedSound() const {
  // The method returns a reference, so the empty fallback has to outlive the call.
  static const Quarn::Engine::AssetReference<Platform::AudioClip> none;
  return _hierarchy->SpeakerButtonHierarchy ? _hierarchy->SpeakerButtonHierarchy->LinkedSound
                                            : none;
}

void MarwenFindObjectOnLetterItemController::ScaleRoot(const Platform::Vector3& scale) {
  if (!_hierarchy->Root) return;
  _token.SetValue(AddDisposable(Platform::Tweens::Scale(_hierarchy->Root, scale, ScaleSeconds)));
}

void MarwenFindObjectOnLetterItemController::ClearHandlers() {
  if (const auto& draggable = _hierarchy->SimpleDraggableBehaviour) {
    draggable->PointerDown.Clear();
    draggable->PointerUp.Clear();
  }
}

// Used at the finish for wrong objects nobody tapped. With the handlers gone first, a late tap
// cannot be judged as a mistake. Completed is not raised and the completed flag stays false.
void MarwenFindObjectOnLetterItemController::Hide() {
  ClearHandlers();
  if (_speakerButtonController) _speakerButtonController->Hide(SpeakerButtonSeconds);
  ScaleRoot(Platform::Vector3::Zero());
}

// Judges nothing yet: it shrinks the object and raises PointerDown, on which the controller takes
// the hint away.
void MarwenFindObjectOnLetterItemController::HandlePointerDown(Platform::PointerEventData&) {
  ScaleRoot(_startScale * PressScale);
  PointerDown.Raise();
}

void MarwenFindObjectOnLetterItemController::HandlePointerUp(Platform::PointerEventData&) {
  // The one judgement: the object never reacts to the pointer again.
  ClearHandlers();
  if (_speakerButtonController) _speakerButtonController->Hide(SpeakerButtonSeconds);
  using Velmoor::Lib::Extensions::Extensions;
  if (_isTarget) {
    Extensions::TrySetTrigger(_hierarchy->Animator, Action());
    // A target stays on the field, so the press shrink is undone.
    ScaleRoot(_startScale);
    Extensions::TrySetTrigger(_hierarchy->SignAnimator, Right());
  } else {
    ScaleRoot(Platform::Vector3::Zero());
    Extensions::TrySetTrigger(_hierarchy->SignAnimator, Wrong());
    // The delayed call copies the sign reference and does not capture the item.
    const Ref<Platform::Animator> sign = _hierarchy->SignAnimator;
    AddDisposable(Platform::Tweens::DelayedCall(
        DisabledDelay, [sign] { Extensions::TrySetTrigger(sign, Disabled()); }));
  }
  // Must come before the raise: the controller's handler calls IsAllCompleted, which would
  // otherwise still see this item as unfound, and the last target would not lead to the finish.
  _isCompleted = true;
  Completed.Raise(*this);
}

void MarwenFindObjectOnLetterItemController::HandleSpeakerButtonClicked(
    SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference& clip) {
  if (_conversationPlayer) _conversationPlayer->Play(clip);
}

// ---- controller ----

MarwenFindObjectOnLetterController::MarwenFindObjectOnLetterController(
    Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenFindObjectOnLetterHierarchy>();
  // Refusals name the template and not the clone, which points to the asset to look at.
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenFindObjectOnLetterHierarchy");
  if (!_hierarchy->Lumo) Refuse(name + " has no Lumo");
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    // One incomplete item refuses the whole template, because the item controller uses the
    // draggable without testing it. Numbering in the message starts at 1.
    if (!item || !item->SimpleDraggableBehaviour)
      Refuse(name + " has no SimpleDraggableBehaviour on item " + std::to_string(i + 1));
  }
}

MarwenFindObjectOnLetterController::~MarwenFindObjectOnLetterController() {
  if (!IsDisposed()) Dispose();
}

void MarwenFindObjectOnLetterController::PlayConversation(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clips));
}

// Wrong objects do not count: with items A, B, A and target A, the result is true once both A
// items are done, whatever happened to B. With no target at all it is true from the start, which
// OnInit relies on.
bool MarwenFindObjectOnLetterController::IsAllCompleted() const {
  for (const auto& item : _items)
    if (item->IsTarget() && !item->IsCompleted()) return false;
  return true;
}

void MarwenFindObjectOnLetterController::OnInit() {
  // Has to precede the IsAllCompleted test below, since an empty item list would pass as finished.
  CreateItems(ActivityDescription->Target, _hierarchy->Items);
  Heroes->AddHeroes({Ref<MarwenHeroHierarchy>(_hierarchy->Lumo)});
  if (_hierarchy->Lumo->SignText)
    _hierarchy->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  if (ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
  if (IsAllCompleted()) {
    // Nothing of the letter to find: the child can only pass.
    LogUtil::LogError("[MarwenFindObjectOnLetterController] The play field of " +
                      ActivityDescription->Id + " has no object of the letter " +
                      ActivityDescription->Target);
    // Only readiness is signalled here; neither the delayed completion nor a hint is started.
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenFindObjectOnLetterController::CreateItems(
    const std::string& target,
    const std::vector<Ref<MarwenFindObjectOnLetterItemHierarchy>>& items) {
  for (const auto& hierarchy : items) {
    auto item = AddDisposable(std::make_shared<MarwenFindObjectOnLetterItemController>(
        hierarchy, hierarchy->Target == target, ConversationPlayer()));
    AddDisposable(item->PointerDown.Subscribe([this] { HandleItemPointerDown(); }));
    AddDisposable(item->Completed.Subscribe(
        [this](MarwenFindObjectOnLetterItemController& done) { HandleItemCompleted(done); }));
    // Moved in last, because the subscriptions above still need the local pointer.
    _items.push_back(std::move(item));
  }
}

// Removes the old hint before choosing a new one, so a call that finds no candidate leaves none on
// screen. With five items, two of them targets, the hint is drawn from all five until the first
// mistake, and from the two targets after it.
void MarwenFindObjectOnLetterController::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  const MarwenFindObjectOnLetterItemController* chosen = nullptr;
  if (Mistakes == 0) {
    // A pick from the whole list, tapped or not.
    std::vector<const MarwenFindObjectOnLetterItemController*> all;
    for (const auto& item : _items) all.push_back(item.get());
    chosen = Quarn::Collections::ArrayExt::Random(all);
  } else {
    std::vector<const MarwenFindObjectOnLetterItemController*> targets;
    for (const auto& item : _items)
      if (item->IsTarget()) targets.push_back(item.get());
    chosen = PickFrom(targets);
  }
  if (!chosen || !_hierarchy->TutorialHand) return;
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  // Holding the hint in the token lets a press or the finish remove it while the controller lives
  // on.
  _tutorial.SetValue(hint);
  hint->Show(chosen->Position(), delay);
}

// Runs on a press of any item, right or wrong. The hint returns only after the release, when
// HandleItemCompleted starts a new one.
void MarwenFindObjectOnLetterController::HandleItemPointerDown() { _tutorial.DisposeValue(); }

void MarwenFindObjectOnLetterController::HandleItemCompleted(
    MarwenFindObjectOnLetterItemController& item) {
  // The released item already counts. With two targets the first release gives false and takes the
  // short branch, the second gives true and finishes.
  const bool allCompleted = IsAllCompleted();
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  // The object's own sound leads, then one random clip from the list. An empty list, also used
  // when there is no root description, leaves the object's sound alone.
  auto withRandom = [&item](const std::vector<MarwenConversationPlayer::ClipReference>& list) {
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.LinkedSound()};
    if (!list.empty())
      clips.push_back(list[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(list.size())))]);
    return clips;
  };
  // Both tests are needed: on a field without targets allCompleted is true even for a wrong
  // object.
  if (item.IsTarget() && allCompleted) {
    PlayConversation(withRandom(root ? root->Common.RightAnswers
                                     : std::vector<MarwenConversationPlayer::ClipReference>{}));
    PlayHeroesAnimation(true);
    // Completion waits 6 s, while InvokeReadyToComplete below runs at once, so the pass can be
    // offered during the praise.
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    // Wrong objects already released are skipped, having shrunk and dropped their handlers
    // themselves.
    for (const auto& other : _items)
      if (!other->IsCompleted() && !other->IsTarget()) other->Hide();
    _tutorial.DisposeValue();
    InvokeReadyToComplete();
  } else if (item.IsTarget()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    PlayConversation({item.LinkedSound()});
    StartTutorial(RightTutorialDelay);
  } else {
    if (_hierarchy->WrongItemHideSound && SoundPlayer()) {
      const auto playback =
          SoundPlayer()->Create(_hierarchy->WrongItemHideSound, MarwenSoundPlayer::Channel::Sound);
      KeepPlayback(playback);
      playback->Play(false);
    }
    PlayHeroesAnimation(false);
    PlayConversation(withRandom(root ? root->Common.WrongAnswers
                                     : std::vector<MarwenConversationPlayer::ClipReference>{}));
    // Comes before StartTutorial, which reads Mistakes: the other way round, the first mistake
    // would still get a hint drawn from all items. This hint also comes sooner, after 3 s instead
    // of 6.
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
}

// ---- state ----

MarwenFindObjectOnLetterActivityState::MarwenFindObjectOnLetterActivityState(
    Ref<MarwenFindObjectOnLetterActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenFindObjectOnLetterActivityState::~MarwenFindObjectOnLetterActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment comes before the object template is loaded. Controller() stays null until
// StartController returns, and remains so if a step throws.
void MarwenFindObjectOnLetterActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenFindObjectOnLetterController>(reference.Path(),
                                                                    LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::FindObjectOnLetter
