/*
 * Registers one service object under the IClassroomService interface before each test and keeps a
 * second, concretely typed pointer to it. Code under test reaches the object through the
 * container, while the test sets its answers and reads its records through the fixture's pointer.
 * SetUp makes a new object each time, so records and answers start empty in every test. The object
 * helpers hang new objects under a parent that the test supplies.
 */
#pragma once
// The classroom screens' tests: the app shell's fixture with a recording classroom service in
// the permanent layer (the common sounds it was asked to play, the phrases it was asked to load,
// whether skipping activities is allowed).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/GameObject.h"
#include "shell/app/services/IClassroomService.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Classroom::Testing {

class ScreensRecordingService final : public Quarn::Service::ServiceBase, public IClassroomService {
 public:
  bool CanSkip = false;
  std::vector<std::string> Sounds;
  std::vector<std::string> LoadedPhrases;
  // What LoadLocalizedSound answers per name; none otherwise.
  std::map<std::string, Platform::Ref<Platform::Object>> Phrases;

  std::string LanguageName() override { return "english"; }
  std::string SectionName() override { return "math"; }
  bool HasSavedData() override { return false; }
  bool CanSkipActivity() override { return CanSkip; }
  bool CanStartWorkOnMistakes() override { return true; }
  Platform::Ref<ClassroomActivityConfig> ActivityConfig() override { return {}; }
  Platform::Ref<Platform::GameObject> VideoView() override { return {}; }
  std::string VideoServerUrl() override { return {}; }
  std::string VideoTutorialServerUrl() override { return {}; }
  void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>&) override {}
  bool IsLevelCompleted(const std::string&) override { return false; }
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string& assetName, bool) override {
    // The name is recorded before the lookup, so a request with no entry in Phrases still shows
    // up, and repeated requests show up repeatedly.
    LoadedPhrases.push_back(assetName);
    const auto found = Phrases.find(assetName);
    return found != Phrases.end() ? found->second : Platform::Ref<Platform::Object>();
  }
  void PlaySound(const std::string& assetName) override { Sounds.push_back(assetName); }
  void ResetProgress() override {}
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    // Hands out the member itself, so a handler added by the code under test and a test that
    // raises the event meet on the same object.
    return activityCompleted_;
  }

 private:
  Base::Event<const std::string&, std::int32_t, bool> activityCompleted_;
};

class ScreensFixture : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    service = std::make_shared<ScreensRecordingService>();
    // The cast shares ownership instead of copying, so what a test changes through `service` is
    // what users of the interface see.
    Quarn::Service::ServiceContainer::Add<IClassroomService>(
        Quarn::Service::ServiceContainer::PermanentLayerId,
        std::shared_ptr<IClassroomService>(service));
  }
  void TearDown() override {
    // Gives up only the fixture's share, so the fixture no longer keeps the service alive while
    // the base tears down.
    service.reset();
    ShellAppTest::TearDown();
  }

  // A child object of `parent` (a rect transform under a rect transform).
  Platform::Ref<Platform::GameObject> Child(const std::string& name,
                                            const Platform::Ref<Platform::GameObject>& parent) {
    // The parent is dereferenced here, so it must be a live object.
    return CreateObject(name, parent->Transform(), true);
  }
  template <class T>
  Platform::Ref<T> ChildWith(const std::string& name,
                             const Platform::Ref<Platform::GameObject>& parent) {
    return Child(name, parent)->AddComponent<T>();
  }

  std::shared_ptr<ScreensRecordingService> service;
};

}  // namespace Velmoor::App::Classroom::Testing
