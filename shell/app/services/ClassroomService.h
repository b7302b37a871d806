#pragma once
// The classroom's service until the curriculum is part of the app: the classroom has no saved
// progress here, so there is nothing to reset (a reset is logged as such). Made at start-up as a
// start service, reachable as IClassroomService.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

class ClassroomService final : public Quarn::Service::ServiceBase, public IClassroomService {
 public:
  ClassroomService() = default;
  std::string LanguageName() override { return "english"; }
  std::string SectionName() override { return {}; }
  bool CanSkipActivity() override { return false; }
  bool CanStartWorkOnMistakes() override { return true; }
  Platform::Ref<ClassroomActivityConfig> ActivityConfig() override { return {}; }
  Platform::Ref<Platform::GameObject> VideoView() override { return {}; }
  std::string VideoServerUrl() override { return {}; }
  std::string VideoTutorialServerUrl() override { return {}; }
  void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>&) override {}
  bool IsLevelCompleted(const std::string&) override { return false; }
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string&, bool) override {
    return {};
  }
  void PlaySound(const std::string&) override {}
  bool HasSavedData() override { return false; }
  void ResetProgress() override;
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    return activityCompleted_;
  }
  std::optional<std::string> LogName() const override { return "ClassroomService"; }

 private:
  // The least classroom runs no activities.
  Base::Event<const std::string&, std::int32_t, bool> activityCompleted_;
};

}  // namespace Velmoor::App::Classroom
