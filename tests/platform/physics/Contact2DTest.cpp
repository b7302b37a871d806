/*
 * Steps a 2D physics world and checks which contact messages its objects receive, in what order
 * and with what data. Recorders on the objects write each message as a line of receiver, message
 * and other object into one shared list, which the tests read whole through PhysicsEvents or
 * filtered by a piece of text through EventsWith. Scenes are built from a static ground, a static
 * trigger zone and dynamic balls, then stepped and compared. Tests that look at one later change
 * clear the list once the first contact is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/LayerMask.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Contact2DTest : public PhysicsTest {
 protected:
  // A static box "Ground" of 10 x 1 whose top is at y = 0.
  Ref<BoxCollider2D> MakeGround() {
    // The box is centred at -0.5 and 1 high, so its top lies at -0.5 + 0.5 = 0. It reaches from x
    // = -5 to 5, wide enough for balls placed at -3 and 3.
    Ref<BoxCollider2D> ground = Make<BoxCollider2D>("Ground", {0, -0.5f, 0});
    ground->SetSize({10, 1});
    ground->GameObject()->AddComponent<MessageRecorder>();
    return ground;
  }
  // A dynamic ball of radius 0.5 with a recorder.
  Ref<Rigidbody2D> MakeBall(Vector3 position, std::string name = "Ball") {
    // No radius is set, so the 0.5 comes from the collider's default. A ball resting on the ground
    // thus has its centre at y = 0.5.
    Ref<Rigidbody2D> body = Make<Rigidbody2D>(std::move(name), position);
    body->GameObject()->AddComponent<CircleCollider2D>();
    body->GameObject()->AddComponent<MessageRecorder>();
    return body;
  }
  // A static trigger box "Zone" of 2 x 2 at the origin with a recorder.
  Ref<BoxCollider2D> MakeZone() {
    // Without a rigidbody the box stays put. It covers -1 to 1 on both axes.
    Ref<BoxCollider2D> zone = Make<BoxCollider2D>("Zone");
    zone->SetSize({2, 2});
    zone->SetIsTrigger(true);
    zone->GameObject()->AddComponent<MessageRecorder>();
    return zone;
  }
};

TEST_F(Contact2DTest, TriggerEnterAndExitFireOncePerPassWithBothSides) {
  MakeZone();
  // The ball touches the zone while its centre is between y = 1.5 and -1.5, half a unit beyond the
  // box on each side.
  Ref<Rigidbody2D> ball = MakeBall({0, 3, 0});
  Steps(100);  // falls through the zone
  EXPECT_LT(ball->Position().y, -3.0f);
  // The whole list is compared, so each side hears exactly once, and the trigger's own object
  // hears before the ball.
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Zone TriggerEnter2D Ball", "Ball TriggerEnter2D Zone"));
  EXPECT_THAT(EventsWith("Exit"),
              ElementsAre("Zone TriggerExit2D Ball", "Ball TriggerExit2D Zone"));
  EXPECT_FALSE(EventsWith("Zone TriggerStay2D Ball").empty());
  EXPECT_THAT(EventsWith("Collision"), IsEmpty());
}

// A way for the ball to leave the contact, applied between two steps. The lambdas in the table
// capture nothing, so they convert to the plain function pointer.
struct Leaving {
  const char* name;
  void (*leave)(Ref<Rigidbody2D> ball);
  bool ballHearsIt;  // its object is still active when the contact ends
};

class TriggerLeaving : public Contact2DTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(TriggerLeaving, ExitsAtOnceWhenTheOtherLeavesTheWorld) {
  // Without gravity the ball stays at the origin, so nothing but the chosen way of leaving can end
  // the contact.
  Physics2D::SetGravity({0, 0});
  MakeZone();
  Ref<Rigidbody2D> ball = MakeBall({0, 0, 0});
  Steps(2);
  ASSERT_THAT(EventsWith("Enter"),
              ElementsAre("Zone TriggerEnter2D Ball", "Ball TriggerEnter2D Zone"));
  PhysicsEvents().clear();
  GetParam().leave(ball);
  // No step lies between leave and the comparison, so the exit must be sent inside that call. The
  // zone always hears it, the ball only where the table says so.
  std::vector<std::string> exits = {"Zone TriggerExit2D Ball"};
  if (GetParam().ballHearsIt) exits.push_back("Ball TriggerExit2D Zone");
  EXPECT_EQ(PhysicsEvents(), exits);
  Steps(3);
  EXPECT_EQ(PhysicsEvents(), exits);  // nothing after
}

// Deactivating is the one way after which the ball hears nothing, since its object is already
// inactive. DestroyImmediate still tells the ball before it is gone.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaving,
    ::testing::Values(
        Leaving{"Deactivated", [](Ref<Rigidbody2D> b) { b->GameObject()->SetActive(false); },
                false},
        Leaving{"DestroyedNow",
                [](Ref<Rigidbody2D> b) { Object::DestroyImmediate(b->GameObject()); }, true},
        Leaving{"ColliderDisabled",
                [](Ref<Rigidbody2D> b) { b->GetComponent<CircleCollider2D>()->SetEnabled(false); },
                true},
        Leaving{"NotSimulated", [](Ref<Rigidbody2D> b) { b->SetSimulated(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contact2DTest, DeferredDestroyExitsAtTheEndOfTheFrame) {
  Physics2D::SetGravity({0, 0});
  MakeZone();
  Ref<Rigidbody2D> ball = MakeBall({0, 0, 0});
  Steps(2);
  PhysicsEvents().clear();
  Object::Destroy(ball->GameObject());
  EXPECT_THAT(EventsWith("Exit"), IsEmpty());  // still live until the frame ends
  // The step completes the frame, and with it the pending destruction; both sides then hear the
  // exit, as with DestroyImmediate.
  Steps(1);
  EXPECT_THAT(EventsWith("Exit"),
              ElementsAre("Zone TriggerExit2D Ball", "Ball TriggerExit2D Zone"));
}

TEST_F(Contact2DTest, CollisionReportsContactPointsNormalsAndVelocity) {
  MakeGround();
  // The ball's lower edge starts at y = 1, so it falls one unit and arrives with some speed.
  Ref<Rigidbody2D> ball = MakeBall({0, 1.5f, 0});
  Steps(40);
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Ground CollisionEnter2D Ball", "Ball CollisionEnter2D Ground"));
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);  // resting on the ground

  const Collision2D& seenByBall = ball->GetComponent<MessageRecorder>()->collisions2D.at(0);
  ASSERT_GE(seenByBall.ContactCount(), 1);
  EXPECT_NEAR(seenByBall.GetContact(0).Point().y, 0.0f, 0.05f);
  EXPECT_NEAR(seenByBall.GetContact(0).Normal().y, 1.0f, 1e-4f);  // towards the ball
  // The velocity is that of the other body relative to the receiver: the ground's zero minus the
  // ball's downward speed gives a positive y.
  EXPECT_GT(seenByBall.RelativeVelocity().y, 2.0f);               // the ground rises at it
  // A collision is told from the receiver's side. Collider, GameObject and Rigidbody belong to the
  // object that was hit, and the getters with Other in their name to the receiver itself.
  EXPECT_EQ(seenByBall.Collider()->Name(), "Ground");
  EXPECT_EQ(seenByBall.OtherCollider()->Name(), "Ball");
  EXPECT_EQ(seenByBall.GameObject()->Name(), "Ground");
  // The ground has no rigidbody, so the reference is empty.
  EXPECT_FALSE(seenByBall.Rigidbody());
  EXPECT_EQ(seenByBall.OtherRigidbody(), ball);
  EXPECT_THROW(seenByBall.GetContact(5), Base::IndexOutOfRangeException);

  Ref<Collider2D> ground = GameObject::Find("Ground")->GetComponent<Collider2D>();
  const Collision2D& seenByGround = ground->GetComponent<MessageRecorder>()->collisions2D.at(0);
  // The same contact seen from the ground, with the normal turned round.
  EXPECT_NEAR(seenByGround.GetContact(0).Normal().y, -1.0f, 1e-4f);
  EXPECT_EQ(seenByGround.Rigidbody(), ball);

  std::vector<Ref<Collider2D>> touching;
  // The overload is chosen by the vector's element type: colliders here, contact points further
  // down.
  EXPECT_EQ(ball->GetContacts(touching), 1);
  EXPECT_EQ(touching.at(0), ground);
  EXPECT_TRUE(ground->IsTouching(ball->GetComponent<Collider2D>()));
  std::vector<ContactPoint2D> points;
  EXPECT_GE(ball->GetContacts(points), 1);
}

TEST_F(Contact2DTest, MessagesReachTheBodysObjectForAChildCollider) {
  MakeGround();
  Ref<Rigidbody2D> cart = Make<Rigidbody2D>("Cart", {0, 1, 0});
  cart->GameObject()->AddComponent<MessageRecorder>();
  // The wheel has a collider but no body of its own; as a child of the cart it belongs to the
  // cart's rigidbody.
  Ref<CircleCollider2D> wheel = Make<CircleCollider2D>("Wheel", {0, 1, 0}, cart->Transform());
  wheel->GameObject()->AddComponent<MessageRecorder>();
  Steps(30);
  EXPECT_EQ(wheel->AttachedRigidbody(), cart);
  // The ground is told about the collider it touched, Wheel and not Cart. On the moving side the
  // collider's object hears first and the body's object after it.
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Ground CollisionEnter2D Wheel", "Wheel CollisionEnter2D Ground",
                          "Cart CollisionEnter2D Ground"));
}

TEST_F(Contact2DTest, LayerMatrixAndIgnoredPairsStopContacts) {
  LayerMask::SetLayerName(8, "Cargo");
  LayerMask::SetLayerName(9, "Rails");
  Ref<BoxCollider2D> ground = MakeGround();
  ground->GameObject()->SetLayer(LayerMask::NameToLayer("Rails"));
  Physics2D::IgnoreLayerCollision(8, 9);
  // Set as (8, 9) and read as (9, 8): the matrix is symmetric.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));

  Ref<Rigidbody2D> cargo = MakeBall({0, 1, 0}, "Cargo");
  cargo->GameObject()->SetLayer(8);
  // Stays on the layer it was created with and has no ignored pair, so it shows that the ground
  // still holds whatever is not excluded.
  Ref<Rigidbody2D> other = MakeBall({3, 1, 0}, "Other");
  Ref<Rigidbody2D> ignored = MakeBall({-3, 1, 0}, "Ignored");
  // Excludes this one pair of colliders, whatever their layers are.
  Physics2D::IgnoreCollision(ignored->GetComponent<Collider2D>(), ground);
  Steps(40);
  EXPECT_LT(cargo->Position().y, -1.0f);  // fell through
  EXPECT_LT(ignored->Position().y, -1.0f);
  EXPECT_NEAR(other->Position().y, 0.5f, 0.02f);
  EXPECT_THAT(EventsWith("Cargo"), IsEmpty());

  // Moving to a layer that collides again brings the contact back.
  cargo->SetPosition({0, 0.4f});
  // Clears the speed gained in the long fall. At y = 0.4 the ball overlaps the ground by 0.1 and
  // has to be pushed back up to 0.5.
  cargo->SetVelocity({0, 0});
  cargo->GameObject()->SetLayer(0);
  Steps(20);
  EXPECT_NEAR(cargo->Position().y, 0.5f, 0.05f);
  EXPECT_FALSE(EventsWith("Cargo CollisionEnter2D Ground").empty());
  // Layers run from 0 to 31, so 32 is the first index out of range.
  EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), Base::ArgumentOutOfRangeException);
}

TEST_F(Contact2DTest, ResizingATouchingColliderKeepsTheContact) {
  MakeGround();
  // Starts at resting height, so the contact exists before the list is cleared.
  Ref<Rigidbody2D> ball = MakeBall({0, 0.5f, 0});
  Steps(10);
  PhysicsEvents().clear();
  Ref<CircleCollider2D> circle = ball->GetComponent<CircleCollider2D>();
  for (int i = 0; i < 10; ++i) {
    // The radius grows from 0.50 to 0.59 in ten steps. A resize that ended the old contact and
    // began a new one would leave an Exit and an Enter in the list.
    circle->SetRadius(0.5f + 0.01f * static_cast<float>(i));
    Steps(1);
  }
  EXPECT_THAT(EventsWith("Exit"), IsEmpty());
  EXPECT_THAT(EventsWith("Enter"), IsEmpty());
  EXPECT_FALSE(EventsWith("Ball CollisionStay2D Ground").empty());
}

TEST_F(Contact2DTest, ACallbackMayDestroyTheOtherObject) {
  // Both passes share one world, so each builds its own objects, clears the list and removes the
  // ground at the end. A ground left over would add its messages to the second pass.
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    PhysicsEvents().clear();
    Ref<BoxCollider2D> ground = MakeGround();
    Ref<Rigidbody2D> ball = MakeBall({0, 1.0f, 0});
    ground->GetComponent<MessageRecorder>()->reaction =
        [immediate](MessageRecorder&, const std::string& message, Ref<Object> other) {
          // Destroying the ball sends this recorder an exit as well; reacting to the enter message
          // alone keeps the destruction from being asked for again.
          if (message != "CollisionEnter2D" || !other) return;
          Ref<GameObject> object = other.As<Component>()->GameObject();
          if (immediate)
            Object::DestroyImmediate(object);
          else
            Object::Destroy(object);
        };
    Steps(30);
    // A reference to a destroyed object tests as false.
    EXPECT_FALSE(ball);
    EXPECT_EQ(EventsWith("Ground CollisionEnter2D").size(), 1u);
    // The contact must end exactly once, whether the ball vanishes inside the callback or at the
    // end of the frame.
    EXPECT_EQ(EventsWith("Ground CollisionExit2D").size(), 1u);
    EXPECT_TRUE(ExpectNoErrors());
    Object::DestroyImmediate(ground->GameObject());
  }
}

TEST_F(Contact2DTest, DisabledBehavioursStillReceiveMessages) {
  MakeZone();
  Ref<Rigidbody2D> ball = MakeBall({0, 0, 0});
  // Disables the recorder, not the object or its collider, so the contact itself still takes
  // place.
  ball->GetComponent<MessageRecorder>()->SetEnabled(false);
  ball->SetGravityScale(0);
  Steps(1);
  EXPECT_FALSE(EventsWith("Ball TriggerEnter2D Zone").empty());
}

}  // namespace
}  // namespace Platform::Testing
