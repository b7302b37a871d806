// Ear clipping, the hole triangulation, the triangulation objects and the shape outlines.
#include "framework/math/geometry/GeometryUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "framework/math/geometry/HoleTriangulation.h"
#include "framework/math/geometry/ShapePool.h"
#include "framework/math/geometry/ShapeUtil.h"
#include "framework/math/geometry/Triangulator.h"
#include "framework/math/grid/Grid.h"
#include "tests/support/LogCapture.h"

namespace Quarn::Engine {
namespace {

using Platform::Vector2;
using Indices = std::vector<std::int32_t>;

// Adds one for a message that contains the text, however often the text occurs in it, because the
// comparison yields a bool that is summed as 0 or 1.
int Mentions(const Platform::Testing::LogCapture& log, std::string_view text) {
  int count = 0;
  for (const std::string& line : log.Messages()) count += line.find(text) != std::string::npos;
  return count;
}

// Reads the points through an accessor callback, so the indices in the result refer to positions
// in the given list. The completion flag is written only when the caller passes a pointer for it.
Indices Cut(const std::vector<Vector2>& points, bool* complete = nullptr) {
  Indices result;
  const bool done =
      GeometryUtil::Triangulate([&](std::int32_t i) { return points[static_cast<std::size_t>(i)]; },
                                static_cast<std::int32_t>(points.size()), result);
  if (complete != nullptr) *complete = done;
  return result;
}

// The walk as written, over a shrinking index array and GeometryUtil::Snip; a run that ends by
// its guard is put in the same clockwise order as a successful one.
Indices Literal(const std::vector<Vector2>& p, bool& complete) {
  Indices result;
  const auto n = static_cast<std::int32_t>(p.size());
  complete = true;
  // Fewer than three points count as a complete run with no triangles, so the flag is set before
  // this return.
  if (n < 3) return result;
  auto get = [&](std::int32_t i) { return p[static_cast<std::size_t>(i)]; };
  Indices V(static_cast<std::size_t>(n));
  // A counter-clockwise outline has a positive area and is walked forward, a clockwise one
  // backward, so the corners are met counter-clockwise either way. For the square (0,0), (1,0),
  // (1,1), (0,1) the walk starts with u = 3, v = 0, w = 1 and cuts 3,0,1. It then cuts 1,2,3 from
  // what is left.
  const bool forward = GeometryUtil::Area(get, n) > 0;
  for (std::int32_t i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = forward ? i : n - 1 - i;
  std::int32_t nv = n, count = 2 * nv;
  for (std::int32_t v = nv - 1; nv > 2;) {
    // Each candidate costs one from the budget of twice the remaining corners. Two whole rounds
    // without an ear therefore end the walk, which would otherwise circle forever on an outline
    // that has no ear left.
    if (count-- <= 0) {
      complete = false;
      break;
    }
    std::int32_t u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    const std::int32_t w = v + 1 < nv ? v + 1 : 0;
    if (GeometryUtil::Snip(get, u, v, w, nv, V)) {
      for (const std::int32_t k : {u, v, w}) result.push_back(V[static_cast<std::size_t>(k)]);
      // v keeps its value after the erase, so it now names the corner that followed the removed
      // one, and the next try takes that as u. Resetting this index would change which ears are
      // cut and so the expected lists.
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  // Reversing the whole list turns each triangle clockwise and also puts the last cut first:
  // 3,0,1,1,2,3 becomes 3,2,1,1,0,3.
  std::reverse(result.begin(), result.end());
  return result;
}

// Here i is the position in the index list of a triangle's first corner, so it has to be a
// multiple of three. The result is negative for a clockwise triangle. The coordinates are widened
// to double before the subtraction, so float rounding does not blur the sign of thin triangles.
double SignedArea(const std::vector<Vector2>& p, const Indices& t, std::size_t i) {
  const Vector2 a = p[static_cast<std::size_t>(t[i])], b = p[static_cast<std::size_t>(t[i + 1])],
                c = p[static_cast<std::size_t>(t[i + 2])];
  return 0.5 *
         ((double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x));
}

TEST(EarClipping, GivesTheListedTriangles) {
  struct Case {
    std::vector<Vector2> points;
    Indices triangles;
  };
  // The order of the indices is part of the expectation, not just the set of triangles. In the
  // last case (1,1) lies on an edge of the candidates 4,0,1 and 0,1,2, which blocks both. The
  // first cut is therefore 1,2,3, then 3,4,0, then 0,1,3, and the reversed list is the one given
  // here.
  const Case cases[] = {
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 2, 3, 0}},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
      {{{0, 0}, {1, 0}, {0.5f, 1}}, {1, 0, 2}},
      {{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, {3, 1, 0, 0, 4, 3, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    bool complete = false;
    EXPECT_EQ(Cut(c.points, &complete), c.triangles);
    EXPECT_TRUE(complete);
    // The object form has to give the same indices in the same order as the free function.
    EXPECT_EQ(MeshGeneration::Triangulator(c.points).Triangulate(), c.triangles);
  }
}

// The second outline repeats (0,0). Wherever a candidate turns the right way, the other copy of
// that point sits on one of its corners and blocks it, so not even a first ear is found.
TEST(EarClipping, CollinearOrRepeatedPointsGiveNothingAndReportIt) {
  for (const std::vector<Vector2>& points :
       {std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}},
        std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}}) {
    // Starts as true so that the expected false can only have been written by the call.
    bool complete = true;
    EXPECT_TRUE(Cut(points, &complete).empty());
    EXPECT_FALSE(complete);
  }
}

TEST(EarClipping, TwoPointsAreNotAsked) {
  int asked = 0;
  // The old entry shows that the output list is cleared even when there is nothing to cut.
  Indices result{7};
  EXPECT_TRUE(GeometryUtil::Triangulate(
      [&](std::int32_t) {
        ++asked;
        return Vector2();
      },
      2, result));
  EXPECT_TRUE(result.empty());
  EXPECT_EQ(asked, 0);
}

// A NaN coordinate gives an empty list, an incomplete run and exactly one message, not one for
// each comparison the NaN would spoil.
TEST(EarClipping, ANonFinitePointIsRefusedWithALoggedError) {
  Platform::Testing::LogCapture log;
  bool complete = true;
  EXPECT_TRUE(Cut({{0, 0}, {1, 0}, {NAN, 1}}, &complete).empty());
  EXPECT_FALSE(complete);
  EXPECT_EQ(Mentions(log, "not finite"), 1);
}

// Random outlines, simple ones and crossing ones: the walk over the ring cuts exactly what the
// walk as written cuts, and a guard's end keeps the triangles clockwise.
TEST(EarClipping, MatchesTheWalkAsWrittenOnRandomOutlines) {
  // The fixed seed repeats the same outlines from run to run with one standard library. The
  // distributions are not specified bit for bit, so another library may produce other outlines.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> radius(0.3f, 2.0f), jitter(-1.0f, 1.0f);
  for (int round = 0; round < 200; ++round) {
    // The corner count goes from 3 to 42.
    const int n = 3 + round % 40;
    std::vector<Vector2> points;
    const bool crossing = round % 3 == 0;
    for (int i = 0; i < n; ++i) {
      // Growing angles with a positive radius make an outline that is star-shaped around the
      // origin and so cannot cross itself. The crossing rounds drop this and scatter the points
      // freely.
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      points.push_back(crossing ? Vector2(jitter(random), jitter(random))
                                : Vector2(std::cos(a), std::sin(a)) * radius(random));
    }
    // Odd rounds reverse the points so that both orientations go through the walk.
    if (round % 2 == 1) std::reverse(points.begin(), points.end());
    bool literalComplete = false, complete = false;
    const Indices expected = Literal(points, literalComplete);
    ASSERT_EQ(Cut(points, &complete), expected) << "round " << round;
    EXPECT_EQ(complete, literalComplete);
    // A crossing outline may run out of ears, so there the flag only has to agree with the
    // reference walk. A simple outline always has an ear and must finish.
    if (!crossing) {
      EXPECT_TRUE(complete);
    }
    for (std::size_t i = 0; i < expected.size(); i += 3)
      EXPECT_LE(SignedArea(points, expected, i), 0);
  }
}

// The inner angle is (n - 2) * pi / n, so four corners give pi / 2.
TEST(EarClipping, InnerAngleOfARegularPolygon) {
  EXPECT_FLOAT_EQ(GeometryUtil::GetAngleOfPolygon(4), 1.5707965f);
}

// ---- polygons with holes ----------------------------------------------------------------------

double CoveredArea(const std::vector<Vector2>& all, const Indices& t) {
  double area = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // A clockwise triangle has a negative area, so subtracting it adds to the total. Overlapping
    // triangles count twice and push the sum above the real area, while gaps pull it below.
    const double a = SignedArea(all, t, i);
    EXPECT_LE(a, 1e-9) << "triangle " << i / 3 << " is not clockwise";
    area -= a;
  }
  return area;
}

// The corners are listed counter-clockwise from (x, y). The clockwise form is the reversed list,
// so it starts at (x, y + size) instead.
std::vector<Vector2> Square(float x, float y, float size, bool clockwise) {
  std::vector<Vector2> s{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  if (clockwise) std::reverse(s.begin(), s.end());
  return s;
}

TEST(HoleTriangulation, HolesAreLeftOutOfTheCoveredArea) {
  const std::vector<Vector2> outline = Square(0, 0, 10, false);
  std::vector<std::vector<Vector2>> holes;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The holes start at 1, 4 and 7 on both axes and the last one ends at 8.5, so they touch
      // neither each other nor the outline. Nine holes of 1.5 * 1.5 = 2.25 leave 100 - 20.25 =
      // 79.75 covered.
      holes.push_back(Square(1.0f + 3.0f * static_cast<float>(i),
                             1.0f + 3.0f * static_cast<float>(j), 1.5f,
                             (i + j) % 2 == 0));  // either orientation
    }
  }
  // The spans only view the vectors in the hole list, so that list must not change until the
  // triangulation is done.
  std::vector<std::span<const Vector2>> spans(holes.begin(), holes.end());
  // Triangle indices count through the outline first and then through the holes in the order they
  // were passed. This list has to be joined in the same order or the areas would be taken from the
  // wrong points.
  std::vector<Vector2> all = outline;
  for (const auto& h : holes) all.insert(all.end(), h.begin(), h.end());
  Indices triangles;
  ASSERT_EQ(Geometry::HoleTriangulation::Triangulate(outline, spans, triangles),
            Geometry::HoleTriangulation::Result::Complete);
  EXPECT_NEAR(CoveredArea(all, triangles), 100.0 - 9 * 2.25, 1e-3);
  for (const std::int32_t index : triangles) EXPECT_LT(index, static_cast<int>(all.size()));
}

TEST(HoleTriangulation, AnOutlineThatTouchesItselfAtAPointIsCutWhole) {
  // Two squares meeting at the corner (1, 1), walked as one outline that passes it twice.
  const std::vector<Vector2> outline{{0, 0}, {1, 0}, {1, 1}, {2, 1},
                                     {2, 2}, {1, 2}, {1, 1}, {0, 1}};
  // Positions 2 and 6 of the outline are both (1,1). The repeated point must neither stop the
  // cutting nor lose one of the two unit squares.
  Indices triangles;
  ASSERT_EQ(Geometry::HoleTriangulation::Triangulate(outline, {}, triangles),
            Geometry::HoleTriangulation::Result::Complete);
  EXPECT_NEAR(CoveredArea(outline, triangles), 2.0, 1e-6);
}

TEST(HoleTriangulation, TheEnclosingRingIsOuterEvenWhenItComesAsAHole) {
  const std::vector<Vector2> inner = Square(1, 1, 2, false);
  const std::vector<Vector2> enclosing = Square(0, 0, 4, true);
  const std::vector<std::span<const Vector2>> holes{enclosing};
  // The 2 by 2 square is passed as the outline although the 4 by 4 one surrounds it. The roles are
  // settled by position, but the indices still follow the order of the arguments, so the inner
  // square comes first here.
  std::vector<Vector2> all = inner;
  all.insert(all.end(), enclosing.begin(), enclosing.end());
  Indices triangles;
  ASSERT_EQ(Geometry::HoleTriangulation::Triangulate(inner, holes, triangles),
            Geometry::HoleTriangulation::Result::Complete);
  EXPECT_NEAR(CoveredArea(all, triangles), 16.0 - 4.0, 1e-6);
}

TEST(HoleTriangulation, CrossingAndNonFiniteOutlinesAreReported) {
  Indices triangles;
  // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1), where the outline has no point of its
  // own.
  const std::vector<Vector2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  EXPECT_EQ(Geometry::HoleTriangulation::Triangulate(bowtie, {}, triangles),
            Geometry::HoleTriangulation::Result::Stuck);
  const std::vector<Vector2> broken{{0, 0}, {1, 0}, {INFINITY, 1}};
  EXPECT_EQ(Geometry::HoleTriangulation::Triangulate(broken, {}, triangles),
            Geometry::HoleTriangulation::Result::NotFinite);
  // Both calls share this list, so the check is about what the refused outline leaves behind, not
  // about the stuck one.
  EXPECT_TRUE(triangles.empty());
}

// ---- the triangulation objects and the shape outlines -------------------------------------------

TEST(ShapePool, DisposedObjectsComeBackEmptiedWithTheirHoles) {
  auto set = Geometry::ShapePool::NewSet();
  auto polygon = Geometry::ShapePool::NewPolygon();
  auto hole = Geometry::ShapePool::NewShape();
  for (const Vector2& p : Square(0, 0, 4, false)) polygon->AddPoint(p);
  for (const Vector2& p : Square(1, 1, 1, true)) hole->AddPoint(p);
  polygon->AddHole(hole);
  EXPECT_TRUE(polygon->Triangulate());
  set->Add(polygon);
  std::int32_t points = 0, indices = 0;
  // Eight corners with one hole make 8 + 2 - 2 = 8 triangles: the hole is joined to the outline by
  // a bridge that is walked in both directions and adds two corners.
  set->CalculatePointsAndTriangles(points, indices);
  EXPECT_EQ(points, 8);
  EXPECT_EQ(indices, 8 * 3);
  // Disposing the set reaches down through the polygon to its hole. The handles kept by the test
  // then show the same objects emptied.
  set->Dispose();
  EXPECT_TRUE(set->Polygons().empty());
  EXPECT_EQ(polygon->PointCount(), 0);
  EXPECT_EQ(polygon->HolesCount(), 0);
  EXPECT_TRUE(polygon->Triangles().empty());
  EXPECT_EQ(hole->PointCount(), 0);
  EXPECT_EQ(Geometry::ShapePool::NewShape(), hole);  // the last one returned comes first
}

using Geometry::ShapeUtil;
using Geometry::TriangulationShape;

TEST(ShapeUtil, CirclesAndArcs) {
  TriangulationShape circle;
  ShapeUtil::AddCircle(circle, {1, 1}, 2, 4);
  ASSERT_EQ(circle.PointCount(), 4);
  // Point 0 lies at angle zero and the points go counter-clockwise, so point 1 of 4 is a quarter
  // turn on, at (1, 1 + 2).
  EXPECT_NEAR(circle.GetPoint(1).x, 1.0f, 1e-5f);
  EXPECT_NEAR(circle.GetPoint(1).y, 3.0f, 1e-5f);
  // Zero corners append nothing, and what the shape already holds stays.
  ShapeUtil::AddCircle(circle, {0, 0}, 1, 0);
  EXPECT_EQ(circle.PointCount(), 4);

  TriangulationShape arc;
  // Four steps make five points, since both ends of the arc are included. The sixth argument is
  // the sweep, not the end angle: the last point lies at 0.5 + pi / 2.
  ShapeUtil::AddArc(arc, {0, 0}, 1, 4, 0.5f, 1.5707964f, true);
  ASSERT_EQ(arc.PointCount(), 5);
  EXPECT_NEAR(arc.GetPoint(4).x, std::cos(0.5f + 1.5707964f), 1e-5f);
  EXPECT_NEAR(arc.GetPoint(4).y, std::sin(0.5f + 1.5707964f), 1e-5f);
  ShapeUtil::AddArc(arc, {0, 0}, 1, -1, 0, 1, false);
  EXPECT_EQ(arc.PointCount(), 5);
  // No corners: the start point alone, not a point made of no numbers.
  TriangulationShape single;
  ShapeUtil::AddArc(single, {0, 0}, 1, 0, 0, 1, false);
  ASSERT_EQ(single.PointCount(), 1);
  EXPECT_EQ(single.GetPoint(0), Vector2(1, 0));
}

TEST(ShapeUtil, FourCircleOutline) {
  TriangulationShape shape;
  // Apart neighbours: nothing.
  ShapeUtil::AddCircle4Outline(shape, {0, 0}, 1, 4, {5, 0}, 1, 4, {5, 5}, 1, 4, {0, 5}, 1, 4);
  EXPECT_EQ(shape.PointCount(), 0);
  // Centres 1.5 apart with radius 1 overlap, unlike the ones 5 apart above. The four corner counts
  // differ, so the sum shows that each circle contributed its own number.
  ShapeUtil::AddCircle4Outline(shape, {0, 0}, 1, 3, {1.5f, 0}, 1, 4, {1.5f, 1.5f}, 1, 5, {0, 1.5f},
                               1, 6);
  EXPECT_EQ(shape.PointCount(), 3 + 4 + 5 + 6);
  // A closed outline around the four centres.
  std::vector<Vector2> points = shape.Points();
  double area = 0;
  // j trails i by one and starts at the last point, which includes the closing edge. A result
  // above 2.25, the square of the centres, also proves that the outline runs counter-clockwise.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    area += double{points[j].x} * points[i].y - double{points[i].x} * points[j].y;
  }
  EXPECT_GT(area / 2, 1.5 * 1.5);
}

TEST(ShapeUtil, SmoothedCorners) {
  TriangulationShape shape;
  // Edges of 1: the curve starts 0.49 along each.
  ShapeUtil::_createSmoothCorner(shape, {0, 0}, {1, 0}, {1, 1}, 5.0f, 2);
  // Two steps give four points because the curve's start and end are added to them. The radius of
  // 5 is far beyond the edges and is cut to 0.49 of the edge, so the start is at 1 - 0.49 = 0.51.
  ASSERT_EQ(shape.PointCount(), 4);
  EXPECT_NEAR(shape.GetPoint(0).x, 0.51f, 1e-6f);
  EXPECT_NEAR(shape.GetPoint(3).y, 0.49f, 1e-6f);
  // A short radius: the curve ends that far from the corner.
  TriangulationShape near;
  ShapeUtil::_createSmoothCorner(near, {0, 0}, {10, 0}, {10, 10}, 1.0f, 0);
  ASSERT_EQ(near.PointCount(), 2);
  EXPECT_EQ(near.GetPoint(0), Vector2(9, 0));
  EXPECT_EQ(near.GetPoint(1), Vector2(10, 1));
  // One step fewer: the curve's start alone.
  TriangulationShape one;
  ShapeUtil::_createSmoothCorner(one, {0, 0}, {10, 0}, {10, 10}, 1.0f, -1);
  ASSERT_EQ(one.PointCount(), 1);
  EXPECT_EQ(one.GetPoint(0), Vector2(9, 0));

  TriangulationShape square, smooth, open;
  for (const Vector2& p : Square(0, 0, 10, false)) square.AddPoint(p);
  // Closed, each of the four corners is replaced by 2 + 2 points. Open, the first and last corners
  // stay as they are and only the two between them are rounded, giving 1 + 8 + 1 = 10.
  ShapeUtil::AddBezier(smooth, square, 1.0f, 2, true);
  EXPECT_EQ(smooth.PointCount(), 4 * 4);
  ShapeUtil::AddBezier(open, square, 1.0f, 2, false);
  EXPECT_EQ(open.PointCount(), 1 + 2 * 4 + 1);
  EXPECT_EQ(open.GetPoint(0), Vector2(0, 0));
  EXPECT_EQ(open.GetPoint(open.PointCount() - 1), Vector2(0, 10));
}

TEST(ShapeUtil, GridOutlinesInWorldUnits) {
  Grid::GridShape tile;
  // A grid outline names tiles, not corners, so a lone tile appears four times. Its place in the
  // outline decides which corner of the tile it becomes: top left, bottom left, bottom right, top
  // right.
  for (int i = 0; i < 4; ++i) tile.AddPoint({2, 3});
  TriangulationShape shape;
  ShapeUtil::FillShape(tile, shape, 0.0f, 0.5f);
  EXPECT_EQ(shape.Points(), (std::vector<Vector2>{{2, 4}, {2, 3}, {3, 3}, {3, 4}}));
  Grid::GridShape pair;
  for (const Integer2 p : {Integer2(0, 0), Integer2(0, 0), Integer2(1, 0), Integer2(1, 0)}) {
    pair.AddPoint(p);
  }
  TriangulationShape corners;
  ShapeUtil::FillShape(pair, corners, 0.0f, 0.5f);
  EXPECT_EQ(corners.Points(), (std::vector<Vector2>{{0, 1}, {0, 0}, {2, 0}, {2, 1}}));
}

// Islands of a tile area as triangulated polygons (rows from the top, '#' accepted).
struct IslandCase {
  std::vector<const char*> rows;
  std::vector<int> holes;     // per island
  std::vector<double> areas;  // per island: the outline less its holes, each grown by 0.01
};

class TileIslands : public ::testing::TestWithParam<IslandCase> {};

TEST_P(TileIslands, BecomeTriangulatedPolygonsWithHoles) {
  const IslandCase& c = GetParam();
  Platform::Testing::LogCapture log;
  const int height = static_cast<int>(c.rows.size());
  auto accepted = [&](Integer2 p, int&) {
    // Rows are written from the top while Y grows upward, so row 0 of the text is the highest Y.
    return c.rows[static_cast<std::size_t>(height - 1 - p.Y)][p.X] == '#';
  };
  auto set = Geometry::ShapePool::NewSet();
  int context = 0;
  ShapeUtil::FillFromIslands(set, Integer2(0, 0), Integer2(4, height - 1), context, accepted);
  // Has to stop the test on a mismatch, since the loop uses the same index for the polygons and
  // the expected lists.
  ASSERT_EQ(set->Polygons().size(), c.areas.size());
  for (std::size_t i = 0; i < c.areas.size(); ++i) {
    const auto& polygon = set->Polygons()[i];
    EXPECT_EQ(polygon->HolesCount(), c.holes[i]);
    std::vector<Vector2> all = polygon->Points();
    for (std::int32_t h = 0; h < polygon->HolesCount(); ++h) {
      for (const Vector2& p : polygon->GetHole(h)->Points()) all.push_back(p);
    }
    EXPECT_NEAR(CoveredArea(all, polygon->Triangles()), c.areas[i], 1e-4) << "island " << i;
  }
  EXPECT_TRUE(log.Errors().empty());
  set->Dispose();
}

// Noise grids: islands whose outlines pinch, whose holes touch them at corners, and whose
// outline may start on an inner ring, all cut whole.
TEST(ShapeUtil, NoiseGridsTriangulateWhole) {
  Platform::Testing::LogCapture log;
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    const int size = 6 + round % 10;
    std::vector<int> cells(static_cast<std::size_t>(size * size));
    // Takes the engine's raw output, which the standard fixes, so the grids are the same with each
    // library.
    for (int& c : cells) c = static_cast<int>(random() % 2);
    auto set = Geometry::ShapePool::NewSet();
    int context = 0;
    ShapeUtil::FillFromIslands(
        set, Integer2(0, 0), Integer2(size - 1, size - 1), context,
        [&](Integer2 p, int&) { return cells[static_cast<std::size_t>(p.Y * size + p.X)] == 1; });
    for (const auto& polygon : set->Polygons()) {
      std::vector<Vector2> all = polygon->Points();
      for (std::int32_t h = 0; h < polygon->HolesCount(); ++h) {
        for (const Vector2& p : polygon->GetHole(h)->Points()) all.push_back(p);
      }
      EXPECT_GT(CoveredArea(all, polygon->Triangles()), 0.0);
    }
    set->Dispose();
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// In the first case 11 tiles and the enclosed (1, 1) make an outline of 12. The hole, grown by
// 0.01 on each side, takes away 1.02 * 1.02 = 1.0404. In the second case (1, 1) is open to the
// outside through the corner at (2, 2), so it is no hole and the area is that of the ten tiles.
INSTANTIATE_TEST_SUITE_P(
    ShapeUtil, TileIslands,
    ::testing::Values(
        // A ring around (1, 1), and a tile alone.
        IslandCase{
            {"#....", ".....", "###..", "#.###", "####."}, {1, 0}, {12.0 - 1.02 * 1.02, 1.0}},
        // (1, 2) and (2, 1) meet only at a corner: the outline passes it twice.
        IslandCase{{"##...", "#.###", "####."}, {0}, {10.0}},
        // Two holes.
        IslandCase{{"#####", "#.#.#", "#####"}, {2}, {15.0 - 2 * 1.02 * 1.02}}));

}  // namespace
}  // namespace Quarn::Engine
