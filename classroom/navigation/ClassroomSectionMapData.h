#pragma once
// The section map's layout data: one record per section (its blocks in order), per block (tiles,
// decorations and level places) and per level place. Baked into each block's configuration asset
// and copied into a new map-data object whenever a section's map data is asked for; the runtime
// level records hold on to their level places (MapLevel), so these are shared records.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Classroom {

struct ClassroomSectionMapBlockData {
  enum class LevelType : std::int32_t { Unknown = 0, Required = 1, Preassesment = 2, Exam = 3 };

  struct Level {
    std::string Id;
    // The level before it on the road; its own id, or an id naming no level of the block, makes
    // it a first level.
    std::string PreviousLevelId;
    std::string Title;
    LevelType Type = LevelType::Unknown;
    Platform::Vector3 Position;
    std::vector<Platform::Vector3> Road;
  };

  struct EnvironmentItem {
    std::string Id;
    std::int32_t Order = 0;
    Platform::Vector3 Position;
    Platform::Vector3 Scale;
    Platform::Vector3 Rotate;
  };

  std::string Id;
  std::vector<std::string> Tiles;
  std::vector<EnvironmentItem> Environment;
  std::vector<std::shared_ptr<Level>> Levels;

  // The level place with that id; none when absent. The look-up table is built on first use.
  std::shared_ptr<Level> GetLevel(const std::string& id);

 private:
  std::optional<std::map<std::string, std::shared_ptr<Level>>> _levelsLibrary;
};

struct ClassroomSectionMapData {
  std::int64_t Version = 0;
  std::string SectionId;
  std::vector<std::shared_ptr<ClassroomSectionMapBlockData>> Blocks;

  // The block with that id; none when absent. The look-up table is built on first use.
  std::shared_ptr<ClassroomSectionMapBlockData> GetBlock(const std::string& id);

 private:
  std::optional<std::map<std::string, std::shared_ptr<ClassroomSectionMapBlockData>>>
      _blocksLibrary;
};

}  // namespace Velmoor::App::Classroom
