/*
 * Keeps the shared list of enabled raycasters, which the event system walks to collect a pointer's
 * hits, and finds the root by which hits of one tree are recognized.
 */
#include "platform/ui/events/BaseRaycaster.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/detail/EventSystemWorld.h"

namespace Platform {

Ref<BaseRaycaster> BaseRaycaster::RootRaycaster() const {
  std::vector<Ref<BaseRaycaster>> raycasters = GetComponentsInParent<BaseRaycaster>();
  if (raycasters.empty()) return Ref<BaseRaycaster>(const_cast<BaseRaycaster*>(this));
  // The search lists ancestors from near to far, so the last entry is the farthest.
  return raycasters.back();
}

std::string BaseRaycaster::ToString() const {
  Ref<Camera> camera = EventCamera();
  return "Name: " + Name() + "\neventCamera: " + (camera ? camera->Name() : "Null") +
         "\nsortOrderPriority: " + std::to_string(SortOrderPriority()) +
         "\nrenderOrderPriority: " + std::to_string(RenderOrderPriority());
}

void BaseRaycaster::OnEnable() {
  auto& list = detail::EventSystemWorld::Current().raycasters;
  // Listed at most once, since a second entry would collect its hits twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() {
  if (auto* world = detail::EventSystemWorld::Existing()) std::erase(world->raycasters, this);
}

}  // namespace Platform
