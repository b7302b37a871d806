// The sticker view's generated background: the lines quad, the paper and burn meshes from the
// silhouette and its inner shadow, and the stops at the first missing piece.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/numbers/sticker/NumbersStickerBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Mesh.h"
#include "platform/testing/EngineTest.h"
#include "tests/shell/app/TestModules.h"

namespace {

using namespace Velmoor::App::Numbers;
using Platform::Ref;
using Platform::Vector2;

// Assembles a sticker with a background object below it, regenerates the meshes and checks what
// lands in the background's mesh filters. The tests then take pieces away and look at the log,
// because failures show up there and as mesh filters that stay empty. The last test runs the
// sticker's polygon logging on a mask that lies apart from the silhouette.
class StickerInformerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Velmoor::App::Testing::RegisterTestModules();
    EngineTest::SetUp();
    sticker = CreateWith<NumbersStickerInformer>("Sticker");
    const auto root = sticker->Transform();
    sticker->_silhouetteCollider2D = CreateWith<Platform::PolygonCollider2D>("Silhouette", root);
    sticker->_silhouetteCollider2D->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // Shifts the square by half a unit, so a mesh that ignored the offset would span x -1 to 1
    // instead of -0.5 to 1.5.
    sticker->_silhouetteCollider2D->SetOffset({0.5f, 0});
    texture = Platform::Object::CreateAsset<Platform::Texture2D>(4, 4);
    sticker->_backgroundLinesSpriteRenderer = CreateWith<Platform::SpriteRenderer>("Lines", root);
    sticker->_backgroundLinesSpriteRenderer->SetSprite(
        Platform::Sprite::Create(texture, Platform::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 2.0f));
    sticker->_backgroundConfig._linesMaterial = Platform::Material::Create(Ref<Platform::Shader>());

    // The sticker is not handed this object by the fixture; the link between them is that the
    // background is a child of the sticker's transform.
    background = CreateWith<NumbersStickerBackgroundInformer>("Background", root);
    const auto at = background->Transform();
    background->_linesMeshFilter = CreateWith<Platform::MeshFilter>("LinesMesh", at);
    background->_linesMeshRenderer =
        background->_linesMeshFilter->GameObject()->AddComponent<Platform::MeshRenderer>();
    background->_paperMeshFilter = CreateWith<Platform::MeshFilter>("Paper", at);
    background->_burnBackgroundMeshFilter = CreateWith<Platform::MeshFilter>("Burn", at);
    background->_shadowMeshFilter = CreateWith<Platform::MeshFilter>("Shadow", at);
  }

  Ref<NumbersStickerInformer> sticker;
  Ref<NumbersStickerBackgroundInformer> background;
  Ref<Platform::Texture2D> texture;
};

TEST_F(StickerInformerTest, RegenerateMeshesBuildsTheBackgroundFromTheSilhouette) {
  sticker->RegenerateInvoke();
  EXPECT_TRUE(ExpectNoErrors());

  const auto lines = background->LinesMeshFilter()->SharedMesh();
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->VertexCount(), 4);
  EXPECT_EQ(lines->Uv().size(), 4u);
  // The renderer must hold the config's own material, not a copy. The texture check below reads
  // that same material, which SetUp created without a texture.
  EXPECT_EQ(background->LinesMeshRenderer()->SharedMaterial(),
            sticker->BackgroundConfig().LinesMaterial());
  EXPECT_EQ(sticker->BackgroundConfig().LinesMaterial()->MainTexture(),
            Ref<Platform::Texture>(texture));

  const auto paper = background->PaperMeshFilter()->SharedMesh();
  ASSERT_TRUE(paper);
  // Paper and burn background share one mesh object, so a change made to it through either filter
  // shows in both.
  EXPECT_EQ(background->BurnBackgroundMeshFilter()->SharedMesh(), paper);
  // The silhouette's offset moves the paper.
  EXPECT_FLOAT_EQ(paper->Bounds().Min().x, -0.5f);
  EXPECT_FLOAT_EQ(paper->Bounds().Max().x, 1.5f);
  ASSERT_TRUE(background->ShadowMeshFilter()->SharedMesh());
  EXPECT_GT(background->ShadowMeshFilter()->SharedMesh()->Triangles().size(), 0u);
}

TEST_F(StickerInformerTest, RegenerateMeshesStopsAtTheFirstMissingPiece) {
  struct Case {
    const char* error;
    void (*remove)(NumbersStickerInformer&);
  };
  // Removals add up over the loop, so the list runs against the order of the checks. In the second
  // case the collider is gone too, yet the material is named, so the material is checked before
  // the collider; the renderer is checked before both. A new case has to be placed by that rule.
  const std::vector<Case> cases{
      {"SilhouetteCollider2D == null",
       [](NumbersStickerInformer& s) { s._silhouetteCollider2D = {}; }},
      {"BackgroundConfig.LinesMaterial == null",
       [](NumbersStickerInformer& s) { s._backgroundConfig._linesMaterial = {}; }},
      {"BackgroundLinesSpriteRenderer == null",
       [](NumbersStickerInformer& s) { s._backgroundLinesSpriteRenderer = {}; }},
  };
  // Each case removes one more piece: the earliest check names it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    c.remove(*sticker);
    ClearLog();
    // With true the same missing piece must leave the log empty; with false it gives exactly one
    // error.
    sticker->RegenerateMeshes(true);
    EXPECT_EQ(LogLines().size(), 0u);
    sticker->RegenerateMeshes(false);
    const auto logged = LogLines();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, Platform::LogType::Error);
    EXPECT_NE(logged[0].message.find(c.error), std::string::npos) << logged[0].message;
    // No filter may be filled before the checks are through. In the first case the lines sprite
    // and material are still there, and even so no lines mesh is set.
    EXPECT_FALSE(background->PaperMeshFilter()->SharedMesh());
    EXPECT_FALSE(background->LinesMeshFilter()->SharedMesh());
  }
}

TEST_F(StickerInformerTest, RegenerateMeshesWithoutABackgroundEndsQuietly) {
  // Removed at once and not at the end of the frame, so the call below already finds no
  // background.
  Platform::Object::DestroyImmediate(background->GameObject());
  ClearLog();
  sticker->RegenerateMeshes(false);
  EXPECT_EQ(LogLines().size(), 0u);
}

TEST_F(StickerInformerTest, TestLogsBothPolygonsAndAnEmptyIntersection) {
  // Entry 0 stays without a mask, so the mask polygon in the log must come from entry 1.
  sticker->_stickerOulines.resize(2);
  const auto mask = CreateWith<Platform::MeshRenderer>("Mask", sticker->Transform());
  const auto collider = mask->GameObject()->AddComponent<Platform::PolygonCollider2D>();
  collider->SetPoints({{5, 5}, {6, 5}, {6, 6}});
  sticker->_stickerOulines[1]._mask = mask;

  sticker->Test();
  EXPECT_FALSE(collider->Enabled());
  EXPECT_TRUE(ExpectLog("5000:5000"));
  // Points are logged in thousandths: the corner (-1, -1) reads -1000:-1000. The collider's offset
  // of 0.5 is not in it, or x would read -500.
  EXPECT_TRUE(ExpectLog("-1000:-1000"));
  EXPECT_TRUE(
      ExpectLog("Ошибка при формировании обводки result.Count == 0", Platform::LogType::Error));
}

}  // namespace
