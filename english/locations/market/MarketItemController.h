#pragma once
// One item of the market: its picture on a shelf, the child's drag, the drop into the cart (or
// the avatar's mouth), the fall and landing under 2D physics, the UFO's trip to the checkout
// belt, the ride on the belt, the glow hint and the eating. The item decides nothing about the
// game: it raises events and the locations decide.
//
// Sorting of the picture: base + 100 on the shelf, + 300 in the cart or under the UFO, + 500
// while dragged; the glow draws one above the picture. Landing detection follows the per-frame
// event only from a drop until the first rise of the vertical velocity. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/market/MarketDescription.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider2D;
class GameObject;
class PointerEventData;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Platform
namespace Velmoor::App {
class EngineEventProxy;
}
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class MainCamera;
class UfoController;

class MarketItemController final : public Base::IDisposable {
 public:
  static constexpr std::int32_t ShelfOrder = 100;
  static constexpr std::int32_t CartOrder = 300;
  static constexpr std::int32_t DragOrder = 500;
  static constexpr float DragZ = -9.5f;
  static constexpr float PushImpulse = 3;
  static constexpr float CreepShare = 0.3f;

  // `eventProxy` drives the landing detection; none falls back to the app's permanent one.
  MarketItemController(Market::MarketItem description,
                       Platform::Ref<Market::MarketItemHierarchy> hierarchy,
                       std::int32_t baseSortingOrder, const Market::MarketMaterials& materials,
                       std::shared_ptr<EngineEventProxy> eventProxy = nullptr);
  ~MarketItemController() override;
  MarketItemController(const MarketItemController&) = delete;
  MarketItemController& operator=(const MarketItemController&) = delete;

  Base::Event<MarketItemController&> AddToCart, WrongTry, Clicked, BeginTake;
  Base::Event<> Eaten, Taken, Drop, SpeedChanged;

  const Market::MarketItem& Description() const noexcept { return description_; }
  const Platform::Ref<Market::MarketItemHierarchy>& Hierarchy() const noexcept {
    return hierarchy_;
  }
  const Platform::Ref<Platform::Transform>& ItemTransform() const noexcept {
    return itemTransform_;
  }
  const Platform::Ref<Platform::Transform>& ItemSpriteTransform() const noexcept {
    return itemTransform_;
  }
  const Platform::Ref<Platform::SpriteRenderer>& SpriteRenderer() const noexcept {
    return spriteRenderer_;
  }
  const Platform::Ref<Platform::SpriteRenderer>& GlowRenderer() const noexcept {
    return glowRenderer_;
  }
  const Platform::Ref<Platform::Rigidbody2D>& Body() const noexcept { return body_; }

  bool CanBeAddToCart = false;
  bool IsDragBlocked = false;
  bool Locked = false;
  std::int32_t PlaceIndex = 0;
  bool IsEaten = false;
  bool IsHintPlayed = false;
  const Platform::Vector3& SavedScale() const noexcept { return savedScale_; }
  const Platform::Vector3& SavedPosition() const noexcept { return savedPosition_; }
  bool InZone() const noexcept { return inZone_; }
  bool IsHighlighted() const noexcept { return highlighted_; }
  bool IsPreparedToEat() const noexcept { return preparedToEat_; }
  bool IsTrackingSpeed() const noexcept { return tracking_; }
  const Platform::Sequence& MoveTween() const noexcept { return moveTween_; }

  void SetCartCollider(Platform::Ref<Platform::Collider2D> collider);
  void Hide();
  Platform::Sequence Show(const Platform::Vector3& startPosition, std::int32_t sortingOrder,
                          bool isNew);
  Platform::Sequence MoveToStartPosition(std::optional<Platform::Sequence> sequence = std::nullopt);
  void Highlight();
  void DisableHighlight();
  Platform::Sequence MoveToTerminal(UfoController& ufo, const Platform::Vector3& target);
  void Push();
  void SetHorizontalSpeed(float velocity);
  void StopMove();
  void ContinueMove();
  void PrepareToEat();
  void Eat(Base::Action<> callback);
  void Dispose() override;

  // The pointer handlers, public so that a test can drive the item as the event system does.
  void HandleBeginDrag(Platform::PointerEventData& data);
  void HandleDrag(Platform::PointerEventData& data);
  void HandleEndDrag(Platform::PointerEventData& data);
  void HandlePointerUp(Platform::PointerEventData& data);
  void HandleTriggerEnter(const Platform::Ref<Platform::Collider2D>& other);
  void HandleTriggerExit(const Platform::Ref<Platform::Collider2D>& other);
  void OnMoveToCartCompleted();

 private:
  void SubscribePointer();
  void UnsubscribePointer();
  void SetPointerColliderEnabled(bool enabled);
  void SetBodyColliderTrigger(bool trigger);
  void SetSortingOrder(std::int32_t order);
  void SetLayer(std::int32_t layer);
  void StartSpeedTracking();
  void StopSpeedTracking();
  // The per-frame landing check while tracked.
  void TrackSpeed();
  // The vertical speed rose since the last look: a landing (squash, SpeedChanged); else it is
  // remembered.
  void CheckLanding();
  void KillMoveTween();

  Market::MarketItem description_;
  Platform::Ref<Market::MarketItemHierarchy> hierarchy_;
  std::int32_t baseSortingOrder_ = 0;
  std::shared_ptr<MainCamera> camera_;
  std::shared_ptr<EngineEventProxy> eventProxy_;
  Platform::Ref<Platform::Rigidbody2D> body_;
  Platform::Ref<Platform::Transform> itemTransform_;
  Platform::Ref<Platform::SpriteRenderer> spriteRenderer_;
  Platform::Ref<Platform::SpriteRenderer> glowRenderer_;
  Platform::Ref<Platform::Collider2D> cartCollider_;
  // Kept apart from the hierarchy: the goods leave their template's root on the shelf.
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> pointerProxy_;
  Platform::Ref<Platform::Collider2D> pointerCollider_;
  Platform::Vector3 savedPosition_;
  Platform::Vector3 savedScale_;
  Platform::Vector3 shownPosition_;
  std::int32_t shownSortingOrder_ = 0;
  Platform::Vector3 squashScale_;
  std::optional<Platform::Vector3> lastConveyorPosition_;
  float lastVerticalSpeed_ = 0;
  bool inZone_ = false;
  bool preparedToEat_ = false;
  bool highlighted_ = false;
  bool disposed_ = false;
  bool tracking_ = false;
  Platform::Sequence moveTween_;
  Platform::Sequence eatTween_;
  Platform::Sequence glowTween_;
  Base::Subscription speedTracking_;
  Base::Subscription beginDrag_, drag_, endDrag_, pointerUp_, triggerEnter_, triggerExit_;
};

}  // namespace Velmoor::App::Wordvale
