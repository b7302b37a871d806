#pragma once
// The section map's fixture: the headless engine, a recording fake of the map's neighbours in
// the Permanent service layer, and a map built in code: a map view template (camera with drag and
// bounds, the mascot under the camera, the hand with its hierarchy, the blocks' parent), a block
// template with a plain or a totem marker template, tiles, and a section of blocks "MathBlock1",
// "MathBlock2" whose layout and runtime records are linked as the progress store links them.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapLevelView.h"
#include "classroom/navigation/ClassroomSectionMapTotemLevelView.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "classroom/navigation/ClassroomSectionMapViewController.h"
#include "classroom/navigation/IClassroomSectionMapNeighbours.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Classroom::Testing {

class FakeMapNeighbours final : public Quarn::Service::ServiceBase,
                                public IClassroomSectionMapNeighbours {
 public:
  Platform::Ref<ClassroomConfig> Config;
  Platform::Ref<ClassroomSectionMapConfig> MapConfig;
  std::optional<std::string> SectionId;
  std::optional<std::string> BlockId;
  std::shared_ptr<ClassroomSectionData> Section;
  std::shared_ptr<ClassroomLevelData> LastPlayed;
  std::optional<TutorialStep> Step;
  std::optional<std::string> NewLevel;
  std::map<std::string, ActivityBundles> Descriptors;
  std::set<std::string> CachedBundles;
  float Progress = 0.25f;
  bool Connection = true;
  bool FadeAtOnce = true;

  int Actualized = 0, NotificationsCleared = 0, CheckConnectionWindows = 0, WindowsOpened = 0;
  std::vector<std::string> ForcedDownloads, Pushes, Phrases, Sounds, NewsShown;
  std::shared_ptr<ClassroomSectionMapViewController> Controller;
  Base::Action<> PendingFade;

  Platform::Ref<ClassroomConfig> MainConfig() override { return Config; }
  void ActualizeCurrentSectionData() override { ++Actualized; }
  std::optional<std::string> CurrentSectionId() override { return SectionId; }
  std::optional<std::string> CurrentBlockId() override { return BlockId; }
  std::shared_ptr<ClassroomSectionData> CurrentSectionDetails() override { return Section; }
  std::shared_ptr<ClassroomLevelData> LastPlayedLevel() override { return LastPlayed; }
  void SetLastPlayedLevel(std::shared_ptr<ClassroomLevelData> level) override {
    LastPlayed = std::move(level);
  }
  Platform::Ref<ClassroomSectionMapConfig> LoadMapConfig(
      const Platform::Ref<ClassroomSectionConfig>&) override {
    return MapConfig;
  }
  bool IsInTutorialStep(TutorialStep step) override { return Step && *Step == step; }
  void InsertTutorialLevelIfNeeded(const std::shared_ptr<ClassroomLevelData>&) override {}
  std::optional<std::string> GetNewLevelInSection(const std::string&,
                                                  const std::optional<std::string>&) override {
    return NewLevel;
  }
  void SetSectionNewsWasShown(const std::string& sectionId,
                              const std::optional<std::string>& blockId) override {
    NewsShown.push_back(sectionId + "/" + blockId.value_or(""));
  }
  void ClearNotifications() override { ++NotificationsCleared; }
  void SchedulePushForSection(const std::string& sectionId) override { Pushes.push_back(sectionId); }
  std::optional<ActivityBundles> GetActivityBundles(const std::string& config) override {
    const auto it = Descriptors.find(config);
    if (it == Descriptors.end()) return std::nullopt;
    return it->second;
  }
  LoadState GetBundlesState(const std::vector<std::string>& bundleNames) override {
    for (const auto& name : bundleNames)
      if (!CachedBundles.contains(name)) return {{}, Progress};
    return LoadState::CreateAllCachedState();
  }
  void ForceDownloadBundle(const std::string& bundleName) override {
    ForcedDownloads.push_back(bundleName);
  }
  bool IsConnectionAvailable() override { return Connection; }
  void ShowCheckConnection() override { ++CheckConnectionWindows; }
  void PlayLocalizedSound(const std::string& phrase) override { Phrases.push_back(phrase); }
  void PlaySound(const std::string& assetName) override { Sounds.push_back(assetName); }
  Platform::Ref<Quarn::Sound::Sound> MainMusic() override { return {}; }
  void OpenMapWindow(
      Base::Action<const std::shared_ptr<ClassroomSectionMapViewController>&> created) override;
  void FadeOutCover(Base::Action<> faded) override {
    if (FadeAtOnce) {
      faded();
      return;
    }
    PendingFade = std::move(faded);
  }
};

// One level of the test section: its place on the block and its record.
struct TestLevel {
  std::string Id;
  std::string PreviousLevelId;
  float X = 0.0f;
  ClassroomSectionMapBlockData::LevelType Type = ClassroomSectionMapBlockData::LevelType::Required;
  std::int32_t Result = -1;
  ClassroomLevelIcon Icon = ClassroomLevelIcon::Task;
  bool ComingSoon = false;
};

struct TestBlock {
  std::string Id;
  std::vector<std::string> Tiles;
  std::vector<TestLevel> Levels;
};

class SectionMapTest : public Platform::Testing::EngineTest {
 protected:
  enum class MarkerKind { Plain, Totem };

  void SetUp() override;
  void TearDown() override;

  // Tiles "T10" (10.23), "T5" (5), "T8" (8) and the marker kind's template.
  void MakeTemplates(MarkerKind kind);
  // The map view template; its block template is the one MakeTemplates made.
  Platform::Ref<ClassroomSectionMapView> MakeMapViewTemplate();
  // The layout and records of the blocks, linked; the configs for the sub-state.
  void MakeSection(const std::vector<TestBlock>& blocks);
  // The default section: block 1 with levels 1..3 (3 an exam), block 2 with one level.
  void MakeDefaultSection(std::int32_t level1Result = -1, std::int32_t level2Result = -1);
  // A map view made from the template, Init with a recording click action and the layout loaded.
  Platform::Ref<ClassroomSectionMapView> MakeLoadedView(const std::optional<std::string>& blockId);

  std::shared_ptr<ClassroomLevelData> Level(const std::string& id) const;
  // Level activities name "Bananas", whose bundles are "bananas" and "math-common".
  void CacheLevelBundles() { neighbours_->CachedBundles = {"bananas", "math-common", "common"}; }

  // An animator whose controller has the totem's parameters and reactors.
  Platform::Ref<Platform::Animator> MakeTotemAnimator(const Platform::Ref<Platform::Transform>& parent);
  // Raises every reactor of `animator` tagged `tag`.
  static void FireReactors(const Platform::Ref<Platform::Animator>& animator, const std::string& tag);

  std::shared_ptr<FakeMapNeighbours> neighbours_;
  Platform::Ref<Platform::GameObject> templates_;
  Platform::Ref<ClassroomSectionMapBlockView> blockTemplate_;
  Platform::Ref<ClassroomSectionMapLevelBaseView> markerTemplate_;
  Platform::Ref<ClassroomSectionMapConfig> mapConfig_;
  Platform::Ref<ClassroomSectionConfig> sectionConfig_;
  Platform::Ref<ClassroomConfig> config_;
  std::shared_ptr<ClassroomSectionData> section_;
  std::shared_ptr<ClassroomSectionMapData> mapData_;
  std::vector<std::string> clicks_;
};

}  // namespace Velmoor::App::Classroom::Testing
