// The star map's moving parts: the orbit rotator's ellipse and drawn line, and the two ways a
// space object moves while it tells a fact (a faster orbit, a scale shake), put back when it ends.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/rocket/map/ZorbitMapObjectAnimationComponent.h"
#include "games/rocket/map/ZorbitMapObjectComponent.h"
#include "games/rocket/map/ZorbitMapOrbitRotatorComponent.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/testing/SetField.h"
#include "tests/games/rocket/map/MapFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

using MapComponentsTest = MapTest;

TEST_F(MapComponentsTest, TheOrbitPointIsTheTiltedEllipseAroundTheCentre) {
  const auto rotator = CreateWith<ZorbitMapOrbitRotatorComponent>("Moon");
  // No frame runs in this test, so the rotator does not start and replace this centre with the
  // object's own position.
  rotator->center = {1.0f, 2.0f};
  struct Case {
    float angle;
    float tilt;
    Vector3 expected;
  };
  // The rows follow centre + (10 cos(angle + tilt), 5 sin(angle + tilt)): the tilt shifts the
  // point along the ellipse and does not turn its axes. Angle 45 with tilt 45 therefore gives the
  // same point as angle 90 without tilt, (1, 2 + 5).
  const std::vector<Case> cases = {
      {0.0f, 0.0f, {11.0f, 2.0f, 0.0f}},
      {90.0f, 0.0f, {1.0f, 7.0f, 0.0f}},
      {0.0f, 45.0f, {1.0f + 10.0f * std::sqrt(0.5f), 2.0f + 5.0f * std::sqrt(0.5f), 0.0f}},
      {45.0f, 45.0f, {1.0f, 7.0f, 0.0f}},
      {180.0f, 0.0f, {-9.0f, 2.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    rotator->tilt = c.tilt;
    const Vector3 p = rotator->GetPointPos(c.angle);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
  }
}

TEST_F(MapComponentsTest, TheRotatorMovesAtItsSpeedAroundItsStartAndDrawsItsOrbitOnce) {
  const auto object = CreateObject("Moon");
  object->Transform()->SetPosition({4.0f, 4.0f, 0.0f});
  const auto line = object->AddComponent<Platform::LineRenderer>();
  const auto rotator = object->AddComponent<ZorbitMapOrbitRotatorComponent>();
  rotator->tilt = 0.0f;
  rotator->speed = 90.0f;
  Step(1, 0.25f);  // the first frame starts it at alpha 0, then turns 22.5 degrees
  ASSERT_EQ(line->PositionCount(), 360);
  // The line has one point a degree, so the index is the angle: point 0 is at x = 4 + 10 and point
  // 90 at y = 4 + 5.
  EXPECT_NEAR(line->GetPosition(0).x, 14.0f, 1e-4f);
  EXPECT_NEAR(line->GetPosition(90).y, 9.0f, 1e-4f);
  EXPECT_FLOAT_EQ(rotator->alpha, 22.5f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(rotator->alpha, 45.0f);
  const Vector3 at = object->Transform()->Position();
  // The position is one step behind alpha: the frame places the object at 22.5 degrees, which is
  // 0.125 pi, and then turns alpha on to 45.
  EXPECT_NEAR(at.x, 4.0f + 10.0f * std::cos(0.125f * 3.14159265f), 1e-3f);
  EXPECT_NEAR(at.y, 4.0f + 5.0f * std::sin(0.125f * 3.14159265f), 1e-3f);
}

TEST_F(MapComponentsTest, AnOrbitOnTheParentFollowsWhereTheParentIsNow) {
  const auto planet = CreateObject("Planet");
  const auto moon = CreateObject("Moon", planet->Transform());
  const auto rotator = moon->AddComponent<ZorbitMapOrbitRotatorComponent>();
  rotator->useParentPosition = true;
  rotator->tilt = 0.0f;
  // Without speed alpha stays 0, so the moon keeps its offset of (10, 0) and a change in its
  // position can come from the parent alone.
  rotator->speed = 0.0f;
  Step();
  // The parent moves after the rotator has started, so a centre remembered from the first frame
  // would fail here. The moon is expected at -3 + 10 = 7 and 1 + 0 = 1.
  planet->Transform()->SetPosition({-3.0f, 1.0f, 0.0f});
  Step();
  EXPECT_NEAR(moon->Transform()->Position().x, 7.0f, 1e-4f);
  EXPECT_NEAR(moon->Transform()->Position().y, 1.0f, 1e-4f);
}

TEST_F(MapComponentsTest, AFactSpeedsTheOrbitFourfoldOrShakesTheSizeUntilItsEnd) {
  // Without a clip the fact ends at once: the object is back as it was.
  const auto orbiting = CreateObject("Satellite");
  const auto rotator = orbiting->AddComponent<ZorbitMapOrbitRotatorComponent>();
  const auto orbit = orbiting->AddComponent<ZorbitMapObjectOrbitAnimationComponent>();
  orbit->StartAnimation();
  EXPECT_FLOAT_EQ(rotator->speed, 20.0f);
  // A second start must not multiply again: the speed stays 5 * 4 = 20 and does not become 80, and
  // the stop still finds the original 5.
  orbit->StartAnimation();
  EXPECT_FLOAT_EQ(rotator->speed, 20.0f);
  orbit->StopAnimation();
  EXPECT_FLOAT_EQ(rotator->speed, 5.0f);

  const auto comet = CreateObject("Comet");
  // A scale other than 1 shows that the stop restores the object's own size and not a default one.
  comet->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  const auto size = comet->AddComponent<ZorbitMapObjectSizeAnimationComponent>();
  size->StartAnimation();
  StepSeconds(0.3f);
  EXPECT_NE(comet->Transform()->LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
  size->StopAnimation();
  EXPECT_EQ(comet->Transform()->LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
  // The extra second shows that no shake is left running that would write the scale after the
  // stop.
  StepSeconds(1.0f);
  EXPECT_EQ(comet->Transform()->LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(MapComponentsTest, AFactThatCannotPlayLeavesTheObjectStill) {
  const auto object = CreateObject("Satellite");
  const auto rotator = object->AddComponent<ZorbitMapOrbitRotatorComponent>();
  const auto orbit = object->AddComponent<ZorbitMapObjectOrbitAnimationComponent>();
  const auto tappable = object->AddComponent<ZorbitMapObjectComponent>();
  // The orbit animation is passed as a reference to its base type.
  Platform::Testing::SetField(tappable, "Animation",
                              Ref<ZorbitMapObjectAnimationComponent>(orbit.Get()));
  tappable->PlayFact();
  // No frame runs after PlayFact, so a speed raised to 20 and put back only in a later frame would
  // fail this check.
  EXPECT_FLOAT_EQ(rotator->speed, 5.0f);
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
