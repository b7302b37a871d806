/*
 * Checks that a curve measures itself in world space, so the object's position and scale count,
 * and that points are looked up by distance travelled. The resolution setting is tested apart from
 * that.
 */
#include "platform/render/BezierCurve.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
namespace {

class BezierCurveTest : public Testing::EngineTest {};

TEST_F(BezierCurveTest, LengthAndPointsByFractionOfTheLength) {
  Ref<BezierCurve> curve = CreateWith<BezierCurve>("Path");
  curve->Transform()->SetPosition({1, 0, 0});
  EXPECT_EQ(curve->Length(), 0.0f);
  EXPECT_EQ(curve->GetPointAt(0.5f), Vector3(1, 0, 0));  // no points: the object
  // A straight open path of two sections, 4 and 6 long.
  curve->SetPoints({{{0, 0, 0}, {}, {}}, {{4, 0, 0}, {}, {}}, {{4, 6, 0}, {}, {}}});
  EXPECT_NEAR(curve->Length(), 10.0f, 1e-4f);
  // A fifth of 10 is 2 along the first section, plus the object's offset of 1 in x: 3.
  EXPECT_NEAR(curve->GetPointAt(0.2f).x, 3.0f, 0.05f);
  // Distance 7 uses up the first section's 4 and goes 3 up the second: x is 1 + 4, y is 3.
  const Vector3 late = curve->GetPointAt(0.7f);
  EXPECT_NEAR(late.x, 5.0f, 1e-4f);
  EXPECT_NEAR(late.y, 3.0f, 0.05f);
  EXPECT_EQ(curve->GetPointAt(2.0f), curve->GetPointAt(1.0f));
  // Moving the object changes the answers once the curve is marked changed.
  curve->Transform()->SetPosition({0, 0, 0});
  curve->Transform()->SetLocalScale({2, 2, 2});
  curve->SetDirty();
  EXPECT_NEAR(curve->Length(), 20.0f, 1e-3f);
  curve->SetClosed(true);
  // Closing adds the way back from (4, 6) to (0, 0), sqrt(52) or about 7.21, doubled by the scale.
  EXPECT_NEAR(curve->Length(), 20.0f + 2 * std::sqrt(16.0f + 36.0f), 1e-2f);
}

TEST_F(BezierCurveTest, ResolutionIsAtLeastOneSamplePerSection) {
  Ref<BezierCurve> curve = CreateWith<BezierCurve>("Path");
  EXPECT_EQ(curve->Resolution(), 30);
  curve->SetResolution(12);
  EXPECT_EQ(curve->Resolution(), 12);
  curve->SetResolution(0);
  EXPECT_EQ(curve->Resolution(), 1);
}

}  // namespace
}  // namespace Platform
