// Mesh buffers, polygon meshes, line bands and the quad, grid and cube generators.
#include "framework/math/geometry/MeshBufferUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/math/geometry/GeometryUtil.h"
#include "framework/math/geometry/MeshHelper.h"
#include "framework/math/geometry/MeshUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/testing/EngineTest.h"

namespace Quarn {
namespace {

using Engine::GeometryUtil;
using Engine::MeshHelper;
using Geometry::TriangulationPolygon;
using Platform::Vector2;
using Platform::Vector3;

// Runs the mesh tests inside the engine environment, which they need for creating objects,
// transforms and meshes.
class Meshes : public Platform::Testing::EngineTest {
 protected:
  // Triangulates once every point is in, so the returned polygon already holds the triangles that
  // tests compare with the buffer.
  static TriangulationPolygon Polygon(std::vector<Vector2> points) {
    TriangulationPolygon polygon;
    for (const Vector2& p : points) polygon.AddPoint(p);
    polygon.Triangulate();
    return polygon;
  }
};

TEST_F(Meshes, PolygonsAppendAtTheWritePositions) {
  // The buffer starts with room for fewer vertices than the seven added below, so AddShape has to
  // grow it.
  MeshBuffer buffer(2, 1);
  TriangulationPolygon quad = Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  TriangulationPolygon triangle = Polygon({{2, 0}, {3, 0}, {2, 1}});
  MeshBufferUtil::AddShape(buffer, quad);
  MeshBufferUtil::AddShape(buffer, triangle);
  // Four and three points make 7 vertices; two triangles and one make 9 indices.
  EXPECT_EQ(buffer.Verts.Start, 7);
  EXPECT_EQ(buffer.Tris.Start, 9);
  EXPECT_EQ(buffer.UVs.Start, 0);
  const std::vector<std::int32_t>& tris = *buffer.Tris.Array;
  // The second shape's indices start at 6 and are raised by 4, the vertices already present.
  // Without that offset they would point into the quad.
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(tris[static_cast<std::size_t>(6 + j)],
              4 + triangle.Triangles()[static_cast<std::size_t>(j)]);
  EXPECT_EQ((*buffer.Verts.Array)[4], Vector3(2, 0, 0));
}

TEST_F(Meshes, HolePointsFollowTheOutlineAndSpareEntriesAreZero) {
  auto set = std::make_shared<Geometry::TriangulationPolygonSet>();
  auto polygon = std::make_shared<TriangulationPolygon>();
  for (const Vector2& p : {Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)})
    polygon->AddPoint(p);
  auto hole = std::make_shared<Geometry::TriangulationShape>();
  for (const Vector2& p : {Vector2(1, 1), Vector2(1, 2), Vector2(2, 2), Vector2(2, 1)})
    hole->AddPoint(p);
  polygon->AddHole(hole);
  ASSERT_TRUE(polygon->Triangulate());
  set->Add(polygon);
  MeshBuffer buffer(20, 20);
  // Non-zero filler makes the later checks meaningful: zeros in the spare entries can only have
  // been written by FillShape.
  std::fill(buffer.Verts.Array->begin(), buffer.Verts.Array->end(), Vector3(9, 9, 9));
  std::fill(buffer.Tris.Array->begin(), buffer.Tris.Array->end(), 5);
  MeshBufferUtil::FillShape(buffer, *set);
  EXPECT_EQ(buffer.Verts.Start, 8);
  EXPECT_EQ((*buffer.Verts.Array)[4], Vector3(1, 1, 0));
  // Outline points take indices 0 to 3 and hole points 4 to 7, so an index of 4 or more shows that
  // the triangulation connects to the hole.
  bool reachesHole = false;
  for (int j = 0; j < buffer.Tris.Start; ++j)
    reachesHole |= (*buffer.Tris.Array)[static_cast<std::size_t>(j)] >= 4;
  EXPECT_TRUE(reachesHole);
  for (std::size_t i = 8; i < buffer.Verts.Array->size(); ++i)
    EXPECT_EQ((*buffer.Verts.Array)[i], Vector3(0, 0, 0));
  // Spare triangles with three equal indices have no area and draw nothing, so the whole array can
  // be uploaded.
  for (std::size_t i = static_cast<std::size_t>(buffer.Tris.Start); i < buffer.Tris.Array->size();
       ++i) {
    EXPECT_EQ((*buffer.Tris.Array)[i], 0);
  }
  Platform::Ref<Platform::Mesh> mesh = Platform::Mesh::Create();
  // ToMesh uploads the full arrays, spare entries included, while ToMeshPure stops at the write
  // positions: 20 vertices against 8.
  MeshBufferUtil::ToMesh(buffer, mesh);
  EXPECT_EQ(mesh->VertexCount(), 20);
  MeshBufferUtil::ToMeshPure(buffer, mesh);
  EXPECT_EQ(mesh->VertexCount(), 8);
  EXPECT_TRUE(mesh->Uv().empty());  // AddShape never advances the uv start
}

TEST_F(Meshes, StraightBandAndItsUvs) {
  Geometry::TriangulationShape line;
  for (const Vector2& p : {Vector2(0, 0), Vector2(2, 0), Vector2(5, 0)}) line.AddPoint(p);
  Segment<Vector3> verts(8);
  Segment<Vector2> uvs(8);
  Segment<std::int32_t> tris(12);
  // Each of the three points gives a pair of vertices, 0.5 to either side, and each of the two
  // pieces gives six indices.
  MeshBufferUtil::_addLineToBuffer(0.5f, 0.1f, 0, 1, verts, uvs, tris, line, false);
  EXPECT_EQ(verts.Start, 6);
  EXPECT_EQ(tris.Start, 12);
  EXPECT_EQ((*verts.Array)[0], Vector3(0, -0.5f, 0));  // the right of the walk
  EXPECT_EQ((*verts.Array)[5], Vector3(5, 0.5f, 0));
  // U is the distance walked times 0.1: 2 gives 0.2 and 5 gives 0.5.
  EXPECT_FLOAT_EQ((*uvs.Array)[2].x, 0.2f);
  EXPECT_FLOAT_EQ((*uvs.Array)[4].x, 0.5f);
  EXPECT_EQ(*tris.Array, (std::vector<std::int32_t>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}));
}

TEST_F(Meshes, BandsSkipRepeatedPoints) {
  Geometry::TriangulationShape line;
  // A repeated point makes a piece of zero length, which has no direction, and normalising it
  // could spread NaN into the vertices. Three distinct points remain, hence six vertices.
  for (const Vector2& p :
       {Vector2(0, 0), Vector2(0, 0), Vector2(2, 0), Vector2(2, 0), Vector2(2, 2)}) {
    line.AddPoint(p);
  }
  Segment<Vector3> verts(10);
  Segment<Vector2> uvs(10);
  Segment<std::int32_t> tris(24);
  MeshBufferUtil::_addLineToBuffer(0.5f, 1, 0, 1, verts, uvs, tris, line, false);
  EXPECT_EQ(verts.Start, 6);
  for (int i = 0; i < verts.Start; ++i) {
    const Vector3 v = (*verts.Array)[static_cast<std::size_t>(i)];
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << i;
  }
  // A closed band whose last point repeats the first.
  Geometry::TriangulationShape ring;
  for (const Vector2& p : {Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 0)})
    ring.AddPoint(p);
  Segment<Vector3> rv(8);
  Segment<Vector2> ru(8);
  Segment<std::int32_t> rt(18);
  MeshBufferUtil::_addLineToBuffer(0.5f, 1, 0, 1, rv, ru, rt, ring, true);
  // Three distinct points give three pairs, and a fourth pair repeats the first to close the band.
  // The copy at the end lets the texture coordinates run on instead of jumping back.
  EXPECT_EQ(rv.Start, 8);
  EXPECT_EQ((*rv.Array)[6], (*rv.Array)[0]);
  // Too small a buffer raises instead of writing past it.
  Segment<Vector3> small(2);
  EXPECT_THROW(MeshBufferUtil::_addLineToBuffer(0.5f, 1, 0, 1, small, uvs, tris, ring, true),
               Base::IndexOutOfRangeException);
}

TEST_F(Meshes, QuadAndPolygonMeshesFromWorldPoints) {
  // With an untouched transform, world and local coordinates are the same, so the expected values
  // can be written directly.
  Platform::Ref<Platform::Transform> identity = CreateObject("Holder")->Transform();
  // The second Bounds argument is the full size, so the corners lie at ±1 and ±2. They run round
  // the outline from the bottom left.
  Platform::Ref<Platform::Mesh> quad =
      MeshHelper::CreateQuadMesh2D(identity, Platform::Bounds({0, 0, 0}, {2, 4, 0}), true);
  EXPECT_EQ(quad->Vertices(),
            (std::vector<Vector3>{{-1, -2, 0}, {-1, 2, 0}, {1, 2, 0}, {1, -2, 0}}));
  EXPECT_EQ(quad->Triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(quad->Uv()[2], Vector2(1, 1));

  const std::vector<Vector2> rectangle{{2, 2}, {2, 6}, {4, 6}, {4, 2}};
  Platform::Ref<Platform::Mesh> mesh = MeshHelper::CreatePolygonMesh2D(identity, rectangle, true);
  // Texture coordinates are relative to the outline's own bounds: (2, 2) maps to (0, 0) and (4, 6)
  // to (1, 1).
  EXPECT_EQ(mesh->Uv()[0], Vector2(0, 0));
  EXPECT_EQ(mesh->Uv()[2], Vector2(1, 1));
  // A flat outline gets 0 on its flat axis, not a division by zero.
  Platform::Ref<Platform::Mesh> flat =
      MeshHelper::CreatePolygonMesh2D(identity, std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}}, true);
  for (const Vector2& uv : flat->Uv()) EXPECT_EQ(uv.y, 0.0f);

  // Appending: the second polygon's indices are raised by the first one's vertex count.
  identity->SetPosition({0, 0, 3});
  MeshHelper::CreateVertexAndTrianglesFromPath2D(mesh, identity, rectangle, true);
  EXPECT_EQ(mesh->VertexCount(), 8);
  EXPECT_EQ(mesh->Triangles()[6], 4);
  // The points are laid in the transform's own plane, so local Z is 0 and not -3.
  EXPECT_EQ(mesh->Vertices()[4], Vector3(2, 2, 0));  // local to the transform at z 3
}

TEST_F(Meshes, BoundsAndHalfBoxes) {
  const std::vector<Vector2> points{{0, 0}, {4, 2}};
  const Platform::Bounds b = MeshHelper::GetBounds(std::span<const Vector2>(points));
  EXPECT_EQ(b.Center(), Vector3(2, 1, 0));
  EXPECT_EQ(b.Extents(), Vector3(1, 0.5f, 0));
  std::array<Vector2, 4> bottom, top;
  // b covers x 1 to 3 and y 0.5 to 1.5 and is cut at y 1. The array called bottom receives the
  // part with the larger y, and top reaches down to 0.5.
  MeshHelper::GetHalfBoxes(b, {2, 1}, bottom, top);
  EXPECT_EQ(bottom, (std::array<Vector2, 4>{Vector2{1, 1}, {3, 1}, {3, 1.5f}, {1, 1.5f}}));
  EXPECT_EQ(top[2], Vector2(3, 0.5f));
  EXPECT_THROW(MeshHelper::GetBounds(std::span<const Vector2>()),
               Base::ArgumentOutOfRangeException);
}

TEST_F(Meshes, InnerShadowThroughIntegerClipping) {
  Platform::Ref<Platform::Transform> holder = CreateObject("Holder")->Transform();
  const std::vector<Vector2> square{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
  Platform::Ref<Platform::Mesh> shadow =
      MeshHelper::CreateInnerShadowPolygonMesh2D(holder, square, 0.5f, {0, 0});
  // These assertions come first because the loop below would pass without checking anything on an
  // empty mesh.
  ASSERT_GT(shadow->VertexCount(), 0);
  ASSERT_FALSE(shadow->Triangles().empty());
  for (const Vector3& v : shadow->Vertices()) {
    EXPECT_GE(v.x, 0.0f);
    EXPECT_LE(v.x, 4.0f);
    // Points come back from thousandths.
    EXPECT_FLOAT_EQ(v.x * 1000.0f, std::round(v.x * 1000.0f));
  }
  // Conversion multiplies by 1000 and truncates towards zero: 1234.5 becomes 1234, and -1.9
  // becomes -1 where flooring would give -2.
  EXPECT_EQ(MeshHelper::ToIntPoint({1.2345f, -0.0019f}).X, 1234);
  EXPECT_EQ(MeshHelper::ToIntPoint({1.2345f, -0.0019f}).Y, -1);
  // The whole polygon covered: an empty mesh, not an error.
  EXPECT_EQ(MeshHelper::CreatePolygonMesh2D(holder, ClipperLib::Paths{}, false)->VertexCount(), 0);
}

TEST_F(Meshes, QuadFills) {
  Platform::Ref<Platform::Mesh> mesh = Platform::Mesh::Create();
  GeometryUtil::CreateQuad(mesh, -1, 1, -2, 2, 0, 1, 0, 1, false);
  // Vertices go column by column, bottom before top, unlike the outline order of CreateQuadMesh2D.
  // The index pattern 0, 1, 3, 0, 3, 2 depends on this order.
  EXPECT_EQ(mesh->Vertices(),
            (std::vector<Vector3>{{-1, -2, 0}, {-1, 2, 0}, {1, -2, 0}, {1, 2, 0}}));
  EXPECT_EQ(mesh->Uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2}));

  Segment<Vector3> verts(8), norms;
  Segment<Vector2> uvs(8);
  Segment<std::int32_t> tris(12);
  // The starts are set by hand as if one quad were already stored, so the new indices must begin
  // at 4.
  verts.Start = 4;
  uvs.Start = 4;
  tris.Start = 6;
  GeometryUtil::FillQuad(0, 1, 0, 1, 0, 1, 0, 1, verts, norms, uvs, tris);
  EXPECT_EQ(std::vector<std::int32_t>(tris.Array->begin() + 6, tris.Array->end()),
            (std::vector<std::int32_t>{4, 5, 7, 4, 7, 6}));
  EXPECT_EQ((*verts.Array)[7], Vector3(1, 1, 0));
  // Corner uvs: vertex 2 (bottom-right) takes the fourth.
  GeometryUtil::FillQuad(0, 1, 0, 1, {0, 0}, {0, 1}, {1, 1}, {1, 0}, verts, uvs, tris);
  // Entry 6 is the start 4 plus vertex 2, so the earlier FillQuad call did not advance the starts;
  // a caller that appends quads must do it.
  EXPECT_EQ((*uvs.Array)[6], Vector2(1, 0));

  GeometryUtil::CreateQuad3(mesh, 0, 3, 0, 1, 1, 2, 0, 1, 0, 1, 0.25f, 0.75f);
  // Four columns of two vertices serve three quads. Neighbours share a column, which is why the
  // second quad's indices begin at vertex 2.
  EXPECT_EQ(mesh->VertexCount(), 8);
  EXPECT_EQ(mesh->Vertices()[4], Vector3(2, 0, 0));
  EXPECT_EQ(mesh->Triangles()[6], 2);
}

TEST_F(Meshes, SlicedQuadsStripsAndCubes) {
  Segment<Vector3> verts(6), norms;
  Segment<Vector2> uvs(6);
  Segment<std::int32_t> tris(12);
  GeometryUtil::FillQuadSliced(0, 2, 0, 1, 2, 1, 0, 1, 0, 1, verts, norms, uvs, tris);
  EXPECT_EQ(verts.Count, 6);
  EXPECT_EQ(tris.Count, 12);
  // Vertices are stored row by row, three to a row, so the one above vertex i is i + 3.
  EXPECT_EQ(*tris.Array, (std::vector<std::int32_t>{0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2}));

  Platform::Ref<Platform::Mesh> mesh = Platform::Mesh::Create();
  GeometryUtil::CreateSlicedQuad(mesh, 0, 2, 0, 1, 2, 1, 0, 1, 0, 1, false,
                                 [](Vector3 v) { return v + Vector3(0, 1, 0); });
  EXPECT_EQ(mesh->VertexCount(), 12);
  EXPECT_EQ(mesh->Triangles().size(), 36u);
  // The bend lifts the top right corner from (2, 1) to (2, 2). Only the six grid vertices go
  // through the function; the other six stay at the origin.
  EXPECT_EQ(mesh->Vertices()[5], Vector3(2, 2, 0));
  EXPECT_EQ(mesh->Vertices()[6], Vector3(0, 0, 0));  // a spare vertex is not bent

  // The first point has no piece before it, so its six indices stay 0 and draw nothing. Each later
  // point joins its pair of vertices to the previous pair.
  EXPECT_EQ(GeometryUtil::GenerateTriangleLine(3),
            (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 2, 1, 0, 3, 1, 2, 4, 3, 2, 5, 3, 4}));
  Platform::Ref<Platform::Mesh> cube = Engine::MeshUtil::CreateCube(1);
  // The faces share the eight corners; six faces of two triangles give 36 indices.
  EXPECT_EQ(cube->VertexCount(), 8);
  EXPECT_EQ(cube->Triangles().size(), 36u);
  Engine::MeshUtil::SetAllVertexColors(cube, Platform::Color(1, 0, 0, 1));
  EXPECT_EQ(cube->Colors().size(), 8u);
}

TEST_F(Meshes, SharedAndPooledMeshes) {
  // QuadOne returns one shared mesh, so changing it would affect every user of it.
  Platform::Ref<Platform::Mesh> one = GeometryUtil::QuadOne();
  EXPECT_EQ(GeometryUtil::QuadOne(), one);
  EXPECT_EQ(one->Vertices()[0], Vector3(-0.5f, -0.5f, 0));

  Platform::Ref<Platform::GameObject> holder = CreateObject("Filter");
  Platform::Ref<Platform::MeshFilter> filter = holder->AddComponent<Platform::MeshFilter>();
  Platform::Ref<Platform::Mesh> made = GeometryUtil::GetOrCreateMesh(filter);
  EXPECT_EQ(filter->SharedMesh(), made);
  // The mesh is filled first to show that the next GetOrCreateMesh call reuses the filter's mesh
  // but clears it. Calling it just to read a mesh loses the contents.
  GeometryUtil::CreateQuad(made, 0, 1, 0, 1, true);
  EXPECT_EQ(GeometryUtil::GetOrCreateMesh(holder), made);
  EXPECT_EQ(made->VertexCount(), 0);  // emptied

  // A returned mesh goes to the next GetMesh caller, so the one who returned it must stop using
  // it.
  GeometryUtil::ReturnMesh(made);
  EXPECT_EQ(GeometryUtil::GetMesh(), made);

  Platform::Ref<Platform::GameObject> rectangle;
  // This overload creates the object itself and stores it in the empty reference passed in.
  GeometryUtil::CreateQuad(rectangle, "Rect", 0, 2, 0, 1);
  ASSERT_TRUE(rectangle);
  EXPECT_EQ(rectangle->Name(), "Rect");
  EXPECT_EQ(rectangle->GetComponent<Platform::MeshFilter>()->SharedMesh()->Vertices()[3],
            Vector3(2, 1, 0));
}

}  // namespace
}  // namespace Quarn
