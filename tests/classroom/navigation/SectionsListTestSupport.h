#pragma once
// What the sections list's tests share: a recording fake of the list's neighbours, the item,
// overlay and view templates built in code, and section records with their configurations.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomSaveData.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionsListNeighbours.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "platform/engine/Object.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {

class FakeListNeighbours final : public IClassroomSectionsListNeighbours {
 public:
  // ---- answers ----
  std::optional<bool> LoadResult = true;  // none: the completion waits in PendingLoad
  Base::Action<bool> PendingLoad;
  Platform::Ref<ClassroomSectionsListView> ViewPrefab;
  std::shared_ptr<ClassroomSectionsListData> List;
  std::optional<std::string> SectionId, BlockId, UnlockedBlockId;
  std::shared_ptr<ClassroomSaveData> Save;
  bool FirstTutorialStep = false;
  bool News = false;
  bool Connected = true;
  // Per section Type; (Cached, 1) when absent.
  std::map<std::string, LoadState> BundleStates;
  std::vector<PendingAction> Actions;
  std::vector<std::pair<std::string, std::string>> Processed;
  // The window made when the list asks for it; none answers none.
  Platform::Ref<ClassroomSectionsListViewInformer> Window;

  // ---- what was asked, in order ----
  std::vector<std::string> Calls;
  std::vector<std::string> Errors;
  std::vector<std::string> Downloads;
  std::vector<std::string> Sounds;

  void LoadSectionsList(Base::Action<bool> onLoaded) override {
    Calls.push_back("LoadSectionsList");
    if (!LoadResult)
      PendingLoad = std::move(onLoaded);
    else if (onLoaded)
      onLoaded(*LoadResult);
  }
  void ShowNetworkError(const std::string& message) override { Errors.push_back(message); }
  void DownloadStartedSectionBundles(const std::string& sectionId) override {
    Downloads.push_back(sectionId);
  }
  std::optional<std::string> CurrentSectionId() override { return SectionId; }
  std::optional<std::string> CurrentBlockId() override { return BlockId; }
  std::shared_ptr<ClassroomSaveData> LocalData() override { return Save; }
  Platform::Ref<ClassroomSectionsListView> ListViewPrefab() override { return ViewPrefab; }
  Platform::Ref<Quarn::Sound::Sound> MainMusic() override { return {}; }
  void PlaySound(const std::string& soundId) override { Sounds.push_back(soundId); }
  void ClearLastPlayedLevel() override { Calls.push_back("ClearLastPlayedLevel"); }
  void ActualizeSectionList() override { Calls.push_back("ActualizeSectionList"); }
  std::shared_ptr<ClassroomSectionsListData> SectionsListData() override { return List; }
  std::optional<std::string> GetCurrentUnlockedBlockId() override { return UnlockedBlockId; }
  void CompleteCurrentBlockInSectionList() override;
  bool IsInFirstTutorialStep() override { return FirstTutorialStep; }
  bool HasSomethingNewInSection(const std::string&, const std::optional<std::string>&) override {
    return News;
  }
  void TrackIslandClicked(const std::string& type,
                          const std::optional<std::string>& block) override {
    Calls.push_back("TrackIslandClicked " + type + " " + block.value_or("-"));
  }
  void TrackIslandDownloadClicked(const std::string& type, const std::optional<std::string>& block,
                                  const LoadState&) override {
    Calls.push_back("TrackIslandDownloadClicked " + type + " " + block.value_or("-"));
  }
  void TrackIslandDownloadFinished(const std::string& type,
                                   const std::optional<std::string>& block) override {
    Calls.push_back("TrackIslandDownloadFinished " + type + " " + block.value_or("-"));
  }
  LoadState SectionBundlesState(const SectionData& section) override {
    const auto found = BundleStates.find(section.Type);
    return found == BundleStates.end() ? LoadState::CreateAllCachedState() : found->second;
  }
  bool IsConnectionAvailable() override { return Connected; }
  void CheckConnection(Base::Action<bool> onChecked) override {
    Calls.push_back("CheckConnection");
    if (onChecked) onChecked(Connected);
  }
  std::vector<PendingAction> PendingActions() override { return Actions; }
  bool ActionWasProcessed(const std::string& action, const std::string& place) override {
    for (const auto& done : Processed)
      if (done.first == action && done.second == place) return true;
    return false;
  }
  void AddProcessedAction(const std::string& action, const std::string& place) override {
    Processed.emplace_back(action, place);
  }
  void ShowCheckConnection() override { Calls.push_back("ShowCheckConnection"); }
  void CreateListWindow(
      Base::Action<const Platform::Ref<ClassroomSectionsListViewInformer>&> onCreated) override {
    Calls.push_back("CreateListWindow");
    if (onCreated) onCreated(Window);
  }
  void FadeOutAll() override { Calls.push_back("FadeOutAll"); }

  int Count(const std::string& call) const;
};

// A block of a configured section: its id, whether it is coming soon.
struct BlockSpec {
  std::string Id;
  bool ComingSoon = false;
};

// Templates and records made in code; the templates stay alive for the test.
class SectionsListTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();

  // An item template at slot `pos`, named `name`, with the overlay template.
  Platform::Ref<ClassroomSectionListItem> ItemTemplate(const std::string& name, int pos);
  // A view template: ring or row, slots `delta` apart; its camera is orthographic, size 5.
  Platform::Ref<ClassroomSectionsListView> ViewTemplate(bool cicled, float delta, int minItems);
  // A configured section whose blocks have item templates at slots `firstPos`, `firstPos` + 1, …
  // and whose list record marks `completed` blocks done.
  std::shared_ptr<ClassroomSectionsListData::SectionData> Section(
      const std::string& id, const std::vector<BlockSpec>& blocks,
      const std::vector<std::string>& completed = {}, int firstPos = 0);
  // A section without configuration (coming soon).
  static std::shared_ptr<ClassroomSectionsListData::SectionData> BareSection(const std::string& id);
  static std::shared_ptr<ClassroomSectionsListData> List(
      std::vector<std::shared_ptr<ClassroomSectionsListData::SectionData>> sections);

  // Clones the view template and builds it over `list`.
  Platform::Ref<ClassroomSectionsListView> BuildView(
      const Platform::Ref<ClassroomSectionsListView>& prefab,
      const std::shared_ptr<ClassroomSectionsListData>& list,
      std::vector<std::pair<std::string, std::string>>* selected = nullptr);

  static std::vector<float> ItemXs(const ClassroomSectionsListView& view);

  std::shared_ptr<FakeListNeighbours> neighbours_ = std::make_shared<FakeListNeighbours>();
};

}  // namespace Velmoor::App::Classroom::Testing
