#pragma once
// DragRigidbody2D: a draggable physics body (every draggable object is a cargo). In the frame the
// primary pointer goes down, one raycast at the pointer's world point (its first solid collider:
// trigger zones are skipped) is shared by all draggable objects; the object whose body it hit is
// picked up by the one shared "Rigidbody dragger" (a
// kinematic body with a spring joint), made kinematic and moved to the finger at the end of every
// frame until the finger lifts. Only one body is dragged at a time. While dragged its tree is on
// the drag layer; DragStart and DragFinish fire with this component as sender.
//
// The cargo it belongs to is reached through IDragCargo, which the cargo component implements,
// so the kit does not depend on the world's types.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/ISerializableJsonObject.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SpringJoint2D.h"
#include "platform/render/Camera.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

// What the drag asks of the object's cargo.
class IDragCargo {
 public:
  virtual ~IDragCargo() = default;
  // The cargo is being sent back to its place (no pick-up, no layer restore meanwhile).
  virtual bool IsReturningToPlace() const = 0;
};

class DragRigidbody2D : public BetterBehaviour, public ISerializableJsonObject {
 public:
  DragRigidbody2D() = default;

  // A body drag is running anywhere.
  static bool dragInProgress();
  // The camera on "Camera0", looked up again whenever the cached one is gone.
  static Platform::Ref<Platform::Camera> MainCamera();
  // The shared dragger's joint (none before the first drag).
  static Platform::Ref<Platform::SpringJoint2D> Dragger();

  // A drag runs and holds this object's body.
  bool dragging() const;

  void SetDragLayer();
  void RestoreLayers();
  virtual void OnDragStart();
  virtual void OnDragFinish();

  // A plain record with Type "DragRigidbody2D" and the enabled flag.
  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

  Platform::InspectorEvent<>& DragStart() noexcept { return _dragStart; }
  Platform::InspectorEvent<>& DragFinish() noexcept { return _dragFinish; }
  float Damper() const noexcept { return damper; }
  void SetDamper(float value) noexcept { damper = value; }
  bool UseCenterAsPivot() const noexcept { return useCenterAsPivot; }
  void SetUseCenterAsPivot(bool value) noexcept { useCenterAsPivot = value; }
  const std::string& ObjectLayerOnDrag() const noexcept { return objectLayerOnDrag; }
  Platform::Ref<Platform::Rigidbody2D> Body() const noexcept { return _rigidbody2D; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend void RegisterKitDragTypes(Base::Reflection::ModuleBuilder& module);

  IDragCargo* Cargo() const;
  Platform::Routine DragObject(float distance);
  // Gives the held body its drags back, makes it dynamic and lets the dragger go; false when
  // nothing was held.
  bool ReleaseHeldBody();

  Platform::InspectorEvent<> _dragStart;
  Platform::InspectorEvent<> _dragFinish;
  std::string objectLayerOnDrag = "Drag";
  float frequency = 0.0f;
  float damper = 0.0f;
  float distance = 0.0f;
  float drag = 0.0f;
  float angularDrag = 5.0f;
  bool useCenterAsPivot = true;
  Platform::Ref<Platform::Rigidbody2D> _rigidbody2D;
  Platform::Vector3 offset;
  std::vector<std::pair<Platform::Ref<Platform::Transform>, int>> _layerByTransform;
  bool _isDragLayerSetted = false;
  float _heldDrag = 0.0f;
  float _heldAngularDrag = 0.0f;
};

// Keeps an object on another: its position minus the offset taken at creation, its rotation
// (inverted on demand) and its scale, at the chosen moment of the frame.
enum class FollowingType : int { FixedUpdate = 0, LateUpdate = 1, Update = 2 };

class FollowObject : public Platform::MonoBehaviour {
 public:
  FollowObject() = default;

  Platform::Ref<Platform::Transform> Target() const noexcept { return target; }
  void SetTarget(Platform::Ref<Platform::Transform> value) { target = std::move(value); }
  const Platform::Vector3& Offset() const noexcept { return offset; }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void Update() override;

 private:
  friend void RegisterKitDragTypes(Base::Reflection::ModuleBuilder& module);
  void Follow();

  Platform::Ref<Platform::Transform> target;
  FollowingType type = FollowingType::LateUpdate;
  bool saveOffsetToTarget = true;
  bool followRotation = true;
  bool inverseRotation = false;
  bool followPosition = true;
  bool followScale = false;
  Platform::Vector3 offset;
};

// A body that chases its target at a set speed each physics step, landing on it when close.
class RigidBodyFollow : public BetterBehaviour {
 public:
  RigidBodyFollow() = default;

  void SetTarget(Platform::Ref<Platform::Transform> value) { target = std::move(value); }
  void SetSpeed(float value) noexcept { speed = value; }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  friend void RegisterKitDragTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::Transform> target;
  float speed = 0.0f;
  Platform::Ref<Platform::Rigidbody2D> _rigidbody2D;
};

// Invokes OnTick at random intervals in [from, to] of real time (so also while the game time is
// paused).
class Timer : public BetterBehaviour {
 public:
  Timer() = default;

  float GetNextTick() const;
  Platform::InspectorEvent<>& OnTick() noexcept { return _onTick; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void RegisterKitDragTypes(Base::Reflection::ModuleBuilder& module);
  float from = 0.0f;
  float to = 0.0f;
  Platform::InspectorEvent<> _onTick;
  float nextTick = 0.0f;
};

class PlayAudioSource : public Platform::MonoBehaviour {
 public:
  PlayAudioSource() = default;
  // Plays the source (the one on this object when none is set).
  void Play();

 private:
  friend void RegisterKitDragTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::AudioSource> source;
};

}  // namespace Velmoor::App::Safari
