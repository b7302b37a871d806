#pragma once
// The classroom service over the app's account and storage in the test's data folder: a
// "Math" section record made in code and stored as the current section, so that the service's
// progress operations run on it and write the real save file "classroom_save_data.json".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomSaveData.h"
#include "classroom/core/ClassroomService.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/support/LogCapture.h"

namespace Velmoor::App::Classroom::Testing {

using LevelType = ClassroomSectionMapBlockData::LevelType;

class ClassroomCoreTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    ClassroomGameStateReset();
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  }
  void TearDown() override {
    ClassroomGameStateReset();
    service.reset();
    ShellAppTest::TearDown();
  }
  // The account and the classroom service in the "Permanent" layer, initialised.
  void StartService() {
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    service = layer->Add<ClassroomService>(std::make_shared<ClassroomService>());
    layer->Initialize();
  }
  // The game state's kept service and hooks back to the app's.
  static void ClassroomGameStateReset() {
    ClassroomGameState::ResetService();
    ClassroomGameState::MainMenuStateFactory = nullptr;
    ClassroomGameState::SectionsListFactory = nullptr;
    ClassroomGameState::SectionMapFactory = nullptr;
    ClassroomGameState::LevelFactory = nullptr;
    ClassroomService::RunningLevelLocalizedBundle = nullptr;
    ClassroomService::RunningLevelSectionName = nullptr;
  }

  // A block "B1" of the current section "Math" whose levels follow each other on one road, each
  // with its map type and result.
  struct LevelSpec {
    std::string Id;
    LevelType Type = LevelType::Required;
    std::int32_t Result = -1;
  };
  std::shared_ptr<ClassroomBlockData> StoreBlock(const std::vector<LevelSpec>& levels) {
    auto section = std::make_shared<ClassroomSectionData>();
    section->Id = section->Type = "Math";
    auto block = std::make_shared<ClassroomBlockData>();
    block->Id = "B1";
    block->SectionId = "Math";
    std::shared_ptr<ClassroomLevelData> previous;
    for (const LevelSpec& spec : levels) {
      auto level = std::make_shared<ClassroomLevelData>();
      level->Id = spec.Id;
      level->BlockId = "B1";
      level->Result = spec.Result;
      level->MapLevel = std::make_shared<ClassroomSectionMapBlockData::Level>();
      level->MapLevel->Id = spec.Id;
      level->MapLevel->Type = spec.Type;
      level->PreviousLevelData = previous;
      if (previous) previous->NextLevelData = level;
      block->Levels.push_back(level);
      previous = level;
    }
    section->Blocks.push_back(block);
    service->LocalData()->UpdateSectionData(section);
    service->LocalData()->UpdateCurrentSectionIdAndBlockId("Math", "B1");
    return block;
  }
  // A main configuration listing "Math" with blocks B1 and B2 (no levels).
  void UseMathConfig() {
    auto config = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
    config->SectionsListConfig.Sections.push_back({"Math", false});
    ClassroomSectionDescriptor math;
    math.Type = "Math";
    math.Blocks = {ClassroomSectionDescriptor::Block{"B1", "Math", 60, {}},
                   ClassroomSectionDescriptor::Block{"B2", "Math", 60, {}}};
    config->SectionsDataConfigs = {math};
    service->SetConfig(config);
  }
  static std::vector<std::int32_t> Results(const ClassroomBlockData& block) {
    std::vector<std::int32_t> results;
    for (const auto& level : block.Levels) results.push_back(level->Result);
    return results;
  }
  static std::filesystem::path SaveFile() {
    return Platform::Application::PersistentDataPath() / "classroom_save_data.json";
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The saved result of a level of "Math"/"B1"; -2 when the save has no such level.
  std::int32_t SavedResult(const std::string& levelId) {
    const auto data = service->Data();
    if (!data || !data->Sections) return -2;
    const auto section = data->Sections->find("Math");
    if (section == data->Sections->end() || !section->second.Blocks) return -2;
    const auto block = section->second.Blocks->find("B1");
    if (block == section->second.Blocks->end() || !block->second.Levels) return -2;
    const auto level = block->second.Levels->find(levelId);
    return level == block->second.Levels->end() ? -2 : level->second.Result;
  }

  // The captured lines joined, one per line.
  static std::string LogText(const Platform::Testing::LogCapture& log) {
    std::string text;
    for (const std::string& line : log.Messages()) text += line + "\n";
    return text;
  }
  static bool Logged(const Platform::Testing::LogCapture& log, const std::string& part) {
    return LogText(log).find(part) != std::string::npos;
  }

  std::shared_ptr<FunvaleAccount> account;
  std::shared_ptr<ClassroomService> service;
};

}  // namespace Velmoor::App::Classroom::Testing
