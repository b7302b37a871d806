/*
 * Checks rectangles by testing points and overlaps at their borders, moving edges and converting
 * to and from normalised coordinates. The float rectangle keeps a negative size as given and needs
 * a flag to treat it as an area, while the integer one puts its edges in order when they are read.
 * The padding type is tested with the float rectangle it grows and shrinks.
 */
#include "platform/engine/math/Rect.h"

#include <gtest/gtest.h>

#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector3.h"

namespace {

using Platform::Rect;
using Platform::RectInt;
using Platform::RectOffset;
using Platform::Vector2;
using Platform::Vector2Int;

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
  const Rect r(0, 0, 10, 10);
  struct Case {
    Vector2 point;
    bool inside;
  };
  // Points on the minimum edges are inside and those on the maximum edges outside, so two
  // rectangles side by side never both claim a point on their shared edge.
  const Case cases[] = {{{0, 0}, true},       {{9.99f, 9.99f}, true}, {{5, 5}, true},
                        {{10, 10}, false},    {{10, 5}, false},       {{5, 10}, false},
                        {{-0.01f, 5}, false}, {{5, -0.01f}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    // For a positive size the inverse flag must make no difference.
    EXPECT_EQ(r.Contains(c.point, true), c.inside) << c.point.x << "," << c.point.y;
  }
  EXPECT_TRUE(r.Contains(Platform::Vector3(5, 5, 100)));  // z is ignored
}

TEST(Rect, NegativeSizesContainOnlyWithAllowInverse) {
  // The width runs from x = 10 back to 0, so the plain test asks for x >= 10 and x < 0, which no
  // point meets.
  const Rect flipped(10, 0, -10, 10);
  EXPECT_FALSE(flipped.Contains(Vector2(5, 5)));
  EXPECT_TRUE(flipped.Contains(Vector2(5, 5), true));
  // Mirrored, the edge at x = 10 (the minimum corner) is inside and x = 0 outside.
  EXPECT_TRUE(flipped.Contains(Vector2(10, 5), true));
  EXPECT_FALSE(flipped.Contains(Vector2(0, 5), true));
  const Rect upsideDown(0, 10, 10, -10);
  EXPECT_TRUE(upsideDown.Contains(Vector2(5, 5), true));
  EXPECT_FALSE(upsideDown.Contains(Vector2(5, 5), false));
}

TEST(Rect, OverlapsExcludesTouchingEdges) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
  // The edges meet at x = 10 but share no area.
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_TRUE(Rect(2, 2, 1, 1).Overlaps(r));
  // Put in order, this covers 9 to 14 on both axes, so it shares the corner from 9 to 10 with r.
  const Rect flipped(14, 14, -5, -5);
  EXPECT_FALSE(r.Overlaps(flipped));
  EXPECT_TRUE(r.Overlaps(flipped, true));
}

TEST(Rect, EdgeSettersMoveOneEdge) {
  Rect r(0, 0, 10, 10);
  // An edge setter holds the opposite edge still and changes the size: the right edge stays at 10,
  // so the width becomes 8. The later steps build on this same rectangle, so their order matters.
  r.SetXMin(2);
  EXPECT_EQ(r, Rect(2, 0, 8, 10));
  r.SetXMax(5);
  EXPECT_EQ(r, Rect(2, 0, 3, 10));
  r.SetYMin(4);
  EXPECT_EQ(r, Rect(2, 4, 3, 6));
  r.SetYMax(12);
  EXPECT_EQ(r, Rect(2, 4, 3, 8));
  r.SetMin(Vector2(0, 0));
  EXPECT_EQ(r.Max(), Vector2(5, 12));
  r.SetMax(Vector2(1, 1));
  EXPECT_EQ(r, Rect(0, 0, 1, 1));
  // Centring keeps the size: 10 - 1 / 2 = 9.5.
  r.SetCenter(Vector2(10, 10));
  EXPECT_EQ(r, Rect(9.5f, 9.5f, 1, 1));
  EXPECT_EQ(r.Center(), Vector2(10, 10));
  r.SetPosition(Vector2(1, 2));
  r.SetSize(Vector2(3, 4));
  EXPECT_EQ(r, Rect(Vector2(1, 2), Vector2(3, 4)));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
  EXPECT_EQ(Rect::Zero(), Rect());
  EXPECT_NE(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1.000001f));  // exact, unlike vectors
}

TEST(Rect, NormalizedCoordinatesClamp) {
  const Rect r(10, 20, 100, 50);
  EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.5f)), Vector2(60, 45));
  // (2, -1) is limited to (1, 0) first, which gives 10 + 100 = 110 and 20.
  EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(110, 20));
  EXPECT_EQ(Rect::PointToNormalized(r, Vector2(60, 45)), Vector2(0.5f, 0.5f));
  EXPECT_EQ(Rect::PointToNormalized(r, Vector2(0, 1000)), Vector2(0, 1));
  // An axis of zero size has nothing to divide by and gives 0.
  EXPECT_EQ(Rect::PointToNormalized(Rect(5, 5, 0, 0), Vector2(7, 7)), Vector2(0, 0));
}

TEST(RectInt, EdgesAreOrderedEvenForNegativeSizes) {
  const RectInt r(0, 0, 3, 3);
  EXPECT_TRUE(r.Contains(Vector2Int(0, 0)));
  EXPECT_TRUE(r.Contains(Vector2Int(2, 2)));
  EXPECT_FALSE(r.Contains(Vector2Int(3, 0)));
  EXPECT_FALSE(r.Contains(Vector2Int(0, -1)));
  const RectInt flipped(3, 0, -3, 3);
  // The edges are the smaller and larger of 3 and 3 - 3 = 0, so containment needs no inverse flag
  // here.
  EXPECT_EQ(flipped.XMin(), 0);
  EXPECT_EQ(flipped.XMax(), 3);
  EXPECT_TRUE(flipped.Contains(Vector2Int(1, 1)));
  EXPECT_TRUE(r.Overlaps(RectInt(2, 2, 5, 5)));
  EXPECT_FALSE(r.Overlaps(RectInt(3, 0, 5, 5)));
  RectInt moved = r;
  moved.SetXMin(1);
  EXPECT_EQ(moved, RectInt(1, 0, 2, 3));
  moved.SetMax(Vector2Int(10, 10));
  EXPECT_EQ(moved.Size(), Vector2Int(9, 10));
  // The centre is a float vector, so half of an odd width is kept.
  EXPECT_EQ(RectInt(0, 0, 3, 4).Center(), Vector2(1.5f, 2));
}

TEST(RectOffset, AddGrowsAndRemoveShrinks) {
  // The arguments are left, right, top and bottom, so the sums are 1 + 2 and 3 + 4.
  const RectOffset padding(1, 2, 3, 4);
  EXPECT_EQ(padding.Horizontal(), 3);
  EXPECT_EQ(padding.Vertical(), 7);
  const Rect r(10, 10, 100, 50);
  // The corner moves out by left and top, 10 - 1 and 10 - 3, while the size grows by the full
  // sums, 100 + 3 and 50 + 7.
  EXPECT_EQ(padding.Add(r), Rect(9, 7, 103, 57));
  EXPECT_EQ(padding.Remove(r), Rect(11, 13, 97, 43));
  EXPECT_EQ(padding.Remove(padding.Add(r)), r);
  EXPECT_EQ(RectOffset().Add(r), r);
}

}  // namespace
