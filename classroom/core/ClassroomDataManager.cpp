/*
 * Keeps the classroom's stored values behind one storage service and repairs the links between
 * them after loading. Section records hold level results and block completion, while the sections
 * list holds a second completion flag per block; the gap between the two tells that a block was
 * just unlocked. ActualizeSectionList attaches configs to the list and ActualizeSectionData links
 * the levels of one section to its map, so both come before code that reads those memory-only
 * members. The tutorial step is checked against the same level results.
 */
#include "classroom/core/ClassroomDataManager.h"

#include <utility>

#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/FileStorageService.h"
#include "framework/storage/StoredSetting.h"

namespace Velmoor::App::Classroom {

namespace {

// Finishing this level does not end the first-run tutorial; IsInTutorialStep makes an exception
// for it.
constexpr const char* kClassroomFirstLevelId = "MathBlock1Level1";

}  // namespace

ClassroomDataManager::ClassroomDataManager(ConfigSource config,
                                           std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : _config(std::move(config)),
      _storage(storage
                   ? std::move(storage)
                   : std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(FileName)) {
  // The settings all share `_storage`. The constructor's `storage` may have been moved from by
  // this point, so the body must use the member. The strings are the keys of the stored values:
  // under a changed key, a value saved earlier would no longer be found.
  _sectionsListData = std::make_unique<Setting<std::shared_ptr<ClassroomSectionsListData>>>(
      "Account.ClassroomLastSectionsListData", nullptr, _storage);
  _sectionsData = std::make_unique<Setting<std::shared_ptr<SectionsMap>>>(
      "Account.ClassroomLastSectionsData", [] { return std::make_shared<SectionsMap>(); },
      _storage);
  _levelsProgress = std::make_unique<Setting<std::shared_ptr<LevelsProgressMap>>>(
      "Account.ClassroomLevelsProgress", [] { return std::make_shared<LevelsProgressMap>(); },
      _storage);
  _currentSectionId = std::make_unique<Setting<std::optional<std::string>>>(
      "Account.ClassroomCurrentSectionId", std::nullopt, _storage);
  _currentBlockId = std::make_unique<Setting<std::optional<std::string>>>(
      "Account.ClassroomCurrentBlockId", std::nullopt, _storage);
  _tutorialStep = std::make_unique<Setting<Classroom::TutorialStep>>(
      "Account.ClassroomTutorialStep", Classroom::TutorialStep::ShowIslandAndFirstVideo, _storage);
}

// Defined here because the header only forward-declares StoredSetting, and unique_ptr needs the
// complete type to delete it.
ClassroomDataManager::~ClassroomDataManager() = default;

std::shared_ptr<ClassroomSectionsListData> ClassroomDataManager::SectionsListData() {
  return _sectionsListData->Value();
}

void ClassroomDataManager::SetSectionsListData(std::shared_ptr<ClassroomSectionsListData> value) {
  // The same list again is still written: it may have changed in place.
  if (value && value == _sectionsListData->Value()) {
    _sectionsListData->Save();
    return;
  }
  _sectionsListData->SetValue(std::move(value));
}

const std::shared_ptr<ClassroomDataManager::SectionsMap>& ClassroomDataManager::SectionsData() {
  const std::shared_ptr<SectionsMap>& sections = _sectionsData->Value();
  // A stored null reads back as none; the store always hands out a map.
  if (!sections) _sectionsData->SetValue(std::make_shared<SectionsMap>());
  // Read again instead of returning `sections`, so the caller gets the map that was just put in.
  return _sectionsData->Value();
}

const std::shared_ptr<ClassroomDataManager::LevelsProgressMap>&
ClassroomDataManager::LevelsProgress() {
  // The same repair as in SectionsData: callers dereference the result without a check.
  if (!_levelsProgress->Value()) _levelsProgress->SetValue(std::make_shared<LevelsProgressMap>());
  return _levelsProgress->Value();
}

void ClassroomDataManager::SaveLevelsProgress() { _levelsProgress->Save(); }

std::optional<std::string> ClassroomDataManager::CurrentSectionId() {
  return _currentSectionId->Value();
}

std::optional<std::string> ClassroomDataManager::CurrentBlockId() {
  return _currentBlockId->Value();
}

Classroom::TutorialStep ClassroomDataManager::TutorialStep() { return _tutorialStep->Value(); }

std::shared_ptr<ClassroomSectionData> ClassroomDataManager::CurrentSectionDetails() {
  const std::optional<std::string> sectionId = CurrentSectionId();
  return sectionId ? GetSectionData(*sectionId) : nullptr;
}

std::shared_ptr<ClassroomSectionData> ClassroomDataManager::GetSectionData(
    const std::string& sectionId) {
  const SectionsMap& sections = *SectionsData();
  const auto it = sections.find(sectionId);
  return it == sections.end() ? nullptr : it->second;
}

void ClassroomDataManager::UpdateSectionData(std::shared_ptr<ClassroomSectionData> sectionData) {
  if (!sectionData) return;
  // GetSectionData searches by this key, so a later record with the same Type takes the place of
  // the earlier one.
  const std::string type = sectionData->Type;
  (*SectionsData())[type] = std::move(sectionData);
  _sectionsData->Save();
}

// The two ids form a pair: the unlock checks look the block up inside the section. Changing one
// alone could name a block that the section does not have.
void ClassroomDataManager::UpdateCurrentSectionIdAndBlockId(const std::string& sectionId,
                                                            const std::string& blockId) {
  _currentSectionId->SetValue(sectionId);
  _currentBlockId->SetValue(blockId);
  _storage->Save();
}

std::shared_ptr<ClassroomSectionMapData> ClassroomDataManager::GetSectionMapData(
    const std::string& sectionId) {
  // The source is asked at each call and its result is not kept, because the configuration may be
  // loaded or dropped between calls.
  const Platform::Ref<ClassroomConfig> config = _config ? _config() : nullptr;
  if (!config) return nullptr;
  const Platform::Ref<ClassroomSectionConfig> sectionConfig = config->GetSectionConfig(sectionId);
  return sectionConfig ? sectionConfig->GetSectionMapData() : nullptr;
}

void ClassroomDataManager::SetBlockCompleted(const std::string& blockId,
                                             const std::string& sectionId, bool completed) {
  if (!completed) return;
  const std::shared_ptr<ClassroomSectionData> section = GetSectionData(sectionId);
  if (!section) return;
  if (const std::shared_ptr<ClassroomBlockData> block = section->GetBlock(blockId))
    block->Completed = true;
}

// Configs are attached on each call, as they are memory only and read back empty from the file.
// Coming-soon sections are passed over without a log entry, while an ordinary section without a
// config is logged and the rest go on.
void ClassroomDataManager::ActualizeSectionList() {
  const std::shared_ptr<ClassroomSectionsListData> list = SectionsListData();
  if (!list) return;
  const Platform::Ref<ClassroomConfig> config = _config ? _config() : nullptr;
  for (const auto& section : list->Sections) {
    if (!section || section->ComingSoon) continue;
    section->Config = config ? config->GetSectionConfig(section->Type) : nullptr;
    if (!section->Config) {
      Quarn::LogUtil::LogError("Classroom section " + section->Type + " has no section config");
      continue;
    }
    // An existing map is kept because its flags are the progress shown by the list; only a missing
    // one is built.
    if (section->BlocksCompleted) continue;
    // Blocks go in by config order, because BlockIsUnlocked judges each block by the entry before
    // it.
    OrderedMap<bool>& blocks = section->BlocksCompleted.emplace();
    for (const auto& block : section->Config->Blocks)
      if (block) blocks.TryAdd(block->Data.Id, false);
  }
}

// Joins three sources for one section: its level records, the block's map and the previous-level
// ids on that map. If A names itself and B names A, then A has no predecessor, B points back to A
// and A points on to B. It can be run again on the same record; without a record or map data it
// changes nothing.
void ClassroomDataManager::ActualizeSectionData(const std::string& sectionId) {
  const std::shared_ptr<ClassroomSectionData> section = GetSectionData(sectionId);
  if (!section) return;
  const std::shared_ptr<ClassroomSectionMapData> mapData = GetSectionMapData(sectionId);
  if (!mapData) return;
  for (const auto& block : section->Blocks) {
    if (!block) continue;
    // Links of an earlier pass are made again from this map.
    for (const auto& level : block->Levels)
      if (level) level->NextLevelData.reset();
    const std::shared_ptr<ClassroomSectionMapBlockData> mapBlock = mapData->GetBlock(block->Id);
    // Linking runs after all next links are cleared. If B is listed before its predecessor A, B
    // sets A's next link first, and clearing inside this loop would wipe it when A's turn came.
    for (const auto& level : block->Levels) {
      if (!level) continue;
      const std::shared_ptr<ClassroomSectionMapBlockData::Level> mapLevel =
          mapBlock ? mapBlock->GetLevel(level->Id) : nullptr;
      // Past this check mapBlock cannot be null, since mapLevel came from it; the lookup of the
      // previous level below relies on that.
      if (!mapLevel) {
        Quarn::LogUtil::LogError("Map level " + block->SectionId + "_" + level->BlockId + "_" +
                                 level->Id + " not found!");
        continue;
      }
      // Only a full 100 on the exam completes the block; a result of 95 leaves it as it was. This
      // changes the section record and not the sections list, which is what
      // CurrentSectionBlockWasUnlocked detects.
      if (mapLevel->Type == ClassroomSectionMapBlockData::LevelType::Exam && level->Result == 100 &&
          !block->Completed) {
        SetBlockCompleted(block->Id, sectionId, true);
      }
      level->MapLevel = mapLevel;
      // A level naming itself is the first of its road, not its own predecessor.
      const bool hasPrevious = mapLevel->PreviousLevelId != level->Id;
      level->PreviousMapLevel =
          hasPrevious ? mapBlock->GetLevel(mapLevel->PreviousLevelId) : nullptr;
      // Can be none although the map knows the previous level, when this block has no record for
      // it. ClassroomBlockData::UpdateState then treats the level as the first of its road.
      const std::shared_ptr<ClassroomLevelData> previous =
          hasPrevious ? block->GetLevel(mapLevel->PreviousLevelId) : nullptr;
      // These links are weak on purpose: owning pointers in both directions would make two
      // neighbours keep each other alive.
      level->PreviousLevelData = previous;
      // When two levels name the same predecessor, the one later in Levels ends up as its next
      // level.
      if (previous) previous->NextLevelData = level;
    }
  }
}

void ClassroomDataManager::ActualizeCurrentSectionData() {
  if (const std::optional<std::string> sectionId = CurrentSectionId())
    ActualizeSectionData(*sectionId);
}

// True only between two steps: ActualizeSectionData or SetBlockCompleted has marked the record,
// and CompleteCurrentBlockInSectionList has not yet marked the list. A list or entry that is
// missing counts as not marked.
bool ClassroomDataManager::CurrentSectionBlockWasUnlocked() {
  const std::optional<std::string> sectionId = CurrentSectionId();
  const std::optional<std::string> blockId = CurrentBlockId();
  if (!sectionId || !blockId) return false;
  const std::shared_ptr<ClassroomSectionData> section = GetSectionData(*sectionId);
  if (!section) return false;
  const std::shared_ptr<ClassroomBlockData> block = section->GetBlock(*blockId);
  if (!block || !block->Completed) return false;
  const std::shared_ptr<ClassroomSectionsListData> list = SectionsListData();
  return !(list && list->BlockIsCompleted(*sectionId, *blockId));
}

// Ask before calling CompleteCurrentBlockInSectionList, which ends the just-unlocked state and
// makes this return none. With blocks A, B, C and A just passed, the result is B. It also needs
// the section config that ActualizeSectionList attaches.
std::optional<std::string> ClassroomDataManager::GetCurrentUnlockedBlockId() {
  const std::optional<std::string> sectionId = CurrentSectionId();
  const std::optional<std::string> blockId = CurrentBlockId();
  if (!sectionId || !blockId || !CurrentSectionBlockWasUnlocked()) return std::nullopt;
  const std::shared_ptr<ClassroomSectionsListData> list = SectionsListData();
  const std::shared_ptr<ClassroomSectionsListData::SectionData> entry =
      list ? list->GetSection(*sectionId) : nullptr;
  const ClassroomSectionConfig* config = entry ? entry->Config.Get() : nullptr;
  if (config == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < config->Blocks.size(); ++i) {
    const ClassroomSectionMapBlockConfig* block = config->Blocks[i].Get();
    if (block == nullptr || block->Data.Id != *blockId) continue;
    if (i + 1 >= config->Blocks.size()) return std::nullopt;
    const ClassroomSectionMapBlockConfig* next = config->Blocks[i + 1].Get();
    // An empty or coming-soon neighbour ends the search; later blocks are not tried in its place.
    if (next == nullptr || next->CommingSoon) return std::nullopt;
    return next->Data.Id;
  }
  return std::nullopt;
}

// Closes the gap that CurrentSectionBlockWasUnlocked reports. To write the flag, hand the same
// list to SetSectionsListData, which saves it even though the pointer is unchanged.
void ClassroomDataManager::CompleteCurrentBlockInSectionList() {
  const std::optional<std::string> sectionId = CurrentSectionId();
  const std::optional<std::string> blockId = CurrentBlockId();
  const std::shared_ptr<ClassroomSectionsListData> list = SectionsListData();
  if (!sectionId || !blockId || !list) return;
  const std::shared_ptr<ClassroomSectionsListData::SectionData> entry =
      list->GetSection(*sectionId);
  if (!entry) return;
  if (!entry->BlocksCompleted) entry->BlocksCompleted.emplace();
  entry->BlocksCompleted->Set(*blockId, true);
}

// A question with a side effect: it scans the stored section records and may change the stored
// step. A result of 0 on another level is enough to end the tutorial, while 100 on the very first
// level is not. Once such a level is found the answer is false whichever step was asked for.
bool ClassroomDataManager::IsInTutorialStep(Classroom::TutorialStep step) {
  for (const auto& [sectionId, section] : *SectionsData()) {
    if (!section) continue;
    for (const auto& block : section->Blocks) {
      if (!block) continue;
      for (const auto& level : block->Levels) {
        if (level && level->Result >= 0 && level->Id != kClassroomFirstLevelId) {
          _tutorialStep->SetValue(Classroom::TutorialStep::Completed);
          return false;
        }
      }
    }
  }
  return step == TutorialStep();
}

// A step other than the stored one is ignored, so reporting the same step twice moves on only
// once. The increment relies on the enum values being consecutive: ShowIslandAndFirstVideo (0)
// leads to ShowNextLevelAndPreactivity (1), and that to Completed (2).
void ClassroomDataManager::CompleteStep(Classroom::TutorialStep step) {
  const Classroom::TutorialStep stored = TutorialStep();
  if (step != stored) return;
  _tutorialStep->SetValue(
      static_cast<Classroom::TutorialStep>(static_cast<std::int32_t>(stored) + 1));
}

// Completion and results must be cleared together. A record left completed beside a cleared list
// would look just unlocked, an exam left at 100 would complete its block again in
// ActualizeSectionData, and a finished later level would push the tutorial back to Completed. The
// current section and block ids and LevelsProgress are not touched.
void ClassroomDataManager::Reset() {
  _tutorialStep->SetValue(Classroom::TutorialStep::ShowIslandAndFirstVideo);
  if (const std::shared_ptr<ClassroomSectionsListData> list = SectionsListData()) {
    for (const auto& section : list->Sections) {
      if (!section || section->ComingSoon || !section->BlocksCompleted) continue;
      // Flags are cleared in place so that the keys keep their order, on which BlockIsUnlocked
      // depends.
      for (auto& [blockId, completed] : *section->BlocksCompleted) completed = false;
    }
    // The edits above went through the shared pointer and not through SetValue, so they need an
    // explicit save; the section records below are saved for the same reason.
    _sectionsListData->Save();
  }
  for (const auto& [sectionId, section] : *SectionsData()) {
    if (!section) continue;
    for (const auto& block : section->Blocks) {
      if (!block) continue;
      block->Completed = false;
      for (const auto& level : block->Levels)
        if (level) level->Result = -1;
    }
  }
  _sectionsData->Save();
}

}  // namespace Velmoor::App::Classroom
