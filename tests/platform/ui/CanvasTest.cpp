/*
 * Checks how a canvas gets its scale, rectangle and sorting, and how child rects, nested canvases
 * and canvas groups derive their values from what is above them. The scaler and placement tests
 * run tables of cases, building and destroying their objects for each row. Scaler settings and
 * screen-driven layout are read after a Step, while child corners, nested canvas values and group
 * values are read straight after the setters. The last test pins when the pre-render callback runs
 * relative to the rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

class CanvasTest : public UiTest {};

// Scale is relative to the 1920 x 1080 reference set in the test. A match of 0 follows the width
// and 1 follows the height.
struct ScalerCase {
  int width, height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float scale;  // expected scale factor
};

// Two ratios decide each row: width / 1920 and height / 1080. Matching blends their logarithms,
// Expand takes the smaller and Shrink the larger. At 3840 x 1080 the ratios are 2 and 1, so Expand
// gives 1 and Shrink 2. At 1080 x 1920 they are 0.5625 and about 1.78, so Expand gives 0.5625.
TEST_F(CanvasTest, ScaleWithScreenSizeSetsTheFactorAndTheRootRect) {
  const float sqrt2 = std::sqrt(2.0f);
  const ScalerCase cases[] = {
      {1920, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
      {3840, 2160, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.0f},
      {960, 540, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 0.5f},
      // Width doubled, height kept: the logarithmic blend gives sqrt(2) halfway.
      {3840, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, sqrt2},
      {3840, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
      {3840, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
      {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5625f},
      {3840, 1080, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
      {3840, 1080, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
      {1080, 1920, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 0.5625f},
  };
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode "
                                    << static_cast<int>(c.mode) << " match " << c.match);
    Screen::SetResolution(c.width, c.height, false);
    Ref<Canvas> canvas = MakeCanvas();
    Ref<CanvasScaler> scaler = canvas->GameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    auto rect = canvas->Transform().As<RectTransform>();
    // The root rect is the screen measured in canvas units. For 3840 x 1080 at sqrt(2) that is
    // about 2715 x 764.
    EXPECT_NEAR(rect->Rect().Width(), static_cast<float>(c.width) / c.scale, 0.01f);
    EXPECT_NEAR(rect->Rect().Height(), static_cast<float>(c.height) / c.scale, 0.01f);
    // The local scale turns units back into pixels, so it has to equal the factor.
    EXPECT_NEAR(rect->LocalScale().x, c.scale, 1e-4f);
    // The root sits at the middle of the screen, in pixels: x is 1920 for a width of 3840.
    EXPECT_NEAR(rect->Position().x, static_cast<float>(c.width) / 2.0f, 0.01f);
    EXPECT_NEAR(rect->Position().y, static_cast<float>(c.height) / 2.0f, 0.01f);
    // Leaves no canvas behind to be laid out again in the next row's Step.
    Object::DestroyImmediate(canvas->GameObject());
  }
}

TEST_F(CanvasTest, ConstantModesAndDisablingTheScaler) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<CanvasScaler> scaler = canvas->GameObject()->AddComponent<CanvasScaler>();
  // No mode is chosen here, so this runs in the scaler's default mode, which passes the given
  // factor straight on.
  scaler->SetScaleFactor(1.5f);
  Step();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);

  Screen::SetDpi(144.0f);
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
  scaler->SetPhysicalUnit(CanvasScaler::Unit::Points);
  Step();
  // At 144 dots per inch and 72 points per inch, one point covers 144 / 72 = 2 pixels.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
  // Works out to 75, so the unit changes this value as well as the scale factor.
  EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 100.0f * 72.0f / 96.0f);

  // Disabling puts both values back at once. There is no Step before the checks.
  scaler->SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 100.0f);
}

// All inputs are in canvas units or anchor fractions, while the expected corners are in screen
// pixels.
struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 worldMin, worldMax;  // expected screen corners
};

// At 3840 x 2160 with a 1920 x 1080 reference the canvas is 1920 x 1080 units at scale 2, so
// screen pixels are twice the units.
TEST_F(CanvasTest, ChildRectsFollowAnchorsPivotsAndOffsetsUnderAScaledCanvas) {
  Screen::SetResolution(3840, 2160, false);
  Ref<Canvas> canvas = MakeCanvas();
  Ref<CanvasScaler> scaler = canvas->GameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  Step();
  // For the top-right row the pivot lands at (1920 - 10, 1080 - 10) = (1910, 1070). The rect
  // reaches 200 left and 100 down from there, to (1710, 970), and doubling gives (3420, 1940) to
  // (3820, 2140). On a stretched axis sizeDelta is added to the parent's size: 1920 - 40 = 1880
  // units wide, centred on 960, runs from 20 to 1900, or 40 to 3800 in pixels.
  const PlacementCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {1820, 1030},
       {2020, 1130}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40}, {220, 140}},
      {"top-right, pivot 1,1",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 100},
       {3420, 1940},
       {3820, 2140}},
      {"stretched with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {40, 20},
       {3800, 2140}},
      {"stretched width, pivot left",
       {0, 0.5f},
       {1, 0.5f},
       {0, 0.5f},
       {5, 0},
       {-10, 80},
       {10, 1000},
       {3830, 1160}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<RectTransform> rect = MakeRect("R", canvas->Transform());
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.anchoredPosition);
    rect->SetSizeDelta(c.sizeDelta);
    // Read without a Step, so the corners must already reflect the setters above. Corner 0 is the
    // bottom left and corner 2 the top right.
    auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.worldMin.x, 0.01f);
    EXPECT_NEAR(corners[0].y, c.worldMin.y, 0.01f);
    EXPECT_NEAR(corners[2].x, c.worldMax.x, 0.01f);
    EXPECT_NEAR(corners[2].y, c.worldMax.y, 0.01f);
    Object::DestroyImmediate(rect->GameObject());
  }
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCameraViewAtItsPlaneDistance) {
  Ref<Camera> camera = CreateWith<Camera>("Camera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->Transform()->SetPosition({1, 2, -10});
  Ref<Canvas> canvas = MakeCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(4);
  Step();
  auto rect = canvas->Transform().As<RectTransform>();
  // The camera is at z -10 and the plane 4 in front of it, so -10 + 4 = -6.
  EXPECT_NEAR(rect->Position().z, -6, 1e-4f);
  auto corners = rect->GetWorldCorners();
  // Orthographic size is half the view height, so 5 gives a height of 10. The width follows the
  // 1920 x 1080 aspect, about 17.78, which puts the left edge at 1 - 8.89 = -7.89.
  EXPECT_NEAR(corners[2].y - corners[0].y, 10, 1e-3f);
  EXPECT_NEAR(corners[2].x - corners[0].x, 10 * 1920.0f / 1080.0f, 1e-3f);
  EXPECT_NEAR(corners[0].x, 1 - 5 * 1920.0f / 1080.0f, 1e-3f);
  // The rect still measures screen pixels. The canvas fits the view through its scale, not through
  // its size.
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 1920);

  // Without its camera it is laid out as an overlay.
  canvas->SetWorldCamera({});
  Step();
  EXPECT_NEAR(rect->Position().x, 960, 1e-3f);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);
}

TEST_F(CanvasTest, NestedCanvasesFollowTheRootUnlessTheyOverrideSorting) {
  Ref<Canvas> root = MakeCanvas("Root");
  root->SetSortingOrder(3);
  root->SetScaleFactor(2.0f);
  Ref<Canvas> nested = MakeWith<Canvas>("Nested", root->Transform());
  // The order and render mode set here are hidden while the canvas follows its root. The 9 is kept
  // all the same and shows once sorting is overridden.
  nested->SetSortingOrder(9);
  nested->SetRenderMode(RenderMode::WorldSpace);
  EXPECT_FALSE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), root);
  EXPECT_EQ(nested->RenderMode(), RenderMode::ScreenSpaceOverlay);
  EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2.0f);
  EXPECT_EQ(nested->SortingOrder(), 3);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->SortingOrder(), 9);

  // A disabled canvas does not count as a root, so the nested one becomes its own.
  root->SetEnabled(false);
  EXPECT_TRUE(nested->IsRootCanvas());
}

TEST_F(CanvasTest, BadScaleFactorIsRefusedWithAnError) {
  Ref<Canvas> canvas = MakeCanvas();
  canvas->SetScaleFactor(0.0f);
  // NaN compares false with everything, so a plain "zero or less" test would let it through. Each
  // refused call logs its own error and leaves the factor at 1.
  canvas->SetScaleFactor(std::nanf(""));
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
  EXPECT_EQ(CountLog("scale factor must be a positive number", LogType::Error), 2);
}

TEST_F(CanvasTest, CanvasGroupEffectiveValuesWalkUpToIgnoreParentGroups) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<CanvasGroup> outer = MakeWith<CanvasGroup>("Outer", canvas->Transform());
  Ref<CanvasGroup> middle = MakeWith<CanvasGroup>("Middle", outer->Transform());
  Ref<CanvasGroup> inner = MakeWith<CanvasGroup>("Inner", middle->Transform());
  Ref<RectTransform> leaf = MakeRect("Leaf", inner->Transform());
  outer->SetAlpha(0.5f);
  middle->SetAlpha(0.5f);
  inner->SetAlpha(0.8f);
  outer->SetInteractable(false);
  middle->SetBlocksRaycasts(false);
  const GameObject& object = *leaf->GameObject();
  // Alphas multiply along the walk: 0.8 * 0.5 * 0.5 = 0.2. For the two flags a single false is
  // enough, here from Outer and from Middle.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(object), 0.2f);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(object));
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(object));

  // The walk stops at (and counts) a group that ignores its parents.
  middle->SetIgnoreParentGroups(true);
  // Outer is no longer reached, which leaves 0.8 * 0.5 = 0.4 and lifts its interactable block.
  // Middle still counts, so raycasts stay blocked.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(object), 0.4f);
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(object));
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(object));

  // Disabled groups do not count; alpha is clamped.
  middle->SetEnabled(false);
  inner->SetAlpha(3.0f);
  // Disabling Middle also switches off its ignore flag, so the walk reaches Outer again. Inner's 3
  // is clamped to 1, giving 1 * 0.5; unclamped it would be 1.5.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(object), 0.5f);
}

TEST_F(CanvasTest, WillRenderCanvasesRunsAfterTheRebuildAndOnForcedUpdates) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<Image> image = MakeWith<Image>("Image", canvas->Transform());
  int calls = 0;
  bool meshBuilt = false;
  Base::Subscription s = Canvas::WillRenderCanvases().Subscribe([&] {
    ++calls;
    // Sampled inside the callback, since a look at the mesh afterwards could not tell whether the
    // rebuild came before or after it.
    meshBuilt = !image->CanvasRenderer()->GetMesh().vertices.empty();
  });
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(meshBuilt);
  Step();
  EXPECT_EQ(calls, 2);
  // The callback refers to locals of this test, so it must not stay subscribed once they are gone.
  s.Dispose();
}

}  // namespace
}  // namespace Platform::Testing
