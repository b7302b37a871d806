/*
 * Drives one piece of laundry and its scene object through the minigame, with interchangeable
 * behaviours for dragging and showing it. The controller owns the longer moves (into the machine,
 * under the UFO, onto the dryer) in a single sequence, so starting a move kills the one before.
 * SetBehaviour swaps the behaviour, which gets the scene references and the controller through a
 * shared context. The drag behaviours turn pointer and trigger events into raised events such as
 * an accepted drop or a wrong try, and leave the decision about what follows to subscribers.
 * Deferred callbacks mostly hold weak pointers, so controllers and behaviours must be owned by
 * shared_ptr or those callbacks do nothing.
 */
#include "english/locations/laundry/LaundryItemController.h"

#include "english/locations/laundry/LaundryStage.h"

#include <cmath>

#include "english/awards/UfoController.h"
#include "english/services/MainCamera.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale::Laundry {

namespace {

// Tweens alpha alone: the colour is read afresh on each update, so a tint changed during the fade
// survives. Both lambdas test the sprite because the tween can outlast it.
Platform::Tween FadeSprite(const Platform::Ref<Platform::SpriteRenderer>& sprite, float alpha,
                           float duration) {
  return Platform::Tweens::ToTarget(
      sprite, [sprite] { return sprite ? sprite->Color().a : 0.0f; },
      [sprite](float a) {
        if (!sprite) return;
        auto color = sprite->Color();
        color.a = a;
        sprite->SetColor(color);
      },
      alpha, duration);
}

// The collider is looked up on the rigidbody's own object, not on the item root. The result is
// null when the hierarchy, the body or the collider is absent, so callers test it.
Platform::Ref<Platform::Collider2D> BodyCollider(const Platform::Ref<LaundryItemHierarchy>& h) {
  return h && h->RigidBody ? h->RigidBody->GameObject()->GetComponent<Platform::Collider2D>()
                           : nullptr;
}

}  // namespace

// Plays one scale step per factor, with each target computed from the saved scale rather than the
// current one, so the factors don't compound. With a saved scale of 0.5, a factor of 1.2 would aim
// at 0.6.
Platform::Sequence BounceSequence(const Platform::Ref<Platform::Transform>& transform,
                                  const Platform::Vector3& saved) {
  auto sequence = Platform::Tweens::Sequence();
  if (!transform) return sequence;
  for (const float factor : BounceFactors)
    sequence.Append(Platform::Tweens::Scale(transform, saved * factor, BounceStep));
  // Restoring on kill as well as on completion means a bounce cut short by a new press or move
  // doesn't leave the piece at an in-between size.
  const auto restore = [transform, saved] {
    if (transform) transform->SetLocalScale(saved);
  };
  sequence.OnComplete(restore).OnKill(restore);
  return sequence;
}

// ---- the piece ----

LaundryItemController::LaundryItemController(Platform::Ref<LaundryLevelItemDescription> description,
                                             Platform::Ref<LaundryItemHierarchy> hierarchy,
                                             std::int32_t baseSortingOrder,
                                             Platform::Ref<Platform::GameObject> dropFx,
                                             Platform::Ref<Platform::AudioSource> audioSource)
    : _description(std::move(description)),
      _hierarchy(std::move(hierarchy)),
      _baseSortingOrder(baseSortingOrder),
      _dropFx(std::move(dropFx)),
      _audioSource(std::move(audioSource)) {
  // The context carries a raw pointer to this controller, so a behaviour must not use it once the
  // controller is gone.
  _context.Hierarchy = _hierarchy;
  _context.LaundryItem = this;
  if (!_hierarchy) return;
  SetSortingOrder(InContainerSortingOrder());
  if (_hierarchy->RigidBody)
    _hierarchy->RigidBody->GameObject()->SetLayer(
        WordvaleGameState::MarketCollectItemsLayerIndex());
  // Kept as the reference size for the trip into the machine. It stays null-safe because a piece
  // without a body has no transform to read.
  if (const auto transform = ItemTransform()) _savedScale = transform->LocalScale();
}

LaundryItemController::~LaundryItemController() = default;

// The transform of the physics body, which the controller's moves act on. The drag and show
// behaviours move the root from ItemRootTransform instead, so positions from the two must not be
// mixed.
Platform::Ref<Platform::Transform> LaundryItemController::ItemTransform() const {
  return _hierarchy && _hierarchy->RigidBody ? _hierarchy->RigidBody->Transform() : nullptr;
}

Platform::Ref<Platform::Transform> LaundryItemController::ItemRootTransform() const {
  return _hierarchy ? _hierarchy->Transform() : nullptr;
}

Platform::Ref<Platform::SpriteRenderer> LaundryItemController::MainSpriteRenderer() const {
  return _hierarchy ? _hierarchy->ItemSprite : nullptr;
}

// Returns an empty string when the description or its word is absent.
std::string LaundryItemController::NameTid() const {
  return _description && _description->Word ? _description->Word->FirstNameTid() : std::string();
}

void LaundryItemController::SetSortingOrder(std::int32_t order) {
  if (_hierarchy && _hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

// The old behaviour is disposed before the new one is initialised, so its tweens and trigger
// subscriptions don't act on the piece alongside the new one's. Passing null just removes the
// current behaviour.
void LaundryItemController::SetBehaviour(std::shared_ptr<LaundryItemBehaviour> behaviour) {
  if (_behaviour) _behaviour->Dispose();
  _behaviour = std::move(behaviour);
  if (_behaviour) _behaviour->Init(_context);
}

// Flies the piece to the given point in one second while it spins and shrinks, then hands it over
// to physics. Without a body transform the returned sequence is empty.
Platform::Sequence LaundryItemController::MoveToWashMachine(const Platform::Vector3& position) {
  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  const auto transform = ItemTransform();
  if (!transform) return _moveSequence;
  // FastBeyond360 makes the -720 degrees two real turns; the shortest-path mode would see the same
  // final angle and hardly rotate. The size is 0.7 of the saved scale, not of the current one, so
  // a repeated trip doesn't shrink the piece further.
  _moveSequence.Append(Platform::Tweens::Move(transform, position, 1.0f))
      .Join(Platform::Tweens::Rotate(transform, {0, 0, -720}, 1.0f,
                                     Platform::RotateMode::FastBeyond360))
      .Join(Platform::Tweens::Scale(transform, _savedScale * 0.7f, 1.0f));
  const std::weak_ptr<LaundryItemController> weak = weak_from_this();
  // Collisions and gravity return only after the flight. Earlier, the simulation would pull
  // against the tween and the piece could be stopped by colliders on its way.
  _moveSequence.AppendCallback([weak] {
    const auto self = weak.lock();
    if (!self || !self->_hierarchy) return;
    if (const auto collider = BodyCollider(self->_hierarchy)) collider->SetIsTrigger(false);
    if (self->_hierarchy->RigidBody)
      self->_hierarchy->RigidBody->SetBodyType(Platform::RigidbodyType2D::Dynamic);
    self->SetSortingOrder(self->InContainerSortingOrder());
  });
  return _moveSequence;
}

// Raises the piece to the drag order and attaches the dripping effect. The flag is set before the
// checks, so the work happens at most once per piece, even when the effect is null.
void LaundryItemController::PrepareForFlyAndAddDrops() {
  if (_preparedForFlight) return;
  _preparedForFlight = true;
  SetSortingOrder(DragSortingOrder());
  const auto transform = ItemTransform();
  if (!_dropFx || !transform) return;
  const auto fx = Platform::Object::Instantiate(_dropFx, transform, false);
  if (!fx) return;
  _dropParticleSystem = fx->GetComponent<Platform::ParticleSystem>();
  // The search includes inactive children. Each particle system found takes the item's sprite as
  // its emission shape, so drops leave from the outline of this piece, not from a generic shape.
  for (const auto& system : fx->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
    auto& shape = system->Shape();
    shape.shapeType = Platform::ParticleSystemShapeType::SpriteRenderer;
    shape.spriteRenderer = MainSpriteRenderer();
  }
}

// The part of a flight that runs beside the UFO's carry: over 1.6 seconds it turns the piece
// upright and brings its scale to exactly 1, whatever the saved scale was. Preparation is a
// callback at the start, so the drops appear when the carry begins and not when the sequence is
// built.
Platform::Sequence LaundryItemController::FlightSideSequence() {
  auto side = Platform::Tweens::Sequence();
  const auto transform = ItemTransform();
  const std::weak_ptr<LaundryItemController> weak = weak_from_this();
  side.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->PrepareForFlyAndAddDrops();
  });
  if (!transform) return side;
  side.Append(Platform::Tweens::Rotate(transform, {0, 0, 0}, 1.6f))
      .Join(Platform::Tweens::Scale(transform, Platform::Vector3(1, 1, 1), 1.6f));
  return side;
}

// Brings the piece to a point and leaves it there with the UFO still present, since no fly-away is
// added. ContinueMove can then take it on to the dryer.
Platform::Sequence LaundryItemController::StartMoveTo(UfoController& ufo,
                                                      const Platform::Vector3& position) {
  // Carried, not simulated: a dynamic body would fall off the line under the restored gravity.
  StopMoving();
  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  const auto transform = ItemTransform();
  if (!transform) return _moveSequence;
  auto p = transform->Position();
  transform->SetPosition({p.x, p.y, -9});
  // Join attaches to the last appended tween, so the side sequence starts together with the carry,
  // after the 1.2 second fly-in. Both last 1.6 seconds, so turning and scaling end as the piece
  // arrives.
  _moveSequence.Append(ufo.DoFlyIn(transform, 1.2f))
      .Append(ufo.DoCarry(transform, {position.x, position.y, -9}, 1.6f, true))
      .Join(FlightSideSequence());
  const std::weak_ptr<LaundryItemController> weak = weak_from_this();
  _moveSequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->StopMoving();
  });
  return _moveSequence;
}

// The whole trip to the dryer in one go: fly in, carry, pin, fly away, then dropCallback. Without
// a transform or hierarchy the sequence comes back empty and dropCallback is not attached to it.
Platform::Sequence LaundryItemController::MoveToDryer(
    UfoController& ufo, const Platform::Vector3& position,
    Platform::Ref<Platform::Sprite> clothespinSprite, Base::Action<> dropCallback,
    Platform::Sequence playItemNameSequence) {
  // Carried, not simulated: a dynamic body would fall off the line under the restored gravity.
  StopMoving();
  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  const auto transform = ItemTransform();
  if (!transform || !_hierarchy) return _moveSequence;
  auto p = transform->Position();
  transform->SetPosition({p.x, p.y, -9});
  const auto dry = _hierarchy->DryPosition;
  // DryPosition is the point of the piece that must meet the line, so its offset is subtracted.
  // With a place at (5, 3) and an offset of (0.5, 1) the piece goes to (4.5, 2). This fits because
  // the flight ends with no rotation and a scale of 1, so the local offset needs no conversion for
  // them.
  const Platform::Vector3 target(position.x - dry.x, position.y - dry.y, -9 - dry.z);
  _moveSequence.Append(ufo.DoFlyIn(transform, 1.2f))
      .Append(ufo.DoCarry(transform, target, 1.6f, false))
      .Join(FlightSideSequence());
  // The phrase stays the sound service's: the carry waits for it without owning it.
  if (playItemNameSequence.IsActive()) _moveSequence.Join(WaitFor(playItemNameSequence));
  const std::weak_ptr<LaundryItemController> weak = weak_from_this();
  // Runs between the carry and the fly-away, so the pins are in place before the UFO leaves. It
  // also moves the piece from its flight depth of -9 back to z 0, keeping the x and y the carry
  // reached.
  _moveSequence.AppendCallback([weak, clothespinSprite] {
    const auto self = weak.lock();
    if (!self) return;
    if (const auto t = self->ItemTransform()) {
      auto at = t->Position();
      t->SetPosition({at.x, at.y, 0});
    }
    self->CreateClothespins(clothespinSprite);
  });
  _moveSequence.Append(ufo.DoFlyAway(target, 1.2f));
  _moveSequence.AppendCallback([weak, dropCallback] {
    // Called before the weak pointer is tested, so the caller is told of the end even if the piece
    // has gone in the meantime.
    if (dropCallback) dropCallback();
    if (const auto self = weak.lock()) self->StopMoving();
  });
  return _moveSequence;
}

// Second half of a trip begun by StartMoveTo: it has no fly-in, no turning and no drops of its
// own, and expects the piece to be upright at scale 1 already. The target keeps the z of the given
// position, less the offset's z, so there is no separate step to reset the depth.
Platform::Sequence LaundryItemController::ContinueMove(
    UfoController& ufo, const Platform::Vector3& position,
    Platform::Ref<Platform::Sprite> clothespinSprite) {
  // Carried, not simulated: a dynamic body would fall off the line under the restored gravity.
  StopMoving();
  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  const auto transform = ItemTransform();
  if (!transform || !_hierarchy) return _moveSequence;
  const Platform::Vector3 target = position - _hierarchy->DryPosition;
  _moveSequence.Append(ufo.DoCarry(transform, target, 1.6f, false));
  const std::weak_ptr<LaundryItemController> weak = weak_from_this();
  _moveSequence.AppendCallback([weak, clothespinSprite] {
    if (const auto self = weak.lock()) self->CreateClothespins(clothespinSprite);
  });
  _moveSequence.Append(ufo.DoFlyAway(target, 1.2f));
  _moveSequence.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->StopMoving();
  });
  return _moveSequence;
}

// Adds one pin per entry in ClothesPinPositions, placed sideways from the drying point. With a
// drying x of 0.1, offsets of -0.4 and 0.4 give local x of -0.3 and 0.5. The pins are children of
// the body, so they follow it. A second call would add a second set.
void LaundryItemController::CreateClothespins(const Platform::Ref<Platform::Sprite>& sprite) {
  const auto transform = ItemTransform();
  if (!transform || !_hierarchy) return;
  const auto dry = _hierarchy->DryPosition;
  // One above the item's sprite, so the pins are drawn in front of the cloth.
  const int order = _hierarchy->ItemSprite ? _hierarchy->ItemSprite->SortingOrder() + 1 : 1;
  for (const float offset : _hierarchy->ClothesPinPositions) {
    const auto pin = Platform::GameObject::Create("Clothespin");
    pin->Transform()->SetParent(transform, false);
    pin->Transform()->SetLocalPosition({dry.x + offset, dry.y, dry.z});
    const auto renderer = pin->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
  }
}

// Switches off input at once, then fades for 0.3 seconds and deactivates the object. The
// deactivation is part of the move sequence, so starting another move before the end cancels it.
void LaundryItemController::Hide() {
  if (!_hierarchy) return;
  if (_hierarchy->PointerEventProxy) _hierarchy->PointerEventProxy->SetEnabled(false);
  _moveSequence.Kill();
  _moveSequence = Platform::Tweens::Sequence();
  // Without a sprite an equal pause stands in for the fade, so the sequence lasts the same time
  // either way.
  if (_hierarchy->ItemSprite)
    _moveSequence.Append(FadeSprite(_hierarchy->ItemSprite, 0, 0.3f));
  else
    _moveSequence.AppendInterval(0.3f);
  const auto object = _hierarchy->GameObject();
  // Captures the scene object instead of the controller, so the object is still switched off if
  // the controller is released first.
  _moveSequence.AppendCallback([object] {
    if (object) object->SetActive(false);
  });
}

// Takes cleaning progress, where 0 is fully dirty: 0.25 leaves the dirt at alpha 0.75. From 1
// upwards the dirt objects are deactivated, and a later lower value does not bring them back. The
// colour is set to white, so a tint on a dirt sprite is lost.
void LaundryItemController::Clean(float value) {
  if (!_hierarchy) return;
  for (const auto& dirt : _hierarchy->DirtSprites) {
    if (!dirt) continue;
    if (value >= 1) {
      dirt->GameObject()->SetActive(false);
    } else {
      dirt->SetColor(Platform::Color(1, 1, 1, 1 - value));
    }
  }
}

// Pushes the piece around the centre, not away from it; repeated calls keep it circling.
void LaundryItemController::AddRadialForce(const Platform::Vector2& center) {
  if (!_hierarchy || !_hierarchy->RigidBody) return;
  const auto body = _hierarchy->RigidBody;
  Platform::Vector2 d = body->Position() - center;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A piece sitting practically on the centre has no direction, so it gets a zero push instead of
  // a division by nearly zero.
  d = length > 1e-5f ? Platform::Vector2(d.x / length, d.y / length) : Platform::Vector2(0, 0);
  // Rotated by -90 degrees: clockwise around the drum.
  const Platform::Vector2 tangent(d.y, -d.x);
  // Scaling the impulse by the fixed step makes one call per physics step equal to a steady force
  // of 1, independent of the step length.
  const float step = Platform::Time::FixedDeltaTime();
  body->AddForce(Platform::Vector2(tangent.x * step, tangent.y * step),
                 Platform::ForceMode2D::Impulse);
}

// Making the body kinematic takes it out of gravity, and clearing both velocities stops the drift
// it would otherwise keep, since a kinematic body still moves by its velocity.
void LaundryItemController::StopMoving() {
  if (!_hierarchy || !_hierarchy->RigidBody) return;
  const auto body = _hierarchy->RigidBody;
  body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
}

// Ends the running move and the behaviour, and a repeated call does nothing. The scene object
// itself is left in place.
void LaundryItemController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _moveSequence.Kill();
  if (_behaviour) _behaviour->Dispose();
}

// ---- behaviours ----

Platform::Ref<Trigger2DProxyComponent> LaundryItemBehaviour::Trigger2DProxy() const {
  // This accessor and the ones below give null when the context has no hierarchy, so callers test
  // the result and need no check of the context.
  return _context.Hierarchy ? _context.Hierarchy->Trigger2DProxy : nullptr;
}
Platform::Ref<PointerProxy> LaundryItemBehaviour::PointerEventProxy() const {
  return _context.Hierarchy ? _context.Hierarchy->PointerEventProxy : nullptr;
}
Platform::Ref<Platform::Transform> LaundryItemBehaviour::ItemRootTransform() const {
  return _context.Hierarchy ? _context.Hierarchy->Transform() : nullptr;
}
Platform::Ref<Platform::Rigidbody2D> LaundryItemBehaviour::Rigidbody2D() const {
  return _context.Hierarchy ? _context.Hierarchy->RigidBody : nullptr;
}
Platform::Ref<Platform::SortingGroup> LaundryItemBehaviour::ItemSortingGroup() const {
  return _context.Hierarchy ? _context.Hierarchy->SortingGroup : nullptr;
}
Platform::Ref<Platform::SpriteRenderer> LaundryItemBehaviour::ItemSprite() const {
  return _context.Hierarchy ? _context.Hierarchy->ItemSprite : nullptr;
}

// Changes alpha on the item and its dirt together and keeps their tints, unlike Clean, which
// overwrites the colour.
void LaundryItemBehaviour::SetSpritesAlpha(float alpha) const {
  if (!_context.Hierarchy) return;
  auto set = [alpha](const Platform::Ref<Platform::SpriteRenderer>& sprite) {
    if (!sprite) return;
    auto color = sprite->Color();
    color.a = alpha;
    sprite->SetColor(color);
  };
  set(_context.Hierarchy->ItemSprite);
  for (const auto& dirt : _context.Hierarchy->DirtSprites) set(dirt);
}

void LaundryItemBehaviour::SetPointerEnabled(bool enabled) const {
  if (const auto proxy = PointerEventProxy()) proxy->SetEnabled(enabled);
}

// While held, the body is kinematic and its collider a trigger: the piece passes through others
// instead of pushing them, yet still reports entering zones. Releasing reverses both, and gravity
// takes over.
void LaundryItemBehaviour::SetPhysicsHeld(bool held) const {
  if (const auto body = Rigidbody2D()) {
    body->SetBodyType(held ? Platform::RigidbodyType2D::Kinematic
                           : Platform::RigidbodyType2D::Dynamic);
    if (held) {
      body->SetAngularVelocity(0);
      body->SetVelocity({0, 0});
    }
  }
  if (const auto collider = BodyCollider(_context.Hierarchy)) collider->SetIsTrigger(held);
}

DropToContainerLaundryItemBehaviour::DropToContainerLaundryItemBehaviour(
    Platform::Ref<Platform::Collider2D> containerZone,
    Platform::Ref<Platform::Material> glowMaterial)
    : _containerZone(std::move(containerZone)),
      _glowMaterial(std::move(glowMaterial)),
      _camera(EnglishService<MainCamera>()) {}

// The highlight loops endlessly, so it has to be killed when the behaviour goes.
DropToContainerLaundryItemBehaviour::~DropToContainerLaundryItemBehaviour() {
  _highlightTween.Kill();
  _moveTween.Kill();
}

// Handlers capture a weak pointer, so the subscriptions don't keep the behaviour alive. The end of
// a drag is decided by the derived class in HandleEndDrag.
void DropToContainerLaundryItemBehaviour::Init(const LaundryItemContext& context) {
  LaundryItemBehaviour::Init(context);
  const std::weak_ptr<LaundryItemBehaviour> weak = weak_from_this();
  auto self = [weak] {
    return std::static_pointer_cast<DropToContainerLaundryItemBehaviour>(weak.lock());
  };
  if (const auto trigger = Trigger2DProxy()) {
    _triggerEnter = trigger->TriggerEnter.Subscribe([self](const auto& other) {
      if (const auto s = self()) s->HandleTrigger(other, true);
    });
    _triggerExit = trigger->TriggerExit.Subscribe([self](const auto& other) {
      if (const auto s = self()) s->HandleTrigger(other, false);
    });
  }
  if (const auto proxy = PointerEventProxy()) {
    _pointer.push_back(proxy->PointerDown.Subscribe([self](Platform::PointerEventData& data) {
      if (const auto s = self()) s->HandlePointerDown(data);
    }));
    _pointer.push_back(proxy->BeginDrag.Subscribe([self](Platform::PointerEventData& data) {
      if (const auto s = self()) s->HandleBeginDrag(data);
    }));
    _pointer.push_back(proxy->Drag.Subscribe([self](Platform::PointerEventData& data) {
      if (const auto s = self()) s->HandleDrag(data);
    }));
    _pointer.push_back(proxy->EndDrag.Subscribe([self](Platform::PointerEventData& data) {
      if (const auto s = self()) s->HandleEndDrag(data);
    }));
    _pointer.push_back(proxy->PointerUp.Subscribe([self](Platform::PointerEventData& data) {
      if (const auto s = self()) s->HandlePointerUp(data);
    }));
  }
}

// Ends pointer input alone; the trigger subscriptions stay until Dispose. The derived classes call
// it after an accepted drop so that the piece can't be picked up again.
void DropToContainerLaundryItemBehaviour::Unsubscribe() {
  for (auto& subscription : _pointer) subscription.Dispose();
  _pointer.clear();
}

void DropToContainerLaundryItemBehaviour::Dispose() {
  _triggerEnter.Dispose();
  _triggerExit.Dispose();
  _moveTween.Kill();
  _highlightTween.Kill();
  if (_glow) Platform::Object::Destroy(_glow->GameObject());
  _glow = nullptr;
  _highlighted = false;
}

void DropToContainerLaundryItemBehaviour::HandlePointerDown(Platform::PointerEventData&) {
  if (_context.LaundryItem) _beginTake.Raise(*_context.LaundryItem);
}

void DropToContainerLaundryItemBehaviour::HandlePointerUp(Platform::PointerEventData& data) {
  // The release that ends a drag is not a click, so a tap and a drop stay separate.
  if (!data.Dragging() && _context.LaundryItem) _clicked.Raise(*_context.LaundryItem);
}

void DropToContainerLaundryItemBehaviour::HandleBeginDrag(Platform::PointerEventData&) {
  SetPhysicsHeld(true);
  if (const auto group = ItemSortingGroup(); group && _context.LaundryItem)
    group->SetSortingOrder(_context.LaundryItem->DragSortingOrder());
}

void DropToContainerLaundryItemBehaviour::HandleDrag(Platform::PointerEventData& data) {
  const auto root = ItemRootTransform();
  if (!root || !_camera) return;
  const auto now = data.Position();
  // Converting both the previous and the current pointer position and adding their difference
  // keeps the spot where the piece was grabbed under the finger; setting the position directly
  // would make its pivot jump there.
  const auto before = now - data.Delta();
  const auto a = _camera->ScreenToWorldPoint({before.x, before.y, 0});
  const auto b = _camera->ScreenToWorldPoint({now.x, now.y, 0});
  root->SetPosition(root->Position() + (b - a));
}

// The zone is recognised by object name, not by identity, so another object with the same name
// counts as the zone too. The last enter or exit event decides _inZone.
void DropToContainerLaundryItemBehaviour::HandleTrigger(
    const Platform::Ref<Platform::Collider2D>& other, bool enter) {
  if (!other || !_containerZone) return;
  if (other->GameObject()->Name() == _containerZone->GameObject()->Name()) _inZone = enter;
}

void DropToContainerLaundryItemBehaviour::InvokeAddToContainer() {
  if (_context.LaundryItem) _addToContainer.Raise(*_context.LaundryItem);
}

void DropToContainerLaundryItemBehaviour::InvokeWrongTry() {
  if (_context.LaundryItem) _wrongTry.Raise(*_context.LaundryItem);
}

// Flies the piece back in half a second with input switched off, so it can't be grabbed on the
// way. The closing callback restores input and the container order and sets the exact position.
Platform::Sequence DropToContainerLaundryItemBehaviour::ReturnToPosition(
    const Platform::Vector3& position) {
  SetPointerEnabled(false);
  _moveTween.Kill();
  _moveTween = Platform::Tweens::Sequence();
  const auto root = ItemRootTransform();
  if (root) _moveTween.Append(Platform::Tweens::Move(root, position, 0.5f));
  const std::weak_ptr<LaundryItemBehaviour> weak = weak_from_this();
  _moveTween.AppendCallback([weak, position] {
    const auto self = weak.lock();
    if (!self) return;
    self->SetPointerEnabled(true);
    if (self->Context().LaundryItem)
      self->Context().LaundryItem->SetSortingOrder(
          self->Context().LaundryItem->InContainerSortingOrder());
    if (const auto r = self->ItemRootTransform()) r->SetPosition(position);
  });
  return _moveTween;
}

void DropToContainerLaundryItemBehaviour::Highlight() {
  // Recorded before the early return, so a hint counts as played even when the highlight is
  // already on.
  _isHintPlayed = true;
  if (_highlighted) return;
  _highlighted = true;
  const auto sprite = ItemSprite();
  // The glow is a copy of the item's sprite, built on first use and then reused. It is a child of
  // the sprite and sorted 50 above it, so it follows the piece and is drawn over it.
  if (!_glow && sprite) {
    const auto object = Platform::GameObject::Create("Glow");
    object->Transform()->SetParent(sprite->Transform(), false);
    _glow = object->AddComponent<Platform::SpriteRenderer>();
    _glow->SetSortingLayerName(sprite->SortingLayerName());
    _glow->SetSortingOrder(sprite->SortingOrder() + 50);
    _glow->SetSprite(sprite->Sprite());
    if (_glowMaterial) _glow->SetSharedMaterial(_glowMaterial);
    object->SetActive(false);
  }
  if (!_glow) return;
  _glow->GameObject()->SetActive(true);
  _highlightTween.Kill();
  _glow->SetColor(Platform::Color(1, 1, 1, 0));
  // One pulse takes 0.8 seconds, 0.4 up and 0.4 down; -1 repeats it until it is killed. Alpha was
  // set to 0 just before, so a restart doesn't begin with a flash.
  _highlightTween = Platform::Tweens::Sequence();
  _highlightTween.Append(FadeSprite(_glow, 1, 0.4f).SetEase(Platform::Ease::Linear))
      .Append(FadeSprite(_glow, 0, 0.4f).SetEase(Platform::Ease::Linear))
      .SetLoops(-1);
}

void DropToContainerLaundryItemBehaviour::DisableHighlight() {
  if (!_highlighted) return;
  _highlightTween.Kill();
  _highlighted = false;
  if (_glow) _glow->GameObject()->SetActive(false);
}

void MoveToBasketLaundryItemBehaviour::Init(const LaundryItemContext& context) {
  DropToContainerLaundryItemBehaviour::Init(context);
  if (const auto root = ItemRootTransform()) {
    // Taken once here, not at each drag, so a failed drop returns the piece to where it stood when
    // this behaviour was set.
    _startPosition = root->Position();
    _savedScale = root->LocalScale();
  }
  const std::weak_ptr<LaundryItemBehaviour> weak = weak_from_this();
  auto self = [weak] {
    return std::static_pointer_cast<MoveToBasketLaundryItemBehaviour>(weak.lock());
  };
  _ownBeginTake = BeginTake().Subscribe([self](LaundryItemController&) {
    const auto s = self();
    if (!s) return;
    // The kill has to come before the scale is read: a running bounce restores the true size when
    // killed. Read first, a half-bounced size would be saved and kept as the new normal.
    s->_moveTween.Kill();
    if (const auto root = s->ItemRootTransform()) s->_savedScale = root->LocalScale();
  });
  _ownClicked = Clicked().Subscribe([self](LaundryItemController&) {
    if (const auto s = self()) s->AnimateClick();
  });
}

void MoveToBasketLaundryItemBehaviour::Dispose() {
  DropToContainerLaundryItemBehaviour::Dispose();
  Unsubscribe();
  _ownBeginTake.Dispose();
  _ownClicked.Dispose();
}

void MoveToBasketLaundryItemBehaviour::AnimateClick() {
  _moveTween.Kill();
  _moveTween = BounceSequence(ItemRootTransform(), _savedScale);
}

// Three outcomes: in the zone with dropping allowed, the piece is accepted; with dropping not
// allowed, a wrong try is raised wherever it was released; allowed but outside the zone, it just
// goes back without a report.
void MoveToBasketLaundryItemBehaviour::HandleEndDrag(Platform::PointerEventData&) {
  if (_inZone && AllowDropInContainer) {
    // Subscribers hear of the drop while the body is still held; it starts to fall afterwards.
    InvokeAddToContainer();
    SetPhysicsHeld(false);
    Unsubscribe();
    if (_context.LaundryItem)
      _context.LaundryItem->SetSortingOrder(_context.LaundryItem->InContainerSortingOrder());
    return;
  }
  if (!AllowDropInContainer) InvokeWrongTry();
  // Cleared so that the next drag has to enter the zone anew to count.
  _inZone = false;
  ReturnToPosition(_startPosition);
}

WashLaundryItemBehaviour::WashLaundryItemBehaviour(
    Platform::Ref<Platform::Collider2D> containerZone,
    Platform::Ref<Platform::Material> glowMaterial)
    : DropToContainerLaundryItemBehaviour(std::move(containerZone), std::move(glowMaterial)) {}

void WashLaundryItemBehaviour::HandleBeginDrag(Platform::PointerEventData& data) {
  DropToContainerLaundryItemBehaviour::HandleBeginDrag(data);
  // Recorded per drag, because these pieces move freely and have no fixed home to return to.
  if (const auto root = ItemRootTransform()) _dragStartPosition = root->Position();
  _dragStartTime = Platform::Time::Time();
}

void WashLaundryItemBehaviour::HandleDrag(Platform::PointerEventData& data) {
  DropToContainerLaundryItemBehaviour::HandleDrag(data);
  // Reports how long the drag has lasted: started at 12.0 and now 13.5 gives 1.5 seconds.
  if (_context.LaundryItem)
    _itemDrag.Raise(*_context.LaundryItem, Platform::Time::Time() - _dragStartTime);
}

void WashLaundryItemBehaviour::HandleEndDrag(Platform::PointerEventData&) {
  if (_inZone) {
    InvokeAddToContainer();
    SetPhysicsHeld(false);
    Unsubscribe();
    return;
  }
  // Unlike the basket behaviour, a release outside the zone is a wrong try in itself.
  InvokeWrongTry();
  _inZone = false;
  auto back = ReturnToPosition(_dragStartPosition);
  const std::weak_ptr<LaundryItemBehaviour> weak = weak_from_this();
  // Added behind the return's own callback, so physics resumes once the piece is back at its exact
  // position. Releasing it sooner would let gravity work against the move.
  back.AppendCallback([weak] {
    if (const auto self = weak.lock()) self->SetPhysicsHeld(false);
  });
}

// The piece starts frozen and invisible, and stays so until Show is called.
void LaundryItemShowBehaviour::Init(const LaundryItemContext& context) {
  LaundryItemBehaviour::Init(context);
  StopAndHide();
}

void LaundryItemShowBehaviour::StopAndHide() {
  if (const auto body = Rigidbody2D()) {
    body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  SetSpritesAlpha(0);
}

// Places the piece at the start position and leaves it at twice its size. A new item appears at
// once and the returned sequence is empty; otherwise it fades in with a small overshoot.
Platform::Sequence LaundryItemShowBehaviour::Show(const Platform::Vector3& startPosition,
                                                  std::int32_t order, bool isItemNew) {
  const auto root = ItemRootTransform();
  _moveTween.Kill();
  _moveTween = Platform::Tweens::Sequence();
  if (!root) return _moveTween;
  // Scale, position and order are saved before they change, because MoveToStartPosition returns to
  // them. A second Show without that return would save the enlarged state: a scale of 1 becomes 2,
  // then 4.
  _savedScale = root->LocalScale();
  _savedPosition = root->Position();
  if (const auto group = ItemSortingGroup()) {
    _savedOrder = group->SortingOrder();
    group->SetSortingOrder(order);
  }
  root->SetPosition(startPosition);
  if (isItemNew) {
    SetSpritesAlpha(1);
    root->SetLocalScale(_savedScale * 2.0f);
    return _moveTween;
  }
  bool first = true;
  // The first tween is appended and the rest join it, so fades and growth run side by side
  // whichever sprites exist.
  auto add = [this, &first](const Platform::Tween& tween) {
    if (first)
      _moveTween.Append(tween);
    else
      _moveTween.Join(tween);
    first = false;
  };
  if (const auto sprite = ItemSprite()) add(FadeSprite(sprite, 1, 0.2f));
  if (_context.Hierarchy)
    for (const auto& dirt : _context.Hierarchy->DirtSprites)
      if (dirt) add(FadeSprite(dirt, 1, 0.2f));
  // Grows to 2.5 times in 0.2 seconds, then settles at 2 in 0.3. With a saved scale of 0.5 that is
  // 1.25, then 1.0.
  add(Platform::Tweens::Scale(root, _savedScale * 2.5f, 0.2f));
  _moveTween.Append(Platform::Tweens::Scale(root, _savedScale * 2.0f, 0.3f));
  return _moveTween;
}

// Undoes Show, so Show must have run first. An active sequence passed in is extended, and the
// return begins when its current content ends; otherwise a new sequence is made.
Platform::Sequence LaundryItemShowBehaviour::MoveToStartPosition(Platform::Sequence moveSequence) {
  auto sequence = moveSequence.IsActive() ? moveSequence : Platform::Tweens::Sequence();
  const auto root = ItemRootTransform();
  if (!root) return sequence;
  sequence.Append(Platform::Tweens::Move(root, _savedPosition, 0.5f))
      .Join(Platform::Tweens::Scale(root, _savedScale, 0.5f));
  const auto group = ItemSortingGroup();
  const auto order = _savedOrder;
  // The order is put back after the move, so the piece stays in front while it travels. Group and
  // order are captured by value and don't depend on the behaviour still existing.
  sequence.AppendCallback([group, order] {
    if (group) group->SetSortingOrder(order);
  });
  return sequence;
}

}  // namespace Velmoor::App::Wordvale::Laundry
