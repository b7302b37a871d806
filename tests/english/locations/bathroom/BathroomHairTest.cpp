// The hair: the strand's grid mesh and its bend, the curly rotation and scale, combing strand by
// strand (single precision: a curl of 2 leaves at its 20th touching step), wet hair curling,
// the use phrase and the completion at the drag end.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "english/locations/bathroom/BathroomHairComponent.h"
#include "english/locations/bathroom/BathroomHairMakeActivityController.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/english/locations/bathroom/BathroomFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// A 64 × 128 texture with a 32 × 64 sprite at (16, 32), pivot at its bottom centre, 32 px a unit.
Ref<Platform::Sprite> StrandSprite() {
  // The sprite's rectangle sits a quarter in from each texture edge: 16 / 64 and 32 / 128 are both
  // 0.25, and 48 / 64 and 96 / 128 are both 0.75. At 32 pixels a unit it is 1 unit wide and 2
  // tall, so the mesh spans x −0.5..0.5 and y 0..2. Each call creates a new texture and sprite,
  // and the rebuild test relies on that.
  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(64, 128);
  return Platform::Sprite::Create(texture, Platform::Rect(16, 32, 32, 64), {0.5f, 0}, 32.0f, 0,
                                  Platform::SpriteMeshType::FullRect);
}

// Builds a combing scene over the bathroom fixture and drives it through gestures on the comb's
// button. Tests of the strand alone don't call Make and leave both members empty.
class BathroomHairTest : public BathroomFixture {
 protected:
  // The controller is disposed and released before the base fixture tears down the services and
  // scene it was built on. The check is needed because tests without Make have no controller.
  void TearDown() override {
    if (activity) activity->Dispose();
    activity.reset();
    BathroomFixture::TearDown();
  }

  // Strands at the given world x (y 0) with the given z rotations and heights; a zone of
  // −3..3 × −1..1; the comb at (6, 0).
  void Make(std::vector<float> xs, std::vector<float> zs = {}, std::vector<float> heights = {},
            bool enabled = true) {
    h = CreateWith<BathroomHairMakeActivityHierarchy>("Hair");
    h->Comb = Tool("Comb", {6, 0, 0});
    h->Target = CreateWith<BathroomHairMakeTargetHierarchy>("Target");
    h->Target->HairRoot = CreateObject("HairRoot", h->Target->Transform())->Transform();
    auto zone =
        CreateObject("Zone", h->Target->Transform())->AddComponent<Platform::PolygonCollider2D>();
    zone->SetPoints({{-3, -1}, {3, -1}, {3, 1}, {-3, 1}});
    h->Target->CutZoneCollider2D = zone;
    // The lists of rotations and heights may be shorter than the list of positions: a missing
    // rotation counts as 0 and a missing height as 1. Make({0, 2}) therefore gives two upright
    // strands of height 1.
    for (std::size_t i = 0; i < xs.size(); ++i) {
      auto strand = CreateWith<BathroomHairComponent>("Strand", h->Target->HairRoot);
      strand->Transform()->SetPosition({xs[i], 0, 0});
      strand->Transform()->SetLocalEulerAngles({0, 0, i < zs.size() ? zs[i] : 0});
      strand->Transform()->SetLocalScale({1, i < heights.size() ? heights[i] : 1, 1});
    }
    // The enabled flag is set before the controller is built because the starting curl depends on
    // it: strands start at curl 2 when enabled and at 0 when disabled.
    h->SetEnabled(enabled);
    activity = std::make_shared<BathroomHairMakeActivityController>(
        BathroomHairMakeActivityController::Context(h, nullptr, hints, description));
    // The fixture's list and the member share ownership, so resetting the member alone doesn't
    // destroy the controller while the list still holds it.
    activities->push_back(activity);
  }

  Ref<BathroomHairMakeActivityHierarchy> h;
  std::shared_ptr<BathroomHairMakeActivityController> activity;
};

TEST_F(BathroomHairTest, TheGridMeshCoversTheSpriteAndItsUvWithBothFaces) {
  const auto mesh = BathroomHairComponent::CreateGridMesh(StrandSprite(), 6, 20);
  // Six columns and twenty rows of cells need one more line of vertices each way, so 7 × 21 = 147
  // vertices.
  ASSERT_EQ(mesh->VertexCount(), 7 * 21);
  // A cell has two triangles for the front and two for the back: 120 cells × 4 triangles × 3
  // indices = 1440.
  EXPECT_EQ(mesh->Triangles().size(), 6u * 20u * 4u * 3u);
  EXPECT_EQ(mesh->Vertices().front(), Vector3(-0.5f, 0, 0));
  EXPECT_EQ(mesh->Vertices().back(), Vector3(0.5f, 2, 0));
  // Vertices run along a row of 7 and then up to the next row, so index 73 is column 3 of 6 in row
  // 10 of 20, the middle of the strand.
  EXPECT_EQ(mesh->Vertices()[7 * 10 + 3], Vector3(0, 1, 0));
  EXPECT_EQ(mesh->Uv().front(), Vector2(0.25f, 0.25f));
  EXPECT_EQ(mesh->Uv().back(), Vector2(0.75f, 0.75f));
  // The first cell: P 0, Q 1, U 7, W 8.
  EXPECT_EQ(std::vector<int>(mesh->Triangles().begin(), mesh->Triangles().begin() + 12),
            (std::vector<int>{0, 7, 1, 1, 7, 8, 0, 1, 7, 1, 8, 7}));
}

TEST_F(BathroomHairTest, AStrandBendsByItsCurlAndRebuildsOnlyForANewSprite) {
  auto strand = CreateWith<BathroomHairComponent>("Strand");
  strand->GameObject()->AddComponent<Platform::MeshFilter>();
  auto renderer = strand->GameObject()->AddComponent<Platform::MeshRenderer>();
  strand->_sprite = StrandSprite();
  // With 45 degrees, the angle at the root's edge is 2 × 45° × 0.5 / 0.5 = 90°. Its cosine is 0,
  // so the expected depth there is the full 1.
  strand->_angleDegrees = 45;
  Step();
  // This handle is kept through the whole test to tell whether later frames reuse the mesh or
  // replace it.
  const auto mesh = strand->Mesh();
  ASSERT_TRUE(mesh);
  ASSERT_TRUE(renderer->SharedMaterial());
  EXPECT_EQ(renderer->SharedMaterial()->Shader()->Name(), "Unlit/Transparent Cutout");
  const auto& rest = strand->RestVertices();
  const float pi = std::numbers::pi_v<float>;
  // Both curls bring the tip to an odd multiple of π: 1 + 4 × 1 = 5 and 1 + 4 × 3 = 13. The cosine
  // is −1 in both cases, so the tip moves one unit left and its y goes from 2 to 0.
  for (const float curved : {0.0f, 2.0f}) {
    // The new curl reaches the vertices on the next frame, so the step must come before they are
    // read.
    strand->SetCurved(curved);
    Step();
    const auto& bent = mesh->Vertices();
    // The tip (t 1, a 1): x + cos(π (1 + 4 (c + 1))), y − 2; the root keeps its x.
    const std::size_t tip = 7 * 20 + 3, root = 3, rootEdge = 0;
    EXPECT_NEAR(bent[tip].x, rest[tip].x + std::cos(pi * (1 + 4 * (curved + 1))), 1e-4f);
    EXPECT_NEAR(bent[tip].y, rest[tip].y - 2, 1e-4f);
    EXPECT_NEAR(bent[root].x, rest[root].x, 1e-5f);
    EXPECT_NEAR(bent[tip].z, 0, 1e-5f) << "no depth bend at the tip";
    // Root edge: (1 − t) 2w (1 − cos(2 × 45° × |x − cx| / w)) with w 0.5, |x − cx| 0.5.
    EXPECT_NEAR(bent[rootEdge].z, 1.0f * (1 - std::cos(pi / 2)), 1e-4f);
  }
  Step();
  EXPECT_EQ(strand->Mesh(), mesh) << "the same sprite keeps the mesh";
  // This sprite equals the old one in size and content but is another object, so the rebuild
  // follows the sprite's identity and not its contents.
  strand->_sprite = StrandSprite();
  Step();
  EXPECT_NE(strand->Mesh(), mesh);
  // The handle still exists here but tests false, because it reports whether the object behind it
  // is alive.
  EXPECT_FALSE(mesh) << "the old mesh is destroyed";
}

TEST_F(BathroomHairTest, AStrandDocumentGivesItsBendAndCurve) {
  // The field names in the document must match the component's members, underscore included, for
  // the values to arrive.
  const auto root = Platform::DocumentLoader::LoadTemplate(R"({"name": "Strand", "components": [
      {"type": "Platform.MeshFilter"}, {"type": "Platform.MeshRenderer"},
      {"type": "Velmoor.App.Wordvale.BathroomHairComponent", "fields": {
        "_amplitude": 0.3, "_periods": 2, "_angleDegrees": -10,
        "_curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0.5}]},
        "_meshFilter": {"ref": "", "component": "Platform.MeshFilter"}}}]})",
                                                           "Strand.prefab.json", "Strand");
  ASSERT_TRUE(root);
  const auto strand = root->GetComponent<BathroomHairComponent>();
  ASSERT_TRUE(strand);
  EXPECT_FLOAT_EQ(strand->_amplitude, 0.3f);
  EXPECT_FLOAT_EQ(strand->_periods, 2);
  EXPECT_FLOAT_EQ(strand->_angleDegrees, -10);
  // Time 1 is the curve's last key, so the result is that key's value and doesn't depend on how
  // the curve interpolates between keys.
  EXPECT_NEAR(strand->_curve.Evaluate(1), 0.5f, 1e-5f);
  EXPECT_TRUE(strand->_meshFilter);
}

TEST_F(BathroomHairTest, CurlyRotationsMoveThirtyDegreesTowardsZeroAndHalveTheTallest) {
  // A strand turns by at most 30 degrees and stops at upright without crossing it: 20 becomes 0,
  // −50 becomes −20 and 40 becomes 10. The tallest height is 3, so the curly height is 1.5 for the
  // whole set, even for the strand that is 1 tall.
  Make({0, 1, 2}, {20, -50, 40}, {1, 3, 2});
  const auto& hair = activity->Hair();
  ASSERT_EQ(hair.size(), 3u);
  EXPECT_NEAR(hair[0].CurvedRotation.z, 0, 1e-3f);
  // The stored rotation is signed: −50 stays −50 and is not turned into 310, which moving towards
  // zero depends on.
  EXPECT_NEAR(hair[1].CombedRotation.z, -50, 1e-3f);
  EXPECT_NEAR(hair[1].CurvedRotation.z, -20, 1e-3f);
  EXPECT_NEAR(hair[2].CurvedRotation.z, 10, 1e-3f);
  for (const auto& strand : hair) {
    EXPECT_FLOAT_EQ(strand.CurvedScale.y, 1.5f);
    EXPECT_FLOAT_EQ(strand.Curved, 2) << "enabled: curly from the start";
  }
  // At curl 2 the strand stands at its curly rotation and scale.
  EXPECT_NEAR(hair[1].Transform->LocalScale().y, 1.5f, 1e-5f);
  // The transform reports angles within a full turn, so the curly −20 reads as 340.
  EXPECT_NEAR(hair[1].Transform->LocalEulerAngles().z, 340, 1e-2f);
}

TEST_F(BathroomHairTest, AStrandLeavesAtItsTwentiethStepAndTheDragEndCompletes) {
  Make({0, 2});
  int completed = 0;
  auto s = activity->Completed().Subscribe([&] { ++completed; });
  Gesture g(*this, h->Comb->Button, {6, 0, 0});
  // A touching step takes 0.1 off the curl, so 19 steps bring the first strand from 2 to about 0.1
  // and it is still there. The strand at x 2 is out of the comb's reach at both points.
  for (int step = 1; step <= 19; ++step) g.To({step % 2 ? 0.1f : 0.0f, 0, 0});
  ASSERT_EQ(activity->Hair().size(), 2u);
  EXPECT_GT(activity->Hair()[0].Curved, 0);
  // The twentieth step lands where the nineteenth did, as step 19 is odd and also went to 0.1, and
  // it still counts.
  g.To({0.1f, 0, 0});
  ASSERT_EQ(activity->Hair().size(), 1u) << "2 − 20 × 0.1 is just below 0 in single precision";
  EXPECT_EQ(activity->Hair()[0].Curved, 2) << "the far strand is untouched";
  g.Up();
  EXPECT_EQ(completed, 0);
  // Time passes after the release because the next gesture presses the comb at its starting place,
  // (6, 0), again.
  StepSeconds(0.6f);

  Gesture k(*this, h->Comb->Button, {6, 0, 0});
  // The second drag gives the strand at x 2 its own twenty steps. The list is then empty, but
  // completion waits for the release.
  for (int step = 0; step < 20; ++step) k.To({step % 2 ? 2.1f : 2.0f, 0, 0});
  EXPECT_TRUE(activity->Hair().empty());
  EXPECT_FALSE(activity->IsCompleted()) << "only at the drag end";
  k.Up();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(activity->Tool()->Checked());
  EXPECT_FALSE(activity->HasHint());
}

TEST_F(BathroomHairTest, StepsInTheZoneCountAsUseAndWetHairCurlsOnlyTheStrandsLeft) {
  // The last argument keeps the hierarchy disabled while the controller is built, so the strands
  // start straight. Enabling it afterwards doesn't curl them, which is why one step combs a strand
  // out later on.
  Make({0, 2}, {}, {}, false);
  for (const auto& strand : activity->Hair()) EXPECT_EQ(strand.Curved, 0) << "dry and disabled";
  h->SetEnabled(true);

  // Inside the zone, away from every strand: use, so the use phrase is cancelled.
  Gesture g(*this, h->Comb->Button, {6, 0, 0});
  // The point lies inside the zone of −3..3 × −1..1 but 2 units from the nearest strand, so being
  // in the zone is enough to count as use.
  g.To({-2, 0.5f, 0});
  EXPECT_TRUE(ExpectLog("Fill True"));
  StepSeconds(2.5f);
  EXPECT_EQ(CountLog("Play Use_Comb"), 0);
  g.Up();
  StepSeconds(0.6f);
  Gesture far(*this, h->Comb->Button, {6, 0, 0});
  // Height 3 is above the zone's top edge at 1, so this drag does no work and the phrase comes
  // once within 2.5 s.
  far.To({6, 3, 0});
  EXPECT_TRUE(ExpectLog("Fill False"));
  StepSeconds(2.5f);
  EXPECT_EQ(CountLog("Play Use_Comb"), 1);
  far.Up();
  StepSeconds(0.6f);

  // Comb the first strand out (from curl 0: one step), then the hair gets wet.
  Gesture(*this, h->Comb->Button, {6, 0, 0}).To({0, 0, 0}).Up();
  ASSERT_EQ(activity->Hair().size(), 1u);
  // Wetting raises the remaining strand from curl 0 to 2 and must not bring back the one already
  // combed out.
  h->SetWet();
  StepSeconds(0.6f);
  ASSERT_EQ(activity->Hair().size(), 1u);
  EXPECT_FLOAT_EQ(activity->Hair()[0].Curved, 2);
  // The curl is held twice, in the controller's record and in the strand component that bends the
  // mesh, and the two must agree.
  EXPECT_FLOAT_EQ(activity->Hair()[0].Hair->Curved(), 2);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
