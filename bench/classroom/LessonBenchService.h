#pragma once
// What a headless lesson benchmark needs of the classroom: a service that loads no phrases (a
// spoken number is a request that ends at once) and hands out the benchmark's activity
// configuration.

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/GameObject.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom::Bench {

class LessonBenchService final : public Quarn::Service::ServiceBase, public IClassroomService {
 public:
  std::string LanguageName() override { return "english"; }
  std::string SectionName() override { return "math"; }
  bool HasSavedData() override { return false; }
  bool CanSkipActivity() override { return false; }
  bool CanStartWorkOnMistakes() override { return true; }
  Platform::Ref<ClassroomActivityConfig> ActivityConfig() override { return config; }
  Platform::Ref<Platform::GameObject> VideoView() override { return {}; }
  std::string VideoServerUrl() override { return {}; }
  std::string VideoTutorialServerUrl() override { return {}; }
  void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>&) override {}
  bool IsLevelCompleted(const std::string&) override { return false; }
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string&, bool) override {
    return {};
  }
  void PlaySound(const std::string&) override {}
  void ResetProgress() override {}
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    return completed_;
  }

  Platform::Ref<ClassroomActivityConfig> config;

 private:
  Base::Event<const std::string&, std::int32_t, bool> completed_;
};

}  // namespace Velmoor::App::Classroom::Bench
