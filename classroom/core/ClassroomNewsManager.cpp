/*
 * Decides whether a block deserves a mark by combining a set of news already shown with the stored
 * section records. HasSomethingNewInSection tests the cheap refusals first and asks
 * GetNewLevelInSection last, since that call also changes the stored blocks.
 * SetSectionNewsWasShown adds to the set, and from then on the block is answered with no news.
 */
#include "classroom/core/ClassroomNewsManager.h"

#include <memory>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomService.h"

namespace Velmoor::App::Classroom {

// Without a block id, one shown block is enough to silence the whole section. NotLoaded is not an
// empty text, so a section that was never opened passes the last test and counts as new.
bool ClassroomNewsManager::HasSomethingNewInSection(const std::optional<std::string>& sectionId,
                                                    const std::optional<std::string>& blockId) {
  if (!sectionId) return true;
  if (GetSectionNewsWasShown(*sectionId, blockId)) return false;
  const std::shared_ptr<ClassroomDataManager>& store = _service->LocalData();
  if (!store) return false;
  const std::shared_ptr<ClassroomSectionsListData> list = store->SectionsListData();
  const auto section = list ? list->GetSection(*sectionId) : nullptr;
  const std::string block = blockId.value_or(std::string());
  if (!section || section->ComingSoon || !section->BlockIsUnlocked(block)) return false;
  const std::optional<std::string> level = GetNewLevelInSection(*sectionId, block);
  return level && !level->empty();
}

// Walks the blocks in their stored order, because whether a block is open depends on the one
// before it. With A completed and B not, asking for B can give a level, but asking for C gives
// none.
std::optional<std::string> ClassroomNewsManager::GetNewLevelInSection(
    const std::string& sectionId, const std::string& blockId) {
  const std::shared_ptr<ClassroomDataManager>& store = _service->LocalData();
  if (!store) return std::nullopt;
  const std::shared_ptr<ClassroomSectionData> section = store->GetSectionData(sectionId);
  if (!section) return std::string(NotLoaded);
  store->ActualizeSectionData(sectionId);

  std::shared_ptr<ClassroomBlockData> previous;
  for (const auto& block : section->Blocks) {
    if (!block) continue;
    // Has to run before the levels are read, since the search below relies on their Locked flags.
    // The first block has no predecessor and is passed true.
    block->UpdateState(!previous || previous->Completed);
    if (block->Id == blockId) {
      if (previous && !previous->Completed) return std::nullopt;
      for (const auto& level : block->Levels)
        if (level && level->Result < 0 && !level->ComingSoon && !level->Locked) return level->Id;
      return std::nullopt;
    }
    previous = block;
  }
  return std::nullopt;
}

// A block id asks for one exact key; without one, any key that starts with the section is enough.
bool ClassroomNewsManager::GetSectionNewsWasShown(const std::string& sectionId,
                                                  const std::optional<std::string>& blockId) {
  if (blockId) return _shown.contains(Key(sectionId, *blockId));
  // The separator belongs to the prefix: news of "Math" is not news of "MathPlus".
  const std::string prefix = sectionId + "_";
  for (const std::string& key : _shown)
    if (key.starts_with(prefix)) return true;
  return false;
}

void ClassroomNewsManager::SetSectionNewsWasShown(const std::string& sectionId,
                                                  const std::string& blockId) {
  _shown.insert(Key(sectionId, blockId));
}

// GetSectionNewsWasShown builds its prefix from the same separator, so the two must change
// together.
std::string ClassroomNewsManager::Key(const std::string& sectionId, const std::string& blockId) {
  return sectionId + "_" + blockId;
}

}  // namespace Velmoor::App::Classroom
