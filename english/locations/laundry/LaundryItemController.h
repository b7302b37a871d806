#pragma once
// A piece of clothing: the controller over the scene object made from its template, and the
// behaviour that decides how the child handles it now. The take stage makes the pieces with the
// show behaviour (hidden until presented), then gives them the basket behaviour; the wash stage
// gives the collected ones the wash behaviour; the dry stage carries them off with the UFO.
//
// The controller owns the piece's movements (into the drum, to the screen centre, to the dryer
// line, hiding) and its washing (dirt fading, the swirl in the drum). Each movement replaces the
// current move sequence; disposing kills it and the behaviour. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Wordvale {
class MainCamera;
class UfoController;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Laundry {

class LaundryItemBehaviour;

struct LaundryItemContext {
  Platform::Ref<LaundryItemHierarchy> Hierarchy;
  LaundryItemController* LaundryItem = nullptr;
};

class LaundryItemController final : public std::enable_shared_from_this<LaundryItemController> {
 public:
  static constexpr std::int32_t BaseDragSortingOrder = 800;
  static constexpr std::int32_t BaseInContainerSortingOrder = -100;

  // Puts the body on the "HUD" layer and the sorting group at base - 100.
  LaundryItemController(Platform::Ref<LaundryLevelItemDescription> description,
                        Platform::Ref<LaundryItemHierarchy> hierarchy,
                        std::int32_t baseSortingOrder, Platform::Ref<Platform::GameObject> dropFx,
                        Platform::Ref<Platform::AudioSource> audioSource);
  ~LaundryItemController();
  LaundryItemController(const LaundryItemController&) = delete;
  LaundryItemController& operator=(const LaundryItemController&) = delete;

  std::int32_t DragSortingOrder() const noexcept {
    return _baseSortingOrder + BaseDragSortingOrder;
  }
  std::int32_t InContainerSortingOrder() const noexcept {
    return _baseSortingOrder + BaseInContainerSortingOrder;
  }
  const Platform::Ref<LaundryLevelItemDescription>& Description() const noexcept {
    return _description;
  }
  const Platform::Ref<LaundryItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  Platform::Ref<Platform::Transform> ItemTransform() const;
  Platform::Ref<Platform::Transform> ItemRootTransform() const;
  Platform::Ref<Platform::SpriteRenderer> MainSpriteRenderer() const;
  const Platform::Vector3& SavedScale() const noexcept { return _savedScale; }
  const std::shared_ptr<LaundryItemBehaviour>& Behaviour() const noexcept { return _behaviour; }
  std::int32_t PlaceIndex() const noexcept { return _placeIndex; }
  void SetPlaceIndex(std::int32_t index) noexcept { _placeIndex = index; }
  // The word's first name id; "" without a word.
  std::string NameTid() const;
  const Platform::Sequence& MoveSequence() const noexcept { return _moveSequence; }

  void SetBehaviour(std::shared_ptr<LaundryItemBehaviour> behaviour);
  void SetSortingOrder(std::int32_t order);

  Platform::Sequence MoveToWashMachine(const Platform::Vector3& position);
  Platform::Sequence StartMoveTo(UfoController& ufo, const Platform::Vector3& position);
  Platform::Sequence MoveToDryer(UfoController& ufo, const Platform::Vector3& position,
                                 Platform::Ref<Platform::Sprite> clothespinSprite,
                                 Base::Action<> dropCallback,
                                 Platform::Sequence playItemNameSequence);
  Platform::Sequence ContinueMove(UfoController& ufo, const Platform::Vector3& position,
                                  Platform::Ref<Platform::Sprite> clothespinSprite);
  void Hide();
  // Below 1 the dirt shows at alpha 1 - value; at 1 it is switched off.
  void Clean(float value);
  // One step's clockwise swirl impulse around `center`.
  void AddRadialForce(const Platform::Vector2& center);
  void StopMoving();
  void Dispose();

 private:
  void PrepareForFlyAndAddDrops();
  Platform::Sequence FlightSideSequence();
  void CreateClothespins(const Platform::Ref<Platform::Sprite>& sprite);

  Platform::Ref<LaundryLevelItemDescription> _description;
  Platform::Ref<LaundryItemHierarchy> _hierarchy;
  LaundryItemContext _context;
  std::int32_t _baseSortingOrder = 0;
  Platform::Ref<Platform::GameObject> _dropFx;
  Platform::Ref<Platform::AudioSource> _audioSource;
  Platform::Sequence _moveSequence;
  Platform::Ref<Platform::ParticleSystem> _dropParticleSystem;
  bool _preparedForFlight = false;
  std::shared_ptr<LaundryItemBehaviour> _behaviour;
  Platform::Vector3 _savedScale{1, 1, 1};
  std::int32_t _placeIndex = 0;
  bool _disposed = false;
};

// The base of every behaviour: the shared context and shortcuts into the piece's hierarchy.
class LaundryItemBehaviour : public std::enable_shared_from_this<LaundryItemBehaviour> {
 public:
  virtual ~LaundryItemBehaviour() = default;
  virtual void Init(const LaundryItemContext& context) { _context = context; }
  virtual void Dispose() {}

  const LaundryItemContext& Context() const noexcept { return _context; }
  Platform::Ref<Trigger2DProxyComponent> Trigger2DProxy() const;
  Platform::Ref<PointerProxy> PointerEventProxy() const;
  Platform::Ref<Platform::Transform> ItemRootTransform() const;
  Platform::Ref<Platform::Rigidbody2D> Rigidbody2D() const;
  Platform::Ref<Platform::SortingGroup> ItemSortingGroup() const;
  Platform::Ref<Platform::SpriteRenderer> ItemSprite() const;
  // Alpha of the picture and every dirt spot, their colours kept.
  void SetSpritesAlpha(float alpha) const;
  void SetPointerEnabled(bool enabled) const;
  // Kinematic or dynamic, with the collider a trigger or solid.
  void SetPhysicsHeld(bool held) const;

 protected:
  LaundryItemContext _context;
};

// Dragged into a container zone: the basket in the take stage, the drum in the wash stage.
class DropToContainerLaundryItemBehaviour : public LaundryItemBehaviour {
 public:
  using ItemEvent = Base::Event<LaundryItemController&>;
  DropToContainerLaundryItemBehaviour(Platform::Ref<Platform::Collider2D> containerZone,
                                      Platform::Ref<Platform::Material> glowMaterial);
  ~DropToContainerLaundryItemBehaviour() override;

  ItemEvent& AddToContainer() { return _addToContainer; }
  ItemEvent& WrongTry() { return _wrongTry; }
  ItemEvent& BeginTake() { return _beginTake; }
  ItemEvent& Clicked() { return _clicked; }

  void Init(const LaundryItemContext& context) override;
  void Dispose() override;
  virtual void HandleBeginDrag(Platform::PointerEventData& data);
  virtual void HandleDrag(Platform::PointerEventData& data);
  virtual void HandleEndDrag(Platform::PointerEventData& data) = 0;

  void Highlight();
  void DisableHighlight();
  bool IsHintPlayed() const noexcept { return _isHintPlayed; }
  bool IsHighlighted() const noexcept { return _highlighted; }
  bool InZone() const noexcept { return _inZone; }
  void SetInZone(bool value) noexcept { _inZone = value; }
  void InvokeAddToContainer();
  void InvokeWrongTry();
  Platform::Sequence ReturnToPosition(const Platform::Vector3& position);
  // Removes the five pointer handlers.
  void Unsubscribe();
  const Platform::Sequence& MoveTween() const noexcept { return _moveTween; }
  Platform::Ref<Platform::SpriteRenderer> Glow() const noexcept { return _glow; }

 protected:
  void HandlePointerDown(Platform::PointerEventData& data);
  void HandlePointerUp(Platform::PointerEventData& data);
  void HandleTrigger(const Platform::Ref<Platform::Collider2D>& other, bool enter);

  Platform::Ref<Platform::Collider2D> _containerZone;
  Platform::Ref<Platform::Material> _glowMaterial;
  std::shared_ptr<MainCamera> _camera;
  Platform::Sequence _moveTween;
  bool _isHintPlayed = false;
  bool _inZone = false;

 private:
  ItemEvent _addToContainer, _wrongTry, _beginTake, _clicked;
  Platform::Ref<Platform::SpriteRenderer> _glow;
  bool _highlighted = false;
  Platform::Sequence _highlightTween;
  Base::Subscription _triggerEnter, _triggerExit;
  std::vector<Base::Subscription> _pointer;
};

class MoveToBasketLaundryItemBehaviour final : public DropToContainerLaundryItemBehaviour {
 public:
  using DropToContainerLaundryItemBehaviour::DropToContainerLaundryItemBehaviour;

  bool AllowDropInContainer = false;
  void SetLocked(bool locked) const { SetPointerEnabled(!locked); }

  void Init(const LaundryItemContext& context) override;
  void Dispose() override;
  void HandleEndDrag(Platform::PointerEventData& data) override;
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }

 private:
  void AnimateClick();

  Platform::Vector3 _startPosition;
  Platform::Vector3 _savedScale{1, 1, 1};
  Base::Subscription _ownBeginTake, _ownClicked;
};

class WashLaundryItemBehaviour final : public DropToContainerLaundryItemBehaviour {
 public:
  WashLaundryItemBehaviour(Platform::Ref<Platform::Collider2D> containerZone,
                           Platform::Ref<Platform::Material> glowMaterial);
  Base::Event<LaundryItemController&, float>& ItemDrag() { return _itemDrag; }

  void HandleBeginDrag(Platform::PointerEventData& data) override;
  void HandleDrag(Platform::PointerEventData& data) override;
  void HandleEndDrag(Platform::PointerEventData& data) override;
  void Unlock() const { SetPointerEnabled(true); }

 private:
  Base::Event<LaundryItemController&, float> _itemDrag;
  float _dragStartTime = 0;
  Platform::Vector3 _dragStartPosition;
};

class LaundryItemShowBehaviour final : public LaundryItemBehaviour {
 public:
  void Init(const LaundryItemContext& context) override;
  void Dispose() override { _moveTween.Kill(); }
  Platform::Sequence Show(const Platform::Vector3& startPosition, std::int32_t order,
                          bool isItemNew);
  Platform::Sequence MoveToStartPosition(Platform::Sequence moveSequence = nullptr);
  void StopAndHide();

 private:
  Platform::Sequence _moveTween;
  Platform::Vector3 _savedPosition;
  std::int32_t _savedOrder = 0;
  Platform::Vector3 _savedScale{1, 1, 1};
};

// The seven-step tap bounce of a piece or a room object: 0.16 s each to these factors.
inline constexpr float BounceFactors[] = {0.85f, 1.5f, 0.9f, 1.2f, 0.95f, 1.1f, 1.0f};
inline constexpr float BounceStep = 0.16f;
// A bounce of `transform` from `saved`; ended or killed, the saved scale is set at once.
Platform::Sequence BounceSequence(const Platform::Ref<Platform::Transform>& transform,
                                  const Platform::Vector3& saved);

}  // namespace Velmoor::App::Wordvale::Laundry
