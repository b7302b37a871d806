// Iron's magnet on the headless engine: a part snaps onto its place or glides back; the third
// part completes the magnet once; the stream flows only at the first working height and keeps
// its progress; the element hangs on from stage 1 and comes free within the range of the second
// height; the magnet never leaves its limits; its grip's drags move it in its parent's space.

#include <gtest/gtest.h>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/experiments/ChemistryMagnet.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "tests/games/chemistry/experiments/ExperimentTestSupport.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Chemistry::Testing::Experiments {
namespace {

// Fixture for a single part. Its goal is a local position under the magnet and its waiting place
// is a separate object; the tests call the part's pointer handlers in the order press, begin drag,
// end drag, and count how often the part reports its arrival.
class MagnetPartTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  void SetUp() override {
    EngineTest::SetUp();
    // One test runs SetUp again for each of its cases, on the same fixture object, so the counter
    // has to be cleared here as well as at its declaration.
    reached = 0;
    camera = TestCamera();
    // The magnet stands away from the origin, so a mix-up of local and world positions shows: the
    // part's goal is (0.5, 0) locally but (2.5, 1) in the world.
    const auto magnet = Place("Magnet", nullptr, Vector3(2, 1, 0));
    // The part is placed on its goal first. On starting it keeps that local position as its target
    // and moves to the waiting place, so the wiring must be done before the object is activated.
    const auto object = Place("Left", magnet, Vector3(2, 1, 0) + kTarget);
    object->SetActive(false);
    renderer = object->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSortingOrder(5);
    AnimatorWith(object, {{"Hint", "Bool"}});
    part = object->AddComponent<ChemistryMagnetPart>();
    part->_startTransform = Place("Wait", nullptr, kWait)->Transform();
    part->_targetReached.AddListener([this] { ++reached; });
    object->SetActive(true);
    Step();
  }

  // Picked up and let go with its place at `distance` to the right.
  void ReleaseAt(float distance) {
    // The drag is not simulated move by move: after the pick-up the part is put straight at the
    // wanted offset, and OnEndDrag judges from where the part is, not from the pointer.
    const auto press = PointerAt(camera, kWait);
    part->OnPointerDown(*press);
    part->OnBeginDrag(*press);
    // While held, the part is drawn 100 orders higher than its own 5, which lifts it over the
    // rest.
    EXPECT_EQ(renderer->SortingOrder(), 105);
    part->Transform()->SetLocalPosition(kTarget + Vector3(distance, 0, 0));
    part->OnEndDrag(*press);
  }

  static constexpr Vector3 kTarget{0.5f, 0.0f, 0.0f};
  static constexpr Vector3 kWait{-4.0f, -3.0f, 0.0f};
  Ref<Platform::Camera> camera;
  Ref<Platform::SpriteRenderer> renderer;
  Ref<ChemistryMagnetPart> part;
  int reached = 0;
};

// The delay is 5 s. A drag begun without a press before it is enough to take the hint away.
TEST_F(MagnetPartTest, WaitsAtItsStartAndHintsAfterItsDelay) {
  EXPECT_EQ(part->Transform()->Position(), kWait);
  EXPECT_FALSE(part->GetComponent<Platform::Animator>()->GetBool("Hint"));
  StepSeconds(5.05f);
  EXPECT_TRUE(part->GetComponent<Platform::Animator>()->GetBool("Hint"));
  const auto press = PointerAt(camera, kWait);
  part->OnBeginDrag(*press);
  EXPECT_FALSE(part->GetComponent<Platform::Animator>()->GetBool("Hint")) << "a drag ends it";
}

// At scale zero every child collapses onto the experiment's origin and world positions cannot be
// turned back into local ones. The part must therefore keep its goal in local space and stay tied
// to the waiting place, so that both are right once the scale grows.
TEST_F(MagnetPartTest, StartingWhileTheExperimentFliesInAtScaleZeroItStillWaitsAtItsPlace) {
  const auto experiment = Place("Experiment", nullptr, Vector3(6, 2, 0));
  experiment->Transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  experiment->Transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  const auto magnet = Place("Magnet", experiment, Vector3(6, 2, 0));
  // The local position is set explicitly because the world position given to Place cannot be
  // converted under a parent of scale zero.
  magnet->Transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
  const auto wait = Place("Wait", experiment, Vector3(6, 2, 0));
  wait->Transform()->SetLocalPosition({-3.0f, -1.0f, 0.0f});
  const auto object = Place("Right", magnet, Vector3(6, 2, 0));
  // This part has no renderer and no animator, so it also has to start without them.
  object->SetActive(false);
  object->Transform()->SetLocalPosition(kTarget);
  const auto late = object->AddComponent<ChemistryMagnetPart>();
  late->_startTransform = wait->Transform();
  object->SetActive(true);
  Step();
  EXPECT_EQ(late->TargetPosition(), kTarget);
  experiment->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  experiment->Transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // At full scale and no rotation the waiting place is at (6 - 3, 2 - 1) = (3, 1), and the part
  // has to be there without a further frame. A part that had stored a world position at scale zero
  // would be at (6, 2).
  EXPECT_LT((late->Transform()->Position() - wait->Transform()->Position()).Magnitude(), 1e-4f);
}

// The snapping distance is 0.3, tried from both sides. The third case is well within it but was
// not allowed, so nearness alone must not place the part.
TEST_F(MagnetPartTest, ReleasedWithinItsSnappingDistanceSnapsElseGlidesBack) {
  struct Case {
    float distance;
    bool allowed, snaps;
  };
  for (const Case c :
       {Case{0.29f, true, true}, Case{0.31f, true, false}, Case{0.1f, false, false}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.distance << (c.allowed ? "" : " not allowed"));
    // A placed part is disabled for good, so each case gets a freshly built scene. The framework's
    // own SetUp and TearDown around the test still pair up.
    TearDown();
    SetUp();
    if (c.allowed) part->AllowPlacing();
    ReleaseAt(c.distance);
    EXPECT_EQ(renderer->SortingOrder(), 5) << "the sorting is back";
    if (c.snaps) {
      // Snapping puts the part exactly on its goal, 0.29 away, with no frame in between. Placing
      // also ends the part's role: it is disabled and its permission is withdrawn.
      EXPECT_EQ(part->Transform()->LocalPosition(), kTarget);
      EXPECT_EQ(reached, 1);
      EXPECT_FALSE(part->Enabled());
      EXPECT_FALSE(part->IsAllowPlacing());
      continue;
    }
    EXPECT_EQ(reached, 0);
    // The glide back takes 0.5 s: at 0.45 s it is still under way, at 0.55 s the part is exactly
    // at its waiting place. It stays enabled, so it can be picked up again.
    StepSeconds(0.45f);
    EXPECT_NE(part->Transform()->Position(), kWait) << "still gliding";
    StepSeconds(0.1f);
    EXPECT_EQ(part->Transform()->Position(), kWait);
    EXPECT_TRUE(part->Enabled());
  }
}

// Fixture for the assembled magnet, which moves along local y through three stages: 0 while the
// stream rises at the lower height, 1 with the element hanging on, 2 once it is free near the
// upper height. The heights and limits are set here, so the numbers in the tests follow from this
// setup.
class MagnetTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  void SetUp() override {
    EngineTest::SetUp();
    camera = TestCamera();
    root = Place("Experiment", nullptr, Vector3(0, 0, 0));
    const auto object = Place("Magnet", root, Vector3(0, kTop, 0));
    object->SetActive(false);
    grip = Place("Grip", object, Vector3(0, kTop, 0))
               ->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    magnet = object->AddComponent<ChemistryMagnet>();
    magnet->_minValue = -1.0f;
    magnet->_maxValue = 4.0f;
    // The order counts: the first height makes the stream flow, the second frees the element.
    magnet->_attractValues = {kLow, kHigh};
    // Progress per second, so the stream needs 2 s at the first height to get from 0 to 1.
    magnet->_hiddenFePsSpeed = 0.5f;
    const auto element = Place("Element", root, Vector3(0, 0, 0));
    elementAnimator = AnimatorWith(element, {{"State", "Int"}});
    magnet->_elementAnimator = elementAnimator;
    stream = Place("Stream", root, Vector3(0, 0, 0))->AddComponent<Platform::ParticleSystem>();
    magnet->_hiddenFePs = stream;
    magnet->_startHiddenFePs = Place("From", root, Vector3(0, -3, 0))->Transform();
    magnet->_endHiddenFePs = Place("To", root, Vector3(0, -1, 0))->Transform();
    sparks = Place("Sparks", object, Vector3(0, 0, 0))->AddComponent<Platform::ParticleSystem>();
    magnet->_magnetParticleSystems = {sparks};
    // Nothing plays by itself, so any emission the tests see was started by the magnet.
    stream->Main().playOnAwake = sparks->Main().playOnAwake = false;
    stream->Stop();
    sparks->Stop();
    magnet->_allPartsAdded.AddListener([this] { ++completed; });
    hand = Place("Hand", root, Vector3(0, 0, 0));
    magnet->_hand = hand;
    object->SetActive(true);
    Step();
  }

  float Y() const { return magnet->Transform()->LocalPosition().y; }
  float ElementY() const { return elementAnimator->Transform()->LocalPosition().y; }
  // Move takes a step, not a goal, so the current height is subtracted.
  void MoveTo(float y) { magnet->Move(y - Y()); }
  // Stays at the first height until the stream has arrived (stage 1).
  void Attach() {
    // 2.1 s at progress 0.5 per second is just over the full way. Time already spent at this
    // height counts too, since the progress is kept.
    MoveTo(kLow);
    StepSeconds(2.1f);
    ASSERT_EQ(magnet->Stage(), 1);
  }

  // The start at 3 is only 0.5 from the upper height, yet nothing may happen there before stage 1.
  static constexpr float kTop = 3.0f, kLow = 0.0f, kHigh = 2.5f;
  Ref<Platform::Camera> camera;
  Ref<Platform::GameObject> root, hand;
  Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> grip;
  Ref<ChemistryMagnet> magnet;
  Ref<Platform::Animator> elementAnimator;
  Ref<Platform::ParticleSystem> stream, sparks;
  int completed = 0;
};

// Five calls in all: the third fires the event and starts the sparks, and the two after it must
// not fire it again.
TEST_F(MagnetTest, TheThirdPartCompletesTheMagnetOnce) {
  magnet->PartAdded();
  magnet->PartAdded();
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(sparks->IsPlaying());
  magnet->PartAdded();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(sparks->IsPlaying());
  magnet->PartAdded();
  magnet->PartAdded();
  EXPECT_EQ(completed, 1);
}

// At 0.9 from the height, 1 s at speed 0.5 gives progress 0.5 and puts the stream at y = -3 + 2 *
// 0.5 = -2. Later 0.9 s more makes 0.95, still stage 0, and another 0.2 s passes 1 and brings
// stage 1. Starting over would have needed 2 s.
TEST_F(MagnetTest, TheStreamFlowsOnlyAtTheFirstHeightAndKeepsItsProgress) {
  StepSeconds(0.5f);
  EXPECT_FALSE(stream->IsEmitting()) << "at the top nothing flows";
  MoveTo(kLow + 0.9f);
  StepSeconds(1.0f);
  EXPECT_TRUE(stream->IsEmitting());
  const float halfway = magnet->RelativeOffset();
  EXPECT_NEAR(halfway, 0.5f, 0.02f);
  EXPECT_NEAR(stream->Transform()->Position().y, -3.0f + 2.0f * halfway, 1e-4f);
  // The range of 1 is exclusive: exactly 1.0 away is already out.
  MoveTo(kLow + 1.0f);  // out of range: the stream stops, its progress stays
  StepSeconds(1.0f);
  EXPECT_FALSE(stream->IsEmitting());
  EXPECT_FLOAT_EQ(magnet->RelativeOffset(), halfway);
  EXPECT_EQ(magnet->Stage(), 0);
  MoveTo(kLow);
  StepSeconds(0.9f);
  EXPECT_EQ(magnet->Stage(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(magnet->Stage(), 1);
  EXPECT_EQ(elementAnimator->GetInteger("State"), 1);
  EXPECT_FALSE(stream->IsEmitting());
}

TEST_F(MagnetTest, TheElementFollowsTheMagnetFromStageOne) {
  // This puts the magnet exactly on the second height, 3 - 0.5 = 2.5, which has no effect in stage
  // 0.
  magnet->Move(-0.5f);
  EXPECT_FLOAT_EQ(ElementY(), 0.0f) << "stage 0: the element stays in the pile";
  Attach();
  magnet->Move(0.4f);
  EXPECT_NEAR(ElementY(), 0.4f, 1e-5f);
}

// The magnet jumps from 0 to 1.51 or to 1.5, with the second height at 2.5. The stage is settled
// inside Move itself, so no frame is needed before the check. Each case rebuilds the scene because
// a freed element does not return to stage 1.
TEST_F(MagnetTest, TheElementComesFreeStrictlyWithinTheRangeOfTheSecondHeight) {
  struct Case {
    float distance;
    int stage;
  };
  for (const Case c : {Case{0.99f, 2}, Case{1.0f, 1}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.distance << " from the second height");
    TearDown();
    SetUp();
    Attach();
    MoveTo(kHigh - c.distance);
    EXPECT_EQ(magnet->Stage(), c.stage);
    EXPECT_EQ(elementAnimator->GetInteger("State"), c.stage);
  }
}

TEST_F(MagnetTest, TheHandPointsAtTheFreedElementUntilItIsCaught) {
  EXPECT_FALSE(hand->ActiveSelf()) << "hidden from the start";
  // The hints belong to the full course of the experiment, so it is played in order: the jump into
  // the pile, the three parts, the stream, then the pull.
  magnet->OnJumpedInPile();
  for (int i = 0; i < 3; ++i) magnet->PartAdded();
  Attach();
  MoveTo(kHigh);
  ASSERT_EQ(magnet->Stage(), 2);
  // The wait is 6 s from the moment the element comes free: 5.8 s is too early, 6.2 s is past it.
  StepSeconds(5.8f);
  EXPECT_FALSE(hand->ActiveSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(hand->ActiveSelf());
  magnet->OnCatched();
  Step(2);
  EXPECT_FALSE(hand->ActiveSelf());
}

// With the element hanging on, the arrow points the magnet up to the second working height (in
// the experiment's own space, wherever it stands), which the camera shows.
TEST_F(MagnetTest, ThePullFreeHintPointsAtTheSecondHeightOnScreen) {
  // The arrow and its target are wired after the magnet has started, and the arrow is inactive so
  // that its becoming active can be put down to the hint.
  const auto arrow = Place("Arrow", root, Vector3(0, 0, 0));
  arrow->SetActive(false);
  magnet->_arrowHand = arrow->AddComponent<TutorialArrowWithHand>();
  magnet->_arrowHandTarget = Place("ArrowTarget", root, Vector3(0, 0, 0))->Transform();
  // Moving the experiment separates its own space from the world: the height 2.5 must appear at
  // world y 2.5 - 1.5 = 1, and x must follow to 1. At the origin both spaces would agree and a
  // mix-up would pass.
  root->Transform()->SetPosition({1.0f, -1.5f, 0.0f});
  magnet->OnJumpedInPile();
  for (int i = 0; i < 3; ++i) magnet->PartAdded();
  Attach();
  StepSeconds(6.2f);
  ASSERT_TRUE(arrow->ActiveSelf()) << "the pull-free hint shows";
  const Vector3 target = magnet->_arrowHandTarget->Position();
  EXPECT_NEAR(target.x, 1.0f, 1e-4f);
  EXPECT_NEAR(target.y, kHigh - 1.5f, 1e-4f);
  const Vector3 viewport = camera->WorldToViewportPoint(target);
  EXPECT_TRUE(viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f)
      << "on screen";
}

// A step past a limit is cut to the limit, not refused: 3 + 10 gives 4 and 3.7 - 10 gives -1.
// MoveDown is a fixed step of 0.3.
TEST_F(MagnetTest, TheMagnetStaysWithinItsLimits) {
  magnet->Move(10.0f);
  EXPECT_FLOAT_EQ(Y(), 4.0f);
  magnet->MoveDown();
  EXPECT_NEAR(Y(), 3.7f, 1e-5f);
  magnet->Move(-10.0f);
  EXPECT_FLOAT_EQ(Y(), -1.0f);
}

// The drags go to the grip and reach the magnet through it. With the parent scaled by 2, a world
// step of -1 becomes a local step of -0.5.
TEST_F(MagnetTest, TheGripsDragsMoveTheMagnetInItsParentsSpace) {
  root->Transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  const float before = Y();
  grip->OnBeginDrag(*PointerAt(camera, Vector3(0, 0, 0), Vector3(0, -1.0f, 0)));
  EXPECT_NEAR(Y(), before - 0.5f, 1e-4f) << "one world unit is half a unit of the scaled parent";
  grip->OnDrag(*PointerAt(camera, Vector3(0, 0, 0), Vector3(3.0f, 0, 0)));
  EXPECT_NEAR(Y(), before - 0.5f, 1e-4f) << "only up and down";
  // The same downward drag as the first, now with pointer id 1; if it counted, the magnet would be
  // a whole unit below its start.
  grip->OnDrag(*PointerAt(camera, Vector3(0, 0, 0), Vector3(0, -1.0f, 0), 1));
  EXPECT_NEAR(Y(), before - 0.5f, 1e-4f) << "a second finger is ignored";
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing::Experiments
