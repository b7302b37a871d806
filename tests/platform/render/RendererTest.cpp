/*
 * Checks a sprite renderer through its public calls: world bounds, size, materials, property
 * blocks, sorting layers, camera visibility and cloning. Tests build their renderers through the
 * shared fixture, change them by setters and read the result back at once; only deferred
 * destruction needs a Step first. Materials and sorting layers are where state is shared:
 * renderers can point at one material until one of them asks for its own, and the layer table is
 * global to all renderers. The bounds test is table-driven, so a new geometry case is one more
 * row.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/engine/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class RendererTest : public RenderTest {};

// One row of the bounds table: what is set on the renderer, then the world box expected from it.
// Extents are half sizes, so a 2 x 1 sprite expects 1 and 0.5.
struct BoundsCase {
  const char* name;
  Vector2 pivot;
  SpriteDrawMode mode;
  // Applied only when mode is not Simple; the Simple rows leave it zero and take their size from
  // the sprite.
  Vector2 size;
  bool flipX, flipY;
  Vector3 position, euler, scale;
  Vector3 center, extents;
};

// The expected box is the local one, placed by the pivot, mirrored by the flips, then scaled,
// turned and moved. For "moved and scaled", pivot (0, 0) gives the local box 0..2 by 0..1 with
// centre (1, 0.5); scale (2, 3) makes that (2, 1.5), and the position (1, 1) brings it to (3,
// 2.5). Extents scale too, from (1, 0.5) to (2, 1.5). The quarter turn only swaps the x and y
// extents.
TEST_F(RendererTest, SpriteBoundsFollowPivotFlipsDrawModeAndTransform) {
  // A 200 x 100 pixel sprite at 100 pixels a unit: 2 x 1 units.
  const BoundsCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       SpriteDrawMode::Simple,
       {},
       false,
       false,
       {},
       {},
       {1, 1, 1},
       {0, 0, 0},
       {1, 0.5f, 0.1f}},
      {"pivot bottom-left",
       {0, 0},
       SpriteDrawMode::Simple,
       {},
       false,
       false,
       {},
       {},
       {1, 1, 1},
       {1, 0.5f, 0},
       {1, 0.5f, 0.1f}},
      {"flip x mirrors about the pivot",
       {0, 0},
       SpriteDrawMode::Simple,
       {},
       true,
       false,
       {},
       {},
       {1, 1, 1},
       {-1, 0.5f, 0},
       {1, 0.5f, 0.1f}},
      {"flip y",
       {0, 0},
       SpriteDrawMode::Simple,
       {},
       false,
       true,
       {},
       {},
       {1, 1, 1},
       {1, -0.5f, 0},
       {1, 0.5f, 0.1f}},
      {"sliced size",
       {0, 0},
       SpriteDrawMode::Sliced,
       {4, 3},
       false,
       false,
       {},
       {},
       {1, 1, 1},
       {2, 1.5f, 0},
       {2, 1.5f, 0.1f}},
      {"tiled size, centred",
       {0.5f, 0.5f},
       SpriteDrawMode::Tiled,
       {5, 1},
       false,
       false,
       {},
       {},
       {1, 1, 1},
       {0, 0, 0},
       {2.5f, 0.5f, 0.1f}},
      {"moved and scaled",
       {0, 0},
       SpriteDrawMode::Simple,
       {},
       false,
       false,
       {1, 1, 0},
       {},
       {2, 3, 1},
       {3, 2.5f, 0},
       {2, 1.5f, 0.1f}},
      {"turned a quarter",
       {0.5f, 0.5f},
       SpriteDrawMode::Simple,
       {},
       false,
       false,
       {},
       {0, 0, 90},
       {1, 1, 1},
       {0, 0, 0},
       {0.5f, 1, 0.1f}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh renderer for each row, so no flip, size or transform carries over from the row
    // before.
    Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
    renderer->SetSprite(MakeSprite(200, 100, 100, c.pivot));
    renderer->SetDrawMode(c.mode);
    // The mode is set before the size, because Simple follows the sprite and only the other modes
    // keep a size of their own.
    if (c.mode != SpriteDrawMode::Simple) renderer->SetSize(c.size);
    renderer->SetFlipX(c.flipX);
    renderer->SetFlipY(c.flipY);
    renderer->Transform()->SetPosition(c.position);
    renderer->Transform()->SetEulerAngles(c.euler);
    renderer->Transform()->SetLocalScale(c.scale);
    const Bounds b = renderer->Bounds();
    EXPECT_NEAR(b.Center().x, c.center.x, 1e-4f);
    EXPECT_NEAR(b.Center().y, c.center.y, 1e-4f);
    EXPECT_NEAR(b.Extents().x, c.extents.x, 1e-4f);
    EXPECT_NEAR(b.Extents().y, c.extents.y, 1e-4f);
    // A flat sprite still has a depth of 0.1 to each side; no row scales z or tilts the sprite out
    // of its plane, so the value is the same throughout.
    EXPECT_NEAR(b.Extents().z, c.extents.z, 1e-4f);
  }
}

// Simple mode derives the size as pixels over pixels per unit: 50 x 150 at 50 gives 1 x 3. Without
// a sprite the bounds have no size at all.
TEST_F(RendererTest, SpriteSizeFollowsTheSpriteInSimpleMode) {
  Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
  EXPECT_EQ(renderer->Bounds().Size(), Vector3::Zero());
  renderer->SetSprite(MakeSprite(50, 150, 50));
  EXPECT_EQ(renderer->Size(), Vector2(1, 3));
  renderer->SetDrawMode(SpriteDrawMode::Sliced);
  EXPECT_EQ(renderer->Size(), Vector2(1, 3));  // taken over when switching
  renderer->SetSize({2, 2});
  // This sprite alone would measure 1 x 1, so a size of 2 x 2 can only be the one set by hand.
  renderer->SetSprite(MakeSprite(100, 100, 100));
  EXPECT_EQ(renderer->Size(), Vector2(2, 2));  // kept outside Simple
}

// Covers the two ways to reach a material: SharedMaterial returns whatever is in the slot, while
// Material first replaces a shared one by a copy that belongs to this renderer.
TEST_F(RendererTest, MaterialGivesTheRendererItsOwnCopyOnce) {
  Ref<SpriteRenderer> a = CreateWith<SpriteRenderer>("A");
  Ref<SpriteRenderer> b = CreateWith<SpriteRenderer>("B");
  const Ref<Material> shared = a->SharedMaterial();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->Name(), "Sprites-Default");
  EXPECT_EQ(b->SharedMaterial(), shared);

  const Ref<Material> own = a->Material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Sprites-Default (Instance)");
  // A second call must return the same instance; a new copy each time would lose colours set on
  // the earlier one.
  EXPECT_EQ(a->Material(), own);
  // The copy takes over the slot, so the shared getter now returns it as well, while the other
  // renderer keeps the original.
  EXPECT_EQ(a->SharedMaterial(), own);
  EXPECT_EQ(b->SharedMaterial(), shared);
  own->SetColor(Color::Red());
  EXPECT_EQ(shared->Color(), Color::White());

  // A material given as its own is not copied; shared ones are copied per slot.
  Ref<Material> given = Material::Create(Shader::Find("Unlit/Color"));
  b->SetMaterial(given);
  EXPECT_EQ(b->Material(), given);
  // Passing given as a shared material ends its status as b's own, which is why the next call
  // copies it although it was returned as it was just before.
  b->SetSharedMaterials({shared, given});
  const std::vector<Ref<Material>> copies = b->Materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], shared);
  EXPECT_NE(copies[1], given);
  EXPECT_EQ(b->Materials(), copies);

  // The copies die with the renderer; the shared material stays.
  Object::Destroy(a->GameObject());
  // Destroy is deferred, so a frame has to run before the copy is gone. A Ref to a destroyed
  // object then tests false even though the variable still exists.
  Step();
  EXPECT_FALSE(own);
  EXPECT_TRUE(shared);
}

TEST_F(RendererTest, PropertyBlockIsCopiedInAndOut) {
  Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
  EXPECT_FALSE(renderer->HasPropertyBlock());
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::Green());
  block.SetInt("_Stencil", 3);
  renderer->SetPropertyBlock(block);
  block.SetFloat("_Other", 1);  // the renderer kept its own copy
  MaterialPropertyBlock out;
  renderer->GetPropertyBlock(out);
  EXPECT_EQ(out.GetColor("_Color"), Color::Green());
  EXPECT_EQ(out.GetInt("_Stencil"), 3);
  EXPECT_FALSE(out.HasProperty("_Other"));
  EXPECT_EQ(out.GetFloat("_Missing"), 0.0f);
  // An empty block counts as no block: setting one is how overrides are removed.
  renderer->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(renderer->HasPropertyBlock());
}

// A renderer remembers its layer by name and resolves it against the table when asked, so defining
// the table later changes the answer without touching the renderer.
TEST_F(RendererTest, SortingLayersByNameAndId) {
  Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
  // A layer the project's table does not define (yet): sorts as Default, but the name is kept
  // for later.
  renderer->SetSortingLayerName("Shelf");
  EXPECT_EQ(renderer->SortingLayerID(), 0);
  EXPECT_EQ(renderer->SortingLayerName(), "Default");

  // The position in the list is the sorting value: Background 0, Default 1, Shelf 2, UI 3. IDs are
  // separate from these values.
  SortingLayer::Define({"Background", "Default", "Shelf", "UI"});
  EXPECT_EQ(renderer->SortingLayerName(), "Shelf");
  EXPECT_EQ(renderer->SortingLayerID(), SortingLayer::NameToID("Shelf"));
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(renderer->SortingLayerID()), 2);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
  // An unknown name gets the value of Default, which is 1 in this table, not a fixed 0.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 1);
  EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("UI")), "UI");
  EXPECT_EQ(SortingLayer::Layers().size(), 4u);

  renderer->SetSortingLayerID(SortingLayer::NameToID("Background"));
  EXPECT_EQ(renderer->SortingLayerName(), "Background");
  renderer->SetSortingLayerID(12345);
  EXPECT_EQ(renderer->SortingLayerName(), "Default");

  // Ids do not depend on the order; Default goes first when not listed.
  const int shelf = SortingLayer::NameToID("Shelf");
  // Default is missing here and is put in front, giving Default 0, Shelf 1, Background 2. Shelf
  // moves from value 2 to 1 but keeps its ID, so stored IDs survive reordering.
  SortingLayer::Define({"Shelf", "Background"});
  EXPECT_EQ(SortingLayer::NameToID("Shelf"), shelf);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Shelf"), 1);

  // Names must be unique and not empty, as they are the key by which layers are looked up.
  EXPECT_THROW(SortingLayer::Define({"A", "A"}), Base::ArgumentException);
  EXPECT_THROW(SortingLayer::Define({""}), Base::ArgumentException);
}

// Each step changes one condition and leaves the others satisfied, so a false answer has a single
// cause: no camera, outside the view, behind the camera, masked layer or disabled renderer.
TEST_F(RendererTest, IsVisibleAsksTheEnabledCameras) {
  Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
  renderer->SetSprite(MakeSprite(100, 100));
  EXPECT_FALSE(renderer->IsVisible());  // no camera
  Ref<Camera> camera = MakeCamera();
  EXPECT_TRUE(renderer->IsVisible());
  renderer->Transform()->SetPosition({100, 0, 0});
  EXPECT_FALSE(renderer->IsVisible());
  renderer->Transform()->SetPosition({9.3f, 0, 0});  // its edge still inside the 8.9 half width
  EXPECT_TRUE(renderer->IsVisible());
  renderer->Transform()->SetPosition({0, 0, -20});  // behind the camera
  EXPECT_FALSE(renderer->IsVisible());
  // Back in view before the mask is tried, so that only the layer can hide the sprite.
  renderer->Transform()->SetPosition({0, 0, 0});
  renderer->GameObject()->SetLayer(LayerMask::NameToLayer("UI"));
  camera->SetCullingMask(~(1 << LayerMask::NameToLayer("UI")));
  EXPECT_FALSE(renderer->IsVisible());
  // -1 has all bits set and so admits every layer again, leaving the disabled renderer as the only
  // reason for the last result.
  camera->SetCullingMask(-1);
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(RendererTest, CloneCopiesTheSerializedFields) {
  // The layer has to be in the table, or the name would read back as Default on the original and
  // the copy alike.
  SortingLayer::Define({"Default", "Objects"});
  Ref<SpriteRenderer> original = CreateWith<SpriteRenderer>("Sprite");
  original->SetSprite(MakeSprite(64, 64));
  original->SetColor(Color(0.5f, 0.25f, 1, 1));
  original->SetFlipX(true);
  original->SetDrawMode(SpriteDrawMode::Tiled);
  original->SetSize({3, 2});
  original->SetSortingLayerName("Objects");
  original->SetSortingOrder(7);
  original->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  // Taken before cloning, so the original's slot already holds its instance rather than the
  // default material.
  const Ref<Material> own = original->Material();

  Ref<SpriteRenderer> copy = Object::Instantiate(original);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Sprite(), original->Sprite());
  EXPECT_EQ(copy->Color(), original->Color());
  EXPECT_TRUE(copy->FlipX());
  EXPECT_EQ(copy->DrawMode(), SpriteDrawMode::Tiled);
  EXPECT_EQ(copy->Size(), Vector2(3, 2));
  EXPECT_EQ(copy->SortingLayerName(), "Objects");
  EXPECT_EQ(copy->SortingOrder(), 7);
  EXPECT_EQ(copy->MaskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  // The copy shares the original's instance until it asks for its own.
  EXPECT_EQ(copy->SharedMaterial(), own);
  EXPECT_NE(copy->Material(), own);
}

}  // namespace
}  // namespace Platform::Testing
