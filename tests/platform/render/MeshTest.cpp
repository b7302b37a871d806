/*
 * Checks mesh data from its setters to its users: sub-meshes, bounds, normals, combining, the mesh
 * filter and the ".mesh" loader. Most tests start from the shared quad, change one part and read
 * the arrays back. The arrays of a mesh depend on each other, so a setter that would make them
 * disagree logs an error and leaves the old data in place. The loader is stricter and throws a
 * FormatException for a broken file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Errors.h"
#include "base/reflection/TypeOf.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class MeshTest : public RenderTest {
 protected:
  // A unit quad in the xy plane from (0, 0) to (1, 1), clockwise seen from -Z.
  static Ref<Mesh> Quad() {
    Ref<Mesh> mesh = Mesh::Create();
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<int> triangles{0, 1, 2, 2, 3, 0};
    // Vertices go first: uvs are checked against the vertex count, and triangle indices must refer
    // to vertices that exist.
    mesh->SetVertices(vertices);
    mesh->SetUv(uv);
    mesh->SetTriangles(triangles);
    return mesh;
  }
};

TEST_F(MeshTest, TrianglesSetTheBoundsAndSubMeshesSplitTheIndices) {
  Ref<Mesh> mesh = Quad();
  EXPECT_EQ(mesh->VertexCount(), 4);
  EXPECT_EQ(mesh->Bounds(), Bounds({0.5f, 0.5f, 0}, {1, 1, 0}));

  // Moving vertices does not move the bounds until asked.
  const std::vector<Vector3> moved{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 1}};
  mesh->SetVertices(moved);
  EXPECT_EQ(mesh->Bounds().Size(), Vector3(1, 1, 0));
  mesh->RecalculateBounds();
  // The moved points span (0, 0, 0) to (2, 2, 1), which gives the centre (1, 1, 0.5).
  EXPECT_EQ(mesh->Bounds(), Bounds({1, 1, 0.5f}, {2, 2, 1}));

  // The second sub-mesh has to exist before it can be given triangles; an index at or past the
  // count is refused.
  mesh->SetSubMeshCount(2);
  const std::vector<int> second{0, 2, 3};
  mesh->SetTriangles(second, 1);
  EXPECT_EQ(mesh->SubMeshCount(), 2);
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh->GetTriangles(1), second);
  // Triangles gives the indices of both sub-meshes together: 6 + 3 = 9.
  EXPECT_EQ(mesh->Triangles().size(), 9u);
  const std::vector<int> first{1, 2, 3};
  mesh->SetTriangles(first, 0);
  // Sub-mesh 0 shrank from 6 indices to 3, so the start of sub-mesh 1 moves from 6 to 3 while its
  // contents stay the same.
  EXPECT_EQ(mesh->GetSubMesh(1).indexStart, 3);
  EXPECT_EQ(mesh->GetTriangles(1), second);
  mesh->SetSubMeshCount(1);
  EXPECT_EQ(mesh->Triangles(), first);

  mesh->Clear();
  EXPECT_EQ(mesh->VertexCount(), 0);
  // Clearing leaves one empty sub-mesh, not none.
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  EXPECT_TRUE(mesh->Triangles().empty());
}

TEST_F(MeshTest, InconsistentArraysAreRefusedWithAnError) {
  Ref<Mesh> mesh = Quad();
  const std::vector<Vector2> shortUv{{0, 0}};
  // One uv for four vertices is refused, and the four old ones stay.
  mesh->SetUv(shortUv);
  EXPECT_EQ(mesh->Uv().size(), 4u);
  EXPECT_TRUE(ExpectLog("Mesh.uv is out of bounds", LogType::Error));

  // The quad has vertices 0 to 3, so index 7 refers to nothing.
  const std::vector<int> outside{0, 1, 7};
  mesh->SetTriangles(outside);
  EXPECT_EQ(mesh->Triangles().size(), 6u);
  EXPECT_TRUE(ExpectLog("referencing out of bounds vertices", LogType::Error));

  // The number of indices must be a multiple of three.
  const std::vector<int> notTriangles{0, 1};
  mesh->SetTriangles(notTriangles);
  EXPECT_EQ(mesh->Triangles().size(), 6u);

  // The triangles still use indices up to 3, so two vertices would leave them pointing past the
  // end.
  const std::vector<Vector3> fewer{{0, 0, 0}, {1, 1, 1}};
  mesh->SetVertices(fewer);
  EXPECT_EQ(mesh->VertexCount(), 4);
  EXPECT_TRUE(ExpectLog("Mesh.vertices is too small", LogType::Error));

  // Only sub-mesh 0 exists. The list has a bad length too, but the error looked for is the one
  // about the sub-mesh.
  mesh->SetTriangles(notTriangles, 3);
  EXPECT_TRUE(ExpectLog("Submesh index is out of bounds", LogType::Error));

  // More vertices keep the other arrays at the new length.
  const std::vector<Vector3> more(6);
  mesh->SetVertices(more);
  EXPECT_EQ(mesh->Uv().size(), 6u);

  // 16-bit indices can tell at most 65536 vertices apart, so 70000 are refused until the format is
  // UInt32. For the same reason the format cannot go back while they are there.
  const std::vector<Vector3> many(70000);
  mesh->SetVertices(many);
  EXPECT_EQ(mesh->VertexCount(), 6);
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetVertices(many);
  EXPECT_EQ(mesh->VertexCount(), 70000);
  mesh->SetIndexFormat(IndexFormat::UInt16);
  EXPECT_EQ(mesh->IndexFormat(), IndexFormat::UInt32);
}

TEST_F(MeshTest, RecalculatedNormalsFaceTheViewerOfClockwiseTriangles) {
  Ref<Mesh> mesh = Quad();
  mesh->RecalculateNormals();
  ASSERT_EQ(mesh->Normals().size(), 4u);
  // For the first triangle the edges from vertex 0 are (0, 1, 0) and (1, 1, 0); their cross
  // product is (0, 0, -1), towards a viewer at -Z.
  for (const Vector3& n : mesh->Normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST_F(MeshTest, CombineMeshesPlacesAndMergesQuads) {
  Ref<Mesh> quad = Quad();
  const std::vector<Color> colors(4, Color::Red());
  quad->SetColors(colors);
  std::vector<CombineInstance> parts(3);
  for (int i = 0; i < 3; ++i) {
    parts[static_cast<std::size_t>(i)].mesh = quad;
    // Part i is moved 2 * i along x and made twice as tall, so the three quads stand apart with
    // gaps of 1.
    parts[static_cast<std::size_t>(i)].transform =
        Matrix4x4::TRS({static_cast<float>(2 * i), 0, 0}, Quaternion::Identity(), {1, 2, 1});
  }
  Ref<Mesh> combined = Mesh::Create();
  combined->CombineMeshes(parts);
  EXPECT_EQ(combined->VertexCount(), 12);
  EXPECT_EQ(combined->SubMeshCount(), 1);
  EXPECT_EQ(combined->Triangles().size(), 18u);
  EXPECT_EQ(combined->Triangles()[6], 4);  // the second quad's indices moved past the first's
  // Vertex 10 is corner 2 of the third quad: (1, 1, 0) becomes (1 + 4, 1 * 2, 0).
  EXPECT_EQ(combined->Vertices()[10], Vector3(5, 2, 0));
  EXPECT_EQ(combined->Colors().size(), 12u);
  EXPECT_EQ(combined->Bounds(), Bounds({2.5f, 1, 0}, {5, 2, 0}));

  // Without merging, each part keeps a sub-mesh of its own, and the third starts after 2 * 6
  // indices. Without the matrices vertex 10 stays at (1, 1, 0). The earlier contents are replaced,
  // not added to.
  combined->CombineMeshes(parts, false, false);
  EXPECT_EQ(combined->SubMeshCount(), 3);
  EXPECT_EQ(combined->GetSubMesh(2).indexStart, 12);
  EXPECT_EQ(combined->Vertices()[10], Vector3(1, 1, 0));

  // A part without a mesh is skipped with a warning, and the other two still give 2 * 4 vertices.
  parts[1].mesh = {};
  combined->CombineMeshes(parts);
  EXPECT_EQ(combined->VertexCount(), 8);
  EXPECT_TRUE(ExpectLog("Combine mesh instance is null", LogType::Warning));
}

TEST_F(MeshTest, MeshFilterCopiesOnFirstUseAndRendererBoundsFollow) {
  Ref<Mesh> shared = Quad();
  Ref<GameObject> object = CreateObject("Mesh");
  Ref<MeshFilter> filter = object->AddComponent<MeshFilter>();
  Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
  // A renderer whose filter has no mesh yet has an empty box.
  EXPECT_EQ(renderer->Bounds().Size(), Vector3::Zero());
  filter->SetSharedMesh(shared);
  object->Transform()->SetPosition({10, 0, 0});
  object->Transform()->SetLocalScale({2, 2, 2});
  // The centre (0.5, 0.5, 0) is doubled to (1, 1, 0) and then moved by 10 along x.
  EXPECT_EQ(renderer->Bounds(), Bounds({11, 1, 0}, {2, 2, 0}));

  // The first call to Mesh copies the shared mesh and puts the copy in the filter's shared slot.
  // Later calls return that same copy, so changes to it do not reach the original.
  Ref<Mesh> own = filter->Mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(filter->Mesh(), own);
  EXPECT_EQ(filter->SharedMesh(), own);
  EXPECT_EQ(own->Triangles(), shared->Triangles());

  Ref<MeshFilter> empty = CreateObject("Empty")->AddComponent<MeshFilter>();
  Ref<Mesh> made = empty->Mesh();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->VertexCount(), 0);

  // The copy belongs to the filter and goes when its object is destroyed; the mesh that was passed
  // in stays alive. The step gives the destruction time to take effect before the refs are tested.
  Object::Destroy(object);
  Step();
  EXPECT_FALSE(own);
  EXPECT_TRUE(shared);
}

TEST_F(MeshTest, MeshFilesGiveTheirVerticesUvsAndTrianglesAndRefuseBrokenOnes) {
  const auto loaders = AssetLoaders::Find(".mesh", Base::Reflection::TypeOf<Mesh>());
  ASSERT_EQ(loaders.size(), 1u);
  auto load = [&loaders](const std::string& text) {
    AssetSource source;
    source.name = "Box";
    source.kind = ".mesh";
    source.location = "Meshes/Box.mesh";
    source.bytes = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    return loaders.front().loader(source);
  };
  const auto loaded = load(R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [1, 0, 0]],
                               "uv": [[0, 0], [0, 1], [1, 1], [1, 0]],
                               "colors": [[1, 0, 0, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1]],
                               "triangles": [0, 1, 2, 2, 3, 0]})");
  ASSERT_EQ(loaded.size(), 1u);
  const Ref<Mesh> mesh = loaded.front().As<Mesh>();
  EXPECT_EQ(mesh->Name(), "Box");
  EXPECT_EQ(mesh->VertexCount(), 4);
  EXPECT_EQ(mesh->Uv()[2], Vector2(1, 1));
  EXPECT_EQ(mesh->Colors()[0], Color::Red());
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  // The file holds no normals, so the loader works them out, one per vertex.
  EXPECT_EQ(mesh->Normals().size(), 4u) << "recalculated";
  EXPECT_EQ(mesh->Bounds().Max(), Vector3(1, 1, 0));

  // Among the refused files are vertices with two numbers, two indices, an index past the only
  // vertex, a uv list of the wrong length, a colour without its fourth part, and text that is no
  // JSON at all.
  for (const char* bad :
       {R"([])", R"({"triangles": []})", R"({"vertices": [[0, 0]], "triangles": []})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})",
        R"({"vertices": [[0, 0, 0]], "uv": [], "triangles": []})",
        R"({"vertices": [[0, 0, 0]], "colors": [[1, 1, 1]], "triangles": []})",
        R"({"vertices": [[0, "a", 0]], "triangles": []})", R"(not json)"})
    EXPECT_THROW(load(bad), Base::FormatException) << bad;
}

}  // namespace
}  // namespace Platform::Testing
