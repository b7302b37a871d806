#pragma once
// The classroom's runtime records, made fresh from the descriptors and the child's save at each
// load (ClassroomLoadingManager), cached in the progress store ("classroom.json") and linked to
// the section map before the map shows. Members marked "memory only" are never written to the
// files and read back empty.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/OrderedMap.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "platform/engine/Object.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App::Classroom {

struct ClassroomLevelData {
  std::string Id;
  std::string BlockId;
  ClassroomLevelIcon Icon = ClassroomLevelIcon::Task;
  bool ComingSoon = false;
  bool Just4fun = false;
  // Best result: -1 never finished; else 0..100 (100 for a level a placement test passed over).
  std::int32_t Result = -1;
  std::vector<ClassroomActivityData> Activities;

  // ---- memory only ----
  bool Locked = false;
  // This level's place on the map; its Type tells Required, Preassesment or Exam.
  std::shared_ptr<ClassroomSectionMapBlockData::Level> MapLevel;
  std::shared_ptr<ClassroomSectionMapBlockData::Level> PreviousMapLevel;
  // Mutual links inside one block.
  std::weak_ptr<ClassroomLevelData> PreviousLevelData;
  std::weak_ptr<ClassroomLevelData> NextLevelData;
  // The map view's remembered states, for the unlock and completion effects.
  std::optional<bool> LevelWasLocked;
  std::optional<bool> LevelWasCompleted;
  bool DownloadingInProgress = false;
  std::function<Brisola::Funvale::AssetBundles::DependedBundlesLoadState()>
      DownloadBundlesChecker;
};

struct ClassroomBlockData {
  std::string Id;
  std::string SectionId;
  std::int32_t CompleteLevelStarPercent = 0;
  std::vector<std::shared_ptr<ClassroomLevelData>> Levels;
  // The placement test's outcome: "!" or "?", "|", then goal ids joined by ";"; or empty.
  std::string CurrentGoals;
  // The block's exam was passed.
  bool Completed = false;

  // ---- memory only ----
  bool Locked = false;

  std::shared_ptr<ClassroomLevelData> GetLevel(const std::string& levelId) const;
  // Locks and opens the levels: none when the previous block is not completed; otherwise a level
  // opens when it has activities and the level before it on its road was finished once.
  void UpdateState(bool previousBlockCompleted);
};

struct ClassroomSectionData {
  std::string Id;
  std::string Type;
  std::vector<std::shared_ptr<ClassroomBlockData>> Blocks;

  std::shared_ptr<ClassroomBlockData> GetBlock(const std::string& blockId) const;
};

struct ClassroomSectionsListData {
  struct SectionData {
    std::string Id;
    // The section id again.
    std::string Type;
    std::string AppVersion;
    bool ComingSoon = false;
    std::string ComingSoonTid;
    // Completion of each block, in block order; none until built.
    std::optional<OrderedMap<bool>> BlocksCompleted;

    // ---- memory only ----
    // Attached after loading; none for coming-soon sections.
    Platform::Ref<ClassroomSectionConfig> Config;

    // The block before `blockId` in Config.Blocks; none for the first or an unknown block.
    std::optional<std::string> GetPrevBlock(const std::string& blockId) const;
    // The first block is open; each further one once the block before it is completed.
    bool BlockIsUnlocked(const std::string& blockId) const;
    bool BlockIsComingSoon(const std::string& blockId) const;
  };

  std::vector<std::shared_ptr<SectionData>> Sections;

  std::shared_ptr<SectionData> GetSection(const std::string& sectionType) const;
  bool BlockIsCompleted(const std::string& sectionId, const std::string& blockId) const;
};

class IClassroomService;

struct ClassroomUtils {
  // The classroom service from the service container; none outside the app.
  static std::shared_ptr<IClassroomService> Service();
  // Splits a stars share p (0..1) over `starsCount` stars: the callback gets (star index, fill
  // 0..1) in ascending order.
  static void GetIndividualStarsPercent(float starsPercent, std::int32_t starsCount,
                                        const Base::Action<std::int32_t, float>& callback);
};

}  // namespace Velmoor::App::Classroom
