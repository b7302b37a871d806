/*
 * Exercises 2D joints and the surface effector by building small scenes, stepping the world and
 * checking where the bodies end up. The tests take their helpers from PhysicsTest: Make places an
 * object and adds a component, and Steps advances fixed steps of 0.02 s. A joint sits on one
 * object, may name a connected body on another, and acts during the steps, so its state is set up
 * before stepping and read afterwards. Gravity is switched off where it would blur the result and
 * left on for the pendulum and the belt.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/DistanceJoint2D.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SpringJoint2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using Joint2DTest = PhysicsTest;

// The spring starts stretched to 3 with a rest length of 1, so the carriage has to move left and
// settle at x 1. The driver is static, which leaves the carriage as the one body that can move.
TEST_F(Joint2DTest, ASpringPullsTowardsItsRestLength) {
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> driver = Make<Rigidbody2D>("Driver");
  driver->SetBodyType(RigidbodyType2D::Static);
  Ref<Rigidbody2D> carriage = Make<Rigidbody2D>("Carriage", {3, 0, 0});
  carriage->GameObject()->AddComponent<BoxCollider2D>();
  Ref<SpringJoint2D> spring = carriage->GameObject()->AddComponent<SpringJoint2D>();
  // With auto-configuration the length would follow the placement, as the DistanceJoint2D test
  // below shows. Here that would be 3, leaving nothing to pull.
  spring->SetAutoConfigureDistance(false);
  spring->SetAutoConfigureConnectedAnchor(false);
  spring->SetDistance(1);
  spring->SetFrequency(2);
  spring->SetDampingRatio(1);
  spring->SetConnectedBody(driver);
  spring->SetConnectedAnchor({0, 0});
  // 0.3 s is long enough to see the pull under way; the further 3 s below let the motion die out.
  Steps(15);
  EXPECT_TRUE(spring->IsActiveInWorld());
  EXPECT_LT(carriage->Position().x, 2.5f);
  EXPECT_LT(carriage->Velocity().x, 0.0f);
  Steps(150);
  EXPECT_NEAR(carriage->Position().x, 1.0f, 0.05f);
}

// With both bodies at (1, 1) the line between the anchors has no length, so normalising it would
// divide by zero. The test starts from that state at three stiffnesses.
TEST_F(Joint2DTest, ASpringWhoseAnchorsMeetDragsABodyWithoutNaN) {
  // A finger's dragger: a kinematic body whose spring holds the picked body at the touch point.
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> held = Make<Rigidbody2D>("Held", {1, 1, 0});
  held->GameObject()->AddComponent<BoxCollider2D>();
  Ref<Rigidbody2D> dragger = Make<Rigidbody2D>("Dragger", {1, 1, 0});
  dragger->SetIsKinematic(true);
  Ref<SpringJoint2D> spring = dragger->GameObject()->AddComponent<SpringJoint2D>();
  spring->SetAutoConfigureDistance(false);
  spring->SetDistance(0.005f);
  for (float frequency : {0.5f, 5.0f, 30.0f}) {
    SCOPED_TRACE(frequency);
    spring->SetFrequency(frequency);
    spring->SetDampingRatio(1);
    spring->SetConnectedBody(held);
    for (int step = 1; step <= 100; ++step) {
      // The dragger covers 0.03 per step, from x 1 to x 4 in 100 steps. The check for x above 3
      // therefore allows the held body to trail by less than 1.
      dragger->MovePosition({1.0f + 0.03f * static_cast<float>(step), 1.0f});
      Steps(1);
      // Checked after every step and fatal, so a failure names the step at which the first bad
      // value appeared.
      ASSERT_TRUE(std::isfinite(held->Position().x) && std::isfinite(held->Velocity().x))
          << "step " << step;
    }
    EXPECT_GT(held->Position().x, 3.0f) << "it follows the finger";
    // The body is released before both are put back, so the spring does not act on it during the
    // reset and the next frequency again starts with meeting anchors.
    spring->SetConnectedBody({});
    held->SetPosition({1, 1});
    held->SetVelocity({0, 0});
    dragger->SetPosition({1, 1});
    Steps(1);
  }
}

TEST_F(Joint2DTest, AutoConfigurationTakesTheCurrentPlacement) {
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> a = Make<Rigidbody2D>("A", {1, 1, 0});
  Ref<Rigidbody2D> b = Make<Rigidbody2D>("B", {4, 5, 0});
  Ref<DistanceJoint2D> rope = b->GameObject()->AddComponent<DistanceJoint2D>();
  rope->SetConnectedBody(a);
  Steps(1);
  // From (1, 1) to (4, 5) is 3 across and 4 up, hence 5.
  EXPECT_NEAR(rope->Distance(), 5.0f, 1e-4f);
  EXPECT_EQ(rope->ConnectedAnchor(), Vector2::Zero());  // a's centre: not configured by default
  Ref<HingeJoint2D> hinge = a->GameObject()->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(b);
  // The anchor (1, 0) on a lies at (2, 1) in the world. Seen from b at (4, 5) that is (-2, -4).
  hinge->SetAnchor({1, 0});
  Steps(1);
  EXPECT_NEAR(hinge->ConnectedAnchor().x, -2.0f, 1e-4f);  // a's anchor, in b's space
  EXPECT_NEAR(hinge->ConnectedAnchor().y, -4.0f, 1e-4f);
  // The hinge would pin the two bodies together, so it has to go before the rope is tested alone.
  Object::DestroyImmediate(hinge);
  b->SetVelocity({10, 0});
  // Unhindered, b would travel 4 in these 0.4 s and end about 8 away from a; the rope must keep
  // the distance at 5.
  Steps(20);
  EXPECT_NEAR(Vector2::Distance(a->Position(), b->Position()), 5.0f, 0.05f);
}

TEST_F(Joint2DTest, AHingeHoldsAPendulumAtItsPivot) {
  Ref<Rigidbody2D> bob = Make<Rigidbody2D>("Bob", {2, 0, 0});
  bob->GameObject()->AddComponent<CircleCollider2D>();
  Ref<HingeJoint2D> hinge = bob->GameObject()->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-2, 0});  // the pivot at the world origin (no connected body)
  Steps(50);
  EXPECT_NEAR(bob->Position().Magnitude(), 2.0f, 0.05f);
  // At radius 2, a height below -0.5 means the bob has swung more than 14 degrees.
  EXPECT_LT(bob->Position().y, -0.5f);
  EXPECT_NE(hinge->JointAngle(), 0.0f);

  hinge->SetUseLimits(true);
  // The swing is already past 10 degrees, so the joint must bring the bob back into range, not
  // merely stop it at the edge. One degree of slack is allowed.
  hinge->SetLimits({-10, 10});
  Steps(50);
  EXPECT_GE(hinge->JointAngle(), -11.0f);
  EXPECT_LE(hinge->JointAngle(), 11.0f);
}

TEST_F(Joint2DTest, AJointWithoutItsOwnBodyDoesNothingAndSaysSo) {
  Ref<HingeJoint2D> hinge = Make<HingeJoint2D>("Lonely");
  Steps(3);
  EXPECT_FALSE(hinge->IsActiveInWorld());
  // Three steps but one error: the complaint is not repeated per step.
  EXPECT_EQ(CountLog("needs a Rigidbody2D", LogType::Error), 1);
}

TEST_F(Joint2DTest, JointsComeBackWhenTheirBodyReturns) {
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> a = Make<Rigidbody2D>("A");
  Ref<Rigidbody2D> b = Make<Rigidbody2D>("B", {2, 0, 0});
  Ref<DistanceJoint2D> joint = b->GameObject()->AddComponent<DistanceJoint2D>();
  joint->SetConnectedBody(a);
  Steps(1);
  ASSERT_TRUE(joint->IsActiveInWorld());
  a->GameObject()->SetActive(false);
  // No step in between: losing the connected body takes the joint out at once, although the
  // joint's own object stays active. The return is checked after a step.
  EXPECT_FALSE(joint->IsActiveInWorld());
  a->GameObject()->SetActive(true);
  Steps(1);
  EXPECT_TRUE(joint->IsActiveInWorld());
}

TEST_F(Joint2DTest, ASurfaceEffectorCarriesABoxAlongTheBelt) {
  Ref<BoxCollider2D> belt = Make<BoxCollider2D>("Belt", {0, -0.5f, 0});
  // The belt's top lies at y 0, so a 1 x 1 box rests at 0.5. It reaches x 10, well beyond the 4
  // units that speed 2 covers in 2 s.
  belt->SetSize({20, 1});
  belt->SetUsedByEffector(true);
  Ref<SurfaceEffector2D> effector = belt->GameObject()->AddComponent<SurfaceEffector2D>();
  effector->SetSpeed(2);
  Ref<Rigidbody2D> fruit = Make<Rigidbody2D>("Fruit", {0, 0.5f, 0});
  fruit->GameObject()->AddComponent<BoxCollider2D>();
  Steps(100);
  EXPECT_NEAR(fruit->Velocity().x, 2.0f, 0.1f);
  EXPECT_GT(fruit->Position().x, 2.0f);
  EXPECT_NEAR(fruit->Position().y, 0.5f, 0.05f);

  effector->SetEnabled(false);  // friction is back and the push is gone
  Steps(50);
  EXPECT_NEAR(fruit->Velocity().x, 0.0f, 0.05f);
}

}  // namespace
}  // namespace Platform::Testing
