// A layer's strokes between the drawing order of the active layer and the completed order:
// the cross-fades through transition copies, the fade of a hidden layer, the hard exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Ref;

class DrawingLayerOrdersTest : public DrawingLayerTest {
 protected:
  // Layer 1 of the picture, second in the completed order: D = 1000, S = -30000. A paint stroke,
  // an erase stroke and a second paint stroke.
  void SetUp() override {
    DrawingLayerTest::SetUp();
    layer = StartLayer({.coef = 2.0f, .layerIndex = 1, .indexAfterCompletion = 2});
    Tap({-2, 1});
    view.eraseMode = true;
    Tap({-1, 1});
    view.eraseMode = false;
    Tap({0, 1});
  }

  std::vector<int> Orders() const {
    std::vector<int> orders;
    for (const auto& line : layer->Lines())
      orders.push_back(line->StrokeRenderer()->SortingOrder());
    return orders;
  }
  std::vector<int> TransitionOrders() const {
    std::vector<int> orders;
    for (const auto& line : layer->Lines())
      orders.push_back(line->TransitionRenderer ? line->TransitionRenderer->SortingOrder() : 0);
    return orders;
  }
  float Alpha(std::size_t i) const {
    return layer->Lines()[i]->Renderer->SharedMaterial()->Color().a;
  }
  float TransitionAlpha(std::size_t i) const {
    return layer->Lines()[i]->TransitionRenderer->SharedMaterial()->Color().a;
  }

  Ref<ContourLayer> layer;
};

TEST_F(DrawingLayerOrdersTest, LeavingCrossFadesTheStrokesIntoTheCompletedOrder) {
  ASSERT_EQ(Orders(), (std::vector<int>{2003, 2002, 2004}));
  EXPECT_EQ(layer->StencilFill255()->SortingOrder(), 2001);
  layer->DeactivateDrawingMode(false);
  EXPECT_EQ(Orders(), (std::vector<int>{-29997, -29998, -29996}));
  EXPECT_EQ(layer->StencilFill255()->SortingOrder(), -30000);
  // Copies stay in the drawing order and fade out over them.
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{2003, 2002, 2004}));
  EXPECT_EQ(layer->Lines()[0]->TransitionRenderer->GameObject()->Name(), "Transition line 0");
  EXPECT_EQ(layer->Lines()[1]->TransitionRenderer->GameObject()->Name(), "Transition erasing 1");
  ASSERT_TRUE(layer->StencilFill255Transition());
  EXPECT_EQ(layer->StencilFill255Transition()->GameObject()->Name(), "StencilFill_255 transition");
  EXPECT_EQ(layer->StencilFill255Transition()->SortingOrder(), 2001);
  EXPECT_FLOAT_EQ(TransitionAlpha(0), 1.0f);
  StepSeconds(0.5f);
  EXPECT_GT(TransitionAlpha(0), 0.0f);
  EXPECT_LT(TransitionAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
  StepSeconds(0.6f);
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(layer->StencilFill255Transition());

  // Back: the copies stay in the completed order while the strokes fade in over them.
  layer->ActivateDrawingMode(nullptr);
  EXPECT_EQ(Orders(), (std::vector<int>{2003, 2002, 2004}));
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{-29997, -29998, -29996}));
  EXPECT_EQ(layer->StencilFill255()->SortingOrder(), 2000);
  EXPECT_EQ(layer->StencilFill255Transition()->SortingOrder(), -30000);
  Step();
  EXPECT_LT(Alpha(2), 0.1f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
  EXPECT_FLOAT_EQ(layer->LinesLastAlpha(), 1.0f);
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(layer->StencilFill255Transition());
}

TEST_F(DrawingLayerOrdersTest, LeavingMidwayThroughTheFadeInStillEndsWithOneSetOfCopies) {
  layer->DeactivateDrawingMode(false);
  StepSeconds(1.1f);
  layer->ActivateDrawingMode(nullptr);
  StepSeconds(0.3f);
  layer->DeactivateDrawingMode(false);
  // The fade-in's end cleaned up its copies before the new ones were made; the fill's copy takes
  // the fill's order of the moment.
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{2003, 2002, 2004}));
  ASSERT_TRUE(layer->StencilFill255Transition());
  EXPECT_EQ(layer->StencilFill255Transition()->SortingOrder(), 2000);
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
  StepSeconds(1.1f);
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(layer->StencilFill255Transition());
}

TEST_F(DrawingLayerOrdersTest, AHiddenLayerFadesOutAndComesBackWithoutCopies) {
  layer->SetIsHidden(true);
  layer->DeactivateDrawingMode(false);
  EXPECT_EQ(Orders(), (std::vector<int>{2003, 2002, 2004}));
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{0, 0, 0}));
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_FLOAT_EQ(layer->LinesLastAlpha(), 0.0f);

  layer->ActivateDrawingMode(nullptr);
  EXPECT_FALSE(layer->IsHidden());
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(layer->StencilFill255Transition());
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
}

TEST_F(DrawingLayerOrdersTest, AHardExitLeavesTheStrokesAsTheyAre) {
  layer->DeactivateDrawingMode(true);
  EXPECT_FALSE(layer->IsDrawingMode());
  EXPECT_EQ(Orders(), (std::vector<int>{2003, 2002, 2004}));
  EXPECT_EQ(TransitionOrders(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(layer->TransitionTweener().IsActive());
}

TEST_F(DrawingLayerOrdersTest, AppearingFadesThePaintInOverFiveSeconds) {
  layer->DeactivateDrawingMode(false);
  StepSeconds(1.1f);
  layer->StartAppearing();
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  StepSeconds(2.5f);
  EXPECT_GT(Alpha(0), 0.0f);
  EXPECT_LT(Alpha(0), 1.0f);
  StepSeconds(2.6f);
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
