/*
 * Checks how the atlas part of a skeleton document becomes page materials, uv regions and a drawn
 * mesh. The fixture parses one small document per test, with a callback that hands out in-memory
 * textures and records the file names asked for. Tests then put the resulting asset on a
 * component, build it, and read back the mesh, its sub-meshes and the renderer's material list.
 * Sub-meshes and materials correspond by index, so most expectations compare the two in draw
 * order. The platform, asset and render types are registered once, before the first test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/PlatformTypes.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace Platform::Testing {
namespace {

using namespace AnimationSupport;

// An apple: a body on page 0 (its left half), a leaf on page 1 above it, and a stalk whose region
// no page lists (the whole first page).
constexpr const char* kAppleDocument = R"({
  "bones": [{"name": "root"}, {"name": "top", "parent": "root", "y": 3}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "leaf", "bone": "top", "attachment": "leaf"},
            {"name": "stalk", "bone": "top", "attachment": "stalk"}],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"region": "apple/body", "width": 2, "height": 4}},
    "leaf": {"leaf": {"region": "apple/leaf", "width": 1, "height": 1}},
    "stalk": {"stalk": {"region": "apple/stalk", "width": 1, "height": 1}}}}],
  "animations": [{"name": "idle", "duration": 1}],
  "atlas": [{"texture": "Apple.png", "regions": {"apple/body": [0, 0, 0.5, 1]}},
            {"texture": "Leaf.png", "regions": {"apple/leaf": [0.25, 0.5, 0.75, 1]}}]})";

// Holds the textures and the asset as members, so a test can compare what the skeleton draws with
// the very objects it was given.
class SkeletonAtlas : public AnimationTest {
 protected:
  // Runs once for the whole suite, as the registry is global and not rebuilt for each test.
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    RegisterPlatformTypes(registry);
    RegisterAssetTypes(registry);
    RegisterRenderTypes(registry);
  }

  // The base SetUp comes first, before any engine object is created.
  void SetUp() override {
    AnimationTest::SetUp();
    apple_ = Object::CreateAsset<Texture2D>(4, 4);
    leaf_ = Object::CreateAsset<Texture2D>(4, 4);
    // The callback runs while the document is being read: the first test finds both names in
    // requested_ before it touches the asset.
    asset_ = SkeletonDataAsset::FromJson(nlohmann::json::parse(kAppleDocument), "Apple", {},
                                         [this](std::string_view file) -> Ref<Texture2D> {
                                           requested_.emplace_back(file);
                                           if (file == "Apple.png") return apple_;
                                           if (file == "Leaf.png") return leaf_;
                                           return nullptr;
                                         });
  }

  // The component is created without data, so the asset is set first and Initialize(true) then
  // forces the build. With the order reversed there would be nothing to build from.
  Ref<SkeletonAnimation> MakeApple() {
    Ref<SkeletonAnimation> s = CreateWith<SkeletonAnimation>("Apple");
    s->SetSkeletonDataAsset(asset_);
    s->Initialize(true);
    return s;
  }

  // Returns one material per sub-mesh, in draw order. The renderer is dereferenced unchecked, so
  // call this only for a skeleton whose document has an atlas.
  static std::vector<Ref<Material>> DrawnMaterials(const Ref<SkeletonRenderer>& skeleton) {
    return skeleton->GetComponent<MeshRenderer>()->SharedMaterials();
  }

  Ref<Texture2D> apple_;
  Ref<Texture2D> leaf_;
  Ref<SkeletonDataAsset> asset_;
  std::vector<std::string> requested_;
};

TEST_F(SkeletonAtlas, DocumentAtlasGivesOneMaterialPerPageAndTheRegionsOnThem) {
  // Each page's texture is asked for once, in document order, which also fixes the page indices
  // used below.
  EXPECT_EQ(requested_, (std::vector<std::string>{"Apple.png", "Leaf.png"}));
  const auto& pages = asset_->AtlasMaterials();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0]->MainTexture(), Ref<Texture>(apple_));
  EXPECT_EQ(pages[1]->MainTexture(), Ref<Texture>(leaf_));
  EXPECT_EQ(pages[0]->Shader(), Shader::Find("Sprites/Default"));
  const SkeletonAtlasRegion leaf = asset_->FindAtlasRegion("apple/leaf");
  EXPECT_EQ(leaf.page, 1);
  EXPECT_EQ(leaf.uvMin, Vector2(0.25f, 0.5f));
  EXPECT_EQ(leaf.uvMax, Vector2(0.75f, 1.0f));
  // Looking up an unlisted region is no error: it yields page 0 with uvs from (0, 0) to (1, 1), so
  // the attachment still draws.
  const SkeletonAtlasRegion unknown = asset_->FindAtlasRegion("apple/stalk");
  EXPECT_EQ(unknown.page, 0);
  EXPECT_EQ(unknown.uvMin, Vector2(0.0f, 0.0f));
  EXPECT_EQ(unknown.uvMax, Vector2(1.0f, 1.0f));
}

// Only the atlas is replaced in an otherwise valid document, so an exception can come from nowhere
// else.
TEST_F(SkeletonAtlas, BadAtlasIsAFormatErrorNamingThePlace) {
  struct Case {
    const char* atlas;
    const char* message;
  };
  // In turn: a page without a texture, a region with three numbers where four are needed, and a
  // page with an unknown key. Page errors give the page's index, region errors the region's name.
  const Case cases[] = {
      {R"([{"regions": {}}])", "atlas page 0"},
      {R"([{"texture": "A.png", "regions": {"r": [0, 0, 1]}}])", "region 'r'"},
      {R"([{"texture": "A.png", "pages": 2}])", "atlas page 0"},
  };
  for (const Case& c : cases) {
    nlohmann::json document = nlohmann::json::parse(kAppleDocument);
    document["atlas"] = nlohmann::json::parse(c.atlas);
    try {
      SkeletonDataAsset::FromJson(document, "Apple");
      // Reached only when no exception was thrown, and prints the atlas that was wrongly accepted.
      ADD_FAILURE() << c.atlas;
    } catch (const Base::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Three attachments with four vertices each give the 12 vertices. They follow slot order: body 0
// to 3, leaf 4 to 7, stalk 8 to 11.
TEST_F(SkeletonAtlas, SkeletonDrawsAsAMeshOfOneQuadPerAttachmentAndASubMeshPerPageRun) {
  Ref<SkeletonAnimation> apple = MakeApple();
  const Ref<Mesh> mesh = apple->Mesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(apple->GetComponent<MeshFilter>()->SharedMesh(), mesh);
  ASSERT_EQ(mesh->VertexCount(), 12);
  // The body's quad in skeleton (the object's local) space, with its region's uvs.
  EXPECT_EQ(mesh->Vertices()[0], Vector3(-1, -2, 0));
  // The body is 2 by 4 and centred on the root, so its corners lie at x -1 and 1, y -2 and 2.
  // Vertex 2 is the corner diagonally opposite vertex 0.
  EXPECT_EQ(mesh->Vertices()[2], Vector3(1, 2, 0));
  // Vertex 1 takes the region's largest u and smallest v: the body's region [0, 0, 0.5, 1] gives
  // (0.5, 0).
  EXPECT_EQ(mesh->Uv()[1], Vector2(0.5f, 0.0f));
  // The leaf sits on its bone, 3 up.
  EXPECT_EQ(mesh->Vertices()[4], Vector3(-0.5f, 2.5f, 0));
  EXPECT_EQ(mesh->Uv()[4], Vector2(0.25f, 0.5f));
  // body (page 0), leaf (page 1), stalk (page 0 again): three runs.
  ASSERT_EQ(mesh->SubMeshCount(), 3);
  // Triangle indices count from the start of the whole mesh, not of the sub-mesh, so the leaf's
  // quad uses 4 to 7.
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{4, 5, 6, 6, 7, 4}));
  const auto& pages = asset_->AtlasMaterials();
  EXPECT_EQ(DrawnMaterials(apple), (std::vector<Ref<Material>>{pages[0], pages[1], pages[0]}));
}

// Overrides are keyed by the page's material, so one entry replaces both page 0 runs and leaves
// the leaf's run alone.
TEST_F(SkeletonAtlas, OverrideDrawsTheReplacementInPlaceOfItsPageUntilRemoved) {
  Ref<SkeletonAnimation> apple = MakeApple();
  const auto& pages = asset_->AtlasMaterials();
  Ref<Material> silhouette = Material::Create(Shader::Find("Sprites/Silhouette"));
  apple->SetMaterialOverride(pages[0], silhouette);
  EXPECT_EQ(apple->MaterialOverride(pages[0]), silhouette);
  // A page without an override reports none, not its own material.
  EXPECT_FALSE(apple->MaterialOverride(pages[1]));
  // The renderer shows the override at once, without waiting for a frame.
  EXPECT_EQ(DrawnMaterials(apple), (std::vector<Ref<Material>>{silhouette, pages[1], silhouette}));
  Step();  // the next frame's mesh keeps it
  EXPECT_EQ(DrawnMaterials(apple), (std::vector<Ref<Material>>{silhouette, pages[1], silhouette}));

  apple->RemoveMaterialOverride(pages[0]);
  EXPECT_TRUE(apple->CustomMaterialOverride().empty());
  EXPECT_EQ(DrawnMaterials(apple), (std::vector<Ref<Material>>{pages[0], pages[1], pages[0]}));
  // The reference tests true only while the material exists, so this shows that removing the
  // override did not destroy it.
  EXPECT_TRUE(silhouette) << "the replacement is the caller's";
  apple->SetMaterialOverride(pages[1], silhouette);
  apple->SetMaterialOverride(pages[1], nullptr);  // none removes it
  EXPECT_TRUE(apple->CustomMaterialOverride().empty());
}

// A clone must not share the mesh, or posing one skeleton would deform the other. Overrides belong
// to the instance and are not carried over.
TEST_F(SkeletonAtlas, CloneDrawsItsOwnMeshWithoutTheOriginalsOverrides) {
  Ref<SkeletonAnimation> apple = MakeApple();
  const auto& pages = asset_->AtlasMaterials();
  apple->SetMaterialOverride(pages[0], Material::Create(Shader::Find("Sprites/Silhouette")));
  Ref<SkeletonAnimation> copy = Object::Instantiate(apple);
  ASSERT_TRUE(copy->Mesh());
  EXPECT_NE(copy->Mesh(), apple->Mesh());
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->SharedMesh(), copy->Mesh());
  EXPECT_EQ(DrawnMaterials(copy), (std::vector<Ref<Material>>{pages[0], pages[1], pages[0]}));
  // Exactly one renderer: the clone must not gain a second one when it builds its own drawing
  // parts.
  EXPECT_EQ(copy->GameObject()->GetComponents<MeshRenderer>().size(), 1u);
}

// Without atlas pages there is no material to draw with, so neither a mesh nor a renderer appears,
// even after a full frame.
TEST_F(SkeletonAtlas, SkeletonWithoutAtlasAddsNoRenderer) {
  Ref<SkeletonDataAsset> plain = SkeletonDataAsset::FromJson(
      [] {
        nlohmann::json document = nlohmann::json::parse(kAppleDocument);
        document.erase("atlas");
        return document;
      }(),
      "Plain");
  Ref<SkeletonAnimation> s = CreateWith<SkeletonAnimation>("Plain");
  s->SetSkeletonDataAsset(plain);
  s->Initialize(true);
  Step();
  EXPECT_FALSE(s->Mesh());
  EXPECT_FALSE(s->GetComponent<MeshRenderer>());
}

}  // namespace
}  // namespace Platform::Testing
