#include "classroom/navigation/ClassroomSectionMapData.h"

namespace Velmoor::App::Classroom {

// The tables are built at the first look-up, from the list as it is then; a repeated id keeps
// its first entry, as a walk through the list would find it.
std::shared_ptr<ClassroomSectionMapBlockData::Level> ClassroomSectionMapBlockData::GetLevel(
    const std::string& id) {
  if (!_levelsLibrary) {
    _levelsLibrary.emplace();
    for (const auto& level : Levels)
      if (level) _levelsLibrary->emplace(level->Id, level);
  }
  const auto it = _levelsLibrary->find(id);
  return it == _levelsLibrary->end() ? nullptr : it->second;
}

std::shared_ptr<ClassroomSectionMapBlockData> ClassroomSectionMapData::GetBlock(
    const std::string& id) {
  if (!_blocksLibrary) {
    _blocksLibrary.emplace();
    for (const auto& block : Blocks)
      if (block) _blocksLibrary->emplace(block->Id, block);
  }
  const auto it = _blocksLibrary->find(id);
  return it == _blocksLibrary->end() ? nullptr : it->second;
}

}  // namespace Velmoor::App::Classroom
