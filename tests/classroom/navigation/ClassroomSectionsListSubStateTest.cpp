// The sections list screen: its start over the loaded list, the first-run tutorial, the
// "open_island" actions, the unlock of a block just completed, the taps on items (cached,
// missing bundles, no connection, locked) and the back button.

#include <gtest/gtest.h>

#include <memory>

#include "classroom/core/ClassroomSaveData.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionsListSubState.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "classroom/navigation/ClassroomSectionsListViewController.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "tests/classroom/navigation/SectionsListTestSupport.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using ListItemKind = ClassroomSectionListItemState::State;
using Brisola::Funvale::AssetBundles::AssetBundleCacheState;
using ListPendingAction = IClassroomSectionsListNeighbours::PendingAction;

// Runs the screen against recording neighbours: a test changes their answers first, starts the
// screen, steps time, then compares calls, selections, item states and the camera position. Items
// stand 2 units apart in list order, so MathBlock1 is at x = 0, MathBlock2 at 2 and LogicBlock1,
// the fourth, at 6.
class ClassroomSectionsListSubStateTest : public SectionsListTest {
 protected:
  void SetUp() override {
    SectionsListTest::SetUp();
    neighbours_->ViewPrefab = ViewTemplate(false, 2.0f, 1);
    neighbours_->ViewPrefab->_itemPrefabs = {ItemTemplate("Reading", 5)};
    // Only the first block of each section is playable at the start, as no block is marked
    // completed. Reading has no blocks and is the one section with its own item prefab.
    neighbours_->List =
        List({Section("Math", {{"MathBlock1"}, {"MathBlock2"}, {"MathBlock3"}}, {}, 0),
              Section("Logic", {{"LogicBlock1"}}, {}, 3), BareSection("Reading")});
    neighbours_->Window = CreateWith<ClassroomSectionsListViewInformer>("ListWindow");
  }

  // Starts the screen; the focus (0.1 s) has arrived when it returns.
  void StartScreen() {
    // The callbacks are attached before Start, so a section opened by a pending action is not
    // lost. Tests that need to look at an earlier moment build the state themselves instead of
    // calling this.
    state_ = std::make_shared<ClassroomSectionsListSubState>(neighbours_);
    state_->OnSectionSelectedAction = [this](const auto& section, const auto& block) {
      // A selection without a block is stored as "-", which keeps it distinct from one with a
      // block id.
      selected_.emplace_back(section->Id, block.value_or("-"));
    };
    state_->OnBackAction = [this] { ++backs_; };
    state_->Start();
    StepSeconds(0.5f);
  }
  // Pass nullptr for a section that has no blocks; it becomes an empty optional, not an empty id.
  Platform::Ref<ClassroomSectionListItem> Item(const std::string& section, const char* block) {
    return state_->View()->GetItem(section,
                                   block ? std::optional<std::string>(block) : std::nullopt);
  }
  float CameraX() const { return state_->View()->_draggableCamera->Transform()->Position().x; }

  std::shared_ptr<ClassroomSectionsListSubState> state_;
  std::vector<std::pair<std::string, std::string>> selected_;
  int backs_ = 0;
};

TEST_F(ClassroomSectionsListSubStateTest, ItShowsTheLoadedListAndOpensItsWindow) {
  StartScreen();
  EXPECT_EQ(state_->SubStateType(), SubStateType::SectionsList);
  ASSERT_TRUE(state_->View());
  // Three Math blocks, one Logic block and one item for Reading, which has no blocks: 3 + 1 + 1 =
  // 5.
  EXPECT_EQ(state_->View()->Items().size(), 5u);
  // The whole list is compared, so both the order and the absence of other recorded calls matter:
  // the list is loaded and actualized before its window is created, and the fade comes last.
  EXPECT_EQ(neighbours_->Calls,
            (std::vector<std::string>{"ClearLastPlayedLevel", "LoadSectionsList",
                                      "ActualizeSectionList", "CreateListWindow", "FadeOutAll"}));
  ASSERT_TRUE(state_->ViewController());
  EXPECT_EQ(neighbours_->Window->Controller(), state_->ViewController());
  // No current section: the hand points at Math's first block.
  EXPECT_TRUE(state_->View()->_tutorHand->ActiveSelf());
  EXPECT_FALSE(state_->View()->_screenFX->ActiveSelf());
  EXPECT_FLOAT_EQ(CameraX(), 0.0f);
}

TEST_F(ClassroomSectionsListSubStateTest, AFailedLoadReportsAndShowsNothing) {
  neighbours_->LoadResult = false;
  StartScreen();
  EXPECT_FALSE(state_->View());
  EXPECT_EQ(neighbours_->Errors, std::vector<std::string>{"List loading error"});
  // The window is tied to a successful load, so a failure must not leave an empty one open.
  EXPECT_EQ(neighbours_->Count("CreateListWindow"), 0);
}

TEST_F(ClassroomSectionsListSubStateTest, TheFirstTutorialStepLeavesOnlyTheFirstMathBlockTappable) {
  neighbours_->FirstTutorialStep = true;
  StartScreen();
  const auto view = state_->View();
  // Dragging is off as well, so the player cannot move the one tappable item out of sight.
  EXPECT_FALSE(view->_draggableCamera->Enabled());
  for (const auto& item : view->Items()) {
    const bool first = item->Data()->Type == "Math" && item->BlockId() == std::string("MathBlock1");
    // Taps are blocked through the collider, so its enabled flag is what tells the items apart.
    // The item's name is printed because the loop would otherwise not say which one failed.
    EXPECT_EQ(item->GetComponent<Platform::BoxCollider2D>()->Enabled(), first)
        << item->GameObject()->Name();
  }
  const auto first = Item("Math", "MathBlock1");
  EXPECT_TRUE(view->_tutorHand->ActiveSelf());
  EXPECT_TRUE(view->_screenFX->ActiveSelf());
  EXPECT_EQ(view->_tutorHand->Transform()->Position(), first->Transform()->Position());
  // Waits well beyond the start to show that the screen effect does not run out by itself.
  StepSeconds(3.0f);
  EXPECT_TRUE(view->_screenFX->ActiveSelf());
}

TEST_F(ClassroomSectionsListSubStateTest, OpenIslandActionsOpenTheirSectionOnce) {
  // `opened` holds the expected selections and `processed` says whether a mark must exist after
  // the run, whoever made it.
  struct Case {
    const char* name;
    std::vector<ListPendingAction> actions;
    bool alreadyProcessed;
    std::vector<std::pair<std::string, std::string>> opened;
    bool processed;
  };
  // The parameter is "Section:Block" or just "Section". In the third case "Music" matches nothing,
  // yet it uses up the single mark, so the valid "Math:MathBlock1" behind it is not opened.
  // Actions with other names are passed over without a mark.
  const std::vector<Case> cases = {
      {"section and block",
       {{"open_island", "Math:MathBlock1"}},
       false,
       {{"Math", "MathBlock1"}},
       true},
      {"section only: any block",
       {{"open_island", "Logic"}},
       false,
       {{"Logic", "LogicBlock1"}},
       true},
      {"no such section, second untried",
       {{"open_island", "Music"}, {"open_island", "Math:MathBlock1"}},
       false,
       {},
       true},
      {"no such block", {{"open_island", "Math:MathBlock7"}}, false, {}, true},
      {"other actions first",
       {{"open_news", "3"}, {"open_island", "Logic"}},
       false,
       {{"Logic", "LogicBlock1"}},
       true},
      {"processed before", {{"open_island", "Math:MathBlock1"}}, true, {}, true},
      {"none", {}, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    neighbours_->Actions = c.actions;
    // The neighbours are shared by all cases, so a mark or selection left from one would change
    // the result of the next.
    neighbours_->Processed.clear();
    if (c.alreadyProcessed) neighbours_->Processed.emplace_back("open_island", "islands_list");
    selected_.clear();
    StartScreen();
    EXPECT_EQ(selected_, c.opened);
    // In the "processed before" case the mark made above is the one counted, so a size of 1 also
    // shows that no second mark was added.
    EXPECT_EQ(neighbours_->Processed.size(), c.processed ? 1u : 0u);
    if (c.processed) {
      EXPECT_EQ(neighbours_->Processed[0].second, "islands_list");
    }
    state_->Stop();
    // Lets the objects of the stopped screen go before the next case builds its own.
    Step();
  }
}

TEST_F(ClassroomSectionsListSubStateTest, AnOpenedIslandIsFocusedFirst) {
  neighbours_->Actions = {{"open_island", "Logic:LogicBlock1"}};
  state_ = std::make_shared<ClassroomSectionsListSubState>(neighbours_);
  state_->OnSectionSelectedAction = [this](const auto& section, const auto& block) {
    selected_.emplace_back(section->Id, block.value_or("-"));
  };
  state_->Start();
  // Time is stepped in two halves to catch the order: after 0.2 s nothing is selected yet, after
  // 0.4 s the island has opened. StartScreen would step past that moment.
  StepSeconds(0.2f);
  EXPECT_TRUE(selected_.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(selected_,
            (std::vector<std::pair<std::string, std::string>>{{"Logic", "LogicBlock1"}}));
  // LogicBlock1 is the fourth item, three steps of 2 units from the first.
  EXPECT_FLOAT_EQ(CameraX(), 6.0f);
}

TEST_F(ClassroomSectionsListSubStateTest, TheCurrentBlockOrTheOneAfterItIsFocused) {
  // The completion is set twice, in the list record here and in the save data below, so that both
  // agree that MathBlock1 is done and MathBlock2 is not.
  neighbours_->List->Sections[0]->BlocksCompleted->Set("MathBlock1", true);
  neighbours_->SectionId = "Math";
  neighbours_->BlockId = "MathBlock1";
  neighbours_->Save = std::make_shared<ClassroomSaveData>();
  // Creates the empty map first, since it is dereferenced on the next line.
  neighbours_->Save->Sections.emplace();
  auto& math = (*neighbours_->Save->Sections)["Math"];
  math.Id = "Math";
  math.Blocks.emplace();
  (*math.Blocks)["MathBlock1"].Completed = true;
  (*math.Blocks)["MathBlock2"].Completed = false;
  StartScreen();
  // The current block is at 0 and already completed, so the focus goes on to MathBlock2 at 2.
  // Staying on the current block would give 0.
  EXPECT_FLOAT_EQ(CameraX(), 2.0f);
  EXPECT_EQ(state_->View()->_tutorHand->Transform()->Position().x, 2.0f);
}

TEST_F(ClassroomSectionsListSubStateTest, AJustCompletedBlockPlaysTheNextOnesUnlock) {
  neighbours_->SectionId = "Math";
  neighbours_->BlockId = "MathBlock1";
  neighbours_->UnlockedBlockId = "MathBlock2";
  state_ = std::make_shared<ClassroomSectionsListSubState>(neighbours_);
  state_->Start();
  const auto item = Item("Math", "MathBlock2");
  // No time has been stepped yet, so the completion must be recorded within Start, ahead of the
  // animation.
  EXPECT_EQ(neighbours_->Count("CompleteCurrentBlockInSectionList"), 1);
  // The item is still unlocking 0.6 s after the start and has become playable by 1.7 s.
  StepSeconds(0.6f);
  EXPECT_EQ(item->GetState(), ListItemKind::Unlocking);
  StepSeconds(1.1f);
  EXPECT_EQ(item->GetState(), ListItemKind::Play);
  EXPECT_FLOAT_EQ(CameraX(), 2.0f);
  // The unlock replaces the default focus and its hand.
  EXPECT_FALSE(state_->View()->_tutorHand->ActiveSelf());
}

TEST_F(ClassroomSectionsListSubStateTest, WithoutAnUnlockedBlockNothingIsCompleted) {
  neighbours_->SectionId = "Math";
  neighbours_->BlockId = "MathBlock1";
  StartScreen();
  EXPECT_EQ(neighbours_->Count("CompleteCurrentBlockInSectionList"), 0);
  // The current block alone is not enough: without an id in UnlockedBlockId, MathBlock1 is not
  // completed and the block after it stays locked.
  EXPECT_EQ(Item("Math", "MathBlock2")->GetState(), ListItemKind::Locked);
}

TEST_F(ClassroomSectionsListSubStateTest, ATapOnACachedSectionOpensIt) {
  StartScreen();
  Item("Math", "MathBlock1")->OnItemClicked();
  EXPECT_EQ(selected_, (std::vector<std::pair<std::string, std::string>>{{"Math", "MathBlock1"}}));
  EXPECT_EQ(neighbours_->Count("TrackIslandClicked Math MathBlock1"), 1);
  // Cached bundles need no network, so the section opens without a connection check.
  EXPECT_EQ(neighbours_->Count("CheckConnection"), 0);
}

TEST_F(ClassroomSectionsListSubStateTest, ATapOnMissingBundlesStartsTheirDownloadOnce) {
  neighbours_->BundleStates["Math"] = {AssetBundleCacheState::Unknown, 0.2f};
  StartScreen();
  const auto item = Item("Math", "MathBlock1");
  item->OnItemClicked();
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(neighbours_->Downloads, std::vector<std::string>{"Math"});
  EXPECT_EQ(item->GetState(), ListItemKind::Downloading);
  EXPECT_TRUE(item->IsDownloadPolling());
  EXPECT_EQ(neighbours_->Count("TrackIslandDownloadClicked Math MathBlock1"), 1);

  // A second tap during the download is ignored: the one connection check and the one download
  // both come from the first tap.
  item->OnItemClicked();
  EXPECT_EQ(neighbours_->Count("CheckConnection"), 1);
  EXPECT_EQ(neighbours_->Downloads.size(), 1u);

  // With no entry, the section counts as cached again. The item finds out by polling, so time has
  // to pass before its state changes.
  neighbours_->BundleStates.erase("Math");
  StepSeconds(1.1f);
  EXPECT_EQ(item->GetState(), ListItemKind::Play);
  EXPECT_EQ(neighbours_->Count("TrackIslandDownloadFinished Math MathBlock1"), 1);
  item->OnItemClicked();
  // Exactly one selection shows that the finished download did not open the section by itself; it
  // took this tap.
  EXPECT_EQ(selected_.size(), 1u);
}

TEST_F(ClassroomSectionsListSubStateTest, ATapWithoutConnectionOnlyShowsTheCheckWindow) {
  neighbours_->BundleStates["Math"] = {AssetBundleCacheState::Unknown, 0.0f};
  neighbours_->Connected = false;
  StartScreen();
  Item("Math", "MathBlock1")->OnItemClicked();
  EXPECT_EQ(neighbours_->Count("ShowCheckConnection"), 1);
  EXPECT_TRUE(neighbours_->Downloads.empty());
  // Being offline has its own window and is not reported as an error. The item also stays in Play,
  // so it can be tapped again.
  EXPECT_TRUE(neighbours_->Errors.empty());
  EXPECT_EQ(Item("Math", "MathBlock1")->GetState(), ListItemKind::Play);
}

TEST_F(ClassroomSectionsListSubStateTest, ATapOnALockedBlockPointsAtTheBlockBefore) {
  StartScreen();
  Item("Math", "MathBlock3")->OnItemClicked();
  StepSeconds(0.6f);
  // The hand goes to MathBlock2, the direct neighbour of the tapped block, although that one is
  // locked too. It stood at 0 after the start, so 2 proves that it moved.
  EXPECT_FLOAT_EQ(CameraX(), 2.0f);
  EXPECT_TRUE(state_->View()->_tutorHand->ActiveSelf());
  EXPECT_FLOAT_EQ(state_->View()->_tutorHand->Transform()->Position().x, 2.0f);
  // Unlike the hand shown at the start of the tutorial, this hint is temporary and is gone 1.7 s
  // after the tap.
  StepSeconds(1.1f);
  EXPECT_FALSE(state_->View()->_tutorHand->ActiveSelf());
  EXPECT_TRUE(selected_.empty());
}

TEST_F(ClassroomSectionsListSubStateTest, ALockedBlockWithoutOneBeforeOnlyPlaysItsTapAnimation) {
  // A section whose list record holds no blocks: even its first block is locked.
  neighbours_->List->Sections[1]->BlocksCompleted->Clear();
  StartScreen();
  const auto item = Item("Logic", "LogicBlock1");
  ASSERT_EQ(item->GetState(), ListItemKind::Locked);
  const float before = CameraX();
  // The start leaves the hand visible, so it is hidden here; otherwise the check below could not
  // tell whether the tap had shown it.
  state_->View()->_tutorHand->SetActive(false);
  item->OnItemClicked();
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(CameraX(), before);
  EXPECT_FALSE(state_->View()->_tutorHand->ActiveSelf());
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(neighbours_->Count("CheckConnection"), 0);
  // The full list is compared, so the tap sound is the only one played since the start.
  EXPECT_EQ(neighbours_->Sounds, std::vector<std::string>{"island_tap"});
}

TEST_F(ClassroomSectionsListSubStateTest, ComingSoonSectionsIgnoreTaps) {
  StartScreen();
  Item("Reading", nullptr)->OnItemClicked();
  StepSeconds(1.0f);
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(neighbours_->Count("CheckConnection"), 0);
}

TEST_F(ClassroomSectionsListSubStateTest, BackLeavesThroughTheStateAndStopCleansUp) {
  StartScreen();
  // Kept separately because the state drops its own pointer on closing, and the closed controller
  // is still examined below.
  const auto controller = state_->ViewController();
  controller->CommandClose();
  EXPECT_EQ(backs_, 1);
  EXPECT_FALSE(state_->ViewController());
  EXPECT_TRUE(controller->IsClosed());

  const auto view = state_->View();
  state_->Stop();
  Step();
  // This reference was taken before Stop, so it turning false shows that the view object itself
  // was destroyed, not just forgotten by the state.
  EXPECT_FALSE(view);
  EXPECT_FALSE(state_->View());
}

TEST_F(ClassroomSectionsListSubStateTest, StopClosesTheWindowAndALateListBuildsNothing) {
  StartScreen();
  const auto controller = state_->ViewController();
  state_->Stop();
  EXPECT_TRUE(controller->IsClosed());
  // Stop closes the window without reporting a back action, which is reserved for a close asked
  // for by the player.
  EXPECT_EQ(backs_, 0);

  // With no result set, the load stays open and its callback is kept in PendingLoad, so the test
  // can answer after the state has stopped.
  neighbours_->LoadResult.reset();
  state_ = std::make_shared<ClassroomSectionsListSubState>(neighbours_);
  state_->Start();
  state_->Stop();
  ASSERT_TRUE(neighbours_->PendingLoad);
  neighbours_->PendingLoad(true);
  EXPECT_FALSE(state_->View());
  // The single window is the one from the first start. The late success added none.
  EXPECT_EQ(neighbours_->Count("CreateListWindow"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
