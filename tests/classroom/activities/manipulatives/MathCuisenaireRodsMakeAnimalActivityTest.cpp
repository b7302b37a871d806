// The rod animal puzzle: the grid from the shape picture, the fit test of a released rod, the
// pooled grid rods, the success, both hints, the tutorial and a bad picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "tests/classroom/activities/manipulatives/RodShapesFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// The scene that the template test loads: "ref" paths name objects in this same document, and
// "component" picks one on them. The inventory rod carries a draggable and its own number, while
// the "Rod" prefab for the grid has a collider but no draggable. No shape picture is given, so the
// lesson built from it must cope with having none. Start (2, 1) and step 1.5 differ from 0 and 1,
// so a field that failed to load would show in the cell positions.
constexpr const char* kRodAnimalDocument = R"({
  "name": "Animal",
  "components": [{"type": "Velmoor.App.Classroom.MathCuisenaireRodsMakeAnimalActivity",
    "fields": {
      "_grid": {"ref": "Grid"},
      "_gridStartPosition": [2, 1],
      "_gridStep": 1.5,
      "_platePrefab": {"ref": "Plate"},
      "_stickPrefab": {"ref": "Rod", "component": "Velmoor.App.Classroom.Stick"},
      "_inventorySticks": [{"ref": "Inventory/Rod2", "component": "Velmoor.App.Classroom.Stick"}],
      "_inventory": {"ref": "Inventory"},
      "_firstFailExplanationPhrase": "Animal_Mis1"}}],
  "children": [
    {"name": "Grid", "components": [{"type": "Platform.BoxCollider2D"}]},
    {"name": "Plate", "children": [{"name": "Highlight", "active": false}]},
    {"name": "Rod", "components": [
      {"type": "Platform.BoxCollider2D"},
      {"type": "Velmoor.App.Classroom.Stick", "fields": {
        "_collider": {"ref": "Rod", "component": "Platform.BoxCollider2D"}}}]},
    {"name": "Inventory", "children": [
      {"name": "Rod2", "components": [
        {"type": "Platform.BoxCollider2D"}, {"type": "Velmoor.Lib.Util.DraggableObject"},
        {"type": "Velmoor.App.Classroom.Stick", "fields": {
          "_draggableObject": {"ref": "Inventory/Rod2",
                               "component": "Velmoor.Lib.Util.DraggableObject"},
          "_collider": {"ref": "Inventory/Rod2", "component": "Platform.BoxCollider2D"},
          "_defaultNumber": 2, "_colliderSize": 1.5}}]}]}
  ]
})";

TEST_F(RodAnimalTest, TheTemplateSetsTheGridAndTheRods) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kRodAnimalDocument, "Animal.prefab.json", "Animal");
  ASSERT_TRUE(holder);
  // The checks run on an instantiated copy, so they cover the references after copying as well as
  // after loading.
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto puzzle = copy->GetComponent<Lesson>();
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->_gridStartPosition, Platform::Vector2(2.0f, 1.0f));
  EXPECT_FLOAT_EQ(puzzle->_gridStep, 1.5f);
  // A cell's position is the start plus index times step on each axis: x = 2 + 1 × 1.5 = 3.5 and y
  // = 1 + 2 × 1.5 = 4.
  EXPECT_EQ(puzzle->CellPosition(1.0f, 2.0f), Vector3(3.5f, 4.0f, 0.0f));
  ASSERT_EQ(puzzle->_inventorySticks.size(), 1u);
  EXPECT_TRUE(puzzle->_inventorySticks[0]->DraggableObject());
  EXPECT_EQ(puzzle->_inventorySticks[0]->_defaultNumber, 2);
  EXPECT_FLOAT_EQ(puzzle->_inventorySticks[0]->_colliderSize, 1.5f);
  EXPECT_TRUE(puzzle->_stickPrefab);
  EXPECT_EQ(puzzle->_firstFailExplanationPhrase, "Animal_Mis1");
  // No picture in this view: logged, an empty grid.
  EXPECT_TRUE(ExpectLog("The shape picture is missing", Platform::LogType::Error));
  EXPECT_EQ(puzzle->MaxPuzzleCount(), 0);
}

TEST_F(RodAnimalTest, ThePictureGivesOnePlatePerCellWithARedChannelOfZero) {
  // In a picture "#" is a cell to fill and "." is none; Cells() answers with "o" for an open cell,
  // "#" for a covered one and "/" between rows.
  Build({"####"});
  Show();
  EXPECT_EQ(lesson->GridWidth(), 4);
  EXPECT_EQ(lesson->GridHeight(), 1);
  EXPECT_EQ(Cells(), "oooo");
  EXPECT_EQ(lesson->MaxPuzzleCount(), 4);
  ASSERT_EQ(lesson->Plates().size(), 4u);
  for (int x = 0; x < 4; ++x) {
    const auto& plate = lesson->Plates()[static_cast<std::size_t>(x)];
    EXPECT_EQ(plate->Transform()->Parent(), lesson->_grid->Transform());
    EXPECT_EQ(plate->Transform()->LocalPosition(), Vector3(static_cast<float>(x), 0.0f, 0.0f));
    // The highlight is the plate's first child, so a plate prefab must keep it in that place.
    EXPECT_EQ(lesson->PlatesBlinking()[static_cast<std::size_t>(x)],
              plate->Transform()->GetChild(0)->GameObject());
  }

  // The strings list the top row first, and so does Cells(), while the lesson counts its rows from
  // the bottom. The row "###." is therefore y = 0.
  Build({".##.", "###."});
  Show();
  EXPECT_EQ(Cells(), ".oo./ooo.");
  EXPECT_EQ(lesson->MaxPuzzleCount(), 5);
  ASSERT_EQ(lesson->Plates().size(), 5u);
  // Rows from the bottom: the first plate is cell (0, 0), the fourth (1, 1).
  EXPECT_EQ(lesson->Plates()[0]->Transform()->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
  // Plates holds filled cells only, so index 3 follows the three plates of the bottom row and is
  // the first filled cell of the upper row, x = 1.
  EXPECT_EQ(lesson->Plates()[3]->Transform()->LocalPosition(), Vector3(1.0f, 1.0f, 0.0f));
  // PlatesBlinking is indexed by cell and not by plate: entry 3 is cell (3, 0), which has no
  // plate, and stays empty. Using a plate's index here would light the wrong highlight.
  EXPECT_FALSE(lesson->PlatesBlinking()[3]);
}

TEST_F(RodAnimalTest, ARodSnapsIntoTheCellsUnderItWhenAllAreEmptyAndInside) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    int length;
    float x;  // the rod's centre
    float y;
    std::string cells;
    int firstCell;  // −1: refused
  };
  // The first cell is the rod's centre less (length − 1) / 2, rounded with halves going to the
  // even number. Length 2 at 1.5 gives 1.0, so cell 1; at 1.0 it gives 0.5, so cell 0; at 2.0 it
  // gives 1.5, so cell 2. Length 3 at 3.0 starts at cell 2 and would need cell 4 of a grid that
  // ends at 3. The row is y rounded the same way: 0.7 gives row 1 and −0.8 gives row −1.
  const std::vector<Case> cases = {
      {"length 4 over the row", {"####"}, 4, 1.5f, 0.0f, "####", 0},
      {"length 2 between cells 1 and 2", {"####"}, 2, 1.5f, 0.0f, "o##o", 1},
      {"length 2 on cell 1: 0.5 to even", {"####"}, 2, 1.0f, 0.0f, "##oo", 0},
      {"length 2 on cell 2: 1.5 to even", {"####"}, 2, 2.0f, 0.1f, "oo##", 2},
      {"length 3 past the right edge", {"####"}, 3, 3.0f, 0.0f, "oooo", -1},
      {"length 2 past the left edge", {"####"}, 2, -0.6f, 0.0f, "oooo", -1},
      {"above the grid", {"####"}, 1, 1.0f, 1.0f, "oooo", -1},
      {"below the grid", {"####"}, 1, 1.0f, -0.8f, "oooo", -1},
      {"over a cell of no shape", {"#.##"}, 2, 0.5f, 0.0f, "o.oo", -1},
      {"a nearby row", {"##..", "####"}, 2, 0.6f, 0.7f, "##../oooo", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.picture);
    Show();
    Drop(c.length, c.x, c.y);
    EXPECT_EQ(Cells(), c.cells);
    // The inventory is ordered by length, so the rod of length n is at index n − 1.
    const Ref<Stick>& rod = inventory[static_cast<std::size_t>(c.length - 1)];
    // The dragged rod goes back to its own slot whether the drop is accepted or refused; what
    // stays on the grid is a separate rod.
    EXPECT_LT(rod->Transform()->LocalPosition().Magnitude(), 0.01f);
    if (c.firstCell < 0) {
      EXPECT_TRUE(lesson->ActiveGridSticks().empty());
      EXPECT_EQ(lesson->CurrentPuzzleCount(), 0);
      // A refused drop must leave nothing behind, and it has no placed rod for the checks below to
      // look at.
      continue;
    }
    EXPECT_EQ(lesson->XIndex(), c.firstCell);
    EXPECT_EQ(lesson->CurrentPuzzleCount(), c.length);
    ASSERT_EQ(lesson->ActiveGridSticks().size(), 1u);
    const Ref<Stick>& placed = lesson->ActiveGridSticks().front();
    EXPECT_EQ(placed->CurrentNumber(), c.length);
    // A placed rod has its collider switched off, yet the collider is still sized to the rod's
    // length, 1.2 for each cell.
    EXPECT_FALSE(placed->IsColliderActive());
    EXPECT_FLOAT_EQ(placed->_collider->Size().x, 1.2f * static_cast<float>(c.length));
    // The middle of the covered cells, with cell centres on whole numbers. Length 2 from cell 0
    // gives 0 + 1 − 0.5 = 0.5, although that rod was released at 1.0, so this shows the snap and
    // not just the drop point.
    const float centre =
        static_cast<float>(c.firstCell) + static_cast<float>(c.length) / 2.0f - 0.5f;
    EXPECT_LT(Vector3::Distance(placed->Transform()->LocalPosition(),
                                {centre, static_cast<float>(lesson->YIndex()), 0.0f}),
              0.01f);
  }
}

TEST_F(RodAnimalTest, ACoveredCellRefusesTheNextRodAndTheRodsComeFromThePool) {
  Build({"#####"});
  Show();
  Drop(2, 0.5f, 0.0f);
  // Centre 1.5 means cells 1 and 2. Cell 2 is free but cell 1 is taken, and one taken cell refuses
  // the whole rod, so cell 2 stays open.
  Drop(2, 1.5f, 0.0f);  // over a covered cell
  EXPECT_EQ(Cells(), "##ooo");
  Drop(3, 3.0f, 0.0f);
  EXPECT_EQ(Cells(), "#####");
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_EQ(lesson->ActiveGridSticks().size(), 2u);
  // Copied before the reset, because the reset empties the active list and the rods must still be
  // recognised afterwards.
  const std::vector<Ref<Stick>> made(lesson->ActiveGridSticks().begin(),
                                     lesson->ActiveGridSticks().end());

  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(Cells(), "ooooo");
  EXPECT_EQ(lesson->CurrentPuzzleCount(), 0);
  EXPECT_TRUE(lesson->ActiveGridSticks().empty());
  ASSERT_EQ(lesson->InactiveGridSticks().size(), 2u);
  for (const auto& rod : made) EXPECT_FALSE(rod->IsActive());
  Drop(1, 0.0f, 0.0f);
  ASSERT_EQ(lesson->ActiveGridSticks().size(), 1u);
  // The pool hands out the first rod that was placed. It had length 2 before, so its number has to
  // be set again on each use; the next line would read 2 if it were not.
  EXPECT_EQ(lesson->ActiveGridSticks().front(), made[0]);
  EXPECT_EQ(lesson->ActiveGridSticks().front()->CurrentNumber(), 1);
}

TEST_F(RodAnimalTest, AFullGridBringsTheAnimalToLifeAndOpensTheGates) {
  Build({"##", "##"});
  Show();
  EXPECT_FALSE(animal->GameObject()->ActiveSelf());
  Drop(2, 0.5f, 0.0f);
  // Two of four cells are covered. A partly filled grid is a failure, not an unfinished state.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  Drop(2, 0.5f, 1.0f);
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  // One frame is enough for the swap: the animal appears while plates and rods vanish together.
  Step();
  EXPECT_TRUE(animal->GameObject()->ActiveSelf());
  for (const auto& plate : lesson->Plates()) EXPECT_FALSE(plate->ActiveSelf());
  EXPECT_TRUE(lesson->ActiveGridSticks().empty());
  // The gates wait for 0.8 of the animal's "Action".
  StepSeconds(0.6f);
  EXPECT_FALSE(gatesAnimator->GetBool("Right"));
  ASSERT_TRUE(StepUntil([&] { return gatesAnimator->GetBool("Right"); }, 1.0f));
  // The end callback comes after the gates have begun to open, so the result is handed over only
  // once the animation has run.
  ASSERT_TRUE(StepUntil([&] { return ended; }, 5.0f));
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);

  lesson->ResetState(ResultType::Passed);
  EXPECT_FALSE(animal->GameObject()->ActiveSelf());
  // The reset must undo the success view too: the plates that were hidden for the animal have to
  // return, or the next round would show no grid.
  for (const auto& plate : lesson->Plates()) EXPECT_TRUE(plate->ActiveSelf());
  EXPECT_EQ(Cells(), "oo/oo");
}

TEST_F(RodAnimalTest, AnAnimalWithoutItsActionStateIsLoggedAndTheGatesStillOpen) {
  // The second argument builds the animal without its "Action" state, so waiting for that state's
  // progress could never finish. The lesson has to log this and go on.
  Build(Picture({"#"}), false);
  Show();
  Drop(1, 0.0f, 0.0f);
  EXPECT_EQ(Accept(), ResultType::Completed);
  EXPECT_TRUE(ExpectLog("no \"Action\" state", Platform::LogType::Error));
  EXPECT_TRUE(gatesAnimator->GetBool("Right"));
}

TEST_F(RodAnimalTest, ABrokenPictureIsLoggedNeverPassesByItselfAndOffersThePass) {
  struct Case {
    const char* what;
    bool readable;
    bool present;
    std::vector<std::string> rows;
    const char* log;
  };
  const std::vector<Case> cases = {{"unreadable", false, true, {"##"}, "is not readable"},
                                   {"missing", true, false, {}, "is missing"},
                                   {"without a cell to fill", true, true, {".."}, "no cell to fill"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that a message from the previous one cannot satisfy this one's
    // check.
    ClearLog();
    Ref<Platform::Texture2D> picture;
    if (c.present) {
      picture = Picture(c.rows);
      // The second argument gives up the readable copy of the pixels: the texture exists but its
      // cells cannot be read.
      if (!c.readable) picture->Apply(false, true);
    }
    Build(picture);
    screenView->_passButton = CreateObject("PassButton", screenView->Transform());
    screen->SetMode(ClassroomLevelViewController::Mode::Normal);
    // The button has to start hidden, otherwise seeing it after Show would prove nothing about the
    // broken picture.
    ASSERT_FALSE(screenView->_passButton->ActiveSelf()) << "skipping is not allowed";
    Show();
    EXPECT_TRUE(ExpectLog(c.log, Platform::LogType::Error));
    EXPECT_TRUE(lesson->Plates().empty());
    EXPECT_TRUE(screenView->_passButton->ActiveSelf()) << "the child can pass it";
    screen->SetMode(ClassroomLevelViewController::Mode::Normal);
    EXPECT_TRUE(screenView->_passButton->ActiveSelf()) << "also after a restart's layout";
    Drop(1, 0.0f, 0.0f);
    EXPECT_TRUE(lesson->ActiveGridSticks().empty());
    // With no cells, zero covered equals zero needed. That must not count as a full grid, or the
    // puzzle would pass by itself.
    EXPECT_FALSE(lesson->IsCompleted());
    EXPECT_EQ(Accept(), ResultType::Failed);
    // The screen view is shared by the cases, and an offer left standing would break the hidden
    // button check at the start of the next one.
    screenView->PassButtonOffered = false;
  }
}

TEST_F(RodAnimalTest, TheFirstHintSpeaksTheExplanation) {
  Build({"##"});
  Show();
  EXPECT_EQ(Accept(), ResultType::Failed);
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), "Animal_Mis1");
  EXPECT_FALSE(ScreenLocked());
}

// The scripted child of the second hint: idle, then one rod, then the rest.
TEST_F(RodAnimalTest, TheSecondHintLightsThePlatesAndRepeatsMis2_1UntilThePuzzleIsDone) {
  Build({"####"});
  Show();
  // One of four cells is covered, which makes the check below fail.
  Drop(1, 0.0f, 0.0f);
  EXPECT_EQ(Accept(), ResultType::Failed);
  // Gives the first hint time to play before the second failure brings on the next one.
  StepSeconds(1.5f);
  EXPECT_EQ(Accept(), ResultType::Failed);
  EXPECT_TRUE(ScreenLocked());
  const std::string mis2 = lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2;
  const std::string mis21 = lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1;
  EXPECT_EQ(Speaking(), mis2);
  ASSERT_TRUE(StepUntil([&] { return Speaking() != mis2; }, 2.0f));
  const float mis2End = Platform::Time::Time();
  // All four are lit, including cell 0, which held a rod at the first check. The screen is locked
  // only while Mis2 is spoken.
  for (const auto& highlight : lesson->PlatesBlinking()) EXPECT_TRUE(highlight->ActiveSelf());
  EXPECT_FALSE(ScreenLocked());
  // With no action Mis2_1 comes after 5 s, then every 15 s.
  ASSERT_TRUE(StepUntil([&] { return Speaking() == mis21; }, 6.0f));
  EXPECT_NEAR(Platform::Time::Time() - mis2End, 5.0f, 0.1f);
  ASSERT_TRUE(StepUntil([&] { return Speaking() != mis21; }, 2.0f));
  ASSERT_TRUE(StepUntil([&] { return Speaking() == mis21; }, 16.0f));
  // The 15 s run from one start of the phrase to the next: 5 + 15 = 20 s after the end of Mis2.
  EXPECT_NEAR(Platform::Time::Time() - mis2End, 20.0f, 0.1f);

  // A rod: its cells' highlights go out; the next pass waits 15 s.
  ASSERT_TRUE(StepUntil([&] { return Speaking() != mis21; }, 2.0f));
  // Centre 0.5 covers cells 0 and 1. The action also restarts the waiting time, so the next phrase
  // is measured from here.
  Drop(2, 0.5f, 0.0f);
  const float acted = Platform::Time::Time();
  EXPECT_FALSE(lesson->PlatesBlinking()[0]->ActiveSelf());
  EXPECT_FALSE(lesson->PlatesBlinking()[1]->ActiveSelf());
  EXPECT_TRUE(lesson->PlatesBlinking()[2]->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return Speaking() == mis21; }, 17.0f));
  EXPECT_NEAR(Platform::Time::Time() - acted, 15.0f, 1.2f);

  // Cells 2 and 3 complete the puzzle. Solving it inside the hint leads to a rewind with an empty
  // grid, so the child has to solve it again alone.
  Drop(2, 2.5f, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return Speaking() == "classroom_nowTryToSolveItYourself"; }, 17.0f));
  ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 10.0f));
  EXPECT_EQ(Cells(), "oooo");
  // The tutorial starts again after the rewind.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(MovingHand()); }, 12.0f));
}

// The scripted child who does nothing, then places a rod.
TEST_F(RodAnimalTest, TheTutorialMovesTheHandFromTheInventoryToTheGrid) {
  Build({"####"});
  Show();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(MovingHand()); }, 12.0f));
  EXPECT_LT(Vector3::Distance(MovingHand()->Transform()->Position(), {0.0f, -6.0f, 0.0f}), 0.5f);
  ASSERT_TRUE(StepUntil(
      [&] {
        // MovingHand() can be empty in some frames, so it is tested before its position is read.
        return MovingHand() &&
               Vector3::Distance(MovingHand()->Transform()->Position(), Vector3::Zero()) < 0.5f;
      },
      4.0f));
  Drop(4, 1.5f, 0.0f);
  EXPECT_FALSE(MovingHand());
  // The rod of 4 filled the whole grid, so further idling points to the next step and no longer to
  // the inventory.
  ASSERT_TRUE(StepUntil([&] { return NextHandShown(); }, 12.0f));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
