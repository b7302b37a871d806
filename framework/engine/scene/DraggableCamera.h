#pragma once
// Components for 2D scenes larger than the screen, seen through an orthographic camera (primary
// pointer only):
// - DraggableCamera: the child drags the camera (the scene follows the finger) and it glides on
//   after the release by the movement of the last AverageOffsetMeasureTime seconds. A catcher
//   child "DragCollider" behind everything receives presses on empty background. Owners lock it
//   while they move the camera themselves and forward their items' drags to it. A perspective
//   camera moves so that the point pressed (at the depth of what the press hit) follows the
//   finger.
// - BoundedDraggableObject: a large object dragged under a fixed camera, kept covering its view.
// - BoundedCamera: keeps a camera's view inside a world box.
// The glide is a move tween; a press, a new drag, a lock or destruction kills it.

#include <functional>

#include "base/Event.h"
#include "framework/engine/scene/FloatChangeBuffer.h"
#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Camera;
}

namespace Velmoor::Lib::Cameras {

// What the two dragged components share: the editor fields, the events and the glide.
class DragGlide : public Platform::MonoBehaviour,
                  public Platform::IBeginDragHandler,
                  public Platform::IDragHandler,
                  public Platform::IEndDragHandler,
                  public Platform::IPointerDownHandler {
 public:
  bool AllowXAxisDrag = true;
  bool AllowYAxisDrag = true;
  Platform::Ease IntertiaEasing = Platform::Ease::OutQuad;
  float IntertiaFalloff = 2.0f;
  float AverageOffsetMeasureTime = 0.3f;
  float InertiaFactor = 0.3f;

  std::function<void()> OnPointerDownHandler;
  Base::Event<Platform::PointerEventData&>& BeginDrag() { return _beginDrag; }
  Base::Event<Platform::PointerEventData&>& Drag() { return _drag; }
  Base::Event<Platform::PointerEventData&>& EndDrag() { return _endDrag; }

 protected:
  DragGlide() = default;

  // Records a move for the glide (each axis only when allowed) and returns it.
  Platform::Vector2 Record(Platform::Vector2 delta);
  // The glide's distance from the recorded moves.
  Platform::Vector2 GlideDistance() const;
  void ResetBuffers();
  void KillGlide();
  void OnDestroy() override { KillGlide(); }

  Base::Event<Platform::PointerEventData&> _beginDrag, _drag, _endDrag;
  Platform::Vector2 _previousScreenPosition;
  bool _locked = false;
  Platform::Tween _intertiaTween;
  Util::FloatChangeBuffer _xChangeBuffer{30};
  Util::FloatChangeBuffer _yChangeBuffer{30};

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
};

class DraggableCamera : public DragGlide {
 public:
  DraggableCamera() = default;

  // The camera on this object, found on first use.
  Platform::Ref<Platform::Camera> Camera();
  void LockCamera();
  void UnlockCamera() { _locked = false; }

  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Platform::Ref<Platform::Camera> _camera;
  // The view depth the drag converts screen points at: 0 for an orthographic camera, the
  // pressed point's for a perspective one (at depth 0 every screen point is the camera's own).
  float _dragDepth = 0.0f;
};

class BoundedDraggableObject : public DragGlide {
 public:
  BoundedDraggableObject() = default;

  // The object's borders relative to its position; they always cover the view.
  Platform::Bounds ObjectBorderBounds;
  Platform::Ref<Platform::Camera> ConstraintCamera;

  void LockObjectDragging();
  void UnlockObjectMoving() { _locked = false; }
  // A move tween to the position; callBack runs when it completes (not when it is killed).
  void MoveTo(const Platform::Vector3& position, std::function<void()> callBack);

  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;

 protected:
  void LateUpdate() override { Clamp(); }

 private:
  void Clamp();
};

class BoundedCamera : public Platform::MonoBehaviour {
 public:
  BoundedCamera() = default;

  Platform::Bounds CameraBounds;
  // The per-frame clamp, now.
  void InvokeLateUpdate();

 protected:
  void Awake() override;
  void LateUpdate() override { InvokeLateUpdate(); }

 private:
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Velmoor::Lib::Cameras
