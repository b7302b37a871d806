// The tracing layer under a scripted finger: strokes, coverage, completion, limits, draw orders.
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/alphabet/drawing/TracingFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

using Platform::Vector2;

// Each stamp is a quad of four vertices of its own, so the vertex count divided by 4 is the number
// of stamps merged into the batch.
int QuadCount(const Platform::Ref<Platform::MeshRenderer>& renderer) {
  return renderer->GetComponent<Platform::MeshFilter>()->SharedMesh()->VertexCount() / 4;
}

// Watches a single layer through both of its completion channels, with the pointer driven by the
// fixture.
class TracingLayerTest : public TracingTest {
 protected:
  // Subscribes after Start(), when the layer is already in drawing mode because Build() used no
  // start delay. The counters are not reset here, so a test that calls this more than once must
  // clear them itself.
  void BuildOne(LayerSpec spec = Spec({kTop})) {
    Build({spec});
    Start();
    layer = Layer(0);
    layer->Complete().Subscribe([this](AlphabetDrawingLayerComponent&) { ++completions; });
    layer->OnCompleted().AddListener([this] { ++slotCalls; });
  }

  Platform::Ref<AlphabetDrawingLayerComponent> layer;
  int completions = 0;
  int slotCalls = 0;
};

TEST_F(TracingLayerTest, ActivationBuildsSamplesOutlinesCollidersMasksAndTheFill) {
  BuildOne();
  ASSERT_TRUE(layer->IsDrawingMode());
  // Length 6 at 0.25 per sample: 24 sections, 25 samples, one capsule per section.
  EXPECT_EQ(layer->ContourPointsTotalCount(), 25);
  EXPECT_EQ(layer->Colliders().size(), 24u);
  const auto& capsule = layer->Colliders()[0];
  EXPECT_EQ(capsule->GameObject()->Name(), "Layer0 Line Collider 1");
  EXPECT_EQ(capsule->GameObject()->Layer(), kContourLayer);
  // Half of the 0.5 stroke width plus the 0.35 outline width gives 0.6, so a finger counts as on
  // the path up to 0.6 from its centre line.
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f * 0.5f + 0.35f);
  EXPECT_EQ(capsule->Direction(), 2);
  ASSERT_EQ(layer->Renderers().size(), 1u);
  EXPECT_EQ(layer->Renderers()[0]->SortingOrder(), 1002);
  ASSERT_EQ(layer->StencilMaskRenderers().size(), 1u);
  const auto mask = layer->StencilMaskRenderers()[0];
  EXPECT_EQ(mask->GameObject()->Name(), "Line stencil Mask 0");
  // The mask needs 0 and the fill 255 from the same source material. Each therefore has to hold
  // its own instance, or the value set last would apply to both.
  EXPECT_EQ(mask->Material()->GetInt("_StencilMask"), 0);
  // The full width of the mask equals the capsule's radius, 0.6, so the band that accepts touches
  // is twice as wide as the band that shows ink.
  EXPECT_FLOAT_EQ(
      Platform::Ref<Platform::LineRenderer>(dynamic_cast<Platform::LineRenderer*>(mask.Get()))
          ->WidthMultiplier(),
      0.6f);
  // 30 per section over 0.25: 121 points.
  EXPECT_EQ(Platform::Ref<Platform::LineRenderer>(dynamic_cast<Platform::LineRenderer*>(mask.Get()))
                ->PositionCount(),
            121);
  ASSERT_TRUE(layer->StencilFill255());
  EXPECT_EQ(layer->StencilFill255()->GameObject()->Name(), "StencilFill_255");
  EXPECT_EQ(layer->StencilFill255()->Material()->GetInt("_StencilMask"), 255);
  EXPECT_EQ(maskMaterial->GetInt("_StencilMask"), 255);  // the shared asset keeps its default
  // The fill spans the bounds box, 8 by 7 about the origin.
  const auto fillMesh = layer->StencilFill255()->GetComponent<Platform::MeshFilter>()->SharedMesh();
  EXPECT_EQ(fillMesh->Bounds().Min(), (Platform::Vector3{-4, -3.5f, 0}));
  EXPECT_EQ(fillMesh->Bounds().Max(), (Platform::Vector3{4, 3.5f, 0}));
  // The outline fades in over a second.
  EXPECT_FLOAT_EQ(layer->Renderers()[0]->Material()->Color().a, 0.0f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(layer->Renderers()[0]->Material()->Color().a, 1.0f);
}

TEST_F(TracingLayerTest, ATapOnThePathLeavesOneStamp) {
  BuildOne();
  // This point is 0.1 from the sample at 0, 0.15 from the one at 0.25 and 0.35 from the one at
  // -0.25, so two samples lie within reach of the brush.
  Tap({0.1f, 1});
  ASSERT_EQ(layer->Lines().size(), 1u);
  const auto& line = *layer->Lines()[0];
  // On release the live stamps are merged into one batched renderer. `Renderer` is therefore set
  // and `MeshRenderers` is empty once the tap is over.
  ASSERT_TRUE(line.Renderer);
  EXPECT_TRUE(line.MeshRenderers.empty());
  EXPECT_EQ(QuadCount(line.Renderer), 1);
  EXPECT_EQ(line.Renderer->GameObject()->Name(), "Drawline batched 0");
  EXPECT_NEAR(line.Points.front().x, 0.1f, 1e-3f);
  EXPECT_NEAR(line.Points.front().y, 1.0f, 1e-3f);
  // The brush (the stroke width) paints the samples closer than 0.25: those at 0 and 0.25.
  EXPECT_EQ(layer->Coverage().PaintedCount(), 2);
  EXPECT_FALSE(layer->IsDrawingLine());
}

TEST_F(TracingLayerTest, ATapOffThePathDrawsNothing) {
  BuildOne();
  // Two units above the path, well outside the 0.6 radius of its colliders.
  Tap({0, 3});
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_EQ(layer->Coverage().PaintedCount(), 0);
}

TEST_F(TracingLayerTest, ADragAlongTheCurvePaintsItAndCompletesAfterTheRelease) {
  BuildOne();
  // The finger stays down at the end of the path, so the state during a stroke can be checked
  // before the release.
  Drag(kTop, 0.2f, false);
  EXPECT_EQ(layer->Coverage().PaintedCount(), 25);
  ASSERT_EQ(layer->Lines().size(), 1u);
  // While the finger is down the stroke's stamps are live, 0.25 apart.
  EXPECT_GE(layer->Lines()[0]->MeshRenderers.size(), 23u);
  // Holding anywhere keeps completion back.
  StepSeconds(2.0f);
  EXPECT_EQ(completions, 0);
  Release();
  EXPECT_TRUE(layer->Lines()[0]->MeshRenderers.empty());
  // The first point, then one every 0.25 short of the end.
  EXPECT_EQ(QuadCount(layer->Lines()[0]->Renderer), 24);
  // The delay counts from the release: 0.4 seconds is still short of 0.5, and the next 0.2 crosses
  // it.
  StepSeconds(0.4f);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(slotCalls, 1);
  EXPECT_TRUE(layer->IsCompleted());
  EXPECT_FALSE(layer->IsDrawingMode());
  // The colliders go at once, the outline after its fade; the strokes, masks and fill stay.
  Step();
  EXPECT_TRUE(layer->Colliders().empty());
  StepSeconds(1.1f);
  EXPECT_TRUE(layer->Renderers().empty());
  EXPECT_TRUE(layer->Lines()[0]->Renderer);
  EXPECT_TRUE(layer->StencilMaskRenderers()[0]);
  EXPECT_TRUE(layer->StencilFill255());
}

TEST_F(TracingLayerTest, TooLittleCoverageNeverCompletes) {
  struct Case {
    const char* name;
    float coef;
    std::vector<Vector2> drag;
  };
  // The half drag covers the samples from -3 to 0, 13 of 25 or 0.52, which is below 0.6. In the
  // second case all 25 samples are covered, yet a coefficient of 1.0 is still not satisfied.
  for (const Case& c : {Case{"half of the path", 0.6f, {{-3, 1}, {0, 1}}},
                        Case{"all of it at the code default", 1.0f, kTop}}) {
    // The counter belongs to the fixture and outlives one round of the loop.
    completions = 0;
    BuildOne(Spec({kTop}, {}, c.coef));
    Drag(c.drag);
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 0) << c.name;
    EXPECT_TRUE(layer->IsDrawingMode()) << c.name;
    // The old layer still listens to the same pointer and counts into the same `completions`, so
    // it has to be gone before the next template is built.
    Platform::Object::Destroy(root);
    Step();
  }
}

TEST_F(TracingLayerTest, AnExtraAreaMustBeTouchedHoweverMuchIsCovered) {
  // A square of side 0.6 centred on (0, -2). The path lies at y = 1, so a drag along it cannot
  // touch the square by accident.
  const std::vector<Vector2> dot{{-0.3f, -2.3f}, {0.3f, -2.3f}, {0.3f, -1.7f}, {-0.3f, -1.7f}};
  BuildOne(Spec({kTop}, {dot}));
  ASSERT_EQ(layer->ShapeIsPainted(), std::vector<bool>{false});
  Drag(kTop);
  StepSeconds(1.0f);
  EXPECT_EQ(completions, 0);
  // Coverage from the earlier drag is kept, so touching the area meets the last open condition and
  // the 0.5 second delay can run out.
  Tap({0, -2});
  EXPECT_EQ(layer->ShapeIsPainted(), std::vector<bool>{true});
  StepSeconds(0.6f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TracingLayerTest, LeavingThePathEndsTheStrokeAndComingBackStartsAnother) {
  BuildOne();
  // The detour rises to y = 3, beyond the 0.6 reach of the colliders, and returns to the path two
  // units further on.
  Drag({{-3, 1}, {-1, 1}, {-1, 3}, {1, 3}, {1, 1}, {3, 1}});
  ASSERT_EQ(layer->Lines().size(), 2u);
  EXPECT_EQ(layer->Lines()[1]->Index, 1);
  // The second stroke's start is searched from the previous frame's pointer, off the path.
  EXPECT_GT(layer->Lines()[1]->Points.front().y, 1.0f);
  // Only what the finger passed over on the path is painted: not the samples between -1 and 1.
  EXPECT_LT(layer->Coverage().PaintedCount(), 25);
  // The two stretches on the path hold 9 samples each, from -3 to -1 and from 1 to 3. The bound of
  // 16 leaves room for a couple lost where the finger leaves and returns.
  EXPECT_GE(layer->Coverage().PaintedCount(), 16);
}

TEST_F(TracingLayerTest, StrokesPastTheLimitAreNotDrawnButStillHoldCompletionBack) {
  // Has to be set before BuildOne(), which passes `config` to the controller.
  config._maxLinesCountPerLayer = 3;
  // One painted sample is 1 of 25, or 0.04, which already exceeds 0.01. Coverage is thus met from
  // the first stroke, and only the 0.2 second delay and a held finger can hold completion back.
  BuildOne(Spec({kTop}, {}, 0.01f, 0.2f));
  for (float x : {-2.0f, -1.0f, 0.0f}) {
    pointer->Press(Screen({x, 1}));
    Step();
    pointer->Release();
    Step();
  }
  EXPECT_EQ(layer->Lines().size(), 3u);
  EXPECT_TRUE(layer->IsMaxLinesCount());
  // Shorter than the 0.2 second delay, so the layer is still in drawing mode when the fourth press
  // comes.
  StepSeconds(0.1f);
  pointer->Press(Screen({2, 1}));
  Step();
  EXPECT_EQ(layer->Lines().size(), 3u);
  // The stroke past the limit adds no line but still counts as being drawn, and this is what
  // blocks completion below even though 0.5 seconds is more than the delay.
  EXPECT_TRUE(layer->IsDrawingLine());
  StepSeconds(0.5f);
  EXPECT_EQ(completions, 0);
  Release();
  StepSeconds(0.3f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TracingLayerTest, TheThousandAndFirstStrokeIsNotDrawn) {
  // Coverage cannot reach a coefficient of 2, so the layer stays in drawing mode through all the
  // taps.
  BuildOne(Spec({kTop}, {}, 2.0f));
  ASSERT_EQ(config.MaxLinesCountPerLayer(), 1000);
  // The taps run from x = -2.5 to 2.5 in steps of 0.005, so each one lands on the path, which
  // spans -3 to 3.
  for (int i = 0; i < 1001; ++i) Tap({-2.5f + 0.005f * static_cast<float>(i), 1});
  EXPECT_EQ(layer->Lines().size(), 1000u);
}

TEST_F(TracingLayerTest, PiecesTakeTheirDrawOrders) {
  // Layer 1 of two, placed first in the after-completion order: L = 1, S = -32000.
  Build({Spec({kTop}), Spec({kBottom}, {{{2, -3}, {3, -3}, {3, -2}}})}, {1, 0});
  Start();
  layer = Layer(1);
  // Layer 1 takes strokes only once layer 0 has completed, so the upper path is traced first.
  Drag(kTop);
  StepSeconds(0.6f);  // the first layer completes; the second takes over
  ASSERT_TRUE(layer->IsDrawingMode());
  EXPECT_EQ(layer->StartingSortingOrderAfterCompletion(), -32000);
  EXPECT_EQ(Layer(0)->StartingSortingOrderAfterCompletion(), -31000);
  // The finger is held down on purpose: a live stamp exists only until the release merges it into
  // the batch.
  pointer->Press(Screen({0, -1}));
  Step();
  ASSERT_EQ(layer->Lines().size(), 1u);
  struct Case {
    const char* piece;
    int order, expected;
  };
  // The outline is at 1002 for layer 0 as well, so it does not move with the layer. The stencil
  // fill, masks and stamps sit at 1000 * (L + 1) plus 1, 2 and 3, which for L = 1 gives 2001 to
  // 2003. The fill has to come before the masks, and the masks before the ink.
  const std::vector<Case> cases = {
      {"outline", layer->Renderers()[0]->SortingOrder(), 1002},
      {"shape fill", layer->Renderers()[1]->SortingOrder(), 1003},
      {"stencil fill", layer->StencilFill255()->SortingOrder(), 2001},
      {"path mask", layer->StencilMaskRenderers()[0]->SortingOrder(), 2002},
      {"shape mask", layer->StencilMaskRenderers()[1]->SortingOrder(), 2002},
      {"live stamp", layer->Lines()[0]->MeshRenderers[0]->SortingOrder(), 2003},
  };
  for (const Case& c : cases) EXPECT_EQ(c.order, c.expected) << c.piece;
  EXPECT_EQ(layer->Renderers()[1]->GameObject()->Name(), "Shape render0");
  EXPECT_EQ(layer->StencilMaskRenderers()[1]->GameObject()->Name(), "Shape stencil Mask 0");
  Release();
  // The batch takes over the order of the live stamps, so the ink does not change depth on
  // release.
  EXPECT_EQ(layer->Lines()[0]->Renderer->SortingOrder(), 2003);
  // Strokes keep their offset of 3 above the layer's base after completion: -32000 + 3 = -31997.
  EXPECT_EQ(layer->GetLineSortingOrderWhenCompleted(0), -31997);
  EXPECT_EQ(layer->SilhouetteSortingOrder(), 1001);
}

TEST_F(TracingLayerTest, AStrokeKeepsTheColourItWasDrawnWith) {
  BuildOne();
  const Platform::Color first = layer->CurrentDrawColor();
  EXPECT_NE(std::find(pencils.begin(), pencils.end(), first), pencils.end());
  Tap({-2, 1});
  layer->SetCurrentDrawColor({0.5f, 0.5f, 0.5f, 1});
  Tap({2, 1});
  ASSERT_EQ(layer->Lines().size(), 2u);
  EXPECT_EQ(layer->Lines()[0]->Renderer->SharedMaterial()->Color(), first);
  EXPECT_EQ(layer->Lines()[1]->Renderer->SharedMaterial()->Color(),
            (Platform::Color{0.5f, 0.5f, 0.5f, 1}));
  // Each stroke needs a material of its own, otherwise picking a new colour would also repaint the
  // earlier strokes.
  EXPECT_NE(layer->Lines()[0]->Renderer->SharedMaterial(),
            layer->Lines()[1]->Renderer->SharedMaterial());
}

TEST_F(TracingLayerTest, InitializeDropsTheStrokesButKeepsCoverageAndTheEverCompletedFlag) {
  // With a delay of 0 the layer completes by the end of the release step inside Drag(), so no
  // further wait is needed.
  BuildOne(Spec({kTop}, {}, 0.6f, 0.0f));
  Drag(kTop);
  ASSERT_EQ(completions, 1);
  // Held separately because Initialize() empties the line list, after which the batch could no
  // longer be reached to check that it was destroyed.
  auto batch = layer->Lines()[0]->Renderer->GameObject();
  layer->Initialize(informer.Get(), 0, 0);
  Step();
  EXPECT_FALSE(batch);
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_FALSE(layer->IsCompleted());
  EXPECT_TRUE(layer->WasCompleted());
  EXPECT_EQ(layer->Coverage().PaintedCount(), 25);
  // The last argument of Initialize() is the place in the order, here 0, so the base is -32000.
  EXPECT_EQ(layer->StartingSortingOrderAfterCompletion(), -32000);
}

TEST_F(TracingLayerTest, ALayerWithStrokesActivatedAgainFadesThemBackIntoTheDrawingOrders) {
  // The zero delay lets layer 0 complete within its drag. Its place in the order is 1, which gives
  // it the base of -31000 that shows up in the copies below.
  Build({Spec({kTop}, {}, 0.6f, 0.0f), Spec({kBottom})}, {1, 0});
  Start();
  layer = Layer(0);
  Drag(kTop);
  ASSERT_EQ(informer->CurrentLayerIndex(), 1);
  // Copied before the reactivation, as the reference for the colour that the fade has to restore,
  // alpha included.
  const Platform::Color ink = layer->Lines()[0]->Color;

  informer->ActivateLayerDrawing(0);
  ASSERT_TRUE(layer->IsDrawingMode());
  const auto& batch = layer->Lines()[0]->Renderer;
  EXPECT_EQ(batch->SortingOrder(), 1003);
  // Back to drawing, the fill sits one below its place while drawing fresh.
  EXPECT_EQ(layer->StencilFill255()->SortingOrder(), 1000);
  std::vector<Platform::Ref<Platform::GameObject>> copies;
  for (const auto& child : layer->GetComponentsInChildren<Platform::Renderer>()) {
    const std::string name = child->GameObject()->Name();
    // The suffix is 11 characters long, so the size test asks for a name in front of it. Copies
    // are collected in hierarchy order, and the checks below rely on the fill coming before the
    // mask.
    if (name.size() > 11 && name.ends_with(" transition")) copies.push_back(child->GameObject());
  }
  ASSERT_EQ(copies.size(), 2u);  // the fill's and the path mask's
  EXPECT_EQ(copies[0]->Name(), "StencilFill_255 transition");
  // The fill's copy stays at the layer's base after completion, -31000, while the fill itself is
  // already at 1000. The mask's copy takes 1001, the order where the mask itself is found once the
  // fade is over.
  EXPECT_EQ(copies[0]->GetComponent<Platform::MeshRenderer>()->SortingOrder(), -31000);
  EXPECT_EQ(copies[1]->Name(), "Line stencil Mask 0 transition");
  EXPECT_EQ(copies[1]->GetComponent<Platform::LineRenderer>()->SortingOrder(), 1001);
  // The strokes come back from nothing over _toDrawingDuration.
  Step();
  EXPECT_LT(batch->SharedMaterial()->Color().a, 0.5f);
  StepSeconds(1.1f);
  EXPECT_EQ(batch->SharedMaterial()->Color(), ink);
  // The copies last only for the fade and are gone after its one second.
  EXPECT_FALSE(copies[1]);
  EXPECT_EQ(layer->StencilMaskRenderers()[0]->SortingOrder(), 1001);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
