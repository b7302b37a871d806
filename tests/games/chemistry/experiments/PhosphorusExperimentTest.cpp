// Phosphorus' fuses on the headless engine: the rocket number of the drawn fuse; a wrong fuse
// burns once and lets a new match be struck; the right fuse ends the striking and sends the
// element down after its delay; a drag from the box takes a new match along under the finger;
// taps over fuse colliders and second fingers strike nothing.

#include <gtest/gtest.h>

#include <set>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/chemistry/experiments/PhosphorusChemistryMiniGame.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/testing/EngineTest.h"
#include "tests/games/chemistry/experiments/ExperimentTestSupport.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Chemistry::Testing::Experiments {
namespace {

using Velmoor::Lib::Util::DraggableObject;

// Builds a small phosphorus scene by hand and plays it through the game's handlers for the box,
// drags, releases and the element, and through the struck match's own pointer handlers. SetUp
// makes the camera first, since pointer events are pressed through it, then Make builds the scene
// and switches it on. The right fuse is drawn anew for each scene, so tests ask Right() or Wrong()
// for an index instead of naming one. LightFuse carries a match to a chosen fuse, and the counters
// wicks and throws record the two events the game raises on the way.
class PhosphorusTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  void SetUp() override {
    EngineTest::SetUp();
    camera = TestCamera();
    Make();
  }

  // Runs once from SetUp and again in the test that rebuilds the scene. It overwrites the scene
  // members but keeps the camera, and it does not set wicks or throws back to 0.
  void Make() {
    root = Place("Phosphorus", nullptr, Vector3(0, 0, 0));
    // The root stays inactive until the fields below are filled, so that switching it on at the
    // end finds a complete scene.
    root->SetActive(false);
    game = root->AddComponent<PhosphorusChemistryMiniGame>();
    std::vector<std::pair<std::string, std::string>> params = {
        {"RocketNumber", "Int"}, {"FlyDown", "Trigger"}, {"Catch", "Trigger"}};
    for (int i = 1; i <= 4; ++i) params.push_back({"Fuse" + std::to_string(i), "Trigger"});
    animator = AnimatorWith(root, params);
    game->_animator = animator;
    box = Place("MatchBox", root, kBox);
    game->_matchBoxAnimator = AnimatorWith(box, {{"Tap", "Trigger"}});
    for (int i = 0; i < 4; ++i) {
      const auto fuse = Place("Fuse" + std::to_string(i + 1) + "Collider", root, FuseAt(i));
      const auto collider = fuse->AddComponent<Platform::BoxCollider2D>();
      collider->SetSize({1.0f, 1.0f});
      // Slot i holds the trigger "Fuse" + (i + 1): index 2 goes with "Fuse3". The tests rely on
      // this shift by one whenever they turn an index into a trigger name or a rocket number.
      game->_wireDescriptors.push_back({collider, "Fuse" + std::to_string(i + 1)});
    }
    const auto match = Place("Match", root, Vector3(kBox.x, kBox.y + 1, 0));
    AnimatorWith(match, {{"flame_intensity", "Float"}});
    // Place sets the world position after parenting, so these are world coordinates: the match
    // stands at (-5, -2) and its light at (-5, -1.5), the 0.5 that LightFuse subtracts.
    Place("Match_Light", match, Vector3(kBox.x, kBox.y + 1.5f, 0));
    Place("Chem_P_StickFired", match, Vector3(kBox.x, kBox.y + 1.5f, 0))->SetActive(false);
    game->_match = match->AddComponent<DraggableObject>();
    const auto element = Place("Element", root, Vector3(0, 0, 0));
    game->_charCollider = element->AddComponent<Platform::BoxCollider2D>();
    hand = Place("Hand", root, Vector3(0, 0, 0));
    game->_hand = hand;
    game->_onWickFireOnEvent.AddListener([this] { ++wicks; });
    game->_onMatchFireOffEvent.AddListener([this] { ++throws; });
    root->SetActive(true);
    Step();
  }

  // Indices 0 to 3 give x = -3, -1, 1 and 3 at height 3. The colliders are 1 wide, which leaves a
  // gap of 1 between neighbours, so a flame at one centre touches no other fuse.
  static Vector3 FuseAt(int index) { return {-3.0f + 2.0f * static_cast<float>(index), 3, 0}; }
  // The descriptor points into _wireDescriptors, so subtracting the start of the vector gives its
  // index: a pointer to the third entry gives 2. This holds only while a fuse is drawn and the
  // vector is not reallocated.
  int Right() const {
    return static_cast<int>(game->PhosphorDescriptor() - game->_wireDescriptors.data());
  }
  // The neighbour of the right fuse, wrapping round: right 1 gives 2, right 3 gives 0. It can't
  // equal Right().
  int Wrong() const { return (Right() + 1) % 4; }

  // Strikes a match by a tap on the box and drags its flame onto the fuse.
  Ref<DraggableObject> LightFuse(int index) {
    // With the striking over, the click gives no match and the helper returns null, so callers
    // assert on the result before going on.
    game->OnMatchBoxClick();
    const Ref<DraggableObject> match = game->Match();
    if (!match) return nullptr;
    const auto press = PointerAt(camera, match->Transform()->Position());
    match->OnPointerDown(*press);
    // The flame ("Match_Light") sits 0.5 above the match.
    const Vector3 target = FuseAt(index) - Vector3(0, 0.5f, 0);
    // The match is moved by hand and the drag event then reports that spot with a zero delta. For
    // fuse 0 at (-3, 3) the match goes to (-3, 2.5), which puts the flame on the fuse's centre.
    match->Transform()->SetPosition(target);
    match->OnDrag(*PointerAt(camera, target));
    return match;
  }

  static constexpr Vector3 kBox{-5, -3, 0};
  Ref<Platform::Camera> camera;
  Ref<Platform::GameObject> root, box, hand;
  Ref<PhosphorusChemistryMiniGame> game;
  Ref<Platform::Animator> animator;
  int wicks = 0, throws = 0;
};

// With even, independent draws, the chance that 24 runs miss some fuse would be at most 4 ×
// 0.75^24, about 0.4 %.
TEST_F(PhosphorusTest, TheRocketNumberIsTheDrawnFusesPlace) {
  std::set<int> drawn;
  for (int run = 0; run < 24; ++run) {
    // SetUp has already made the first scene. Later runs destroy it and let a frame pass before
    // the next one is built.
    if (run > 0) {
      Platform::Object::Destroy(root);
      Step();
      Make();
    }
    ASSERT_NE(game->PhosphorDescriptor(), nullptr);
    EXPECT_EQ(animator->GetInteger("RocketNumber"), Right() + 1);
    drawn.insert(Right());
  }
  EXPECT_TRUE(drawn.count(2)) << "the third fuse gives rocket 3 when drawn";
  EXPECT_EQ(drawn.size(), 4u) << "every fuse may lead to the element";
}

TEST_F(PhosphorusTest, AWrongFuseBurnsOnceAndANewMatchMayBeStruck) {
  const int wrong = Wrong();
  const auto match = LightFuse(wrong);
  ASSERT_TRUE(match);
  // The test controller has one state and no transitions, so nothing uses up a trigger: once set
  // it stays readable through GetBool.
  EXPECT_TRUE(animator->GetBool("Fuse" + std::to_string(wrong + 1)));
  EXPECT_FALSE(game->_wireDescriptors[static_cast<std::size_t>(wrong)]
                   ._collider->GameObject()
                   ->ActiveSelf());
  EXPECT_EQ(wicks, 1);
  EXPECT_EQ(throws, 1);
  EXPECT_FALSE(game->Match()) << "the match is thrown";
  EXPECT_FALSE(game->CanNotLightUpMatch());
  StepSeconds(2.1f);
  EXPECT_FALSE(match) << "and gone once it has fallen";

  // The trigger is still set from the first match. Without the reset, the check below could not
  // tell a second burning from the first.
  animator->ResetTrigger("Fuse" + std::to_string(wrong + 1));
  const auto second = LightFuse(wrong);
  ASSERT_TRUE(second) << "a new match";
  EXPECT_FALSE(animator->GetBool("Fuse" + std::to_string(wrong + 1))) << "a burnt fuse stays out";
  EXPECT_EQ(wicks, 1);
  EXPECT_TRUE(game->Match()) << "the match still burns";
}

TEST_F(PhosphorusTest, OneMatchAtATime) {
  game->OnMatchBoxClick();
  const auto first = game->Match();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GameObject()->ActiveSelf());
  EXPECT_TRUE(first->Transform()->Find("Chem_P_StickFired")->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(first->GetComponent<Platform::Animator>()->GetFloat("flame_intensity"), 1.0f);
  game->OnMatchBoxClick();
  EXPECT_EQ(game->Match(), first);
  // Released anywhere, it is thrown.
  const auto press = PointerAt(camera, first->Transform()->Position());
  // Press and release come at the same point with no drag between, so the throw does not depend on
  // the match having moved.
  first->OnPointerDown(*press);
  first->OnPointerUp(*press);
  EXPECT_FALSE(game->Match());
  EXPECT_EQ(throws, 1);
  // The thrown match still exists while it falls, so its animator can be read here; the flame is
  // already out.
  EXPECT_FLOAT_EQ(first->GetComponent<Platform::Animator>()->GetFloat("flame_intensity"), 0.0f);
}

TEST_F(PhosphorusTest, TheRightFuseEndsTheMatchesAndTheElementFliesDownAfterItsDelay) {
  ASSERT_TRUE(LightFuse(Right()));
  EXPECT_TRUE(game->CanNotLightUpMatch());
  game->OnMatchBoxClick();
  EXPECT_FALSE(game->Match()) << "no more matches";
  // 1.9 s and then 0.15 s more bracket the delay: nothing yet at 1.9 s, the trigger set by 2.05 s.
  StepSeconds(1.9f);
  EXPECT_FALSE(animator->GetBool("FlyDown"));
  StepSeconds(0.15f);
  EXPECT_TRUE(animator->GetBool("FlyDown"));
  game->OnPhosphorusClick();
  EXPECT_TRUE(game->ElementClicked());
  EXPECT_TRUE(animator->GetBool("Catch"));
}

TEST_F(PhosphorusTest, TheHandPointsAtTheElementAfterTenIdleSecondsOnceTheRightFuseBurns) {
  EXPECT_FALSE(hand->ActiveSelf());
  // Longer than the ten seconds, to show that idling before the right fuse burns does not bring
  // the hand.
  StepSeconds(12.0f);
  EXPECT_FALSE(hand->ActiveSelf()) << "not before the right fuse burns";
  ASSERT_TRUE(LightFuse(Right()));
  // The count starts with the right fuse: no hand at 9.8 s, the hand by 10.2 s.
  StepSeconds(9.8f);
  EXPECT_FALSE(hand->ActiveSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(hand->ActiveSelf());
  game->OnPhosphorusClick();
  Step(2);
  EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(PhosphorusTest, ADragFromTheBoxTakesANewMatchAlongUnderTheFinger) {
  // The finger is already away from the box at (-5, -3) when the first drag arrives, so the checks
  // tell a match put under the finger from one left at the box.
  game->OnDrag(*PointerAt(camera, Vector3(-4.0f, -2.5f, 0), {}, -1, box));
  const auto match = game->Match();
  ASSERT_TRUE(match);
  EXPECT_NEAR(match->Transform()->Position().x, -4.0f, 1e-4f);
  EXPECT_NEAR(match->Transform()->Position().y, -2.5f, 1e-4f);
  EXPECT_TRUE(match->Dragging());
  // The delta (1, 0.5) is exactly the step from (-4, -2.5) to (-3, -2), so position and delta
  // agree on where the match belongs.
  game->OnDrag(*PointerAt(camera, Vector3(-3.0f, -2.0f, 0), Vector3(1.0f, 0.5f, 0), -1, box));
  EXPECT_NEAR(match->Transform()->Position().x, -3.0f, 1e-4f);
  EXPECT_NEAR(match->Transform()->Position().y, -2.0f, 1e-4f);
  // The release goes to the game and not to the match, because the drag began on the box.
  game->OnPointerUp(*PointerAt(camera, Vector3(-3.0f, -2.0f, 0), {}, -1, box));
  EXPECT_FALSE(game->Match()) << "lifting the finger throws it";
  EXPECT_EQ(throws, 1);
}

TEST_F(PhosphorusTest, FuseCollidersAndSecondFingersStrikeNothing) {
  const auto fuse = game->_wireDescriptors[0]._collider->GameObject();
  // Each call up to the first check misses one condition: the pointer is over a fuse, has id 1
  // instead of -1, or has no object under it. The last tap meets them all, which shows that the
  // scene could strike a match all along.
  game->OnPointerUp(*PointerAt(camera, FuseAt(0), {}, -1, fuse));
  game->OnDrag(*PointerAt(camera, FuseAt(0), {}, -1, fuse));
  game->OnPointerUp(*PointerAt(camera, kBox, {}, 1, box));
  game->OnDrag(*PointerAt(camera, kBox, {}, 1, box));
  game->OnPointerUp(*PointerAt(camera, kBox, {}, -1, nullptr));
  EXPECT_FALSE(game->Match());
  game->OnPointerUp(*PointerAt(camera, kBox, {}, -1, box));
  EXPECT_TRUE(game->Match()) << "a tap on the box strikes one";
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing::Experiments
