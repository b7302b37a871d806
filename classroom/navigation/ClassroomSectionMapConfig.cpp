/*
 * Finds tile and decoration templates by id, both through one linear search over the section's
 * lists. The block view asks here while laying out a block and skips a piece when the answer is
 * null.
 */
#include "classroom/navigation/ClassroomSectionMapConfig.h"

#include "classroom/navigation/ClassroomSectionMapItemView.h"

namespace Velmoor::App::Classroom {

namespace {

// Empty slots are passed over, and a repeated id gives the entry nearest the front.
template <class T>
Platform::Ref<T> FirstMapPrefabWithId(const std::vector<Platform::Ref<T>>& prefabs,
                                      const std::string& id) {
  for (const auto& prefab : prefabs)
    if (prefab && prefab->Id == id) return prefab;
  return nullptr;
}

}  // namespace

Platform::Ref<ClassroomSectionMapTileView> ClassroomSectionMapConfig::GetTilePrefab(
    const std::string& id) const {
  return FirstMapPrefabWithId(TilePrefabs, id);
}

Platform::Ref<ClassroomSectionMapItemView> ClassroomSectionMapConfig::GetEnvironmentPrefab(
    const std::string& id) const {
  return FirstMapPrefabWithId(EnvironmentPrefabs, id);
}

}  // namespace Velmoor::App::Classroom
