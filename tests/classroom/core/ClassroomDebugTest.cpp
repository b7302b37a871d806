// The classroom's debug pages in the app's real debug menu over the real classroom service, its
// store and save, the shipped main bundles and the asset manager: the main page, the saved
// sections and blocks, completing a block, the throw-away debug level and fetching every
// activity bundle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/base/ClassroomDebugUtil.h"
#include "classroom/core/ClassroomDebug.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/ui/controls/Button.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/content/bundles/AssetsManager.h"
#include "tests/classroom/content/ShippedBundles.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Brisola::Funvale::AssetBundles::AssetBundleCacheState;
using Brisola::Funvale::AssetBundles::AssetsManager;
using Quarn::Service::IService;
using Strings = std::vector<std::string>;

// Name of a shipped activity descriptor. A level's Config must hold this name, not the title shown
// on the menu button.
constexpr const char* kDebugBananas = "MathMakeMathrackOneMoreOneLess";

// Makes the start and stop hooks callable from a test, so that the pages can be followed through a
// state's life without running the whole state machine.
class DebugPagesState final : public ClassroomGameState {
 public:
  using ClassroomGameState::OnStart;
  using ClassroomGameState::OnStop;
};

// Drives the debug pages by button title and then inspects the service, the save and the levels
// the pages started. The app entry supplies the services, so StartService is not used here.
class ClassroomDebugTest : public ClassroomCoreTest {
 protected:
  void SetUp() override {
    ClassroomCoreTest::SetUp();
    // Debug buttons are switched on before the entry loads, and the services are fetched after it,
    // once the entry has set them up.
    UseDebugButtons(true);
    LoadEntry();
    menu = IService::Get<DebugMenuController>();
    service = IService::Get<ClassroomService>();
    account = IService::Get<FunvaleAccount>();
    // Replaces the level creation so that a started level runs against the fake neighbours and is
    // also kept in levels for inspection. The lambda captures this; the base TearDown removes it.
    ClassroomGameState::LevelFactory = [this] {
      auto level = std::make_shared<ClassroomLevelSubState>(neighbours);
      levels.push_back(level);
      return level;
    };
    state = std::make_shared<DebugPagesState>();
  }
  void TearDown() override {
    // The state and its levels are released while the app's services still exist; the base class
    // takes those down next.
    state.reset();
    levels.clear();
    ClassroomCoreTest::TearDown();
  }

  // The shipped classroom-main bundles as if downloaded, and the configurations from them.
  void UseShippedMainBundles() {
    const auto manager = AssetsManager::Instance();
    ASSERT_TRUE(manager);
    for (const char* name : {ClassroomService::ClassroomMainFV, ClassroomService::ClassroomMain}) {
      const auto entry = manager->GetEntry(name);
      ASSERT_TRUE(entry) << name;
      // Hands the entry a loaded bundle and marks it cached, so that the configuration can be read
      // without a download. Both bundles have to be in place before LoadMainBundleAndConfig runs.
      entry->AssetBundle = shipped_.Load(name);
      entry->CacheState = AssetBundleCacheState::Cached;
    }
    service->LoadMainBundleAndConfig();
    ASSERT_TRUE(service->HasMainConfig());
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(service->ActivityConfig());
  }
  // Adds a descriptor to the shipped activity configuration before its list is first read.
  Platform::Ref<ClassroomActivityDescriptor> AddDescriptor(const std::string& name,
                                                           std::int32_t block, std::int32_t order,
                                                           const std::string& mainBundle,
                                                           const Strings& additional) {
    auto descriptor = Platform::ScriptableObject::CreateInstance<ClassroomActivityDescriptor>();
    descriptor->SetName(name);
    descriptor->_debugBlockIndex = block;
    descriptor->_debugOrder = order;
    descriptor->_mainBundle = mainBundle;
    descriptor->_additionalBundles = additional;
    added_.push_back(descriptor);
    // Works on a copy of the items and sets the whole list back, so the shipped descriptors stay
    // in front of the added one.
    const auto collector = service->ActivityConfig()->_activitiesCollector;
    auto items = collector->Items();
    items.push_back(descriptor);
    collector->SetItems(items);
    return descriptor;
  }
  // Writes the stored section into the save, as playing it would have.
  void SaveSection() {
    // Needs a prior StoreBlock, since the Math section is dereferenced. The first call updates the
    // save in memory and the second sends it on to be written.
    service->Data()->UpdateSectionDetailSave(*service->LocalData()->GetSectionData("Math"));
    service->SaveToServerIfNeeded();
  }

  static std::string TitleOf(DebugControlBase& control) {
    // The text is brought up to date first; without this a title could still show an earlier
    // value.
    control.UpdateTitle();
    return control.Text->Value();
  }
  // The title without its colour tags (words shared by several lessons of a block are coloured
  // as tags).
  static std::string PlainTitle(DebugControlBase& control) {
    // For example, "<color=red>One</color> More" becomes "One More". Other text in angle brackets
    // is kept.
    std::string title = TitleOf(control), plain;
    for (std::size_t i = 0; i < title.size(); ++i) {
      // 7 and 8 are the lengths of the two tag texts. A tag without a closing '>' gives npos and
      // is copied like ordinary text.
      const bool tag = title.compare(i, 7, "<color=") == 0 || title.compare(i, 8, "</color>") == 0;
      const std::size_t end = tag ? title.find('>', i) : std::string::npos;
      if (end != std::string::npos) {
        // Leaves i on the '>', and the loop's increment then steps past it.
        i = end;
        continue;
      }
      plain += title[i];
    }
    return plain;
  }
  Strings Titles() const {
    Strings titles;
    // With no classroom group in the menu the result is an empty list, not a failure.
    const auto found = menu->Groups().find(ClassroomDebugUtil::GroupName);
    if (found == menu->Groups().end()) return titles;
    for (const auto& control : found->second->Controls) titles.push_back(TitleOf(*control));
    return titles;
  }
  // Through the button on the panel, as a tap: a page replaced from its own button is gone
  // before the click returns.
  void Click(const std::string& title) {
    // A reference of its own keeps the button alive through the click, as the page owning it may
    // be replaced meanwhile. The loop is over by then too, so no iterator into the old page's
    // controls is in use.
    Platform::Ref<Platform::Button> button;
    for (const auto& control : menu->Groups().at(ClassroomDebugUtil::GroupName)->Controls) {
      // Accepts the exact title or the one without colours; the first match wins.
      if (TitleOf(*control) != title && PlainTitle(*control) != title) continue;
      ASSERT_TRUE(control->SceneObject());
      // The argument takes in inactive objects, needed because a page can be built without being
      // shown, as the main page is at first.
      button = control->SceneObject()->GetComponentInChildren<Platform::Button>(true);
      break;
    }
    ASSERT_TRUE(button) << "no button " << title;
    button->OnClick().Invoke();
  }
  bool Shown() const { return menu->CurrentActiveGroupName() == ClassroomDebugUtil::GroupName; }
  TutorialStep Step() { return service->LocalData()->TutorialStep(); }

  std::shared_ptr<DebugMenuController> menu;
  std::shared_ptr<FakeNeighbours> neighbours = std::make_shared<FakeNeighbours>();
  std::shared_ptr<DebugPagesState> state;
  std::vector<std::shared_ptr<ClassroomLevelSubState>> levels;

 private:
  // Stays a member so that the loaded bundles last as long as the entries that were given them.
  ShippedBundles shipped_;
  std::vector<Platform::Ref<ClassroomActivityDescriptor>> added_;
};

// Order matters: page titles are compared as whole lists, and block buttons follow these three.
const Strings kDebugMainButtons{"ResetProgress", "CompletedSection", "LoadAllBundles"};

TEST_F(ClassroomDebugTest, EveryShippedActivityHasSampleLevelsForTheMenu) {
  UseShippedMainBundles();
  const auto& descriptors = service->ActivityConfig()->ActivityDescriptors();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(descriptors.empty());
  for (const auto& descriptor : descriptors) {
    ASSERT_TRUE(descriptor);
    ASSERT_FALSE(descriptor->DebugLevels().empty()) << descriptor->Name();
    for (const auto& level : descriptor->DebugLevels())
      EXPECT_FALSE(level.DebugStringProperties().empty()) << descriptor->Name();
  }
  EXPECT_EQ(service->ActivityConfig()->GetActivityDescriptor(kDebugBananas)->DebugBlockIndex(), 0);
}

TEST_F(ClassroomDebugTest, TheMainPageListsItsToolsThenABlockButtonPerDebugBlock) {
  UseShippedMainBundles();
  // Block index 3 gives a button "Block 4", as titles count from 1.
  AddDescriptor("MathDiceRoll", 3, 5, "dice", {});
  // The set drops repeated indices and sorts them, which is the expected button order: one button
  // for a block however many activities it has.
  std::set<std::int32_t> blocks;
  for (const auto& descriptor : service->ActivityConfig()->ActivityDescriptors())
    blocks.insert(descriptor->DebugBlockIndex());
  Strings expected = kDebugMainButtons;
  for (const std::int32_t block : blocks) expected.push_back("Block " + std::to_string(block + 1));
  // Also confirms that no shipped activity has a block index above 3, which would put another
  // button last.
  ASSERT_EQ(expected.back(), "Block 4");

  ClassroomDebug::InitDebugMenu(*state);
  EXPECT_EQ(Titles(), expected);
  EXPECT_TRUE(state->ContextDebugMenuGroup());
  EXPECT_FALSE(Shown()) << "built, not shown";

  // A block page replaces the main page; its exit brings the main page back, visible.
  Click("Block 1");
  EXPECT_TRUE(Shown());
  ASSERT_FALSE(Titles().empty());
  EXPECT_NE(Titles(), expected);
  // The first control of a block page is its exit.
  Click(Titles().front());
  EXPECT_EQ(Titles(), expected);
  EXPECT_TRUE(Shown());
}

TEST_F(ClassroomDebugTest, TheStateRunFromTheMenuHasThePagesUntilItStops) {
  UseShippedMainBundles();
  // Starting the state builds the pages by itself, so InitDebugMenu is not called here.
  state->OnStart();
  EXPECT_TRUE(state->ContextDebugMenuGroup());
  const Strings titles = Titles();
  // Makes sure that begin() + 3 below stays inside the list.
  ASSERT_GT(titles.size(), kDebugMainButtons.size());
  EXPECT_EQ(Strings(titles.begin(), titles.begin() + 3), kDebugMainButtons);
  state->OnStop();
  EXPECT_FALSE(state->ContextDebugMenuGroup());
  EXPECT_EQ(menu->Groups().count(ClassroomDebugUtil::GroupName), 0u);
}

TEST_F(ClassroomDebugTest, SectionsAndBlocksPagesListTheSaveAndLeadBack) {
  // No main bundles are loaded in this test, so the main page has the three tools and no block
  // buttons.
  ClassroomDebug::InitDebugMenu(*state);
  Click("CompletedSection");
  EXPECT_EQ(Titles(), (Strings{"<"})) << "nothing saved";
  EXPECT_TRUE(Shown());

  auto block = StoreBlock({{"L1"}, {"L2"}});
  // Copies the block but shares its level records with the original, which is enough here as only
  // the block ids are listed.
  auto second = std::make_shared<ClassroomBlockData>(*block);
  // A2 is stored after B1 yet is listed before it, which shows that the page follows the save's
  // key order and not the order of insertion. Abc and Math show the same for sections.
  second->Id = "A2";
  service->LocalData()->GetSectionData("Math")->Blocks.push_back(second);
  SaveSection();
  ClassroomSectionData other;
  other.Id = "Abc";
  // Goes straight into the save, so Abc has no record in the local store; the sections page must
  // read the save to list it.
  service->Data()->UpdateSectionDetailSave(other);

  Click("<");
  EXPECT_EQ(Titles(), kDebugMainButtons);
  Click("CompletedSection");
  EXPECT_EQ(Titles(), (Strings{"<", "Complete Abc", "Complete Math"})) << "in the save's order";
  Click("Complete Math");
  EXPECT_EQ(Titles(), (Strings{"<", "Complete A2", "Complete B1"}));
  EXPECT_TRUE(Shown());
  Click("<");
  EXPECT_EQ(Titles(), kDebugMainButtons);
  EXPECT_TRUE(Shown());
}

TEST_F(ClassroomDebugTest, CompletingABlockFillsResultsAndOpensTheNextBlockUnlessOneIsComingSoon) {
  struct Case {
    const char* name;
    bool comingSoon;
    // Expected results for L1, L2 and L3, starting from -1, 40 and -1. An unplayed level becomes 0
    // and an existing result is kept. A coming-soon L3 stays at -1, and that keeps the block from
    // being completed.
    std::vector<std::int32_t> saved;
    bool completed;
  };
  for (const Case& c : std::vector<Case>{{"coming soon", true, {0, 40, -1}, false},
                                         {"all playable", false, {0, 40, 0}, true}}) {
    SCOPED_TRACE(c.name);
    // Clears the previous round, whose results and completed block would otherwise still be in the
    // save.
    service->ResetProgress();
    UseMathConfig();
    const auto block = StoreBlock({{"L1"}, {"L2", LevelType::Required, 40}, {"L3"}});
    // Set before SaveSection so that the stored section already has the flag when the page
    // completes the block.
    block->Levels[2]->ComingSoon = c.comingSoon;
    SaveSection();

    ClassroomDebug::InitDebugMenu(*state);
    Click("CompletedSection");
    Click("Complete Math");
    Click("Complete B1");

    // block is the record held by the local store, so this checks memory; the lines after it check
    // the save.
    EXPECT_EQ(Results(*block), c.saved);
    EXPECT_EQ(block->Completed, c.completed);
    EXPECT_EQ(SavedResult("L1"), 0);
    EXPECT_EQ(SavedResult("L2"), 40);
    EXPECT_EQ(SavedResult("L3"), c.saved[2]);
    EXPECT_EQ((*service->Data()->Sections)["Math"].Blocks->at("B1").Completed, c.completed);
    EXPECT_NE(Read(SaveFile()).find("\"L1\""), std::string::npos) << "written to the file";

    // The sections list is rebuilt from the save.
    service->LoadSectionsList({});
    const auto math = service->LocalData()->SectionsListData()->GetSection("Math");
    ASSERT_TRUE(math);
    // B2 opens exactly when B1 was completed, so the coming-soon case leaves it closed.
    EXPECT_EQ(math->BlockIsUnlocked("B2"), c.completed);
  }
}

TEST_F(ClassroomDebugTest, CompletingAnUnknownSectionChangesNothing) {
  StoreBlock({{"L1"}});
  ClassroomDebug::CompleteSectionBlock("Logic", "B1");
  // The section is known here and the block is not, which must also leave everything as it was.
  ClassroomDebug::CompleteSectionBlock("Math", "B9");
  EXPECT_EQ(Results(*service->LocalData()->GetSectionData("Math")->GetBlock("B1")),
            (std::vector<std::int32_t>{-1}));
  // SavedResult gives -2 when the save has no such level, as opposed to -1 for one saved but
  // unplayed. The calls therefore did not even create an entry.
  EXPECT_EQ(SavedResult("L1"), -2) << "nothing saved";
}

TEST_F(ClassroomDebugTest, APickedActivityPlaysTwiceAsADebugLevelThatRecordsNothing) {
  UseShippedMainBundles();
  // A real level at -1, there to show that playing the debug level does not touch it.
  const auto block = StoreBlock({{"MathBlock1Level1"}});
  ASSERT_EQ(Step(), TutorialStep::ShowIslandAndFirstVideo);
  ClassroomDebug::InitDebugMenu(*state);
  Click("Block 1");
  Click("Makerack One More One Less");
  const Strings levelPage = Titles();
  // The exit button and two sample levels. Index 2 is thus the second sample, which is why the
  // expected properties below are filled from sample 1.
  ASSERT_EQ(levelPage.size(), 3u);
  Click(levelPage[2]);

  ASSERT_EQ(levels.size(), 1u);
  const auto& running = levels.back();
  EXPECT_EQ(state->CurrentSubState(), running);
  const auto& level = running->LevelData();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Id, "DebugLevel");
  // The debug level starts with a result of 1 instead of -1; the check after play expects the same
  // value.
  EXPECT_EQ(level->Result, 1);
  ASSERT_EQ(level->Activities.size(), 2u);
  EXPECT_EQ(level->Activities[0].Config, kDebugBananas);
  // The same sample is queued twice, so both activities carry equal properties.
  EXPECT_EQ(level->Activities[0].Properties, level->Activities[1].Properties);
  ClassroomActivityProperties expected;
  service->ActivityConfig()->GetActivityDescriptor(kDebugBananas)->FillProperties(expected, 1);
  EXPECT_EQ(level->Activities[0].Properties, expected);
  EXPECT_FALSE(running->OverrideSectionId);
  EXPECT_FALSE(running->SkipResultsWindow) << "no back action";

  // Both activities done: the level ends and leaves the results and the tutorial alone.
  neighbours->screen->commands.OnAccept();
  neighbours->screen->commands.OnAccept();
  EXPECT_EQ(neighbours->shown.size(), 2u);
  EXPECT_EQ(neighbours->resultScreens, 1) << "the level reached its end";
  EXPECT_EQ(level->Result, 1);
  EXPECT_EQ(Results(*block), (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(Step(), TutorialStep::ShowIslandAndFirstVideo);
  // Playing must not write the save file at all, not merely leave its values unchanged.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(ClassroomDebugTest, LoadAllBundlesAsksForEveryActivityBundleOnceAndStartsTheDownload) {
  UseShippedMainBundles();
  // Order -5 in block 0 puts this lesson ahead of the shipped ones, so its main bundle and two
  // extras lead the list.
  AddDescriptor("MathFirst", 0, -5, "classroom-activities-common", {"extra-a", "extra-b"});
  service->ActivityConfig()->_commonActivitiesBundles = {"common-x"};
  const Strings names = ClassroomDebug::AllActivityBundleNames();
  // The added lesson comes first in the debug order, with its own bundles; the shared ones close
  // the list.
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(Strings(names.begin(), names.begin() + 3),
            (Strings{"classroom-activities-common", "extra-a", "extra-b"}));
  EXPECT_EQ(names.back(), "common-x");
  // Every shipped lesson's bundle is asked for, those that share one as often as they share it.
  std::size_t expected = 3 + 1;
  for (const auto& descriptor : service->ActivityConfig()->ActivityDescriptors()) {
    // Skips the added lesson, recognised by its main bundle, since its names are already in the 3.
    if (!descriptor || descriptor->MainBundle() == "classroom-activities-common") continue;
    ++expected;
    EXPECT_NE(std::find(names.begin(), names.end(), descriptor->MainBundle()), names.end())
        << descriptor->MainBundle();
  }
  EXPECT_EQ(names.size(), expected);
  for (const char* bundle : {"classroom-activity-bananas", "classroom-activity-tenframes",
                             "classroom-activity-rod-car", "classroom-activity-rod-animal"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), bundle), names.end()) << bundle;
  }

  const auto manager = AssetsManager::Instance();
  const auto shipped = manager->GetBundlesQuery(
      Strings{"classroom-activities-common", "classroom-activity-bananas"});
  // Both checks must be false before the click, or the final check would prove nothing about the
  // button.
  ASSERT_FALSE(shipped.IsDownloaded());
  ASSERT_FALSE(manager->IsDownloadedNow(shipped));
  ClassroomDebug::InitDebugMenu(*state);
  Click("LoadAllBundles");
  EXPECT_TRUE(manager->IsDownloadedNow(shipped)) << "queued or downloading";
}

TEST_F(ClassroomDebugTest, ResetProgressForgetsTheSavedResults) {
  StoreBlock({{"L1", LevelType::Required, 70}});
  SaveSection();
  // Confirms there is something to forget before the button is pressed.
  ASSERT_TRUE(service->HasSavedData());
  ClassroomDebug::InitDebugMenu(*state);
  Click("ResetProgress");
  EXPECT_FALSE(service->HasSavedData());
}

TEST_F(ClassroomDebugTest, FixtureBuildersNumberTheirActivities) {
  UseShippedMainBundles();
  // Ids are the offset plus a position counted from 1, so offset 10 gives "11" and "12". The
  // callback gets the position from 0, so the second activity has number "1". The 7 becomes the
  // level id.
  const auto level = ClassroomDebug::GetClassroomLevelActivities(
      7, 10, 2, "Count", [](std::int32_t i, ClassroomActivityProperties& properties) {
        properties.Set("number", std::to_string(i));
      });
  ASSERT_EQ(level.size(), 2u);
  EXPECT_EQ(level[0].Id, "11");
  EXPECT_EQ(level[1].Id, "12");
  EXPECT_EQ(level[1].LevelId, "7");
  EXPECT_EQ(level[1].Config, "Count");
  EXPECT_EQ(*level[1].Properties.Find("number"), "1");

  const auto bananas = ClassroomDebug::GetActivities(4, 3, std::string(kDebugBananas));
  ASSERT_EQ(bananas.size(), 2u) << "one per sample level";
  // The offset is 3, so the first id is 3 + 1.
  EXPECT_EQ(bananas[0].Id, "4");
  EXPECT_EQ(*bananas[1].Properties.Find("oneLess"), "true");
  const auto& descriptors = service->ActivityConfig()->ActivityDescriptors();
  // Without a name the level index picks the descriptor, wrapped by the list size: with 3
  // descriptors, index 4 would pick number 1.
  const auto& byIndex = descriptors[4 % descriptors.size()];
  const auto picked = ClassroomDebug::GetActivities(4, 3);
  ASSERT_EQ(picked.size(), byIndex->DebugLevels().size());
  EXPECT_EQ(picked[0].Config, byIndex->Name()) << "the descriptor at the level index, wrapped";
  // An unknown name gives an empty list and does not fall back to the level index.
  EXPECT_TRUE(ClassroomDebug::GetActivities(0, 0, std::string("Nothing")).empty());

  const auto list = ClassroomDebug::GetClassroomSectionsListData();
  ASSERT_EQ(list->Sections.size(), 5u);
  EXPECT_EQ(list->Sections[0]->Type, "Math");
  EXPECT_FALSE(list->Sections[0]->ComingSoon);
  // Section ids are their positions in the list as text, so the fifth has "4".
  EXPECT_EQ(list->Sections[4]->Id, "4");
  EXPECT_EQ(list->Sections[4]->Type, "Science");
  EXPECT_TRUE(list->Sections[4]->ComingSoon);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
