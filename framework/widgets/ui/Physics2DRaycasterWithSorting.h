#pragma once
// Physics2DRaycasterWithSorting: the 2D collider raycaster that reports what is drawn on top.
// It casts from the pointer's point along the camera's ray in the 2D plane, and each hit carries
// the sorting layer and order of the sprite renderer on the collider's object, so the event
// system hands the pointer to the sprite drawn in front rather than the nearest collider.

#include "platform/ui/events/Physics2DRaycaster.h"

namespace Velmoor::App::Components::UI {

class Physics2DRaycasterWithSorting : public Platform::Physics2DRaycaster {
 public:
  Physics2DRaycasterWithSorting() = default;

  void Raycast(Platform::PointerEventData& eventData,
               std::vector<Platform::RaycastResult>& resultAppendList) override;
};

}  // namespace Velmoor::App::Components::UI
