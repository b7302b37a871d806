// The boat: its speed under the go button and drag, the particles and sounds that follow it,
// blocking, the acceleration sound per paddle stroke, and loading a level's cargo.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "games/common/cargo/CargoController.h"
#include "games/river_boat/world/PlayerController.h"
#include "games/river_boat/world/PlayerInformer.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/river_boat/world/WorldFixture.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

using Platform::Testing::SetField;

// The range spans the whole state, from progress 0 to 1. The boat's controller listens to this
// reactor for the paddling progress.
const nlohmann::json kRangeReactor = {
    {"type", "Velmoor.Lib.Animation.AnimatorStateRangeReactorBehaviour"},
    {"fields", {{"ReactFrom", 0.0}, {"ReactTo", 1.0}}}};

// Sets up a boat with round numbers, so that the tests can work out speeds by hand. The controller
// is not created here: a test calls Make when it wants one.
class PlayerControllerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Ref<Platform::GameObject> object = CreateObject("Boat");
    object->Transform()->SetPosition({0, 2, 0});
    body = object->AddComponent<Platform::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(mass);
    object->AddComponent<Lib::Spawning::SpawnSystem>();
    cat = CreateWith<Platform::Animator>("Cat", object->Transform());
    cat->SetRuntimeAnimatorController(
        TriggerController({"Swim", "RequestStop"}, {{"Swim", {kRangeReactor}}},
                          {{{"name", "RequestSwim"}, {"type", "Bool"}}}));
    bow = CreateWith<Platform::ParticleSystem>("Bow", object->Transform());
    paddle = CreateWith<Platform::ParticleSystem>("Paddle", object->Transform());
    slow = MakeSound("Slow", object->Transform());
    acceleration = MakeSound("Acceleration", object->Transform());
    stop = MakeSound("Stop", object->Transform());
    view = object->AddComponent<PlayerInformer>();
    SetField(view, "BoatBowParticles", bow);
    SetField(view, "PaddleParticles", paddle);
    SetField(view, "BoatBowParticlesMaxSize", 1.0f);
    SetField(view, "PaddleParticlesMaxSize", 2.0f);
    // With these values the drift balances at 0.5 / 0.5 = 1, below MaxSpeed, while full paddling
    // would balance at 7 and has to be capped at 2.
    SetField(view, "MaxSpeed", 2.0f);
    SetField(view, "MaxForce", 3.0f);
    SetField(view, "ConstantForce", 0.5f);
    SetField(view, "Drag", 0.5f);
    // The straight curve turns progress into force directly: 0 gives none and 1 gives all of
    // MaxForce.
    SetField(view, "ForceCurve", std::vector<Platform::Vector2>{{0, 0}, {1, 1}});
    SetField(view, "PlayerSounds", PlayerSounds{slow, acceleration, stop});
  }

  // The tests need the concrete class, so the interface from the factory is cast down. The fixture
  // keeps the result, and with it the controller stays alive for the whole test.
  std::shared_ptr<PlayerController> Make() {
    auto made = ControllerFactory::Create<IPlayerController>(view.As<Platform::Component>());
    boat = std::dynamic_pointer_cast<PlayerController>(made);
    return boat;
  }

  float Speed() const { return body->Velocity().x; }

  // The paddling animation's range reactor reporting a progress value.
  void Paddle(float value) {
    // Raising the event by hand lets a test choose the progress. RequestSwim drives no transition
    // in this test controller, so setting it does not start a stroke that would report values of
    // its own. The last value raised stays in force until the next one.
    cat->GetBehaviour<Lib::Animation::AnimatorStateRangeReactorBehaviour>()
        ->InReactionRange()
        .Raise(value, Platform::AnimatorStateInfo{});
  }

  const float mass = 2.0f;
  Ref<Platform::Rigidbody2D> body;
  Ref<Platform::Animator> cat;
  Ref<Platform::ParticleSystem> bow, paddle;
  Ref<Platform::AudioSource> slow, acceleration, stop;
  Ref<PlayerInformer> view;
  std::shared_ptr<PlayerController> boat;
};

TEST_F(PlayerControllerTest, DriftsFromTheStartByTheIntegratedPush) {
  Make();
  // A kinematic body does not react to forces, so the velocity is the one the controller
  // integrates itself.
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(boat->IsBlocked());
  EXPECT_TRUE(slow->IsPlaying());
  EXPECT_EQ(slow->Volume(), 0.0f);
  Step(1, 0.02f);
  // v' = 0 + 0.02 × (0.5 + 0 − 0.5 × 0) / 2
  EXPECT_FLOAT_EQ(Speed(), 0.005f);
  // The volume is twice the speed's share of MaxSpeed, here 2 × 0.005 / 2 = 0.005. The sound
  // therefore runs from the start and becomes audible as the boat gains speed.
  EXPECT_FLOAT_EQ(slow->Volume(), 2.0f * 0.005f / 2.0f);
}

TEST_F(PlayerControllerTest, SpeedStaysBetweenZeroAndMaxSpeed) {
  // Paddling at full force: the balance (3.5 / 0.5 = 7) lies above MaxSpeed 2.
  Make();
  boat->Move(true);
  Paddle(1.0f);
  float highest = 0.0f;
  // 600 steps are 12 s, while the cap is reached after about 1.3 s, so most of the loop runs at
  // the limit. Keeping the highest value also catches an overshoot that is gone again by the last
  // step.
  for (int i = 0; i < 600; ++i) {
    Step(1, 0.02f);
    highest = std::max(highest, Speed());
  }
  EXPECT_FLOAT_EQ(highest, 2.0f);
  EXPECT_FLOAT_EQ(Speed(), 2.0f);
  EXPECT_TRUE(cat->GetBool("RequestSwim"));

  // Released, with the stroke over: the speed decays and never turns back.
  boat->Move(false);
  Paddle(0.0f);
  float previous = Speed();
  // After the release the constant push is off too and drag alone acts. 300 steps leave 2 ×
  // 0.995^300, about 0.44, whereas with the push still on the speed would settle near 1.
  for (int i = 0; i < 300; ++i) {
    Step(1, 0.02f);
    ASSERT_GE(Speed(), 0.0f);
    ASSERT_LE(Speed(), previous);
    previous = Speed();
  }
  // Each step keeps 1 − Δt × Drag / mass of the speed.
  EXPECT_NEAR(Speed(), 2.0f * std::pow(1.0f - 0.02f * 0.5f / mass, 300.0f), 1e-3f);

  // A drag strong enough to overshoot within one step stops the boat instead of reversing it.
  SetField(view, "Drag", 200.0f);
  // The factor for this step is 1 − 0.02 × 200 / 2 = −1, which would turn 0.44 into −0.44 if the
  // speed were not held at zero.
  Step(1, 0.02f);
  EXPECT_EQ(Speed(), 0.0f);
  EXPECT_EQ(slow->Volume(), 0.0f);
}

TEST_F(PlayerControllerTest, ParticlesFollowTheSpeedAndStopAtRest) {
  Make();
  // A new boat drifts by itself, so it has to be released explicitly to be at rest in the first
  // step.
  boat->Move(false);
  Step(1, 0.02f);
  // At rest the bow wave has no size and stops; the paddle keeps its least size.
  EXPECT_FALSE(bow->IsEmitting());
  EXPECT_TRUE(paddle->IsEmitting());
  EXPECT_EQ(paddle->Transform()->LocalScale(), Vector3(0.3f, 0.3f, 0.3f));

  boat->Move(true);
  Paddle(1.0f);
  // Ten seconds are ample to reach MaxSpeed, where both effects have their full sizes of 1 and 2.
  StepSeconds(10.0f, 0.02f);
  EXPECT_TRUE(bow->IsEmitting());
  EXPECT_EQ(bow->Transform()->LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(paddle->Transform()->LocalScale(), Vector3(2, 2, 2));

  // Below the water line nothing emits, at any speed.
  bow->Transform()->SetPosition({0, 1.3f, 0});
  Step(1, 0.02f);
  EXPECT_FALSE(bow->IsEmitting());

  boat->Block();
  Step(1, 0.02f);
  EXPECT_FALSE(paddle->IsEmitting());
  // Block takes the speed away within one step, without the slow decay of a release.
  EXPECT_EQ(Speed(), 0.0f);
}

TEST_F(PlayerControllerTest, BlockedGoMovesNothing) {
  Make();
  // The boat must already be moving, otherwise the standstill after Block would prove nothing.
  StepSeconds(1.0f, 0.02f);
  // The sound is started by hand so that Block has something to stop.
  acceleration->Play();
  boat->Block();
  EXPECT_TRUE(stop->IsPlaying());
  EXPECT_FALSE(acceleration->IsPlaying());
  EXPECT_FALSE(cat->GetBool("RequestSwim"));
  const Vector3 at = view->Transform()->Position();

  boat->Move(true);
  // 0.9 is past the point where a stroke sounds, so the silence checked below comes from the
  // block.
  Paddle(0.9f);
  StepSeconds(2.0f, 0.02f);
  EXPECT_TRUE(cat->GetBool("RequestSwim"));  // the cat still obeys the button
  EXPECT_EQ(Speed(), 0.0f);
  EXPECT_EQ(view->Transform()->Position(), at);
  EXPECT_FALSE(acceleration->IsPlaying());

  // No new Move is needed: one step after Resume the boat is moving again.
  boat->Resume();
  Step(1, 0.02f);
  EXPECT_GT(Speed(), 0.0f);
}

TEST_F(PlayerControllerTest, AccelerationSoundOncePerStrokePastSixTenths) {
  Make();
  struct Case {
    float progress;
    bool plays;
  };
  // The limit is exclusive: 0.6 is silent and 0.61 plays. The values 0.9 and 1.0 belong to the
  // same stroke and stay silent, the fall to 0.1 arms the sound again, and 0.7 plays it.
  const std::vector<Case> stroke = {{0.0f, false}, {0.4f, false}, {0.6f, false}, {0.61f, true},
                                    {0.9f, false}, {1.0f, false}, {0.1f, false}, {0.7f, true}};
  for (const Case& c : stroke) {
    // Stopping the sound before each report makes IsPlaying tell about this report alone.
    acceleration->Stop();
    Paddle(c.progress);
    EXPECT_EQ(acceleration->IsPlaying(), c.plays) << "at " << c.progress;
  }
}

TEST_F(PlayerControllerTest, LoadsTheLevelsCargoAndNothingForAnEmptyTemplate) {
  Make();
  auto a = CargoTemplate("A", {"a"});
  auto b = CargoTemplate("B", {"b"});
  // Points and templates are matched by index, so a goes to (0, 0, 0) and b to (1, 0, 0). The
  // callback runs in the same order.
  Lib::Spawning::SpawnInfo info{Layout({{0, 0, 0}, {1, 0, 0}}), {a, b}};
  std::vector<std::string> created;
  boat->LoadLevel(info, [&](const std::shared_ptr<Common::CargoController>& cargo) {
    created.push_back(cargo->Informer()->Tags().front());
  });
  EXPECT_EQ(created, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(boat->CargoControllers().size(), 2u);
  const auto second = boat->CargoControllers()[1];
  EXPECT_EQ(boat->GetControllerFor(second->Informer()), second);
  // The lookup knows the spawned copies. The template's own informer belongs to none of them and
  // gives null.
  EXPECT_EQ(boat->GetControllerFor(a->GetComponent<Common::ICargoInformer>()), nullptr);

  // The next level replaces the cargo, even before the old one is gone.
  boat->LoadLevel(info, {});
  EXPECT_EQ(boat->CargoControllers().size(), 2u);
  // The test still holds the old controller through second, so its address cannot be reused and
  // the comparison is reliable.
  EXPECT_NE(boat->CargoControllers()[1], second);

  // One empty template spoils the whole record: the valid first one is not kept either, and the
  // callback is not called for it.
  Lib::Spawning::SpawnInfo broken{Layout({{0, 0, 0}, {1, 0, 0}}), {a, {}}};
  created.clear();
  boat->LoadLevel(broken, [&](const auto&) { created.push_back("called"); });
  EXPECT_TRUE(boat->CargoControllers().empty());
  EXPECT_TRUE(created.empty());
  // The step lets pending removals take effect before the container's children are counted.
  Step();
  EXPECT_EQ(view->SpawnSystem()->Container()->ChildCount(), 0);

  // A record with nothing to place needs no layout; one with templates but no layout is bad
  // content: logged, and the boat stays empty.
  boat->LoadLevel(info, {});
  // Cargo was loaded just before, so this also shows that an empty record clears the boat.
  boat->LoadLevel(Lib::Spawning::SpawnInfo{}, [&](const auto&) { created.push_back("called"); });
  EXPECT_TRUE(boat->CargoControllers().empty());
  EXPECT_EQ(CountLog("cannot be loaded"), 0);
  Lib::Spawning::SpawnInfo noLayout{nullptr, {a}};
  boat->LoadLevel(noLayout, [&](const auto&) { created.push_back("called"); });
  EXPECT_TRUE(boat->CargoControllers().empty());
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(CountLog("The level's cargo cannot be loaded"), 1);
}

TEST_F(PlayerControllerTest, AViewWithoutItsPartsNamesThemAndMovesNothing) {
  Ref<PlayerInformer> bare = CreateWith<PlayerInformer>("Bare");
  // The missing parts are listed in a fixed order. Particles and sounds are absent here as well
  // but are not reported, and the controller has to run without them.
  EXPECT_EQ(bare->MissingParts(),
            (std::vector<std::string>{"SpawnSystem", "CatAnimator", "Rigidbody"}));
  auto controller = ControllerFactory::Create<IPlayerController>(bare.As<Platform::Component>());
  controller->Move(true);
  controller->Block();
  Lib::Spawning::SpawnInfo info{Layout({{0, 0, 0}}), {CargoTemplate("A", {})}};
  controller->LoadLevel(info, {});
  Step(2, 0.02f);
  EXPECT_TRUE(controller->CargoControllers().empty());
  // Creation, the calls and two frames together log this message once, not once per call or per
  // frame.
  EXPECT_EQ(CountLog("MissingComponentException: SpawnSystem"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
