#pragma once
// The learning services on the headless engine: an English game layer "WQK" whose storage is the
// game's real settings file in the test's data folder, a stopped clock, and helpers that read
// what reached the file. Restart ends the layer and opens the file anew, as a new app run does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/FileStorageService.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {

class LearningTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "WQK";
  static constexpr const char* kFile = "wordvale-settings.json";

  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    OpenLayer();
  }
  void TearDown() override {
    CloseLayer();
    WordvaleGameState::SetGeneralDescription({});
    EngineTest::TearDown();
  }

  void OpenLayer() {
    storage = std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(kFile);
    Quarn::Service::ServiceContainer::Add(kLayer, storage);
  }
  void CloseLayer() {
    if (Quarn::Service::ServiceContainer::HasLayer(kLayer))
      Quarn::Service::ServiceContainer::Dispose(kLayer);
  }
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> service) {
    return Quarn::Service::ServiceContainer::Add(kLayer, std::move(service));
  }
  void Initialize() { Quarn::Service::ServiceContainer::InitializeLayer(kLayer); }
  void Restart() {
    CloseLayer();
    OpenLayer();
  }

  std::filesystem::path FilePath() const {
    return Platform::Application::PersistentDataPath() / kFile;
  }
  // The settings file as written; null when there is none.
  nlohmann::json File() const {
    std::ifstream in(FilePath());
    if (!in) return nullptr;
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // The stored setting under the key, parsed from its JSON text; null when absent.
  nlohmann::json Stored(const std::string& key) const {
    const nlohmann::json file = File();
    if (!file.is_object() || !file.contains(key)) return nullptr;
    return nlohmann::json::parse(file[key].get<std::string>());
  }
  // Writes the file as a previous run left it.
  void WriteFile(const std::string& text) const {
    std::filesystem::create_directories(FilePath().parent_path());
    std::ofstream(FilePath()) << text;
  }

  Base::ClockOverride clock{Base::DateTime(2026, 12, 30, 10, 0, 0, Base::DateTimeKind::Utc)};
  std::shared_ptr<Code::Lib::Quarn::Storage::FileStorageService> storage;
};

}  // namespace Velmoor::App::Wordvale::Testing
