/*
 * Joins two trees, the authored descriptors and the saved results, into new records. The
 * descriptors decide which sections, blocks and levels are walked and in what order, and the save
 * is looked up by id at each step to fill in completion and results. The look-up helpers accept
 * null and return null, so a gap at one depth of the save carries down to everything below it.
 * Repeated ids are logged and dropped, the first one being kept.
 */
#include "classroom/core/ClassroomLoadingManager.h"

#include <utility>

#include "base/Format.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomSaveData.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

namespace {

// Null when there is no save, no section map or no such id. The pointer leads into the save
// itself, so the caller must keep the save alive while using it.
const ClassroomSaveData::Section* FindClassroomSavedSection(const ClassroomSaveData* save,
                                                            const std::string& sectionId) {
  if (save == nullptr || !save->Sections) return nullptr;
  const auto it = save->Sections->find(sectionId);
  return it == save->Sections->end() ? nullptr : &it->second;
}

// Takes the result of FindClassroomSavedSection as it is, null included, so callers can chain the
// look-ups without checks of their own.
const ClassroomSaveData::Block* FindClassroomSavedBlock(const ClassroomSaveData::Section* section,
                                                        const std::string& blockId) {
  if (section == nullptr || !section->Blocks) return nullptr;
  const auto it = section->Blocks->find(blockId);
  return it == section->Blocks->end() ? nullptr : &it->second;
}

// Last link of the chain: a null here means that the level has no saved result, whichever depth
// was missing.
const ClassroomSaveData::Level* FindClassroomSavedLevel(const ClassroomSaveData::Block* block,
                                                        const std::string& levelId) {
  if (block == nullptr || !block->Levels) return nullptr;
  const auto it = block->Levels->find(levelId);
  return it == block->Levels->end() ? nullptr : &it->second;
}

}  // namespace

// Only stores the sources. None of them is called here, so the manager can be made before the
// configuration or the save exists.
ClassroomLoadingManager::ClassroomLoadingManager(ConfigSource config, SaveSource save,
                                                 VersionSource appVersion)
    : _config(std::move(config)), _save(std::move(save)), _appVersion(std::move(appVersion)) {}

// An unset save or version source is allowed and counts as no save or an empty version text. The
// save is held in a local shared pointer for the whole build because the look-ups return pointers
// into it.
std::shared_ptr<ClassroomSectionsListData> ClassroomLoadingManager::GetSectionListData() const {
  auto list = std::make_shared<ClassroomSectionsListData>();
  const Platform::Ref<ClassroomConfig> config = _config ? _config() : nullptr;
  if (!config) return list;
  const std::shared_ptr<const ClassroomSaveData> save = _save ? _save() : nullptr;
  const std::string appVersion = _appVersion ? _appVersion() : std::string();
  for (const ClassroomSectionListDescriptor::Section& entry : config->SectionsListConfig.Sections) {
    // Searches the records already built, so the first entry of a type wins and later ones are
    // skipped whole.
    if (list->GetSection(entry.Type)) {
      Quarn::LogUtil::LogError("Classroom sections list repeats section " + entry.Type +
                               "; the first entry is kept");
      continue;
    }
    auto section = std::make_shared<ClassroomSectionsListData::SectionData>();
    section->Id = entry.Type;
    section->Type = entry.Type;
    section->AppVersion = appVersion;
    section->ComingSoon = entry.ComingSoon;
    // Filled in two passes: the descriptor's blocks start as not completed, then the saved flags
    // are written over them. With blocks A and B authored and only B saved as completed, the
    // result is A false and B true.
    OrderedMap<bool>& blocks = section->BlocksCompleted.emplace();
    if (const ClassroomSectionDescriptor* descriptor = config->GetSectionDataConfig(entry.Type)) {
      for (const ClassroomSectionDescriptor::Block& block : descriptor->Blocks)
        blocks.TryAdd(block.Id, false);
    } else if (!entry.ComingSoon) {
      Quarn::LogUtil::LogError("Classroom section " + entry.Type + " has no descriptor");
    }
    if (const ClassroomSaveData::Section* saved =
            FindClassroomSavedSection(save.get(), entry.Type)) {
      if (saved->Blocks) {
        for (const auto& [blockId, savedBlock] : *saved->Blocks)
          blocks.Set(blockId, savedBlock.Completed);
      }
    }
    list->Sections.push_back(std::move(section));
  }
  return list;
}

// Returns a record in every case, never null, so callers tell a failed build by its empty id. A
// missing configuration is passed over silently, while an unknown type is logged.
std::shared_ptr<ClassroomSectionData> ClassroomLoadingManager::GetSectionData(
    const std::string& sectionType) const {
  auto section = std::make_shared<ClassroomSectionData>();
  const Platform::Ref<ClassroomConfig> config = _config ? _config() : nullptr;
  if (!config) return section;
  const ClassroomSectionDescriptor* descriptor = config->GetSectionDataConfig(sectionType);
  if (descriptor == nullptr) {
    Quarn::LogUtil::LogError("Classroom section " + sectionType + " has no descriptor");
    return section;
  }
  const std::shared_ptr<const ClassroomSaveData> save = _save ? _save() : nullptr;
  // savedSection points into save, which has to stay in scope until the last level is filled.
  const ClassroomSaveData::Section* savedSection =
      FindClassroomSavedSection(save.get(), descriptor->Type);

  section->Id = descriptor->Type;
  section->Type = descriptor->Type;
  section->Blocks.reserve(descriptor->Blocks.size());
  for (const ClassroomSectionDescriptor::Block& blockDescriptor : descriptor->Blocks) {
    // A repeated id would make two records that every look-up confuses.
    if (section->GetBlock(blockDescriptor.Id)) {
      Quarn::LogUtil::LogError("Classroom section " + descriptor->Type + " repeats block " +
                               blockDescriptor.Id + "; the first one is kept");
      continue;
    }
    auto block = std::make_shared<ClassroomBlockData>();
    block->Id = blockDescriptor.Id;
    block->SectionId = blockDescriptor.SectionId;
    block->CompleteLevelStarPercent = blockDescriptor.CompleteLevelStarPercent;
    const ClassroomSaveData::Block* savedBlock =
        FindClassroomSavedBlock(savedSection, blockDescriptor.Id);
    // Without a saved block the completion and the goals keep the record's defaults, and its
    // levels then find no saved result either.
    if (savedBlock != nullptr) {
      block->Completed = savedBlock->Completed;
      block->CurrentGoals = savedBlock->Goals;
    }
    block->Levels.reserve(blockDescriptor.Levels.size());
    for (const ClassroomLevelDescriptor& levelDescriptor : blockDescriptor.Levels) {
      // Checks this block only, so the same level id may appear in two different blocks.
      if (block->GetLevel(levelDescriptor.Id)) {
        Quarn::LogUtil::LogError("Classroom block " + blockDescriptor.Id + " repeats level " +
                                 levelDescriptor.Id + "; the first one is kept");
        continue;
      }
      auto level = std::make_shared<ClassroomLevelData>();
      level->Id = levelDescriptor.Id;
      level->BlockId = levelDescriptor.BlockId;
      level->Icon = levelDescriptor.Icon;
      level->Just4fun = levelDescriptor.Just4fun;
      level->ComingSoon = levelDescriptor.ComingSoon;
      const ClassroomSaveData::Level* savedLevel =
          FindClassroomSavedLevel(savedBlock, levelDescriptor.Id);
      // -1 marks a level with no saved result. The news look-up takes a negative result as never
      // finished, so 0 would hide the level there.
      level->Result = savedLevel != nullptr ? savedLevel->Result : -1;
      level->Activities.reserve(levelDescriptor.Activities.size());
      std::int32_t position = 0;
      for (const ClassroomLevelDescriptor::Activity& activityDescriptor :
           levelDescriptor.Activities) {
        ClassroomActivityData& activity = level->Activities.emplace_back();
        // Ids count from 1 because position is raised before use, with at least two digits: the
        // first activity of level "L3" is "L3Activity01" and the twelfth "L3Activity12".
        activity.Id = Base::Format("{0}Activity{1:D2}", levelDescriptor.Id, ++position);
        activity.LevelId = levelDescriptor.Id;
        activity.Config = activityDescriptor.Config;
        activity.Properties = activityDescriptor.GetDictionaryProperties();
      }
      block->Levels.push_back(std::move(level));
    }
    section->Blocks.push_back(std::move(block));
  }
  return section;
}

}  // namespace Velmoor::App::Classroom
