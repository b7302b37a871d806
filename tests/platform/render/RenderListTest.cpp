/*
 * Fills a small scene, gathers it into a RenderList for one camera and checks which items come
 * out, in what order and with what geometry. The fixture supplies the camera, a shared one-unit
 * sprite and three sorting layers, and Order() turns a fresh gather into a list of names that the
 * tests compare. Items, groups and vertices read straight from the list belong to the latest
 * gather, so a change to the scene shows only after gathering again. The later cases cover
 * replacement shaders, sliced and tiled sprites, and callbacks that add items of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class RenderListTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    camera_ = MakeCamera();
    sprite_ = MakeSprite(100, 100);
    // The order of this list is the drawing order of the layers, and the expected orders below
    // depend on it.
    SortingLayer::Define({"Background", "Default", "Objects"});
  }

  // Many callers drop the returned reference; the scene still holds the object, so it is gathered
  // all the same. Creation order matters too, since it breaks ties between sprites that are
  // otherwise equal.
  Ref<SpriteRenderer> Sprite(std::string name, std::string layer = "Default", int order = 0,
                             Vector3 position = {}, Ref<Transform> parent = {}) {
    Ref<SpriteRenderer> r = CreateWith<SpriteRenderer>(std::move(name), parent);
    r->SetSprite(sprite_);
    r->SetSortingLayerName(std::move(layer));
    r->SetSortingOrder(order);
    r->Transform()->SetPosition(position);
    return r;
  }

  // The names of what the list draws, in order.
  std::vector<std::string> Order() {
    // Each call gathers again and replaces the earlier items, so a test can change the scene
    // between two calls and compare the results.
    list_.Gather(*camera_);
    std::vector<std::string> names;
    // Items that a source adds have no renderer to name, so they appear as "source".
    for (const RenderItem& item : list_.Items())
      names.push_back(item.renderer ? item.renderer->Name() : "source");
    return names;
  }

  using Names = std::vector<std::string>;
  Ref<Camera> camera_;
  Ref<Platform::Sprite> sprite_;
  RenderList list_;
};

TEST_F(RenderListTest, LayerThenOrderThenDistanceThenCreation) {
  Sprite("objects", "Objects", -5);
  Sprite("background", "Background", 50);
  Sprite("default 2", "Default", 2);
  Sprite("default 1 near", "Default", 1, {0, 0, -1});
  Sprite("default 1 far", "Default", 1, {0, 0, 3});
  Sprite("default 1 far, later", "Default", 1, {0, 0, 3});
  // The layer outranks the order: "background" at 50 still precedes "objects" at -5. Within order
  // 1 the farther sprite comes first, because the camera at z = -10 is 13 units from z = 3 but 9
  // from z = -1. The two far sprites tie on all of this and keep their creation order.
  EXPECT_EQ(Order(), (Names{"background", "default 1 far", "default 1 far, later", "default 1 near",
                            "default 2", "objects"}));
}

TEST_F(RenderListTest, WhatTheCameraDoesNotSeeIsLeftOut) {
  Sprite("seen");
  Sprite("beside", "Default", 0, {20, 0, 0});
  // The camera stands at z = -10 and looks along +Z, so z = -20 is ten units behind it.
  Sprite("behind", "Default", 0, {0, 0, -20});
  Ref<SpriteRenderer> ui = Sprite("other layer");
  ui->GameObject()->SetLayer(LayerMask::NameToLayer("UI"));
  Ref<SpriteRenderer> off = Sprite("disabled");
  off->SetEnabled(false);
  Ref<SpriteRenderer> empty = Sprite("no sprite");
  empty->SetSprite({});
  // Clears just the UI bit, so the other layers stay visible and the remaining sprites must drop
  // out for their own reasons.
  camera_->SetCullingMask(~(1 << LayerMask::NameToLayer("UI")));
  EXPECT_EQ(Order(), (Names{"seen"}));
}

TEST_F(RenderListTest, SortingGroupsSortAsOne) {
  Sprite("before", "Default", 0);
  Ref<SortingGroup> group = CreateWith<SortingGroup>("Group");
  group->SetSortingOrder(5);
  Sprite("inside high", "Default", 100, {}, group->Transform());
  Sprite("inside low", "Default", -100, {}, group->Transform());
  Ref<SortingGroup> nested = CreateWith<SortingGroup>("Nested", group->Transform());
  nested->SetSortingOrder(0);
  Sprite("nested", "Objects", 0, {}, nested->Transform());
  Sprite("after", "Default", 10);
  // From outside, the group counts as a single entry of order 5, between 0 and 10. Inside it,
  // -100, the nested group's 0 and 100 are compared only with each other. The nested sprite's
  // "Objects" layer has no effect beyond its own group, or it would come after "inside high".
  EXPECT_EQ(Order(), (Names{"before", "inside low", "nested", "inside high", "after"}));
  EXPECT_EQ(list_.Groups().size(), 2u);
  // Item 2 is "nested". Its group index points into Groups(), where entry 1 names entry 0, the
  // outer group, as its parent.
  EXPECT_EQ(list_.Items()[2].group, 1);
  EXPECT_EQ(list_.Groups()[1].parent, 0);

  // The outer group's two sprites now compete directly, giving -100, 0, 0, 10, 100. Of the two
  // entries at 0, "before" was created first.
  group->SetEnabled(false);
  // The nested group still sorts as one, now beside the others by its own place.
  EXPECT_EQ(Order(), (Names{"inside low", "before", "nested", "after", "inside high"}));
}

TEST_F(RenderListTest, OpaqueBeforeTransparentAndMasksBeforeWhatTheyMask) {
  Ref<GameObject> object = CreateObject("cube");
  object->AddComponent<MeshFilter>()->SetSharedMesh([] {
    Ref<Mesh> mesh = Mesh::Create();
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const std::vector<int> t{0, 1, 2};
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
  }());
  Ref<MeshRenderer> mesh = object->AddComponent<MeshRenderer>();
  mesh->SetSharedMaterial(Material::Create(Shader::Find("Unlit/Color")));
  // This is the last layer, yet the cube is expected first: being opaque counts before the sorting
  // layer does.
  mesh->SetSortingLayerName("Objects");
  Sprite("sprite -1", "Default", -1);
  Sprite("sprite 0", "Default", 0);
  Sprite("sprite 3", "Default", 3);
  Ref<SpriteMask> mask = CreateWith<SpriteMask>("mask");
  mask->SetSprite(sprite_);
  mask->SetIsCustomRangeActive(true);
  // The back end of the range is exclusive and the front end inclusive, so the mask has to be
  // drawn after order 0 and before the first sprite it can affect, here the one at 3.
  mask->SetBackSortingOrder(0);
  mask->SetFrontSortingOrder(5);
  Sprite("sprite 6", "Default", 6);
  EXPECT_EQ(Order(), (Names{"cube", "sprite -1", "sprite 0", "mask", "sprite 3", "sprite 6"}));
  const RenderItem& m = list_.Items()[3];
  EXPECT_EQ(m.kind, RenderItemKind::SpriteMask);
  // The mask's layers were left unset and resolve to "Default", which has value 1 as the second
  // layer defined, counting from 0.
  EXPECT_EQ(m.maskBackLayerValue, 1);
  EXPECT_EQ(m.maskFrontOrder, 5);
  mask->SetIsCustomRangeActive(false);  // masks everything: first among the transparent items
  EXPECT_EQ(Order()[1], "mask");
}

TEST_F(RenderListTest, MaskRangeHoldsWhatSortsAfterItsBackUpToItsFront) {
  RenderItem mask;
  mask.maskBackLayerValue = 1;
  mask.maskBackOrder = 0;
  mask.maskFrontLayerValue = 2;
  mask.maskFrontOrder = 5;
  // Layer and order are compared as a pair, from just after (1, 0) up to and including (2, 5). The
  // order matters only in the two boundary layers: (1, 999) and (2, -999) are held, while layers 0
  // and 3 are out whatever their order.
  const std::vector<std::tuple<int, int, bool>> cases = {
      {1, 0, false}, {1, 1, true},  {1, 999, true}, {2, -999, true},
      {2, 5, true},  {2, 6, false}, {0, 50, false}, {3, -50, false}};
  for (auto [layer, order, held] : cases)
    EXPECT_EQ(mask.MaskRangeHolds(layer, order), held) << layer << ", " << order;
}

TEST_F(RenderListTest, ReplacementShaderKeepsOnlyItemsWhoseShaderCarriesItsTag) {
  // The tag pair at the end is what the camera's filter looks for. "plain" keeps its default
  // material, whose shader has no such tag.
  Shader::Define({"Test/Tagged", {}, 3000, ShaderBlend::Alpha}, {{"Glowable", "True"}});
  Ref<SpriteRenderer> tagged = Sprite("tagged", "Default", 1);
  tagged->SetSharedMaterial(Material::Create(Shader::Find("Test/Tagged")));
  Sprite("plain", "Default", 0);
  camera_->SetReplacementShader(Shader::Find("Hidden/GlowReplace"), "Glowable");
  EXPECT_EQ(Order(), (Names{"tagged"}));
  camera_->SetReplacementShader(Shader::Find("Hidden/GlowReplace"), "");
  EXPECT_EQ(Order(), (Names{"plain", "tagged"})) << "without a tag everything is drawn";
  // Neither sprite's shader carries this tag, so nothing is left to draw.
  camera_->SetReplacementShader(Shader::Find("Hidden/GlowReplace"), "Other");
  EXPECT_TRUE(Order().empty());
  camera_->ResetReplacementShader();
  EXPECT_FALSE(camera_->ReplacementShader());
  EXPECT_EQ(Order(), (Names{"plain", "tagged"}));
}

TEST_F(RenderListTest, SpriteGeometryIsInWorldSpace) {
  Ref<SpriteRenderer> r = Sprite("sprite", "Default", 0, {2, 1, 0});
  r->SetColor(Color(1, 0, 0, 0.5f));
  MaterialPropertyBlock block;
  block.SetFloat("_Flash", 1);
  r->SetPropertyBlock(block);
  list_.Gather(*camera_);
  ASSERT_EQ(list_.Items().size(), 1u);
  const RenderItem& item = list_.Items()[0];
  EXPECT_EQ(item.texture, sprite_->Texture());
  EXPECT_EQ(item.material, r->SharedMaterial());
  EXPECT_EQ(item.renderQueue, 3000);
  ASSERT_NE(item.properties, nullptr);
  EXPECT_EQ(item.properties->GetFloat("_Flash"), 1.0f);
  // Measured from the camera at z = -10 to the sprite at z = 0.
  EXPECT_NEAR(item.distance, 10.0f, 1e-5f);
  ASSERT_EQ(item.vertexCount, 4u);
  ASSERT_EQ(item.indexCount, 6u);
  // The vertices of all items share one array, and firstVertex says where this item's begin. 100
  // pixels at 100 per unit make a one-unit square around the pivot at (2, 1), so its corners run
  // from (1.5, 0.5) to (2.5, 1.5).
  const RenderVertex* v = &list_.Vertices()[item.firstVertex];
  EXPECT_EQ(v[0].position, Vector3(1.5f, 0.5f, 0));
  EXPECT_EQ(v[2].position, Vector3(2.5f, 1.5f, 0));
  EXPECT_EQ(v[2].uv, Vector2(1, 1));
  // An alpha of 0.5 is 127.5 out of 255 and rounds up to 128.
  EXPECT_EQ(v[0].color, Color32(255, 0, 0, 128));

  struct Case {
    const char* name;
    SpriteDrawMode mode;
    Vector2 size;
    std::uint32_t quads;
  };
  // A 100-pixel sprite with 25-pixel borders: a middle of 0.5 units.
  r->SetSprite(MakeSprite(100, 100, 100, {0.5f, 0.5f}, {25, 25, 25, 25}));
  // Sliced gives 3 x 3 quads. Tiled at 2.5 x 1 leaves a middle of 2 x 0.5 units between the
  // borders, so 4 tiles plus 2 borders across and 1 tile plus 2 borders up: 6 x 3 = 18. At a width
  // of 0.25 the two 0.25 borders already exceed the space, the middle column vanishes and 2 x 3 =
  // 6 remain.
  const Case cases[] = {{"sliced", SpriteDrawMode::Sliced, {3, 2}, 9},
                        {"tiled", SpriteDrawMode::Tiled, {2.5f, 1}, 3 * (4 + 2)},
                        {"sliced smaller than its borders", SpriteDrawMode::Sliced, {0.25f, 2}, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r->SetDrawMode(c.mode);
    r->SetSize(c.size);
    list_.Gather(*camera_);
    ASSERT_EQ(list_.Items().size(), 1u);
    EXPECT_EQ(list_.Items()[0].vertexCount, 4 * c.quads);
    Bounds b = r->Bounds();
    // A little slack, so that rounding at the edges does not fail the containment check.
    b.Expand(1e-4f);
    for (std::uint32_t i = 0; i < list_.Items()[0].vertexCount; ++i) {
      const Vector3 p = list_.Vertices()[list_.Items()[0].firstVertex + i].position;
      EXPECT_TRUE(b.Contains(p)) << p.ToString();
    }
  }
}

TEST_F(RenderListTest, SourcesAddGroupsThatKeepTheirOrder) {
  Sprite("sprite 0", "Default", 0);
  Sprite("sprite 2", "Default", 2);
  // The callback below holds this vector by reference, so it must not run after the test has
  // ended.
  std::vector<const Camera*> calls;
  Base::Subscription source = RenderList::AddSource([&](const Camera* camera, RenderList& list) {
    calls.push_back(camera);
    RenderGroup canvas;
    canvas.sortingLayerValue = SortingLayer::GetLayerValueFromName("Default");
    canvas.sortingOrder = 1;
    canvas.keepOrder = true;
    // The group has to be added first, because its index is what ties each batch to it.
    const int group = list.AddGroup(canvas);
    for (int i = 0; i < 3; ++i) {
      RenderItem batch;
      batch.kind = RenderItemKind::Canvas;
      batch.group = group;
      batch.sortingOrder = 10 - i;  // ignored inside a group that keeps order
      batch.tie = static_cast<std::uint64_t>(i);
      // AddQuad adds its vertices and indices to the item begun last, so each batch is begun
      // before its quad.
      list.BeginItem(batch);
      list.AddQuad({}, {}, {}, {});
    }
  });
  // The canvas group has order 1 and lands between the sprites at 0 and 2. Its batches carry
  // orders 10, 9 and 8, which would reverse them if they were sorted; the ties 0 and 2 read below
  // show that they were not.
  EXPECT_EQ(Order(), (Names{"sprite 0", "source", "source", "source", "sprite 2"}));
  EXPECT_EQ(list_.Items()[1].tie, 0u);
  EXPECT_EQ(list_.Items()[3].tie, 2u);
  EXPECT_EQ(list_.Items()[3].indexCount, 6u);

  // Gathering the overlay calls the source with a null camera and leaves out the scene's sprites,
  // so only the three batches remain.
  list_.GatherOverlay();
  EXPECT_EQ(list_.Items().size(), 3u);
  EXPECT_EQ(calls, (std::vector<const Camera*>{camera_.Get(), nullptr}));
  source.Dispose();
  EXPECT_EQ(Order(), (Names{"sprite 0", "sprite 2"}));
}

}  // namespace
}  // namespace Platform::Testing
