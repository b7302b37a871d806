/*
 * Checks that meshes reach the screen in their current state: a mesh rewritten between frames, a
 * skeleton whose material is swapped and put back, and a quad wound the other way round. The
 * shapes are 0.6 units square, which is 60 x 60 pixels, so counting the pixels that are not
 * background also reveals leftovers from an earlier frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/render/Shader.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

class GlMeshTest : public GlTest {
 protected:
  // A 0.6-unit square mesh around `centre`, its triangles wound as `triangles` says.
  static void Shape(const Ref<Mesh>& mesh, Vector3 centre, const std::vector<int>& triangles) {
    // The corners run bottom left, top left, top right, bottom right; the triangle indices of the
    // callers rely on this order.
    const std::vector<Vector3> corners = {
        centre + Vector3{-0.3f, -0.3f, 0}, centre + Vector3{-0.3f, 0.3f, 0},
        centre + Vector3{0.3f, 0.3f, 0}, centre + Vector3{0.3f, -0.3f, 0}};
    const std::vector<Vector2> uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetVertices(corners);
    mesh->SetUv(uvs);
    mesh->SetTriangles(triangles);
  }
};

TEST_F(GlMeshTest, MeshRewrittenEveryFrameDrawsItsNewShape) {
  MakeCamera();
  Ref<Material> material = MakeMaterial("Unlit/Transparent Cutout");
  material->SetColor(Color::Red());
  Ref<MeshRenderer> renderer = MakeQuad({}, {0.6f, 0.6f}, material);
  // This is the mesh the renderer draws, so rewriting it in place is enough and nothing has to be
  // assigned again.
  const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->SharedMesh();
  const std::vector<int> front = {0, 1, 2, 2, 3, 0};
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    Shape(mesh, {x, 0, 0}, front);
    Draw();
    // The squares are centred at columns 60, 160 and 260 and do not touch. A stale one would raise
    // the count from 3600 to 7200.
    const int column = 160 + static_cast<int>(x * 100);
    EXPECT_EQ(At(column, 120), kRed) << x;
    EXPECT_EQ(CountNot(kBlack, 0, 0, kWidth, kHeight), 60 * 60) << "only the new square, " << x;
  }
}

TEST_F(GlMeshTest, SkeletonDrawsAsASilhouetteWhileTheOverrideStandsInForItsPage) {
  MakeCamera();
  const Ref<Texture2D> page = MakeTexture(4, 4, Color::Red());
  // The smallest skeleton that draws: one bone, one slot and one 0.6 x 0.6 region, textured by the
  // red page that the callback hands back.
  const Ref<SkeletonDataAsset> asset =
      SkeletonDataAsset::FromJson(nlohmann::json::parse(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {
          "body": {"body": {"region": "body", "width": 0.6, "height": 0.6}}}}],
        "atlas": [{"texture": "Page.png"}]})"),
                                  "Square", {}, [&page](std::string_view) { return page; });
  Ref<SkeletonAnimation> skeleton = CreateWith<SkeletonAnimation>("Square");
  skeleton->SetSkeletonDataAsset(asset);
  skeleton->Initialize(true);
  Draw();
  EXPECT_EQ(At(160, 120), kRed);

  Ref<Material> silhouette = Material::Create(Shader::Find("Sprites/Silhouette"));
  silhouette->SetMainTexture(asset->AtlasMaterials()[0]->MainTexture());
  silhouette->SetColor("_SilhouetteColor", Color::Blue());
  // The override is keyed by the atlas page's own material, so removing it needs that same
  // material again.
  skeleton->SetMaterialOverride(asset->AtlasMaterials()[0], silhouette);
  Draw();
  EXPECT_EQ(At(160, 120), Color32(0, 0, 255, 255));
  EXPECT_EQ(CountNot(kBlack, 0, 0, kWidth, kHeight), 60 * 60) << "the square, nothing else";
  skeleton->RemoveMaterialOverride(asset->AtlasMaterials()[0]);
  Draw();
  EXPECT_EQ(At(160, 120), kRed);
}

TEST_F(GlMeshTest, BothFacesAreDrawn) {
  MakeCamera();
  Ref<MeshRenderer> renderer = MakeQuad({}, {0.6f, 0.6f}, MakeMaterial("Unlit/Texture"));
  // The reverse of the winding 0, 1, 2, 2, 3, 0 used above; a renderer that culled one side would
  // leave one of the two tests black.
  Shape(renderer->GetComponent<MeshFilter>()->SharedMesh(), {}, {0, 3, 2, 2, 1, 0});
  Draw();
  EXPECT_EQ(At(160, 120), kWhite);
}

}  // namespace
}  // namespace Platform::Testing
