/*
 * Pins down the exact text of the math types, from their default ToString, from an explicit number
 * format and from composite formatting. Each type has its own default number of decimals, and the
 * format applies to every component while the surrounding brackets and labels stay fixed. Strings
 * are compared whole, so a changed space or separator fails.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

namespace {

using namespace Platform;

TEST(MathToString, VectorsUseTwoDecimalsByDefault) {
  EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
  // Thousands get no group separator, which would be hard to tell from the comma between
  // components.
  EXPECT_EQ(Vector2(-0.5f, 1000).ToString(), "(-0.50, 1000.00)");
  EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
  EXPECT_EQ(Vector3(1, 2, 3).ToString("F1"), "(1.0, 2.0, 3.0)");
  EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
  EXPECT_EQ(Vector3Int(1, 2, 3).ToString(), "(1, 2, 3)");
}

TEST(MathToString, RotationsMatricesAndColours) {
  // Rotations and matrices print five decimals and float colours three, against two for vectors.
  EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
  EXPECT_EQ(Color::Red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
  // The green channel is 235 / 255 = 0.92157, which rounds to 0.922.
  EXPECT_EQ(Color::Yellow().ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
  EXPECT_EQ(Color32(255, 0, 10, 255).ToString(), "RGBA(255, 0, 10, 255)");
  // One row per line with tabs between cells and a line break after the last row too. The
  // translation stands in the fourth column.
  EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 2, 3)).ToString(),
            "1.00000\t0.00000\t0.00000\t1.00000\n"
            "0.00000\t1.00000\t0.00000\t2.00000\n"
            "0.00000\t0.00000\t1.00000\t3.00000\n"
            "0.00000\t0.00000\t0.00000\t1.00000\n");
}

TEST(MathToString, ShapesRaysAndPlanes) {
  EXPECT_EQ(Rect(0, 0, 1, 1).ToString(), "(x:0.00, y:0.00, width:1.00, height:1.00)");
  EXPECT_EQ(RectInt(1, 2, 3, 4).ToString(), "(x:1, y:2, width:3, height:4)");
  // The second part is the extents, half the size, so a unit box prints 0.50. The integer box
  // below prints its full size.
  EXPECT_EQ(Bounds(Vector3::Zero(), Vector3::One()).ToString(),
            "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)");
  EXPECT_EQ(BoundsInt(Vector3Int(0, 0, 0), Vector3Int(1, 1, 1)).ToString(),
            "Position: (0, 0, 0), Size: (1, 1, 1)");
  EXPECT_EQ(RectOffset(1, 2, 3, 4).ToString(), "RectOffset (l:1 r:2 t:3 b:4)");
  // The direction is printed after normalising, so a length of 2 shows as 1.00.
  EXPECT_EQ(Ray(Vector3::Zero(), Vector3(0, 0, 2)).ToString(),
            "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)");
  EXPECT_EQ(Ray2D(Vector2::Zero(), Vector2(3, 0)).ToString(),
            "Origin: (0.00, 0.00), Dir: (1.00, 0.00)");
  EXPECT_EQ(Plane(Vector3::Up(), 0.0f).ToString(), "(normal:(0.00, 1.00, 0.00), distance:0.00)");
}

TEST(MathToString, CompositeFormattingUsesTheItemFormat) {
  EXPECT_EQ(Base::Format("at {0}", Vector2(1, 2)), "at (1.00, 2.00)");
  // The part after the colon reaches the value's own formatting and is applied to each component.
  EXPECT_EQ(Base::Format("{0:F1}", Vector3(1, 2, 3)), "(1.0, 2.0, 3.0)");
  // No decimals are left, but the RGBA label and brackets remain.
  EXPECT_EQ(Base::Format("{0:F0}", Color::White()), "RGBA(1, 1, 1, 1)");
  EXPECT_EQ(Base::Format("{0}", Vector2Int(4, 5)), "(4, 5)");
}

}  // namespace
