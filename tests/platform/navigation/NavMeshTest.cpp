/*
 * Bakes walkable ground from colliders and checks the paths planned over it. Colliders count as
 * they stand when BuildNavMesh runs, so a test places them first and bakes again after changing
 * them. Obstacles, and whether a surface is enabled, are read at each query and need no new bake.
 * Path queries go through the static NavMesh, which joins the ground of the enabled surfaces. Most
 * expected numbers come from the default agent: radius 0.5, height 2 and slope 45 degrees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/MeshCollider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/3d/SphereCollider.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

// The world of most cases: a root with the surface (agent radius 0.5) and, below it, ground of
// 20 x 20 whose top is at y = 0, from -10 to 10 in x and z.
class NavMeshTest : public EngineTest {
 protected:
  // Leaves the bake to each test, so that colliders can be added or changed first. The ground is 1
  // thick and centred at y = -0.5, which puts its top at 0.
  void SetUp() override {
    EngineTest::SetUp();
    root = CreateObject("World");
    surface = root->AddComponent<NavMeshSurface>();
    surface->SetCollectObjects(CollectObjects::Children);
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  }

  // Adds a collider below the root, where the surface collects it. The center is that of the box,
  // so its top is at center.y + size.y / 2: a wall 2 high centred at y = 1 stands on the ground.
  Ref<BoxCollider> Box(std::string name, Vector3 center, Vector3 size) {
    Ref<GameObject> object = CreateObject(std::move(name), root->Transform());
    object->Transform()->SetPosition(center);
    Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }

  Ref<NavMeshObstacle> Obstacle(Vector3 center, Vector3 size) {
    Ref<GameObject> object = CreateObject("Obstacle", root->Transform());
    object->Transform()->SetPosition(center);
    Ref<NavMeshObstacle> obstacle = object->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    obstacle->SetSize(size);
    return obstacle;
  }

  // Drops the result of CalculatePath, so callers judge the path by its status and corners. Tests
  // that expect a failure call CalculatePath themselves.
  static NavMeshPath Plan(Vector3 from, Vector3 to) {
    NavMeshPath path;
    NavMesh::CalculatePath(from, to, path);
    return path;
  }

 public:
  // Public because the change functions of NavCutCase reach the surface from outside the class.
  Ref<GameObject> root;
  Ref<NavMeshSurface> surface;
};

// How far a point of the plan lies outside the box footprint [min, max] (0 inside).
float NavPlanDistanceToBox(float x, float z, float minX, float maxX, float minZ, float maxZ) {
  // On each axis at most one difference is positive, and inside the range 0 wins. For a box of -1
  // to 1 on both axes, the point (4, 5) gives 3 and 4, so a distance of 5.
  const float dx = std::max({minX - x, 0.0f, x - maxX});
  const float dz = std::max({minZ - z, 0.0f, z - maxZ});
  return std::hypot(dx, dz);
}

// The closest any point of the path comes to the box footprint, sampled every 0.01 units.
float NavClearance(const NavMeshPath& path, float minX, float maxX, float minZ, float maxZ) {
  // Stays infinite for a path of fewer than two corners, which would pass any lower bound. The
  // tests therefore check the status or the number of corners as well.
  float closest = std::numeric_limits<float>::infinity();
  const auto& corners = path.Corners();
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    // At least one sample keeps the division below from being by zero when two corners nearly
    // coincide. Both ends of the segment are sampled, since k runs from 0 to samples.
    const int samples = std::max(1, static_cast<int>(Vector3::Distance(a, b) / 0.01f));
    for (int k = 0; k <= samples; ++k) {
      const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(k) / samples);
      closest = std::min(closest, NavPlanDistanceToBox(p.x, p.z, minX, maxX, minZ, maxZ));
    }
  }
  return closest;
}

// The query points float 0.7 above the ground, yet the corners must come back at y = 0.
TEST_F(NavMeshTest, OpenGroundGivesTheStraightWayAtGroundHeight) {
  surface->BuildNavMesh();
  ASSERT_TRUE(NavMesh::HasData());
  NavMeshPath path = Plan({-5, 0.7f, -3}, {6, 0.7f, 4});
  ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
  ASSERT_EQ(path.Corners().size(), 2u);
  EXPECT_NEAR(path.Corners()[0].x, -5, 1e-3f);
  EXPECT_NEAR(path.Corners()[0].z, -3, 1e-3f);
  EXPECT_NEAR(path.Corners()[1].x, 6, 1e-3f);
  EXPECT_NEAR(path.Corners()[1].z, 4, 1e-3f);
  EXPECT_NEAR(path.Corners()[0].y, 0, 1e-4f);
  EXPECT_NEAR(path.Corners()[1].y, 0, 1e-4f);
}

TEST_F(NavMeshTest, AWallIsWalkedRoundByTheShortestWayAtTheAgentRadius) {
  // The wall spans x -0.5..0.5 and z -5..3; with the radius the way past it is at z = 3.5.
  Box("Wall", {0, 1, -1}, {1, 2, 8});
  surface->BuildNavMesh();
  NavMeshPath path = Plan({-5, 0, 0}, {5, 0, 0});
  ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
  ASSERT_EQ(path.Corners().size(), 4u);
  // From (-5, 0) to the corner at (-1, 3.5) is 4 by 3.5, then 2 along the wall's end, then the
  // same again: about 12.63. The other way, round z = -5.5, would take about 15.6.
  const float expected = 2 * std::hypot(4.0f, 3.5f) + 2;
  EXPECT_NEAR(path.Length(), expected, 0.01f);
  EXPECT_NEAR(path.Corners()[1].z, 3.5f, 0.01f);
  EXPECT_NEAR(path.Corners()[2].z, 3.5f, 0.01f);
  EXPECT_GE(NavClearance(path, -0.5f, 0.5f, -5, 3), 0.5f - 0.01f);
}

// One change to the rock or the surface, made after the rock is created and before the bake, and
// whether the rock must still cut the ground.
struct NavCutCase {
  const char* name;
  std::function<void(NavMeshTest&, Ref<BoxCollider>)> change;  // on a rock 2 x 2 x 2 at (0, 1, 0)
  bool cut;
};

class NavMeshCuts : public NavMeshTest, public ::testing::WithParamInterface<NavCutCase> {};

TEST_P(NavMeshCuts, CollectedCollidersRisingOverTheGroundCutItOut) {
  Ref<BoxCollider> rock = Box("Rock", {0, 1, 0}, {2, 2, 2});
  GetParam().change(*this, rock);
  surface->BuildNavMesh();
  NavMeshPath path = Plan({-5, 0, 0}, {5, 0, 0});
  ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
  if (GetParam().cut) {
    // The straight way runs through the rock's middle, so a cut must add corners and the lack of
    // one must leave just the two ends.
    EXPECT_GT(path.Corners().size(), 2u);
    // Round the rock's middle at least its half width (the sphere's radius) and the agent's.
    EXPECT_GE(NavClearance(path, 0, 0, 0, 0), 1.5f - 0.03f);
  } else {
    EXPECT_EQ(path.Corners().size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, NavMeshCuts,
    ::testing::Values(
        NavCutCase{"Rock", [](NavMeshTest&, Ref<BoxCollider>) {}, true},
        NavCutCase{"StepBelowTheClimb",
                   [](NavMeshTest&, Ref<BoxCollider> rock) {
                     // Centred at 0.15 and 0.3 high, the rock becomes a step with its top at y =
                     // 0.3, which the default climb lets the agent walk over.
                     rock->Transform()->SetPosition({0, 0.15f, 0});
                     rock->SetSize({2, 0.3f, 2});
                   },
                   false},
        NavCutCase{"HighAboveTheAgent",
                   [](NavMeshTest&, Ref<BoxCollider> rock) {
                     // The rock now spans y 2 to 4. Its underside is exactly at the default agent
                     // height of 2, and that must still count as free.
                     rock->Transform()->SetPosition({0, 3, 0});
                   },
                   false},
        NavCutCase{"Trigger", [](NavMeshTest&, Ref<BoxCollider> rock) { rock->SetIsTrigger(true); },
                   false},
        NavCutCase{"MovingBody",
                   [](NavMeshTest&, Ref<BoxCollider> rock) {
                     rock->GameObject()->AddComponent<Rigidbody>();
                   },
                   false},
        NavCutCase{"KinematicBody",
                   [](NavMeshTest&, Ref<BoxCollider> rock) {
                     // A kinematic body is left out of the bake just as a dynamic one is.
                     rock->GameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
                   },
                   false},
        NavCutCase{"LayerLeftOut",
                   [](NavMeshTest& test, Ref<BoxCollider> rock) {
                     rock->GameObject()->SetLayer(5);
                     // Clears only bit 5, so the ground, still on its own layer, is collected as
                     // before.
                     test.surface->SetLayerMask(~(1 << 5));
                   },
                   false},
        NavCutCase{"Disabled", [](NavMeshTest&, Ref<BoxCollider> rock) { rock->SetEnabled(false); },
                   false},
        NavCutCase{"Sphere",
                   [](NavMeshTest&, Ref<BoxCollider> rock) {
                     // With the box off, only the sphere can cut. It touches the ground in a
                     // single point, yet it must cut by its full radius of 1, reached at y = 1.
                     rock->SetEnabled(false);
                     rock->GameObject()->AddComponent<SphereCollider>()->SetRadius(1);
                   },
                   true},
        NavCutCase{"OutsideTheSurfacesChildren",
                   [](NavMeshTest&, Ref<BoxCollider> rock) { rock->Transform()->SetParent({}); },
                   false},
        NavCutCase{"OutsideTheChildrenCollectingAll",
                   [](NavMeshTest& test, Ref<BoxCollider> rock) {
                     // The rock has no parent here, as in the case before, so the collect setting
                     // alone makes the difference.
                     rock->Transform()->SetParent({});
                     test.surface->SetCollectObjects(CollectObjects::All);
                   },
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshTest, SteepFacesAreNoGround) {
  // The only ground: a mesh ramp rising 60 degrees, then the same at 30 degrees.
  root->Transform()->Find("Ground")->GameObject()->SetActive(false);
  Ref<GameObject> rampObject = CreateObject("Ramp", root->Transform());
  Ref<MeshCollider> ramp = rampObject->AddComponent<MeshCollider>();
  // Replaces the mesh of the one collider and bakes again. Over a run of 10 the rise is about 17.3
  // at 60 degrees and 5.8 at 30, on either side of the default slope limit of 45.
  auto rampAt = [&](float degrees) {
    const float rise = 10 * std::tan(degrees * 3.14159265f / 180);
    // Clockwise seen from above, so the faces look up.
    ramp->SetMesh({{-5, 0, 0}, {-5, rise, 10}, {5, rise, 10}, {5, 0, 0}}, {0, 1, 2, 0, 2, 3});
    surface->BuildNavMesh();
    return rise;
  };
  rampAt(60);
  // A bake that finds no ground leaves the surface without data, and the later bake at 30 degrees
  // must recover from that.
  EXPECT_FALSE(surface->HasData());
  EXPECT_FALSE(NavMesh::HasData());
  EXPECT_TRUE(ExpectLog("found no walkable ground", LogType::Warning));
  NavMeshPath none;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 2}, {0, 0, 8}, none));

  const float rise = rampAt(30);
  ASSERT_TRUE(surface->HasData());
  // Both points are given at y = 0, well below the ramp, which is about 4.6 high at z = 8. They
  // must still be found and lifted to its height.
  NavMeshPath path = Plan({0, 0, 2}, {0, 0, 8});
  ASSERT_EQ(path.Corners().size(), 2u);
  // Each corner at the ramp's height where it stands.
  EXPECT_NEAR(path.Corners()[0].y, rise * 0.2f, 1e-3f);
  EXPECT_NEAR(path.Corners()[1].y, rise * 0.8f, 1e-3f);
}

TEST_F(NavMeshTest, CornersUnderALoftKeepTheHeightOfTheGroundTheyComeAlong) {
  // A loft's floor high over the rock (out of the agent's height) is ground too, seen from
  // above; the corners round the rock are on the ground below it.
  Box("Rock", {0, 1, 0}, {2, 2, 2});
  // Spans y 3 to 3.2 and reaches 4 units from the middle. The way round the rock runs beneath it,
  // while both ends of the path stand clear of it.
  Box("Loft", {0, 3.1f, 0}, {8, 0.2f, 8});
  surface->BuildNavMesh();
  NavMeshPath path = Plan({-5, 0, 0}, {5, 0, 0});
  ASSERT_GT(path.Corners().size(), 2u);
  for (const Vector3& corner : path.Corners()) EXPECT_NEAR(corner.y, 0, 1e-4f);
  // Here the height of the query points selects the upper floor, where the same x and z also have
  // ground below.
  NavMeshPath above = Plan({-3, 3.2f, 3}, {3, 3.2f, 3});
  ASSERT_EQ(above.Status(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(above.Corners().back().y, 3.2f, 1e-4f);
}

TEST_F(NavMeshTest, ObstaclesCutWhereTheyStandAtEachQuery) {
  // The only bake in this test; each later change must show in the next query without another.
  surface->BuildNavMesh();
  const Vector3 from{-5, 0, 0}, to{5, 0, 0};
  EXPECT_EQ(Plan(from, to).Corners().size(), 2u);

  // Switched on after the bake (a gift box opened in the world).
  Ref<NavMeshObstacle> obstacle = Obstacle({0, 0.5f, 0}, {2, 1, 2});
  NavMeshPath round = Plan(from, to);
  ASSERT_EQ(round.Status(), NavMeshPathStatus::PathComplete);
  EXPECT_GT(round.Corners().size(), 2u);
  EXPECT_GE(NavClearance(round, -1, 1, -1, 1), 0.5f - 0.01f);

  // Moving the obstacle must free its old place as well as cut the new one, which is why both ways
  // are planned.
  obstacle->Transform()->SetPosition({0, 0.5f, 6});
  EXPECT_EQ(Plan(from, to).Corners().size(), 2u);
  EXPECT_GT(Plan({-5, 0, 6}, {5, 0, 6}).Corners().size(), 2u);

  obstacle->SetEnabled(false);
  EXPECT_EQ(Plan({-5, 0, 6}, {5, 0, 6}).Corners().size(), 2u);

  obstacle->SetEnabled(true);
  obstacle->SetShape(NavMeshObstacleShape::Capsule);
  obstacle->SetRadius(1);
  NavMeshPath capsule = Plan({-5, 0, 6}, {5, 0, 6});
  EXPECT_GT(capsule.Corners().size(), 2u);
  // Measured from the capsule's axis at x = 0, z = 6: its radius of 1 plus the agent's 0.5.
  for (const Vector3& corner : capsule.Corners())
    EXPECT_GE(std::hypot(corner.x, corner.z - 6), 1.5f - 0.01f);

  // A destroyed obstacle is gone from the mesh at the end of the frame.
  Object::Destroy(obstacle->GameObject());
  Step();
  EXPECT_EQ(Plan({-5, 0, 6}, {5, 0, 6}).Corners().size(), 2u);
}

// A target and what the query must make of it. The end is compared in x and z only, and not at all
// when nothing is found.
struct NavEndCase {
  const char* name;
  Vector3 target;
  bool found;
  Vector3 end;  // where the path ends when found
};

class NavMeshEnds : public NavMeshTest, public ::testing::WithParamInterface<NavEndCase> {};

TEST_P(NavMeshEnds, APointOffTheMeshTakesItsNearestMeshPointWithinTheSnapDistance) {
  Box("Rock", {0, 1, 0}, {4, 2, 4});  // cut out to 2.5 from its centre
  surface->BuildNavMesh();
  NavMeshPath path;
  // The start lies well inside the mesh, so the target alone decides the result.
  const bool found = NavMesh::CalculatePath({-8, 0, -8}, GetParam().target, path);
  ASSERT_EQ(found, GetParam().found);
  if (!found) {
    EXPECT_TRUE(path.Corners().empty());
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    return;
  }
  EXPECT_NEAR(path.Corners().back().x, GetParam().end.x, 2e-3f);
  EXPECT_NEAR(path.Corners().back().z, GetParam().end.z, 2e-3f);
}

// The mesh ends at 9.5, the ground's edge less the radius. A target at 10.4 is 0.9 away and snaps
// back, one at 11 is 1.5 away and fails. In the rock, z = 1.8 is 0.7 from the cut at 2.5, while
// the centre is the full 2.5 away.
INSTANTIATE_TEST_SUITE_P(
    Targets, NavMeshEnds,
    ::testing::Values(NavEndCase{"OnTheMesh", {5, 0, 5}, true, {5, 0, 5}},
                      NavEndCase{"InTheEdgeMargin", {9.8f, 0, 0}, true, {9.5f, 0, 0}},
                      NavEndCase{"PastTheEdgeWithinReach", {10.4f, 0, 3}, true, {9.5f, 0, 3}},
                      NavEndCase{"FarPastTheEdge", {11, 0, 0}, false, {}},
                      NavEndCase{"InTheRockNearItsSide", {0, 0, 1.8f}, true, {0, 0, 2.5f}},
                      NavEndCase{"DeepInTheRock", {0, 0, 0}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshTest, GroundThatNothingJoinsHasNoPathAcross) {
  // A trench cuts the ground in two: nothing bridges x -1..1.
  root->Transform()->Find("Ground")->GameObject()->SetActive(false);
  Box("West", {-5.5f, -0.5f, 0}, {9, 1, 20});
  Box("East", {5.5f, -0.5f, 0}, {9, 1, 20});
  surface->BuildNavMesh();
  NavMeshPath path;
  EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {-3, 0, 5}, path));
  // The path still holds the corners of the query before, so this also shows that a failure
  // empties it.
  EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
  EXPECT_TRUE(path.Corners().empty());

  // Touching tiles join into one ground.
  root->Transform()->Find("West")->GetComponent<BoxCollider>()->SetSize({13, 1, 20});
  surface->BuildNavMesh();
  EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
}

TEST_F(NavMeshTest, EachEnabledSurfaceAddsItsGround) {
  // A second surface bakes a terrace a little higher, reaching east of the first ground and over
  // its edge; seen from above the two are one.
  Ref<GameObject> terrace = CreateObject("Terrace");
  // The terrace is not below the root, so with both surfaces collecting children neither takes the
  // other's ground.
  Ref<NavMeshSurface> second = terrace->AddComponent<NavMeshSurface>();
  second->SetCollectObjects(CollectObjects::Children);
  Ref<GameObject> floor = CreateObject("Floor", terrace->Transform());
  // Spans x 5 to 20 with its top at -0.4 + 0.5 = 0.1, the height expected at the path's end.
  floor->Transform()->SetPosition({12.5f, -0.4f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({15, 1, 20});  // over the first from x = 5
  surface->BuildNavMesh();
  second->BuildNavMesh();
  NavMeshPath path = Plan({0, 0, 0}, {15, 0, 0});
  ASSERT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(path.Corners().back().y, 0.1f, 1e-4f);

  // Disabling holds the ground back but keeps the baked data, since enabling brings it back
  // without a bake. RemoveData drops the data itself. Without the terrace, x = 15 is 5.5 past the
  // mesh and out of reach.
  second->SetEnabled(false);
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {15, 0, 0}, path));
  second->SetEnabled(true);
  EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {15, 0, 0}, path));
  second->RemoveData();
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {15, 0, 0}, path));
  surface->RemoveData();
  EXPECT_FALSE(NavMesh::HasData());
}

// The agent takes its start from its object's position. The exact comparison after three frames
// shows that planning does not move the object.
TEST_F(NavMeshTest, TheAgentPlansFromWhereItsObjectStandsAndOnlyPlans) {
  surface->BuildNavMesh();
  Ref<GameObject> pet = CreateObject("Pet");
  pet->Transform()->SetPosition({-4, 0.5f, 1});
  Ref<NavMeshAgent> agent = pet->AddComponent<NavMeshAgent>();
  NavMeshPath path;
  ASSERT_TRUE(agent->CalculatePath({4, 0.5f, 1}, path));
  EXPECT_NEAR(path.Corners().front().x, -4, 1e-3f);
  EXPECT_NEAR(path.Corners().back().x, 4, 1e-3f);
  Step(3);
  EXPECT_EQ(pet->Transform()->Position(), (Vector3{-4, 0.5f, 1}));

  // A disabled agent refuses the query, empties the path that was filled above and logs one error.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->CalculatePath({4, 0.5f, 1}, path));
  EXPECT_TRUE(path.Corners().empty());
  EXPECT_EQ(CountLog("needs an active and enabled agent", LogType::Error), 1);
}

TEST_F(NavMeshTest, BadQueriesAndSettingsAreLoggedAndChangeNothing) {
  surface->BuildNavMesh();
  // Filled first, so that the empty path after the bad query proves it was cleared.
  NavMeshPath path = Plan({-5, 0, 0}, {5, 0, 0});
  ASSERT_EQ(path.Corners().size(), 2u);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(NavMesh::CalculatePath({nan, 0, 0}, {5, 0, 0}, path));
  EXPECT_TRUE(path.Corners().empty());
  EXPECT_EQ(CountLog("needs finite points", LogType::Error), 1);
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1e7f, 0, 0}, path));
  EXPECT_EQ(CountLog("beyond the planned area", LogType::Error), 1);

  // Each setter refuses its value and keeps the one before, here still the default. The three
  // messages share the text counted below.
  surface->SetAgentRadius(-1);
  surface->SetAgentSlope(120);
  surface->SetAgentHeight(std::numeric_limits<float>::infinity());
  EXPECT_EQ(surface->AgentRadius(), 0.5f);
  EXPECT_EQ(surface->AgentSlope(), 45.0f);
  EXPECT_EQ(surface->AgentHeight(), 2.0f);
  EXPECT_EQ(CountLog("NavMeshSurface agent", LogType::Error), 3);

  // Mesh indices past the vertices (as a broken document could give) are left out, logged.
  Ref<GameObject> broken = CreateObject("Broken", root->Transform());
  Ref<MeshCollider> mesh = broken->AddComponent<MeshCollider>();
  mesh->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
  // Three vertices allow indices 0 to 2, so 7 points past them. The bad mesh costs one error and
  // is skipped, while the ground must still bake and carry a path.
  const_cast<std::vector<int>&>(mesh->Triangles()) = {0, 1, 7};
  surface->BuildNavMesh();
  EXPECT_EQ(CountLog("indices lie outside its vertices", LogType::Error), 1);
  EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
}

// Starts the engine with the platform's extensions except Navigation.
class NavMeshWithoutExtension : public EngineTest {
 protected:
  NavMeshWithoutExtension() : EngineTest(PlatformExtensions().Without({"Navigation"})) {}
};

TEST_F(NavMeshWithoutExtension, QueriesFindNothingAndObstaclesAreLogged) {
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, path));
  EXPECT_FALSE(NavMesh::HasData());
  // Only the added component may log this error; the count of one shows that the two queries above
  // stay silent about it.
  CreateObject("Obstacle")->AddComponent<NavMeshObstacle>();
  EXPECT_EQ(CountLog("\"Navigation\" extension", LogType::Error), 1);
}

}  // namespace
}  // namespace Platform::Testing
