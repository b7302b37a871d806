// The rolling apple turns about z by its horizontal movement.

#include <gtest/gtest.h>

#include <vector>

#include "classroom/activities/base/ClassroomAppleRotator.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {
namespace apple_rotator_tests {

using Platform::Vector3;

// Each test builds an apple, moves it along x and compares the angle it has turned. MoveTo writes
// the new position first and then runs one engine step, so the rotator sees each move as a single
// frame's change. Turn folds the 0 to 360 reading into a signed angle, which lets leftward moves
// be compared with negative numbers. Both helpers work on the shared `apple`, so a test must
// assign it before calling either.
class ClassroomAppleRotatorTest : public Platform::Testing::EngineTest {
 protected:
  // The signed turn about z since the start, in degrees (−180..180).
  float Turn() const {
    float z = apple->Transform()->LocalEulerAngles().z;
    // A turn of 4 degrees clockwise reads as 356 and comes back as −4.
    return z > 180.0f ? z - 360.0f : z;
  }
  void MoveTo(float x) {
    auto position = apple->Transform()->Position();
    position.x = x;
    apple->Transform()->SetPosition(position);
    Step();
  }

  Platform::Ref<ClassroomAppleRotator> apple;
};

TEST_F(ClassroomAppleRotatorTest, TurnsByItsHorizontalMoves) {
  struct Case {
    const char* what;
    float coefficient;
    float start;
    std::vector<std::pair<float, float>> moves;  // x, then the turn expected
  };
  // Expected turns are totals since the start, not per move: at ten degrees a unit, 0.5 gives 5,
  // and going on to −1 turns by −15 to reach −10. In the second case the repeated x of 5 adds
  // nothing.
  const std::vector<Case> cases = {
      {"two right and back", 1.0f, 0.0f, {{2.0f, 2.0f}, {0.0f, 0.0f}}},
      {"the first frame counts from zero", 1.0f, 3.0f, {{3.0f, 3.0f}, {5.0f, 5.0f}, {5.0f, 5.0f}}},
      {"left turns clockwise", 1.0f, 0.0f, {{-4.0f, -4.0f}}},
      {"ten degrees a unit", 10.0f, 0.0f, {{0.5f, 5.0f}, {-1.0f, -10.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The turn builds up over the moves, so each case needs an apple of its own.
    apple = CreateWith<ClassroomAppleRotator>("Apple");
    apple->_speedCoef = c.coefficient;
    apple->Transform()->SetPosition(Vector3(c.start, 1.0f, 0.0f));
    for (const auto& [x, turn] : c.moves) {
      MoveTo(x);
      EXPECT_NEAR(Turn(), turn, 1e-3f) << "at x " << x;
    }
    // Only z turns.
    EXPECT_NEAR(apple->Transform()->LocalEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(apple->Transform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  }
}

TEST_F(ClassroomAppleRotatorTest, TurnsAboutItsOwnAxisWhenTilted) {
  apple = CreateWith<ClassroomAppleRotator>("Apple");
  apple->Transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
  MoveTo(2.0f);
  // The 2 degrees are added to the 30 the apple already has, not written over them.
  EXPECT_NEAR(apple->Transform()->LocalEulerAngles().z, 32.0f, 1e-3f);
}

TEST_F(ClassroomAppleRotatorTest, TheDefaultIsOneDegreePerUnit) {
  EXPECT_EQ(ClassroomAppleRotator()._speedCoef, 1.0f);
}

}  // namespace apple_rotator_tests
}  // namespace Velmoor::App::Classroom::Testing
