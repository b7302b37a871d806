/*
 * Copies a section's runtime results into the saved tree and answers questions about what has been
 * finished. The maps at each depth are optional, so writing creates them when first needed and
 * reading takes a missing one as nothing saved. A level counts as finished when its result is zero
 * or more.
 */
#include "classroom/core/ClassroomSaveData.h"

#include "classroom/core/ClassroomData.h"

namespace Velmoor::App::Classroom {

// Merges rather than replaces: saved blocks and levels that the given section does not contain are
// left alone. Levels without a result are written too, with their negative value, so an entry in
// the save does not by itself mean that the level was finished.
void ClassroomSaveData::UpdateSectionDetailSave(const ClassroomSectionData& section) {
  SaveTransfered = true;
  if (!Sections) Sections.emplace();
  Section& savedSection = (*Sections)[section.Id];
  savedSection.Id = section.Id;
  for (const auto& block : section.Blocks) {
    if (!block) continue;
    if (!savedSection.Blocks) savedSection.Blocks.emplace();
    Block& savedBlock = (*savedSection.Blocks)[block->Id];
    savedBlock.Completed = block->Completed;
    savedBlock.Goals = block->CurrentGoals;
    for (const auto& level : block->Levels) {
      if (!level) continue;
      if (!savedBlock.Levels) savedBlock.Levels.emplace();
      (*savedBlock.Levels)[level->Id].Result = level->Result;
    }
  }
}

// Stops at the first finished level. Entries that hold only negative results do not count as saved
// data.
bool ClassroomSaveData::HasSavedData() const {
  if (!Sections) return false;
  for (const auto& [sectionId, section] : *Sections) {
    if (!section.Blocks) continue;
    for (const auto& [blockId, block] : *section.Blocks) {
      if (!block.Levels) continue;
      for (const auto& [levelId, level] : *block.Levels)
        if (level.Result >= 0) return true;
    }
  }
  return false;
}

// Searches by level id alone, across all sections and blocks. The first entry found decides, even
// when its result is negative, and an id found nowhere is not completed.
bool ClassroomSaveData::IsLevelCompleted(const std::string& levelId) const {
  if (!Sections) return false;
  for (const auto& [sectionId, section] : *Sections) {
    if (!section.Blocks) continue;
    for (const auto& [blockId, block] : *section.Blocks) {
      if (!block.Levels) continue;
      const auto it = block.Levels->find(levelId);
      if (it != block.Levels->end()) return it->second.Result >= 0;
    }
  }
  return false;
}

}  // namespace Velmoor::App::Classroom
