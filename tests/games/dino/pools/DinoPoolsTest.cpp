// The water pool's taps, water level and mini-game opening; the mud pool's switch-on; the mud
// bubble's life.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoDirtyPoolBubble.h"
#include "games/dino/pools/DinoDirtyPoolController.h"
#include "games/dino/pools/DinoWaterPoolController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/3d/SphereCollider.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/dino/pools/PoolsFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using State = InteractiveElementActivationState;
using Phase = WaterPoolMiniGameState;

// Tests the two pools and the mud bubble piece by piece against a fake world whose journal records
// the calls they make. Each fixture builds its object by hand and sets the fields before Init or
// Activate runs; the tests then tap, force a state or step time, and compare state and journal.
// Building again replaces the fixture's member but does not destroy the earlier object, and the
// fake world is shared by all cases of a test, so loops clear the journal themselves.
class WaterPoolTest : public PoolsTest {
 protected:
  // Init comes last, when the zones, the centre and the animator are in place. The waterfall is
  // not made here: a test that needs one calls MakeWaterfall.
  Ref<DinoWaterPoolController> MakePool(State state) {
    pool = CreateWith<DinoWaterPoolController>("WaterPool");
    Furnish(pool);
    pool->_activeZones = {CreateObject("Entry", pool->Transform())->Transform()};
    pool->_centerPlace = CreateObject("Centre", pool->Transform())->Transform();
    pool->_waterFallAnimator =
        AddAnimator(pool->GameObject(), R"([{"name": "WaterLevel", "type": "Float"}])");
    pool->Init(world, state);
    return pool;
  }

  Ref<DinoWaterPoolController> pool;
};

TEST_F(WaterPoolTest, TheWaterReachesItsTargetAtHalfALevelASecondAndHovers) {
  MakePool(State::Activated);
  EXPECT_FLOAT_EQ(pool->CurrentLevel(), 0.5f);
  pool->SetTargetLevel(0.9f);
  constexpr float dt = 1.0f / 60.0f;
  // The way from 0.5 to 0.9 is 0.4, which takes 0.8 s at half a level a second.
  StepSeconds(0.8f, dt);
  // The level may be off by one frame's movement, 0.5 / 60 or about 0.0083, plus a little for
  // rounding.
  EXPECT_NEAR(pool->CurrentLevel(), 0.9f, dt * 0.5f + 1e-4f);
  // A further second shows that the level stays at its target and does not drift past it.
  for (int frame = 0; frame < 60; ++frame) {
    Step(1, dt);
    EXPECT_NEAR(pool->CurrentLevel(), 0.9f, dt * 0.5f + 1e-4f);
    // The shown level swells 0.1 around it.
    EXPECT_NEAR(pool->_waterFallAnimator->GetFloat("WaterLevel"), pool->CurrentLevel(),
                0.1f + 1e-4f);
  }
  pool->SetTargetLevel(0.6f);
  // Down 0.3 at the same speed takes 0.6 s; the extra frame covers rounding in the step count.
  StepSeconds(0.6f + dt, dt);
  EXPECT_NEAR(pool->CurrentLevel(), 0.6f, dt * 0.5f + 1e-4f);
}

TEST_F(WaterPoolTest, ATapOpensTheBoxAndCallsTheDinosaursAtOnce) {
  struct Case {
    State state;
    State after;
    int calls;
  };
  // Only the boxed pool reacts, and one tap both opens it and calls the dinosaurs. An unearned
  // pool stays as it is, and an open one calls nobody.
  const Case cases[] = {{State::Deactivated, State::Deactivated, 0},
                        {State::InBox, State::Activated, 1},
                        {State::Activated, State::Activated, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The journal is shared by the cases, so an earlier call would otherwise be counted again.
    world->journal.clear();
    MakePool(c.state);
    pool->Activate();
    EXPECT_EQ(pool->GetActivationState(), c.after);
    EXPECT_EQ(world->Count("CallDinos 8"), c.calls);
    EXPECT_EQ(world->Count("fade in"), 0);  // a free pool opens no mini-game
  }
}

TEST_F(WaterPoolTest, ATapDuringAVisitOpensTheMiniGameOnlyForADinosaurWaitingInTheMiddle) {
  MakeWaterfall();
  const auto dino = SleepingDino("Rex");
  world->dinosaurs = {dino};
  struct Case {
    WaterPoolMiniGameState state;
    bool screenHeld;
    bool opens;
  };
  // The tap needs both a bather in the middle and a free screen: the second row differs from the
  // first only in the held screen.
  const Case cases[] = {{WaterPoolMiniGameState::BusyDinoInPosition, false, true},
                        {WaterPoolMiniGameState::BusyDinoInPosition, true, false},
                        {WaterPoolMiniGameState::BusyDinoEntering, false, false},
                        {WaterPoolMiniGameState::BusyMiniGameStarted, false, false},
                        {WaterPoolMiniGameState::BusyDinoExiting, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    MakePool(State::Activated);
    // This also opens the mini-game, so it is closed and the journal cleared before the tap; the
    // "fade in" counted below can then only come from Activate.
    pool->StartWaterpool();  // Rex into slot 0
    world->waterfall->Close();
    world->journal.clear();
    world->inMiniGame = c.screenHeld;
    // Set after Close, which itself moves the state to BusyMiniGameCompleted and would overwrite
    // the case's state.
    pool->SetMiniGameState(c.state);
    pool->Activate();
    EXPECT_EQ(world->Count("fade in"), c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(pool->MiniGameState(), WaterPoolMiniGameState::BusyMiniGameStarted);
    }
  }
}

TEST_F(WaterPoolTest, TheMiniGameShowsTheBathersBodyAndItsCloseLetsTheVisitGoOn) {
  const auto waterfall = MakeWaterfall();
  const auto dino = SleepingDino("Rex");
  world->dinosaurs = {dino};
  // Equal ends fix the sum, so the correct answer checked below must be 3.
  world->sum = {3, 3};
  MakePool(State::Activated);
  EXPECT_TRUE(pool->IsFree());
  pool->StartWaterpool();
  EXPECT_FALSE(pool->IsFree());
  EXPECT_EQ(pool->AssignedDinos().front(), dino);
  // The whole journal is compared, so order matters too: the screen is claimed before the fade,
  // and the voice comes last.
  EXPECT_EQ(world->journal, (std::vector<std::string>{"in mini-game 1", "fade in", "fade out",
                                                      "camera 0", "voice Intro"}));
  EXPECT_EQ(pool->MiniGameState(), WaterPoolMiniGameState::BusyMiniGameStarted);
  ASSERT_TRUE(waterfall->Dino());
  // The mini-game shows the dinosaur's body, not the dinosaur itself, so the name is that of the
  // object under its body root.
  EXPECT_EQ(waterfall->Dino()->Name(), dino->BodyRoot()->GameObject()->Name());
  EXPECT_EQ(waterfall->CorrectAnswer(), 3);
  EXPECT_TRUE(waterfall->_closeButton->GameObject()->ActiveSelf());  // never a first start
  waterfall->Close();
  // Close reports back to the pool in the same call; no step is needed for the visit to go on.
  EXPECT_EQ(pool->MiniGameState(), WaterPoolMiniGameState::BusyMiniGameCompleted);
}

TEST_F(WaterPoolTest, TheBackButtonPutsTheVisitBackInTheMiddleWhateverItsState) {
  const auto back = CreateWith<Lib::Util::SimpleDraggableBehaviour>("Back");
  // BusyDinoInPosition is left out because it is the expected result: starting there would prove
  // nothing.
  for (Phase phase : {Phase::Free, Phase::BusyDinoEntering, Phase::BusyMiniGameStarted,
                      Phase::BusyMiniGameCompleted, Phase::BusyDinoExiting}) {
    SCOPED_TRACE(static_cast<int>(phase));
    // Built here and not with MakePool, because the back button has to be set before Init.
    pool = CreateWith<DinoWaterPoolController>("WaterPool");
    Furnish(pool);
    pool->_backButton = back;
    pool->Init(world, State::Activated);
    pool->SetMiniGameState(phase);
    Platform::PointerEventData tap(nullptr);
    back->OnPointerClick(tap);
    EXPECT_EQ(pool->MiniGameState(), Phase::BusyDinoInPosition);
    // The button outlives each pool, so the old pool is destroyed and a step made before the next
    // one is tied to the same button.
    Platform::Object::Destroy(pool->GameObject());
    Step();
  }
}

TEST_F(WaterPoolTest, WithoutADinosaurTheDebugEntryOpensNothing) {
  MakeWaterfall();
  MakePool(State::Activated);
  pool->StartWaterpool();
  // With nobody to bathe the screen is not even claimed: the world gets no call and only the log
  // tells of it.
  EXPECT_TRUE(world->journal.empty());
  EXPECT_TRUE(ExpectLog("no dinosaur to bathe"));
}

TEST_F(WaterPoolTest, AWorldWithoutTheMiniGameGivesTheScreenBack) {
  world->dinosaurs = {SleepingDino("Rex")};
  // No MakeWaterfall here, so the pool asks a world that has no mini-game.
  MakePool(State::Activated);
  pool->StartWaterpool();
  // The screen is claimed and given back, and the state ends as completed, so a visit would walk
  // on and not wait for a game that cannot open.
  EXPECT_FALSE(world->inMiniGame);
  EXPECT_EQ(world->Count("camera 0"), 0);
  EXPECT_EQ(pool->MiniGameState(), WaterPoolMiniGameState::BusyMiniGameCompleted);
  EXPECT_TRUE(ExpectLog("no waterfall mini-game", Platform::LogType::Error));
}

// Builds mud pools with a chosen number of zones and keeps the bubble's template, so a test can
// tell the template from the copy the pool makes.
class DirtyPoolTest : public PoolsTest {
 protected:
  Ref<DinoDirtyPoolController> MakePool(State state, int zones = 2) {
    pool = CreateWith<DinoDirtyPoolController>("MudPool");
    Furnish(pool);
    for (int i = 0; i < zones; ++i)
      pool->_activeZones.push_back(CreateObject("Zone", pool->Transform())->Transform());
    pool->_poolAnimator =
        AddAnimator(pool->GameObject(), R"([{"name": "Activation", "type": "Trigger"},
                                {"name": "Fly", "type": "Trigger"}])");
    pool->_poolAudioSourceLoop = AddSource(CreateObject("Loop", pool->Transform()));
    bubbleTemplate = CreateObject("BigBubble", pool->Transform());
    // Position and scale differ from the defaults, so the test can see that the copy takes both
    // over from the template.
    bubbleTemplate->Transform()->SetLocalPosition({0.5f, 1.0f, 0.0f});
    bubbleTemplate->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    bubbleTemplate->AddComponent<DinoDirtyPoolBubble>();
    bubbleTemplate->SetActive(false);
    pool->_bigBubblePrefab = bubbleTemplate;
    pool->Init(world, state);
    return pool;
  }

  Ref<DinoDirtyPoolController> pool;
  Ref<Platform::GameObject> bubbleTemplate;
};

TEST_F(DirtyPoolTest, ASwitchOnOpensAPlacePerZoneCallsTheDinosaursAndGrowsABubble) {
  MakePool(State::InBox);
  int activated = 0;
  auto subscription = pool->Activated().Subscribe([&](const auto&) { ++activated; });
  pool->Activate();  // the box opens
  EXPECT_EQ(pool->GetActivationState(), State::Activated);
  // Opening the box does not switch the mud on: no place is open and no bubble grows until the
  // next tap.
  EXPECT_EQ(pool->OpenPlaces(), 0);
  EXPECT_FALSE(pool->Bubble());

  pool->Activate();
  // One place for each of the two zones, and with a place open the pool now counts as free.
  EXPECT_EQ(pool->OpenPlaces(), 2);
  EXPECT_TRUE(pool->IsFree());
  EXPECT_EQ(world->Count("CallDinos 7"), 1);
  EXPECT_EQ(activated, 1);
  ASSERT_TRUE(pool->Bubble());
  const auto bubble = pool->Bubble()->GameObject();
  // The bubble is an active copy; the template stays hidden for the next one.
  EXPECT_NE(bubble, bubbleTemplate);
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_FALSE(bubbleTemplate->ActiveSelf());
  EXPECT_EQ(bubble->Transform()->Position(), bubbleTemplate->Transform()->Position());
  EXPECT_EQ(bubble->Transform()->LocalScale(), bubbleTemplate->Transform()->LocalScale());
  EXPECT_TRUE(pool->_poolAudioSourceLoop->IsPlaying());

  // Switched on, it takes no more taps.
  pool->Activate();
  // Still the same bubble, and no second call or event: the third tap changed nothing.
  EXPECT_EQ(pool->Bubble()->GameObject(), bubble);
  EXPECT_EQ(world->Count("CallDinos 7"), 1);
  EXPECT_EQ(activated, 1);
  // The callback holds a reference to the local counter, so it is removed before the counter goes
  // out of scope.
  subscription.Dispose();
}

TEST_F(DirtyPoolTest, AClosedOrUnearnedPoolIsNeverFree) {
  for (State state : {State::Deactivated, State::InBox, State::Activated}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Even an activated pool has no open place before its switch-on tap, so all three states give
    // the same answer.
    MakePool(state);
    EXPECT_FALSE(pool->IsFree());  // off until switched on
  }
}

// Works on a bubble without a pool, with the parts its code uses attached by hand. SetUp makes one
// for each test, and a test that needs several lives calls MakeBubble again.
class MudBubbleTest : public PoolsTest {
 protected:
  void SetUp() override {
    // The base comes first, since making objects relies on what it sets up.
    PoolsTest::SetUp();
    MakeBubble();
  }

  void MakeBubble() {
    auto object = CreateObject("Bubble");
    bubble = object->AddComponent<DinoDirtyPoolBubble>();
    // Death is a Bool and the others are triggers, so it stays set after the pop and a test can
    // read it back.
    bubble->_animator = AddAnimator(object, R"([{"name": "Activation", "type": "Trigger"},
                                                {"name": "Fly", "type": "Trigger"},
                                                {"name": "Tap", "type": "Trigger"},
                                                {"name": "Death", "type": "Bool"}])");
    bubble->_rigidbody = object->AddComponent<Platform::Rigidbody>();
    // Without gravity, any speed the bubble has after its taps comes from the pushes and not from
    // falling.
    bubble->_rigidbody->SetUseGravity(false);
    bubble->_sphereCollider = object->AddComponent<Platform::SphereCollider>();
    bubble->_tapBubbleAudioSource = AddSource(CreateObject("Tap", object->Transform()));
    bubble->_tapAndKillBubbleAudioSource = AddSource(CreateObject("Pop", object->Transform()));
  }

  Ref<DinoDirtyPoolBubble> bubble;
};

TEST_F(MudBubbleTest, ItPopsOnTheTapAfterItsLastPushAndTapsBeforeTheLaunchCountNothing) {
  for (int pushes : {3, 4}) {
    SCOPED_TRACE(pushes);
    MakeBubble();
    // Scripted before Activate, which draws the number of pushes.
    Platform::Random::Script({pushes});
    bubble->Activate();
    EXPECT_TRUE(bubble->_rigidbody->IsKinematic());
    EXPECT_FALSE(bubble->_sphereCollider->Enabled());
    bubble->Click();
    bubble->Click();
    // Two early taps leave the counter at its full value: they cost the bubble nothing.
    EXPECT_EQ(bubble->ClickCounter(), pushes);
    bubble->Launch();
    // Only after this wait is the bubble free to move and its collider on.
    StepSeconds(2.1f);
    EXPECT_FALSE(bubble->_rigidbody->IsKinematic());
    EXPECT_TRUE(bubble->_sphereCollider->Enabled());
    // With 3 pushes, taps 1 to 3 leave it alive and the fourth, after the loop, pops it; with 4
    // pushes it is the fifth.
    for (int tap = 1; tap <= pushes; ++tap) {
      bubble->Click();
      EXPECT_FALSE(bubble->Dead()) << "tap " << tap;
    }
    EXPECT_GT(bubble->_rigidbody->Velocity().Magnitude(), 0.0f);
    bubble->Click();
    EXPECT_TRUE(bubble->Dead());
    EXPECT_TRUE(bubble->_animator->GetBool("Death"));
    EXPECT_TRUE(bubble->_rigidbody->IsKinematic());
    EXPECT_FALSE(bubble->_sphereCollider->Enabled());
    // The 20 s life timer is gone with the pop.
    StepSeconds(20.0f);
    // The popped bubble is still there because nothing here calls DestroyAfterDeath: this
    // hand-made animator plays no death animation.
    EXPECT_TRUE(bubble);
  }
}

TEST_F(MudBubbleTest, UntouchedItDiesTwentySecondsAfterTheLaunchWithoutThePop) {
  bubble->Activate();
  bubble->Launch();
  // 19.9 s is just short of the 20 s life, and the 0.2 s below carries it past the end.
  StepSeconds(19.9f);
  EXPECT_FALSE(bubble->Dead());
  StepSeconds(0.2f);
  EXPECT_TRUE(bubble->Dead());
  // Dying of age is silent, unlike a tap.
  EXPECT_FALSE(bubble->_tapBubbleAudioSource->IsPlaying());
  // The death animation's event removes it 0.1 s later.
  bubble->DestroyAfterDeath();
  // 0.05 s is within the 0.1 s delay, so the bubble still exists; a further 0.1 s makes 0.15 s and
  // it is gone.
  StepSeconds(0.05f);
  EXPECT_TRUE(bubble);
  StepSeconds(0.1f);
  EXPECT_FALSE(bubble);
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
