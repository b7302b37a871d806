#pragma once
// The localisation tests' fixture: a fresh localiser per test over a configuration made in code,
// background jobs that run when a lookup waits (or when the test says), a device locale of
// "en-US", and helpers that write text tables among the streaming assets, the resources or the
// data folder.

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "framework/storage/localization/LocalizatorWorker.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Engine::Localization::Testing {

// Queues jobs; a wait (Sleep) runs the queue unless the test holds it.
class ManualWorker final : public LocalizatorWorker {
 public:
  void Run(std::function<void()> job) override { jobs.push_back(std::move(job)); }
  void Sleep(std::chrono::milliseconds) override {
    ++sleeps;
    if (!held) RunAll();
  }
  // Runs every queued job, also those queued meanwhile; the number run.
  int RunAll() {
    int count = 0;
    while (!jobs.empty()) {
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      job();
      ++count;
    }
    return count;
  }

  std::deque<std::function<void()>> jobs;
  int sleeps = 0;
  bool held = false;
};

// Key, English (en), Portuguese (pt), Arabic (ar, right to left) with three keys.
extern const char* const kSampleTable;

class LocalizationTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void WriteFile(const std::filesystem::path& file, const std::string& text);
  static std::string ReadFile(const std::filesystem::path& file);
  static std::filesystem::path StreamingAssets();
  static std::filesystem::path ResourcesFolder();

  // A provider of the configuration whose embedded table is the streaming asset `name` (written
  // with `text` unless that is empty).
  Platform::Ref<CsvLocalizatorTextsProvider> AddStreamingTable(const std::string& id,
                                                               const std::string& name,
                                                               const std::string& text);
  // The same over a text asset of the resources at `path` (without extension, ".csv" written).
  Platform::Ref<CsvLocalizatorTextsProvider> AddResourceTable(const std::string& id,
                                                              const std::string& path,
                                                              const std::string& text);
  void AddProvider(const Platform::Ref<Platform::ScriptableObject>& provider);

  std::shared_ptr<ManualWorker> worker_;
  Platform::Ref<LocalizatorConfig> config_;

 private:
  std::vector<Platform::Ref<Platform::ScriptableObject>> providers_;
};

}  // namespace Quarn::Engine::Localization::Testing
