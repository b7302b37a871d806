// The pools' visits with walking dinosaurs on the elements' test world (a real world controller,
// not started): the water pool's bath through the waterfall, the mud pool's two roaring visits.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "games/dino/DinoConfigEnums.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoDirtyPoolBubble.h"
#include "games/dino/pools/DinoDirtyPoolController.h"
#include "games/dino/pools/DinoWaterPoolController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/dino/elements/ElementsFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using State = InteractiveElementActivationState;
using Phase = WaterPoolMiniGameState;

// Plays whole visits, with dinosaurs that really walk to a pool, act there and leave. Each test
// wires a pool by hand, calls Init once its fields are set, starts a visit and then steps frames
// until a state or the visit's done flag shows how far it has got. A waterfall has to be hung on
// the controller before a bath reaches the middle, because the pool gets the mini-game through its
// world.
class PoolVisitsTest : public ElementsTest {
 protected:
  // The condition is checked before each step, so one that already holds costs no frame, and once
  // more after the last step. Time is counted as 1/60 s a step, about 1800 steps for the default
  // 30 s. Running out returns false without failing the test, so callers wrap it in ASSERT_TRUE.
  bool StepUntil(const std::function<bool()>& condition, float seconds = 30.0f) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  // Height is left out, since a dinosaur's origin need not be at the zone's height: from (3, 0.5,
  // 4) to the origin is 5.
  static float GroundDistance(const Ref<DinoController>& dino, const Vector3& to) {
    const Vector3 at = dino->Transform()->Position();
    return std::hypot(at.x - to.x, at.z - to.z);
  }

  // The pool comes back without Init, so a test can still change it. The centre has no offset, so
  // the pool's own position also serves as the middle in distance checks.
  Ref<DinoWaterPoolController> WaterPool() {
    auto pool = MakeElement<DinoWaterPoolController>("WaterPool", 0.0f);
    auto entry = CreateObject("Entry", pool->Transform());
    entry->Transform()->SetLocalPosition({-2.0f, 0.0f, -2.0f});
    pool->_activeZones = {entry->Transform()};
    pool->_centerPlace = CreateObject("Centre", pool->Transform())->Transform();
    pool->_waterFallAnimator =
        AddAnimator(pool->GameObject(), R"([{"name": "WaterLevel", "type": "Float"}])");
    return pool;
  }

  // A waterfall mini-game as small as the pool needs: camera, root, the dinosaur's spot.
  Ref<DinoWaterfallMinigame> Waterfall() {
    auto waterfall = CreateWith<DinoWaterfallMinigame>("Waterfall");
    // Far above the ground, so the mini-game's objects stay clear of the walking dinosaurs.
    waterfall->Transform()->SetPosition({0.0f, 400.0f, 0.0f});
    waterfall->_minigameCamera = CreateWith<Platform::Camera>("Camera", waterfall->Transform());
    waterfall->_minigameRoot = CreateObject("Root", waterfall->Transform());
    waterfall->_dinoPosition =
        CreateObject("Spot", waterfall->_minigameRoot->Transform())->Transform();
    waterfall->Init(controller);
    // Without this the pool would find no mini-game in its world and the bath would skip the
    // waterfall.
    controller->_waterfallMinigame = waterfall;
    return waterfall;
  }
};

TEST_F(PoolVisitsTest, ABathGoesInTheMiddleThroughTheWaterfallAndBackOut) {
  const auto waterfall = Waterfall();
  const auto pool = WaterPool();
  pool->Init(controller, State::Activated);
  const Vector3 entry = pool->_activeZones[0]->Position();
  const auto dino = MakeDino("Rex", 0.0f, -6.0f, GrowthTargetType::ToPlayWithWaterPool);
  ASSERT_TRUE(pool->IsFree());
  // Another mini-game holds the screen: the bather will wait in the middle.
  controller->SetIsInMiniGame(true);
  bool done = false;
  StartVisit(*pool, dino, done);
  // Checked before any step: the pool is taken as soon as the visit starts, not when the dinosaur
  // arrives.
  EXPECT_EQ(pool->MiniGameState(), Phase::BusyDinoEntering);
  EXPECT_FALSE(pool->IsFree());

  // Stepping stops on the first frame with the raised level, so the distance below is measured at
  // the moment the water starts to rise and shows that the dinosaur has reached the entry.
  ASSERT_TRUE(StepUntil([&] { return pool->TargetLevel() > 0.8f; }));
  EXPECT_LE(GroundDistance(dino, entry), DinoWaterPoolController::kArrivalDistance);
  ASSERT_TRUE(StepUntil([&] { return pool->MiniGameState() == Phase::BusyDinoInPosition; }));
  EXPECT_LE(GroundDistance(dino, pool->Transform()->Position()),
            DinoWaterPoolController::kArrivalDistance);
  // It faces the child, along −z.
  EXPECT_LT(dino->Transform()->Forward().z, -0.99f);
  // A full second with the screen still held shows that the bather keeps waiting and does not take
  // the screen over.
  StepSeconds(1.0f);
  EXPECT_EQ(pool->MiniGameState(), Phase::BusyDinoInPosition);
  EXPECT_FALSE(waterfall->Camera()->GameObject()->ActiveSelf());

  // Freeing the screen is enough; no tap is needed for the waiting visit to open the mini-game.
  controller->SetIsInMiniGame(false);
  ASSERT_TRUE(StepUntil([&] { return pool->MiniGameState() == Phase::BusyMiniGameStarted; }));
  // The visit now holds the screen itself: the waterfall's camera is on and the world's camera is
  // off.
  EXPECT_TRUE(controller->IsInMiniGame());
  EXPECT_TRUE(waterfall->Camera()->GameObject()->ActiveSelf());
  EXPECT_FALSE(controller->DinoCamera()->Enabled());
  // The world's way back (ShowDinoGame) switches the same camera on again.
  controller->ShowDinoGame();
  EXPECT_TRUE(controller->DinoCamera()->IsActiveAndEnabled());
  ASSERT_TRUE(waterfall->Dino());  // a copy of its body

  // The child leaves: the bather dances, the water sinks a little and it walks out.
  waterfall->Close();
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(Actions("Dance"), 1);
  // The level is a target set on the way out, so it still reads the same after the visit has
  // ended.
  EXPECT_FLOAT_EQ(pool->TargetLevel(), DinoWaterPoolController::kExitingLevel);
  EXPECT_LE(GroundDistance(dino, entry), DinoWaterPoolController::kArrivalDistance);
  EXPECT_EQ(pool->MiniGameState(), Phase::Free);
  EXPECT_TRUE(pool->IsFree());
  // The plan moved on from item 0 to item 1, so the bath counted as the growth target.
  EXPECT_EQ(dino->GrowthTargetIndex(), 1);
}

TEST_F(PoolVisitsTest, ADinosaurAlreadyAtTheEntryRaisesTheWaterAtOnce) {
  Waterfall();
  const auto pool = WaterPool();
  pool->Init(controller, State::Activated);
  const Vector3 entry = pool->_activeZones[0]->Position();
  // Only 0.3 from the entry, which counts as having arrived.
  const auto dino = MakeDino("Rex", entry.x + 0.3f, entry.z, GrowthTargetType::ToPlayWithWaterPool);
  bool done = false;
  StartVisit(*pool, dino, done);
  // The test makes no step after StartVisit, so the level has to be raised while the visit starts,
  // without waiting for a frame of walking.
  EXPECT_FLOAT_EQ(pool->TargetLevel(), DinoWaterPoolController::kEnteringLevel);
}

TEST_F(PoolVisitsTest, TwoMudVisitsLaunchABubbleEachAndTheLastStopsTheBubbling) {
  auto pool = MakeElement<DinoDirtyPoolController>("MudPool", 0.0f);
  // One zone on each side; the dinosaurs below start at the same x as their zones, so each walks
  // straight ahead.
  for (float x : {-2.0f, 2.0f}) {
    auto zone = CreateObject("Zone", pool->Transform());
    zone->Transform()->SetLocalPosition({x, 0.0f, -2.0f});
    pool->_activeZones.push_back(zone->Transform());
  }
  pool->_poolAnimator =
      AddAnimator(pool->GameObject(), R"([{"name": "Activation", "type": "Trigger"},
                                                            {"name": "Fly", "type": "Trigger"}])");
  pool->_poolAudioSourceLoop = AddSource(CreateObject("Loop", pool->Transform()));
  auto bubbleTemplate = CreateObject("BigBubble", pool->Transform());
  bubbleTemplate->AddComponent<DinoDirtyPoolBubble>();
  // Inactive before Init, as in the shipped content, so only the copies made from it are seen.
  bubbleTemplate->SetActive(false);
  pool->_bigBubblePrefab = bubbleTemplate;
  pool->Init(controller, State::Activated);
  pool->Activate();
  ASSERT_EQ(pool->OpenPlaces(), 2);
  const auto first = pool->Bubble();
  ASSERT_TRUE(first);

  // With the pool at the origin, Rex walks 4 units to its zone and Tops 14, which keeps the two
  // visits apart.
  const auto rex = MakeDino("Rex", -2.0f, -6.0f, GrowthTargetType::ToPlayWithDirtyPool);
  // Farther away: it arrives after the first has gone.
  const auto tops = MakeDino("Tops", 2.0f, -16.0f, GrowthTargetType::ToPlayWithDirtyPool);
  bool rexDone = false, topsDone = false;
  StartVisit(*pool, rex, rexDone);
  // A dinosaur's object is named after its kind.
  EXPECT_TRUE(ExpectLog("TestKind start interact with MudPool"));
  // One visitor leaves one of the two places open; the second visitor fills the pool.
  ASSERT_TRUE(pool->IsFree());
  StartVisit(*pool, tops, topsDone);
  EXPECT_FALSE(pool->IsFree());

  ASSERT_TRUE(StepUntil([&] { return rexDone; }));
  EXPECT_FALSE(topsDone);
  EXPECT_TRUE(first->Launched());
  // The first visit launched its bubble, and a new one is already waiting for the second visitor.
  ASSERT_TRUE(pool->Bubble());
  const auto second = pool->Bubble();
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->Launched());
  // The bubbling goes on while a visit is still to come.
  EXPECT_TRUE(pool->_poolAudioSourceLoop->IsPlaying());

  ASSERT_TRUE(StepUntil([&] { return rexDone && topsDone; }));
  EXPECT_TRUE(second->Launched());
  EXPECT_EQ(pool->Bubble(), second);  // no third bubble
  EXPECT_EQ(pool->OpenPlaces(), 0);
  EXPECT_FALSE(pool->_poolAudioSourceLoop->IsPlaying());
  // Two roars for each of the two visits.
  EXPECT_EQ(Actions("RoarFront"), 4);
  // Zones are handed out in the order the visits start: Rex has the first and Tops the second.
  EXPECT_LT(GroundDistance(rex, pool->_activeZones[0]->Position()), 0.1f);
  EXPECT_LT(GroundDistance(tops, pool->_activeZones[1]->Position()), 0.1f);
  EXPECT_EQ(rex->GrowthTargetIndex(), 1);
  EXPECT_EQ(tops->GrowthTargetIndex(), 1);
  EXPECT_EQ(rex->Activity(), DinoActivity::Stay);
  EXPECT_EQ(CountLog("TestKind end interact with MudPool"), 2);
  // Both visitors have gone, but no place is open any more, so the pool does not become free again
  // by itself.
  EXPECT_FALSE(pool->IsFree());
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
