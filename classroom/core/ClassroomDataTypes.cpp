// The classroom's records as the files and documents hold them: the descriptors and
// configuration assets the content writes, the runtime records the local store keeps, the map
// layout baked into the block configs, and the server save. Memory-only members (locks, map
// links, remembered view states, download state, the list's Config) are not declared, so they
// are never written and read back empty.
//
// The activity records these hold (ClassroomActivityData, ClassroomActivityResult) are declared
// by the activity framework's part, which runs first.
//
// OrderedMap<V> is stored as a JSON array of [key, value] pairs, which keeps the order a JSON
// object would lose: [["B1", true], ["B2", false]]. Reading takes the first of repeated keys.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomSaveData.h"
#include "classroom/core/OrderedMap.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Pairs a writer and a reader for one value type. Keys are plain text and values go through
// Base::Json in both directions, so V needs a JSON conversion of its own. The two lambdas must
// agree on the pair shape; changing one alone makes stored maps unreadable.
template <class V>
void RegisterClassroomOrderedMapConverter() {
  Base::Json::RegisterConverter<OrderedMap<V>>(
      [](const OrderedMap<V>& map) {
        // Starts as an explicit array so that an empty map is written as [], which the reader
        // accepts as an empty map.
        nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
        // The loop order becomes the array order. The inner array() forces a two-element array,
        // since the JSON library turns some brace lists into objects.
        for (const auto& [key, value] : map)
          pairs.push_back(nlohmann::ordered_json::array({key, Base::Json::ToJson(value)}));
        return pairs;
      },
      [](const nlohmann::json& json) {
        // Null, text and objects all end here: {"B1": true} throws, while [["B1", true]] passes.
        if (!json.is_array())
          throw Base::FormatException("Expected an array of [key, value] pairs.");
        OrderedMap<V> map;
        for (const nlohmann::json& pair : json) {
          // The tests depend on their order: the size is known to be 2 before pair[0] is read,
          // because indexing a const JSON array past its end is undefined. ["B1"], [1, true] and
          // ["B1", true, 0] all throw, and one bad entry rejects the whole map.
          if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
            throw Base::FormatException("Expected a [key, value] pair with a text key.");
          // With [["B1", true], ["B1", false]] the second TryAdd changes nothing and B1 stays
          // true. The value is converted before the call, so an unreadable value throws even under
          // a repeated key.
          map.TryAdd(pair[0].get<std::string>(), Base::Json::FromJson<V>(pair[1]));
        }
        return map;
      });
}

// In this and the following functions the quoted text is the registered name and the member
// pointer is the storage. Renaming a C++ member is harmless to the registered name as long as the
// text stays; a new member stays unregistered until it gets a Field line.
void RegisterClassroomDescriptorRecords(Base::Reflection::ModuleBuilder& m) {
  m.Enum<ClassroomLevelIcon>("Velmoor.App.Classroom.ClassroomLevelIcon")
      .Value(ClassroomLevelIcon::Video, "Video")
      .Value(ClassroomLevelIcon::Song, "Song")
      .Value(ClassroomLevelIcon::Task, "Task")
      .Value(ClassroomLevelIcon::Entertainment, "Entertainment");

  using LevelDescriptor = ClassroomLevelDescriptor;
  // Holds what the content says about a level and no progress: Result exists only on the runtime
  // and save levels. A property added here for use at run time needs a counterpart in
  // ClassroomLevelData.
  m.Class<LevelDescriptor>("Velmoor.App.Classroom.ClassroomLevelDescriptor")
      .DefaultConstructor()
      .Field("Id", &LevelDescriptor::Id)
      .Field("BlockId", &LevelDescriptor::BlockId)
      .Field("Icon", &LevelDescriptor::Icon)
      .Field("ComingSoon", &LevelDescriptor::ComingSoon)
      .Field("Just4fun", &LevelDescriptor::Just4fun)
      .Field("Activities", &LevelDescriptor::Activities);
  // Config is the text that names the activity. Properties stays a plain list here, so repeated
  // keys survive loading and are settled later by GetDictionaryProperties.
  m.Class<LevelDescriptor::Activity>("Velmoor.App.Classroom.ClassroomLevelDescriptor.Activity")
      .NestedIn<LevelDescriptor>()
      .DefaultConstructor()
      .Field("Config", &LevelDescriptor::Activity::Config)
      .Field("Properties", &LevelDescriptor::Activity::Properties);
  // NestedIn names the direct owner, Activity, not the outermost descriptor; the dotted name
  // follows the same path.
  m.Class<LevelDescriptor::Activity::Property>(
       "Velmoor.App.Classroom.ClassroomLevelDescriptor.Activity.Property")
      .NestedIn<LevelDescriptor::Activity>()
      .DefaultConstructor()
      .Field("Key", &LevelDescriptor::Activity::Property::Key)
      .Field("Value", &LevelDescriptor::Activity::Property::Value);

  using SectionDescriptor = ClassroomSectionDescriptor;
  // There is no Id among the fields: GetSectionDataConfig finds a section descriptor by its Type,
  // so two descriptors with one Type leave the second out of reach.
  m.Class<SectionDescriptor>("Velmoor.App.Classroom.ClassroomSectionDescriptor")
      .DefaultConstructor()
      .Field("Type", &SectionDescriptor::Type)
      .Field("Blocks", &SectionDescriptor::Blocks);
  // The four fields recur in ClassroomBlockData, which adds CurrentGoals and Completed for
  // progress.
  m.Class<SectionDescriptor::Block>("Velmoor.App.Classroom.ClassroomSectionDescriptor.Block")
      .NestedIn<SectionDescriptor>()
      .DefaultConstructor()
      .Field("Id", &SectionDescriptor::Block::Id)
      .Field("SectionId", &SectionDescriptor::Block::SectionId)
      .Field("CompleteLevelStarPercent", &SectionDescriptor::Block::CompleteLevelStarPercent)
      .Field("Levels", &SectionDescriptor::Block::Levels);

  using ListDescriptor = ClassroomSectionListDescriptor;
  // Lists sections by Type and ComingSoon alone. The runtime list entry registered below carries
  // more, among it an Id and BlocksCompleted.
  m.Class<ListDescriptor>("Velmoor.App.Classroom.ClassroomSectionListDescriptor")
      .DefaultConstructor()
      .Field("Sections", &ListDescriptor::Sections);
  m.Class<ListDescriptor::Section>("Velmoor.App.Classroom.ClassroomSectionListDescriptor.Section")
      .NestedIn<ListDescriptor>()
      .DefaultConstructor()
      .Field("Type", &ListDescriptor::Section::Type)
      .Field("ComingSoon", &ListDescriptor::Section::ComingSoon);
}

void RegisterClassroomConfigAssets(Base::Reflection::ModuleBuilder& m) {
  Quarn::Engine::RegisterAssetReference<ClassroomSectionMapConfig>(m);

  // No section id is registered here, because the asset's own name serves as one: GetSectionConfig
  // compares Name(), and GetSectionMapData copies it into SectionId. Renaming the asset therefore
  // changes which section it answers for.
  m.Class<ClassroomSectionConfig>("Velmoor.App.Classroom.ClassroomSectionConfig")
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .DefaultConstructor()
      .Field("MapVersion", &ClassroomSectionConfig::MapVersion)
      .Field("Bundle", &ClassroomSectionConfig::Bundle)
      .Field("SectionConfigRef", &ClassroomSectionConfig::SectionConfigRef)
      .Field("Blocks", &ClassroomSectionConfig::Blocks)
      .Field("GoalGreeting", &ClassroomSectionConfig::GoalGreeting)
      .Field("IdealGoalGreeting", &ClassroomSectionConfig::IdealGoalGreeting)
      .Field("Goals", &ClassroomSectionConfig::Goals);
  // GetGoal looks a goal up by Id in list order, so Ids should be unique within a section.
  m.Class<ClassroomSectionConfig::Goal>("Velmoor.App.Classroom.ClassroomSectionConfig.Goal")
      .NestedIn<ClassroomSectionConfig>()
      .DefaultConstructor()
      .Field("Id", &ClassroomSectionConfig::Goal::Id)
      .Field("Icon", &ClassroomSectionConfig::Goal::Icon)
      .Field("TitleTid", &ClassroomSectionConfig::Goal::TitleTid)
      .Field("AudioId", &ClassroomSectionConfig::Goal::AudioId);

  using Collected = ClassroomSectionsFolderCollector::Collected;
  // Registered without a name or a constructor, as it serves here only as the base that gives the
  // collector its three fields. Static functions supply the member pointers instead of direct
  // member access.
  m.Class<Collected>()
      .Base<Quarn::Engine::ScriptableObjectLocationAware>()
      .Field("_subFolder", Collected::SubFolderField())
      .Field("_searchOption", Collected::SearchOptionField())
      .Field("_assets", Collected::AssetsField());
  // Adds no fields of its own; what it stores comes from the base registered just above.
  // GetSectionConfig searches the assets it has collected.
  m.Class<ClassroomSectionsFolderCollector>(
       "Velmoor.App.Classroom.ClassroomSectionsFolderCollector")
      .Base<Collected>()
      .DefaultConstructor();

  // Registered names keep the leading underscore where the member has one, so both spellings occur
  // side by side. A missing _sectionsCollector is tolerated by GetSectionConfig, which then finds
  // no section. SectionsDataConfigs holds the descriptors that GetSectionDataConfig scans.
  m.Class<ClassroomConfig>("Velmoor.App.Classroom.ClassroomConfig")
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .DefaultConstructor()
      .Field("_listViewPrefab", &ClassroomConfig::_listViewPrefab)
      .Field("_mapViewPrefab", &ClassroomConfig::_mapViewPrefab)
      .Field("_sectionsCollector", &ClassroomConfig::_sectionsCollector)
      .Field("VideoServerUrl", &ClassroomConfig::VideoServerUrl)
      .Field("VideoTutorialServerUrl", &ClassroomConfig::VideoTutorialServerUrl)
      .Field("VideoView", &ClassroomConfig::VideoView)
      .Field("_commonActivitiesBundles", &ClassroomConfig::_commonActivitiesBundles)
      .Field("DisableNotifications", &ClassroomConfig::DisableNotifications)
      .Field("Pushs", &ClassroomConfig::Pushs)
      .Field("SectionsListConfig", &ClassroomConfig::SectionsListConfig)
      .Field("SectionsDataConfigs", &ClassroomConfig::SectionsDataConfigs);
  m.Class<ClassroomConfig::Push>("Velmoor.App.Classroom.ClassroomConfig.Push")
      .NestedIn<ClassroomConfig>()
      .DefaultConstructor()
      .Field("Days", &ClassroomConfig::Push::Days)
      .Field("TitleTid", &ClassroomConfig::Push::TitleTid)
      .Field("MessageTid", &ClassroomConfig::Push::MessageTid);
}

void RegisterClassroomMapLayoutRecords(Base::Reflection::ModuleBuilder& m) {
  using BlockData = ClassroomSectionMapBlockData;
  // One block's layout, stored as the Data of its block config. GetSectionMapData copies the whole
  // record, so a field added here reaches the map data without further code.
  m.Class<BlockData>("Velmoor.App.Classroom.ClassroomSectionMapBlockData")
      .DefaultConstructor()
      .Field("Id", &BlockData::Id)
      .Field("Tiles", &BlockData::Tiles)
      .Field("Environment", &BlockData::Environment)
      .Field("Levels", &BlockData::Levels);
  // Unknown is registered like the other types, so a level holding it still has a name to be
  // written under.
  m.Enum<BlockData::LevelType>("Velmoor.App.Classroom.ClassroomSectionMapBlockData.LevelType")
      .NestedIn<BlockData>()
      .Value(BlockData::LevelType::Unknown, "Unknown")
      .Value(BlockData::LevelType::Required, "Required")
      .Value(BlockData::LevelType::Preassesment, "Preassesment")
      .Value(BlockData::LevelType::Exam, "Exam");
  // Carries a level's place on the map and none of its activities; those belong to
  // ClassroomLevelDescriptor and ClassroomLevelData.
  m.Class<BlockData::Level>("Velmoor.App.Classroom.ClassroomSectionMapBlockData.Level")
      .NestedIn<BlockData>()
      .DefaultConstructor()
      .Field("Id", &BlockData::Level::Id)
      .Field("PreviousLevelId", &BlockData::Level::PreviousLevelId)
      .Field("Title", &BlockData::Level::Title)
      .Field("Type", &BlockData::Level::Type)
      .Field("Position", &BlockData::Level::Position)
      .Field("Road", &BlockData::Level::Road);
  m.Class<BlockData::EnvironmentItem>(
       "Velmoor.App.Classroom.ClassroomSectionMapBlockData.EnvironmentItem")
      .NestedIn<BlockData>()
      .DefaultConstructor()
      .Field("Id", &BlockData::EnvironmentItem::Id)
      .Field("Order", &BlockData::EnvironmentItem::Order)
      .Field("Position", &BlockData::EnvironmentItem::Position)
      .Field("Scale", &BlockData::EnvironmentItem::Scale)
      .Field("Rotate", &BlockData::EnvironmentItem::Rotate);
  // Assembled by GetSectionMapData: Version comes from the section config's MapVersion, SectionId
  // from its asset name, and Blocks from the block configs that are not held back.
  m.Class<ClassroomSectionMapData>("Velmoor.App.Classroom.ClassroomSectionMapData")
      .DefaultConstructor()
      .Field("Version", &ClassroomSectionMapData::Version)
      .Field("SectionId", &ClassroomSectionMapData::SectionId)
      .Field("Blocks", &ClassroomSectionMapData::Blocks);
}

void RegisterClassroomRuntimeRecords(Base::Reflection::ModuleBuilder& m) {
  // The descriptor's fields plus Result. CompleteSectionBlock reads a Result below 0 as unfinished
  // and raises it to 0, so 0 already counts as done.
  m.Class<ClassroomLevelData>("Velmoor.App.Classroom.ClassroomLevelData")
      .DefaultConstructor()
      .Field("Id", &ClassroomLevelData::Id)
      .Field("BlockId", &ClassroomLevelData::BlockId)
      .Field("Icon", &ClassroomLevelData::Icon)
      .Field("ComingSoon", &ClassroomLevelData::ComingSoon)
      .Field("Just4fun", &ClassroomLevelData::Just4fun)
      .Field("Result", &ClassroomLevelData::Result)
      .Field("Activities", &ClassroomLevelData::Activities);
  // Completed is stored in its own right and not worked out from the levels, so code that changes
  // level results has to set it as well.
  m.Class<ClassroomBlockData>("Velmoor.App.Classroom.ClassroomBlockData")
      .DefaultConstructor()
      .Field("Id", &ClassroomBlockData::Id)
      .Field("SectionId", &ClassroomBlockData::SectionId)
      .Field("CompleteLevelStarPercent", &ClassroomBlockData::CompleteLevelStarPercent)
      .Field("Levels", &ClassroomBlockData::Levels)
      .Field("CurrentGoals", &ClassroomBlockData::CurrentGoals)
      .Field("Completed", &ClassroomBlockData::Completed);
  m.Class<ClassroomSectionData>("Velmoor.App.Classroom.ClassroomSectionData")
      .DefaultConstructor()
      .Field("Id", &ClassroomSectionData::Id)
      .Field("Type", &ClassroomSectionData::Type)
      .Field("Blocks", &ClassroomSectionData::Blocks);
  using ListData = ClassroomSectionsListData;
  m.Class<ListData>("Velmoor.App.Classroom.ClassroomSectionsListData")
      .DefaultConstructor()
      .Field("Sections", &ListData::Sections);
  // A list entry describes a section without its levels, so the list can be held apart from the
  // full ClassroomSectionData.
  m.Class<ListData::SectionData>("Velmoor.App.Classroom.ClassroomSectionsListData.SectionData")
      .NestedIn<ListData>()
      .DefaultConstructor()
      .Field("Id", &ListData::SectionData::Id)
      .Field("Type", &ListData::SectionData::Type)
      .Field("AppVersion", &ListData::SectionData::AppVersion)
      .Field("ComingSoon", &ListData::SectionData::ComingSoon)
      .Field("ComingSoonTid", &ListData::SectionData::ComingSoonTid)
      .Field("BlocksCompleted", &ListData::SectionData::BlocksCompleted);
  m.Enum<TutorialStep>("Velmoor.App.Classroom.TutorialStep")
      .Value(TutorialStep::ShowIslandAndFirstVideo, "ShowIslandAndFirstVideo")
      .Value(TutorialStep::ShowNextLevelAndPreactivity, "ShowNextLevelAndPreactivity")
      .Value(TutorialStep::Completed, "Completed");
}

void RegisterClassroomSaveRecords(Base::Reflection::ModuleBuilder& m) {
  using Save = ClassroomSaveData;
  // Sections is keyed by section id and may be absent, as may the Blocks of a section; the debug
  // pages test both before use.
  m.Class<Save>("Velmoor.App.Classroom.ClassroomSaveData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("SaveTransfered", &Save::SaveTransfered)
      .Field("Sections", &Save::Sections)
      .Field("TutorialStep", &Save::TutorialStep);
  m.Class<Save::Section>("Velmoor.App.Classroom.ClassroomSaveData.Section")
      .NestedIn<Save>()
      .DefaultConstructor()
      .Field("Id", &Save::Section::Id)
      .Field("Blocks", &Save::Section::Blocks);
  // Has no Id because the block id is the key in its section's Blocks. A save section, by
  // contrast, carries an Id besides its key.
  m.Class<Save::Block>("Velmoor.App.Classroom.ClassroomSaveData.Block")
      .NestedIn<Save>()
      .DefaultConstructor()
      .Field("Completed", &Save::Block::Completed)
      .Field("Goals", &Save::Block::Goals)
      .Field("Levels", &Save::Block::Levels);
  // Only the result goes into the save. Icon, flags and activities are left out, so a saved level
  // means nothing without the content it belongs to.
  m.Class<Save::Level>("Velmoor.App.Classroom.ClassroomSaveData.Level")
      .NestedIn<Save>()
      .DefaultConstructor()
      .Field("Result", &Save::Level::Result);
}

}  // namespace

// Converters go into Base::Json and take no module, while the record functions all write to the
// builder they are given.
void RegisterClassroomDataTypes(Base::Reflection::ModuleBuilder& module) {
  // Each value type needs its own call: an OrderedMap of, say, integers would not get the pair
  // format from the two lines here.
  RegisterClassroomOrderedMapConverter<bool>();
  RegisterClassroomOrderedMapConverter<std::string>();
  RegisterClassroomDescriptorRecords(module);
  RegisterClassroomConfigAssets(module);
  RegisterClassroomMapLayoutRecords(module);
  RegisterClassroomRuntimeRecords(module);
  RegisterClassroomSaveRecords(module);
}

}  // namespace Velmoor::App::Classroom::detail
