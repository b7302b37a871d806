// One finger stroke: stamp rotations, stamp spacing along the path, live stamps and the batch.
#include "games/common/strokes/Line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Common {
namespace {

using Platform::Vector2;
using Platform::Vector3;

// The layer stands away from the origin, at (1, 2, 0), so mixing up world and layer coordinates
// would move the stamps and fail the position checks.
class StrokeLineTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    layer = CreateObject("Layer");
    layer->Transform()->SetPosition({1.0f, 2.0f, 0.0f});
    material = Platform::Material::Create(Platform::Ref<Platform::Shader>());
    material->SetName("Ink");
  }
  // Only the step and the width vary between tests. The colour is always red, which the material
  // check relies on.
  Line MakeLine(float step = 1.0f, float width = 0.5f) {
    return Line(layer->Transform(), Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}, 3,
                {.Width = width, .MeshPointStep = step, .MaterialTemplate = material});
  }

  Platform::Ref<Platform::GameObject> layer;
  // The template handed to every line; a line must work on its own instance and leave this one
  // unchanged.
  Platform::Ref<Platform::Material> material;
};

// The angle is k × k × 10000 in 32-bit arithmetic, then the remainder by 360. For k = 1, 10000
// leaves 280. For k = 464 the product 2152960000 wraps to −2142007296, whose remainder is −96.
// Computing in 64 bits would change the angles from there on.
TEST(StrokeLineAngle, WrapsIn32BitsAndKeepsTheDividendsSign) {
  struct Case {
    int k;
    float degrees;
  };
  // 464 × 464 × 10000 no longer fits in 32 bits.
  for (const Case& c : {Case{0, 0}, Case{1, 280}, Case{2, 40}, Case{3, 0}, Case{463, 160},
                        Case{464, -96}, Case{465, -256}, Case{1000, 128}})
    EXPECT_EQ(Line::StampAngle(c.k), c.degrees) << "k " << c.k;
}

TEST_F(StrokeLineTest, VisualPointsLieOneStepApartAndContinueFromTheLastOne) {
  Line line = MakeLine(1.0f);
  line.Points = {{0, 0}, {2.5f, 0}};
  // With a step of 1 on a path 2.5 long, points fall at 1 and 2; the next, at 3, lies beyond the
  // end. The start itself is not returned.
  EXPECT_EQ(line.GenerateVisualPoints(), (std::vector<Vector2>{{1, 0}, {2, 0}}));
  EXPECT_FLOAT_EQ(line.LastMeshPointDist(), 2.0f);
  // Round a corner: the path length counts from the first point on every call.
  line.Points.push_back({2.5f, 1.5f});
  // The last distance was 2, so the next is 3: the first 2.5 use up the horizontal part and the
  // remaining 0.5 goes up the second one.
  EXPECT_EQ(line.GenerateVisualPoints(), (std::vector<Vector2>{{2.5f, 0.5f}}));
  // The path is 4 long: a stamp exactly at its end is not past it.
  EXPECT_FLOAT_EQ(line.LastMeshPointDist(), 3.0f);
  // The remembered distance is still 3 and the next, 4, is still not inside the path, so calling
  // again without new points adds nothing.
  EXPECT_TRUE(line.GenerateVisualPoints().empty());
}

TEST_F(StrokeLineTest, StampsShareOneMaterialInstanceColouredAndMaskedAtZero) {
  Line line = MakeLine();
  // Places stamp 0 at the start; GenerateDrawingLine only adds those further along. On the path of
  // length 2 below that is one more, at distance 1, which makes two.
  line.CreatePoint({3, 4}, 1003);
  line.Points = {{3, 4}, {5, 4}};
  line.GenerateDrawingLine(1003);
  ASSERT_EQ(line.MeshRenderers.size(), 2u);
  EXPECT_EQ(line.GeneratedPointsCount(), 2);
  const auto& first = line.MeshRenderers[0];
  const auto& second = line.MeshRenderers[1];
  // One shared instance lets a single colour or mask change reach all stamps of the stroke.
  EXPECT_EQ(first->SharedMaterial(), second->SharedMaterial());
  EXPECT_NE(first->SharedMaterial(), material);
  EXPECT_EQ(first->SharedMaterial()->Color(), (Platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(first->SharedMaterial()->GetInt("_StencilMask"), 0);
  EXPECT_EQ(material->GetInt("_StencilMask"), 0);  // the template itself is left alone
  EXPECT_EQ(first->SortingOrder(), 1003);
  EXPECT_EQ(first->GetComponent<Platform::MeshFilter>()->SharedMesh(), Line::QuadMesh());
  const auto transform = second->Transform();
  EXPECT_EQ(transform->Parent(), layer->Transform());
  // The layer's own offset of (1, 2) does not appear here, so the points of a line are world
  // positions even though the stamps are children of the layer.
  EXPECT_EQ(transform->Position(), (Vector3{4, 4, 0}));
  EXPECT_EQ(transform->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_NEAR(transform->LocalEulerAngles().z, Line::StampAngle(1), 1e-3f);
}

TEST_F(StrokeLineTest, CompletingMergesTheStampsIntoOneBatchWhereTheStampsWere) {
  Line line = MakeLine(1.0f, 0.5f);
  // Starts with the same point twice and then moves the last one, the way a stroke grows under the
  // finger.
  line.Points = {{0, 0}, {0, 0}};
  line.CreatePoint({0, 0}, 1003);
  line.Points.back() = {2.2f, 0};
  line.GenerateDrawingLine(1003);
  ASSERT_EQ(line.MeshRenderers.size(), 3u);
  // Collected beforehand, because completing empties MeshRenderers and the old stamps could not be
  // reached afterwards.
  std::vector<Platform::Ref<Platform::GameObject>> stamps;
  for (const auto& stamp : line.MeshRenderers) stamps.push_back(stamp->GameObject());

  line.CompleteDrawing(1003);
  EXPECT_TRUE(line.MeshRenderers.empty());
  ASSERT_TRUE(line.Renderer);
  EXPECT_EQ(line.Renderer->GameObject()->Name(), "Drawline batched 3");
  EXPECT_EQ(line.Renderer->SortingOrder(), 1003);
  EXPECT_EQ(line.Renderer->Transform()->Parent(), layer->Transform());
  EXPECT_EQ(line.Renderer->Transform()->LocalPosition(), Vector3());
  // The stamps are checked one frame later, since destroyed objects need not be gone within the
  // same frame.
  Step();
  for (const auto& stamp : stamps) EXPECT_FALSE(stamp);

  // Three quads, each where its stamp was, turned as its stamp was.
  const auto mesh = line.Renderer->GetComponent<Platform::MeshFilter>()->SharedMesh();
  ASSERT_EQ(mesh->VertexCount(), 12);
  const auto world = line.Renderer->Transform()->LocalToWorldMatrix();
  // Quad k owns the vertices 4k to 4k + 3, in the order in which the stamps were made, and the
  // mean of its four corners is the stamp's centre.
  for (int k = 0; k < 3; ++k) {
    Vector3 centre;
    for (int v = 0; v < 4; ++v) centre += world.MultiplyPoint(mesh->Vertices()[4 * k + v]);
    centre = centre * 0.25f;
    EXPECT_NEAR(centre.x, static_cast<float>(k), 1e-4f) << k;
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f) << k;
    const Vector3 corner = world.MultiplyPoint(mesh->Vertices()[4 * k]) - centre;
    // For k = 0 there is no turn and the corner is at (−0.25, −0.25), half the width of 0.5. For k
    // = 1, at 280 degrees, it lies near (−0.29, 0.20), so a batch that lost the rotations would
    // fail.
    const float radians = Line::StampAngle(k) * 3.14159265f / 180.0f;
    // Vertex 0 of the unit quad is (-0.5, -0.5) before the turn, times the width.
    EXPECT_NEAR(corner.x, 0.25f * (-std::cos(radians) + std::sin(radians)), 1e-4f) << k;
    EXPECT_NEAR(corner.y, 0.25f * (-std::sin(radians) - std::cos(radians)), 1e-4f) << k;
  }
}

TEST_F(StrokeLineTest, TheTransitionScalesEveryChannelOfTheBatchColour) {
  Line line = MakeLine();
  line.Points = {{0, 0}, {0, 0}};
  // No stamp was created by hand before this, yet completing must still leave a Renderer, as
  // everything below uses it.
  line.CompleteDrawing(1003);
  line.Color = {0.8f, 0.4f, 0.2f, 1.0f};
  line.SetTransitionToDrawing(0.5f);
  EXPECT_EQ(line.Renderer->SharedMaterial()->Color(), (Platform::Color{0.4f, 0.2f, 0.1f, 0.5f}));
  // A factor above 1 counts as 1. The full colour also comes back after the 0.5 above, so each
  // call starts from line.Color and not from the colour already scaled.
  line.SetTransitionToDrawing(3.0f);
  EXPECT_EQ(line.Renderer->SharedMaterial()->Color(), line.Color);
  line.SetDrawingLayer(-28997);
  EXPECT_EQ(line.Renderer->SortingOrder(), -28997);
}

}  // namespace
}  // namespace Velmoor::App::Common
