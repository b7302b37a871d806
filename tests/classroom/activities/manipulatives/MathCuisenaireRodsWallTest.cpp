// The rod wall: placing, taking out and throwing away cubes, the answer, the throw-out after a
// wrong answer, both hints and the tutorial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/manipulatives/RodLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;

// Follows one cube from the basket to row 3, then adds a second through PutCube to show that
// places fill in index order.
TEST_F(RodWallTest, TheBasketAlwaysHoldsOneLargeCubeAndAPlacedCubeMovesOntoTheFirstFreePlace) {
  Build();
  Show(3);
  EXPECT_EQ(text->Text(), "3");
  const Ref<BaseDraggableObject> first = lesson->CubeInBasket();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GameObject()->Name(), "Cube draggable from Basket");
  EXPECT_TRUE(Vector3::Distance(first->Transform()->Position(), {-5.0f, -3.0f, 0.0f}) < 0.01f);
  // While it waits, the cube has no visible sprite and a collider 5 wide. Beginning the drag shows
  // the sprite and shrinks the collider to 1.
  EXPECT_FALSE(first->Transform()->Find("Sprite")->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(first->GameObject()->GetComponent<Platform::BoxCollider2D>()->Size().x, 5.0f);

  first->CallBeginDrag(::Base::DateTime::Now());
  EXPECT_TRUE(first->Transform()->Find("Sprite")->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(first->GameObject()->GetComponent<Platform::BoxCollider2D>()->Size().x, 1.0f);
  // The basket is refilled as soon as the drag begins, not at the drop, so a second cube exists
  // while the first is still held.
  ASSERT_TRUE(lesson->CubeInBasket());
  EXPECT_NE(lesson->CubeInBasket(), first);
  // The hold has to be long enough: a cube released after 0.1 s counts as a tap and is thrown
  // away.
  StepSeconds(0.5f);
  first->Transform()->SetPosition(RowPoint(3));
  first->CallEndDrag(::Base::DateTime::Now());
  // Wall() gives one digit per row, row 1 first, with the number of cubes in it. "0010" is one
  // cube in row 3, counted before the cube has finished moving.
  EXPECT_EQ(Wall(), "0010");
  EXPECT_FALSE(first->Enabled());  // not while it moves
  EXPECT_EQ(first->Transform()->Parent(), gatesAnimator->Transform());
  StepSeconds(0.3f);
  EXPECT_TRUE(first->Enabled());
  // Rows are numbered from 1 but stored from 0, so row 3 is _dropRows[2].
  EXPECT_TRUE(Vector3::Distance(first->Transform()->Position(),
                                lesson->_dropRows[2].DropPoints()[0]->Position()) < 0.01f);
  PutCube(3);
  EXPECT_TRUE(Vector3::Distance(lesson->_dropRows[2].CubesInRows()[1]->Transform()->Position(),
                                lesson->_dropRows[2].DropPoints()[1]->Position()) < 0.01f);
}

TEST_F(RodWallTest, TheAnswerIsRowNumberFullAndEveryOtherRowEmpty) {
  struct Case {
    int number;
    std::vector<int> cubes;  // the row of each cube in order
    std::string wall;
    ResultType result;
  };
  // For number 3 the wall must read "0030". "0130" fails because of the one cube in row 2 although
  // row 3 is full, and "0020" fails because row 3 is one short.
  const std::vector<Case> cases = {
      {3, {3, 3, 3}, "0030", ResultType::Completed},
      {3, {3, 3, 3, 3}, "0030", ResultType::Completed},  // the fourth falls away
      {3, {3, 3, 3, 2}, "0130", ResultType::Failed},
      {3, {3, 3}, "0020", ResultType::Failed},
      {1, {1}, "1000", ResultType::Completed},
      {4, {4, 4, 4, 4}, "0004", ResultType::Completed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    // The expected walls assume an empty start, so the scene is built again for each case.
    Build();
    Show(c.number);
    for (int row : c.cubes) PutCube(row);
    EXPECT_EQ(Wall(), c.wall);
    EXPECT_EQ(lesson->CheckResult(), c.result);
  }
}

// Five cubes leave the basket and two stay: the tap, the drop beside the rows and the third cube
// for row 2 are thrown, which gives "0200".
TEST_F(RodWallTest, TapsDropsBesideTheRowsAndCubesOnAFullRowAreThrownAway) {
  Build();
  Show(2);
  PutCube(2, 0.1f);  // a tap
  PutCube(0);        // no row
  PutCube(2);
  PutCube(2);
  PutCube(2);  // the row is full
  EXPECT_EQ(Wall(), "0200");
  StepSeconds(2.1f);
  // Thrown cubes fall 50 units in 2 s and are gone; the basket's is still there.
  std::size_t cubes = 0;
  for (const auto& t : root->GetComponentsInChildren<Platform::Transform>(true)) {
    if (t->GameObject()->Name() == "Cube draggable from Basket") ++cubes;
  }
  // Placed cubes keep the name they had in the basket, so the three are the two in row 2 and the
  // one waiting. A thrown cube that was not destroyed would raise the count.
  EXPECT_EQ(cubes, 3u);

  // Taking a cube out lowers the row at once; a quick release throws it away.
  MoveCube(2, 2, 0, 0.1f);
  EXPECT_EQ(Wall(), "0100");
  // The remaining cube goes from row 2, place 1 to row 1. It has to leave one count and join the
  // other, so "0100" becomes "1000".
  MoveCube(2, 1, 1);
  EXPECT_EQ(Wall(), "1000");
}

// Notes the time at which each cube is thrown and compares the gaps with the cube's position in
// the throwing order. Empty places use up their 0.1 s too.
TEST_F(RodWallTest, AWrongAnswerThrowsOnePlaceEvery01SecondsFromTheLastPlaceOfTheFirstRow) {
  Build();
  Show(3);
  PutCube(1);
  PutCube(2);
  PutCube(2);
  PutCube(4);
  ASSERT_EQ(Wall(), "1201");
  // Takes row and place counted from 1, as in the comments below, and turns them into indexes from
  // 0.
  const auto cube = [&](int row, int place) {
    return lesson->_dropRows[static_cast<std::size_t>(row - 1)]
        .CubesInRows()[static_cast<std::size_t>(place - 1)];
  };
  const std::vector<Ref<BaseDraggableObject>> order = {cube(1, 1), cube(2, 2), cube(2, 1),
                                                       cube(4, 1)};
  // Place order, last to first in each row: 1.1, (2.2, 2.1), (3.3, 3.2, 3.1), (4.4, ..., 4.1).
  const std::vector<int> placeOfCube = {0, 1, 2, 9};
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  StepSeconds(0.95f);
  EXPECT_FALSE(gatesAnimator->GetBool("Wrong"));  // 1 s before the gates shake
  std::vector<float> thrownAt(order.size(), -1.0f);
  ASSERT_TRUE(StepUntil(
      [&] {
        for (std::size_t i = 0; i < order.size(); ++i) {
          // A thrown cube is first disabled and later destroyed, so either state marks the throw.
          // The check for -1 keeps the time of the first frame in which it was seen.
          if (thrownAt[i] < 0.0f && (!order[i] || !order[i]->Enabled())) {
            thrownAt[i] = Platform::Time::Time();
          }
        }
        return ended;
      },
      5.0f));
  EXPECT_TRUE(gatesAnimator->GetBool("Wrong"));
  // Times are measured from the first throw, so the delay before the gates shake does not matter.
  // The tolerance of 0.03 s leaves room for throws being seen only once per frame.
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_NEAR(thrownAt[i] - thrownAt[0], 0.1f * static_cast<float>(placeOfCube[i]), 0.03f);
  }
  EXPECT_EQ(Wall(), "0000");
  // The basket is emptied along with the wall and gets a new cube only in ResetState.
  EXPECT_FALSE(lesson->CubeInBasket());
  lesson->ResetState(ResultType::Passed);
  EXPECT_TRUE(lesson->CubeInBasket());
}

TEST_F(RodWallTest, ARightWallOpensTheGates) {
  Build();
  Show(2);
  PutCube(2);
  PutCube(2);
  EXPECT_EQ(Accept(), ResultType::Completed);
  EXPECT_TRUE(gatesAnimator->GetBool("Right"));
  // Unlike after a wrong answer, the cubes stay on the wall.
  EXPECT_EQ(Wall(), "0200");
}

TEST_F(RodWallTest, AFullRowArmsTheAcceptHand) {
  Build();
  Show(2);
  PutCube(2);
  PutCube(2);
  // The hand is due between 9.5 s and 10.1 s after the second cube filled the row.
  StepSeconds(9.5f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(0.6f);
  EXPECT_TRUE(NextHandShown());
}

// The scripted child of both hints.
TEST_F(RodWallTest, TheHintsSpeakTheRowThenCountThePlacesAndWaitForTheRightWall) {
  Build();
  Show(2);
  // One cube in row 3 is wrong for number 2. This first failure brings a spoken phrase only, and
  // the child can go on at once.
  PutCube(3);
  EXPECT_EQ(Accept(), ResultType::Failed);
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), lesson->_chooseRightRowAudioName);
  EXPECT_FALSE(ScreenLocked());
  EXPECT_TRUE(lesson->CubeInBasket());

  // The wall is not filled again before this answer. The second failure in a row starts the long
  // hint, which locks the screen.
  EXPECT_EQ(Accept(), ResultType::Failed);
  EXPECT_EQ(Speaking(), lesson->_letsSeeHowManyCubesAudioName);
  EXPECT_TRUE(ScreenLocked());
  // Every row's places are counted 1, 1 2, 1 2 3, 1 2 3 4 while the row glows.
  std::vector<std::string> spoken;
  ASSERT_TRUE(StepUntil(
      [&] {
        const std::string now = Speaking();
        // Stores a name only when it differs from the last one, so a clip that plays over many
        // frames is listed once.
        if (!now.empty() && (spoken.empty() || spoken.back() != now)) spoken.push_back(now);
        return now == lesson->_howManyCubesWeNeedToPlaceAudioName;
      },
      25.0f));
  std::vector<std::string> expected = {lesson->_letsSeeHowManyCubesAudioName};
  const auto add = [&](const std::string& name) {
    // The last clip's name stays on between two phrases: a repeat reads as one.
    if (expected.back() != name) expected.push_back(name);
  };
  // Row 1 ends on 1 and row 2 begins with 1, so these two merge. The numbers expected are 1, 2, 1,
  // 2, 3, 1, 2, 3, 4: nine entries for ten places.
  for (int row = 1; row <= 4; ++row) {
    for (int p = 1; p <= row; ++p) add("classroom_number_" + std::to_string(p));
  }
  add(lesson->_howManyCubesWeNeedToPlaceAudioName);
  EXPECT_EQ(spoken, expected);
  for (const auto& row : rowObjects)
    EXPECT_FALSE(row->Transform()->Find("Outline")->GameObject()->ActiveSelf());
  // After the count the hint says the lesson's number, asks for its row, lights row 2 and then
  // unlocks the screen for the child.
  ASSERT_TRUE(StepUntil([&] { return Speaking() == "classroom_number_2"; }, 2.0f));
  ASSERT_TRUE(
      StepUntil([&] { return Speaking() == lesson->_inWhatRowWeNeedToPlaceAudioName; }, 2.0f));
  EXPECT_TRUE(rowObjects[1]->Transform()->Find("Outline")->GameObject()->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return !ScreenLocked(); }, 2.0f));

  // A cube in another row: the mascot says no, and no hand is armed.
  PutCube(1);
  EXPECT_TRUE(lesson->_mossel->GetBool("Nonono"));
  // The wrong cube has to go first, because the hint waits for "0200" and a cube in row 1 would
  // keep the wall wrong.
  MoveCube(1, 1, 0, 0.1f);
  PutCube(2);
  PutCube(2);
  StepSeconds(0.1f);
  EXPECT_TRUE(ScreenLocked());
  ASSERT_TRUE(StepUntil([&] { return Speaking() == "classroom_nowTryToSolveItYourself"; }, 2.0f));
  ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 10.0f));
  EXPECT_EQ(Wall(), "0000");
  EXPECT_FALSE(rowObjects[1]->Transform()->Find("Outline")->GameObject()->ActiveSelf());
  EXPECT_FALSE(NextHandShown());
  // The hint has emptied the wall, so the child must build the answer again, and it then counts as
  // a normal right answer.
  PutCube(2);
  PutCube(2);
  EXPECT_EQ(Accept(), ResultType::Completed);
}

// The scripted child who does nothing.
TEST_F(RodWallTest, TheTutorialMovesTheHandFromTheBasketToTheWallOnceEveryFiveSeconds) {
  Build();
  Show(2);
  // The hand is still absent at 9.9 s and present at 10.3 s. It starts near the basket at x -5 and
  // is gone again about a second later.
  StepSeconds(9.9f);
  EXPECT_FALSE(MovingHand());
  StepSeconds(0.4f);
  ASSERT_TRUE(MovingHand());
  EXPECT_NEAR(MovingHand()->Transform()->Position().x, -5.0f, 0.3f);
  StepSeconds(0.75f);
  ASSERT_TRUE(MovingHand());
  EXPECT_GT(MovingHand()->Transform()->Position().x, -3.0f);
  EXPECT_GT(MovingHand()->Transform()->Position().y, -1.0f);
  StepSeconds(0.3f);
  EXPECT_FALSE(MovingHand());
  // Again after five more seconds without a touch.
  StepSeconds(3.5f);
  EXPECT_FALSE(MovingHand());
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(MovingHand()); }, 2.0f));
  // Stopping returns true while the tutorial runs and removes the hand at once, even in the middle
  // of its move.
  EXPECT_TRUE(lesson->StopTutorialCoroutine());
  EXPECT_FALSE(MovingHand());
}

// Mended: "number" without a row is never right, not even with an empty wall.
TEST_F(RodWallTest, ANumberWithoutARowOrAWallWithoutRowsIsLoggedAndNeverRight) {
  struct Case {
    int rows;
    int number;
  };
  // With four rows, 6 lies above the last row and 0 below the first; the third case has no rows at
  // all. For 0 an empty wall has every other row empty, yet it must still fail.
  for (const Case& c : std::vector<Case>{{4, 6}, {4, 0}, {0, 2}}) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, number " + std::to_string(c.number));
    // Drops the messages of the case before, so that the errors expected below must come from this
    // one.
    ClearLog();
    Build(c.rows);
    Show(c.number);
    EXPECT_TRUE(ExpectLog("no answer is right", Platform::LogType::Error));
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    EXPECT_TRUE(lesson->CubeInBasket());
    EXPECT_EQ(Accept(), ResultType::Failed);
    // The second failure starts the hint that normally waits for the child's wall, which here
    // could not be reached.
    EXPECT_EQ(Accept(), ResultType::Failed);
    // The second hint does not wait for a wall that cannot be built.
    ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 40.0f));
    EXPECT_TRUE(ExpectLog("to wait for; the hint goes on", Platform::LogType::Error));
  }
}

TEST_F(RodWallTest, AViewWithoutTheCubeTemplateOrPlacesIsLoggedAndTheLessonGoesOn) {
  Build();
  // The view is damaged after Build and before Show, because Show is where the missing parts are
  // expected to be logged. The damaged row is index 1, hence "row 2" in the message.
  lesson->_cubeTemplate = {};
  lesson->_dropRows[1]._dropPoints.clear();
  Show(1);
  EXPECT_TRUE(ExpectLog("Wall row 2 has no cube places.", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("The cube template is missing", Platform::LogType::Error));
  EXPECT_FALSE(lesson->CubeInBasket());
  EXPECT_EQ(Accept(), ResultType::Failed);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
