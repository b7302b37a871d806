/*
 * Carries one shop item from the shelf through the cart and the checkout to the avatar's mouth.
 * Two flags steer it: inZone_, kept by the trigger callbacks, says whether the item overlaps its
 * current target, and preparedToEat_ changes what a tap, a drag and a drop do. The item does not
 * judge whether it is the right one; CanBeAddToCart must be set before the drop, and the outcome
 * leaves as events. Moves and bounces take turns in moveTween_, while the glow and the eating have
 * tweens of their own. After a drop into the cart physics takes over, and the vertical speed is
 * watched to find the landing.
 */
#include "english/locations/market/MarketItemController.h"

#include <algorithm>
#include <cmath>

#include "english/awards/UfoController.h"
#include "english/locations/market/MarketTweens.h"
#include "english/services/MainCamera.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

using Platform::Vector3;
namespace Tweens = Platform::Tweens;

namespace {

Vector3 Scaled(const Vector3& v, float k) { return Vector3(v.x * k, v.y * k, v.z * k); }

// The market layer's proxy comes first, then the permanent one. The result may be null, and then
// landings are not tracked.
std::shared_ptr<EngineEventProxy> FallbackProxy() {
  using Quarn::Service::ServiceContainer;
  if (ServiceContainer::HasLayer("MarketLayer"))
    if (auto proxy = ServiceContainer::GetLayer("MarketLayer")->TryGetService<EngineEventProxy>())
      return proxy;
  return ServiceContainer::PermanentServices()->TryGetService<EngineEventProxy>();
}

}  // namespace

MarketItemController::MarketItemController(Market::MarketItem description,
                                           Platform::Ref<Market::MarketItemHierarchy> hierarchy,
                                           std::int32_t baseSortingOrder,
                                           const Market::MarketMaterials& materials,
                                           std::shared_ptr<EngineEventProxy> eventProxy)
    : description_(std::move(description)),
      hierarchy_(std::move(hierarchy)),
      baseSortingOrder_(baseSortingOrder),
      eventProxy_(eventProxy ? std::move(eventProxy) : FallbackProxy()) {
  // Without a camera HandleDrag does nothing, though taps and drops are still handled.
  if (const auto layer = WordvaleGameState::Services())
    camera_ = layer->TryGetService<MainCamera>();
  if (!hierarchy_) return;
  body_ = hierarchy_->RigidBody;
  if (body_) {
    itemTransform_ = body_->Transform();
    // Position and scale are read once here, so the object must already stand in its place at its
    // normal size. Later sizes are multiples of savedScale_ and therefore never add up, and a
    // failed drop from the shelf returns to savedPosition_.
    savedPosition_ = itemTransform_->Position();
    savedScale_ = itemTransform_->LocalScale();
    spriteRenderer_ = body_->GetComponent<Platform::SpriteRenderer>();
  }
  pointerProxy_ = hierarchy_->PointerEventProxy;
  if (pointerProxy_) pointerCollider_ = pointerProxy_->GetComponent<Platform::Collider2D>();
  SubscribePointer();
  if (const auto& proxy = hierarchy_->Trigger2DProxy) {
    triggerEnter_ = proxy->TriggerEnter.Subscribe(
        [this](const Platform::Ref<Platform::Collider2D>& other) { HandleTriggerEnter(other); });
    triggerExit_ = proxy->TriggerExit.Subscribe(
        [this](const Platform::Ref<Platform::Collider2D>& other) { HandleTriggerExit(other); });
  }
  // On the shelf the body only reports overlaps; OnMoveToCartCompleted makes it solid.
  SetBodyColliderTrigger(true);
  if (spriteRenderer_) {
    spriteRenderer_->SetSortingOrder(baseSortingOrder_ + ShelfOrder);
    if (materials.MarketItemMaterial)
      spriteRenderer_->SetSharedMaterial(materials.MarketItemMaterial);
    // The glow is a child with the same sprite, so it follows the item's moves and scaling. The
    // sprite is copied once; a later change of the item's sprite would not reach it.
    const auto glow = Platform::GameObject::Create("Glow");
    glow->Transform()->SetParent(itemTransform_, false);
    glowRenderer_ = glow->AddComponent<Platform::SpriteRenderer>();
    glowRenderer_->SetSortingLayerID(spriteRenderer_->SortingLayerID());
    glowRenderer_->SetSortingOrder(spriteRenderer_->SortingOrder() + 1);
    glowRenderer_->SetSprite(spriteRenderer_->Sprite());
    if (materials.MarketItemGlowMaterial)
      glowRenderer_->SetSharedMaterial(materials.MarketItemGlowMaterial);
    glow->SetActive(false);
  }
}

MarketItemController::~MarketItemController() { Dispose(); }

void MarketItemController::SubscribePointer() {
  // Dropping the old handlers first means a second call cannot double them.
  UnsubscribePointer();
  if (!pointerProxy_) return;
  auto& proxy = *pointerProxy_;
  beginDrag_ =
      proxy.BeginDrag.Subscribe([this](Platform::PointerEventData& d) { HandleBeginDrag(d); });
  drag_ = proxy.Drag.Subscribe([this](Platform::PointerEventData& d) { HandleDrag(d); });
  endDrag_ = proxy.EndDrag.Subscribe([this](Platform::PointerEventData& d) { HandleEndDrag(d); });
  pointerUp_ =
      proxy.PointerUp.Subscribe([this](Platform::PointerEventData& d) { HandlePointerUp(d); });
}

void MarketItemController::UnsubscribePointer() {
  beginDrag_.Dispose();
  drag_.Dispose();
  endDrag_.Dispose();
  pointerUp_.Dispose();
}

void MarketItemController::SetPointerColliderEnabled(bool enabled) {
  if (pointerCollider_) pointerCollider_->SetEnabled(enabled);
}

void MarketItemController::SetBodyColliderTrigger(bool trigger) {
  if (!body_) return;
  if (const auto collider = body_->GetComponent<Platform::Collider2D>())
    collider->SetIsTrigger(trigger);
}

// The glow stays exactly one step above the item, so change the order through this method and not
// on one renderer alone.
void MarketItemController::SetSortingOrder(std::int32_t order) {
  if (spriteRenderer_) spriteRenderer_->SetSortingOrder(order);
  if (glowRenderer_) glowRenderer_->SetSortingOrder(order + 1);
}

void MarketItemController::SetLayer(std::int32_t layer) {
  if (itemTransform_) itemTransform_->GameObject()->SetLayer(layer);
}

void MarketItemController::KillMoveTween() {
  if (moveTween_) moveTween_.Kill();
  moveTween_ = nullptr;
}

void MarketItemController::SetCartCollider(Platform::Ref<Platform::Collider2D> collider) {
  cartCollider_ = std::move(collider);
}

// Only the alpha changes: the object stays active and its colliders go on working.
void MarketItemController::Hide() {
  if (!spriteRenderer_) return;
  auto color = spriteRenderer_->Color();
  color.a = 0;
  spriteRenderer_->SetColor(color);
}

Platform::Sequence MarketItemController::Show(const Vector3& startPosition,
                                              std::int32_t sortingOrder, bool isNew) {
  KillMoveTween();
  auto sequence = Tweens::Sequence();
  moveTween_ = sequence;
  if (!itemTransform_) return sequence;
  // Records where the item stands now as the place MoveToStartPosition will return it to, so Show
  // has to run first. A second Show before the return would record the display position instead.
  shownPosition_ = itemTransform_->Position();
  shownSortingOrder_ = spriteRenderer_ ? spriteRenderer_->SortingOrder() : 0;
  SetSortingOrder(sortingOrder);
  itemTransform_->SetPosition(startPosition);
  // A new item appears at double size at once and the returned sequence is empty, ready for the
  // caller's own steps. Another item fades in while growing to 2.5 times its size, then settles at
  // 2, which takes 0.5 s in all.
  if (isNew) {
    if (spriteRenderer_) {
      auto color = spriteRenderer_->Color();
      color.a = 1;
      spriteRenderer_->SetColor(color);
    }
    itemTransform_->SetLocalScale(Scaled(savedScale_, 2));
    return sequence;
  }
  sequence.Append(Market::Fade(spriteRenderer_, 1, 0.2f));
  sequence.Join(Tweens::Scale(itemTransform_, Scaled(savedScale_, 2.5f), 0.2f));
  sequence.Append(Tweens::Scale(itemTransform_, Scaled(savedScale_, 2), 0.3f));
  return sequence;
}

Platform::Sequence MarketItemController::MoveToStartPosition(
    std::optional<Platform::Sequence> given) {
  // A live sequence passed in is extended, so the return starts after the steps it already holds.
  auto sequence = given && *given ? *given : Tweens::Sequence();
  if (!itemTransform_) return sequence;
  sequence.Append(Tweens::Move(itemTransform_, shownPosition_, 0.5f));
  sequence.Join(Tweens::Scale(itemTransform_, savedScale_, 0.5f));
  const auto order = shownSortingOrder_;
  // The old order comes back only on arrival, so the item keeps its raised order on the way.
  sequence.AppendCallback([this, order] { SetSortingOrder(order); });
  return sequence;
}

void MarketItemController::Highlight() {
  // Set even when the item is already glowing or has no glow renderer.
  IsHintPlayed = true;
  if (highlighted_ || !glowRenderer_) return;
  highlighted_ = true;
  glowRenderer_->GameObject()->SetActive(true);
  KillMoveTween();
  glowRenderer_->SetColor(Platform::Color(1, 1, 1, 0));
  glowTween_ = Tweens::Sequence();
  glowTween_.Append(Market::Fade(glowRenderer_, 1, 0.4f).SetEase(Platform::Ease::Linear));
  glowTween_.Append(Market::Fade(glowRenderer_, 0, 0.4f).SetEase(Platform::Ease::Linear));
  // Repeats the 0.8 s pulse without end; only DisableHighlight or Dispose stops it.
  glowTween_.SetLoops(-1);
}

void MarketItemController::DisableHighlight() {
  if (!highlighted_) return;
  highlighted_ = false;
  if (glowTween_) glowTween_.Kill();
  glowTween_ = nullptr;
  if (glowRenderer_) glowRenderer_->GameObject()->SetActive(false);
}

Platform::Sequence MarketItemController::MoveToTerminal(UfoController& ufo, const Vector3& target) {
  // Listeners from before the ride are dropped, so a landing after it reaches only those who
  // subscribe from here on.
  SpeedChanged.Clear();
  CanBeAddToCart = false;
  if (body_) {
    // A kinematic body is not pulled by gravity, which would otherwise work against the flight.
    body_->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    body_->SetVelocity(Platform::Vector2(0, 0));
  }
  if (itemTransform_) {
    auto position = itemTransform_->Position();
    position.z = -4;
    itemTransform_->SetPosition(position);
  }
  KillMoveTween();
  DisableHighlight();
  SetSortingOrder(baseSortingOrder_ + CartOrder);
  // The flight ends like a drop into the cart: before PrepareToEat the body turns dynamic again,
  // falls from the target and reports its landing through SpeedChanged.
  moveTween_ = ufo.DoMove(itemTransform_, target, 5, [this] { OnMoveToCartCompleted(); });
  return moveTween_;
}

void MarketItemController::Push() {
  if (!body_) return;
  body_->AddForce(Platform::Vector2(0, PushImpulse), Platform::ForceMode2D::Impulse);
  // One check now, tracked or not, so the jump reads as a landing at once and never later; the
  // per-frame tracking is not restarted.
  CheckLanding();
}

void MarketItemController::SetHorizontalSpeed(float velocity) {
  if (!body_ || body_->IsKinematic()) return;
  // Only x is replaced, so falling goes on undisturbed.
  auto v = body_->Velocity();
  v.x = velocity;
  body_->SetVelocity(v);
  const float step = velocity * CreepShare * Platform::Time::FixedDeltaTime();
  auto position = itemTransform_->Position();
  // An item that moved less than one step since the last call counts as stuck and is pushed on by
  // position. The step is sized for one FixedDeltaTime, so the method fits one call per physics
  // step. The first call has nothing to compare with and only records the position.
  if (lastConveyorPosition_ && std::fabs(position.x - lastConveyorPosition_->x) < std::fabs(step)) {
    position.x += step;
    body_->SetPosition(Platform::Vector2(position.x, position.y));
  }
  lastConveyorPosition_ = Vector3(position.x, position.y, 0);
}

void MarketItemController::StopMove() {
  if (!body_) return;
  // Kinematic also shuts off gravity, and SetHorizontalSpeed ignores the item until ContinueMove.
  body_->SetBodyType(Platform::RigidbodyType2D::Kinematic);
  body_->SetVelocity(Platform::Vector2(0, 0));
  body_->SetAngularVelocity(0);
}

void MarketItemController::ContinueMove() {
  if (!body_) return;
  body_->SetBodyType(Platform::RigidbodyType2D::Dynamic);
  // The item starts again from rest; the belt speed has to be set anew.
  body_->SetVelocity(Platform::Vector2(0, 0));
}

void MarketItemController::PrepareToEat() {
  IsDragBlocked = false;
  Locked = false;
  // Handlers added to these four events before this call are lost, while Taken, Drop and Eaten
  // keep theirs.
  AddToCart.Clear();
  WrongTry.Clear();
  Clicked.Clear();
  BeginTake.Clear();
  CanBeAddToCart = true;
  // OnMoveToCartCompleted switched off both the touch collider and the pointer handlers, so both
  // are needed again for dragging.
  SetPointerColliderEnabled(true);
  SubscribePointer();
  preparedToEat_ = true;
}

void MarketItemController::Eat(Base::Action<> callback) {
  Locked = true;
  // Set before the fade, so code that looks for uneaten items skips this one at once.
  IsEaten = true;
  if (eatTween_) eatTween_.Kill();
  eatTween_ = Tweens::Sequence();
  eatTween_.Append(Market::Fade(spriteRenderer_, 0, 0.5f));
  // Eaten comes last, when the object is already hidden, so a listener may complete the location
  // right away. If the tween is killed during the 0.5 s fade, neither the callback nor Eaten
  // happens.
  eatTween_.AppendCallback([this, callback] {
    if (callback) callback();
    if (itemTransform_) itemTransform_->GameObject()->SetActive(false);
    Eaten.Raise();
  });
}

void MarketItemController::HandlePointerUp(Platform::PointerEventData& data) {
  // The release that ends a drag also arrives here and must not count as a tap.
  if (Locked || preparedToEat_ || data.Dragging()) return;
  Clicked.Raise(*this);
  KillMoveTween();
  if (!itemTransform_) return;
  // A bounce cut short can leave any size behind, so the next one starts from the saved scale. The
  // seven steps of 0.16 s take 1.12 s and end at 1.0.
  itemTransform_->SetLocalScale(savedScale_);
  moveTween_ = Tweens::Sequence();
  for (const float k : {0.85f, 1.5f, 0.9f, 1.2f, 0.95f, 1.1f, 1.0f})
    moveTween_.Append(Tweens::Scale(itemTransform_, Scaled(savedScale_, k), 0.16f));
}

void MarketItemController::HandleBeginDrag(Platform::PointerEventData&) {
  if (IsDragBlocked || Locked || !itemTransform_) return;
  BeginTake.Raise(*this);
  itemTransform_->SetLocalScale(Scaled(savedScale_, 1.1f));
  SetSortingOrder(baseSortingOrder_ + DragOrder);
  if (preparedToEat_) {
    // An item being fed lies wherever it came to rest in the cart, so its return point is taken
    // anew with each drag. The body turns kinematic so that gravity does not pull it away from the
    // finger.
    savedPosition_ = itemTransform_->Position();
    if (body_) body_->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    SetLayer(WordvaleGameState::MarketItemsLayerIndex());
    Taken.Raise();
  }
  auto position = itemTransform_->Position();
  position.z = DragZ;
  itemTransform_->SetPosition(position);
}

void MarketItemController::HandleDrag(Platform::PointerEventData& data) {
  if (IsDragBlocked || Locked || !itemTransform_ || !camera_) return;
  const auto now = data.Position();
  // Moves by the difference of two world points, so the item keeps its offset to the finger and
  // its z. A finger going from world x 1.0 to 1.3 moves the item by 0.3, wherever it was grabbed.
  const auto before = now - data.Delta();
  const auto a = camera_->ScreenToWorldPoint(Vector3(before.x, before.y, 0));
  const auto b = camera_->ScreenToWorldPoint(Vector3(now.x, now.y, 0));
  auto position = itemTransform_->Position();
  position.x += b.x - a.x;
  position.y += b.y - a.y;
  itemTransform_->SetPosition(position);
}

void MarketItemController::HandleEndDrag(Platform::PointerEventData&) {
  if (IsDragBlocked || Locked || !itemTransform_) return;
  if (CanBeAddToCart && inZone_) {
    Quarn::LogUtil::Log("Added to cart");
    // The cart state is set before the event, so a listener can eat or move the item without
    // having its change overwritten.
    OnMoveToCartCompleted();
    AddToCart.Raise(*this);
    return;
  }
  // Raised only over the target while CanBeAddToCart is false; Drop follows for each failed drop,
  // over the target or not.
  if (inZone_) WrongTry.Raise(*this);
  Drop.Raise();
  KillMoveTween();
  const auto position = itemTransform_->Position();
  const float distance = (position - savedPosition_).Magnitude();
  const float width = static_cast<float>(std::max(1, Platform::Screen::Width()));
  const float duration = std::max(0.3f, distance / width);
  // An item being fed goes back to the 0.8 size it has in the cart, a shelf item to full size.
  const auto scale = preparedToEat_ ? Scaled(savedScale_, 0.8f) : savedScale_;
  moveTween_ = Tweens::Sequence();
  moveTween_.Append(Tweens::Move(itemTransform_, savedPosition_, duration));
  moveTween_.Join(Tweens::Scale(itemTransform_, scale, duration));
  // Gravity, or the shelf order, returns only on arrival; a body made dynamic earlier would fall
  // during the way back.
  moveTween_.AppendCallback([this] {
    if (preparedToEat_) {
      if (body_) body_->SetBodyType(Platform::RigidbodyType2D::Dynamic);
      SetLayer(WordvaleGameState::MarketCollectItemsLayerIndex());
    } else {
      SetSortingOrder(baseSortingOrder_ + ShelfOrder);
    }
  });
}

void MarketItemController::HandleTriggerEnter(const Platform::Ref<Platform::Collider2D>& other) {
  if (!cartCollider_ || !other) return;
  // Compares object names, not colliders, so another object with the target's name would count as
  // the target.
  if (other->GameObject()->Name() == cartCollider_->GameObject()->Name()) inZone_ = true;
}

void MarketItemController::HandleTriggerExit(const Platform::Ref<Platform::Collider2D>& other) {
  if (!cartCollider_ || !other) return;
  if (other->GameObject()->Name() == cartCollider_->GameObject()->Name()) inZone_ = false;
}

void MarketItemController::OnMoveToCartCompleted() {
  moveTween_ = nullptr;
  SetSortingOrder(baseSortingOrder_ + CartOrder);
  SetLayer(WordvaleGameState::MarketCollectItemsLayerIndex());
  // An item dropped on the mouth skips this: it stays kinematic where it was released, keeps its
  // pointer handlers and reports no landing.
  if (!preparedToEat_) {
    if (body_) {
      body_->SetBodyType(Platform::RigidbodyType2D::Dynamic);
      body_->SetVelocity(Platform::Vector2(0, 0));
    }
    squashScale_ = Scaled(savedScale_, 0.8f);
    UnsubscribePointer();
    StartSpeedTracking();
  }
  // Solid from now on, so the item can rest on the cart and on other items.
  SetBodyColliderTrigger(false);
  SetPointerColliderEnabled(false);
  if (itemTransform_) Tweens::Scale(itemTransform_, Scaled(savedScale_, 0.8f), 0.3f);
}

void MarketItemController::StartSpeedTracking() {
  StopSpeedTracking();
  if (!body_ || !eventProxy_) return;
  // The present speed is the baseline that the first check compares with.
  lastVerticalSpeed_ = body_->Velocity().y;
  tracking_ = true;
  speedTracking_ = eventProxy_->Updated().Subscribe([this] { TrackSpeed(); });
}

void MarketItemController::StopSpeedTracking() {
  speedTracking_.Dispose();
  tracking_ = false;
}

void MarketItemController::TrackSpeed() {
  if (tracking_) CheckLanding();
}

void MarketItemController::CheckLanding() {
  if (!body_) return;
  const float speed = body_->Velocity().y;
  // While the item falls, its vertical speed keeps sinking, and the first rise means something
  // stopped it. Speeds of -1, -3 and -5 each become the new baseline; a following 0 is above -5
  // and counts as the landing.
  if (speed <= lastVerticalSpeed_) {
    lastVerticalSpeed_ = speed;
    return;
  }
  // Tracking ends with the first landing, so later small bounces raise nothing.
  StopSpeedTracking();
  KillMoveTween();
  if (itemTransform_) {
    moveTween_ = Tweens::Sequence();
    // Squashes around the cart size: with a saved scale of 1 the item goes from 0.8 to 1.12 wide
    // and 0.48 high, then back to 0.8.
    moveTween_.Append(
        Tweens::Scale(itemTransform_,
                      Vector3(squashScale_.x * 1.4f, squashScale_.y * 0.6f, squashScale_.z), 0.2f));
    moveTween_.Append(Tweens::Scale(itemTransform_, squashScale_, 0.2f));
  }
  SpeedChanged.Raise();
}

// Runs from the destructor too, and a second call does nothing. The callbacks of the held tweens
// and the subscriptions capture this, so they have to end before the item does. The scene object
// itself is not destroyed here.
void MarketItemController::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  KillMoveTween();
  if (eatTween_) eatTween_.Kill();
  eatTween_ = nullptr;
  if (glowTween_) glowTween_.Kill();
  glowTween_ = nullptr;
  StopSpeedTracking();
  UnsubscribePointer();
  triggerEnter_.Dispose();
  triggerExit_.Dispose();
}

}  // namespace Velmoor::App::Wordvale
