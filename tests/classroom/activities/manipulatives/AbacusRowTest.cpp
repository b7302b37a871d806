// The abacus row on a scene built like a lesson's: apples of size 1 sliding between local x 0
// and 12, pushed through the 2D physics.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Event.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/classroom/activities/manipulatives/AbacusFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace abacus_row_tests {

using Platform::Ref;
using Platform::Vector3;

// Each test starts with an empty row at height 0 and a recorder that notes every change of the
// left count with its frame number. Tests fill the row through SetItems, often several times,
// since a new call replaces the apples.
class AbacusRowTest : public AbacusTest {
 protected:
  void SetUp() override {
    AbacusTest::SetUp();
    row = MakeRow("Row", 0.0f);
    Step();
    // This handler captures the fixture and no test locals, so it is not kept among the listeners
    // that TearDown disposes of.
    row->LeftCountChanged.Subscribe(
        [this](AbacusRow&, const Quarn::ChangedEventArgument<std::int32_t>& change) {
          changes.push_back({frame, change.OldValue, change.NewValue});
        });
  }
  // The handlers a test adds capture its locals: they go before the row does, whose end can
  // still raise its drag events.
  void TearDown() override {
    for (Base::Subscription& listener : listeners) listener.Dispose();
    AbacusTest::TearDown();
  }
  // The number goes up before the step, so a change raised during the step carries that frame's
  // number. Frames run by calling Step directly are not counted.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      Step();
    }
  }
  float Velocity(std::int32_t index) const {
    return row->RigidBodies()[static_cast<std::size_t>(index)]->Velocity().x;
  }

  struct Change {
    int frame;
    int oldCount;
    int newCount;
  };
  Ref<AbacusRow> row;
  std::vector<Change> changes;
  std::vector<Base::Subscription> listeners;
  int frame = 0;
};

TEST_F(AbacusRowTest, SevenAndThreeTakeTheTemplatesByGroupAndCountSevenWithoutAnEvent) {
  row->SetItems(templates, 7, 3);
  ASSERT_EQ(row->Items().size(), 10u);
  // The left seven are five of the first template and two of the second; the three on the right
  // use the first again.
  const std::vector<std::string> looks{"RedApple",    "RedApple",    "RedApple", "RedApple",
                                       "RedApple",    "YellowApple", "YellowApple",
                                       "RedApple",    "RedApple",    "RedApple"};
  for (std::int32_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row->Items()[static_cast<std::size_t>(i)]->GameObject()->Name(),
              looks[static_cast<std::size_t>(i)]);
    EXPECT_FLOAT_EQ(At(*row, i).x, i < 7 ? row->GetLeftPosition(i) : row->GetRightPosition(i));
    EXPECT_FLOAT_EQ(At(*row, i).y, 0.0f);
  }
  EXPECT_FLOAT_EQ(row->GetLeftPosition(6), 6.0f);
  // Right places are counted back from the end: with ten apples, apple 7 rests at 12 - 3 = 9 and
  // apple 9 at 12 - 1 = 11.
  EXPECT_FLOAT_EQ(row->GetRightPosition(7), 9.0f);
  EXPECT_FLOAT_EQ(row->GetRightPosition(9), 11.0f) << "one item size inside the right end";
  EXPECT_EQ(row->LeftCount(), 7);
  // A few frames show that the initial count is not reported late as a change.
  Frames(3);
  EXPECT_EQ(row->LeftCount(), 7);
  EXPECT_EQ(row->GetLeftCount(), 7);
  EXPECT_EQ(row->GetRightCount(), 3);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ExpectNoErrors());
}

// The new apples take the very places of the old ones. If those still took part in the physics,
// the overlap would push the new ones aside, perhaps upwards, hence the check of y as well.
TEST_F(AbacusRowTest, ANewRowIsNotPushedByTheApplesItReplaces) {
  row->SetItems(templates, 5, 5);
  Step();
  row->SetItems(templates, 5, 5);
  Frames(5);
  for (std::int32_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(At(*row, i).x, i < 5 ? row->GetLeftPosition(i) : row->GetRightPosition(i), 1e-4f);
    EXPECT_NEAR(At(*row, i).y, 0.0f, 1e-4f);
  }
  EXPECT_TRUE(changes.empty());
}

TEST_F(AbacusRowTest, RestPlacesFollowTheRowsWorldPositionAndScale) {
  row->Transform()->SetPosition({2.0f, 0.0f, 0.0f});
  row->Transform()->SetLocalScale({0.5f, 1.0f, 1.0f});
  row->SetItems(templates, 2, 2);
  // The row's scale shrinks the distances and its position shifts them: 2 + 0.5 * 1 = 2.5 for the
  // left place, and 2 + 0.5 * 11 = 7.5 for the last right one.
  EXPECT_FLOAT_EQ(row->GetLeftPosition(1), 2.5f);
  EXPECT_FLOAT_EQ(row->GetRightPosition(3), 2.0f + 0.5f * (12.0f - 1.0f));
}

TEST_F(AbacusRowTest, AnAppleIsLeftUntilItIsMoreThanOneItemSizeAndATenthRightOfItsRest) {
  row->SetItems(templates, 5, 5);
  struct Case {
    float offset;
    int leftCount;
  };
  // Apple 2 rests at 2 and counts as left up to 3.1. Moved by 1.15 it is out, and apples 3 and 4
  // behind it no longer count although they have not moved, which leaves 2.
  for (const Case c : {Case{0.0f, 5}, Case{1.05f, 5}, Case{1.15f, 2}}) {
    SCOPED_TRACE(c.offset);
    Place(*row, 2, row->GetLeftPosition(2) + c.offset);
    EXPECT_EQ(row->GetLeftCount(), c.leftCount) << "the count stops at the first apple gone";
  }
  struct RightCase {
    float offset;
    int rightCount;
  };
  // The right side allows only the tenth: apple 7 rests at 9 and drops out below 8.9, leaving
  // apples 8 and 9. Between the two limits an apple belongs to neither side, for apple 2 from 3.1
  // to 3.9.
  for (const RightCase c : {RightCase{0.0f, 5}, RightCase{-0.05f, 5}, RightCase{-0.15f, 2}}) {
    SCOPED_TRACE(c.offset);
    Place(*row, 7, row->GetRightPosition(7) + c.offset);
    EXPECT_EQ(row->GetRightCount(), c.rightCount);
  }
}

TEST_F(AbacusRowTest, ATapOnTheThirdOfFiveLeftApplesSendsItRightCarryingTheOthers) {
  row->SetItems(templates, 5, 5);
  const float fourthAtRest = At(*row, 3).x;
  int begins = 0, ends = 0;
  listeners.push_back(row->ItemOnBeginDrag.Subscribe(
      [&](AbacusRow&, const Ref<Platform::Collider2D>& apple, const AbacusRow::PointerData&) {
        EXPECT_EQ(apple, row->Items()[2]);
        ++begins;
      }));
  listeners.push_back(row->ItemOnEndDrag.Subscribe(
      [&](AbacusRow&, const Ref<Platform::Collider2D>&, const AbacusRow::PointerData& data) {
        EXPECT_NE(data, nullptr);
        ++ends;
      }));
  TapApple(*row, 2);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(row->DraggedIndex(), 2) << "kept until the next grab";
  EXPECT_FLOAT_EQ(Velocity(2), AbacusRow::TapSpeed);

  // For apple 2 the line is at 2 + 1 plus the tolerance.
  const float countLine = row->GetLeftPosition(2) + kItemSize + AbacusRow::CountTolerance;
  bool crossed = false;
  // The stored count must change in the very frame in which the apple crosses the line, so it is
  // checked after each one. The limit of 120 frames ends the loop if the apple never gets there.
  for (int i = 0; i < 120 && !crossed; ++i) {
    Frames(1);
    crossed = At(*row, 2).x > countLine;
    EXPECT_EQ(row->LeftCount(), crossed ? 2 : 5) << "at frame " << frame;
  }
  EXPECT_TRUE(crossed);
  Frames(60);
  EXPECT_GT(At(*row, 3).x, fourthAtRest + 0.5f) << "pushed along";
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front().oldCount, 5);
  EXPECT_EQ(changes.front().newCount, 2);
  // The changes must form a chain, each starting from the count the previous one reported, so that
  // a listener adding them up misses nothing.
  for (std::size_t i = 1; i < changes.size(); ++i) {
    EXPECT_LT(changes[i - 1].frame, changes[i].frame) << "at most one change a frame";
    EXPECT_EQ(changes[i - 1].newCount, changes[i].oldCount);
  }
  // LeftCount is the stored value behind the events, GetLeftCount a fresh count; once the apples
  // have moved on, the last event must agree with the latter.
  EXPECT_EQ(changes.back().newCount, row->GetLeftCount());
}

TEST_F(AbacusRowTest, ATapSendsALeftAppleRightAndARightAppleLeft) {
  struct Case {
    int left;
    int right;
    int apple;
    float speed;
  };
  // In 3+3, apples 2 and 3 are the last on the left and the first on the right, so the direction
  // must switch exactly between them.
  for (const Case c : {Case{1, 0, 0, 7.0f}, Case{0, 1, 0, -7.0f}, Case{3, 3, 2, 7.0f},
                       Case{3, 3, 3, -7.0f}}) {
    SCOPED_TRACE(testing::Message() << c.left << "+" << c.right << " apple " << c.apple);
    row->SetItems(templates, c.left, c.right);
    Step();
    TapApple(*row, c.apple);
    EXPECT_FLOAT_EQ(Velocity(c.apple), c.speed);
  }
}

// A lone apple has no neighbour to stop it, only the end of its path. At 7 units a second the 11
// units between its rest places take about 1.6 s, so 120 frames leave time to spare.
TEST_F(AbacusRowTest, AFlungAppleStopsExactlyOnItsRestPlace) {
  struct Case {
    int left;
    int right;
  };
  for (const Case c : {Case{1, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.left);
    row->SetItems(templates, c.left, c.right);
    Step();
    TapApple(*row, 0);
    Frames(120);
    const float stop = c.left == 1 ? row->GetRightPosition(0) : row->GetLeftPosition(0);
    EXPECT_NEAR(At(*row, 0).x, stop, 1e-4f);
    EXPECT_FLOAT_EQ(Velocity(0), 0.0f);
    EXPECT_EQ(row->LeftCount(), c.left == 1 ? 0 : 1);
  }
}

// A move of 0.001 in a sixtieth of a second gives an average of 0.5 * 0.001 * 60 = 0.03, too slow
// to keep, so only its sign is used. With no sign the apple goes left, though it lies on the left
// already: it has been moved, so this is not the tap that would send it right.
TEST_F(AbacusRowTest, ASlowReleaseLeavesAtSevenInTheDirectionOfItsSign) {
  struct Case {
    float dx;
    float speed;
  };
  for (const Case c : {Case{0.001f, 7.0f}, Case{-0.001f, -7.0f}, Case{0.0f, -7.0f}}) {
    SCOPED_TRACE(c.dx);
    row->SetItems(templates, 3, 3);
    Step();
    const Vector3 at = At(*row, 1);
    Press(*row, 1, at);
    // A new grab must forget the direction of the previous case.
    EXPECT_EQ(row->MovingDirection(), 0);
    // Each still move halves the average: after 200 of them it is exactly zero.
    for (int i = 0; i < 200; ++i) MoveTo(*row, 1, at);
    const Vector3 to{at.x + c.dx, at.y, at.z};
    MoveTo(*row, 1, to);
    EXPECT_LT(std::fabs(row->Inertia()), AbacusRow::SlowReleaseSpeed);
    Release(*row, 1, to);
    EXPECT_FLOAT_EQ(Velocity(1), c.speed);
  }
}

TEST_F(AbacusRowTest, AFrameOfZeroDurationAddsNothingToTheAverageSpeed) {
  row->SetItems(templates, 1, 0);
  Step();
  const Vector3 at = At(*row, 0);
  Press(*row, 0, at);
  MoveTo(*row, 0, {at.x + 0.1f, at.y, at.z});
  const float average = row->Inertia();
  // The average was 0 and the move runs at 0.1 * 60 = 6 a second, so half of each gives 3.
  EXPECT_NEAR(average, 0.5f * 0.1f * 60.0f, 0.01f);
  // The next move has a distance but no time, and dividing by that time would give an infinite
  // speed. The average has to stay at 3, and as that is no slow release the apple leaves with it,
  // not with 7.
  Step(1, 0.0f);
  MoveTo(*row, 0, {at.x + 0.3f, at.y, at.z});
  EXPECT_FLOAT_EQ(row->Inertia(), average);
  Release(*row, 0, {at.x + 0.3f, at.y, at.z});
  EXPECT_TRUE(std::isfinite(Velocity(0)));
  EXPECT_FLOAT_EQ(Velocity(0), average);
}

TEST_F(AbacusRowTest, ADragBeyondTheStopHoldsTheAppleAtTheStop) {
  row->SetItems(templates, 1, 0);
  Step();
  const Vector3 at = At(*row, 0);
  Press(*row, 0, at);
  for (int i = 1; i <= 10; ++i) {
    // Two units a frame are 120 a second, far above the tap speed, and the finger passes the stop
    // at 11 after six moves.
    MoveTo(*row, 0, {at.x + 2.0f * static_cast<float>(i), at.y, at.z});
    Frames(1);
  }
  EXPECT_NEAR(At(*row, 0).x, row->GetRightPosition(0), 1e-3f) << "the finger went on to 20";
  Release(*row, 0, {at.x + 20.0f, at.y, at.z});
  EXPECT_GT(Velocity(0), 7.0f) << "the hand's speed, not capped";
  // The stop must hold a flung apple as well as a dragged one.
  Frames(2);
  EXPECT_NEAR(At(*row, 0).x, row->GetRightPosition(0), 1e-3f);
  EXPECT_FLOAT_EQ(Velocity(0), 0.0f);
}

TEST_F(AbacusRowTest, ADisabledAppleCannotBeGrabbedButIndicesOutsideAreIgnored) {
  row->SetItems(templates, 3, 0);
  Step();
  int begins = 0;
  listeners.push_back(row->ItemOnBeginDrag.Subscribe(
      [&](AbacusRow&, const Ref<Platform::Collider2D>&, const AbacusRow::PointerData&) {
        ++begins;
      }));
  row->SetDragActive(1, false);
  row->SetDragActive(-1, false);
  row->SetDragActive(3, false);
  // The trigger touched belongs to apple 0, but the point lies on the disabled apple 1. Boxes are
  // 0.9 wide and 1 apart, so no other apple covers that point.
  Press(*row, 0, At(*row, 1));  // the first enabled apple under the finger: none
  EXPECT_EQ(begins, 0);
  EXPECT_EQ(row->DraggedIndex(), -1);
  Press(*row, 2);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(row->DraggedIndex(), 2);
  // Listeners to the end of a drag must accept null pointer data, because a drag can end without a
  // finger being lifted.
  bool emptyRelease = false;
  listeners.push_back(row->ItemOnEndDrag.Subscribe(
      [&](AbacusRow&, const Ref<Platform::Collider2D>&, const AbacusRow::PointerData& data) {
        emptyRelease = data == nullptr;
      }));
  row->SetDragActive(2, false);  // mid-drag: the trigger lets go without pointer data
  EXPECT_TRUE(emptyRelease);
  EXPECT_FLOAT_EQ(Velocity(2), 7.0f) << "never moved: a tap on a left apple";
}

TEST_F(AbacusRowTest, AnEmptyRowCountsNothingAndIgnoresEverything) {
  EXPECT_EQ(row->GetLeftCount(), 0);
  EXPECT_EQ(row->GetRightCount(), 0);
  row->SetDragActive(0, false);
  // Called directly, since an empty row has no apple whose trigger could be pressed.
  row->OnBeginDrag(*PointerAt({1.0f, 0.0f, 0.0f}));
  Frames(2);
  EXPECT_EQ(row->DraggedIndex(), -1);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ExpectNoErrors());
}

// Each mistake is logged and the row still builds what it can: nothing without a template, the
// first template again where a second is missing, and all six apples on a path only 4 long. The
// log is cleared in between so that each check sees only its own message.
TEST_F(AbacusRowTest, BadTemplatesAndStopsAreLoggedAndTheRowShowsWhatItCan) {
  row->SetItems({}, 3, 3);
  EXPECT_TRUE(row->Items().empty());
  EXPECT_EQ(row->LeftCount(), 0);
  EXPECT_TRUE(ExpectLog("no apple template"));
  ClearLog();
  row->SetItems({templates[0]}, 7, 0);
  EXPECT_EQ(row->Items().size(), 7u);
  EXPECT_EQ(row->Items()[6]->GameObject()->Name(), "RedApple");
  EXPECT_TRUE(ExpectLog("needs a second template"));
  ClearLog();
  row->_rightX = 4.0f;
  row->SetItems(templates, 3, 3);
  EXPECT_EQ(row->Items().size(), 6u);
  EXPECT_TRUE(ExpectLog("cannot hold 6 apples"));
}

TEST_F(AbacusRowTest, AGrabRollsTheAppleSoundUntilTheRelease) {
  row->_appleMoveClip = Platform::AudioClip::Create("AppleRolling", 1000, 1, 1000);
  row->SetItems(templates, 2, 2);
  Step();
  // Looks through every audio source in the scene for the clip's name, so it does not depend on
  // which object plays the sound.
  const auto rolling = [] {
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
      if (source->Clip() && source->Clip()->Name() == "AppleRolling" && source->IsPlaying()) {
        return true;
      }
    }
    return false;
  };
  Press(*row, 0);
  Step();
  EXPECT_TRUE(rolling());
  EXPECT_TRUE(row->AppleMoveAudioInfo().IsLooping());
  Release(*row, 0, At(*row, 0));
  StepSeconds(0.4f);
  EXPECT_FALSE(rolling()) << "faded out";
  Press(*row, 3);
  Step();
  EXPECT_TRUE(rolling());
  // No frame runs between this and the check, so Stop must silence the sound without the fade that
  // a release has.
  row->Stop();
  EXPECT_FALSE(rolling()) << "at once";
}

}  // namespace abacus_row_tests
}  // namespace Velmoor::App::Classroom::Testing
