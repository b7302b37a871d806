// The skinned mesh renderer: its bounds follow its own mesh, and BakeMesh fills a given mesh with
// the pose scaled by the renderer's world scale (every sub-mesh kept), overwriting what it held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/TypeOf.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class SkinnedMeshRendererTest : public RenderTest {
 protected:
  // Two quads side by side, one per sub-mesh, and an empty sub-mesh 2 given the second quad too.
  static Ref<Mesh> Head() {
    Ref<Mesh> mesh = Mesh::Create();
    // The first quad spans x 0..1 at z 0, the second x 2..3 at z 1. Vertex 6 is the far corner (3,
    // 1, 1) of the whole box, which makes it the one worth checking after a bake.
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                                        {2, 0, 1}, {2, 1, 1}, {3, 1, 1}, {3, 0, 1}};
    std::vector<Vector2> uv;
    // Dividing by the largest x, 3, maps u to 0..1, so vertex 6 gets (1, 1).
    for (const Vector3& v : vertices) uv.emplace_back(v.x / 3, v.y);
    mesh->SetVertices(vertices);
    mesh->SetUv(uv);
    mesh->SetSubMeshCount(3);
    // Sub-mesh 0 is the whole first quad, 1 repeats one of its triangles and 2 is the second quad.
    // Their lists all differ, so a bake that mixed them up would show.
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 2, 3, 0}, 0);
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 1);
    mesh->SetTriangles(std::vector<int>{4, 5, 6, 6, 7, 4}, 2);
    return mesh;
  }
};

TEST_F(SkinnedMeshRendererTest, BakeFillsTheGivenMeshWithTheScaledPoseAndItsSubMeshes) {
  const Ref<SkinnedMeshRenderer> renderer = CreateWith<SkinnedMeshRenderer>("Head");
  renderer->SetSharedMesh(Head());
  renderer->Transform()->SetPosition({5, 0, 0});
  renderer->Transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  renderer->Transform()->SetLocalScale({2, 3, 1});

  // A mesh that held something else is overwritten, and baking again reuses it.
  Ref<Mesh> baked = Mesh::Create();
  // Twenty vertices against the eight of the head: any left over from before would show in the
  // vertex count.
  baked->SetVertices(std::vector<Vector3>(20, Vector3::One()));
  // The second round bakes into a mesh that already holds the pose, so appended data or a scale
  // applied twice would fail here.
  for (int round = 0; round < 2; ++round) {
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked->VertexCount(), 8);
    // (3, 1, 1) times the scale (2, 3, 1) is (6, 3, 1). The position and the quarter turn set
    // above must not appear in it.
    EXPECT_EQ(baked->Vertices()[6], Vector3(6, 3, 1)) << "scaled, neither rotated nor moved";
    EXPECT_EQ(baked->Uv()[6], Vector2(1, 1));
    EXPECT_EQ(baked->SubMeshCount(), 3);
    EXPECT_EQ(baked->GetTriangles(2), (std::vector<int>{4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(baked->GetTriangles(1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(baked->Bounds().Max(), Vector3(6, 3, 1));
  }
  EXPECT_EQ(renderer->SharedMesh()->Vertices()[6], Vector3(3, 1, 1)) << "the asset is untouched";

  // World bounds: the local box (0..3, 0..1, 0..1) scaled, turned a quarter and moved.
  const Bounds bounds = renderer->Bounds();
  // Scaling gives x 0..6 and y 0..3. A quarter turn about z sends (x, y) to (-y, x), so x becomes
  // -3..0 and y 0..6, and moving by 5 leaves x at 2..5.
  EXPECT_NEAR(bounds.Min().x, 5 - 3, 1e-4f);
  EXPECT_NEAR(bounds.Max().x, 5, 1e-4f);
  EXPECT_NEAR(bounds.Max().y, 6, 1e-4f);
}

// A renderer without a mesh empties the target instead of leaving the old vertices in it. A null
// target is reported in the log, not thrown.
TEST_F(SkinnedMeshRendererTest, WithoutAMeshBakingClearsAndANoneTargetIsRefused) {
  const Ref<SkinnedMeshRenderer> renderer = CreateWith<SkinnedMeshRenderer>("Empty");
  Ref<Mesh> baked = Mesh::Create();
  baked->SetVertices(std::vector<Vector3>(3, Vector3::One()));
  renderer->BakeMesh(baked);
  EXPECT_EQ(baked->VertexCount(), 0);
  EXPECT_EQ(renderer->Bounds().Size(), Vector3::Zero());

  renderer->SetSharedMesh(Head());
  renderer->BakeMesh(nullptr);
  EXPECT_TRUE(ExpectLog("SkinnedMeshRenderer.BakeMesh: no mesh to fill"));
}

TEST_F(SkinnedMeshRendererTest, MeshFilesMayListTheirSubMeshes) {
  const auto loaders = AssetLoaders::Find(".mesh", Base::Reflection::TypeOf<Mesh>());
  ASSERT_EQ(loaders.size(), 1u);
  // Runs the registered loader on text held in memory. The bytes are given as a pointer into text,
  // which lives until the loader has returned.
  auto load = [&loaders](const std::string& text) {
    AssetSource source;
    source.name = "Head";
    source.kind = ".mesh";
    source.location = "Meshes/Head.mesh";
    source.bytes = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    return loaders.front().loader(source);
  };
  const auto loaded = load(R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [1, 0, 0]],
                               "submeshes": [[0, 1, 2], [], [2, 3, 0]]})");
  ASSERT_EQ(loaded.size(), 1u);
  const Ref<Mesh> mesh = loaded.front().As<Mesh>();
  EXPECT_EQ(mesh->SubMeshCount(), 3);
  EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int>{2, 3, 0}));
  // An empty list still counts as a sub-mesh, so the one after it keeps index 2.
  EXPECT_TRUE(mesh->GetTriangles(1).empty());
  // Three ways to be refused: no sub-mesh listed, an index 1 where only vertex 0 exists, and two
  // indices where triangles need threes.
  for (const char* bad : {R"({"vertices": [[0, 0, 0]], "submeshes": []})",
                          R"({"vertices": [[0, 0, 0]], "submeshes": [[0, 0, 1]]})",
                          R"({"vertices": [[0, 0, 0]], "submeshes": [[0, 0]]})"})
    EXPECT_THROW(load(bad), Base::FormatException) << bad;
}

}  // namespace
}  // namespace Platform::Testing
