// The outline masks of a sticker: a ring cut in two pieces without holes, later masks kept off
// earlier ones and off the contour's interior, and the two clipping errors.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/numbers/sticker/StickerMaskBuilder.h"
#include "platform/testing/EngineTest.h"

namespace {

using namespace Velmoor::App::Numbers;
namespace Masks = StickerMaskBuilder;
using Platform::Vector2;

// A world-space rectangle in polygon coordinates, counter-clockwise.
Masks::Path Rect(float minX, float minY, float maxX, float maxY) {
  const std::vector<Vector2> points{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
  return *Masks::ToPolygon(points);
}

double AreaOf(const Masks::Paths& paths) {
  double area = 0;
  for (const auto& path : paths) area += ClipperLib::Area(path);
  return std::abs(area);
}

Masks::Paths Intersection(const Masks::Paths& a, const Masks::Paths& b) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(a, ClipperLib::ptSubject, true);
  clipper.AddPaths(b, ClipperLib::ptClip, true);
  Masks::Paths result;
  clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero,
                  ClipperLib::pftNonZero);
  return result;
}

class StickerMaskBuilderTest : public Platform::Testing::EngineTest {};

TEST_F(StickerMaskBuilderTest, RingIsCutAtTheHolesMiddleIntoAnUpperAndALowerPiece) {
  // A 4 × 4 mask around a 2 × 2 contour whose middle height is 0.5.
  const auto pieces = Masks::BuildPieces(Rect(-2, -1.5f, 2, 2.5f), Rect(-3, -3, 3, 3),
                                         Rect(-1, -0.5f, 1, 1.5f), {});
  ASSERT_TRUE(pieces.has_value());
  ASSERT_EQ(pieces->size(), 2u);
  const auto upper = Masks::GetBounds((*pieces)[0]);
  const auto lower = Masks::GetBounds((*pieces)[1]);
  EXPECT_EQ(upper.A.Y, 500);
  EXPECT_EQ(upper.B.Y, 2500);
  EXPECT_EQ(lower.A.Y, -1500);
  EXPECT_EQ(lower.B.Y, 500);
  // Neither piece has a hole: each is a plain polygon, and together they are the ring.
  for (const auto& piece : *pieces) EXPECT_GT(ClipperLib::Area(piece), 0.0) << "a hole";
  EXPECT_DOUBLE_EQ(AreaOf(*pieces), (16.0 - 4.0) * 1e6);

  // Both pieces go into one mesh whose triangles cover the ring exactly once.
  const auto mesh = Masks::Triangulate(*pieces, [](const Platform::Vector3& p) { return p; });
  EXPECT_EQ(mesh.Vertices.size(), (*pieces)[0].size() + (*pieces)[1].size());
  double covered = 0;
  for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
    const auto& a = mesh.Vertices[mesh.Triangles[i]];
    const auto& b = mesh.Vertices[mesh.Triangles[i + 1]];
    const auto& c = mesh.Vertices[mesh.Triangles[i + 2]];
    covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  EXPECT_NEAR(covered, 12.0, 1e-3);
}

TEST_F(StickerMaskBuilderTest, LaterMaskKeepsOffEarlierMasksAndTheContour) {
  const auto silhouette = Rect(-3, -3, 3, 3);
  const auto contour = Rect(-0.5f, -0.5f, 0.5f, 0.5f);
  const auto first = Masks::BuildPieces(Rect(-3, -3, 1, 3), silhouette, contour, {});
  ASSERT_TRUE(first.has_value());
  const auto second = Masks::BuildPieces(Rect(-1, -3, 3, 3), silhouette, contour, *first);
  ASSERT_TRUE(second.has_value());

  EXPECT_DOUBLE_EQ(AreaOf(Intersection(*second, *first)), 0.0);
  EXPECT_DOUBLE_EQ(AreaOf(Intersection(*second, {contour})), 0.0);
  // What is left: x from 1 to 3 over the whole height.
  EXPECT_NEAR(AreaOf(*second), 2.0 * 6.0 * 1e6, 1.0);
}

TEST_F(StickerMaskBuilderTest, MaskIsClippedToTheSilhouetteGrownByFourThousandths) {
  const auto pieces = Masks::BuildPieces(Rect(-5, -5, 5, 5), Rect(-1, -1, 1, 1), {}, {});
  ASSERT_TRUE(pieces.has_value());
  ASSERT_EQ(pieces->size(), 1u);
  const auto bounds = Masks::GetBounds((*pieces)[0]);
  EXPECT_EQ(bounds.A.X, -1004);
  EXPECT_EQ(bounds.B.Y, 1004);
}

TEST_F(StickerMaskBuilderTest, ClippingErrorsAreLoggedAndTheMaskGetsNoPieces) {
  struct Case {
    const char* name;
    Masks::Path mask, silhouette;
    const char* error;
  };
  // Clipping nothing at all fails; a mask beside the silhouette leaves nothing.
  const std::vector<Case> cases{
      {"nothing to clip", {}, {}, "Ошибка при формировании обводки"},
      {"disjoint", Rect(5, 5, 6, 6), Rect(-1, -1, 1, 1),
       "Ошибка при формировании обводки result.Count == 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLog();
    EXPECT_FALSE(Masks::BuildPieces(c.mask, c.silhouette, {}, {}).has_value());
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Error);
    EXPECT_TRUE(lines[0].message.ends_with(c.error)) << lines[0].message;
  }
}

TEST_F(StickerMaskBuilderTest, PointsOutOfRangeAreRefused) {
  const std::vector<Vector2> points{{0, 0}, {NAN, 1}, {1, 1}};
  EXPECT_FALSE(Masks::ToPolygon(points).has_value());
  EXPECT_TRUE(ExpectLog("Mask polygon point out of range", Platform::LogType::Error));
}

TEST_F(StickerMaskBuilderTest, QuadPathRunsMinMinMinMaxMaxMaxMaxMin) {
  const auto quad = Masks::GetQuadPath({-1, -2}, {3, 4});
  const Masks::Path expected{{-1, -2}, {-1, 4}, {3, 4}, {3, -2}};
  EXPECT_EQ(quad, expected);
}

}  // namespace
