/*
 * Builds paths from lists of points on components in a scene and samples them with GetPointAtTime,
 * where time runs from 0 to 1 over the path's whole length. The cases cover even spacing by
 * distance, times past the end, a curved segment, the update event and a path without points.
 * Results are in world space, so the component's own position is part of them.
 */
#include "platform/render/PathComponent.h"

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

class PathComponentTest : public EngineTest {};

TEST_F(PathComponentTest, PointsAreEvenlySpacedByDistanceInWorldSpace) {
  Ref<PathComponent> path = CreateWith<PathComponent>("Path");
  path->Transform()->SetPosition({10, 0, 0});
  path->SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});  // lengths 1 and 3
  EXPECT_FLOAT_EQ(path->Length(), 4.0f);
  EXPECT_EQ(path->GetPointAtTime(0.0f), Vector3(10, 0, 0));
  // Half of the length 4 is 2: one unit along x, then one up the second segment, giving (1, 1)
  // locally and (11, 1) with the offset of 10.
  const Vector3 half = path->GetPointAtTime(0.5f);
  EXPECT_NEAR(half.x, 11.0f, 1e-5f);
  EXPECT_NEAR(half.y, 1.0f, 1e-5f);
}

TEST_F(PathComponentTest, TheEndInstructionDecidesPastTheEnd) {
  Ref<PathComponent> path = CreateWith<PathComponent>("Path");
  path->SetPoints({{0, 0, 0}, {4, 0, 0}});
  // Time 1.25 wraps to 0.25 (x = 1), turns back to 0.75 (x = 3) or is held at 1 (x = 4).
  EXPECT_NEAR(path->GetPointAtTime(1.25f, EndOfPathInstruction::Loop).x, 1.0f, 1e-5f);
  EXPECT_NEAR(path->GetPointAtTime(1.25f, EndOfPathInstruction::Reverse).x, 3.0f, 1e-5f);
  EXPECT_NEAR(path->GetPointAtTime(1.25f, EndOfPathInstruction::Stop).x, 4.0f, 1e-5f);
}

TEST_F(PathComponentTest, ACubicSegmentPassesItsAnchorsAndChangesAreAnnounced) {
  Ref<PathComponent> path = CreateWith<PathComponent>("Path");
  int updates = 0;
  path->PathUpdated().Subscribe([&] { ++updates; });
  path->SetPoints({{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}});
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(path->GetPointAtTime(0.0f), Vector3(0, 0, 0));
  const Vector3 end = path->GetPointAtTime(1.0f, EndOfPathInstruction::Stop);
  EXPECT_NEAR(end.x, 4.0f, 1e-4f);
  EXPECT_NEAR(end.y, 0.0f, 1e-4f);
  // With the two inner points as controls, y is (3 * 2 + 3 * 2) / 8 = 1.5 and x is (3 * 4 + 4) / 8
  // = 2.
  const Vector3 middle = path->GetPointAtTime(0.5f);
  EXPECT_NEAR(middle.x, 2.0f, 1e-3f);  // symmetric: the middle at the top of the arc
  EXPECT_NEAR(middle.y, 1.5f, 1e-3f);
  path->NotifyPathModified();
  EXPECT_EQ(updates, 2);
  Ref<PathComponent> empty = CreateWith<PathComponent>("Empty");
  EXPECT_EQ(empty->GetPointAtTime(0.3f), Vector3::Zero());
}

}  // namespace
}  // namespace Platform::Testing
