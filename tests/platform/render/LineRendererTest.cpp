/*
 * Checks line and trail renderers by what can be read back from them: stored positions, bounds,
 * and the vertices and indices a RenderList gathers for a camera. A component is made on a fresh
 * object, given points, widths and colours, and then asked for the results. The line tests need no
 * frames, since bounds and gathered geometry follow the setters directly. The trail test depends
 * on Step, because a trail takes its points from the transform while frames pass and drops them by
 * age.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/TrailRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class LineRendererTest : public RenderTest {};

TEST_F(LineRendererTest, PositionsAreSetAndReadWithinTheCount) {
  Ref<LineRenderer> line = CreateWith<LineRenderer>("Line");
  EXPECT_EQ(line->PositionCount(), 2);
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));
  // Growing the count from 2 to 3 keeps the earlier points, so this is still the second point a
  // new line starts with.
  EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 1));

  const std::vector<Vector3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  line->SetPositions(points);  // only as many as the count
  EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  std::vector<Vector3> out(2);
  EXPECT_EQ(line->GetPositions(out), 2);
  EXPECT_EQ(out[1], Vector3(2, 0, 0));

  // With a count of 3 the last valid index is 2. A bad write logs an error instead of throwing,
  // and a bad read gives zero.
  line->SetPosition(3, {});
  EXPECT_TRUE(ExpectLog("SetPosition index out of bounds", LogType::Error));
  EXPECT_EQ(line->GetPosition(-1), Vector3::Zero());
  // A negative count is taken as 0.
  line->SetPositionCount(-2);
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(LineRendererTest, BoundsAndWorldSpace) {
  Ref<LineRenderer> line = CreateWith<LineRenderer>("Line");
  const std::vector<Vector3> points{{0, 0, 0}, {4, 2, 0}};
  line->SetPositions(points);
  line->SetStartWidth(0.5f);
  line->SetEndWidth(1.0f);
  // The multiplier turns the widths 0.5 and 1 into 1 and 2. The points span (4, 2, 0), so growing
  // by 2 on each axis gives the size (6, 4, 2) expected below.
  line->SetWidthMultiplier(2.0f);
  line->Transform()->SetPosition({10, 0, 0});
  // World positions ignore the transform; the box grows by the widest width.
  EXPECT_EQ(line->Bounds(), Bounds({2, 1, 0}, {6, 4, 2}));
  line->SetUseWorldSpace(false);
  // In local space the transform counts: the point (4, 2, 0) is moved by the object's (10, 0, 0).
  EXPECT_EQ(line->WorldPositions()[1], Vector3(14, 2, 0));
  EXPECT_EQ(line->Bounds().Center(), Vector3(12, 1, 0));

  line->SetStartColor(Color::Red());
  line->SetEndColor(Color::Blue());
  EXPECT_EQ(line->StartColor(), Color::Red());
  EXPECT_EQ(line->ColorGradient().Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));
}

TEST_F(LineRendererTest, BandGeometryFacesTheCamera) {
  Ref<Camera> camera = MakeCamera();
  Ref<LineRenderer> line = CreateWith<LineRenderer>("Line");
  const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}};
  line->SetPositions(points);
  line->SetStartWidth(0.5f);
  line->SetEndWidth(0.5f);
  line->SetStartColor(Color::Red());
  RenderList list;
  list.Gather(*camera);
  ASSERT_EQ(list.Items().size(), 1u);
  const RenderItem& item = list.Items()[0];
  EXPECT_EQ(item.kind, RenderItemKind::Line);
  EXPECT_EQ(item.vertexCount, 4u);
  EXPECT_EQ(item.indexCount, 6u);
  for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
    const RenderVertex& v = list.Vertices()[item.firstVertex + i];
    // The line runs along y = 0 with width 0.5, so its edges lie 0.25 to either side.
    EXPECT_NEAR(std::abs(v.position.y), 0.25f, 1e-5f);
    EXPECT_EQ(v.position.z, 0.0f);
  }
  EXPECT_EQ(list.Vertices()[item.firstVertex].color, Color32(255, 0, 0, 255));

  struct Case {
    const char* name;
    int count;
    bool loop;
    int caps;
    std::uint32_t vertices, indices;
  };
  // A band has two vertices per point and six indices per segment: three points give 6 and 2 * 6 =
  // 12. A loop repeats the first point to close, so 8 vertices and 3 * 6 = 18 indices. With 2 cap
  // vertices each end adds 5 vertices and 9 indices.
  const Case cases[] = {
      {"three points", 3, false, 0, 6, 12},
      {"loop", 3, true, 0, 8, 18},
      {"round caps", 2, false, 2, 4 + 2 * 5, 6 + 2 * 9},
  };
  const std::vector<Vector3> corners{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count comes first because SetPositions fills only that many points; the two-point case
    // uses the first two corners.
    line->SetPositionCount(c.count);
    line->SetPositions(corners);
    line->SetLoop(c.loop);
    line->SetNumCapVertices(c.caps);
    list.Gather(*camera);
    // Gathering again replaces the earlier items rather than adding to them.
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].vertexCount, c.vertices);
    EXPECT_EQ(list.Items()[0].indexCount, c.indices);
  }
}

TEST_F(LineRendererTest, TrailRecordsMovesAndForgetsOldPoints) {
  Ref<TrailRenderer> trail = CreateWith<TrailRenderer>("Trail");
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(0.5f);
  Step(1, 0.1f);
  EXPECT_EQ(trail->PositionCount(), 1);
  trail->Transform()->SetPosition({0.2f, 0, 0});  // closer than the minimum distance
  Step(1, 0.1f);
  EXPECT_EQ(trail->PositionCount(), 1);
  for (int i = 1; i <= 3; ++i) {
    trail->Transform()->SetPosition({static_cast<float>(i), 0, 0});
    Step(1, 0.1f);
  }
  // The first point was taken 0.4 s ago, still inside the 0.5 s trail time, so it stands beside
  // the three new ones.
  EXPECT_EQ(trail->PositionCount(), 4);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(trail->GetPosition(3), Vector3(3, 0, 0));
  EXPECT_EQ(trail->Bounds().Center(), Vector3(1.5f, 0, 0));

  // Standing still, the points age out; the object's place is taken again.
  Step(6, 0.1f);
  EXPECT_EQ(trail->PositionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), Vector3(3, 0, 0));

  trail->SetEmitting(false);
  trail->Transform()->SetPosition({6, 0, 0});
  Step(1, 0.1f);
  EXPECT_EQ(trail->PositionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
  // Adding a point by hand works although emitting is still off.
  trail->AddPosition({1, 1, 1});
  EXPECT_EQ(trail->PositionCount(), 1);
}

}  // namespace
}  // namespace Platform::Testing
