#pragma once
// The classroom's authored descriptors and configuration assets: the list of sections, the
// content of each section (blocks of levels of activities), one configuration per section (its
// bundle, map blocks and placement goals) and the classroom's main configuration. They fix what
// exists and in which order; the runtime records (ClassroomData.h) are rebuilt from them and
// the child's save at every load.
//
// The level and section descriptors are plain records nested in the main configuration (the
// engine layer keeps no separate sub-assets for them).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classroom/core/OrderedMap.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ParentAsset.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "platform/engine/Object.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class GameObject;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class ClassroomSectionMapBlockConfig;
class ClassroomSectionMapConfig;
class ClassroomSectionMapView;
class ClassroomSectionsListView;
class ExamLevelAnalyzerBase;

enum class ClassroomLevelIcon : std::int32_t { Video = 0, Song = 1, Task = 2, Entertainment = 3 };

struct ClassroomLevelDescriptor {
  struct Activity {
    struct Property {
      std::string Key;
      std::string Value;
    };

    // The activity descriptor to run; "Video" is a video lesson.
    std::string Config;
    std::vector<Property> Properties;

    // Key → Value in array order. A repeated key is an authoring error: the first one wins and
    // the repeat is logged.
    OrderedMap<std::string> GetDictionaryProperties() const;
  };

  std::string Id;
  std::string BlockId;
  ClassroomLevelIcon Icon = ClassroomLevelIcon::Task;
  bool ComingSoon = false;
  // Played for fun: always scored as full stars.
  bool Just4fun = false;
  std::vector<Activity> Activities;
};

struct ClassroomSectionDescriptor {
  struct Block {
    std::string Id;
    std::string SectionId;
    std::int32_t CompleteLevelStarPercent = 0;
    std::vector<ClassroomLevelDescriptor> Levels;
  };

  std::string Type;
  std::vector<Block> Blocks;
};

struct ClassroomSectionListDescriptor {
  struct Section {
    std::string Type;
    // Shown but cannot be opened.
    bool ComingSoon = false;
  };

  std::vector<Section> Sections;
};

// One per section; its asset name is the section id.
class ClassroomSectionConfig : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  struct Goal {
    std::string Id;
    Platform::Ref<Platform::Sprite> Icon;
    std::string TitleTid;
    std::string AudioId;
  };

  std::int64_t MapVersion = 0;
  // The section's content bundle.
  std::string Bundle;
  Quarn::Engine::AssetReference<ClassroomSectionMapConfig> SectionConfigRef;
  std::vector<Platform::Ref<ClassroomSectionMapBlockConfig>> Blocks;
  // Phrases of the placement-test result.
  std::string GoalGreeting;
  std::string IdealGoalGreeting;
  std::vector<Goal> Goals;

  // The first block config whose Data.Id is `blockId`; none when absent.
  Platform::Ref<ClassroomSectionMapBlockConfig> GetBlock(const std::string& blockId) const;
  const Goal* GetGoal(const std::string& goalId) const;
  Platform::Ref<ExamLevelAnalyzerBase> GetBlockAnalyzer(const std::string& blockId) const;
  // A new map data of the blocks that are not coming soon, in config order.
  std::shared_ptr<ClassroomSectionMapData> GetSectionMapData() const;
  std::string GetSectionLocalizedBundleName(const std::string& languageName) const;
  static std::string GetSectionCommonBundleName() { return "classroom-activities-common"; }
  // Bundle, its localized bundle for the classroom language, the common activities bundle, then
  // the main configuration's common activities bundles (the classroom service's language and
  // configuration; without them the localized and the configured bundles are left out).
  std::vector<std::string> GetSectionBundlesList() const;
  std::vector<std::string> GetSectionBundlesList(
      const std::string& languageName, const std::vector<std::string>& commonBundles) const;
  // The asset manager's query over GetSectionBundlesList; an empty query without the manager.
  Brisola::Funvale::AssetBundles::BundleQueryState GetSectionBundleQuery() const;
};

class ClassroomSectionsFolderCollector
    : public Quarn::Engine::AssetsFolderCollector<ClassroomSectionConfig> {};

// The classroom's main configuration ("Classroom/Main/ClassroomConfig.asset" in the main bundle).
class ClassroomConfig : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  struct Push {
    // Days after the map visit.
    std::int32_t Days = 0;
    std::string TitleTid;
    std::string MessageTid;
  };

  Platform::Ref<ClassroomSectionsListView> _listViewPrefab;
  Platform::Ref<ClassroomSectionMapView> _mapViewPrefab;
  Platform::Ref<ClassroomSectionsFolderCollector> _sectionsCollector;
  std::string VideoServerUrl;
  std::string VideoTutorialServerUrl;
  Platform::Ref<Platform::GameObject> VideoView;
  std::vector<std::string> _commonActivitiesBundles;
  bool DisableNotifications = false;
  std::vector<Push> Pushs;
  ClassroomSectionListDescriptor SectionsListConfig;
  std::vector<ClassroomSectionDescriptor> SectionsDataConfigs;

  const std::vector<std::string>& CommonActivitiesBundles() const {
    return _commonActivitiesBundles;
  }
  // The first section descriptor of that type; none when absent.
  const ClassroomSectionDescriptor* GetSectionDataConfig(const std::string& sectionType) const;
  // The collector's first section config with that asset name; none when absent.
  Platform::Ref<ClassroomSectionConfig> GetSectionConfig(const std::string& sectionName) const;
};

}  // namespace Velmoor::App::Classroom
