// The section map view: the blocks it lays out, the level it points the child at, the camera's
// bounds and moves, the mascot while the map is dragged and the tutorial hand.

#include <gtest/gtest.h>

#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/classroom/navigation/SectionMapTestSupport.h"

namespace Velmoor::App::Classroom::Testing {
namespace MapViewCases {

using Animation = ClassroomMapMosselView::Animation;

// The base SetUp has to run first because it creates the templates' parent object. Each test still
// makes its own section, since the results given there decide which levels are open.
class SectionMapViewTest : public SectionMapTest {
 protected:
  void SetUp() override {
    SectionMapTest::SetUp();
    MakeTemplates(MarkerKind::Plain);
  }
  static float CameraX(const Platform::Ref<ClassroomSectionMapView>& view) {
    return view->MapCamera->Transform()->Position().x;
  }
};

// Block 2 starts where block 1's tiles end, 10.23 + 5 = 15.23, and the total width adds its 8
// units to reach 23.23.
TEST_F(SectionMapViewTest, WithoutABlockIdEveryBlockIsLaidOutAfterThePrevious) {
  MakeDefaultSection();
  const auto view = MakeLoadedView(std::nullopt);
  ASSERT_EQ(view->Blocks().size(), 2u);
  const auto first = view->Blocks()[0].second, second = view->Blocks()[1].second;
  EXPECT_EQ(first->GameObject()->Name(), "block_MathBlock1");
  EXPECT_FLOAT_EQ(first->Transform()->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(second->Transform()->LocalPosition().x, 15.23f);
  EXPECT_FLOAT_EQ(view->Width(), 23.23f);
  // The road runs on across blocks.
  EXPECT_EQ(second->FirstLevel->PreviousLevel, first->LastLevel);
  EXPECT_EQ(first->LastLevel->NextLevel, second->FirstLevel);
  // Block 2 follows a block whose exam is not passed.
  EXPECT_FALSE(section_->Blocks[0]->Locked);
  // The fixture never sets Locked on the blocks, so the difference between the two comes from
  // loading the map.
  EXPECT_TRUE(section_->Blocks[1]->Locked);
  // Bounds: extents Width / 2 + view width / 2 - 1, centre at the blocks' parent + Width / 2.
  const auto bounds = view->MapCamera->GetComponent<Lib::Cameras::BoundedCamera>()->CameraBounds;
  // This is 2 * 5 * 2 = 20, which makes the horizontal extent 11.615 + 10 - 1 = 20.615 and puts
  // the left and right edge markers at -9.5 and 9.75.
  const float viewWidth = 2.0f * 5.0f * view->MapCamera->Aspect();
  EXPECT_FLOAT_EQ(bounds.Extents().x, 23.23f / 2.0f + viewWidth / 2.0f - 1.0f);
  EXPECT_FLOAT_EQ(bounds.Center().x, view->BlocksParent->LocalPosition().x + 23.23f / 2.0f);
  // The camera's edge markers sit at the view's edges.
  EXPECT_FLOAT_EQ(view->LeftCameraPoint->LocalPosition().x, 0.5f - viewWidth / 2.0f);
  EXPECT_FLOAT_EQ(view->RighCameratPoint->LocalPosition().x, viewWidth / 2.0f - 0.25f);
}

// Block 2 is open here although block 1's exam has not been passed, and it starts at 0 instead of
// 15.23. Asking for a level of the block left out yields an empty reference.
TEST_F(SectionMapViewTest, WithABlockIdOnlyThatBlockShowsAndItIsOpen) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock2");
  ASSERT_EQ(view->Blocks().size(), 1u);
  EXPECT_EQ(view->Blocks()[0].first, "MathBlock2");
  EXPECT_FLOAT_EQ(view->Blocks()[0].second->Transform()->LocalPosition().x, 0.0f);
  EXPECT_FALSE(section_->Blocks[1]->Locked);
  EXPECT_FALSE(Level("MathBlock2Level1")->Locked);
  EXPECT_FALSE(view->GetLevelView("MathBlock1Level1"));
}

// Result 0 already counts as played, while -1 means never played. Level 1 has 0, so level 2 opens;
// level 2 has -1, so level 3 stays locked and level 2 is the last available one.
TEST_F(SectionMapViewTest, LevelsOpenWhenTheirPredecessorWasPlayedOnce) {
  MakeDefaultSection(0, -1);
  const auto view = MakeLoadedView("MathBlock1");
  EXPECT_FALSE(Level("MathBlock1Level1")->Locked);
  EXPECT_FALSE(Level("MathBlock1Level2")->Locked);  // its predecessor has result 0
  EXPECT_TRUE(Level("MathBlock1Level3")->Locked);   // never played predecessor
  EXPECT_EQ(view->GetLastAvailableRequiredLevel()->Id, "MathBlock1Level2");
}

TEST_F(SectionMapViewTest, TheLastAvailableLevelStopsAtTheFirstLockedBlock) {
  MakeDefaultSection(50, 50);
  // The exam result and the block's completed flag are set before the view loads, because loading
  // works out the locks from them.
  Level("MathBlock1Level3")->Result = 100;
  section_->Blocks[0]->Completed = true;
  const auto view = MakeLoadedView(std::nullopt);
  EXPECT_EQ(view->GetLastAvailableRequiredLevel()->Id, "MathBlock2Level1");
  // The locks are changed by hand after loading, and the next call already sees them, so the
  // answer is worked out from the records on each call. It then falls back to block 1's last
  // level, which is an exam.
  Level("MathBlock2Level1")->Locked = true;
  section_->Blocks[1]->Locked = true;
  EXPECT_EQ(view->GetLastAvailableRequiredLevel()->Id, "MathBlock1Level3");
}

// The duration is half the absolute distance, held between 0.1 and 1.5 seconds. Distance 2 gives
// 1.0; 0.1 would give 0.05 and is raised to 0.1; 10 would give 5 and -4 would give 2, and both are
// cut to 1.5.
TEST_F(SectionMapViewTest, FocusTakesHalfTheDistanceClampedInSeconds) {
  const std::pair<float, float> cases[] = {{1.0f, 0.5f}, {0.1f, 0.1f}, {10.0f, 1.5f},
                                           {-4.0f, 1.5f}, {0.0f, 0.1f}, {2.0f, 1.0f}};
  for (const auto& [distance, seconds] : cases)
    EXPECT_FLOAT_EQ(ClassroomSectionMapView::FocusDuration(distance), seconds) << distance;
}

TEST_F(SectionMapViewTest, FocusMovesTheLockedCameraThenCompletes) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  const auto level = view->GetLevelView("MathBlock1Level2");
  const float target = level->Transform()->Position().x;
  int done = 0;
  // With -1 the camera jumps and the callback runs before the call returns, so no time is stepped
  // before the checks.
  view->FocusOnLevel(level, -1.0f, [&done] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(CameraX(view), target);

  const auto first = view->GetLevelView("MathBlock1Level1");
  view->FocusOnLevel(first, 2.0f, [&done] { ++done; });
  EXPECT_TRUE(view->IsFocusing());
  // A drag while the camera travels does not move it.
  Platform::PointerEventData drag{Platform::Ref<Platform::EventSystem>{}};
  // The drag starts in mid-travel; the camera must still end on the level, which shows that the
  // drag did not take it over.
  view->DraggableCamera()->OnBeginDrag(drag);
  // The time comes from the level's distance to the view's origin, not to the camera's starting
  // point. For a level at x = 2 that is 1 second, plus a margin of 0.05 so the move is surely
  // finished.
  StepSeconds(ClassroomSectionMapView::FocusDuration(first->Transform()->Position().x -
                                                     view->Transform()->Position().x) + 0.05f);
  EXPECT_EQ(done, 2);
  EXPECT_NEAR(CameraX(view), first->Transform()->Position().x, 1e-3f);
  EXPECT_FALSE(view->IsFocusing());
}

// Dragging to the left, with a negative delta, makes the mascot face right with scale 1, and
// dragging to the right flips it to -1. The return to idle is timed from the end of the drag.
TEST_F(SectionMapViewTest, TheMascotRunsAgainstTheDragAndIdlesASecondAfter) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  const auto& mossel = view->Mossel;
  Platform::PointerEventData drag{Platform::Ref<Platform::EventSystem>{}};
  drag.SetDelta({-3.0f, 0.0f});
  view->DraggableCamera()->OnBeginDrag(drag);
  EXPECT_EQ(mossel->CurrentAnimation(), Animation::Run);
  EXPECT_FLOAT_EQ(mossel->Transform()->LocalScale().x, 1.0f);
  drag.SetDelta({3.0f, 0.0f});
  view->DraggableCamera()->OnDrag(drag);
  EXPECT_FLOAT_EQ(mossel->Transform()->LocalScale().x, -1.0f);
  view->DraggableCamera()->OnEndDrag(drag);
  StepSeconds(0.9f);
  EXPECT_EQ(mossel->CurrentAnimation(), Animation::Run);
  // A new drag keeps it running.
  view->DraggableCamera()->OnBeginDrag(drag);
  // By now 0.9 + 0.5 = 1.4 seconds have passed since the first drag ended, so an idle timer that
  // was not cancelled by the new drag would have fired.
  StepSeconds(0.5f);
  EXPECT_EQ(mossel->CurrentAnimation(), Animation::Run);
  view->DraggableCamera()->OnEndDrag(drag);
  StepSeconds(1.1f);
  EXPECT_EQ(mossel->CurrentAnimation(), Animation::Idle);
}

TEST_F(SectionMapViewTest, TheMascotWalksToNearLevelsAndRunsToFarOnes) {
  MakeDefaultSection();
  const auto view = MakeLoadedView("MathBlock1");
  const auto& mossel = view->Mossel;
  // Both targets are measured from this starting position, and no time is stepped between the two
  // moves. A distance of 4 is walked and 5 is run, whichever the direction; the sign only sets
  // which way the mascot faces.
  const float x = mossel->Transform()->Position().x;
  mossel->MoveTo({x + 4.0f, 0.0f, 0.0f});
  EXPECT_EQ(mossel->CurrentAnimation(), Animation::Walk);
  EXPECT_FLOAT_EQ(mossel->Transform()->LocalScale().x, 1.0f);
  mossel->MoveTo({x - 5.0f, 0.0f, 0.0f});
  EXPECT_EQ(mossel->CurrentAnimation(), Animation::Run);
  EXPECT_FLOAT_EQ(mossel->Transform()->LocalScale().x, -1.0f);
  // Without a model the jump lands at once.
  int landed = 0;
  mossel->Jump([&landed] { ++landed; });
  EXPECT_EQ(landed, 1);
}

// Level 1 has been played and level 2 has not, so level 2 is the last available one. The hand is
// still hidden after 9.9 seconds and visible after 10.1, which brackets the 10 second wait.
TEST_F(SectionMapViewTest, TheHandPointsAtTheLastAvailableLevelAfterInactivity) {
  MakeDefaultSection(50, -1);
  const auto view = MakeLoadedView("MathBlock1");
  EXPECT_FALSE(view->TutorHandHierarchy->ActiveSelf());
  StepSeconds(9.9f);
  EXPECT_FALSE(view->TutorHandHierarchy->ActiveSelf());
  StepSeconds(0.2f);
  ASSERT_TRUE(view->TutorHandHierarchy->ActiveSelf());
  const auto level = view->GetLevelView("MathBlock1Level2");
  EXPECT_EQ(view->TutorialHandLevel(), level);
  const auto at = view->TutorHandHierarchy->Transform()->Position();
  EXPECT_NEAR(at.x, level->Transform()->Position().x, 1e-4f);
  // The hand sits 2.4 units above the marker's own position.
  EXPECT_NEAR(at.y, level->Transform()->Position().y + 2.4f, 1e-4f);
  // Tapping the hand goes through the click action given to Init, so it is recorded like a click
  // on the level itself, and exactly once.
  view->TutorialHandClickAction();
  EXPECT_EQ(clicks_, std::vector<std::string>{"MathBlock1Level2"});
}

}  // namespace MapViewCases
}  // namespace Velmoor::App::Classroom::Testing
