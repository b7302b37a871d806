// The picture view's two camera zooms, and the zooms a layer asks for when it becomes active.
#include <gtest/gtest.h>

#include <vector>

#include "games/colouring/layers/ArtgameCameraZoom.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/testing/SetField.h"
#include "platform/tween/Tween.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Vector3;

class DrawingLayerCameraTest : public DrawingLayerTest {
 protected:
  // The tests pass this same pair to each StartZoom call, which is how a new zoom gets hold of the
  // one still running.
  Platform::Tween ortho, move;
  int ends = 0;
};

// The rectangle from (2, 1) to (6, 4) is 3 high, so the orthographic size ends at half of that,
// 1.5. Its middle (4, 2.5) becomes the camera position, and z stays at -10.
TEST_F(DrawingLayerCameraTest, AZoomToARectangleFitsItsHeightWithAnInOutCubicEase) {
  ArtgameCameraZoom::StartZoom(camera, ortho, move, {2, 1}, {6, 4}, 1.0f, [this] { ++ends; });
  StepSeconds(0.25f);
  // In-out cubic at a quarter: 4 × 0.25³ of the way from 5 to 1.5.
  EXPECT_NEAR(camera->OrthographicSize(), 5.0f - 3.5f * 0.0625f, 0.02f);
  StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1.5f);
  EXPECT_EQ(camera->Transform()->Position(), (Vector3{4, 2.5f, -10}));
  EXPECT_EQ(ends, 1);
}

TEST_F(DrawingLayerCameraTest, ANewZoomStopsTheRunningOneWithoutItsCallback) {
  int firstEnds = 0;
  ArtgameCameraZoom::StartZoom(camera, ortho, move, {2, 1}, {6, 4}, 1.0f, [&] { ++firstEnds; });
  StepSeconds(0.5f);
  ArtgameCameraZoom::StartZoom(camera, ortho, move, 5.0f, Vector3{0, 0, -10}, 0.5f,
                               [this] { ++ends; });
  // By now 1.1 seconds have passed since the first zoom began, beyond its 1.0 second length. A
  // zero in firstEnds therefore means its callback was dropped, not that it was still to come.
  StepSeconds(0.6f);
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
  EXPECT_EQ(camera->Transform()->Position(), (Vector3{0, 0, -10}));
}

TEST_F(DrawingLayerCameraTest, ALayerWithCameraBoundsZoomsToThemAndTheNextZoomsBack) {
  auto zoomed = AddLayer({.layerIndex = 0});
  auto boundsObject = CreateObject("CameraBounds", zoomed->Transform());
  boundsObject->Transform()->SetPosition({1, 2, 0});
  auto bounds = boundsObject->AddComponent<Platform::BoxCollider2D>();
  bounds->SetSize({4, 2});
  bounds->SetOffset({0.5f, 0});
  Platform::Testing::SetField(zoomed, "_cameraBounds", bounds);
  // Taken when the layer is enabled.
  zoomed->GameObject()->SetActive(false);
  // AddLayer has already enabled the layer once with the field still empty, so it has to be
  // switched off and on for the new bounds to be picked up.
  zoomed->GameObject()->SetActive(true);
  EXPECT_FALSE(bounds->Enabled());
  auto plain = AddLayer({.layerIndex = 1});
  auto other = AddLayer({.layerIndex = 2});

  zoomed->ActivateDrawingMode(nullptr);
  // Neither this layer nor the one passed in has camera bounds, so no zoom is asked for. That is
  // why three activations leave two entries in view.zooms.
  other->ActivateDrawingMode(plain.Get());
  plain->ActivateDrawingMode(zoomed.Get());
  ASSERT_EQ(view.zooms.size(), 2u);
  EXPECT_TRUE(view.zooms[0].toRectangle);
  // The box centre is (1, 2) plus the offset (0.5, 0), and half its size is (2, 1), which gives
  // the corners (-0.5, 1) and (3.5, 3).
  EXPECT_EQ(view.zooms[0].bottomLeft, (Platform::Vector2{-0.5f, 1}));
  EXPECT_EQ(view.zooms[0].topRight, (Platform::Vector2{3.5f, 3}));
  EXPECT_FLOAT_EQ(view.zooms[0].duration, 0.5f);
  EXPECT_FALSE(view.zooms[1].toRectangle);
  EXPECT_FLOAT_EQ(view.zooms[1].orthoSize, 5.0f);
  EXPECT_EQ(view.zooms[1].position, (Vector3{0, 0, -10}));
  EXPECT_FLOAT_EQ(view.zooms[1].duration, 0.5f);
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
