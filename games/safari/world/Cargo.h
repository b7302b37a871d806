#pragma once
// Cargo: anything the child drops into a container (an animal, a crate, the cat, a paint pot).
// It carries the tags the containers match, remembers where it last came to rest (its safe point)
// and can be sent back there, notices when it stops moving after a drag or a throw (StopMoving),
// and keeps its sprites drawn just above what it rests on.
//
// Life: free → dragged (sprites on the drag layer, motion detection paused) → released
// (wasMoving) → moving (physics, or a move to a point) → stopped: layer "Default", new safe point,
// ordered above the lowest thing it touches. A container that accepts it sets inContainer (and
// maybe isSlotted) and clears them when it leaves. Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/ISerializableJsonObject.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Renderer;
class Rigidbody2D;
}  // namespace Platform

namespace Velmoor::App::Safari {

class Cargo : public BetterBehaviour,
              public ISerializableJsonObject,
              public IDragCargo,
              public Platform::IPhysicsMessages2D {
 public:
  Cargo() = default;

  // Moves to the world point over translateSpeed seconds (out-cubic); ignored while a move runs.
  void TranslateTo(const Platform::Vector3& position);
  void ReturnToSafePoint();
  // While settling, motion detection pauses.
  void StartSettling() { _isSettling = true; }
  void StopSettling() { _isSettling = false; }
  bool IsSettling() const noexcept { return _isSettling; }
  bool IsReturning() const;
  bool IsReturningToPlace() const override { return IsReturning(); }
  void MarkToDestroy() { _markedToDestroy.Invoke(); }
  // Raises CargoDestroy, then destroys the object.
  void Destroy();

  // Orders the sprites right above the renderer, keeping their order among themselves.
  void SortWith(const Platform::Ref<Platform::Renderer>& renderer);
  void SetTargetLayer(const Platform::Ref<Platform::Renderer>& renderer) { SortWith(renderer); }
  // Orders against the lowest (on screen) renderer the cargo touches; nothing while in a
  // container.
  void UpdateOrderInLayer();
  void RestoreDefaultLayers() { SetSpritesLayer("Default"); }
  void SetSpritesLayer(const std::string& layerName);

  void OnDragStart();
  void OnDragFinish();
  void ResetAndWaitForStop() {
    wasMoving = true;
    restoreLayerOnStop = true;
  }
  void ResetMovingState() { wasMoving = true; }
  void CheckShouldSortAfterCollision();

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;
  std::string ToString() const;

  const std::vector<std::string>& Tags() const noexcept { return tags; }
  void SetTags(std::vector<std::string> value) { tags = std::move(value); }
  bool ReturnOnMismatch() const noexcept { return returnOnMismatch; }
  void SetReturnOnMismatch(bool value) noexcept { returnOnMismatch = value; }
  float TranslateSpeed() const noexcept { return translateSpeed; }
  bool InContainer() const noexcept { return inContainer; }
  void SetInContainer(bool value) noexcept { inContainer = value; }
  bool IsSlotted() const noexcept { return isSlotted; }
  void SetIsSlotted(bool value) noexcept { isSlotted = value; }
  const Platform::Vector3& SafePoint() const noexcept { return safePoint; }
  void SetSafePoint(const Platform::Vector3& point) noexcept { safePoint = point; }
  bool WasMoving() const noexcept { return wasMoving; }
  const Platform::Ref<Platform::Rigidbody2D>& Rigidbody() const noexcept { return rigidbody; }
  const Platform::Ref<DragRigidbody2D>& DragRigidbody() const noexcept { return dragRigidbody; }
  // Every renderer below the object, inactive ones included, as the tree is now.
  std::vector<Platform::Ref<Platform::Renderer>> Sprites() const;

  Platform::InspectorEvent<>& MarkedToDestroy() noexcept { return _markedToDestroy; }
  Platform::InspectorEvent<>& CorrectEnter() noexcept { return _correctEnter; }
  Platform::InspectorEvent<>& IncorrectEnter() noexcept { return _incorrectEnter; }
  Platform::InspectorEvent<>& CorrectLeave() noexcept { return _correctLeave; }
  Platform::InspectorEvent<>& StopMoving() noexcept { return _stopMoving; }

  void OnCollisionEnter2D(const Platform::Collision2D& collision) override;
  void OnCollisionStay2D(const Platform::Collision2D& collision) override;
  void OnCollisionExit2D(const Platform::Collision2D& collision) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void OnStopMoving();
  void AddContact(const Platform::Collision2D& collision);

  Platform::InspectorEvent<> _markedToDestroy;
  Platform::InspectorEvent<> _correctEnter;
  Platform::InspectorEvent<> _incorrectEnter;
  Platform::InspectorEvent<> _correctLeave;
  Platform::InspectorEvent<> _stopMoving;
  std::vector<std::string> tags;
  bool returnOnMismatch = false;
  float translateSpeed = 0.3f;
  std::string layerNameOnDrag = "SafariDrag";

  bool inContainer = false;
  bool isSlotted = false;
  Platform::Vector3 safePoint;
  Platform::Ref<Platform::Rigidbody2D> rigidbody;
  Platform::Ref<DragRigidbody2D> dragRigidbody;
  std::deque<Platform::Vector3> lastPositions;
  std::vector<Platform::Ref<Platform::Renderer>> contactingRenderer;
  Platform::Ref<Platform::Renderer> lastSortedRenderer;
  bool wasMoving = false;
  bool restoreLayerOnStop = false;
  bool _isSettling = false;
  Platform::Tween _translateTween;
};

}  // namespace Velmoor::App::Safari
