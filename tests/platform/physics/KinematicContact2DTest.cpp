// Which pairs of body kinds meet: triggers fire for every pair but static with static, solid
// kinematic pairs only when a kinematic side asks for full kinematic contacts, and a body that
// changes kind inside a zone neither leaves nor enters it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/LayerMask.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// How a side of a pair is made: no body (a static collider), or a body of a kind.
struct Side {
  // When empty, Make adds no Rigidbody2D at all, which is a different case from a body of kind
  // Static.
  std::optional<RigidbodyType2D> body;
  bool trigger = false;
  // Read only when there is a body, since the setting belongs to Rigidbody2D.
  bool fullKinematicContacts = false;
};

constexpr Side kStaticCollider{std::nullopt};
constexpr Side kStaticTrigger{std::nullopt, true};
constexpr Side kStaticBody{RigidbodyType2D::Static};
constexpr Side kKinematic{RigidbodyType2D::Kinematic};
constexpr Side kKinematicTrigger{RigidbodyType2D::Kinematic, true};
constexpr Side kKinematicFull{RigidbodyType2D::Kinematic, false, true};
constexpr Side kDynamic{RigidbodyType2D::Dynamic};

// Builds both sides of a pair from Side descriptions in a world without gravity, so a dynamic side
// does not drop off the mover's path.
class KinematicContact2DTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics2D::SetGravity({0, 0});
  }

  // A box of 1 x 1 named `name` at `position`, made as `side` says, with a recorder.
  Ref<BoxCollider2D> Make(const std::string& name, const Side& side, Vector3 position) {
    // The qualified name is needed because this class's Make hides the template of the same name
    // in PhysicsTest.
    Ref<BoxCollider2D> box = PhysicsTest::Make<BoxCollider2D>(name, position);
    box->SetIsTrigger(side.trigger);
    if (side.body) {
      Ref<Rigidbody2D> body = box->GameObject()->AddComponent<Rigidbody2D>();
      body->SetBodyType(*side.body);
      body->SetUseFullKinematicContacts(side.fullKinematicContacts);
    }
    // Both sides get a recorder, so one meeting shows up as two events, one from each point of
    // view.
    box->GameObject()->AddComponent<MessageRecorder>();
    return box;
  }
};

struct Meeting {
  const char* name;
  Side mover;  // starts at x -3 and is carried through the other, which stands at the origin
  Side other;
  // Also the stem of the expected messages: "Trigger" becomes TriggerEnter2D, TriggerStay2D and
  // TriggerExit2D.
  const char* enter;  // "Trigger", "Collision" or "" for nothing
};

class KindsMeet : public KinematicContact2DTest, public ::testing::WithParamInterface<Meeting> {};

// Carries the mover from x -3 to x 3 through the other box and compares the recorded messages with
// the expected kind. The path ends clear of the other box, so a pair that meets must also report
// its exit.
TEST_P(KindsMeet, AsTheEngineLetsThem) {
  const Meeting& m = GetParam();
  Ref<BoxCollider2D> mover = Make("Mover", m.mover, {-3, 0, 0});
  Make("Other", m.other, {0, 0, 0});
  for (int step = 0; step < 30; ++step) {
    // Boxes 1 wide overlap while their centres are less than 1 apart, from about x -1 to x 1.
    // Moves of 0.2 leave several steps inside, enough for Stay messages and too small to jump
    // across.
    mover->Transform()->SetPosition({-3.0f + 0.2f * static_cast<float>(step + 1), 0, 0});
    Steps(1);
  }
  const std::string enter = m.enter;
  if (enter.empty()) {
    // Looks at the whole log, so a stray Stay or Exit fails as well as an Enter.
    EXPECT_THAT(PhysicsEvents(), IsEmpty());
    return;
  }
  // The order matters to ElementsAre. In these tests the object made first reports first, here the
  // mover.
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Mover " + enter + "Enter2D Other", "Other " + enter + "Enter2D Mover"));
  EXPECT_FALSE(EventsWith("Other " + enter + "Stay2D Mover").empty());
  EXPECT_THAT(EventsWith("Exit"),
              ElementsAre("Mover " + enter + "Exit2D Other", "Other " + enter + "Exit2D Mover"));
}

// The cases cover both directions of the full-contact setting: it is enough for either side to
// have it. The last argument turns each case's name into the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pairs, KindsMeet,
    ::testing::Values(
        Meeting{"KinematicIntoStaticTrigger", kKinematic, kStaticTrigger, "Trigger"},
        Meeting{"KinematicTriggerOverStaticCollider", kKinematicTrigger, kStaticCollider,
                "Trigger"},
        Meeting{"KinematicIntoKinematicTrigger", kKinematic, kKinematicTrigger, "Trigger"},
        Meeting{"KinematicIntoStaticBodyTrigger",
                kKinematic,
                {RigidbodyType2D::Static, true},
                "Trigger"},
        Meeting{"StaticBodyIntoStaticTrigger", kStaticBody, kStaticTrigger, ""},
        Meeting{"StaticColliderIntoStaticTrigger", kStaticCollider, kStaticTrigger, ""},
        Meeting{"KinematicThroughStaticCollider", kKinematic, kStaticCollider, ""},
        Meeting{"KinematicThroughKinematic", kKinematic, kKinematic, ""},
        Meeting{"FullKinematicThroughStaticCollider", kKinematicFull, kStaticCollider, "Collision"},
        Meeting{"FullKinematicThroughKinematic", kKinematicFull, kKinematic, "Collision"},
        Meeting{"KinematicThroughFullKinematic", kKinematic, kKinematicFull, "Collision"},
        Meeting{"DynamicIntoStaticTrigger", kDynamic, kStaticTrigger, "Trigger"}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes overlap by 0.1: the mover's right edge is at -0.4 and the wall's left edge at -0.5.
// The contact is reported with points and a normal, yet neither body is moved apart.
TEST_F(KinematicContact2DTest, AFullKinematicContactHasPointsAndPushesNothing) {
  Ref<BoxCollider2D> mover = Make("Mover", kKinematicFull, {-0.9f, 0, 0});
  Ref<BoxCollider2D> wall = Make("Wall", kKinematic, {0, 0, 0});
  Steps(1);
  const std::vector<Collision2D>& seen = mover->GetComponent<MessageRecorder>()->collisions2D;
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_GE(seen[0].ContactCount(), 1);
  // The middle of the overlap is -0.45, and the tolerance of 0.06 accepts a point on either edge.
  EXPECT_NEAR(seen[0].GetContact(0).Point().x, -0.45f, 0.06f);
  EXPECT_NEAR(seen[0].GetContact(0).Normal().x, -1.0f, 1e-3f) << "from the wall to the mover";
  EXPECT_EQ(seen[0].Collider(), wall);
  EXPECT_TRUE(mover->IsTouching(wall));
  std::vector<ContactPoint2D> points;
  EXPECT_GE(mover->AttachedRigidbody()->GetContacts(points), 1);
  // Ten more steps would show a slow separation that a single step might hide.
  Steps(10);
  EXPECT_FLOAT_EQ(mover->Transform()->Position().x, -0.9f);
  EXPECT_FLOAT_EQ(wall->Transform()->Position().x, 0.0f);
}

TEST_F(KinematicContact2DTest, TheLayerMatrixKeepsKinematicPairsApart) {
  LayerMask::SetLayerName(12, "Ghosts");
  // Layer 0 is where the zone stays, so this keeps the mover from meeting it although both stand
  // at the origin.
  Physics2D::IgnoreLayerCollision(12, 0);
  Ref<BoxCollider2D> mover = Make("Mover", kKinematic, {0, 0, 0});
  mover->GameObject()->SetLayer(12);
  Make("Zone", kStaticTrigger, {0, 0, 0});
  Steps(3);
  EXPECT_THAT(PhysicsEvents(), IsEmpty());
  // Nothing moves here: the layer change alone must turn the existing overlap into an Enter in the
  // next step.
  mover->GameObject()->SetLayer(0);
  Steps(1);
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Mover TriggerEnter2D Zone", "Zone TriggerEnter2D Mover"));
}

TEST_F(KinematicContact2DTest, ABodyThatChangesKindInsideAZoneStaysInIt) {
  Make("Zone", kStaticTrigger, {0, 0, 0});
  Ref<BoxCollider2D> cargo = Make("Cargo", kDynamic, {0.2f, 0, 0});
  Ref<Rigidbody2D> body = cargo->AttachedRigidbody();
  Steps(2);
  ASSERT_THAT(EventsWith("Enter"),
              ElementsAre("Zone TriggerEnter2D Cargo", "Cargo TriggerEnter2D Zone"));
  // Drops the first Enter, so the checks below see only what the changes of kind cause.
  PhysicsEvents().clear();
  body->SetIsKinematic(true);  // pinned in its slot
  Steps(3);
  body->SetIsKinematic(false);  // lifted again
  Steps(3);
  EXPECT_THAT(EventsWith("Enter"), IsEmpty());
  EXPECT_THAT(EventsWith("Exit"), IsEmpty());
  // A Stay proves that the pair is still being reported, not just that Enter and Exit are missing.
  EXPECT_FALSE(EventsWith("Zone TriggerStay2D Cargo").empty());
  // Leaves as a kinematic body although it entered as a dynamic one, so the exit must be found for
  // a pair that began under the other kind.
  body->SetIsKinematic(true);
  Steps(1);
  body->SetPosition({5, 0});
  Steps(1);
  EXPECT_THAT(EventsWith("Exit"),
              ElementsAre("Zone TriggerExit2D Cargo", "Cargo TriggerExit2D Zone"));
}

TEST_F(KinematicContact2DTest, AKinematicPairEndsAtOnceWhenASideLeavesTheWorld) {
  Make("Zone", kStaticTrigger, {0, 0, 0});
  Ref<BoxCollider2D> mover = Make("Mover", kKinematic, {0, 0, 0});
  Steps(1);
  PhysicsEvents().clear();
  mover->AttachedRigidbody()->SetSimulated(false);
  // Checked before another step: the exit messages are sent from within SetSimulated.
  EXPECT_THAT(PhysicsEvents(), ElementsAre("Zone TriggerExit2D Mover", "Mover TriggerExit2D Zone"));
  Steps(2);
  // The two exits must not be sent again by later steps.
  EXPECT_EQ(PhysicsEvents().size(), 2u);
  mover->AttachedRigidbody()->SetSimulated(true);
  Steps(1);
  // Back in the world and still overlapping, the pair counts as new: one Enter for each side.
  EXPECT_EQ(EventsWith("Enter").size(), 2u);
}

TEST_F(KinematicContact2DTest, AKinematicBodyMovedByThePhysicsStepIsFoundWhereItArrives) {
  Make("Zone", kStaticTrigger, {3, 0, 0});
  Ref<BoxCollider2D> mover = Make("Mover", kKinematic, {0, 0, 0});
  Ref<Rigidbody2D> body = mover->AttachedRigidbody();
  Steps(1);
  // MovePosition takes effect during the step, so the search for pairs has to use the position
  // after the move. Using the old one would report the Enter a step late.
  body->MovePosition({3, 0});
  Steps(1);
  EXPECT_THAT(EventsWith("Enter"),
              ElementsAre("Zone TriggerEnter2D Mover", "Mover TriggerEnter2D Zone"));
}

}  // namespace
}  // namespace Platform::Testing
