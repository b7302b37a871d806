#pragma once
// The headless test fixture: a fresh engine per test with everything static reset (time, random
// seeded with 1, scenes, screen 1920x1080, English, application folders in a temporary folder that
// is removed afterwards, preferences in memory), a manual real clock advanced by Step, and the
// engine log recorded (logged errors fail nothing by themselves; the log is printed when a test
// fails).
//
// Its engine has the app's extensions (App::PlatformExtensions, app/Extensions.cpp) with the
// preferences in memory. A fixture that needs fewer passes a named subset to the constructor,
// e.g. EngineTest(PlatformExtensions().Only({"Tweens"})), or a list of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::Testing {

struct LogLine {
  LogType type;
  std::string message;
};

class EngineTest : public ::testing::Test {
 public:
  // The app's extension list as the fixture installs it (preferences in memory).
  static ExtensionList PlatformExtensions();

 protected:
  EngineTest();
  explicit EngineTest(ExtensionList extensions);
  ~EngineTest() override;
  void SetUp() override;
  void TearDown() override;

  Engine& World() { return *engine_; }

  // Frames of `dt` seconds; the real clock advances with them.
  void Step(int frames = 1, float dt = 1.0f / 60.0f);
  // Frames of `dt` until at least `seconds` have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
  void AdvanceRealtime(double seconds) { realtime_ += seconds; }

  std::vector<LogLine> LogLines() const;
  void ClearLog();
  // Lines containing `text` (of `type`, when given).
  int CountLog(std::string_view text, std::optional<LogType> type = std::nullopt) const;
  ::testing::AssertionResult ExpectLog(std::string_view text,
                                       std::optional<LogType> type = std::nullopt) const;
  ::testing::AssertionResult ExpectNoErrors() const;

  const std::filesystem::path& TempFolder() const { return temp_; }

  Ref<GameObject> CreateObject(std::string name, Ref<Transform> parent = {}, bool rect = false);
  template <class T>
  Ref<T> CreateWith(std::string name, Ref<Transform> parent = {}) {
    return CreateObject(std::move(name), parent)->AddComponent<T>();
  }

 private:
  class Recorder;
  std::unique_ptr<Recorder> recorder_;
  ExtensionList extensions_;
  std::unique_ptr<Engine> engine_;
  std::filesystem::path temp_;
  double realtime_ = 0;
};

}  // namespace Platform::Testing
