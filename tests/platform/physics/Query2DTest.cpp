/*
 * Checks the 2D physics queries (rays, lines, circle casts, overlaps and plane intersections)
 * against small scenes of colliders with known edges. Tests build a scene through Box() or Make(),
 * query Physics2D statically, and compare collider names in order, so the sorting is checked along
 * with the selection. A default box is 1 x 1 and a default circle has radius 0.5, which is where
 * most of the expected distances come from. Ray hits are expected by distance, and overlap results
 * by ascending z.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CapsuleCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/EdgeCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class Query2DTest : public PhysicsTest {
 protected:
  // Makes a 1 x 1 box centred on the position. The z coordinate plays no part in the 2D shape, but
  // it decides depth filtering and the order of overlap results.
  Ref<BoxCollider2D> Box(std::string name, Vector3 position, int layer = 0) {
    Ref<BoxCollider2D> box = Make<BoxCollider2D>(std::move(name), position);
    box->GameObject()->SetLayer(layer);
    return box;
  }
  // Reduces hits to names without reordering them, so ElementsAre also checks the order in which
  // the query returned them.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.Collider()->Name());
    return names;
  }
  static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& colliders) {
    std::vector<std::string> names;
    for (const auto& c : colliders) names.push_back(c->Name());
    return names;
  }
};

TEST_F(Query2DTest, RaycastHitsTheNearestColliderOnTheMaskedLayers) {
  // Created out of distance order, so a query that returned the first collider made would give
  // "Far" and fail.
  Box("Far", {6, 0, 0}, 8);
  Box("Middle", {4, 0, 0}, 9);
  Box("Near", {2, 0, 0}, 8);
  Box("Skipped", {1, 0, 0}, 2);  // "Ignore Raycast"

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Collider()->Name(), "Near");
  // The box centred at x 2 has its left face at 2 - 0.5 = 1.5, and the normal there points back
  // towards the origin.
  EXPECT_NEAR(hit.Distance(), 1.5f, 1e-4f);
  EXPECT_NEAR(hit.Point().x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.Normal().x, -1.0f, 1e-4f);
  EXPECT_EQ(hit.Fraction(), 0.0f);  // unbounded
  EXPECT_EQ(hit.Transform(), hit.Collider()->Transform());

  // The mask holds one bit per layer, so 1 << 9 lets the ray pass the nearer box on layer 8.
  // Naming layer 2 explicitly brings back the box that the default mask leaves out.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 9).Collider()->Name(),
            "Middle");
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 2).Collider()->Name(),
            "Skipped");
  // "Near" begins at 1.5, beyond the length of 1. "Skipped" begins at 0.5 but is still left out by
  // its layer.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));  // too short
  RaycastHit2D bounded = Physics2D::Raycast({0, 0}, {1, 0}, 3.0f);
  // The fraction is the distance over the ray's length: 1.5 / 3.
  EXPECT_NEAR(bounded.Fraction(), 0.5f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, {1, 0}));
}

TEST_F(Query2DTest, RaycastAllListsEveryHitByDistance) {
  Box("C", {9, 0, 0});
  Box("A", {3, 0, 0});
  Box("B", {6, 0, 0});
  Box("Far", {1000, 0, 0});
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), ElementsAre("A", "B", "C", "Far"));
  // B's near face is at 5.5 and C's at 8.5, so a length of 7 ends between them.
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 7.0f)), ElementsAre("A", "B"));
  std::array<RaycastHit2D, 2> buffer;
  // Four colliders lie on the ray, but the result is limited to the buffer's size and keeps the
  // nearest two.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, buffer), 2);
  EXPECT_EQ(buffer[1].Collider()->Name(), "B");
  // The line runs backwards from x 10, so C comes first. It ends at x 4, short of A, whose right
  // face is at 3.5.
  EXPECT_THAT(Names(Physics2D::LinecastAll({10, 0}, {4, 0})), ElementsAre("C", "B"));
}

TEST_F(Query2DTest, AQueryStartingInsideHitsAtTheOrigin) {
  Box("Under", {0, 0, 1});
  Box("Over", {0.2f, 0, -1});
  // A zero direction still finds the colliders containing the origin, at distance 0. "Over" spans
  // x -0.3 to 0.7, so both boxes contain it and z has to break the tie.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2::Zero());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Collider()->Name(), "Over");  // equal distances: lower z first
  EXPECT_EQ(hit.Distance(), 0.0f);
  EXPECT_EQ(hit.Point(), Vector2::Zero());
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {0, 0})), ElementsAre("Over", "Under"));

  // With this off, colliders that contain the starting point are left out, and no others lie on
  // the ray.
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST_F(Query2DTest, DepthAndTriggerSettingsFilter) {
  Ref<BoxCollider2D> zone = Box("Zone", {2, 0, 5});
  zone->SetIsTrigger(true);
  Box("Wall", {4, 0, 0});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).Collider()->Name(), "Zone");
  // The last two arguments are the lowest and highest z accepted: -1 to 1 drops the zone at z 5
  // and keeps the wall at 0.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, ~0, -1, 1).Collider()->Name(),
            "Wall");
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).Collider()->Name(), "Wall");
  // The trigger setting applies to overlap queries as well as to rays.
  EXPECT_FALSE(Physics2D::OverlapPoint({2, 0}));
}

TEST_F(Query2DTest, QueriesSeeTransformsMovedThisFrame) {
  Ref<BoxCollider2D> box = Box("Box", {0, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
  // No step runs between the move and the next query, so the query itself has to bring the
  // collider shapes up to date with their transforms.
  box->Transform()->SetPosition({10, 0, 0});
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint({10.4f, 0}), box);
  box->Transform()->SetLocalScale({4, 1, 1});
  // Scaled by 4 in x, the box spans 8 to 12; unscaled it would end at 10.5.
  EXPECT_EQ(Physics2D::OverlapPoint({11.9f, 0}), box);
  box->GameObject()->SetActive(false);
  EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
}

// One probe point with its expected answer. The name labels failures and becomes part of the
// generated test name.
struct PointCase {
  const char* name;
  Vector2 point;
  bool inside;
};

// Pairs a collider kind with a probe point, so that one test body covers the shapes. The kind is
// the string that MakeKind() understands.
class OverlapPointKinds : public Query2DTest,
                          public ::testing::WithParamInterface<std::pair<const char*, PointCase>> {
 protected:
  // Builds the collider at the origin, so a probe point is also a point in the collider's own
  // space. A kind that matches none of the names falls through to the polygon.
  Ref<Collider2D> MakeKind(const std::string& kind) {
    if (kind == "Box") {
      auto c = Make<BoxCollider2D>("Box");
      c->SetSize({2, 1});
      return c;
    }
    if (kind == "Circle") return Make<CircleCollider2D>("Circle");
    if (kind == "Capsule") {
      auto c = Make<CapsuleCollider2D>("Capsule");
      c->SetSize({1, 3});
      return c;
    }
    if (kind == "Edge") return Make<EdgeCollider2D>("Edge");
    // A "U" open at the top: the notch between x 1 and 2 above y 1 is outside.
    auto c = Make<PolygonCollider2D>("Polygon");
    c->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    return c;
  }
};

TEST_P(OverlapPointKinds, TellsInsideFromOutside) {
  auto [kind, c] = GetParam();
  Ref<Collider2D> collider = MakeKind(kind);
  // The scene holds a single collider, so its own test and the query over the world have to agree.
  EXPECT_EQ(collider->OverlapPoint(c.point), c.inside) << c.name;
  EXPECT_EQ(static_cast<bool>(Physics2D::OverlapPoint(c.point)), c.inside) << c.name;
}

// The points sit close to the outlines. For the circle of radius 0.5, (0.3, 0.3) is 0.42 from the
// centre and (0.4, 0.4) is 0.57. The 1 x 3 capsule has cap centres at y 1 and -1, so (0, 1.4) is
// 0.4 from the upper one and (0.4, 1.4) is 0.57. An edge has no interior, so even a point on its
// line counts as outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapPointKinds,
    ::testing::Values(std::pair{"Box", PointCase{"centre", {0, 0}, true}},
                      std::pair{"Box", PointCase{"wide", {0.9f, 0.4f}, true}},
                      std::pair{"Box", PointCase{"above", {0, 0.6f}, false}},
                      std::pair{"Circle", PointCase{"inside", {0.3f, 0.3f}, true}},
                      std::pair{"Circle", PointCase{"corner", {0.4f, 0.4f}, false}},
                      std::pair{"Capsule", PointCase{"cap", {0, 1.4f}, true}},
                      std::pair{"Capsule", PointCase{"beside cap", {0.4f, 1.4f}, false}},
                      std::pair{"Capsule", PointCase{"side", {0.45f, 0}, true}},
                      std::pair{"Edge", PointCase{"on the line", {0, 0}, false}},
                      std::pair{"Polygon", PointCase{"left arm", {0.5f, 2.5f}, true}},
                      std::pair{"Polygon", PointCase{"notch", {1.5f, 2}, false}},
                      std::pair{"Polygon", PointCase{"base", {1.5f, 0.5f}, true}},
                      std::pair{"Polygon", PointCase{"right arm", {2.5f, 2.9f}, true}},
                      std::pair{"Polygon", PointCase{"outside", {3.5f, 1}, false}}),
    [](const auto& info) {
      // Test names cannot hold spaces and must be unique within the suite: "Capsule" with "beside
      // cap" becomes "Capsule_beside_cap".
      std::string name = std::string(info.param.first) + "_" + info.param.second.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(Query2DTest, BoundsFollowOffsetScaleAndRotation) {
  Ref<BoxCollider2D> box = Box("Box", {5, 5, 2});
  box->SetSize({2, 1});
  box->SetOffset({1, 0});
  box->Transform()->SetLocalScale({2, 3, 1});
  Bounds b = box->Bounds();
  // The offset is scaled with the shape: 5 + 1 x 2 = 7. The size becomes 2 x 2 by 1 x 3, with no
  // extent in z.
  EXPECT_EQ(b.Center(), Vector3(7, 5, 2));
  EXPECT_EQ(b.Size(), Vector3(4, 3, 0));
  box->Transform()->SetEulerAngles({0, 0, 90});
  b = box->Bounds();
  // A quarter turn carries the scaled offset from (2, 0) to (0, 2), so the centre moves to (5, 7)
  // and width and height change places.
  EXPECT_EQ(b.Center(), Vector3(5, 7, 2));
  EXPECT_EQ(b.Size(), Vector3(3, 4, 0));

  Ref<CircleCollider2D> circle = Make<CircleCollider2D>("Circle", {0, 0, 0});
  circle->Transform()->SetLocalScale({2, 1, 1});  // the larger scale applies
  EXPECT_EQ(circle->Bounds().Size(), Vector3(2, 2, 0));

  Ref<PolygonCollider2D> polygon = Make<PolygonCollider2D>("Polygon", {1, 0, 0});
  polygon->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  // The points span 0 to 3 on both axes; the transform adds 1 in x, giving a centre of 1 + 1.5.
  EXPECT_EQ(polygon->Bounds().Center(), Vector3(2.5f, 1.5f, 0));
  EXPECT_EQ(polygon->Bounds().Size(), Vector3(3, 3, 0));

  circle->SetEnabled(false);
  EXPECT_EQ(circle->Bounds().Size(), Vector3::Zero());
}

TEST_F(Query2DTest, OverlapShapesAndCircleCast) {
  Box("A", {0, 0, 1});
  Box("B", {3, 0, 0});
  Make<CircleCollider2D>("C", {0, 3, 0});
  // The facing sides of A (x 0.5) and B (x 2.5) are both 1.0 from the centre, within 1.1 but not
  // within 0.5. B comes first because its z is lower.
  EXPECT_THAT(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f)), ElementsAre("B", "A"));
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.5f), nullptr);
  // The thin box covers y 0 to 3 at x 0, so it reaches A and the circle but stays clear of B.
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 1.5f}, {0.2f, 3}, 0)), ElementsAre("C", "A"));
  EXPECT_THAT(Names(Physics2D::OverlapAreaAll({-1, -1}, {4, 4})), ElementsAre("B", "C", "A"));

  // The path runs at y 0.7, 0.2 above A's top face, so it is the circle's radius of 0.5 that makes
  // it touch.
  RaycastHit2D hit = Physics2D::CircleCast({-3, 0.7f}, 0.5f, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Collider()->Name(), "A");  // the ray itself passes above it
  // The circle meets A's corner (-0.5, 0.5), 0.2 below its centre.
  const float reach = 2.5f - std::sqrt(0.25f - 0.04f);
  // The corner is 2.5 along the path, and at contact the centre is still sqrt(0.21) = 0.458 short
  // of it. That gives a reach of about 2.042 and a centroid at x -0.958.
  EXPECT_NEAR(hit.Distance(), reach, 0.01f);
  EXPECT_NEAR(hit.Centroid().x, -3 + reach, 0.01f);
  EXPECT_NEAR(hit.Point().x, -0.5f, 0.02f);
  EXPECT_NEAR(hit.Point().y, 0.5f, 0.02f);
  EXPECT_FALSE(Physics2D::Raycast({-3, 0.7f}, {1, 0}, 4.0f));
}

TEST_F(Query2DTest, AColliderListsTheOthersItOverlapsByDepthUpToTheMaximum) {
  Ref<BoxCollider2D> self = Box("Self", {0, 0, 0});
  Box("Far", {0.8f, 0, 2});
  Box("Near", {-0.8f, 0, 1});
  Ref<CircleCollider2D> trigger = Make<CircleCollider2D>("Trigger", {0, 0.9f, 0});
  trigger->SetIsTrigger(true);
  Box("Apart", {3, 0, 0});
  std::vector<Ref<Collider2D>> found;
  // Three colliders touch the 1 x 1 box at the origin: the two boxes overlap its sides by 0.2 and
  // the circle reaches down to y 0.4. The trigger counts, and the box does not list itself.
  EXPECT_EQ(self->OverlapCollider(found, 4), 3);
  EXPECT_THAT(Names(found), ElementsAre("Trigger", "Near", "Far"));
  // The maximum is applied after sorting by z, so the deepest collider is the one dropped. The
  // vector is refilled, not appended to.
  EXPECT_EQ(self->OverlapCollider(found, 2), 2);
  EXPECT_THAT(Names(found), ElementsAre("Trigger", "Near"));
  self->SetEnabled(false);
  EXPECT_EQ(self->OverlapCollider(found, 4), 0) << "not in the physics world";
  EXPECT_TRUE(found.empty());
}

TEST_F(Query2DTest, RayIntersectionUsesEachCollidersPlane) {
  Box("Front", {0, 0, 0});
  Box("Back", {0.2f, 0, 5});
  Box("Elsewhere", {4, 0, 1});
  // The ray runs along z and meets each box in the plane of its own z, so "Front" is at distance
  // 10 and "Back" at 15. "Elsewhere" lies off the ray in x.
  Ray ray({0, 0, -10}, {0, 0, 1});
  RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Collider()->Name(), "Front");
  EXPECT_NEAR(hit.Distance(), 10.0f, 1e-4f);
  EXPECT_THAT(Names(Physics2D::GetRayIntersectionAll(ray)), ElementsAre("Front", "Back"));
  EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 5.0f));
  EXPECT_THAT(Names(Physics2D::GetRayIntersectionAll(Ray({4, 0, -10}, {0, 0, 1}))),
              ElementsAre("Elsewhere"));
}

TEST_F(Query2DTest, EveryQueryLeavesOutTheCollidersOfABodyThatIsNotSimulated) {
  Ref<BoxCollider2D> held = Box("Held", {0, 0, 0});
  Ref<Rigidbody2D> body = held->GameObject()->AddComponent<Rigidbody2D>();
  body->SetSimulated(false);
  Box("Shelf", {0, 0, 1});
  // The step runs before the first query so that the attached body and its setting have taken
  // effect.
  Step(1);
  const Ray ray({0, 0, -10}, {0, 0, 1});
  EXPECT_THAT(Names(Physics2D::GetRayIntersectionAll(ray)), ElementsAre("Shelf"));
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Shelf"));
  EXPECT_THAT(Names(Physics2D::RaycastAll({-5, 0}, {1, 0})), ElementsAre("Shelf"));
  EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), ElementsAre("Shelf"));
  // Simulating again brings the collider back to the queries without another step.
  body->SetSimulated(true);
  EXPECT_THAT(Names(Physics2D::GetRayIntersectionAll(ray)), ElementsAre("Held", "Shelf"));
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

TEST_F(Query2DTest, BadArgumentsGiveNoHit) {
  Box("Box", {0, 0, 0});
  EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, NAN));
  // A NaN depth limit does not filter, unlike the NaN origin and length above, which give no hit.
  EXPECT_TRUE(Physics2D::Raycast({-5, 0}, {1, 0}, Physics2D::Infinity, ~0, NAN, NAN));
  EXPECT_FALSE(Physics2D::OverlapCircle({INFINITY, 0}, 1));
  EXPECT_FALSE(Physics2D::CircleCast({0, 5}, NAN, {1, 0}));
}

}  // namespace
}  // namespace Platform::Testing
