/*
 * Converts pointer drags into world-space deltas and replays the last one with fading strength
 * after release. One number, currentFalloff, holds both the phase and the strength: 0 while
 * dragging or idle, above 0 during inertia. The pointer handlers set it and Update runs it down.
 * The collider that receives the pointer is built a short while after each enable.
 */
#include "games/band/map/RoundDragCamera.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Rockband {

namespace {

constexpr float kColliderDelay = 0.1f;
constexpr const char* kColliderName = "DragCollider";

}  // namespace

void RoundDragCamera::Awake() { camera_ = GetComponent<Platform::Camera>(); }

void RoundDragCamera::OnEnable() {
  createTween_.Kill();
  // The tween is killed on disable, so a camera switched off within the delay builds no collider.
  createTween_ = Platform::Tweens::DelayedCall(kColliderDelay, [this] { CreateDragCollider(); });
  createTween_.SetTarget(GameObject());
}

void RoundDragCamera::OnDisable() { createTween_.Kill(); }

void RoundDragCamera::CreateDragCollider() {
  if (!camera_) camera_ = GetComponent<Platform::Camera>();
  // One collider per camera: an earlier enable's goes.
  if (dragCollider_) Platform::Object::Destroy(dragCollider_);
  dragCollider_ = Platform::GameObject::Create(kColliderName);
  dragCollider_->Transform()->SetParent(Transform(), false);
  dragCollider_->SetLayer(GameObject()->Layer());
  const auto body = dragCollider_->AddComponent<Platform::Rigidbody2D>();
  // A kinematic body is not moved by gravity or forces, so the collider stays with the camera.
  body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
  SetupDragCollider(dragCollider_->AddComponent<Platform::BoxCollider2D>());
  const auto renderer = dragCollider_->AddComponent<Platform::SpriteRenderer>();
  const std::vector<Platform::SortingLayer> layers = Platform::SortingLayer::Layers();
  if (!layers.empty()) renderer->SetSortingLayerID(layers.front().id);
  renderer->SetSortingOrder(-1000);
}

void RoundDragCamera::SetupDragCollider(const Platform::Ref<Platform::BoxCollider2D>& collider) {
  if (!collider || !camera_) return;
  collider->SetIsTrigger(true);
  const float size = camera_->OrthographicSize();
  collider->SetSize({2.0f * size * camera_->Aspect(), 2.0f * size});
  const Platform::Ref<Platform::Transform> local = collider->Transform();
  // The opposite view corners are brought into the child's local space, which accounts for the
  // camera's position and scale. Corners at (-8, -5) and (8, 5) give a size of 16 by 10 and an
  // offset of 0. The child is moved to the far plane after this measurement.
  const Platform::Vector3 a = local->InverseTransformPoint(camera_->ViewportToWorldPoint({0, 0, 0}));
  const Platform::Vector3 b = local->InverseTransformPoint(camera_->ViewportToWorldPoint({1, 1, 0}));
  collider->SetSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
  collider->SetOffset({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f});
  local->SetLocalPosition({0.0f, 0.0f, camera_->FarClipPlane()});
}

Platform::Vector3 RoundDragCamera::GetDragDelta(const Platform::Vector3& currentScreenPosition,
                                                const Platform::Vector3& previousScreenPosition) const {
  if (!camera_) return {};
  return camera_->ScreenToWorldPoint(previousScreenPosition) -
         camera_->ScreenToWorldPoint(currentScreenPosition);
}

void RoundDragCamera::OnBeginDrag(Platform::PointerEventData&) {
  // Taking the position here keeps the first drag step from measuring a jump from where the
  // previous drag ended.
  previousScreenPosition = Platform::Input::MousePosition();
  currentFalloff = 0.0f;
}

void RoundDragCamera::OnDrag(Platform::PointerEventData&) {
  const Platform::Vector3 position = Platform::Input::MousePosition();
  velocity = GetDragDelta(position, previousScreenPosition);
  previousScreenPosition = position;
  // A blocked axis is zeroed in the stored velocity itself, so the inertia after release leaves it
  // still as well.
  if (!isAllowXAxisDrag) velocity.x = 0.0f;
  if (!isAllowYAxisDrag) velocity.y = 0.0f;
  velocity.z = 0.0f;
  OnCameraDrag.Raise(Platform::Vector2(velocity.x, velocity.y), currentFalloff == 0.0f);
}

void RoundDragCamera::OnEndDrag(Platform::PointerEventData&) { currentFalloff = 1.0f; }

void RoundDragCamera::Update() {
  // The factor is used before it is lowered: with a falloff of 0.02 the raises carry 1, 0.98, 0.96
  // and so on, for about 50 frames.
  if (currentFalloff <= 0.0f) return;
  OnCameraDrag.Raise(Platform::Vector2(currentFalloff * velocity.x, currentFalloff * velocity.y),
                     false);
  currentFalloff = std::clamp(currentFalloff - intertiaFalloff, 0.0f, 1.0f);
}

}  // namespace Velmoor::App::Rockband
