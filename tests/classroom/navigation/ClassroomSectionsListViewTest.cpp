// The sections list's view and items: how many items a ring or a row holds, where the ring puts
// them round the camera, the row's camera bounds, each item's state and news badge, the
// download progress polling, the unlock animation and the tutorial hand.

#include <gtest/gtest.h>

#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionListItemState.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/classroom/navigation/SectionsListTestSupport.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using ListItemKind = ClassroomSectionListItemState::State;

using Brisola::Funvale::AssetBundles::AssetBundleCacheState;

class ClassroomSectionsListViewTest : public SectionsListTest {};

// A ring takes the fewest whole copies that reach the minimum, but no fewer than two: 10 over 3
// needs 4 copies (12 items), 9 over 3 needs exactly 3, and 2 over 3 would need 1 and is raised to
// 2. A row stays at one copy even when the minimum of 10 is not reached.
TEST(ClassroomSectionsListView, CopiesCountFillsTheRingTwiceAtLeast) {
  struct Case {
    bool cicled;
    int minItems, real, copies;
  };
  for (const Case& c :
       {Case{true, 10, 3, 4}, Case{true, 2, 3, 2}, Case{true, 9, 3, 3}, Case{false, 10, 3, 1}})
    EXPECT_EQ(ClassroomSectionsListView::CopiesCount(c.cicled, c.minItems, c.real), c.copies)
        << c.cicled << " " << c.minItems << " " << c.real;
}

TEST_F(ClassroomSectionsListViewTest, ARingOfThreeRealItemsWithMinimumTenHoldsTwelve) {
  const auto list = List({Section("Math", {{"MathBlock1"}, {"MathBlock2"}, {"MathBlock3"}})});
  const auto view = BuildView(ViewTemplate(true, 2.0f, 10), list);
  EXPECT_EQ(view->RealItemsCount(), 3);
  ASSERT_EQ(view->Items().size(), 12u);
  // Copies follow one another whole, so index 3 is the start of the second copy and shows the
  // first block again.
  EXPECT_EQ(*view->Items()[3]->BlockId(), "MathBlock1");
}

TEST_F(ClassroomSectionsListViewTest, TheRingFormsOneStripRoundTheCameraAndFollowsIt) {
  const auto list = List({Section("Math", {{"MathBlock1"}, {"MathBlock2"}, {"MathBlock3"}})});
  // A minimum of 2 is already met by the three real items, so the six items here come from the
  // rule of at least two copies.
  const auto view = BuildView(ViewTemplate(true, 2.0f, 2), list);
  ASSERT_EQ(view->Items().size(), 6u);
  // Six slots of 2 make a strip 12 wide. Indexes 3 to 5 would stand at 6, 8 and 10; they are taken
  // 12 to the left, so that the strip reaches to both sides of the camera at 0.
  EXPECT_EQ(ItemXs(*view), (std::vector<float>{0, 2, 4, -6, -4, -2}));

  // Less than a slot: nothing moves.
  const auto camera = view->_draggableCamera->Transform();
  camera->SetPosition({1.5f, 0, camera->Position().z});
  Step();
  EXPECT_EQ(ItemXs(*view), (std::vector<float>{0, 2, 4, -6, -4, -2}));

  camera->SetPosition({6.0f, 0, camera->Position().z});
  Step();
  // Every item moved by 6, which is three slots and also the width of one copy, so the order
  // within the strip is unchanged.
  EXPECT_EQ(ItemXs(*view), (std::vector<float>{6, 8, 10, 0, 2, 4}));
  camera->SetPosition({-7.0f, 0, camera->Position().z});
  Step();
  // At -7 the strip stands 6 to the left of its first place, not 8: the part of a slot that is
  // left over is dropped toward zero.
  EXPECT_EQ(ItemXs(*view), (std::vector<float>{-6, -4, -2, -12, -10, -8}));
  // A ring has no ends to stop at, so the bounds that hold a row's camera are switched off.
  EXPECT_FALSE(view->_boundedCamera->Enabled());
}

TEST_F(ClassroomSectionsListViewTest, ARowKeepsTheCameraWithinItsItems) {
  const auto list = List({Section("Math", {{"MathBlock1"}, {"MathBlock2"}, {"MathBlock3"}})});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 10), list);
  // The minimum of ten has no effect on a row: three blocks give three items, not twelve.
  ASSERT_EQ(view->Items().size(), 3u);
  EXPECT_EQ(ItemXs(*view), (std::vector<float>{0, 2, 4}));
  // Half width h = 5 × aspect, last item at 4: centre 2, extents h + 2 + 1.
  const float halfWidth = 5.0f * view->_draggableCamera->Camera()->Aspect();
  const Platform::Bounds bounds = view->_boundedCamera->CameraBounds;
  EXPECT_EQ(bounds.Center(), Platform::Vector3(2, 0, 0));
  // The 2 is half the span from 0 to 4 and the 1 is a margin. With an aspect of 2, for example,
  // the half width is 10 and the extent 13, so the bounds run from -11 to 15; less half a view on
  // either side, that leaves -1 to 5.
  EXPECT_FLOAT_EQ(bounds.Extents().x, halfWidth + 3.0f);
  EXPECT_FLOAT_EQ(bounds.Extents().z, 0.0f);
  EXPECT_TRUE(view->_boundedCamera->Enabled());
}

TEST_F(ClassroomSectionsListViewTest, ASectionWithoutConfigurationIsOneComingSoonItem) {
  const auto prefab = ViewTemplate(false, 2.0f, 1);
  // Replacing the whole prefab list leaves a template for "Reading" alone, which is what makes
  // "Science" drop out of the view.
  prefab->_itemPrefabs = {ItemTemplate("Reading", 3)};
  const auto list = List({BareSection("Reading"), BareSection("Science")});
  const auto view = BuildView(prefab, list);
  // "Science" has no template: skipped.
  ASSERT_EQ(view->Items().size(), 1u);
  const auto item = view->Items()[0];
  EXPECT_EQ(item->GetState(), ListItemKind::CommingSoon);
  EXPECT_FALSE(item->BlockId());
  // The item stands at 3 × 2 = 6 although it is the first and only one: the 3 given to its
  // template counts, not its index in the view.
  EXPECT_FLOAT_EQ(item->Transform()->LocalPosition().x, 6.0f);
  // The state is worked out from the section's data, so it can be asked for a section that has no
  // item.
  EXPECT_EQ(view->GetItemState(*list->Sections[1]), ListItemKind::CommingSoon);
}

TEST_F(ClassroomSectionsListViewTest, AnItemShowsPlayLockedOrComingSoonByItsBlock) {
  neighbours_->News = true;
  // B1 is completed, which opens B2; B3 still waits for B2, and the flag on B4 makes it coming
  // soon. In Logic nothing is completed, so L2 waits for L1.
  const auto list = List({Section("Math", {{"B1"}, {"B2"}, {"B3"}, {"B4", true}}, {"B1"}),
                          Section("Logic", {{"L1"}, {"L2"}})});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), list);
  struct Case {
    const char* section;
    const char* block;
    ListItemKind state;
    bool news;
  };
  for (const Case& c :
       {Case{"Math", "B1", ListItemKind::Play, true}, Case{"Math", "B2", ListItemKind::Play, true},
        Case{"Math", "B3", ListItemKind::Locked, false},
        Case{"Math", "B4", ListItemKind::CommingSoon, false},
        Case{"Logic", "L2", ListItemKind::Locked, false}}) {
    const auto item = view->GetItem(c.section, std::string(c.block));
    ASSERT_TRUE(item) << c.block;
    EXPECT_EQ(item->GetState(), c.state) << c.block;
    // News is on for the whole test, yet the badge appears on playable items alone.
    EXPECT_EQ(item->StateUI()->_notification->ActiveSelf(), c.news) << c.block;
    EXPECT_EQ(item->StateUI()->_lockedState->GameObject()->ActiveSelf(),
              c.state == ListItemKind::Locked);
    EXPECT_EQ(item->StateUI()->_playState->ActiveSelf(), c.state == ListItemKind::Play);
  }
  EXPECT_EQ(CountLog(ClassroomSectionListItem::NoMaterialError), 0);
}

TEST_F(ClassroomSectionsListViewTest, TheProgressBarShowsAtLeastAThird) {
  const auto list = List({Section("Math", {{"B1"}})});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), list);
  const auto overlay = view->Items()[0]->StateUI();
  // The shown width is the larger of the progress and 0.35, so 0.1 and 0 both give 0.35 while 0.6
  // passes unchanged. The bar is drawn by moving its right anchor; the top anchor must stay at 1
  // or the bar would lose height.
  for (const auto& [progress, shown] :
       {std::pair{0.1f, 0.35f}, std::pair{0.0f, 0.35f}, std::pair{0.6f, 0.6f}}) {
    overlay->SetDownloadingState(progress);
    EXPECT_EQ(overlay->CurrentState(), ListItemKind::Downloading);
    EXPECT_FLOAT_EQ(overlay->_downloadingProgress->AnchorMax().x, shown) << progress;
    EXPECT_FLOAT_EQ(overlay->_downloadingProgress->AnchorMax().y, 1.0f);
  }
  EXPECT_TRUE(overlay->_downloadingState->ActiveSelf());
  EXPECT_FALSE(overlay->_playState->ActiveSelf());
}

TEST_F(ClassroomSectionsListViewTest, ADownloadIsPolledEverySecondUntilItsBundlesArePresent) {
  const auto list = List({Section("Math", {{"B1"}})});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), list);
  const auto item = view->Items()[0];
  // An entry in BundleStates stands for bundles that are still missing, with their progress;
  // erasing the entry further down makes them present.
  neighbours_->BundleStates["Math"] = {AssetBundleCacheState::Unknown, 0.1f};
  // The tap comes before the download because the finish is reported once per tap. The second
  // StartDownloadItem at the end has no new tap and adds no report.
  item->OnItemClicked();
  EXPECT_EQ(neighbours_->Sounds, std::vector<std::string>{"island_tap"});
  view->StartDownloadItem(*list->Sections[0]);
  EXPECT_EQ(item->GetState(), ListItemKind::Downloading);
  EXPECT_TRUE(item->IsDownloadPolling());

  neighbours_->BundleStates["Math"] = {AssetBundleCacheState::Unknown, 0.7f};
  // The extra tenth carries the clock past the one second poll, so the new progress must have been
  // read.
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(item->StateUI()->_downloadingProgress->AnchorMax().x, 0.7f);
  neighbours_->BundleStates.erase("Math");
  StepSeconds(1.1f);
  EXPECT_EQ(item->GetState(), ListItemKind::Play);
  EXPECT_FALSE(item->IsDownloadPolling());
  EXPECT_EQ(neighbours_->Count("TrackIslandDownloadFinished Math B1"), 1);

  // Reported once per tap.
  view->StartDownloadItem(*list->Sections[0]);
  EXPECT_EQ(neighbours_->Count("TrackIslandDownloadFinished Math B1"), 1);
}

TEST_F(ClassroomSectionsListViewTest, ALostConnectionStopsThePollingAndSaysSo) {
  const auto list = List({Section("Math", {{"B1"}})});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), list);
  const auto item = view->Items()[0];
  neighbours_->BundleStates["Math"] = {AssetBundleCacheState::Unknown, 0.5f};
  view->StartDownloadItem(*list->Sections[0]);
  // The connection goes after the download has started, so it is the next poll that notices the
  // loss.
  neighbours_->Connected = false;
  StepSeconds(1.1f);
  EXPECT_EQ(neighbours_->Errors, std::vector<std::string>{"No connection to internet!"});
  EXPECT_EQ(neighbours_->Count("ShowCheckConnection"), 1);
  EXPECT_FALSE(item->IsDownloadPolling());
  EXPECT_EQ(item->GetState(), ListItemKind::Downloading);
  // Three more seconds would hold about three more polls, so a single error shows that the polling
  // has really ended.
  StepSeconds(3.0f);
  EXPECT_EQ(neighbours_->Errors.size(), 1u);
}

TEST_F(ClassroomSectionsListViewTest, LockedAndComingSoonItemsDoNotDownload) {
  const auto list = List({Section("Math", {{"B1"}, {"B2"}, {"B3", true}})});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), list);
  neighbours_->BundleStates["Math"] = {AssetBundleCacheState::Unknown, 0.5f};
  // The download is started for the section, whose three items share the same bundles; each item
  // decides by its own state whether to show it.
  view->StartDownloadItem(*list->Sections[0]);
  EXPECT_EQ(view->GetItem("Math", std::string("B1"))->GetState(), ListItemKind::Downloading);
  EXPECT_EQ(view->GetItem("Math", std::string("B2"))->GetState(), ListItemKind::Locked);
  EXPECT_EQ(view->GetItem("Math", std::string("B3"))->GetState(), ListItemKind::CommingSoon);
}

TEST_F(ClassroomSectionsListViewTest, TheUnlockAnimationFocusesFadesAndPlays) {
  const auto section = Section("Math", {{"B1"}, {"B2"}, {"B3"}});
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), List({section}));
  const auto item = view->GetItem("Math", std::string("B2"));
  ASSERT_EQ(item->GetState(), ListItemKind::Locked);
  // B1 is completed after the view was built, so B2 still wears its lock when the animation
  // begins.
  section->BlocksCompleted->Set("B1", true);
  int completed = 0;
  view->ShowUnlockAnimation("Math", std::string("B2"), [&] { ++completed; });
  StepSeconds(0.6f);
  // B2 has index 1, so the camera must have come to 1 × 2 = 2 before the fade is judged.
  EXPECT_FLOAT_EQ(view->_draggableCamera->Transform()->Position().x, 2.0f);
  EXPECT_EQ(item->GetState(), ListItemKind::Unlocking);
  // The play part is already switched on while the lock fades, and the completion has to wait for
  // the end of the fade.
  EXPECT_TRUE(item->StateUI()->_playState->ActiveSelf());
  EXPECT_EQ(completed, 0);
  StepSeconds(1.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(item->GetState(), ListItemKind::Play);
  EXPECT_FALSE(item->StateUI()->_lockedState->GameObject()->ActiveSelf());

  // No such item: nothing happens.
  view->ShowUnlockAnimation("Math", std::string("B9"), [&] { ++completed; });
  StepSeconds(2.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(ClassroomSectionsListViewTest, ATimedTutorHandHidesAfterASecond) {
  const auto view = BuildView(ViewTemplate(false, 2.0f, 1), List({Section("Math", {{"B1"}})}));
  view->ShowTutorHand({3, 1, 0}, true, 1.0f);
  EXPECT_TRUE(view->_tutorHand->ActiveSelf());
  EXPECT_TRUE(view->_screenFX->ActiveSelf());
  EXPECT_EQ(view->_tutorHand->Transform()->Position(), Platform::Vector3(3, 1, 0));
  StepSeconds(1.1f);
  EXPECT_FALSE(view->_tutorHand->ActiveSelf());
  EXPECT_FALSE(view->_screenFX->ActiveSelf());

  // A time of 0 starts no hide timer, so the hand is still there after three seconds; the false
  // leaves the screen effect off.
  view->ShowTutorHand({3, 1, 0}, false, 0.0f);
  StepSeconds(3.0f);
  EXPECT_TRUE(view->_tutorHand->ActiveSelf());
  EXPECT_FALSE(view->_screenFX->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
