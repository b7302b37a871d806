/*
 * Runs the checkout as a chain of callbacks: StartLocation brings the first item, the end of the
 * UFO's sequence puts it on the belt, and FixedStep pushes it and watches its x until it reaches
 * the scanner. There a conversation, or the spoken name, leads to ProcessItem, which frees the
 * scanner and calls for the next item. When the processed count reaches the size of the item list,
 * the cart rolls in and completion is raised. The items share three slots (on the belt, at the
 * scanner, past it), and delayed callbacks hold a weak pointer and check disposed_ before touching
 * the state.
 */
#include "english/locations/market/MarketTerminalLocationController.h"

#include "english/avatar/AvatarController.h"
#include "english/awards/UfoController.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/market/MarketItemController.h"
#include "english/locations/market/MarketTweens.h"
#include "english/services/WQKSoundsService.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale::Market {

// ---- the terminal's scene -------------------------------------------------------------------

int TerminalController::ConveyorSpeed() {
  // The hash is computed on the first call and kept for the program's life. The string has to
  // match the animator's parameter name exactly, and the same goes for the four triggers below.
  static const int id = Platform::Animator::StringToHash("ConveyorSpeed");
  return id;
}
int TerminalController::ScreenWait() {
  static const int id = Platform::Animator::StringToHash("ScreenWait");
  return id;
}
int TerminalController::ScreenSad() {
  static const int id = Platform::Animator::StringToHash("ScreenSad");
  return id;
}
int TerminalController::ScreenJoy() {
  static const int id = Platform::Animator::StringToHash("ScreenJoy");
  return id;
}
int TerminalController::CapOpen() {
  static const int id = Platform::Animator::StringToHash("CapOpen");
  return id;
}

TerminalController::TerminalController(Platform::Ref<MarketTerminalHierarchy> hierarchy)
    : hierarchy_(std::move(hierarchy)) {
  // The volume is read here, before SetConveyor first changes it. Read after the belt has been
  // stopped it would be 0, and the belt would stay silent from then on.
  if (hierarchy_ && hierarchy_->ConveyorBeltSound)
    savedBeltVolume_ = hierarchy_->ConveyorBeltSound->Volume();
}

// Stopping mutes the belt sound instead of stopping it, and starting restores the saved volume:
// with 0.6 saved, on gives 0.6 * 1 = 0.6 and off gives 0. Play is called only when the source
// isn't already playing, so a restart of the belt doesn't begin the sound again.
void TerminalController::SetConveyor(bool on) {
  if (!hierarchy_) return;
  if (hierarchy_->TerminalAnimator)
    hierarchy_->TerminalAnimator->SetFloat(ConveyorSpeed(), on ? 1.0f : 0.0f);
  if (const auto& sound = hierarchy_->ConveyorBeltSound) {
    sound->SetVolume(savedBeltVolume_ * (on ? 1.0f : 0.0f));
    if (on && !sound->IsPlaying()) sound->Play();
  }
}

// The three position getters fall back to zero when the scene or its marker is missing, so callers
// get a usable number and need no check of their own.
Platform::Vector3 TerminalController::GetStartPosition() const {
  return hierarchy_ && hierarchy_->StartPositionTransform
             ? hierarchy_->StartPositionTransform->Position()
             : Platform::Vector3();
}
float TerminalController::GetActionPositionX() const {
  return hierarchy_ && hierarchy_->ActionPositionTransform
             ? hierarchy_->ActionPositionTransform->Position().x
             : 0.0f;
}
float TerminalController::GetFinishPositionX() const {
  return hierarchy_ && hierarchy_->FinishPositionTransform
             ? hierarchy_->FinishPositionTransform->Position().x
             : 0.0f;
}

// Without a terminal scene or an animator this does nothing, which lets the location run its steps
// with no terminal shown.
void TerminalController::Trigger(int id) {
  if (hierarchy_ && hierarchy_->TerminalAnimator) hierarchy_->TerminalAnimator->SetTrigger(id);
}

namespace {
void PlaySource(const Platform::Ref<Platform::AudioSource>& source) {
  if (source) source->Play();
}
}  // namespace

void TerminalController::SetScreenWait() { Trigger(ScreenWait()); }
void TerminalController::SetScreenSad() {
  Trigger(ScreenSad());
  if (hierarchy_) PlaySource(hierarchy_->ScanWrongSound);
}
void TerminalController::SetScreenJoy() {
  Trigger(ScreenJoy());
  if (hierarchy_) PlaySource(hierarchy_->ScanRightSound);
}
void TerminalController::StartUnload() {
  Trigger(CapOpen());
  if (hierarchy_) PlaySource(hierarchy_->PodiumSound);
}
// Ends what StartUnload began: the podium sound is cut here if it is still playing, and the load
// zone's collider is switched off.
void TerminalController::EndUnload() {
  if (!hierarchy_) return;
  if (hierarchy_->LoadZoneCollider) hierarchy_->LoadZoneCollider->SetActive(false);
  if (hierarchy_->PodiumSound) hierarchy_->PodiumSound->Stop();
}
void TerminalController::PlayItemDeleted() {
  if (hierarchy_) PlaySource(hierarchy_->ItemDeletedSound);
}
void TerminalController::PlayItemOnConveyorBelt() {
  if (hierarchy_) PlaySource(hierarchy_->ItemOnConveyorBeltSound);
}

// ---- the location ---------------------------------------------------------------------------

namespace {
// The market layer's own proxy is preferred and the permanent one is the fallback. The result can
// be null; the constructor then subscribes to nothing and the belt moves only when FixedStep is
// called from outside.
std::shared_ptr<EngineEventProxy> LayerProxy() {
  using Quarn::Service::ServiceContainer;
  if (ServiceContainer::HasLayer("MarketLayer"))
    if (auto proxy = ServiceContainer::GetLayer("MarketLayer")->TryGetService<EngineEventProxy>())
      return proxy;
  return ServiceContainer::PermanentServices()->TryGetService<EngineEventProxy>();
}
}  // namespace

MarketTerminalLocationController::MarketTerminalLocationController(
    std::shared_ptr<MarketLocationArgs> args, std::shared_ptr<MarketItemList> itemsInCart,
    std::shared_ptr<EngineEventProxy> eventProxy)
    : MarketLocationBase(std::move(args)),
      eventProxy_(eventProxy ? std::move(eventProxy) : LayerProxy()),
      itemsInCart_(itemsInCart ? std::move(itemsInCart) : std::make_shared<MarketItemList>()) {
  // The handler captures a plain this because weak_from_this is still empty inside a constructor.
  // That is why the destructor has to drop this subscription itself.
  if (eventProxy_) fixedUpdated_ = eventProxy_->FixedUpdated().Subscribe([this] { FixedStep(); });
  if (args_->BackgroundPrefab) levelRoot_ = Platform::Object::Instantiate(args_->BackgroundPrefab);
  if (!levelRoot_) levelRoot_ = Platform::GameObject::Create("MarketTerminalLocation");
  Platform::Ref<MarketTerminalHierarchy> hierarchy;
  if (args_->MarketDescription)
    if (const auto terminalTemplate =
            Quarn::Engine::AssetProvider::GetOrNull(args_->MarketDescription->MarketTerminal))
      if (const auto terminal =
              Platform::Object::Instantiate(terminalTemplate, levelRoot_->Transform(), true))
        hierarchy = terminal->GetComponent<MarketTerminalHierarchy>();
  if (!hierarchy)
    Quarn::LogUtil::LogError(*this,
                             "The market has no terminal (MarketTerminal with a "
                             "MarketTerminalHierarchy)");
  // The wrapper is created even when hierarchy is null, so the other methods can use terminal_
  // without a check.
  terminal_ = std::make_unique<TerminalController>(hierarchy);
}

// The market controller disposes its locations; one outliving it (the program's end) only drops
// its subscriptions.
MarketTerminalLocationController::~MarketTerminalLocationController() {
  fixedUpdated_.Dispose();
  for (auto& landing : landings_) landing.Dispose();
}

void MarketTerminalLocationController::SetCart(const Platform::Ref<MarketCartHierarchy>& cart) {
  cart_ = cart;
  // Only the collider beside the pointer proxy is switched off. The cart's BorderColliders are
  // separate and stay as they are until Unload.
  if (cart_ && cart_->PointerEventProxy)
    if (const auto collider = cart_->PointerEventProxy->GetComponent<Platform::Collider2D>())
      collider->SetEnabled(false);
}

void MarketTerminalLocationController::MoveAndStart() {
  if (args_->Avatar)
    args_->Avatar->DoMove(Platform::Vector3(4.2f, 0.5f, -2), Platform::Vector3(1.2f, 1.2f, 1.2f),
                          3);
  const std::weak_ptr<MarketTerminalLocationController> weak = weak_from_this();
  SlideIn([weak] {
    if (const auto self = weak.lock()) self->StartLocation();
  });
}

void MarketTerminalLocationController::StartLocation() {
  terminal_->SetConveyor(false);
  // With no items CountProcessed would never be called, and it is the only other way to Unload, so
  // the empty list goes there directly.
  if (itemsInCart_->empty()) {
    Quarn::LogUtil::LogWarning(*this,
                               "The market's terminal has an empty cart: it unloads at once");
    Unload();
    return;
  }
  BringItem();
}

// Starts the flight of the item at itemIndex_. The index is advanced by ProcessItem, not here, so
// it still points at this item while it flies, rides and is scanned.
void MarketTerminalLocationController::BringItem() {
  if (disposed_ || static_cast<std::size_t>(itemIndex_) >= itemsInCart_->size()) return;
  const auto item = (*itemsInCart_)[static_cast<std::size_t>(itemIndex_)];
  auto* ufo = args_->UfoGetter ? args_->UfoGetter() : nullptr;
  if (!ufo) {
    Quarn::LogUtil::LogError(*this, "The market has no UFO to carry the items");
    return;
  }
  ufo->SetStartAndFinishPositions(Platform::Vector3(7, 5, -4), Platform::Vector3(-7, 5, -4));
  auto sequence = item->MoveToTerminal(*ufo, terminal_->GetStartPosition());
  // The first landing on the belt, then every later one is a drop into the cart.
  auto* raw = item.get();
  // The flag lives on the heap so that the handler can change it and every copy of the handler
  // sees the same value. The subscription is kept until Dispose, because the later landings come
  // during the unload, long after this item has left the scanner.
  auto first = std::make_shared<bool>(true);
  landings_.push_back(item->SpeedChanged.Subscribe([this, first] {
    if (*first) {
      *first = false;
      Quarn::LogUtil::Log("Drop on conveyor");
      terminal_->PlayItemOnConveyorBelt();
      return;
    }
    if (cart_ && cart_->ItemDropAudioSource)
      cart_->ItemDropAudioSource->PlayOneShot(cart_->ItemDropAudioSource->Clip());
  }));
  const std::weak_ptr<MarketTerminalLocationController> weak = weak_from_this();
  ufoSequence_ = sequence;
  // The item enters the belt slot only when the whole flight is over; until then FixedStep leaves
  // its speed alone. Dispose doesn't kill this sequence, so the callback has to check disposed_
  // itself.
  sequence.AppendCallback([weak, item] {
    const auto self = weak.lock();
    if (!self || self->disposed_) return;
    self->itemOnConveyor_ = item;
    self->terminal_->SetConveyor(true);
  });
  (void)raw;
}

void MarketTerminalLocationController::FixedStep() {
  if (disposed_) return;
  if (itemOnConveyor_) {
    // The speed is set again on every step while the item is in the slot. It is negative, so items
    // travel towards smaller x and "reached" is tested with less than: with the scanner at x = 1,
    // an item at 1.01 rides on and one at 0.99 is stopped.
    itemOnConveyor_->SetHorizontalSpeed(TerminalController::BeltSpeed);
    if (itemOnConveyor_->ItemTransform() &&
        itemOnConveyor_->ItemTransform()->Position().x < terminal_->GetActionPositionX())
      ReachScanner();
  }
  if (processedItem_) {
    processedItem_->SetHorizontalSpeed(TerminalController::BeltSpeed);
    if (processedItem_->ItemTransform() &&
        processedItem_->ItemTransform()->Position().x < terminal_->GetFinishPositionX()) {
      // The slot is emptied before counting, so the item is counted once and isn't pushed any
      // further, even when this count starts the unload.
      processedItem_ = nullptr;
      CountProcessed();
    }
  }
}

void MarketTerminalLocationController::ReachScanner() {
  // Moving the item out of the belt slot comes first: left there, it would get the belt speed
  // again on the next physics step and slide past the scanner.
  processingItem_ = itemOnConveyor_;
  itemOnConveyor_ = nullptr;
  processingItem_->StopMove();
  terminal_->SetConveyor(false);
  terminal_->SetScreenWait();
  const auto tid = NameTid(processingItem_->Description());
  // Without statistics the word counts as not askable, so its name is spoken and the item passes.
  // The child is questioned only if the word is askable, the game isn't offline, and both a
  // conversation description and an avatar exist.
  const bool askable = stats_ && stats_->CanAskWithoutHint(tid);
  const std::weak_ptr<MarketTerminalLocationController> weak = weak_from_this();
  const auto& conversationDescription =
      args_->MarketDescription ? args_->MarketDescription->WhatIsItConversation : nullptr;
  if (askable && !OfflineMode() && conversationDescription && args_->Avatar) {
    conversationCompleted_.Dispose();
    conversation_ = std::make_shared<ConversationController>(conversationDescription, args_->Avatar,
                                                             "Market", true);
    const auto& word = processingItem_->Description()->Word;
    conversation_->SetAnswers(
        std::make_shared<ConversationAnswers>(word ? word->NameTextIds : std::vector<std::string>{},
                                              true, false, std::vector<std::string>{}));
    // The subscription is made before Start, so a conversation that completes during Start is
    // still heard.
    conversationCompleted_ =
        conversation_->Completed().Subscribe([weak](const ConversationCompleteResult& result) {
          const auto self = weak.lock();
          if (!self || self->disposed_) return;
          // This handler runs inside the conversation's own Completed, so the object is moved to
          // the retired list; dropping the last reference here would destroy it while it is still
          // raising.
          self->retiredConversations_.push_back(std::move(self->conversation_));
          self->conversation_ = nullptr;
          if (result.IsSuccess) {
            self->terminal_->SetScreenJoy();
          } else {
            self->mistaken_.Raise();
            self->terminal_->SetScreenSad();
          }
          self->ProcessItem(result.IsSuccess);
        });
    conversation_->Start();
    return;
  }
  if (askable && !conversationDescription)
    Quarn::LogUtil::LogError(*this, "The market has no WhatIsItConversation: the name is said");
  terminal_->SetScreenJoy();
  auto* avatar = args_->Avatar;
  if (!sounds_) {
    ProcessItem(true);
    return;
  }
  if (avatar) avatar->SetTalk(true);
  sounds_->PlaySlowSequence(Clips({tid}, true)).AppendCallback([weak, avatar] {
    // Talking is switched off before the weak pointer is tested, so the avatar stops even when the
    // location has gone in the meantime.
    if (avatar) avatar->SetTalk(false);
    const auto self = weak.lock();
    if (self && !self->disposed_) self->ProcessItem(true);
  });
}

// Frees the scanner and sends the item on its way. The slot doubles as a guard: a second call for
// the same item finds it empty and changes nothing.
void MarketTerminalLocationController::ProcessItem(bool correct) {
  if (!processingItem_) return;
  terminal_->SetConveyor(true);
  const auto item = processingItem_;
  processingItem_ = nullptr;
  if (correct) {
    processedItem_ = item;
    item->ContinueMove();
  } else {
    terminal_->PlayItemDeleted();
    item->Eat(nullptr);
  }
  ++itemIndex_;
  if (static_cast<std::size_t>(itemIndex_) < itemsInCart_->size()) BringItem();
  // A correct item is counted later, when it crosses the finish line; a deleted one never gets
  // there, so it is counted now. With three items and the second one wrong, the count is 1 + 1 + 1
  // = 3, and the unload starts only after the last has ridden off the belt.
  if (!correct) CountProcessed();
}

void MarketTerminalLocationController::CountProcessed() {
  ++totalProcessed_;
  // The list keeps deleted items too, so its size stays the fixed target for the count.
  if (static_cast<std::size_t>(totalProcessed_) >= itemsInCart_->size()) Unload();
}

void MarketTerminalLocationController::Unload() {
  // The flag makes the unload, and with it the completion, happen at most once.
  if (unloaded_ || disposed_) return;
  unloaded_ = true;
  terminal_->StartUnload();
  if (cart_)
    for (const auto& collider : cart_->BorderColliders)
      if (collider) collider->SetEnabled(false);
  // The items are taken out from under the cart, keeping their world positions, so that its roll
  // doesn't carry them along. The callback below puts them back.
  for (const auto& item : *itemsInCart_)
    if (item->ItemTransform()) item->ItemTransform()->SetParent(levelRoot_->Transform(), true);
  const auto cartTransform = cart_ ? cart_->Transform() : nullptr;
  // Kept for MoveAndDestroy, which undoes the shift. With the finish at x = -3 and the cart at 1
  // the delta is -4: the cart rolls to -3 now and by +4, back to 1, when the location leaves.
  cartMoveDelta_ =
      cartTransform ? terminal_->GetFinishPositionX() - cartTransform->Position().x : 0;
  if (cart_ && cart_->MovingAudioSource) cart_->MovingAudioSource->Play();
  if (cartSequence_) cartSequence_.Kill();
  cartSequence_ = Platform::Tweens::Sequence();
  if (cartTransform)
    cartSequence_.Append(
        Platform::Tweens::MoveX(cartTransform, cartTransform->Position().x + cartMoveDelta_, 2)
            .SetEase(Platform::Ease::Linear));
  else
    cartSequence_.AppendInterval(2);
  // Four wobbles of 0.5 s fill exactly the two seconds of the roll. Without a cart the intervals
  // have the same length, so completion comes at the same time.
  cartSequence_.Join(Wobble(cart_ ? cart_->AnimationRoot : nullptr, 4));
  const std::weak_ptr<MarketTerminalLocationController> weak = weak_from_this();
  cartSequence_.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self || self->disposed_) return;
    self->terminal_->EndUnload();
    const auto& cart = self->cart_;
    for (const auto& item : *self->itemsInCart_)
      if (item->ItemTransform() && cart) item->ItemTransform()->SetParent(cart->Transform(), true);
    if (cart) {
      for (const auto& collider : cart->BorderColliders)
        if (collider) collider->SetEnabled(true);
      if (cart->MovingAudioSource) cart->MovingAudioSource->Play();
    }
    // Completion is raised last, when the items are children of the cart again and its borders are
    // back on, so a listener that starts MoveAndDestroy moves a full cart.
    self->locationCompleted_.Raise();
  });
}

void MarketTerminalLocationController::MoveAndDestroy() {
  if (cart_ && cart_->MovingAudioSource) cart_->MovingAudioSource->Play();
  auto sequence = SlideOut();
  const auto cart = cart_;
  if (cart) {
    const auto transform = cart->Transform();
    // Subtracting the delta brings the cart back to where it stood before the unload. If no unload
    // took place, the delta is 0 and the cart stays where it is.
    sequence.Join(Platform::Tweens::MoveX(transform, transform->Position().x - cartMoveDelta_, 2)
                      .SetEase(Platform::Ease::Linear));
    sequence.Join(Wobble(cart->AnimationRoot, 6));
  }
  const std::weak_ptr<MarketTerminalLocationController> weak = weak_from_this();
  // The callback holds the cart itself, so its rolling sound is stopped even if the location no
  // longer exists.
  sequence.AppendCallback([weak, cart] {
    if (cart && cart->MovingAudioSource) cart->MovingAudioSource->Stop();
    if (const auto self = weak.lock()) self->Dispose();
  });
}

void MarketTerminalLocationController::Dispose() {
  if (disposed_) return;
  // Set before anything is torn down, so callbacks that arrive during or after the teardown see it
  // and return.
  disposed_ = true;
  // Unsubscribing comes before the conversation is disposed, so nothing it raises while closing
  // can reach ProcessItem.
  conversationCompleted_.Dispose();
  if (conversation_) conversation_->Dispose();
  conversation_ = nullptr;
  for (const auto& conversation : retiredConversations_) conversation->Dispose();
  retiredConversations_.clear();
  if (moveSequence_) moveSequence_.Kill();
  if (cartSequence_) cartSequence_.Kill();
  for (auto& landing : landings_) landing.Dispose();
  landings_.clear();
  fixedUpdated_.Dispose();
  // The items under the level root (during the unload) go back to the cart before it goes.
  if (cart_ && levelRoot_)
    for (const auto& item : *itemsInCart_)
      if (item->ItemTransform() && item->ItemTransform()->Parent() == levelRoot_->Transform())
        item->ItemTransform()->SetParent(cart_->Transform(), true);
  DestroyLevelRoot();
}

}  // namespace Velmoor::App::Wordvale::Market
