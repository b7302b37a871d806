/*
 * Pans a camera or an object by dragging, lets it glide on after release, and keeps views and
 * borders within limits. Both drag handlers turn the pointer's screen movement into a world delta,
 * pass it through Record, which filters the axes and fills the averaging buffers, and move the
 * transform. On release GlideDistance turns those buffers into the length of a tween, which the
 * next press, drag start, lock or MoveTo kills. BoundedDraggableObject also clamps around its drag
 * events, while BoundedCamera corrects its position when InvokeLateUpdate is called.
 */
#include "framework/engine/scene/DraggableCamera.h"

#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "framework/math/geometry/CameraUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::Lib::Cameras {

using Platform::PointerEventData;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::CameraUtil;
using Util::IsPrimaryPointer;

namespace {

// With an orthographic camera the depth cancels out in the difference of two points; with a
// perspective camera it sets how far a pixel reaches in the world.
Vector3 World(const Platform::Camera& camera, Vector2 screen, float depth = 0.0f) {
  return camera.ScreenToWorldPoint({screen.x, screen.y, depth});
}

// Where a drag seen through a perspective camera is held: the depth of what the press hit, else
// of the world origin, else 10 units.
float PerspectiveDragDepth(const Platform::Camera& camera, const PointerEventData& eventData) {
  const Platform::Ref<Platform::Transform> view = camera.Transform();
  const Vector3 forward = view->Forward();
  const Platform::RaycastResult& hit = eventData.PointerPressRaycast();
  if (hit.IsValid()) {
    // Depth is measured along the view direction, not as the straight distance to the hit point.
    const float depth = Vector3::Dot(hit.worldPosition - view->Position(), forward);
    if (depth > camera.NearClipPlane()) return depth;
  }
  // For a camera at z −10 looking along +z this gives 10. An origin behind the camera gives a
  // negative depth and falls through to the fixed value.
  const float origin = Vector3::Dot(-view->Position(), forward);
  return origin > camera.NearClipPlane() ? origin : 10.0f;
}

}  // namespace

// ---- the shared glide
// ----------------------------------------------------------------------------

Vector2 DragGlide::Record(Vector2 delta) {
  // A barred axis records 0 instead of being skipped, so it gets no glide either.
  const Vector2 allowed(AllowXAxisDrag ? delta.x : 0.0f, AllowYAxisDrag ? delta.y : 0.0f);
  _xChangeBuffer.Add(allowed.x);
  _yChangeBuffer.Add(allowed.y);
  return allowed;
}

Vector2 DragGlide::GlideDistance() const {
  // The measure time is a divisor and must not be 0. An average of 0.2 with time 0.1 and factor
  // 0.5 gives 0.2 / 0.1 · 0.5 = 1 unit.
  const float t = AverageOffsetMeasureTime;
  return {_xChangeBuffer.GetAverage(t) / t * InertiaFactor,
          _yChangeBuffer.GetAverage(t) / t * InertiaFactor};
}

void DragGlide::ResetBuffers() {
  _xChangeBuffer.Reset();
  _yChangeBuffer.Reset();
}

void DragGlide::KillGlide() { Quarn::Engine::TweenUtil::KillAndClear(_intertiaTween); }

// ---- DraggableCamera
// -----------------------------------------------------------------------------

Platform::Ref<Platform::Camera> DraggableCamera::Camera() {
  // Fetched on demand, so a call before Awake works too.
  if (!_camera) _camera = GetComponent<Platform::Camera>();
  return _camera;
}

void DraggableCamera::Awake() {
  _camera = GetComponent<Platform::Camera>();
  // The view is measured once, here; a later change of the camera's size does not resize the
  // collider.
  const Vector2 view = CameraUtil::GetOrthographicSize(_camera);
  Platform::Ref<Platform::GameObject> catcher = Platform::GameObject::Create("DragCollider");
  catcher->Transform()->SetParent(Transform(), false);
  Platform::Ref<Platform::BoxCollider2D> box = catcher->AddComponent<Platform::BoxCollider2D>();
  box->SetIsTrigger(true);
  box->SetSize(view);
  // One unit in front of the far plane keeps the collider within the camera's range but behind
  // nearer objects.
  catcher->Transform()->SetLocalPosition({0.0f, 0.0f, _camera->FarClipPlane() - 1.0f});
  Platform::Ref<Platform::SpriteRenderer> background =
      catcher->AddComponent<Platform::SpriteRenderer>();
  // No sprite is set, so the renderer draws nothing; it only gives the catcher a sorting place,
  // far down in the first layer.
  const std::vector<Platform::SortingLayer> layers = Platform::SortingLayer::Layers();
  if (!layers.empty()) background->SetSortingLayerID(layers.front().id);
  background->SetSortingOrder(-1000);
}

void DraggableCamera::LockCamera() {
  // The drag handlers return early while this is set, so a drag cut off by the lock has no glide
  // and no end event unless the lock is lifted before release.
  _locked = true;
  KillGlide();
}

void DraggableCamera::OnBeginDrag(PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData) || _locked) return;
  KillGlide();
  ResetBuffers();
  // Starting from the press point, the first OnDrag also covers the distance moved before the drag
  // was recognised.
  _previousScreenPosition = eventData.PressPosition();
  const Platform::Ref<Platform::Camera> camera = Camera();
  // Fixed for the whole drag, so that a pixel keeps the same world length throughout.
  _dragDepth = camera && !camera->Orthographic() ? PerspectiveDragDepth(*camera, eventData) : 0.0f;
  _beginDrag.Raise(eventData);
}

void DraggableCamera::OnDrag(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !IsPrimaryPointer(eventData) || _locked) return;
  const Platform::Camera& camera = *Camera();
  // Previous minus current: the camera moves against the pointer, so the scene seems to follow the
  // finger. If the pointer goes from world x 2 to 5, the camera moves by −3.
  const Vector3 delta = World(camera, _previousScreenPosition, _dragDepth) -
                        World(camera, eventData.Position(), _dragDepth);
  // Kept in screen space because moving the camera changes the world point under a pixel; both
  // points are converted anew on each drag.
  _previousScreenPosition = eventData.Position();
  const Vector2 move = Record({delta.x, delta.y});
  Transform()->SetPosition(Transform()->Position() + Vector3(move.x, move.y, 0.0f));
  _drag.Raise(eventData);
}

void DraggableCamera::OnEndDrag(PointerEventData& eventData) {
  if (!IsPrimaryPointer(eventData) || _locked) return;
  const Vector2 glide = GlideDistance();
  _intertiaTween =
      Platform::Tweens::Move(Transform(), Transform()->Position() + Vector3(glide.x, glide.y, 0.0f),
                             IntertiaFalloff)
          .SetEase(IntertiaEasing);
  _endDrag.Raise(eventData);
}

// There is no pointer or lock test here, unlike in the drag handlers: a press by a second finger
// also stops the glide.
void DraggableCamera::OnPointerDown(PointerEventData& /*eventData*/) {
  KillGlide();
  if (OnPointerDownHandler) OnPointerDownHandler();
}

// ---- BoundedDraggableObject
// ----------------------------------------------------------------------

void BoundedDraggableObject::LockObjectDragging() {
  _locked = true;
  KillGlide();
}

void BoundedDraggableObject::MoveTo(const Vector3& position, std::function<void()> callBack) {
  // Ends the running glide first, or two tweens would pull the transform to different places.
  KillGlide();
  _intertiaTween = Platform::Tweens::Move(Transform(), position, IntertiaFalloff)
                       .SetEase(IntertiaEasing)
                       .OnComplete([callBack = std::move(callBack)] {
                         if (callBack) callBack();
                       });
}

void BoundedDraggableObject::OnBeginDrag(PointerEventData& eventData) {
  if (!ConstraintCamera || !IsPrimaryPointer(eventData) || _locked) return;
  KillGlide();
  ResetBuffers();
  _previousScreenPosition = eventData.PressPosition();
  _beginDrag.Raise(eventData);
  Clamp();
}

void BoundedDraggableObject::OnDrag(PointerEventData& eventData) {
  if (!ConstraintCamera || !IsPrimaryPointer(eventData) || _locked) return;
  const Platform::Camera& camera = *ConstraintCamera;
  // Current minus previous, the reverse of DraggableCamera, since here the object itself follows
  // the pointer.
  const Vector3 delta =
      World(camera, eventData.Position()) - World(camera, _previousScreenPosition);
  _previousScreenPosition = eventData.Position();
  const Vector2 move = Record({delta.x, delta.y});
  Transform()->SetPosition(Transform()->Position() + Vector3(move.x, move.y, 0.0f));
  _drag.Raise(eventData);
  // Clamping after the event also corrects a move made by a listener.
  Clamp();
}

void BoundedDraggableObject::OnEndDrag(PointerEventData& eventData) {
  if (!ConstraintCamera || !IsPrimaryPointer(eventData) || _locked) return;
  const Vector2 glide = GlideDistance();
  _intertiaTween =
      Platform::Tweens::Move(Transform(), Transform()->Position() + Vector3(glide.x, glide.y, 0.0f),
                             IntertiaFalloff)
          .SetEase(IntertiaEasing);
  Clamp();
  _endDrag.Raise(eventData);
}

void BoundedDraggableObject::OnPointerDown(PointerEventData& /*eventData*/) {
  KillGlide();
  if (OnPointerDownHandler) OnPointerDownHandler();
}

// The four tests use the position read before any correction: a border narrower (lower) than
// the view ends aligned to its right (top) edge.
void BoundedDraggableObject::Clamp() {
  if (!ConstraintCamera || _locked) return;
  const Platform::Bounds view = CameraUtil::GetOrthographicBounds(ConstraintCamera);
  const Vector3 position = Transform()->Position();
  const Vector3 centre = ObjectBorderBounds.Center() + position;
  const Vector3 extent = ObjectBorderBounds.Extents();
  const Vector3 offset = ObjectBorderBounds.Center();
  Vector3 placed = position;
  // Keeps the border covering the view. With the view's left edge at −5, offset 0, extent 8 and
  // position 4, the border's left edge is at −4 and leaves a gap; x becomes −5 − 0 + 8 = 3, which
  // puts that edge at −5.
  if (centre.x - extent.x > view.Min().x) placed.x = view.Min().x - offset.x + extent.x;
  if (centre.y - extent.y > view.Min().y) placed.y = view.Min().y - offset.y + extent.y;
  if (centre.x + extent.x < view.Max().x) placed.x = view.Max().x - offset.x - extent.x;
  if (centre.y + extent.y < view.Max().y) placed.y = view.Max().y - offset.y - extent.y;
  if (placed != position) Transform()->SetPosition(placed);
}

// ---- BoundedCamera
// -------------------------------------------------------------------------------

void BoundedCamera::Awake() { _camera = GetComponent<Platform::Camera>(); }

void BoundedCamera::InvokeLateUpdate() {
  // Read once, so all four tests see the view before correction; if it is larger than the bounds,
  // the later right and top tests win. With a left bound of −20, half width 5 and the view's left
  // edge at −22, x becomes −15.
  const Platform::Bounds view = CameraUtil::GetOrthographicBounds(_camera);
  const Vector3 half = view.Extents();
  Vector3 position = Transform()->Position();
  if (view.Min().x < CameraBounds.Min().x) position.x = CameraBounds.Min().x + half.x;
  if (view.Min().y < CameraBounds.Min().y) position.y = CameraBounds.Min().y + half.y;
  if (view.Max().x > CameraBounds.Max().x) position.x = CameraBounds.Max().x - half.x;
  if (view.Max().y > CameraBounds.Max().y) position.y = CameraBounds.Max().y - half.y;
  Transform()->SetPosition(position);
}

}  // namespace Velmoor::Lib::Cameras
