/*
 * Checks which images lie under a screen point, in what order they are reported, and which one
 * gets the tap. HitsAt() runs a frame so that canvases are laid out and drawn, then lists the
 * names from front to back; RaycastNames() asks at once and shows changes made since the last
 * frame. Positions and sizes are in pixels, with an image given by its centre, so the expected
 * hits follow from simple edge sums. Order within a canvas comes from drawing order, and between
 * canvases from sorting order and layer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "tests/platform/ui/events/EventsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test a canvas with sorting order 0. Its images carry a PressHandler, so a tap leaves
// a trace in the log as well as a hit in the list.
class GraphicRaycasterTest : public CanvasEventsTest {
 protected:
  void SetUp() override {
    CanvasEventsTest::SetUp();
    // The canvas comes with a GraphicRaycaster, which some tests fetch from it to change its
    // settings.
    canvas = MakeCanvas("Canvas", 0);
  }
  // With a press handler.
  Ref<Image> MakeImage(std::string name, Vector2 center, Vector2 size, Ref<Transform> parent) {
    Ref<Image> image = PlaceImage(std::move(name), center, size, std::move(parent));
    image->GameObject()->AddComponent<PressHandler>();
    return image;
  }
  Ref<Image> MakeImage(std::string name, Vector2 center, Vector2 size) {
    return MakeImage(std::move(name), center, size, canvas->Transform());
  }
  std::vector<std::string> HitsAt(Vector2 screen) {
    Step();  // canvases place their rects and draw
    return RaycastNames(screen);
  }

  Ref<Canvas> canvas;
};

TEST_F(GraphicRaycasterTest, LaterGraphicsAreHitFirstAndTakeTheTap) {
  MakeImage("Back", {500, 500}, {300, 300});
  MakeImage("Front", {550, 500}, {100, 100});
  // Back spans 350 to 650 and Front 500 to 600 across, so x = 550 lies in both and x = 420 in Back
  // alone. Both are reported, but the tap goes to the first hit only.
  EXPECT_THAT(HitsAt({550, 500}), ElementsAre("Front", "Back"));
  EXPECT_THAT(HitsAt({420, 500}), ElementsAre("Back"));
  EXPECT_THAT(HitsAt({900, 900}), IsEmpty());
  TapAt({550, 500});
  EXPECT_THAT(TakeLog(), ElementsAre("Front:Down", "Front:Up", "Front:Click"));
}

TEST_F(GraphicRaycasterTest, AGraphicThatIsNoRaycastTargetLetsThePointerThrough) {
  MakeImage("Back", {500, 500}, {300, 300});
  // It is drawn on top of Back, yet it neither appears in the hits nor stops the tap from reaching
  // Back.
  MakeImage("Decoration", {500, 500}, {100, 100})->SetRaycastTarget(false);
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Back"));
  TapAt({500, 500});
  EXPECT_THAT(TakeLog(), ElementsAre("Back:Down", "Back:Up", "Back:Click"));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsDecideWhetherTheirGraphicsBlock) {
  MakeImage("Back", {500, 500}, {300, 300});
  Ref<GameObject> panel = Panel("Panel", canvas->Transform());
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  MakeImage("Overlay", {500, 500}, {200, 200}, panel->Transform());
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Overlay", "Back"));
  // Takes Overlay out of the hits although the image's own settings are untouched: the group above
  // it decides.
  group->SetBlocksRaycasts(false);
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Back"));
  // A group that ignores its parents decides for itself.
  Ref<GameObject> inner = Panel("Inner", panel->Transform());
  inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  MakeImage("InnerImage", {500, 500}, {50, 50}, inner->Transform());
  // InnerImage answers to its own group, which still blocks, while Overlay stays out because it
  // follows the outer group.
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("InnerImage", "Back"));
}

TEST_F(GraphicRaycasterTest, RectMasksClipHits) {
  Ref<GameObject> viewport = CreateObject("Viewport", canvas->Transform(), true);
  Ref<RectTransform> rect = viewport->Transform().As<RectTransform>();
  // With both anchors in the same corner, the size delta is the full size. The viewport is 200
  // wide around x = 500 and so covers 400 to 600.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetSizeDelta({200, 200});
  rect->SetAnchoredPosition({500, 500});
  viewport->AddComponent<RectMask2D>();
  MakeImage("Row", {300, 100}, {600, 50}, viewport->Transform());  // far past its right edge
  // Row is placed from the viewport's left edge and spans 400 to 1000 on the screen. The point at
  // 550 is inside row and mask; 800 is still on the row but beyond the mask's edge at 600, so it
  // hits nothing.
  EXPECT_THAT(HitsAt({550, 500}), ElementsAre("Row"));
  EXPECT_THAT(HitsAt({800, 500}), IsEmpty());
}

TEST_F(GraphicRaycasterTest, HigherCanvasesComeFirstWhateverTheDepth) {
  Ref<Canvas> popup = MakeCanvas("Popup", 5);
  MakeImage("InPopup", {500, 500}, {100, 100}, popup->Transform());
  // Three overlapping images give the base canvas more depth than the popup has; the popup's
  // higher sorting order must still win.
  for (int i = 0; i < 3; ++i) MakeImage("Deep" + std::to_string(i), {500, 500}, {100, 100});
  std::vector<std::string> hits = HitsAt({500, 500});
  // Asserted rather than expected, because front() and back() on an empty vector are undefined.
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits.front(), "InPopup");

  // With equal orders, the canvas drawn later (its sorting layer is in front) comes first.
  SortingLayer::Define({"Default", "Front"});
  // Levels the orders at 0, which leaves the sorting layer to decide. InPopup stays in Default and
  // drops to the end, while Deep2, the last image made in the base canvas, moves to the front.
  popup->SetSortingOrder(0);
  canvas->SetSortingLayerName("Front");
  hits = HitsAt({500, 500});
  EXPECT_EQ(hits.front(), "Deep2");
  EXPECT_EQ(hits.back(), "InPopup");
}

TEST_F(GraphicRaycasterTest, ANestedCanvasRaycastsItsOwnGraphics) {
  MakeImage("Back", {500, 500}, {300, 300});
  Ref<Canvas> nested = MakeCanvas("Nested", 10, canvas->Transform());
  // Lets the nested canvas sort by its own order of 10 instead of following its parent.
  nested->SetOverrideSorting(true);
  Ref<RectTransform> nestedRect = nested->Transform().As<RectTransform>();
  // Anchors from corner to corner with no size delta stretch the nested rect over its parent, so
  // {500, 500} means the same point in both canvases.
  nestedRect->SetAnchorMin({0, 0});
  nestedRect->SetAnchorMax({1, 1});
  nestedRect->SetSizeDelta({0, 0});
  MakeImage("List", {500, 500}, {100, 100}, nested->Transform());
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("List", "Back"));
  // List vanishes from the hits altogether: the parent canvas's raycaster does not take over the
  // graphics of a nested canvas.
  nested->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Back"));
}

TEST_F(GraphicRaycasterTest, GraphicsFacingAwayAreSkipped) {
  Ref<Image> flipped = MakeImage("Flipped", {500, 500}, {100, 100});
  // Half a turn about the vertical axis leaves the image covering the same pixels but shows its
  // back, so only the facing test can reject it.
  flipped->Transform()->SetLocalEulerAngles({0, 180, 0});
  EXPECT_THAT(HitsAt({500, 500}), IsEmpty());
  canvas->GetComponent<GraphicRaycaster>()->SetIgnoreReversedGraphics(false);
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Flipped"));
}

// Hits follow the graphic at once, before any frame: moved, turned in the screen's plane (the
// box around its corners holds more than the graphic), tilted out of it, resized or padded.
TEST_F(GraphicRaycasterTest, AGraphicIsHitWhereItIsNowWithinTheFrame) {
  Ref<Image> tile = MakeImage("Tile", {500, 500}, {100, 100});
  EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Tile"));
  // Tile now spans 750 to 850 across and 450 to 550 up. No frame runs from here on, so each query
  // has to work from the current transform.
  tile->RectTransform()->SetAnchoredPosition({800, 500});
  EXPECT_THAT(RaycastNames({500, 500}), IsEmpty());
  EXPECT_THAT(RaycastNames({845, 545}), ElementsAre("Tile"));
  EXPECT_THAT(RaycastNames({860, 500}), IsEmpty());

  // As a diamond, Tile reaches 50 * 1.414 = 70.7 along the axes. The old corner point is 45 + 45 =
  // 90 away by that measure and falls outside, while 60 to the right is now inside.
  tile->Transform()->SetLocalEulerAngles({0, 0, 45});
  EXPECT_THAT(RaycastNames({845, 545}), IsEmpty());
  EXPECT_THAT(RaycastNames({860, 500}), ElementsAre("Tile"));

  // Tilted 60 degrees about the vertical: half as wide on the screen.
  tile->Transform()->SetLocalEulerAngles({0, 60, 0});
  // Half the width is 50 * cos 60 = 25, which puts the right edge at 825, between the two points
  // tried.
  EXPECT_THAT(RaycastNames({820, 500}), ElementsAre("Tile"));
  EXPECT_THAT(RaycastNames({830, 500}), IsEmpty());

  tile->Transform()->SetLocalEulerAngles({0, 0, 0});
  // A width of 300 spans 650 to 950. The padding of -50 then moves the left edge of the target to
  // 600 and brings 640 inside.
  tile->RectTransform()->SetSizeDelta({300, 100});
  EXPECT_THAT(RaycastNames({940, 500}), ElementsAre("Tile"));
  EXPECT_THAT(RaycastNames({640, 500}), IsEmpty());
  tile->SetRaycastPadding({-50, 0, 0, 0});  // a wider target to the left
  EXPECT_THAT(RaycastNames({640, 500}), ElementsAre("Tile"));
}

TEST_F(GraphicRaycasterTest, TheUIComesBeforeTwoDimensionalCollidersBehindIt) {
  Ref<Camera> camera = CreateWith<Camera>("Main Camera");
  camera->GameObject()->SetTag("MainCamera");
  camera->SetOrthographic(true);
  camera->Transform()->SetPosition({0, 0, -10});
  camera->GameObject()->AddComponent<Physics2DRaycaster>();
  Ref<GameObject> sprite = CreateObject("Sprite");
  sprite->AddComponent<BoxCollider2D>();
  sprite->AddComponent<PressHandler>();
  // The sprite sits at the world origin; projecting it gives the pixel on which the button has to
  // be centred to cover it.
  const Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
  const Vector2 spriteOnScreen(s.x, s.y);
  MakeImage("Button", spriteOnScreen, {40, 40});

  EXPECT_THAT(HitsAt(spriteOnScreen), ElementsAre("Button", "Sprite"));
  // 35 pixels to the side is past the button's half width of 20 but still on the sprite's
  // collider, so the sprite is hit alone.
  EXPECT_THAT(HitsAt(spriteOnScreen + Vector2(35, 0)), ElementsAre("Sprite"));
  TapAt(spriteOnScreen);
  EXPECT_THAT(TakeLog(), ElementsAre("Button:Down", "Button:Up", "Button:Click"));
}

TEST_F(GraphicRaycasterTest, ACameraCanvasIsSeenThroughItsCamera) {
  Ref<Camera> camera = CreateWith<Camera>("UICamera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.4f);
  camera->SetDepth(3);
  // Well off the origin, so the image is found at the screen's centre only if the ray goes through
  // this camera.
  camera->Transform()->SetPosition({100, 0, -10});
  Ref<Canvas> cameraCanvas = MakeCanvas("CameraCanvas", 0);
  cameraCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  cameraCanvas->SetWorldCamera(camera);
  cameraCanvas->SetPlaneDistance(5);
  MakeImage("Seen", {960, 540}, {100, 100}, cameraCanvas->Transform());
  EXPECT_EQ(cameraCanvas->GetComponent<GraphicRaycaster>()->EventCamera(), camera);
  // The fixture's canvas was given no camera, and its raycaster reports none.
  EXPECT_FALSE(canvas->GetComponent<GraphicRaycaster>()->EventCamera());

  Step();
  auto data = std::make_shared<PointerEventData>(system);
  data->SetPosition({960, 540});
  std::vector<RaycastResult> results;
  // Called directly instead of through HitsAt() because the test needs the distance, not just the
  // names.
  system->RaycastAll(*data, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].gameObject->Name(), "Seen");
  EXPECT_NEAR(results[0].distance, 4.7f, 1e-3f);  // plane distance less the near plane
  data->SetPosition({960 + 60, 540});
  // Replaces the contents of results: the earlier hit is gone, as 60 pixels off centre is past the
  // image's half width of 50.
  system->RaycastAll(*data, results);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Platform::Testing
