// The shipped video lesson: its descriptor and view in their bundles, the level screen's player
// view in the main configuration, the video roots on the development backend (and on the run's
// backend once --backend moves it), and the math map's video level, whose clips and subtitles
// are files the development backend serves.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/video/ClassroomActivityVideoView.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "onboarding/video/VideoPlayerView.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "tests/classroom/content/ShippedBundles.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Classroom {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

constexpr const char* kVideoLevel = "MathBlock1Video";
constexpr const char* kServerRoot = "http://127.0.0.1:8480/videos/Classroom/";

class VideoContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The folder's bundle, packed as the build packs it and loaded into memory (once).
  Ref<Platform::AssetBundle> Load(const std::string& name) { return shipped_.Load(name); }
  // The main configuration, with the other main bundle loaded first (each names the other's).
  Ref<ClassroomConfig> Config() {
    if (!Load(ClassroomService::ClassroomMainFV)) return {};
    const auto main = Load(ClassroomService::ClassroomMain);
    return main ? main->LoadAsset<ClassroomConfig>("Assets/AssetBundle/" +
                                                   std::string(ClassroomService::ConfigPath))
                : Ref<ClassroomConfig>{};
  }
  Ref<ClassroomActivityDescriptor> VideoDescriptor() {
    if (!Config()) return {};
    const auto config =
        Load(ClassroomService::ClassroomMainFV)
            ->LoadAsset<ClassroomActivityConfig>(ClassroomService::ActivityConfigPath);
    if (!config || !config->_activitiesCollector) return {};
    for (const auto& descriptor : config->_activitiesCollector->Items())
      if (descriptor && descriptor->Name() == "Video") return descriptor;
    return {};
  }
  static const ClassroomLevelDescriptor* FindLevel(const ClassroomConfig& config,
                                                   const std::string& id) {
    for (const auto& section : config.SectionsDataConfigs)
      for (const auto& block : section.Blocks)
        for (const auto& level : block.Levels)
          if (level.Id == id) return &level;
    return nullptr;
  }

  Testing::ShippedBundles shipped_;
};

TEST_F(VideoContentTest, TheVideoDescriptorNamesItsBundleAndTheLessonsView) {
  const auto descriptor = VideoDescriptor();
  ASSERT_TRUE(descriptor);
  EXPECT_EQ(descriptor->_mainBundle, "classroom-activity-video");
  EXPECT_EQ(descriptor->_view.BundleName(), "classroom-activity-video");
  const auto bundle = Load("classroom-activity-video");
  ASSERT_TRUE(bundle);
  const auto view = bundle->LoadAsset<Platform::GameObject>(descriptor->_view.Path());
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->GetComponent<ClassroomActivityVideoView>());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VideoContentTest, TheMainConfigurationHoldsThePlayerViewAndTheBackendsVideoRoots) {
  const auto config = Config();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->VideoServerUrl, kServerRoot);
  EXPECT_EQ(config->VideoTutorialServerUrl, kServerRoot);
  ASSERT_TRUE(config->VideoView);
  const auto copy = Platform::Object::Instantiate(config->VideoView);
  ASSERT_TRUE(copy);
  const auto view = copy->GetComponentInChildren<Video::VideoPlayerView>(true);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->_videoPlayer && view->_subtitlesToggle && view->_upperTitleText);
  Step();
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(VideoContentTest, TheVideoRootsFollowTheRunsBackend) {
  const auto config = Config();
  ASSERT_TRUE(config);
  const auto app = ::Velmoor::App::Config::Instance();
  ASSERT_TRUE(app);
  const Ref<EnvSpecificConfig> previous = app->EnvConfig();
  const auto development = Platform::Resources::Load<EnvSpecificConfig>("Configs/EnvDevelopment");
  ASSERT_TRUE(development);
  const auto env = Platform::Object::Instantiate(development);
  app->SetEnvConfig(env);
  auto service = std::make_shared<ClassroomService>();
  service->SetConfig(config);
  EXPECT_EQ(service->VideoServerUrl(), kServerRoot) << "no --backend: as configured";
  env->UseBackend("http://127.0.0.1:40124/api/");
  EXPECT_EQ(service->VideoServerUrl(), "http://127.0.0.1:40124/videos/Classroom/");
  EXPECT_EQ(service->VideoTutorialServerUrl(), "http://127.0.0.1:40124/videos/Classroom/");
  app->SetEnvConfig(previous);
}

// A level of its own road, away from the first lesson's road to the placement test, with one
// video lesson whose every address is a file of the development backend's videos.
TEST_F(VideoContentTest, TheMathMapsVideoLevelPlaysClipsTheBackendServes) {
  const auto config = Config();
  ASSERT_TRUE(config);
  const ClassroomLevelDescriptor* level = FindLevel(*config, kVideoLevel);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Icon, ClassroomLevelIcon::Video);
  ASSERT_EQ(level->Activities.size(), 1u);
  const auto& activity = level->Activities.front();
  EXPECT_EQ(activity.Config, "Video");
  std::map<std::string, std::string> properties;
  for (const auto& property : activity.Properties) properties[property.Key] = property.Value;
  EXPECT_FALSE(properties["titleKey"].empty());
  const fs::path served = fs::path(FUNVALE_CONTENT_DIR) / "Server" / "Videos" / "Classroom";
  for (const char* name : {"quality360", "quality540", "quality720", "subtitles"}) {
    ASSERT_TRUE(properties.contains(name)) << name;
    EXPECT_TRUE(fs::is_regular_file(served / properties[name])) << properties[name];
    EXPECT_GT(fs::file_size(served / properties[name]), 0u) << properties[name];
  }

  Ref<ClassroomSectionMapBlockConfig> block;
  for (const auto& section : config->_sectionsCollector->Items())
    if (section && section->Name() == "Math")
      for (const auto& candidate : section->Blocks)
        if (candidate && candidate->Data.GetLevel(kVideoLevel)) block = candidate;
  ASSERT_TRUE(block);
  // On the first block's road, right after the placement test: it opens once the test was
  // played, so it cannot end the first-run tutorial before that.
  const auto mapLevel = block->Data.GetLevel(kVideoLevel);
  EXPECT_EQ(mapLevel->PreviousLevelId, "MathBlock1Level2");
  EXPECT_EQ(block->Data.GetLevel("MathBlock1Level2")->PreviousLevelId, "MathBlock1Level1");
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Classroom
