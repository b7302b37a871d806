/*
 * Feeds the cart's contents to the avatar by giving the items a new drop target: the mouth circle
 * takes the place of the cart collider, and the items' own drag code decides whether a drop hit
 * it. StartLocation prepares and subscribes to the uneaten items, then has the request spoken and
 * raises RequestItemPush. Each Eaten event lowers a count, and zero completes the location. The
 * empty-cart wait and the repeat timer share moveSequence_, and their callbacks hold weak pointers
 * because the location may be gone when they fire.
 */
#include "english/locations/market/MarketEatLocationController.h"

#include "english/avatar/AvatarController.h"
#include "english/locations/market/MarketItemController.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/WordvaleGameState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Market {

MarketEatLocationController::MarketEatLocationController(
    std::shared_ptr<MarketLocationArgs> args, std::shared_ptr<MarketItemList> itemsInCart)
    : MarketLocationBase(std::move(args)),
      itemsInCart_(itemsInCart ? std::move(itemsInCart) : std::make_shared<MarketItemList>()) {
  if (args_->BackgroundPrefab) levelRoot_ = Platform::Object::Instantiate(args_->BackgroundPrefab);
  if (!levelRoot_) levelRoot_ = Platform::GameObject::Create("MarketEatLocation");
  const auto mouth = Platform::GameObject::Create("MouthCollider");
  // Parented first and then placed in world space, so the mouth starts at (-2.54, 1.52) wherever
  // the root stands and follows the root from then on.
  mouth->Transform()->SetParent(levelRoot_->Transform(), false);
  mouth->Transform()->SetPosition(Platform::Vector3(-2.54f, 1.52f, 0));
  mouth->SetLayer(WordvaleGameState::MarketBasketLayerIndex());
  mouthCollider_ = mouth->AddComponent<Platform::CircleCollider2D>();
  mouthCollider_->SetRadius(MouthRadius);
  mouthCollider_->SetIsTrigger(true);
  // Counts once, at construction; after that only HandleEaten changes the number. Four items with
  // one already eaten give 3.
  for (const auto& item : *itemsInCart_)
    if (!item->IsEaten) ++notEatenCount_;
}

// The market controller disposes its locations; one outliving it (the program's end) only drops
// its subscriptions.
MarketEatLocationController::~MarketEatLocationController() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
}

void MarketEatLocationController::MoveAndStart() {
  // weak_from_this needs a shared_ptr that owns the location; without one the pointer is empty and
  // the callback does nothing.
  const std::weak_ptr<MarketEatLocationController> weak = weak_from_this();
  SlideIn([weak] {
    if (const auto self = weak.lock()) self->StartLocation();
  });
}

void MarketEatLocationController::MoveAndDestroy() {
  auto sequence = SlideOut();
  const std::weak_ptr<MarketEatLocationController> weak = weak_from_this();
  // Waits for the slide to end, because Dispose destroys the level root.
  sequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->Dispose();
  });
}

void MarketEatLocationController::StartLocation() {
  const std::weak_ptr<MarketEatLocationController> weak = weak_from_this();
  if (notEatenCount_ == 0) {
    if (args_->Avatar) args_->Avatar->Sad();
    if (moveSequence_) moveSequence_.Kill();
    moveSequence_ =
        Platform::Tweens::Sequence().AppendInterval(NothingToEatDelay).AppendCallback([weak] {
          const auto self = weak.lock();
          if (self && !self->disposed_ && !self->completed_) {
            // Shared with HandleEaten, so LocationCompleted is raised once at most.
            self->completed_ = true;
            self->locationCompleted_.Raise();
          }
        });
    return;
  }
  for (const auto& item : *itemsInCart_) {
    if (item->IsEaten) continue;
    // Must come before the Subscribe calls: PrepareToEat clears AddToCart, so a handler added
    // earlier would be lost with the old ones.
    item->PrepareToEat();
    item->SetCartCollider(mouthCollider_);
    const std::shared_ptr<MarketItemController> shared = item;
    // The handlers capture this, so both Dispose and the destructor have to cut them.
    subscriptions_.push_back(item->AddToCart.Subscribe(
        [this, shared](MarketItemController&) { itemAddToContainer_.Raise(shared); }));
    subscriptions_.push_back(item->Eaten.Subscribe([this] { HandleEaten(); }));
    subscriptions_.push_back(item->Taken.Subscribe([this] { itemTaken_.Raise(); }));
    subscriptions_.push_back(item->Drop.Subscribe([this] { itemDrop_.Raise(); }));
  }
  // Without sounds this path goes straight to Push, so the items are still requested.
  if (args_->UseNativeIntro || !sounds_) {
    PlayNativeIntro();
    return;
  }
  auto* avatar = args_->Avatar;
  if (avatar) avatar->SetTalk(true);
  sounds_->PlaySequence(Clips({args_->Tids.TidLetsEat}, true));
  sounds_->AppendCallBackToSequence([weak, avatar] {
    if (avatar) avatar->SetTalk(false);
    if (const auto self = weak.lock(); self && !self->disposed_) self->Push();
  });
}

void MarketEatLocationController::PlayNativeIntro() {
  if (!sounds_) {
    Push();
    return;
  }
  const std::weak_ptr<MarketEatLocationController> weak = weak_from_this();
  sounds_->PlaySequence(Clips({args_->Tids.TidLetsEat}, false));
  sounds_->AppendCallBackToSequence([weak] {
    if (const auto self = weak.lock(); self && !self->disposed_) self->Push();
  });
}

void MarketEatLocationController::Push() {
  requestItemPush_.Raise();
  // Push and PlayNativeIntro call each other in turn: request, a pause of 10 s by default, the
  // clip, request again. An eaten item or the native mode ends the chain here.
  if (args_->UseNativeIntro || itemEaten_) return;
  const float delay =
      args_->MarketDescription ? args_->MarketDescription->RepeatNativeIntroDelaySec : 10;
  if (moveSequence_) moveSequence_.Kill();
  const std::weak_ptr<MarketEatLocationController> weak = weak_from_this();
  moveSequence_ = Platform::Tweens::Sequence().AppendInterval(delay).AppendCallback([weak] {
    const auto self = weak.lock();
    if (self && !self->disposed_ && !self->itemEaten_) self->PlayNativeIntro();
  });
}

void MarketEatLocationController::HandleEaten() {
  --notEatenCount_;
  // Killing the timer is not enough when a repeat is already being spoken: its callback still
  // reaches Push, and this flag keeps Push from starting another timer.
  itemEaten_ = true;
  if (moveSequence_) moveSequence_.Kill();
  moveSequence_ = nullptr;
  if (notEatenCount_ <= 0 && !completed_) {
    completed_ = true;
    locationCompleted_.Raise();
  }
}

// Can be called again without effect. The items are left alone, since their list is shared with
// whoever passed it in.
void MarketEatLocationController::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (moveSequence_) moveSequence_.Kill();
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  DestroyLevelRoot();
}

}  // namespace Velmoor::App::Wordvale::Market
