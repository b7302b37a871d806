// The station clock's hands, the action counter, and the hint that slides between two objects
// found by GUID.

#include <gtest/gtest.h>

#include <cmath>

#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/ActionCounter.h"
#include "games/safari/world/Hint.h"
#include "games/safari/world/TrainStationClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/games/safari/world/WorldFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;

// The angle helpers are static and get a plain number of seconds. The clock and counter tests
// build their own component in the world the base fixture sets up.
class HintsAndClockTest : public WorldTest {};

// One time of day with the expected angles in degrees. The analog minute angle belongs to the flag
// value true and moves with the seconds; the digital one belongs to false and jumps by whole
// minutes.
struct ClockCase {
  int hours, minutes, seconds;
  float hourAngle, analogMinute, digitalMinute;
};

TEST_F(HintsAndClockTest, TheHandsTurnBackwardsWithTheTimeOfDay) {
  const ClockCase cases[] = {{15, 30, 0, -465.0f, -5580.0f, -180.0f},
                             {0, 0, 0, 0.0f, 0.0f, 0.0f},
                             {12, 45, 30, -382.75f, -4593.0f, -270.0f},
                             {23, 59, 59, -719.99f, -8639.9f, -354.0f}};
  for (const ClockCase& c : cases) {
    const double seconds = c.hours * 3600.0 + c.minutes * 60.0 + c.seconds;
    EXPECT_NEAR(TrainStationClock::HourAngle(seconds), c.hourAngle, 0.01f) << c.hours;
    EXPECT_NEAR(TrainStationClock::MinuteAngle(seconds, true), c.analogMinute, 0.01f) << c.hours;
    EXPECT_NEAR(TrainStationClock::MinuteAngle(seconds, false), c.digitalMinute, 0.01f) << c.hours;
  }
}

TEST_F(HintsAndClockTest, TheClockSetsItsHandsRelativeToTheirParent) {
  Ref<TrainStationClock> clock = CreateWith<TrainStationClock>("Clock");
  Ref<Platform::GameObject> hours = CreateObject("Hours", clock->Transform());
  Ref<Platform::GameObject> minutes = CreateObject("Minutes", clock->Transform());
  clock->SetHands(hours->Transform(), minutes->Transform(), true);
  // The clock is tilted by 90 degrees before the time is shown. The hands are compared by local
  // rotation, so a hand set in world space would be off by that tilt.
  clock->Transform()->SetEulerAngles({0, 0, 90});
  clock->ShowTime(15 * 3600.0 + 30 * 60.0);
  // The hour angle of -465 is -105 after one full turn is taken off, and the minute angle of -5580
  // is -180 after fifteen. The absolute dot product is used because a quaternion and its negative
  // are the same rotation.
  const Platform::Quaternion expected = Platform::Quaternion::Euler(0, 0, -105);
  EXPECT_NEAR(std::abs(Platform::Quaternion::Dot(hours->Transform()->LocalRotation(), expected)),
              1.0f, 1e-4f);
  EXPECT_NEAR(std::abs(Platform::Quaternion::Dot(minutes->Transform()->LocalRotation(),
                                                 Platform::Quaternion::Euler(0, 0, -180))),
              1.0f, 1e-4f);
}

// With a count of 3, the third of five increments fires the event and the last two add nothing.
// Reset starts the count from zero and arms the event again, so three more increments give the
// second report.
TEST_F(HintsAndClockTest, ACounterReportsOnceAtItsCountUntilItIsReset) {
  Ref<ActionCounter> counter = CreateWith<ActionCounter>("Counter");
  counter->SetCount(3);
  int reached = 0;
  counter->OnReached().AddListener([&reached] { ++reached; });
  for (int i = 0; i < 5; ++i) counter->Increment();
  EXPECT_EQ(reached, 1);
  counter->Reset();
  for (int i = 0; i < 3; ++i) counter->Increment();
  EXPECT_EQ(reached, 2);
}

class HintTest : public WorldTest {
 protected:
  // The GUID is how a hint finds its ends, so tests place their objects first and then call Init
  // on the GUID registry.
  Ref<Platform::GameObject> Placed(const std::string& name, const std::string& guid,
                                   Platform::Vector3 position) {
    Ref<Platform::GameObject> object = CreateObject(name, level->Transform());
    object->AddComponent<GUIDSystem>()->SetGUID(guid);
    object->Transform()->SetPosition(position);
    return object;
  }
  // A hint from "cat" to `to` (delay 1, downtime 1, speed 3), made inactive and switched on.
  Ref<Hint> MakeHint(const std::string& to) {
    Ref<Platform::GameObject> object = CreateObject("Hint", level->Transform());
    // The ends are set while the object is off, so the hint already knows both GUIDs when it first
    // becomes active.
    object->SetActive(false);
    Ref<Hint> hint = object->AddComponent<Hint>();
    hint->SetEnds("cat", to);
    object->SetActive(true);
    return hint;
  }
  void SetUp() override {
    WorldTest::SetUp();
    level = CreateObject("Level");
    level->SetTag("root");
  }
  Ref<Platform::GameObject> level;
};

// The slide must wait for the 1 second delay: 0.9 s is too early and 1.1 s is past it. Covering 3
// units at 3 per second takes 1 second, so at 2.15 s it is over, while the 1 second downtime still
// holds back a new slide and the hint rests at the seat.
TEST_F(HintTest, ASlideRunsFromOneObjectToTheOtherAfterItsDelay) {
  Placed("Cat", "cat", {0, 0, 0});
  Placed("Seat", "seat", {3, 0, 0});
  GUIDStorage::Instance()->Init();
  int hinted = 0;
  Ref<Hint> hint = MakeHint("seat");
  hint->OnHintedEvent().AddListener([&hinted] { ++hinted; });
  StepSeconds(0.9f);
  EXPECT_FALSE(hint->TweenInProgress());
  StepSeconds(0.2f);
  EXPECT_TRUE(hint->TweenInProgress());
  StepSeconds(1.05f);  // 3 units at 3 per second
  EXPECT_FALSE(hint->TweenInProgress());
  EXPECT_NEAR(hint->Transform()->Position().x, 3.0f, 1e-3f);
  hint->Resolve();
  EXPECT_FALSE(hint->GameObject()->ActiveSelf());
}

// The cat exists, so it is the lookup of the other end that fails. The first try comes at about 1
// s and the next at about 2 s. The checks at 1.1, 1.6 and 2.2 s therefore see one, one and two
// messages; the count adds up and is not cleared between checks.
TEST_F(HintTest, AHintWhoseTargetIsMissingIsSkippedAndLogsEachTry) {
  Placed("Cat", "cat", {0, 0, 0});
  GUIDStorage::Instance()->Init();
  Ref<Hint> hint = MakeHint("nowhere");
  StepSeconds(1.1f);
  EXPECT_FALSE(hint->TweenInProgress());
  EXPECT_EQ(CountLog("Trying to start tween Level/Hint but to with GUID nowhere doesn't exists"),
            1);
  // The next try comes after the pause, not every frame.
  StepSeconds(0.5f);
  EXPECT_EQ(CountLog("but to with GUID nowhere doesn't exists"), 1);
  StepSeconds(0.6f);
  EXPECT_EQ(CountLog("but to with GUID nowhere doesn't exists"), 2);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
