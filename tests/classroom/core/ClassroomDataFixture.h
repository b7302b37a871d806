/*
 * Builds one curriculum in two parallel forms: descriptors, which say what a level contains, and
 * block maps, which say where it stands on a road. Level and block ids are what the two have in
 * common, so a level present in one form but not in the other stays without a map place.
 * MakeMathCurriculum puts both together and leaves the result in config_ and mathConfig_, where
 * derived tests read it or alter it before loading.
 */
#pragma once
// A small curriculum for the classroom data tests: a main configuration with a sections list,
// section descriptors and section configs whose block configs carry map layouts, all made in
// code on the headless engine.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {

using DataMapLevelType = ClassroomSectionMapBlockData::LevelType;

// One place on a block's map: id, previous level id, type.
struct MapPlace {
  std::string Id;
  // A place that names itself here, such as {"L1", "L1"}, starts its road. {"L2", "L1"} follows
  // L1.
  std::string PreviousLevelId;
  DataMapLevelType Type = DataMapLevelType::Required;
};

class ClassroomDataFixture : public Platform::Testing::EngineTest {
 protected:
  static Platform::Ref<ClassroomSectionMapBlockConfig> MakeBlockConfig(
      const std::string& blockId, const std::vector<MapPlace>& levels,
      bool comingSoon = false) {
    auto block = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapBlockConfig>();
    block->Data.Id = blockId;
    block->CommingSoon = comingSoon;
    for (const MapPlace& place : levels) {
      auto level = std::make_shared<ClassroomSectionMapBlockData::Level>();
      level->Id = place.Id;
      level->PreviousLevelId = place.PreviousLevelId;
      level->Type = place.Type;
      block->Data.Levels.push_back(level);
    }
    return block;
  }

  static Platform::Ref<ClassroomSectionConfig> MakeSectionConfig(
      const std::string& name, std::vector<Platform::Ref<ClassroomSectionMapBlockConfig>> blocks,
      const std::string& bundle = "math") {
    auto config = Platform::ScriptableObject::CreateInstance<ClassroomSectionConfig>();
    // The object's name carries the section type. No other member set here does, so it has to
    // equal the type used in the sections list and descriptor.
    config->SetName(name);
    config->Bundle = bundle;
    config->MapVersion = 7;
    config->Blocks = std::move(blocks);
    return config;
  }

  // Activities get numbers from 1: with activities = 2 their "number" values are "1" and "2". No
  // activity id is set here; the loaded records show ids such as "L1Activity02".
  static ClassroomLevelDescriptor Level(const std::string& id, const std::string& blockId,
                                        int activities = 1) {
    ClassroomLevelDescriptor level;
    level.Id = id;
    level.BlockId = blockId;
    for (int i = 0; i < activities; ++i) {
      ClassroomLevelDescriptor::Activity activity;
      activity.Config = "MathMakeMathrackOneMoreOneLess";
      // Keep "number" before "maxNumber": the read-back test checks the properties by position.
      activity.Properties = {{"number", std::to_string(i + 1)}, {"maxNumber", "10"}};
      level.Activities.push_back(activity);
    }
    return level;
  }

  static ClassroomSectionDescriptor::Block Block(const std::string& id,
                                                 std::vector<ClassroomLevelDescriptor> levels,
                                                 const std::string& sectionId = "Math") {
    ClassroomSectionDescriptor::Block block;
    block.Id = id;
    block.SectionId = sectionId;
    block.CompleteLevelStarPercent = 60;
    block.Levels = std::move(levels);
    return block;
  }

  // A main configuration listing `sections` (type, coming soon), with the descriptors and the
  // section configs given.
  static Platform::Ref<ClassroomConfig> MakeConfig(
      const std::vector<std::pair<std::string, bool>>& sections,
      std::vector<ClassroomSectionDescriptor> descriptors,
      const std::vector<Platform::Ref<ClassroomSectionConfig>>& sectionConfigs) {
    auto config = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
    for (const auto& [type, comingSoon] : sections)
      config->SectionsListConfig.Sections.push_back({type, comingSoon});
    config->SectionsDataConfigs = std::move(descriptors);
    auto collector = Platform::ScriptableObject::CreateInstance<ClassroomSectionsFolderCollector>();
    collector->SetItems(sectionConfigs);
    config->_sectionsCollector = collector;
    return config;
  }

  // The usual curriculum: "Math" with B1 (L1 → L2 → exam E1) and B2 (L3), and a coming-soon
  // "Reading".
  void MakeMathCurriculum(bool secondBlockComingSoon = false) {
    ClassroomSectionDescriptor math;
    math.Type = "Math";
    // L1 has two activities so that a test can look at an entry beyond the first.
    math.Blocks = {Block("B1", {Level("L1", "B1", 2), Level("L2", "B1"), Level("E1", "B1")}),
                   Block("B2", {Level("L3", "B2")})};
    // Kept as a member so that a test can check that the list holds this very object. The
    // coming-soon flag goes to B2's map config alone; the descriptor above still lists L3.
    mathConfig_ = MakeSectionConfig(
        "Math",
        {MakeBlockConfig("B1", {{"L1", "L1"}, {"L2", "L1"}, {"E1", "L2", DataMapLevelType::Exam}}),
         MakeBlockConfig("B2", {{"L3", "L3", DataMapLevelType::Exam}}, secondBlockComingSoon)});
    config_ = MakeConfig({{"Math", false}, {"Reading", true}}, {math}, {mathConfig_});
  }

  // Loaders and stores in the tests fetch this through a callback, so replacing it affects their
  // later reads.
  Platform::Ref<ClassroomConfig> config_;
  Platform::Ref<ClassroomSectionConfig> mathConfig_;
};

}  // namespace Velmoor::App::Classroom::Testing
