// The rod train: building, refusing and taking off wagons, the answer, the departure and the
// first hint.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/manipulatives/RodLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// A wagon is refused when the train's sum would pass five units, whatever the number of wagons
// asked for. The train stands at 1 + 2 = 3, so a 3 would make 6 and must bounce, while a 2 makes
// exactly 5. Both ways of adding a wagon go through the same check, and a refusal must leave both
// count and sum untouched.
TEST_F(RodTrainTest, AWagonTooLongForTheRodIsRefusedWithTheErrorSoundWhetherDroppedOrTapped) {
  Build();
  Show(3);
  EXPECT_EQ(text->Text(), "3");
  TapWagon(1);
  DropOnRails(2);
  ASSERT_EQ(Train(), "1+2");
  ASSERT_EQ(lesson->ActiveTrainWagonsSum(), 3);

  DropOnRails(3);
  EXPECT_TRUE(Playing("WagonError"));
  EXPECT_EQ(Train(), "1+2");
  EXPECT_EQ(lesson->ActiveTrainWagonsCount(), 2);
  StepSeconds(0.5f);  // the refused wagon's flight home
  EXPECT_TRUE(Vector3::Distance(inventory[2]->Transform()->LocalPosition(), Vector3::Zero()) <
              0.01f);

  // The first error sound has to be over before the tap, or the check after it would pass on the
  // sound left from the drop.
  StepSeconds(1.0f);
  ASSERT_FALSE(Playing("WagonError"));
  TapWagon(3);
  EXPECT_TRUE(Playing("WagonError"));
  EXPECT_EQ(Train(), "1+2");
  EXPECT_EQ(lesson->ActiveTrainWagonsSum(), 3);

  // The refusals have not blocked the train: 3 + 2 = 5 fills the rod, and three wagons match the
  // number 3.
  TapWagon(2);
  EXPECT_EQ(Train(), "1+2+2");
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(RodTrainTest, ATappedWagonLeavesFromWhereItStoodAndTakesItsPlaceOnTheTrainIn04Seconds) {
  Build();
  Show(2);
  const Vector3 from = inventory[0]->Transform()->Position();
  // The click handler is called directly and no time is stepped before the checks, so they see the
  // very start of the flight: the slot already stands in for the wagon at the old position, and
  // the inventory wagon is back at its home.
  inventory[0]->ButtonClickHandler();
  EXPECT_TRUE(slots[0]->IsActive());
  EXPECT_EQ(slots[0]->CurrentNumber(), 1);
  EXPECT_NEAR(SlotX(0), from.x, 0.01f);
  EXPECT_TRUE(Vector3::Distance(inventory[0]->Transform()->LocalPosition(), Vector3::Zero()) <
              0.01f);
  // 0.3 s is short of the 0.4 s flight, so the slot must not have arrived; the next 0.2 s brings
  // the total to 0.5 s, past the landing.
  StepSeconds(0.3f);
  EXPECT_GT(std::abs(SlotX(0) - kStep * 0.5f), 0.01f);
  StepSeconds(0.2f);
  // P(0, 1) = S + step × 1/2; P(1, 4) = S + step × (1 + 2).
  EXPECT_NEAR(SlotX(0), kStep * 0.5f, 0.01f);
  EXPECT_TRUE(Playing("WagonPut"));
  DropOnRails(4);
  EXPECT_NEAR(SlotX(1), kStep * 3.0f, 0.01f);
  EXPECT_NEAR(slots[1]->Transform()->Position().y, 0.0f, 0.01f);
  // Every wagon's collider is as wide as its rod.
  EXPECT_FLOAT_EQ(slots[1]->_collider->Size().x, 2.6f * 4.0f);
  EXPECT_FLOAT_EQ(slots[0]->_collider->Size().x, 2.6f);
  // The back and the outline hold numbers of their own, so they have to follow the slot's length
  // when it is filled.
  EXPECT_EQ(slots[1]->Back()->CurrentNumber(), 4);
  EXPECT_EQ(slots[1]->Outline()->CurrentNumber(), 4);
}

// Wagons move down to the lower slots when one is taken off, so it is the last slot that is freed,
// not the one that was emptied. From 1+2+2 the train becomes 2+2 with centres at 2/2 = 1 and 2 +
// 2/2 = 3 steps.
TEST_F(RodTrainTest, TakingTheFirstWagonOffClosesTheGapFromTheFront) {
  Build();
  Show(3);
  TapWagon(1);
  TapWagon(2);
  TapWagon(2);
  ASSERT_EQ(Train(), "1+2+2");
  // The argument here is the slot's index in the train, counted from 0, while TapWagon and
  // DropOnRails take a wagon's length.
  DropOnInventory(0);
  EXPECT_EQ(Train(), "2+2");
  EXPECT_EQ(lesson->ActiveTrainWagonsCount(), 2);
  EXPECT_EQ(lesson->ActiveTrainWagonsSum(), 4);
  EXPECT_FALSE(slots[2]->IsActive());
  EXPECT_NEAR(SlotX(0), kStep * 1.0f, 0.01f);
  EXPECT_NEAR(SlotX(1), kStep * 3.0f, 0.01f);
  // The wagon taken off is home again, and the slots' homes moved with them.
  EXPECT_TRUE(Vector3::Distance(inventory[0]->Transform()->LocalPosition(), Vector3::Zero()) <
              0.01f);
  // The drag logic keeps its own list of homes. Slot 1 had its centre at 1 + 2/2 = 2 steps before
  // the removal and has it at 3 now; a stale entry would send a released wagon to the old place.
  EXPECT_NEAR(lesson->TrainDragAndDropLogic()->DraggableObjectsPositions()[1].x, kStep * 3.0f,
              0.01f);

  // A train wagon released off the inventory flies back to its place.
  const Ref<Velmoor::Lib::Util::BaseDraggableObject> handle = slots[1]->DraggableObject();
  // The drag is played by hand because the release point must miss the inventory; DropOnInventory
  // would take the wagon off.
  handle->CallBeginDrag(::Base::DateTime::Now());
  handle->Transform()->SetPosition({3.0f, 5.0f, 0.0f});
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds);
  EXPECT_EQ(Train(), "2+2");
  EXPECT_NEAR(SlotX(1), kStep * 3.0f, 0.01f);

  // Removing the last wagon leaves no gap to close. The 3 then goes behind the remaining 2,
  // centred at 2 + 3/2 = 3.5 steps.
  DropOnInventory(1);
  EXPECT_EQ(Train(), "2");
  TapWagon(3);
  EXPECT_EQ(Train(), "2+3");
  EXPECT_NEAR(SlotX(1), kStep * 3.5f, 0.01f);
}

TEST_F(RodTrainTest, TheAnswerNeedsTheRodsLengthAndTheWagonCount) {
  // The lengths are tapped in order. The jumps field is read for failed rows only, since a
  // completed row must always jump.
  struct Case {
    int number;
    std::vector<int> train;
    ResultType result;
    bool jumps;
  };
  // The failed rows separate the two conditions. 2+3 fills all five units but has two wagons
  // instead of three, so the monkey jumps and the answer is still wrong. 1+1+2 has the three
  // wagons but reaches only 4, so the monkey stays sad at its start.
  const std::vector<Case> cases = {
      {2, {1, 4}, ResultType::Completed, true},
      {3, {2, 3}, ResultType::Failed, true},
      {3, {1, 1, 2}, ResultType::Failed, false},
      {5, {1, 1, 1, 1, 1}, ResultType::Completed, true},
      {4, {1, 1, 1, 2}, ResultType::Completed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " wagons, train of " + std::to_string(c.train.size()));
    Build();
    Show(c.number);
    for (int length : c.train) TapWagon(length);
    // The result is read before Accept, because a wrong answer empties the train and would leave
    // nothing to judge.
    EXPECT_EQ(lesson->CheckResult(), c.result);
    EXPECT_EQ(Accept(), c.result);
    EXPECT_EQ(monkey->GetBool("Right"), c.result == ResultType::Completed);
    if (c.result == ResultType::Completed) {
      EXPECT_TRUE(monkey->GetBool("Jump"));
      // What follows checks the restart after a wrong answer, which a completed row does not go
      // through.
      continue;
    }
    EXPECT_EQ(monkey->GetBool("Jump"), c.jumps);
    EXPECT_EQ(monkey->GetBool("SadInStartPos"), !c.jumps);
    // The restart empties the train and brings the monkey and the arm back.
    EXPECT_EQ(Train(), "");
    EXPECT_EQ(monkey->Transform()->Parent(), monkeyHome);
    EXPECT_TRUE(arm->LocalRotation() == Platform::Quaternion::Identity());
    EXPECT_EQ(Speaking(), "Train_Mis1_" + std::to_string(c.number));
  }
}

TEST_F(RodTrainTest, ARightTrainDrivesOff35UnitsIn4SecondsWithTheMonkeyAboard) {
  Build();
  Show(2);
  TapWagon(1);
  TapWagon(4);
  // The starting positions are kept because the drive is checked as a distance from them, for both
  // wagons and the monkey alike.
  const float front = SlotX(0);
  const float back = SlotX(1);
  const float monkeyX = monkey->Transform()->Position().x;
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  EXPECT_TRUE(monkey->GetBool("Right"));
  EXPECT_TRUE(monkey->GetBool("Jump"));
  // The jump, then the arm's turn; the train stands until both are over.
  StepSeconds(1.2f);
  EXPECT_NEAR(SlotX(0), front, 0.01f);
  // Stepping stops at the first movement towards negative x, which makes this moment the zero of
  // the 4 s ease. The 2 s and 2.05 s below count from here, the last 0.05 s being a margin past
  // the end.
  ASSERT_TRUE(StepUntil([&] { return SlotX(0) < front - 1e-6f; }, 0.2f));
  // The angle is reported from 0 to 360, so 310 is a turn of -50 degrees.
  EXPECT_NEAR(arm->LocalEulerAngles().z, 310.0f, 0.5f);
  // Being a child of the first wagon is what carries the monkey along; its own x must change by
  // the same 35 units.
  EXPECT_EQ(monkey->Transform()->Parent(), slots[0]->Transform());
  EXPECT_FALSE(ended);  // the base success starts 1 s after the train
  // An in-out ease over 4 s: half way after 2 s, there after 4.
  StepSeconds(2.0f);
  EXPECT_NEAR(SlotX(0), front - 17.5f, 0.5f);
  StepSeconds(2.05f);
  EXPECT_NEAR(SlotX(0), front - 35.0f, 0.01f);
  EXPECT_NEAR(SlotX(1), back - 35.0f, 0.01f);
  EXPECT_NEAR(monkey->Transform()->Position().x, monkeyX - 35.0f, 0.01f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);

  // The reset has to undo the drive as well as empty the train: the monkey returns to its old
  // parent and local position, and the next wagon must land at 2/2 = 1 step, not 35 units further
  // left.
  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(Train(), "");
  EXPECT_EQ(monkey->Transform()->Parent(), monkeyHome);
  EXPECT_TRUE(Vector3::Distance(monkey->Transform()->LocalPosition(), {0.5f, 0.5f, 0.0f}) < 0.01f);
  TapWagon(2);
  EXPECT_NEAR(SlotX(0), kStep * 1.0f, 0.01f);
}

// Mended: a number without a first-mistake phrase (outside 2 to 5) speaks nothing.
TEST_F(RodTrainTest, TheFirstHintSpeaksThePhraseOfTheNumberAndNothingOutside2To5) {
  struct Case {
    int number;
    std::string phrase;
  };
  const std::vector<Case> cases = {
      {2, "Train_Mis1_2"},
      {3, "Train_Mis1_3"},
      {4, "Train_Mis1_4"},
      {5, "Train_Mis1_5"},
      {1, ""},
      {6, ""},
      {0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // The log is cleared in each round so that an error from an earlier number cannot satisfy a
    // later check.
    ClearLog();
    Build();
    Show(c.number);
    // A missing phrase and an empty one both read as "" here, so the table can use "" for the
    // numbers that have none.
    EXPECT_EQ(lesson->FirstFailPhrase().value_or(""), c.phrase);
    // No wagon has been placed, and an empty train counts as a wrong answer, which is enough to
    // start the first hint.
    EXPECT_EQ(Accept(), ResultType::Failed);
    EXPECT_EQ(Speaking(), c.phrase);
    if (c.phrase.empty()) {
      EXPECT_TRUE(ExpectLog("No first-mistake phrase for the number " + std::to_string(c.number),
                            Platform::LogType::Error));
    }
    // The child may still build.
    EXPECT_FALSE(ScreenLocked());
    TapWagon(4);
    EXPECT_EQ(Train(), "4");
  }
}

TEST_F(RodTrainTest, AnIdleMonkeyPlaysWhenTapped) {
  Build();
  Show(2);
  lesson->PlayMonkeyInteraction();
  EXPECT_TRUE(monkey->GetBool("Tap"));
  EXPECT_TRUE(Playing("MonkeyTap"));
}

TEST_F(RodTrainTest, AViewWithoutSlotsRailsOrInventoryIsLoggedAndTheLessonGoesOn) {
  // Each missing part must give its own error, and none of them may stop the build or hide the
  // others.
  Build({.trainSlots = 2, .rails = false, .inventory = false});
  EXPECT_TRUE(ExpectLog("The train has 2 wagon slots; 5 are needed.", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("The rails are missing", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("The inventory area is missing", Platform::LogType::Error));
  Show(3);
  DropOnRails(1);  // no rails: it flies home
  EXPECT_EQ(Train(), "");
  // With two slots, the third white wagon is refused for want of a slot and not for its length, as
  // 1+1+1 is only 3 of 5 units. The slot in the message is counted from 0, so slot 2 is the third.
  TapWagon(1);
  TapWagon(1);
  TapWagon(1);
  EXPECT_TRUE(ExpectLog("No train wagon slot 2 for a wagon of 1.", Platform::LogType::Error));
  EXPECT_EQ(Train(), "1+1");
  EXPECT_EQ(Accept(), ResultType::Failed);
  EXPECT_EQ(Train(), "");
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
