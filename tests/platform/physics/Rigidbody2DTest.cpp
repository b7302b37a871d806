/*
 * Checks how a 2D body moves, takes settings and agrees with its Transform, by running whole fixed
 * steps of 0.02 s and comparing with values worked out by hand. Setters and impulses act on the
 * body at once, whereas forces, kinematic moves and Transform changes show after the next step.
 * Tests about forces or contacts turn gravity off first, so that the expected velocities come from
 * the calls alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using Rigidbody2DTest = PhysicsTest;

TEST_F(Rigidbody2DTest, FallsUnderGravityOverFixedSteps) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Ball", {0, 10, 3});
  body->GameObject()->AddComponent<CircleCollider2D>();
  Steps(50);  // 1 s
  // After 50 steps the stepped sum gives about 4.997 where continuous fall gives 5.095, a gap of
  // about 0.1 that the first check tolerates and the second predicts.
  Vector3 p = body->Transform()->Position();
  // Continuous free fall gives 10 - g/2; the stepped integration lands within one step's travel.
  EXPECT_NEAR(p.y, 10.0f - 9.81f / 2.0f, 0.15f);
  // Semi-implicit Euler exactly: after n steps of h, y = y0 - g h^2 n (n + 1) / 2.
  EXPECT_NEAR(p.y, 10.0f - 9.81f * 0.0004f * 50 * 51 / 2, 1e-3f);
  EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
  EXPECT_EQ(p.x, 0.0f);
  EXPECT_EQ(p.z, 3.0f);  // depth is kept
}

TEST_F(Rigidbody2DTest, GravityScaleAndDragShapeTheFall) {
  Ref<Rigidbody2D> floating = Make<Rigidbody2D>("Floating");
  floating->SetGravityScale(0);
  Ref<Rigidbody2D> dragged = Make<Rigidbody2D>("Dragged", {5, 0, 0});
  dragged->SetDrag(10);
  Ref<Rigidbody2D> free = Make<Rigidbody2D>("Free", {10, 0, 0});
  Steps(25);
  EXPECT_EQ(floating->Position().y, 0.0f);
  // Both velocities are negative, so "less than" means falling more than three times as fast. The
  // free body reaches about -4.9 after 0.5 s, so the dragged one has to stay slower than about
  // 1.6.
  EXPECT_LT(free->Velocity().y, dragged->Velocity().y * 3);
  EXPECT_LT(dragged->Velocity().y, 0.0f);
}

TEST_F(Rigidbody2DTest, ImpulsesForcesAndTorquesChangeVelocity) {
  // Without gravity, a change in y can come only from the force applied below.
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  body->GameObject()->AddComponent<BoxCollider2D>();
  body->SetMass(2);
  body->AddForce({4, 0}, ForceMode2D::Impulse);  // also on a body made this frame
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);  // impulse / mass, at once
  body->AddForce({0, 100});                      // a force acts over the next step
  EXPECT_EQ(body->Velocity().y, 0.0f);
  Steps(1);
  // Force / mass x step: 100 / 2 x 0.02 = 1.
  EXPECT_NEAR(body->Velocity().y, 100.0f / 2 * 0.02f, 1e-4f);
  body->AddTorque(1, ForceMode2D::Impulse);
  EXPECT_GT(body->AngularVelocity(), 0.0f);  // counter-clockwise
  Steps(5);
  // The steps also write the rotation back to the Transform.
  EXPECT_GT(body->Transform()->EulerAngles().z, 0.0f);
}

TEST_F(Rigidbody2DTest, AMassSetAtRunTimeHoldsForTheNextImpulse) {
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  body->GameObject()->AddComponent<BoxCollider2D>();
  Steps(1);  // the body exists with the default mass
  // The new mass has to reach the existing body before the impulse that follows. With the default
  // mass of 1, the impulse of 4 would give a velocity of 4 instead of 2.
  body->SetMass(2);
  EXPECT_EQ(body->Mass(), 2.0f);
  body->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
  body->SetMass(4);
  // No step has run since the first impulse, so the body is still centred on (0, 0). The mass is
  // now 4, and 8 / 4 gives 2.
  body->AddForceAtPosition({0, 8}, {0, 0}, ForceMode2D::Impulse);  // at the centre
  EXPECT_NEAR(body->Velocity().y, 2.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, KinematicMovePositionGetsThereInOneStepAndPushes) {
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> mover = Make<Rigidbody2D>("Mover");
  mover->SetIsKinematic(true);
  mover->GameObject()->AddComponent<BoxCollider2D>();
  // The crate spans x 1 to 2. The first move takes the mover's right face to 1.1, already into the
  // crate.
  Ref<Rigidbody2D> crate = Make<Rigidbody2D>("Crate", {1.5f, 0, 0});
  crate->GameObject()->AddComponent<BoxCollider2D>();
  Steps(1);

  mover->MovePosition({0.6f, 0});
  EXPECT_EQ(mover->Transform()->Position().x, 0.0f);  // not before the step
  Steps(1);
  EXPECT_NEAR(mover->Position().x, 0.6f, 1e-4f);
  EXPECT_NEAR(mover->Transform()->Position().x, 0.6f, 1e-4f);
  EXPECT_EQ(mover->Velocity(), Vector2::Zero());  // the move's velocity is taken back
  for (int i = 0; i < 25; ++i) {
    // A target lasts for one step, so it is set again before each one. The 25 moves add 1.0,
    // taking the mover to about x 1.6 with its right face near 2.1, which leaves the crate no room
    // at its starting place.
    mover->MovePosition(mover->Position() + Vector2(0.04f, 0));
    Steps(1);
  }
  EXPECT_GT(crate->Position().x, 2.0f);  // pushed along
}

TEST_F(Rigidbody2DTest, TransformMovesTeleportTheBody) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  // With no gravity, the position after the step is exactly what the Transform was given.
  body->SetGravityScale(0);
  Steps(1);
  // Writing the Transform does not touch the body straight away; the next step takes over position
  // and rotation together.
  body->Transform()->SetPosition({3, 4, 0});
  body->Transform()->SetEulerAngles({0, 0, 90});
  EXPECT_NEAR(body->Position().x, 0.0f, 1e-6f);  // the body follows at the next sync
  Steps(1);
  EXPECT_NEAR(body->Position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(body->Position().y, 4.0f, 1e-5f);
  EXPECT_NEAR(body->Rotation(), 90.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ConstraintsFreezeAxes) {
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  body->GameObject()->AddComponent<BoxCollider2D>();
  body->SetConstraints(RigidbodyConstraints2D::FreezePositionX |
                       RigidbodyConstraints2D::FreezeRotation);
  body->SetVelocity({3, 2});
  body->SetAngularVelocity(90);
  Steps(10);
  EXPECT_EQ(body->Position().x, 0.0f);
  // Only y is free: 2 x 10 x 0.02 = 0.4. Unfrozen, x would have reached 0.6 and the rotation 18
  // degrees.
  EXPECT_NEAR(body->Position().y, 0.4f, 1e-4f);
  EXPECT_EQ(body->Rotation(), 0.0f);
}

TEST_F(Rigidbody2DTest, MassIsSetOrComesFromTheColliders) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  Ref<BoxCollider2D> box = body->GameObject()->AddComponent<BoxCollider2D>();
  box->SetSize({2, 3});
  box->SetDensity(2);
  // The collider's area and density have no effect until automatic mass is turned on.
  EXPECT_EQ(body->Mass(), 1.0f);  // the default
  body->SetUseAutoMass(true);
  EXPECT_NEAR(body->Mass(), 12.0f, 1e-4f);  // area 6 x density 2
  body->SetMass(5);                         // ignored while automatic
  EXPECT_TRUE(ExpectLog("automatic", LogType::Warning));
  body->SetUseAutoMass(false);
  body->SetMass(5);
  EXPECT_EQ(body->Mass(), 5.0f);
  body->SetMass(-1);
  // A negative mass is raised to the smallest one allowed, since dividing a force by a zero or
  // negative mass would make no sense.
  EXPECT_EQ(body->Mass(), 0.0001f);
}

TEST_F(Rigidbody2DTest, InvalidValuesAreRefusedWithAnError) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  Steps(1);
  // Three refused calls are to log three errors. The steps must add no more, which they would if a
  // bad value had been stored.
  body->SetVelocity({NAN, 0});
  body->AddForce({INFINITY, 0});
  body->MovePosition({0, NAN});
  Steps(2);
  EXPECT_TRUE(std::isfinite(body->Position().x));
  EXPECT_TRUE(std::isfinite(body->Position().y));
  EXPECT_EQ(CountLog("is not valid", LogType::Error), 3);
}

TEST_F(Rigidbody2DTest, SettingsSurviveDeactivation) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  body->GameObject()->SetActive(false);
  // These values are set while the object is inactive, so they have to be held and handed over on
  // activation: 2 x 5 x 0.02 = 0.2.
  body->SetVelocity({2, 0});
  body->SetGravityScale(0);
  body->GameObject()->SetActive(true);
  Steps(5);
  EXPECT_NEAR(body->Position().x, 0.2f, 1e-4f);
  body->GameObject()->SetActive(false);
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);  // kept from the body
}

TEST_F(Rigidbody2DTest, SimulationCanBeSteppedByHand) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  Physics2D::SetAutoSimulation(false);
  Steps(10);
  EXPECT_EQ(body->Position().y, 0.0f);
  EXPECT_TRUE(Physics2D::Simulate(0.1f));
  // A single step updates the velocity first and then moves by it, so the fall is g x 0.1 x 0.1,
  // twice that of continuous motion.
  EXPECT_NEAR(body->Position().y, -9.81f * 0.01f, 1e-4f);
  // A step of zero length is refused, with false and an error.
  EXPECT_FALSE(Physics2D::Simulate(0));
  EXPECT_TRUE(ExpectLog("Physics2D.Simulate", LogType::Error));
}

TEST_F(Rigidbody2DTest, SleepAndWake) {
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  Steps(1);
  EXPECT_TRUE(body->IsAwake());
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  Vector2 before = body->Position();
  Steps(5);
  // Gravity is still on here, so staying in place shows that steps alone do not wake the body.
  EXPECT_EQ(body->Position(), before);  // a sleeping body stays
  body->WakeUp();
  Steps(5);
  EXPECT_LT(body->Position().y, before.y);
}

}  // namespace
}  // namespace Platform::Testing
