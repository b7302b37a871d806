/*
 * Checks the 3D side of physics: ray and overlap queries against box, sphere, capsule and mesh
 * shapes, then rigid bodies that fall, stack, push and send messages. The query cases are a table
 * of scene builders run by one parameterised test, each with the expected distance and normal. The
 * body tests use PhysicsTest's Make and Steps and read positions, velocities or the event log
 * afterwards. Expected values follow from the default shapes: boxes of side 1, spheres of radius
 * 0.5 and capsules 2 tall.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/physics/3d/MeshCollider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/3d/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A free function because the builders in the ray table are lambdas outside the fixture and cannot
// call its protected Make. The position is set before the component is added, so the collider
// starts in place.
template <class C>
Ref<C> At(const char* name, Vector3 position) {
  Ref<GameObject> object = GameObject::Create(name);
  object->Transform()->SetPosition(position);
  return object->AddComponent<C>();
}

// A quad in the plane z = 0 of its object, facing -z (its corners clockwise seen from -z).
Ref<MeshCollider> Quad(const char* name, Vector3 position, bool facingBack = false) {
  Ref<MeshCollider> mesh = At<MeshCollider>(name, position);
  // Two triangles share the diagonal from corner 0 to corner 2. Swapping the last two indices of
  // each reverses the winding and so turns the face to +z.
  std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
  if (facingBack) triangles = {0, 2, 1, 0, 3, 2};
  mesh->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, triangles);
  return mesh;
}

// Keeps the order of the hits, which lets the tests check sorting as well as content.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.Collider()->Name());
  return names;
}

using Physics3DTest = PhysicsTest;

struct RayCase {
  const char* name;
  // Deferred on purpose: the table is created when the tests are registered, before the fixture
  // has set up the engine, so objects may be made only inside the running test.
  std::function<void()> build;
  float distance;  // < 0: no hit
  // Not looked at when no hit is expected.
  Vector3 normal;
};

class Raycast3D : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Raycast3D, HitsTheShapeFromTheFront) {
  GetParam().build();
  RaycastHit hit;
  // The ray starts at the origin and runs along +z, so the distance of a hit equals its z, and
  // both can be compared with the same number.
  bool hitSomething = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit);
  if (GetParam().distance < 0) {
    EXPECT_FALSE(hitSomething);
    return;
  }
  ASSERT_TRUE(hitSomething);
  EXPECT_NEAR(hit.Distance(), GetParam().distance, 1e-4f);
  EXPECT_NEAR(hit.Point().z, GetParam().distance, 1e-4f);
  EXPECT_EQ(hit.Normal(), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Raycast3D,
    ::testing::Values(RayCase{"Box",
                              [] {
                                // The front face of a unit box centred at 5 lies at 4.5.
                                At<BoxCollider>("Box", {0, 0, 5});
                              },
                              4.5f,
                              {0, 0, -1}},
                      RayCase{
                          "ScaledRotatedBox",
                          [] {
                            auto box = At<BoxCollider>("Box", {0, 0, 5});
                            // Scaled to 4 along x and turned by 90 degrees, the box reaches 2 to
                            // either side of z 5, so its front is at 3.
                            box->Transform()->SetLocalScale({4, 1, 1});
                            box->Transform()->SetEulerAngles({0, 90, 0});  // its long side along z
                          },
                          3.0f,
                          {0, 0, -1}},
                      RayCase{"BoxWithCenter",
                              [] {
                                // The offset moves the box's middle to z 6 and its front to 5.5.
                                At<BoxCollider>("Box", {0, 0, 5})->SetCenter({0, 0, 1});
                              },
                              5.5f,
                              {0, 0, -1}},
                      RayCase{"Sphere",
                              [] {
                                At<SphereCollider>("Sphere", {0, 0, 5});
                              },
                              4.5f,
                              {0, 0, -1}},
                      RayCase{"SphereMissed",
                              [] {
                                // The ray passes 0.6 from the centre, just outside the radius of
                                // 0.5.
                                At<SphereCollider>("Sphere", {0, 0.6f, 5});
                              },
                              -1,
                              {}},
                      RayCase{"CapsuleAlongZ",
                              [] {
                                // Direction 2 lays the capsule along z, so its round end, 1 from
                                // the centre, is met at 4.
                                At<CapsuleCollider>("Capsule", {0, 0, 5})->SetDirection(2);
                              },
                              4.0f,
                              {0, 0, -1}},
                      RayCase{"CapsuleSideOn",
                              [] {
                                // Upright and raised by 0.5, the straight part spans y 0 to 1. The
                                // ray meets its lower end, where the normal still points straight
                                // back.
                                At<CapsuleCollider>("Capsule", {0, 0.5f, 5});
                              },
                              4.5f,
                              {0, 0, -1}},
                      RayCase{"MeshFront",
                              [] {
                                Quad("Quad", {0, 0, 5});
                              },
                              5.0f,
                              {0, 0, -1}},
                      RayCase{"MeshBack",
                              [] {
                                // Facing away from the ray, the quad is passed through, as back
                                // faces do not count by default.
                                Quad("Quad", {0, 0, 5}, true);
                              },
                              -1,
                              {}},
                      RayCase{"Behind",
                              [] {
                                At<BoxCollider>("Box", {0, 0, -5});
                              },
                              -1,
                              {}},
                      RayCase{"StartingInside",
                              [] {
                                // The sphere reaches from z -0.3 to 0.7 and contains the origin; a
                                // ray that starts inside a shape does not hit it.
                                At<SphereCollider>("Sphere", {0, 0, 0.2f});
                              },
                              -1,
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The objects are made out of order, so the expected Near, Trigger, Far can only come from sorting
// by distance: 2.5, 5.5 and 8.5.
TEST_F(Physics3DTest, RaycastAllOrdersAndFilters) {
  Make<SphereCollider>("Far", {0, 0, 9});
  Make<BoxCollider>("Near", {0, 0, 3})->GameObject()->SetLayer(8);
  Make<BoxCollider>("Trigger", {0, 0, 6})->SetIsTrigger(true);
  Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Near", "Trigger", "Far"));
  // A maximum distance of 7 cuts off Far, whose surface is at 8.5.
  EXPECT_THAT(Names(Physics::RaycastAll(ray, 7)), ElementsAre("Near", "Trigger"));
  // The mask has every bit but the one for layer 8, which leaves out Near.
  EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::Infinity, ~(1 << 8))),
              ElementsAre("Trigger", "Far"));
  EXPECT_THAT(
      Names(Physics::RaycastAll(ray, Physics::Infinity, ~0, QueryTriggerInteraction::Ignore)),
      ElementsAre("Near", "Far"));
  std::array<RaycastHit, 10> buffer;
  // The buffer has room for ten; the return value tells how many entries were filled.
  EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer), 3);
  EXPECT_EQ(buffer[0].Collider()->Name(), "Near");

  Physics::SetQueriesHitBackfaces(true);
  // At z 1 this quad comes before the other shapes, but its back is towards the ray, so it is
  // found only because of the setting above.
  Quad("Back", {0, 0, 1}, true);
  EXPECT_EQ(Physics::RaycastAll(ray).front().Collider()->Name(), "Back");
}

TEST_F(Physics3DTest, OverlapSphereFindsTouchingShapes) {
  Make<BoxCollider>("Box", {2, 0, 0});
  Make<SphereCollider>("Sphere", {0, 2.4f, 0});
  Make<CapsuleCollider>("Capsule", {-5, 0, 0});
  Quad("Ground", {0, 0, -1.5f});
  std::vector<std::string> names;
  for (auto& c : Physics::OverlapSphere({0, 0, 0}, 2)) names.push_back(c->Name());
  EXPECT_THAT(names, ElementsAre("Box", "Sphere", "Ground"));
}

TEST_F(Physics3DTest, ABallFallsOntoTheGroundAndTouchesItOnce) {
  Ref<BoxCollider> ground = Make<BoxCollider>("Plane", {0, -0.5f, 0});
  ground->SetSize({10, 1, 10});
  ground->GameObject()->AddComponent<MessageRecorder>();
  Ref<Rigidbody> ball = Make<Rigidbody>("Ball", {0, 2, 0});
  ball->GameObject()->AddComponent<SphereCollider>();
  ball->GameObject()->AddComponent<MessageRecorder>();
  // 3 s cover the fall of 1.5, which takes about 0.55 s, and the settling afterwards. One Enter
  // and no Exit mean that the resting contact does not flicker.
  Steps(150);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->Velocity().y, 0.0f, 0.3f);
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Plane CollisionEnter Ball", "Ball CollisionEnter Plane"));
  EXPECT_THAT(EventsWith("Exit"), IsEmpty());
  // Refers into the recorder's vector, which another CollisionEnter could reallocate, so it is
  // read before the ball moves again.
  const Collision& c = ball->GetComponent<MessageRecorder>()->collisions3D.at(0);
  EXPECT_EQ(c.Collider(), ground);
  ASSERT_EQ(c.ContactCount(), 1);
  EXPECT_NEAR(c.GetContact(0).Normal().y, 1.0f, 1e-4f);
  // The ball lands at about 5.4 downwards and the value is positive, so it is the velocity of the
  // ground relative to the ball.
  EXPECT_GT(c.RelativeVelocity().y, 4.0f);

  ball->AddForce({0, 5, 0}, ForceMode::VelocityChange);  // a hop leaves the ground
  // In 0.1 s the hop lifts the ball by about 0.45, clear of the ground but not yet on its way
  // back.
  Steps(5);
  EXPECT_THAT(EventsWith("Exit"),
              ElementsAre("Plane CollisionExit Ball", "Ball CollisionExit Plane"));
}

TEST_F(Physics3DTest, BodiesOnMeshGroundAndBoxesStack) {
  Ref<MeshCollider> ground = Make<MeshCollider>("Ground");
  // The corners run clockwise seen from above, so the mesh faces up towards the falling bodies.
  ground->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
  Ref<Rigidbody> lower = Make<Rigidbody>("Lower", {0, 1, 0});
  lower->GameObject()->AddComponent<BoxCollider>();
  // Shifted by 0.2, the upper box still has its centre over the lower one, so the stack must hold
  // without perfect alignment.
  Ref<Rigidbody> upper = Make<Rigidbody>("Upper", {0.2f, 3, 0});
  upper->GameObject()->AddComponent<BoxCollider>();
  Ref<Rigidbody> capsule = Make<Rigidbody>("Capsule", {3, 2, 0});
  capsule->GameObject()->AddComponent<CapsuleCollider>();
  Steps(200);
  EXPECT_NEAR(lower->Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(upper->Position().y, 1.5f, 0.05f);
  EXPECT_NEAR(capsule->Position().y, 1.0f, 0.03f);
}

TEST_F(Physics3DTest, AKinematicBodyMovesByMovePositionAndPushes) {
  Physics::SetGravity({0, 0, 0});
  Ref<Rigidbody> pusher = Make<Rigidbody>("Pusher");
  pusher->SetIsKinematic(true);
  pusher->GameObject()->AddComponent<SphereCollider>();
  Ref<Rigidbody> ball = Make<Rigidbody>("Ball", {1.5f, 0, 0});
  ball->GameObject()->AddComponent<SphereCollider>();
  for (int i = 1; i <= 20; ++i) {
    // The spheres touch when their centres are 1 apart, so the pusher at 0.05 per step reaches the
    // ball after ten steps. Ending at x 1, it must have driven the ball to about 2; 1.9 allows for
    // slight overlap.
    pusher->MovePosition({0.05f * static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher->Position().x, 1.0f, 1e-4f);
  EXPECT_GT(ball->Position().x, 1.9f);
  EXPECT_GT(ball->Velocity().x, 0.0f);
}

TEST_F(Physics3DTest, TriggersNeedABodyAndExitWhenDisabled) {
  Physics::SetGravity({0, 0, 0});
  Ref<BoxCollider> zone = Make<BoxCollider>("Zone");
  zone->SetIsTrigger(true);
  zone->SetSize({4, 4, 4});
  zone->GameObject()->AddComponent<MessageRecorder>();
  Make<SphereCollider>("Static", {1, 0, 0});  // no body: no trigger messages
  Ref<Rigidbody> rocket = Make<Rigidbody>("Rocket", {-1, 0, 0});
  rocket->SetIsKinematic(true);
  Ref<SphereCollider> hull = rocket->GameObject()->AddComponent<SphereCollider>();
  Steps(3);
  // The first step gives the Enter and the next two a Stay each. The rocket has no recorder, so
  // only the zone's side is logged.
  EXPECT_THAT(PhysicsEvents(), ElementsAre("Zone TriggerEnter Rocket", "Zone TriggerStay Rocket",
                                           "Zone TriggerStay Rocket"));
  PhysicsEvents().clear();
  hull->SetEnabled(false);
  // Sent by SetEnabled itself, with no step in between.
  EXPECT_THAT(PhysicsEvents(), ElementsAre("Zone TriggerExit Rocket"));
}

TEST_F(Physics3DTest, FrozenAxesStayPut) {
  Ref<Rigidbody> dino = Make<Rigidbody>("Dino", {0, 5, 0});
  // Freezing y holds the body against gravity at exactly 5, while x still advances 0.02 per step
  // to 0.2. Of the spin, the y part is dropped and the z part goes on turning the body, hence the
  // changed rotation.
  dino->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotationY);
  dino->SetVelocity({1, 0, 0});
  dino->SetAngularVelocity({0, 3, 1});
  Steps(10);
  EXPECT_EQ(dino->Position().y, 5.0f);
  EXPECT_NEAR(dino->Position().x, 0.2f, 1e-4f);
  EXPECT_EQ(dino->AngularVelocity().y, 0.0f);
  EXPECT_NE(dino->Rotation(), Quaternion::Identity());
}

TEST_F(Physics3DTest, BadMeshDataIsRefused) {
  Ref<MeshCollider> mesh = Make<MeshCollider>("Mesh");
  // Three faults in turn: an index count that is not a multiple of three, an index past the single
  // vertex, and a vertex that is not a number.
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0}), Base::ArgumentException);
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0, 1}), Base::ArgumentException);
  EXPECT_THROW(mesh->SetMesh({{NAN, 0, 0}}, {0, 0, 0}), Base::ArgumentException);
  // A refused mesh must leave nothing behind, neither stored triangles nor a shape that a ray
  // could hit.
  EXPECT_TRUE(mesh->Triangles().empty());
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -1}, {0, 0, 1})));
}

}  // namespace
}  // namespace Platform::Testing
