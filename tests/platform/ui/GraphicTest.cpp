/*
 * Checks how graphics on a canvas get from a changed property to what is drawn and hit. Setters
 * mark an image dirty, Step() runs the frame that rebuilds its mesh into the canvas renderer, and
 * CanvasBatchBuilder::Build() turns the renderers into sorted batches. Around that path the tests
 * look at raycast filters, fades, rectangle clipping and stencil masks. A result that comes from
 * the canvas update needs a Step() first, while raycasts and explicit builds are checked directly.
 * The numbers assume a canvas centred at (960,540) on screen.
 */
#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderList.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

class GraphicTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
  }
  // With the default values the image covers 910 to 1010 by 490 to 590 on screen, which the
  // raycast points below rely on. `at` is relative to the parent.
  Ref<Image> MakeImage(const Ref<Transform>& parent, Vector2 size = {100, 100}, Vector2 at = {}) {
    Ref<Image> image = MakeWith<Image>("Image", parent, size);
    image->RectTransform()->SetAnchoredPosition(at);
    return image;
  }
  Ref<Canvas> canvas_;
};

// Follows one image through creation, recolouring, resizing and switching off and on.
TEST_F(GraphicTest, ChangesRebuildTheMeshOnceInTheCanvasUpdate) {
  Ref<Image> image = MakeImage(canvas_->Transform());
  EXPECT_TRUE(image->VerticesDirty());
  Step();
  EXPECT_FALSE(image->VerticesDirty());
  EXPECT_EQ(image->CanvasRenderer()->GetMesh().vertices.size(), 4u);

  int dirtied = 0;
  // The callback counts through a reference to a local variable, so it must be disposed before the
  // test body ends.
  Base::Subscription s = image->DirtyVerticesCallback().Subscribe([&] { ++dirtied; });
  image->SetColor(Color::White());  // unchanged: nothing to do
  EXPECT_EQ(dirtied, 0);
  image->SetColor({0, 1, 0, 1});
  EXPECT_EQ(dirtied, 1);
  EXPECT_TRUE(image->VerticesDirty());
  // The setter only marks the image. The renderer keeps the old white mesh until the next canvas
  // update, which the check after Step() then finds replaced.
  EXPECT_EQ(image->CanvasRenderer()->GetMesh().vertices[0].color, Color32(255, 255, 255, 255));
  Step();
  EXPECT_EQ(image->CanvasRenderer()->GetMesh().vertices[0].color, Color32(0, 255, 0, 255));

  image->RectTransform()->SetSizeDelta({40, 40});
  Step();
  // Vertex 2 is the top-right corner, so its x is half the new width: 40 / 2 = 20.
  EXPECT_NEAR(image->CanvasRenderer()->GetMesh().vertices[2].position.x, 20, 1e-4f);

  image->SetEnabled(false);
  // Disabling empties the mesh at once, with no step in between. Enabling only asks for a rebuild,
  // and so the vertices are back after the Step() below.
  EXPECT_TRUE(image->CanvasRenderer()->GetMesh().vertices.empty());
  image->SetEnabled(true);
  Step();
  EXPECT_EQ(image->CanvasRenderer()->GetMesh().vertices.size(), 4u);
  s.Dispose();
}

TEST_F(GraphicTest, PixelPerfectCanvasesSnapRectsToWholePixels) {
  // The centre lies at (960.2, 540.3) on screen. The right edge is 960.2 + 50.2 = 1010.4, snaps to
  // 1010 and goes back to local space as 1010 - 960.2 = 49.8.
  Ref<Image> image = MakeImage(canvas_->Transform(), {100.4f, 50}, {0.2f, 0.3f});
  // Before the canvas is pixel perfect the rectangle comes back unrounded, which shows that the
  // snapping below is the canvas's doing.
  EXPECT_NEAR(image->GetPixelAdjustedRect().Width(), 100.4f, 1e-4f);
  canvas_->SetPixelPerfect(true);
  const Rect r = image->GetPixelAdjustedRect();
  EXPECT_NEAR(r.XMin(), -50.2f, 1e-3f);  // 910.0 on screen
  EXPECT_NEAR(r.XMax(), 49.8f, 1e-3f);   // 1010.4 snaps to 1010
  EXPECT_NEAR(r.YMin(), -25.3f, 1e-3f);  // 515.0
  EXPECT_NEAR(r.YMax(), 24.7f, 1e-3f);   // 565.3 snaps to 565
}

TEST_F(GraphicTest, RaycastHonoursPaddingAndTheFiltersAbove) {
  // Both groups fill the screen and are centred, so they do not shift the image; only their
  // raycast settings matter.
  Ref<CanvasGroup> outer = MakeWith<CanvasGroup>("Outer", canvas_->Transform(), {1920, 1080});
  Ref<CanvasGroup> inner = MakeWith<CanvasGroup>("Inner", outer->Transform(), {1920, 1080});
  Ref<Image> image = MakeImage(inner->Transform());
  const Vector2 centre{960, 540};
  const Vector2 nearLeftEdge{915, 540};
  EXPECT_TRUE(image->Raycast(centre, {}));
  EXPECT_TRUE(image->Raycast(nearLeftEdge, {}));
  // The first padding value cuts the left side: the hit area now starts at 910 + 10 = 920, so x =
  // 915 misses and the centre still hits.
  image->SetRaycastPadding({10, 0, 0, 0});
  EXPECT_FALSE(image->Raycast(nearLeftEdge, {}));
  EXPECT_TRUE(image->Raycast(centre, {}));

  outer->SetBlocksRaycasts(false);
  EXPECT_FALSE(image->Raycast(centre, {}));
  // The inner group now shuts out the settings of those above it, and the outer group's block no
  // longer counts. The inner group's own setting still does, as the next change shows.
  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(image->Raycast(centre, {}));
  inner->SetBlocksRaycasts(false);
  EXPECT_FALSE(image->Raycast(centre, {}));

  image->SetEnabled(false);
  // The inner group lets rays through again, so the disabled image is the one reason left for the
  // miss.
  inner->SetBlocksRaycasts(true);
  EXPECT_FALSE(image->Raycast(centre, {}));
}

TEST_F(GraphicTest, MasksLimitRaycastsToTheirRect) {
  Ref<Image> maskImage = MakeImage(canvas_->Transform(), {100, 100});
  maskImage->GameObject()->AddComponent<Mask>();
  // The child spans 760 to 1160 and the mask only 910 to 1010. x = 1000 lies in both, while x =
  // 1110 lies in the child alone and must miss.
  Ref<Image> child = MakeImage(maskImage->Transform(), {400, 100});
  EXPECT_TRUE(child->Raycast({960 + 40, 540}, {}));
  EXPECT_FALSE(child->Raycast({960 + 150, 540}, {}));
  // The same for a rectangle mask, here 935 to 985: x = 1000 falls outside it and x = 980 inside.
  Ref<RectMask2D> rectMask = MakeWith<RectMask2D>("Clip", canvas_->Transform(), {50, 50});
  Ref<Image> clipped = MakeImage(rectMask->Transform(), {400, 100});
  EXPECT_FALSE(clipped->Raycast({960 + 40, 540}, {}));
  EXPECT_TRUE(clipped->Raycast({960 + 20, 540}, {}));
}

// Fades colour the canvas renderer and leave the image's own colour alone, so the two are checked
// apart.
TEST_F(GraphicTest, CrossFadeAnimatesTheCanvasRendererColour) {
  Ref<Image> image = MakeImage(canvas_->Transform());
  Step();
  image->CrossFadeAlpha(0.0f, 1.0f, true);
  Time::SetTimeScale(0.0f);  // an unscaled fade goes on regardless
  Step(30);
  // Thirty steps are about half of the one-second fade; the tolerance allows for a frame more or
  // less.
  EXPECT_NEAR(image->CanvasRenderer()->GetAlpha(), 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
  Step(40);
  // Seventy steps in total go past the end of the fade, which must then rest exactly on its
  // target.
  EXPECT_FLOAT_EQ(image->CanvasRenderer()->GetAlpha(), 0.0f);

  // A scaled fade waits for game time; a new fade replaces it.
  image->CrossFadeColor({1, 0, 0, 1}, 1.0f, false, true, true);
  Step(10);
  // With the time scale still 0 the fade to red does not advance, so green stays near 1 instead of
  // falling to 0.
  EXPECT_NEAR(image->CanvasRenderer()->GetColor().g, 1.0f, 0.02f);
  Time::SetTimeScale(1.0f);
  image->CrossFadeColor({0, 0, 1, 0.25f}, 0.0f, false, true, false);  // alpha only, at once
  const Color c = image->CanvasRenderer()->GetColor();
  EXPECT_FLOAT_EQ(c.a, 0.25f);
  EXPECT_GT(c.g, 0.9f);
  // Ninety steps are longer than the replaced one-second fade. If it were still running, it would
  // have pulled the alpha to its own target of 1 by now.
  Step(90);
  EXPECT_FLOAT_EQ(image->CanvasRenderer()->GetColor().a, 0.25f);
}

TEST_F(GraphicTest, AFadeWhileItsTreeIsDestroyedTakesItsColourAtOnce) {
  // The group's OnDisable runs while the button below it still counts as active: the button
  // turns from disabled to normal and fades, which no routine can do on a tree going away.
  Ref<CanvasGroup> group = MakeWith<CanvasGroup>("Group", canvas_->Transform());
  Ref<Image> image = MakeImage(group->Transform());
  Ref<Button> button = image->GameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  // Puts the button into its disabled state, and the 30 steps let that transition finish. The
  // change back to normal then happens only during the destruction.
  group->SetInteractable(false);
  Step(30);
  // The step after this lets the destruction run, and the log must stay free of errors.
  Object::Destroy(group->GameObject());
  Step();
  EXPECT_TRUE(ExpectNoErrors());
}

// The mask covers -50 to 50 in canvas units. `inside` fits in it, `partly` reaches from 30 to 130
// and overlaps, and `outside` starts at 275 and does not touch it.
TEST_F(GraphicTest, RectMask2DClipsAndCullsItsChildren) {
  Ref<RectMask2D> mask = MakeWith<RectMask2D>("Clip", canvas_->Transform(), {100, 100});
  Ref<Image> inside = MakeImage(mask->Transform(), {50, 50});
  Ref<Image> partly = MakeImage(mask->Transform(), {100, 100}, {80, 0});
  Ref<Image> outside = MakeImage(mask->Transform(), {50, 50}, {300, 0});
  std::vector<bool> cullEvents;
  Base::Subscription s =
      outside->OnCullStateChanged().Subscribe([&](bool c) { cullEvents.push_back(c); });
  Step();
  EXPECT_FALSE(inside->CanvasRenderer()->Cull());
  EXPECT_FALSE(partly->CanvasRenderer()->Cull());
  EXPECT_TRUE(outside->CanvasRenderer()->Cull());
  // One event for one change: the image went from shown to culled, and the others caused nothing
  // here.
  EXPECT_EQ(cullEvents, std::vector<bool>{true});
  ASSERT_TRUE(inside->CanvasRenderer()->HasRectClipping());
  // The clip rectangle is in the canvas's units around its centre, not in screen pixels, and is
  // given as x, y, width and height.
  EXPECT_EQ(inside->CanvasRenderer()->ClipRect(), Rect(-50, -50, 100, 100));
  // A culled graphic is not rebuilt while culled; it catches up when it comes back.
  outside->SetColor({1, 0, 0, 1});
  Step();
  EXPECT_TRUE(outside->VerticesDirty());
  outside->RectTransform()->SetAnchoredPosition({60, 0});
  // At x = 60 the image spans 35 to 85 and overlaps the mask again. The same step must lift the
  // cull and do the rebuild that was held back, red colour included.
  Step();
  EXPECT_FALSE(outside->CanvasRenderer()->Cull());
  EXPECT_FALSE(outside->VerticesDirty());
  EXPECT_EQ(outside->CanvasRenderer()->GetMesh().vertices[0].color, Color32(255, 0, 0, 255));

  mask->SetPadding({10, 0, 0, 20});
  Step();
  // Padding of 10 on the left and 20 at the top: x starts at -50 + 10 = -40, the width falls to 90
  // and the height to 80, so the top lies at 30.
  EXPECT_EQ(inside->CanvasRenderer()->ClipRect(), Rect(-40, -50, 90, 80));

  // Nested masks intersect.
  Ref<RectMask2D> innerMask = MakeWith<RectMask2D>("Inner", mask->Transform(), {100, 100});
  innerMask->RectTransform()->SetAnchoredPosition({50, 50});
  Ref<Image> deep = MakeImage(innerMask->Transform(), {10, 10});
  Step();
  // The inner mask covers 0 to 100 both ways. Cut by the padded outer one, which ends at x = 50
  // and y = 30, that leaves 50 x 30 from the origin.
  EXPECT_EQ(deep->CanvasRenderer()->ClipRect(), Rect(0, 0, 50, 30));

  mask->SetEnabled(false);
  Step();
  // Switching the mask off has to clear the clipping already set on its children, or they would
  // stay cut by a rectangle nobody updates.
  EXPECT_FALSE(inside->CanvasRenderer()->HasRectClipping());
  s.Dispose();
}

// Two nested masks, a masked leaf and one image that opts out. Each mask raises the stencil level
// for what is below it, and a closing draw lowers it again.
TEST_F(GraphicTest, MasksSetStencilLevels) {
  Ref<Image> outerGraphic = MakeImage(canvas_->Transform(), {200, 200});
  Ref<Mask> outer = outerGraphic->GameObject()->AddComponent<Mask>();
  outer->SetShowMaskGraphic(false);
  Ref<Image> innerGraphic = MakeImage(outerGraphic->Transform());
  innerGraphic->GameObject()->AddComponent<Mask>();
  Ref<Image> leaf = MakeImage(innerGraphic->Transform(), {50, 50});
  Ref<Image> unmasked = MakeImage(innerGraphic->Transform(), {50, 50});
  // It lies under both masks but must carry the plain default state, as if there were none.
  unmasked->SetMaskable(false);
  Step();
  EXPECT_EQ(leaf->StencilDepth(), 2);
  // The outer mask draws on level 0 and raises it to 1, the inner one draws on 1 and raises it to
  // 2, and so the leaf has to match 2 and keeps the value.
  EXPECT_EQ(leaf->CanvasRenderer()->Stencil(),
            (StencilState{true, 2, StencilOperation::Keep, true}));
  // The last field is false because the mask graphic is hidden: it changes the stencil but shows
  // no colour. The inner mask leaves its graphic visible and has true there.
  EXPECT_EQ(outerGraphic->CanvasRenderer()->Stencil(),
            (StencilState{false, 0, StencilOperation::Increment, false}));
  EXPECT_EQ(innerGraphic->CanvasRenderer()->Stencil(),
            (StencilState{true, 1, StencilOperation::Increment, true}));
  EXPECT_EQ(unmasked->CanvasRenderer()->Stencil(), StencilState{});

  // Batch order: each mask graphic, what it masks, then its closing draw.
  const std::vector<CanvasBatch>& batches = CanvasBatchBuilder::Build();
  ASSERT_EQ(batches.size(), 1u);
  const auto& entries = batches[0].entries;
  // Four graphics and one closing draw for each of the two masks.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].graphic, Ref<Graphic>(outerGraphic));
  EXPECT_EQ(entries[1].graphic, Ref<Graphic>(innerGraphic));
  EXPECT_EQ(entries[2].graphic, Ref<Graphic>(leaf));
  EXPECT_EQ(entries[3].graphic, Ref<Graphic>(unmasked));
  EXPECT_EQ(entries[4].graphic, Ref<Graphic>(innerGraphic));
  // The inner mask closes first, going from 2 back to 1, and the outer one then goes from 1 to 0.
  // In another order the compared levels would not match the stencil any more.
  EXPECT_EQ(entries[4].stencil, (StencilState{true, 2, StencilOperation::Decrement, false}));
  EXPECT_EQ(entries[5].stencil, (StencilState{true, 1, StencilOperation::Decrement, false}));

  // Switching the inner mask off drops a level below it.
  innerGraphic->GetComponent<Mask>()->SetEnabled(false);
  Step();
  EXPECT_EQ(leaf->StencilDepth(), 1);
}

TEST_F(GraphicTest, BatchesFollowSortingAndCarryFinalColours) {
  // The canvases are created in another order than they sort: canvas_ has 1, the popup 3 and this
  // one 5.
  Ref<Canvas> front = MakeCanvas("Front");
  front->SetSortingOrder(5);
  canvas_->SetSortingOrder(1);
  Ref<CanvasGroup> group = MakeWith<CanvasGroup>("Group", canvas_->Transform(), {1920, 1080});
  group->SetAlpha(0.5f);
  Ref<Image> a = MakeImage(group->Transform(), {100, 100}, {10, 20});
  a->SetColor({1, 0, 0, 1});
  Ref<Image> hidden = MakeImage(group->Transform());
  // An inactive image gets no entry and takes no depth, which is why popupImage below has depth 1
  // and not 2.
  hidden->GameObject()->SetActive(false);
  Ref<Canvas> overlay = MakeWith<Canvas>("Popup", canvas_->Transform());
  overlay->SetOverrideSorting(true);
  overlay->SetSortingOrder(3);
  Ref<Image> popupImage = MakeImage(overlay->Transform());
  MakeImage(front->Transform());
  Step();
  // Set after the step, so no mesh rebuild happens in between. The colour must enter the batch
  // when it is built: 255 x 0.5 x 0.5 = 63.75, stored as 64.
  a->CanvasRenderer()->SetColor({1, 1, 1, 0.5f});

  const std::vector<CanvasBatch>& batches = CanvasBatchBuilder::Build();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].canvas, canvas_);
  EXPECT_EQ(batches[1].canvas, overlay);
  EXPECT_EQ(batches[2].canvas, front);
  EXPECT_EQ(canvas_->RenderOrder(), 0);
  // The render order is the canvas's place among the sorted batches, counted from 0, and not its
  // sorting order of 5.
  EXPECT_EQ(front->RenderOrder(), 2);
  ASSERT_EQ(batches[0].entries.size(), 1u);
  const CanvasBatchEntry& entry = batches[0].entries[0];
  EXPECT_EQ(entry.graphic, Ref<Graphic>(a));
  EXPECT_EQ(entry.vertexCount, 4u);
  EXPECT_EQ(entry.indexCount, 6u);
  const RenderVertex& v = batches[0].vertices[0];
  EXPECT_EQ(v.color, Color32(255, 0, 0, 64));  // 1 x 0.5 (renderer) x 0.5 (group)
  EXPECT_NEAR(v.position.x, 960 + 10 - 50, 1e-3f);
  EXPECT_NEAR(v.position.y, 540 + 20 - 50, 1e-3f);
  EXPECT_EQ(entry.texture, Ref<Texture>(Graphic::WhiteTexture()));
  EXPECT_EQ(entry.material, Canvas::GetDefaultCanvasMaterial());
  EXPECT_EQ(a->Depth(), 0);
  // The popup has a batch of its own but shares the depth count of the root canvas, so it follows
  // `a` with depth 0.
  EXPECT_EQ(popupImage->Depth(), 1);

  RenderList list;
  list.GatherOverlay();
  int canvasItems = 0;
  // Adds 1 for every canvas item, as a comparison counts as 0 or 1. The three are `a`, popupImage
  // and the image on the front canvas.
  for (const RenderItem& item : list.Items()) canvasItems += item.kind == RenderItemKind::Canvas;
  EXPECT_EQ(canvasItems, 3);
}

// No graphic is involved: the mesh goes straight into the renderer and is picked up by a build
// without a step.
TEST_F(GraphicTest, ACanvasRendererFilledByAScriptIsDrawnToo) {
  Ref<RectTransform> banner = MakeRect("Banner", canvas_->Transform());
  Ref<CanvasRenderer> renderer = banner->GameObject()->AddComponent<CanvasRenderer>();
  VertexHelper vh;
  vh.AddVert({0, 0, 0}, Color32(10, 20, 30, 255), {});
  vh.AddVert({0, 10, 0}, Color32(10, 20, 30, 255), {});
  vh.AddVert({10, 0, 0}, Color32(10, 20, 30, 255), {});
  vh.AddTriangle(0, 1, 2);
  CanvasMesh mesh;
  vh.FillMesh(mesh);
  renderer->SetMesh(mesh);
  const std::vector<CanvasBatch>& batches = CanvasBatchBuilder::Build();
  ASSERT_EQ(batches[0].entries.size(), 1u);
  // The entry has no graphic to name, so code that reads entries must allow for an empty one.
  EXPECT_FALSE(batches[0].entries[0].graphic);
  EXPECT_EQ(batches[0].entries[0].indexCount, 3u);
  // Vertex 1 is 10 units above the banner's origin at the canvas centre: 540 + 10 = 550.
  EXPECT_NEAR(batches[0].vertices[1].position.y, 550, 1e-3f);
}

}  // namespace
}  // namespace Platform::Testing
