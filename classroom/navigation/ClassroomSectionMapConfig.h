#pragma once
// The section map's two configuration assets: one per section (the tile and decoration templates
// its blocks are built from) and one per block (its baked layout, title, exam analyzer and the
// block's item template in the sections list).

#include <string>
#include <vector>

#include "classroom/navigation/ClassroomSectionMapData.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom {

class ClassroomSectionListItem;
class ClassroomSectionMapItemView;
class ClassroomSectionMapTileView;
class ExamLevelAnalyzerBase;

class ClassroomSectionMapConfig : public Platform::ScriptableObject {
 public:
  std::vector<Platform::Ref<ClassroomSectionMapTileView>> TilePrefabs;
  std::vector<Platform::Ref<ClassroomSectionMapItemView>> EnvironmentPrefabs;

  // The first template whose Id equals `id`; none when absent.
  Platform::Ref<ClassroomSectionMapTileView> GetTilePrefab(const std::string& id) const;
  Platform::Ref<ClassroomSectionMapItemView> GetEnvironmentPrefab(const std::string& id) const;
};

class ClassroomSectionMapBlockConfig : public Platform::ScriptableObject {
 public:
  // The map window's title key.
  std::string MapTid;
  Platform::Ref<ExamLevelAnalyzerBase> ExamAnalyzer;
  // The block's item template in the sections list.
  Platform::Ref<ClassroomSectionListItem> ListItem;
  ClassroomSectionMapBlockData Data;
  // Left out of the section's map data; shown as coming soon in the list.
  bool CommingSoon = false;
  bool IgnorePreassasmentWelcomeAudio = false;
};

}  // namespace Velmoor::App::Classroom
