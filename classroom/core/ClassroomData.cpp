/*
 * Answers lookups and lock questions over the classroom's runtime records, and splits a star share
 * over single stars. Lookups by id are linear scans that pass over null entries and report a miss
 * with an empty result. Locking has two sources: UpdateState works on level records and their road
 * links, which must be set beforehand, while the sections list goes by its ordered completion map
 * and the attached section config, which can be absent.
 */
#include "classroom/core/ClassroomData.h"

#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "framework/core/services/IService.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

namespace {

// `index` is written only on a match. Null slots are skipped but still counted, so the index is
// the true position in config.Blocks. The returned pointer does not own the block and must not
// outlive the config.
const ClassroomSectionMapBlockConfig* FindListBlockConfig(const ClassroomSectionConfig& config,
                                                          const std::string& blockId,
                                                          std::size_t* index = nullptr) {
  for (std::size_t i = 0; i < config.Blocks.size(); ++i) {
    const ClassroomSectionMapBlockConfig* block = config.Blocks[i].Get();
    if (block != nullptr && block->Data.Id == blockId) {
      if (index != nullptr) *index = i;
      return block;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<ClassroomLevelData> ClassroomBlockData::GetLevel(const std::string& levelId) const {
  for (const auto& level : Levels)
    if (level && level->Id == levelId) return level;
  return nullptr;
}

// Needs the links made by ClassroomDataManager::ActualizeSectionData; without them each level with
// activities would pass for the first of its road and open. With a road A, B, C and results 40,
// -1, -1, A opens as the first, B opens because A has a result, and C stays locked.
void ClassroomBlockData::UpdateState(bool previousBlockCompleted) {
  for (const auto& level : Levels) {
    if (!level) continue;
    if (!previousBlockCompleted || level->Activities.empty()) {
      level->Locked = true;
      continue;
    }
    const std::shared_ptr<ClassroomLevelData> previous = level->PreviousLevelData.lock();
    // No previous place on the road, or one without a record here: the first of its road.
    if (!level->PreviousMapLevel || !previous) {
      level->Locked = false;
      continue;
    }
    // A result of 0 counts as finished and opens the next level; only a negative one keeps it
    // locked.
    level->Locked = previous->Result < 0;
  }
  Locked = !previousBlockCompleted;
}

std::shared_ptr<ClassroomBlockData> ClassroomSectionData::GetBlock(
    const std::string& blockId) const {
  for (const auto& block : Blocks)
    if (block && block->Id == blockId) return block;
  return nullptr;
}

std::optional<std::string> ClassroomSectionsListData::SectionData::GetPrevBlock(
    const std::string& blockId) const {
  const ClassroomSectionConfig* config = Config.Get();
  if (config == nullptr) return std::nullopt;
  std::size_t index = 0;
  // The index check also keeps `index - 1` below from wrapping round, since the type is unsigned.
  if (FindListBlockConfig(*config, blockId, &index) == nullptr || index == 0) return std::nullopt;
  const ClassroomSectionMapBlockConfig* previous = config->Blocks[index - 1].Get();
  if (previous == nullptr) return std::nullopt;
  return previous->Data.Id;
}

// Judges by position in the completion map, so the map must keep block order. With A true, B false
// and C false, A and B are open and C is not; a block's own flag plays no part.
bool ClassroomSectionsListData::SectionData::BlockIsUnlocked(const std::string& blockId) const {
  if (!BlocksCompleted || BlocksCompleted->empty()) return false;
  const std::size_t index = BlocksCompleted->IndexOf(blockId);
  if (index == OrderedMap<bool>::npos) return false;
  if (index == 0) return true;
  return (*BlocksCompleted)[index - 1].second;
}

// A missing config counts as coming soon, but a block that an existing config does not know does
// not.
bool ClassroomSectionsListData::SectionData::BlockIsComingSoon(const std::string& blockId) const {
  const ClassroomSectionConfig* config = Config.Get();
  if (config == nullptr) return true;
  const ClassroomSectionMapBlockConfig* block = FindListBlockConfig(*config, blockId);
  return block != nullptr && block->CommingSoon;
}

std::shared_ptr<ClassroomSectionsListData::SectionData> ClassroomSectionsListData::GetSection(
    const std::string& sectionType) const {
  for (const auto& section : Sections)
    if (section && section->Type == sectionType) return section;
  return nullptr;
}

bool ClassroomSectionsListData::BlockIsCompleted(const std::string& sectionId,
                                                 const std::string& blockId) const {
  const std::shared_ptr<SectionData> section = GetSection(sectionId);
  if (!section || !section->BlocksCompleted) return false;
  const bool* completed = section->BlocksCompleted->Find(blockId);
  return completed != nullptr && *completed;
}

std::shared_ptr<IClassroomService> ClassroomUtils::Service() {
  return Quarn::Service::IService::GetOrNull<IClassroomService>();
}

// For 0.5 over three stars each share is 1/3: star 0 gets 1, star 1 gets (0.5 - 1/3) / (1/3) =
// 0.5, and star 2 gets 0. A share of zero or less still calls back for each star, so the caller
// can empty them all.
void ClassroomUtils::GetIndividualStarsPercent(float starsPercent, std::int32_t starsCount,
                                               const Base::Action<std::int32_t, float>& callback) {
  if (!callback) return;
  if (starsPercent <= 0.0f) {
    for (std::int32_t i = 0; i < starsCount; ++i) callback(i, 0.0f);
    return;
  }
  // Keeps the division below from running with a count of zero.
  if (starsCount <= 0) return;
  const float share = 1.0f / static_cast<float>(starsCount);
  for (std::int32_t i = 0; i < starsCount; ++i) {
    const float start = share * static_cast<float>(i);
    if (starsPercent <= start) {
      callback(i, 0.0f);
    } else if (starsPercent - start > share) {
      callback(i, 1.0f);
    } else {
      callback(i, (starsPercent - start) / share);
    }
  }
}

}  // namespace Velmoor::App::Classroom
