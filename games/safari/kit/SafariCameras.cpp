/*
 * Moves a camera by pointer drags and holds its view between two side borders. Each drag step is
 * stored as velocity, and after the release Update keeps applying that last step with a shrinking
 * factor. The border clamp runs in LateUpdate, so it corrects whatever position a drag or glide
 * has set before the frame is drawn.
 */
#include "games/safari/kit/SafariCameras.h"

#include <algorithm>
#include <cmath>

#include "games/safari/kit/DragRigidbody2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Safari {

namespace {

Platform::Vector3 ScreenToWorld(const Platform::Camera& camera, const Platform::Vector2& screen) {
  return camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

}  // namespace

void DragCamera::Awake() { MakeDragCollider(); }

// A document may list the camera after this component: then the collider comes at the start.
void DragCamera::Start() {
  // A null camera means Awake built nothing, so the collider is never made a second time here.
  if (!_camera) MakeDragCollider();
}

void DragCamera::MakeDragCollider() {
  _camera = GetComponent<Platform::Camera>();
  if (!_camera) return;
  Platform::Ref<Platform::GameObject> collider = Platform::GameObject::Create("DragCollider");
  collider->Transform()->SetParent(Transform(), false);
  // As a child at the far clip plane, the box travels with the camera and lies at the back of its
  // view.
  collider->Transform()->SetLocalPosition({0.0f, 0.0f, _camera->FarClipPlane()});
  auto body = collider->AddComponent<Platform::Rigidbody2D>();
  body->SetIsKinematic(true);
  auto box = collider->AddComponent<Platform::BoxCollider2D>();
  box->SetIsTrigger(true);
  const float height = 2.0f * _camera->OrthographicSize();
  // OrthographicSize is half the view's height: 5 with an aspect of 1.5 gives a box of 15 by 10.
  // The size is taken once, so a later zoom or aspect change does not reach the box.
  box->SetSize({height * _camera->Aspect(), height});
  auto sprite = collider->AddComponent<Platform::SpriteRenderer>();
  sprite->SetSortingLayerID(
      Platform::SortingLayer::Layers().empty() ? 0 : Platform::SortingLayer::Layers().front().id);
  sprite->SetSortingOrder(-1000);
}

void DragCamera::OnBeginDrag(Platform::PointerEventData& eventData) {
  previousScreenPosition = eventData.Position();
  // Stops a glide that is still running, so Update does not move the camera along with the new
  // drag.
  currentFalloff = 0.0f;
}

void DragCamera::OnDrag(Platform::PointerEventData& eventData) {
  if (DragRigidbody2D::dragInProgress() || !_camera) return;
  // The previous point is kept in screen units and converted again here, because the camera has
  // moved since and an old world point would be off by that move.
  const Platform::Vector3 previous = ScreenToWorld(*_camera, previousScreenPosition);
  const Platform::Vector3 current = ScreenToWorld(*_camera, eventData.Position());
  // Previous minus current moves the camera against the finger, so the scenery follows it: a
  // finger going from world x 3 to 5 shifts the camera by -2.
  velocity = previous - current;
  previousScreenPosition = eventData.Position();
  if (!isAllowXAxisDrag) velocity.x = 0.0f;
  if (!isAllowYAxisDrag) velocity.y = 0.0f;
  velocity.z = 0.0f;
  Transform()->SetPosition(Transform()->Position() + velocity);
}

void DragCamera::OnEndDrag(Platform::PointerEventData& /*eventData*/) { currentFalloff = 1.0f; }

void DragCamera::Update() {
  if (currentFalloff <= 0.0f) return;
  // Velocity is a distance per drag step, not per second. With a falloff of 0.02 the factor runs
  // 1, 0.98, 0.96 and so on, ending after about 50 frames.
  Transform()->SetPosition(Transform()->Position() + velocity * currentFalloff);
  currentFalloff = std::clamp(currentFalloff - intertiaFalloff, 0.0f, 1.0f);
}

void BorderBoundedCamera::Awake() { _camera = GetComponent<Platform::Camera>(); }

void BorderBoundedCamera::Start() {
  if (!_camera) _camera = GetComponent<Platform::Camera>();
}

void BorderBoundedCamera::LateUpdate() { ApplyBorders(); }

void BorderBoundedCamera::ApplyBorders() {
  if (!_camera) return;
  const float w = 2.0f * _camera->OrthographicSize() * _camera->Aspect();
  Platform::Vector3 position = Transform()->Position();
  // With both widths 20 and a view 12 wide, x is held between -4 and 4. The second test works on
  // the x the first may have changed.
  if (position.x + w / 2.0f > rightWidth / 2.0f) position.x = (rightWidth - w) / 2.0f;
  if (position.x - w / 2.0f < -leftWidth / 2.0f) position.x = (w - leftWidth) / 2.0f;
  Transform()->SetPosition(position);
}

}  // namespace Velmoor::App::Safari
