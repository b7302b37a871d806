/*
 * Converts the 2D colliders hit under the pointer into event-system results, with sprite sorting
 * data added. Results are appended to the caller's list, and without an event camera the list is
 * left untouched.
 */
#include "framework/widgets/ui/Physics2DRaycasterWithSorting.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Components::UI {

void Physics2DRaycasterWithSorting::Raycast(Platform::PointerEventData& eventData,
                                            std::vector<Platform::RaycastResult>& results) {
  const Platform::Ref<Platform::Camera> camera = EventCamera();
  if (!camera) return;
  const Platform::Vector2 pointer = eventData.Position();
  // Only x and y of this ray are used below, so the cast stays in the 2D plane.
  const Platform::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
  const float distance = camera->FarClipPlane() - camera->NearClipPlane();
  const std::vector<Platform::RaycastHit2D> hits = Platform::Physics2D::RaycastAll(
      {ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, distance, FinalEventMask());
  const float cameraZ = camera->Transform()->Position().z;
  for (const Platform::RaycastHit2D& hit : hits) {
    const Platform::Ref<Platform::Collider2D> collider = hit.Collider();
    if (!collider) continue;
    Platform::RaycastResult result;
    result.gameObject = collider->GameObject();
    result.module = Platform::Ref<Platform::BaseRaycaster>(this);
    // Depth is taken from the z difference, not from the length of the 2D cast: camera z -10 and
    // collider z 2 give 12.
    result.distance = std::fabs(cameraZ - collider->Transform()->Position().z);
    result.worldPosition = {hit.Point().x, hit.Point().y, 0.0f};
    result.worldNormal = {hit.Normal().x, hit.Normal().y, 0.0f};
    result.screenPosition = pointer;
    // The index counts entries already in the list, so with three earlier results the first one
    // added here gets 3.
    result.index = static_cast<float>(results.size());
    // Colliders without a sprite renderer are still reported, with the sorting fields left at
    // their defaults.
    if (const auto sprite = collider->GetComponent<Platform::SpriteRenderer>()) {
      result.sortingLayer = sprite->SortingLayerID();
      result.sortingOrder = sprite->SortingOrder();
    }
    results.push_back(result);
  }
}

}  // namespace Velmoor::App::Components::UI
