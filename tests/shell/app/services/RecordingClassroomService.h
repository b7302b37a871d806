/*
 * Stands in for the classroom so that tests decide when an activity ends. A test calls
 * CompleteActivity, which notes the activity and then raises the event that code under test
 * subscribed to through the interface. The other interface methods give fixed answers or do
 * nothing, so no saved progress or video is involved. Register makes the class known to the
 * reflection registry under its interface.
 */
#pragma once
// A classroom service for the shell's tests: raises ActivityCompleted when told to and records
// every activity it was told of.

#include <cstdint>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Testing {

class RecordingClassroomService final : public Quarn::Service::ServiceBase,
                                        public Classroom::IClassroomService {
 public:
  std::string LanguageName() override { return "english"; }
  std::string SectionName() override { return {}; }
  bool CanSkipActivity() override { return false; }
  // The one query here that answers true; the other yes-or-no queries of the interface answer
  // false.
  bool CanStartWorkOnMistakes() override { return true; }
  Platform::Ref<Classroom::ClassroomActivityConfig> ActivityConfig() override { return {}; }
  Platform::Ref<Platform::GameObject> VideoView() override { return {}; }
  std::string VideoServerUrl() override { return {}; }
  std::string VideoTutorialServerUrl() override { return {}; }
  void OnPlayTutorialVideo(const Platform::Ref<Classroom::ClassroomActivityBase>&) override {}
  bool IsLevelCompleted(const std::string&) override { return false; }
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string&, bool) override {
    return {};
  }
  void PlaySound(const std::string&) override {}
  bool HasSavedData() override { return false; }
  void ResetProgress() override {}
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    return activityCompleted_;
  }
  // The entry is stored before the event is raised, so a subscriber already finds it in the list.
  // The defaults give "level-1#0"; the completed flag reaches subscribers but is not part of the
  // entry.
  void CompleteActivity(const std::string& levelId = "level-1", std::int32_t index = 0,
                        bool completed = true) {
    completedActivities.push_back(levelId + "#" + std::to_string(index));
    activityCompleted_.Raise(levelId, index, completed);
  }
  // Lets a test see whether anyone is listening, for instance before and after an owner goes away.
  bool HasSubscribers() const { return activityCompleted_.HasSubscribers(); }

  std::vector<std::string> completedActivities;

  // Declared once to the type registry (module "Tests.Classroom").
  static void Register() {
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global to the process, so a repeated call finds the module and returns
    // without adding it twice.
    if (registry.FindModule("Tests.Classroom") != nullptr) return;
    Base::Reflection::ModuleBuilder m =
        registry.AddModule({.fullName = "Tests.Classroom", .references = {"App_Assembly"}});
    m.Class<RecordingClassroomService>("Tests.Classroom.RecordingClassroomService")
        .Base<Quarn::Service::ServiceBase>()
        .Interface<Classroom::IClassroomService>();
  }

 private:
  // Handed out by reference, so subscribers attach to this very object and must not outlive the
  // service with that reference.
  Base::Event<const std::string&, std::int32_t, bool> activityCompleted_;
};

}  // namespace Velmoor::App::Testing
