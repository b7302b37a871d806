/*
 * Stores a group's sorting layer by name and looks the id up on each query, so redefining the
 * layers takes effect without touching the group. Enabling and disabling keep the render world's
 * count of enabled groups in step.
 */
#include "platform/render/SortingGroup.h"

#include "platform/render/SortingLayer.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

using detail::RenderWorld;

SortingGroup::SortingGroup() : creationOrder_(RenderWorld::NextCreationOrder()) {}

std::string SortingGroup::SortingLayerName() const {
  return SortingLayer::NameToID(sortingLayerName_) != 0 ? sortingLayerName_
                                                        : std::string("Default");
}

int SortingGroup::SortingLayerID() const { return SortingLayer::NameToID(sortingLayerName_); }

void SortingGroup::SetSortingLayerID(int id) {
  std::string name = SortingLayer::IDToName(id);
  sortingLayerName_ = name.empty() ? std::string("Default") : std::move(name);
}

void SortingGroup::OnEnable() { ++RenderWorld::Current().enabledSortingGroups; }

void SortingGroup::OnDisable() {
  // Existing can give null, and then there is no count to lower.
  if (RenderWorld* world = RenderWorld::Existing()) --world->enabledSortingGroups;
}

}  // namespace Platform
