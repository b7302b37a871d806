/*
 * Runs the conveyor belt part of the bathroom: things ride past, the child taps the right ones,
 * each is shown and talked about, and its matching elements then appear in the room. Start lays
 * out the belt and plays the intro; a tap on a wrong thing only gets a reply, while a right one
 * locks the belt, plays its talk and then either unlocks the belt or ends the stage. One move
 * sequence and one current conversation are shared by all steps, so each step ends the former
 * before it sets its own. Callbacks hold weak handles, so both classes must be owned by a
 * shared_ptr.
 */
#include "english/locations/bathroom/BathroomTakeStage.h"

#include <algorithm>
#include <utility>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarTypes.h"
#include "english/awards/NewItemFxController.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/services/MainCamera.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/MaterialOffsetAnimator.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector3;

namespace {

constexpr float ItemShowDuration = 0.3f;
constexpr float ItemHideDuration = 0.4f;
constexpr float ElementShowDuration = 0.4f;
// Counted from the start of the move sequence, not from the end of the effect, so the talk can
// begin while the effect is still coming in.
constexpr float ConversationStartDelay = 1.0f;
const Vector3 ItemFxPosition(-2.6f, 1.23f, -9.0f);
// Same x and y as the effect, 3 units apart in depth.
const Vector3 ItemShownPosition(-2.6f, 1.23f, -12.0f);
const Vector3 AvatarScale(2.2f, 2.2f, 2.2f);

// A missing item or word gives an empty id, so callers can pass any item.
std::string WordTidOf(const Ref<BathroomLevelItemDescription>& item) {
  return item && item->Word ? item->Word->FirstNameTid() : std::string();
}

void PlayOnce(const Ref<Platform::AudioSource>& source, const Ref<Platform::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

// ---- a thing on the belt ------------------------------------------------------------------------

std::shared_ptr<BathroomItemController> BathroomItemController::Create(
    Ref<Platform::GameObject> sceneObject, Ref<BathroomLevelItemDescription> itemDescription,
    bool isStub) {
  // Two steps, because weak_from_this gives nothing inside the constructor: the pointer
  // subscriptions can only be made once the shared_ptr owns the object.
  auto item = std::make_shared<BathroomItemController>(std::move(sceneObject),
                                                       std::move(itemDescription), isStub);
  item->Attach();
  return item;
}

BathroomItemController::BathroomItemController(Ref<Platform::GameObject> sceneObject,
                                               Ref<BathroomLevelItemDescription> itemDescription,
                                               bool isStub)
    : _sceneObject(std::move(sceneObject)),
      _engineEventProxy(Bathroom::EnglishService<EngineEventProxy>()),
      _itemDescription(std::move(itemDescription)),
      _isStub(isStub) {
  if (_sceneObject) _hierarchy = _sceneObject->GetComponent<BathroomItemHierarchy>();
  // The thing stays usable without its hierarchy: the methods below check for each part, and it
  // merely can't be tapped or shown.
  if (!_hierarchy) {
    Quarn::LogUtil::LogError("[Bathroom] The belt thing " +
                             (_sceneObject ? _sceneObject->Name() : std::string("(none)")) +
                             " has no BathroomItemHierarchy");
    return;
  }
  if (const auto sprite = _hierarchy->SpriteRenderer) {
    sprite->SetSortingLayerName("UI");
    // Press and release both work from this authored scale, so repeated presses don't add up.
    _savedScale = sprite->Transform()->LocalScale();
  }
}

BathroomItemController::~BathroomItemController() { Dispose(); }

void BathroomItemController::Attach() {
  if (!_hierarchy || !_hierarchy->SimpleDraggableBehaviour) return;
  const std::weak_ptr<BathroomItemController> weak = weak_from_this();
  const auto& relay = _hierarchy->SimpleDraggableBehaviour;
  _pointerDown = relay->PointerDown.Subscribe([weak](Platform::PointerEventData&) {
    const auto self = weak.lock();
    if (!self || self->_locked) return;
    if (const auto root = self->ItemRootTransform())
      root->SetLocalScale(self->_savedScale * PressedScale);
  });
  // The scale is put back even when locked, since the belt may have been locked between press and
  // release. Only the click depends on the lock. The strong handle keeps the thing alive while
  // Clicked runs.
  _pointerUp = relay->PointerUp.Subscribe([weak](Platform::PointerEventData&) {
    const auto self = weak.lock();
    if (!self) return;
    if (const auto root = self->ItemRootTransform()) root->SetLocalScale(self->_savedScale);
    if (!self->_locked) self->Clicked.Raise(*self);
  });
}

// Press, Show and Hide act on the sprite's transform, while the belt moves the scene object.
Ref<Platform::Transform> BathroomItemController::ItemRootTransform() const {
  return _hierarchy && _hierarchy->SpriteRenderer ? _hierarchy->SpriteRenderer->Transform()
                                                  : nullptr;
}

Ref<Platform::SpriteRenderer> BathroomItemController::MainSpriteRenderer() const {
  return _hierarchy ? _hierarchy->SpriteRenderer : nullptr;
}

// Wraps on the right side only, around world x 0, and by one loop length: with an offset of 12.5,
// x 15 becomes -10. SetMaxOffset must therefore have been called before.
void BathroomItemController::SetPosition(Vector3 position) {
  if (position.x > _maxOffset) position.x -= 2 * _maxOffset;
  if (_sceneObject) _sceneObject->Transform()->SetPosition(position);
}

// Drops the former frame subscription first; two of them would move the thing twice per frame.
// Without the proxy it stands still.
void BathroomItemController::StartMoveOnConveyor(float speed) {
  _speed = Vector3(speed, 0, 0);
  _frame.Dispose();
  if (!_engineEventProxy) return;
  const std::weak_ptr<BathroomItemController> weak = weak_from_this();
  _frame = _engineEventProxy->Updated().Subscribe([weak] {
    if (const auto self = weak.lock()) self->OnFrame();
  });
}

// A locked thing keeps its subscription and its place, so unlocking lets it go on from where it
// stopped.
void BathroomItemController::OnFrame() {
  if (_locked || !_sceneObject) return;
  SetPosition(_sceneObject->Transform()->Position() + _speed * Platform::Time::DeltaTime());
}

// Takes the thing off the belt for good: pointer input and collider are switched off and the frame
// subscription is dropped, or the belt could pull against the move. Move, growth and the shadow's
// fade are joined and last 0.3 s together.
Platform::Sequence BathroomItemController::Show(const Vector3& position, int sortingOrder) {
  if (_hierarchy && _hierarchy->SimpleDraggableBehaviour)
    _hierarchy->SimpleDraggableBehaviour->SetEnabled(false);
  if (_sceneObject)
    if (const auto collider = _sceneObject->GetComponentInChildren<Platform::Collider2D>())
      collider->SetEnabled(false);
  _frame.Dispose();
  if (_hierarchy && _hierarchy->SortingGroup)
    _hierarchy->SortingGroup->SetSortingOrder(sortingOrder);
  _moveSequence.Kill();
  auto sequence = Platform::Tweens::Sequence();
  if (const auto root = ItemRootTransform()) {
    sequence.Append(Platform::Tweens::Move(root, position, ItemShowDuration));
    sequence.Join(Platform::Tweens::Scale(root, Vector3(1.3f, 1.3f, 1.3f), ItemShowDuration));
  }
  if (const auto shadow = _hierarchy ? _hierarchy->ShadowRenderer : nullptr) {
    const Platform::Color from = shadow->Color();
    // Only the alpha is animated, from its present value to 0. The callbacks own copies of the
    // shadow's handle and colour, so they don't need this object.
    sequence.Join(Platform::Tweens::To(
                      [shadow, from](float alpha) {
                        if (shadow)
                          shadow->SetColor(Platform::Color(from.r, from.g, from.b, alpha));
                      },
                      from.a, 0.0f, ItemShowDuration)
                      .SetTarget(shadow));
  }
  _moveSequence = sequence;
  return sequence;
}

// Ends a Show that is still running, as both animate the same scale. The scene object is only
// shrunk to nothing, not destroyed.
void BathroomItemController::Hide() {
  _moveSequence.Kill();
  if (const auto root = ItemRootTransform())
    _moveSequence = Platform::Tweens::Sequence().Append(
        Platform::Tweens::Scale(root, Vector3(0, 0, 0), ItemHideDuration));
}

void BathroomItemController::Dispose() {
  _frame.Dispose();
  _pointerDown.Dispose();
  _pointerUp.Dispose();
  _moveSequence.Kill();
}

// ---- the stage ----------------------------------------------------------------------------------

BathroomTakeStage::BathroomTakeStage(BathroomStageArgs args)
    : _args(std::move(args)),
      _mainCamera(Bathroom::EnglishService<MainCamera>()),
      _recognitionAvailabilityService(Bathroom::EnglishService<RecognitionAvailabilityService>()),
      _wordStatisticProvider(Bathroom::EnglishService<WordStatisticProvider>()),
      _playerModel(Bathroom::EnglishService<PlayerModel>()) {
  _items.reserve(std::max<std::size_t>(6, _args.Items.size()));
}

BathroomTakeStage::~BathroomTakeStage() { Dispose(); }

// The order matters: all room elements are hidden first, because CreateItems then shows again
// those whose things are not on the belt.
void BathroomTakeStage::Start(Selection itemSelectResult) {
  _selectedResult = std::move(itemSelectResult);
  if (_args.Location) {
    _elements = _args.Location->GetComponentsInChildren<BathroomElementHierarchy>();
    for (const auto& element : _elements) element->GameObject()->SetActive(false);
  }
  CreateItems();
  const auto conveyor = _args.Location ? _args.Location->ConveyorHierarchy : nullptr;
  if (conveyor && conveyor->ConveyorAudioSource) {
    // Has to be read before the first LockItems, which sets the volume to 0 and later returns to
    // this value.
    _savedConveyorMaxVolume = conveyor->ConveyorAudioSource->Volume();
    conveyor->ConveyorAudioSource->Play();
  }
  const std::weak_ptr<BathroomTakeStage> weak = weak_from_this();
  // The hint timer starts when the intro is over, so the hint can't cut it off.
  PlayStageConversation(
      _args.BathroomDescription ? _args.BathroomDescription->ConveyorIntroConversation : nullptr,
      "ConveyorIntroConversation", [weak] {
        if (const auto self = weak.lock()) self->ScheduleHint();
      });
}

// Returns none after logging when the template or the root is missing; the belt then goes on with
// the things it could make.
std::shared_ptr<BathroomItemController> BathroomTakeStage::CreateItem(
    const Ref<BathroomLevelItemDescription>& item, bool isStub) {
  const auto prefab = item ? Quarn::Engine::AssetProvider::GetOrNull(item->Prefab) : nullptr;
  const auto itemsRoot = _args.Location ? _args.Location->ItemsRoot : nullptr;
  if (!prefab || !itemsRoot) {
    Quarn::LogUtil::LogError("[Bathroom] No belt template for " +
                             (item ? item->Name() : std::string("an empty item")) +
                             (item ? " at " + item->Prefab.Path() : std::string()));
    return nullptr;
  }
  auto controller = BathroomItemController::Create(
      Platform::Object::Instantiate(prefab, itemsRoot, true), item, isStub);
  const std::weak_ptr<BathroomTakeStage> weak = weak_from_this();
  _subscriptions.push_back(controller->Clicked.Subscribe([weak](BathroomItemController& clicked) {
    if (const auto self = weak.lock()) self->OnItemClicked(clicked);
  }));
  _items.push_back(controller);
  return controller;
}

// Makes the right things, fills up with stubs, shuffles, and spreads them evenly over a closed
// loop.
void BathroomTakeStage::CreateItems() {
  for (const auto& item : _selectedResult.SelectedItems) CreateItem(item, false);
  // Counts the things made, not those asked for. If MaxThingsOnBelt were 6 and 4 had been made, i
  // would run over 0 and 1 and add two stubs.
  const int selected = static_cast<int>(_items.size());
  if (selected <= MaxSelectedForStubs && _args.Level) {
    const auto& stubs = _args.Level->StubItems;
    for (int i = 0; i <= MaxThingsOnBelt - 1 - selected && i < static_cast<int>(stubs.size()); ++i)
      CreateItem(stubs[static_cast<std::size_t>(i)], true);
  }
  // A uniform key drawn once per thing.
  std::vector<std::pair<float, std::shared_ptr<BathroomItemController>>> keyed;
  // The keys are drawn before sorting, because a comparison that drew random numbers would
  // contradict itself and break the sort.
  for (auto& item : _items) keyed.emplace_back(Platform::Random::Value(), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) _items[i] = keyed[i].second;

  const int n = static_cast<int>(_items.size());
  if (n > 0 && _args.Location && _args.Location->ItemsRoot) {
    const float viewWidth =
        _mainCamera && _mainCamera->Camera() ? _mainCamera->GetViewWidth() : 0.0f;
    // Wider than the view by 3 units, so things wrap outside it when it is centred on x 0, and at
    // least 3 units per thing, so they don't crowd. Without a camera only the second rule counts.
    const float width = std::max(viewWidth + 3.0f, 3.0f * static_cast<float>(n));
    // One thing alone has no neighbour to keep a distance from.
    const float spacing = n > 1 ? width / static_cast<float>(n - 1) : width;
    // The loop is twice this long, which is width + spacing, or n times the spacing for two things
    // or more, so the gaps stay equal across the wrap. A view of 17 and 5 things give width 20,
    // spacing 5, wrap 12.5 and a loop of 25.
    const float wrap = width / 2 + spacing / 2;
    const Vector3 origin = _args.Location->ItemsRoot->Position();
    const float speed =
        _args.BathroomDescription ? _args.BathroomDescription->ItemsOnConveyorSpeed : 1.0f;
    for (int i = 0; i < n; ++i) {
      auto& item = _items[static_cast<std::size_t>(i)];
      // The offset must be set before the position, which wraps by it. In that example with the
      // root at x 0, the places 0, 5, 10, 15 and 20 become 0, 5, 10, -10 and -5.
      item->SetMaxOffset(wrap);
      item->SetPosition(origin + Vector3(spacing * static_cast<float>(i), 0, 0));
      item->StartMoveOnConveyor(speed);
    }
  }
  // Things whose word is not on the belt are in the bathroom already.
  for (const auto& item : _args.Items) {
    if (!item ||
        std::find(_selectedResult.SelectedItems.begin(), _selectedResult.SelectedItems.end(),
                  item) != _selectedResult.SelectedItems.end())
      continue;
    for (const auto& element : _elements)
      if (element && item->Word && element->AssociatedWord == item->Word)
        element->GameObject()->SetActive(true);
  }
}

// Replaces the talk that is running. onCompleted may be empty, and it runs before this call
// returns when the description is missing, so callers must have their own state ready by then.
void BathroomTakeStage::PlayStageConversation(const Ref<ConversationDescription>& description,
                                              const char* name, Base::Action<> onCompleted) {
  if (_currentConversation) _currentConversation->Dispose();
  _currentConversation = nullptr;
  if (!description) {
    // An authoring gap must not stall the belt: the talk counts as over.
    Quarn::LogUtil::LogError(std::string("[Bathroom] No conversation ") + name);
    if (onCompleted) onCompleted();
    return;
  }
  auto conversation =
      std::make_shared<ConversationController>(description, _args.Avatar.get(), "Bathroom", false);
  // Kept after completion too; the next talk or Dispose lets it go.
  _currentConversation = conversation;
  _subscriptions.push_back(
      conversation->Completed().Subscribe([onCompleted](const ConversationCompleteResult&) {
        if (onCompleted) onCompleted();
      }));
  conversation->Start();
}

// The event gives only a bare reference, so the owning handle is looked up: PlaceItem needs one
// that outlasts the thing's removal from _items.
void BathroomTakeStage::OnItemClicked(BathroomItemController& clicked) {
  StopHint();
  const auto conveyor = _args.Location ? _args.Location->ConveyorHierarchy : nullptr;
  if (conveyor) PlayOnce(conveyor->ConveyorSoundAudioSource, conveyor->ItemClickedClip);
  std::shared_ptr<BathroomItemController> item;
  for (const auto& candidate : _items)
    if (candidate.get() == &clicked) item = candidate;
  if (!item) return;
  const std::weak_ptr<BathroomTakeStage> weak = weak_from_this();
  // A wrong thing doesn't stop the belt; the hint timer starts anew when the reply is over.
  if (item->IsStub()) {
    PlayStageConversation(_args.BathroomDescription
                              ? _args.BathroomDescription->ConveyorWrongItemConversation
                              : nullptr,
                          "ConveyorWrongItemConversation", [weak] {
                            if (const auto self = weak.lock()) self->ScheduleHint();
                          });
    if (_args.Avatar) _args.Avatar->Answered(AnswerAnimationVariant::WrongAnswer);
    return;
  }
  // A right thing earns a new hint: ScheduleHint refuses while this flag is set.
  _hintPlayed = false;
  // Locked before the placing starts, so no other thing can be tapped during the talk.
  LockItems(true);
  PlaceItem(item);
}

// The lock blocks taps and movement in the things themselves; the belt's animation and sound are
// handled here. The sound is muted rather than stopped, so it goes on when unlocked.
void BathroomTakeStage::LockItems(bool locked) {
  for (const auto& item : _items) item->SetLocked(locked);
  const auto conveyor = _args.Location ? _args.Location->ConveyorHierarchy : nullptr;
  if (!conveyor) return;
  if (conveyor->ConveyorAnimator) conveyor->ConveyorAnimator->SetEnabled(!locked);
  if (conveyor->ConveyorAudioSource)
    conveyor->ConveyorAudioSource->SetVolume(locked ? 0.0f : _savedConveyorMaxVolume);
}

// Kills the pending hint, so each call starts the wait from zero. Nothing is scheduled after
// Dispose or once the hint has been played.
void BathroomTakeStage::ScheduleHint() {
  if (_hintPlayed || _disposed) return;
  _hintSequence.Kill();
  const float delay =
      _args.BathroomDescription ? _args.BathroomDescription->HintNotActiveDelaySec : 5.0f;
  const std::weak_ptr<BathroomTakeStage> weak = weak_from_this();
  _hintSequence = Platform::Tweens::Sequence().AppendInterval(delay).AppendCallback([weak] {
    if (const auto self = weak.lock()) self->PlayHint();
  });
}

// Points the hand at the right thing nearest to world x 0. With right things at -4 and 1.5 and a
// stub at 0.2, the one at 1.5 wins. No callback is passed to the talk, so the hint doesn't
// schedule itself again.
void BathroomTakeStage::PlayHint() {
  _hintPlayed = true;
  PlayStageConversation(
      _args.BathroomDescription ? _args.BathroomDescription->ConveyorHintConversation : nullptr,
      "ConveyorHintConversation", nullptr);
  const auto hand = _args.Location ? _args.Location->TutorialClickHand : nullptr;
  if (!hand) return;
  std::shared_ptr<BathroomItemController> nearest;
  float best = 0.0f;
  for (const auto& item : _items) {
    const auto root = item->ItemRootTransform();
    if (item->IsStub() || !root) continue;
    const float distance = std::abs(root->Position().x);
    if (!nearest || distance < best) {
      nearest = item;
      best = distance;
    }
  }
  hand->SetActive(true);
  if (const auto group = hand->GetComponent<Platform::SortingGroup>())
    group->SetSortingOrder(HintHandSortingOrder);
  if (nearest) {
    // As a child of the sprite's transform the hand rides along with the moving thing.
    hand->Transform()->SetParent(nearest->ItemRootTransform(), true);
    hand->Transform()->SetLocalPosition(Vector3(0, 0, 0));
  }
}

// Hides the hand and cancels the wait, but a hint talk already running goes on until another talk
// replaces it.
void BathroomTakeStage::StopHint() {
  if (_args.Location && _args.Location->TutorialClickHand)
    _args.Location->TutorialClickHand->SetActive(false);
  _hintSequence.Kill();
}

// A missing recognition service counts as offline; a missing player model does not count as
// resting.
bool BathroomTakeStage::Offline() const {
  return (_playerModel && _playerModel->IsResting()) || !_recognitionAvailabilityService ||
         !_recognitionAvailabilityService->Available();
}

// Shows the tapped thing with its effect and chooses its talk from the word's statistics. The
// talk's end leads through finish to AfterItemConversation, which moves the stage on.
void BathroomTakeStage::PlaceItem(const std::shared_ptr<BathroomItemController>& item) {
  if (_currentConversation) _currentConversation->Dispose();
  _currentConversation = nullptr;
  // This handle keeps the thing alive after AfterItemConversation has taken it out of _items, so
  // finish can still hide it.
  _currentItem = item;
  const auto& description = item->ItemDescriptionDescription();
  const std::string tid = WordTidOf(description);
  const bool isNew = _wordStatisticProvider && _wordStatisticProvider->IsNew(tid);
  const int correct = _wordStatisticProvider
                          ? _wordStatisticProvider->GetParameter(
                                tid, WordStatisticParameterName::TotalCorrectAnswers)
                          : 0;
  // Asked once, so the title, the choice of talk and the message handler below agree even if
  // recognition comes or goes meanwhile.
  const bool offline = Offline();

  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  std::shared_ptr<NewItemFxController> fx;
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto fxTemplate =
      general ? Quarn::Engine::AssetProvider::GetOrNull(general->NewItemFx) : nullptr;
  if (fxTemplate && _args.Location) {
    auto fxObject = Platform::Object::Instantiate(fxTemplate, _args.Location->Transform(), true);
    fxObject->Transform()->SetPosition(ItemFxPosition);
    auto group = fxObject->AddComponent<Platform::SortingGroup>();
    // Below the thing itself, which Show puts at 2900.
    group->SetSortingOrder(2890);
    if (const auto fxHierarchy = fxObject->GetComponent<NewItemFxHierarchy>()) {
      fx = std::make_shared<NewItemFxController>(fxHierarchy);
      // The title is held back only when online with three or more correct answers; then the
      // talk's ShowItemTitle message reveals it.
      fx->SetTitleVisible(correct < 3 || offline);
    }
    if (!fx) Platform::Object::Destroy(fxObject);
  }
  if (!fx) Quarn::LogUtil::LogError("[Bathroom] No new-item effect: the thing is shown without it");
  _currentFx = fx;

  const auto robo = LocalizatorWQK::RoboEnglish();
  const std::string title = robo ? robo->GetString(tid) : tid;
  item->Show(ItemShownPosition, 2900);
  if (fx) {
    fx->AppendItem(item->ItemRootTransform(), item->MainSpriteRenderer(), item->SavedScale(),
                   false);
    fx->SetRootFxScale(Vector3(2, 2, 0.05f));
    const auto show = fx->Show(title, false);
    const std::weak_ptr<NewItemFxController> weakFx = fx;
    // Once the effect has come in, its sorting group is removed, so its parts sort by their own
    // orders, and the background goes to 2889, one below the group's former order.
    _moveSequence.AppendInterval(show.Duration()).AppendCallback([weakFx] {
      const auto f = weakFx.lock();
      if (!f || !f->Hierarchy()) return;
      if (const auto group = f->Hierarchy()->GetComponent<Platform::SortingGroup>())
        Platform::Object::Destroy(group);
      if (const auto background = f->Hierarchy()->Background) background->SetSortingOrder(2889);
    });
  }

  Ref<ConversationDescription> conversationDescription;
  const auto& d = _args.BathroomDescription;
  // The talk for a new word is played once per stage; a second new word gets the talk for a known
  // or unfamiliar one. Online, 3 correct answers lead to WhatIsItConversation, 2 to
  // NotFamiliarItemConversation.
  const bool newTalk = isNew && !_newItemConversationPlayed;
  if (d) {
    if (offline)
      conversationDescription =
          newTalk ? d->NewItemConversationOffline : d->NotNewItemConversationOffline;
    else if (newTalk)
      conversationDescription = d->NewItemConversation;
    else
      conversationDescription =
          correct > 2 ? d->WhatIsItConversation : d->NotFamiliarItemConversation;
  }
  if (isNew) _newItemConversationPlayed = true;

  const std::weak_ptr<BathroomTakeStage> weak = weak_from_this();
  const std::weak_ptr<BathroomItemController> weakItem = item;
  const std::weak_ptr<NewItemFxController> weakFx = fx;
  // The stage moves on first, then the thing and its effect are hidden while the room elements
  // grow. The current talk is cleared only if it is still this one, since moving on may have begun
  // another.
  auto finish = [weak, weakItem, weakFx](const ConversationController* conversation) {
    const auto self = weak.lock();
    if (!self) return;
    if (const auto placed = weakItem.lock()) self->AfterItemConversation(placed);
    if (conversation && self->_currentConversation.get() == conversation)
      self->_currentConversation = nullptr;
    if (const auto placed = weakItem.lock()) placed->Hide();
    if (const auto f = weakFx.lock()) f->Hide();
  };
  if (!conversationDescription) {
    Quarn::LogUtil::LogError("[Bathroom] No conversation for the thing " + tid);
    // With no talk the thing is still shown for a second before the stage moves on, so the belt
    // doesn't stay locked.
    _moveSequence.InsertCallback(ConversationStartDelay, [finish] { finish(nullptr); });
    return;
  }
  auto conversation = std::make_shared<ConversationController>(
      conversationDescription, _args.Avatar.get(), "Bathroom", true);
  std::vector<std::string> answers = description && description->Word
                                         ? description->Word->NameTextIds
                                         : std::vector<std::string>{};
  conversation->SetAnswers(
      std::make_shared<ConversationAnswers>(answers, true, false, std::vector<std::string>{}));
  // Used only for comparing, never dereferenced, so the completion callback needs no share in
  // owning the talk.
  const ConversationController* raw = conversation.get();
  _subscriptions.push_back(conversation->Completed().Subscribe(
      [finish, raw](const ConversationCompleteResult&) { finish(raw); }));
  // The exact opposite of the condition that showed the title from the start.
  if (!offline && correct > 2)
    _subscriptions.push_back(
        conversation->MessageSent().Subscribe([weakFx](const std::string& message) {
          if (message != "ShowItemTitle") return;
          if (const auto f = weakFx.lock()) f->SetTitleVisible(true);
        }));
  _currentConversation = conversation;
  const std::weak_ptr<ConversationController> weakConversation = conversation;
  // Inserted at 1 s from the sequence's start, whatever the effect's length. If the talk has been
  // replaced and released by then, nothing starts.
  _moveSequence.InsertCallback(ConversationStartDelay, [weakConversation] {
    if (const auto c = weakConversation.lock()) c->Start();
  });
}

// Adds one growing step for all elements of the word: the first is appended, the others join it,
// so together they take 0.4 s. Without a match the sequence stays as it was.
void BathroomTakeStage::ShowElements(const Ref<WordDescription>& word,
                                     Platform::Sequence* sequence) {
  bool first = true;
  for (const auto& element : _elements) {
    if (!element || !word || element->AssociatedWord != word) continue;
    const auto transform = element->Transform();
    // Read before the scale is set to 0, as it is the size to grow back to.
    const Vector3 scale = transform->LocalScale();
    element->GameObject()->SetActive(true);
    transform->SetLocalScale(Vector3(0, 0, 0));
    auto grow = Platform::Tweens::Scale(transform, scale, ElementShowDuration);
    if (first)
      sequence->Append(grow);
    else
      sequence->Join(grow);
    first = false;
  }
}

// Ends the showing sequence, lets the room elements grow, and then either frees the belt or closes
// the stage.
void BathroomTakeStage::AfterItemConversation(const std::shared_ptr<BathroomItemController>& item) {
  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  const auto& description = item->ItemDescriptionDescription();
  ShowElements(description ? description->Word : nullptr, &_moveSequence);
  // Must come before the check below, or the thing just placed would count as still to do. Stubs
  // left over don't keep the stage going.
  std::erase(_items, item);
  const std::weak_ptr<BathroomTakeStage> weak = weak_from_this();
  const bool rightLeft =
      std::any_of(_items.begin(), _items.end(), [](const auto& i) { return !i->IsStub(); });
  if (rightLeft) {
    // Appended after the growing step, so the belt starts again only when the elements have their
    // full size.
    _moveSequence.AppendCallback([weak] {
      const auto self = weak.lock();
      if (!self) return;
      self->LockItems(false);
      const auto c = self->_args.Location ? self->_args.Location->ConveyorHierarchy : nullptr;
      if (c) PlayOnce(c->ConveyorSoundAudioSource, c->RightItemPlacedClip);
    });
    return;
  }
  auto leave = Platform::Tweens::Sequence();
  if (_args.Location && _args.Location->ItemsRoot)
    leave.Append(Platform::Tweens::MoveY(_args.Location->ItemsRoot, -10.0f, 0.4f));
  if (_args.Avatar)
    if (const auto model = _args.Avatar->ModelRoot()) {
      // The target is worked out now, from where the model stands before the sequence plays. Its
      // move and growth run along with the belt's exit, 0.4 s in all.
      leave.Join(Platform::Tweens::Move(model, model->Position() + Vector3(0, -0.95f, 0), 0.4f));
      leave.Join(Platform::Tweens::Scale(model, AvatarScale, 0.4f));
    }
  _moveSequence.Append(leave).AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self) return;
    const auto c = self->_args.Location ? self->_args.Location->ConveyorHierarchy : nullptr;
    if (c) {
      PlayOnce(c->ConveyorSoundAudioSource, c->ConveyorHideClip);
      PlayOnce(c->ConveyorSoundAudioSource, c->RightItemPlacedClip);
    }
    // The stage reports its end after the closing talk, or at once when there is none.
    self->PlayStageConversation(self->_args.BathroomDescription
                                    ? self->_args.BathroomDescription->ConveyorCompletedConversation
                                    : nullptr,
                                "ConveyorCompletedConversation", [weak] {
                                  if (const auto s = weak.lock()) s->RaiseCompleted();
                                });
  });
}

// The event is moved out before it is raised, so its listeners are told once even if this is
// called again, and a listener may release the stage without destroying the event that is calling
// it.
void BathroomTakeStage::RaiseCompleted() {
  Base::Event<> completed = std::move(_completed);
  _completed = Base::Event<>();
  completed.Raise();
}

// Finishes the stage early: each right thing still in _items counts as a correct answer, including
// one whose talk is not over yet. Talks and tweens are left running until Dispose.
void BathroomTakeStage::InvokeComplete() {
  if (_wordStatisticProvider)
    for (const auto& item : _items)
      if (!item->IsStub())
        _wordStatisticProvider->AddCorrectAnswer(WordTidOf(item->ItemDescriptionDescription()),
                                                 false);
  RaiseCompleted();
}

void BathroomTakeStage::Dispose() {
  if (_disposed) return;
  // Set before anything is torn down, so a talk's late callback can't schedule a hint again.
  _disposed = true;
  for (const auto& item : _items) item->Dispose();
  _moveSequence.Kill();
  if (_currentConversation) _currentConversation->Dispose();
  _currentConversation = nullptr;
  if (_currentFx) _currentFx->Dispose();
  StopHint();
  for (auto& subscription : _subscriptions) subscription.Dispose();
}

}  // namespace Velmoor::App::Wordvale
