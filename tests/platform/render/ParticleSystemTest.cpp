/*
 * Drives particle systems frame by frame and compares exact particle counts, times and positions.
 * MakeSystem sets up a simple system, Frames advances it in fixed steps, and the tests then change
 * one module or call and follow the result. At 8 particles a second and 1/8 s a frame, a system
 * gains one particle per frame, which is what most expected counts rest on. Two states are kept
 * apart throughout: emitting ends at once on Stop, while playing lasts until the remaining
 * particles are gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

// Frames of 1/8 s, exact in binary, so that counts come out exact.
constexpr float kFrame = 0.125f;

class ParticleSystemTest : public RenderTest {
 protected:
  // A system that plays at once: 8 particles a second living 1 s, born at its origin, still.
  Ref<ParticleSystem> MakeSystem(std::string name = "Particles") {
    // The system is already playing when it comes back. The settings below still apply to the
    // first particle, because no frame has run yet.
    Ref<ParticleSystem> ps = CreateWith<ParticleSystem>(std::move(name));
    // Main gives a reference; binding it to a plain auto would change a copy and leave the system
    // as it was.
    auto& main = ps->Main();
    main.startLifetime = 1.0f;
    main.startSpeed = 0.0f;
    main.duration = 1.0f;
    ps->Emission().rateOverTime = 8.0f;
    ps->Shape().enabled = false;
    return ps;
  }
  void Frames(int count) { Step(count, kFrame); }
};

TEST_F(ParticleSystemTest, WakesWithARendererAndPlaysOnAwake) {
  Ref<ParticleSystem> ps = MakeSystem();
  EXPECT_TRUE(ps->GetComponent<ParticleSystemRenderer>());
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsEmitting());

  Ref<GameObject> quiet = CreateObject("Quiet");
  // The object is switched off before the component is added, so that playOnAwake can be cleared
  // before the system wakes. On an active object it would have started already.
  quiet->SetActive(false);
  Ref<ParticleSystem> later = quiet->AddComponent<ParticleSystem>();
  later->Main().playOnAwake = false;
  quiet->SetActive(true);
  EXPECT_TRUE(later->IsStopped());
  EXPECT_EQ(quiet->GetComponents<ParticleSystemRenderer>().size(), 1u);
}

TEST_F(ParticleSystemTest, RateOverTimeAndLifetimeGiveASteadyCount) {
  Ref<ParticleSystem> ps = MakeSystem();
  // One particle is born per frame and lives 8 frames, so from the ninth frame on one dies as
  // another is born.
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8};
  for (int count : expected) {
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), count);
  }
  // Loops go on: 1 s loops, 1.375 s played.
  EXPECT_FLOAT_EQ(ps->Time(), 0.375f);
  EXPECT_FLOAT_EQ(ps->TotalTime(), 1.375f);
  const std::vector<Particle> particles = ps->GetParticles();
  ASSERT_EQ(particles.size(), 8u);
  // After 11 frames the oldest survivor was born in frame 4 and has aged 7 * 0.125 = 0.875 s of
  // its 1 s. The newest was born in this frame and has not aged.
  EXPECT_FLOAT_EQ(particles.front().remainingLifetime, 0.125f);
  EXPECT_FLOAT_EQ(particles.back().remainingLifetime, 1.0f);
}

TEST_F(ParticleSystemTest, BurstsFireWhenTheLoopPassesTheirTime) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Main().loop = false;
  ps->Main().startLifetime = 10.0f;
  ps->Emission().rateOverTime = 0.0f;
  // The first burst gives 5 particles at time 0; the second gives 3 at 0.5 s and again 0.25 s
  // later. The frame that starts at a burst's time fires it, so the count rises to 8 in frame 5
  // and to 11 in frame 7.
  ps->Emission().bursts = {{0.0f, 5.0f, 1, 0.01f, 1.0f}, {0.5f, 3.0f, 2, 0.25f, 1.0f}};
  const int expected[] = {5, 5, 5, 5, 8, 8, 11, 11};
  for (int count : expected) {
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), count);
  }
  // Past its duration a system that does not loop stops emitting; its particles live on.
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());
  Frames(4);
  EXPECT_EQ(ps->ParticleCount(), 11);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEveryWayOfMakingThem) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Main().maxParticles = 3;
  ps->Emit(10);
  EXPECT_EQ(ps->ParticleCount(), 3);
  // The rate would add two more particles here, but the cap of 3 holds for it as well.
  Frames(2);
  EXPECT_EQ(ps->ParticleCount(), 3);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying());  // Clear drops particles only
  // A negative count makes nothing.
  ps->Emit(-1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  const std::vector<Particle> many(5);
  // Particles written in from outside are cut to the cap too: 3 of 5 are kept.
  ps->SetParticles(many);
  EXPECT_EQ(ps->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOutThenRunsTheStopAction) {
  struct Case {
    const char* name;
    ParticleSystemStopAction action;
  };
  const Case cases[] = {{"callback", ParticleSystemStopAction::Callback},
                        {"disable", ParticleSystemStopAction::Disable},
                        {"destroy", ParticleSystemStopAction::Destroy}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<ParticleSystem> ps = MakeSystem(c.name);
    ps->Main().startLifetime = 0.5f;
    ps->Main().stopAction = c.action;
    int stopped = 0;
    auto subscription = ps->Stopped().Subscribe([&](ParticleSystem&) { ++stopped; });
    // A life of 0.5 s is 4 frames. The two particles are born in frames 1 and 2, so they die in
    // frames 5 and 6: one is left after the next three frames, and the last goes one frame later.
    Frames(2);
    ASSERT_EQ(ps->ParticleCount(), 2);
    ps->Stop();
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Frames(3);
    EXPECT_EQ(ps->ParticleCount(), 1);
    // The object is fetched before the last frame, because the destroy case takes the system away
    // with it.
    Ref<GameObject> object = ps->GameObject();
    Frames(1);
    switch (c.action) {
      case ParticleSystemStopAction::Callback:
        EXPECT_TRUE(ps->IsStopped());
        EXPECT_FALSE(ps->IsAlive());
        EXPECT_EQ(stopped, 1);
        // Further frames must not raise the callback again.
        Frames(2);
        EXPECT_EQ(stopped, 1);
        break;
      case ParticleSystemStopAction::Disable:
        EXPECT_FALSE(object->ActiveSelf());
        // The disable action switches the object off without raising Stopped.
        EXPECT_EQ(stopped, 0);
        break;
      default:
        EXPECT_FALSE(object);
        break;
    }
  }
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsByItself) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Main().loop = false;
  ps->Main().duration = 0.5f;
  ps->Main().startLifetime = 0.25f;
  // Emission lasts 0.5 s, or 4 frames, and a particle lives 2 frames. The one born in frame 4 is
  // gone in frame 6, and only then does the system count as stopped.
  Frames(4);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());
  Frames(2);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0);
  // Play starts a stopped system over.
  ps->Play();
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 1);
  // The clock starts again from 0 instead of going on from where the system stopped.
  EXPECT_FLOAT_EQ(ps->Time(), 0.125f);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
  Ref<ParticleSystem> ps = MakeSystem();
  Frames(3);
  ps->Pause();
  EXPECT_TRUE(ps->IsPaused());
  EXPECT_TRUE(ps->IsAlive());
  // Neither births nor ageing nor the clock go on while paused.
  Frames(10);
  EXPECT_EQ(ps->ParticleCount(), 3);
  EXPECT_FLOAT_EQ(ps->Time(), 0.375f);
  ps->Play();
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 4);
  // Play goes on from 0.375 s; a restart would give 0.125 s and one particle.
  EXPECT_FLOAT_EQ(ps->Time(), 0.5f);
}

TEST_F(ParticleSystemTest, EmitParamsAndParticlesWrittenBack) {
  Ref<ParticleSystem> ps = MakeSystem();
  // With emission off, the particles come from Emit alone.
  ps->Emission().enabled = false;
  ParticleSystemEmitParams params;
  params.position = Vector3(1, 2, 0);
  params.velocity = Vector3(8, 0, 0);
  params.startColor = Color32(255, 0, 0, 255);
  params.startLifetime = 2.0f;
  ps->Emit(params, 2);
  Frames(1);
  std::vector<Particle> particles(5);
  // The buffer has room for 5, and the return value tells how many entries were filled.
  ASSERT_EQ(ps->GetParticles(particles), 2);
  // One frame at speed 8 moves the particle 8 * 0.125 = 1 along x.
  EXPECT_EQ(particles[0].position, Vector3(2, 2, 0));
  EXPECT_EQ(particles[0].startColor, Color32(255, 0, 0, 255));
  EXPECT_FLOAT_EQ(particles[0].remainingLifetime, 1.875f);

  particles[0].velocity = Vector3(0, -8, 0);
  particles[1].remainingLifetime = 0.0f;  // written back dead: dropped
  // The count limits the write to the first two entries; the other three were never filled.
  ps->SetParticles(particles, 2);
  ASSERT_EQ(ps->ParticleCount(), 1);
  Frames(1);
  // The changed velocity takes it 1 down, from y = 2 to y = 1.
  EXPECT_EQ(ps->Particles()[0].position, Vector3(2, 1, 0));
}

TEST_F(ParticleSystemTest, StartValuesAndShapesDrawFromTheEngineRandom) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Emission().enabled = false;
  ps->Main().startLifetime = MinMaxCurve(1.0f, 3.0f);
  ps->Main().startColor = MinMaxGradient(Color::Black(), Color::White());
  // The scripted numbers are used in order: 0.5 picks the lifetime 1 + (3 - 1) * 0.5 = 2, then
  // 0.25 picks the grey between black and white. Drawing the start values in another order would
  // break this test.
  Random::Script({0.5f, 0.25f});
  ps->Emit(1);
  const Particle p = ps->Particles()[0];
  EXPECT_FLOAT_EQ(p.startLifetime, 2.0f);
  EXPECT_EQ(p.startColor, Color32(Color(0.25f, 0.25f, 0.25f, 1)));

  // The same seed gives the same particles.
  ps->Clear();
  ps->Shape().enabled = true;
  ps->Shape().shapeType = ParticleSystemShapeType::Circle;
  ps->Shape().radius = 2.0f;
  Random::InitState(42);
  ps->Emit(20);
  const std::vector<Particle> first = ps->GetParticles();
  ps->Clear();
  // The generator has to be set back to the same state before the second Emit, as the first one
  // moved it on.
  Random::InitState(42);
  ps->Emit(20);
  const std::vector<Particle> second = ps->GetParticles();
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, second[i].position);
    // The small margin allows for rounding at the rim. The circle lies in the xy plane, so z stays
    // exactly 0.
    EXPECT_LE(first[i].position.Magnitude(), 2.0f + 1e-4f);
    EXPECT_EQ(first[i].position.z, 0.0f);
  }
}

TEST_F(ParticleSystemTest, GravityAndSimulationSpace) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Emission().enabled = false;
  ps->Main().gravityModifier = 1.0f;
  ps->Main().simulationSpace = ParticleSystemSimulationSpace::World;
  ps->Transform()->SetPosition({5, 0, 0});
  ps->Emit(1);
  EXPECT_EQ(ps->Particles()[0].position, Vector3(5, 0, 0));
  Frames(1);
  // One frame of gravity adds -9.81 * 0.125 to a particle that started at rest.
  EXPECT_NEAR(ps->Particles()[0].velocity.y, -9.81f * kFrame, 1e-5f);
  // World particles stay where they are when the system moves; local ones move with it.
  ps->Transform()->SetPosition({0, 0, 0});
  EXPECT_NEAR(ps->GetComponent<ParticleSystemRenderer>()->Bounds().Center().x, 5.0f, 1e-4f);
  // The stored position 5 is now read relative to the system. With the system at the origin the
  // box does not move, but shifting the system by 1 then takes it to 6.
  ps->Main().simulationSpace = ParticleSystemSimulationSpace::Local;
  EXPECT_NEAR(ps->GetComponent<ParticleSystemRenderer>()->Bounds().Center().x, 5.0f, 1e-4f);
  ps->Transform()->SetPosition({1, 0, 0});
  EXPECT_NEAR(ps->GetComponent<ParticleSystemRenderer>()->Bounds().Center().x, 6.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, OverLifetimeModulesChangeColourAndSize) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Emission().enabled = false;
  ps->Main().startSize = 2.0f;
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().color = Gradient::Between(Color::White(), Color(0, 0, 0, 0));
  ps->SizeOverLifetime().enabled = true;
  // The curve falls from 1 to 0 over a life and scales the start size. At half the life, 4 of 8
  // frames, that is 2 * 0.5 = 1, and the colour is halfway along its gradient.
  ps->SizeOverLifetime().size = MinMaxCurve(1.0f, {{0, 1}, {1, 0}});
  ps->Emit(1);
  Frames(4);
  const Particle p = ps->Particles()[0];
  EXPECT_FLOAT_EQ(p.NormalizedAge(), 0.5f);
  EXPECT_EQ(p.GetCurrentColor(*ps), Color32(Color(0.5f, 0.5f, 0.5f, 0.5f)));
  EXPECT_FLOAT_EQ(p.GetCurrentSize(*ps), 1.0f);
}

TEST_F(ParticleSystemTest, SimulateRunsAtOnceThenPauses) {
  Ref<ParticleSystem> ps = MakeSystem();
  ps->Main().startLifetime = 10.0f;
  // One second at 8 a second gives 8 particles in a single step, within this call and without any
  // frame.
  ps->Simulate(1.0f, true, true, false);
  EXPECT_EQ(ps->ParticleCount(), 8);
  EXPECT_TRUE(ps->IsPaused());
  // Simulate leaves the system paused, so real frames add nothing.
  Frames(2);
  EXPECT_EQ(ps->ParticleCount(), 8);
  // In fixed steps the sum of the steps' shares may round either way.
  ps->Simulate(0.5f, true, true);
  // Simulating starts over first: 0.5 s gives about 4 particles, where going on would give about
  // 12.
  EXPECT_NEAR(ps->ParticleCount(), 4, 1);
}

TEST_F(ParticleSystemTest, TimeScaleAndUnscaledTime) {
  Ref<ParticleSystem> scaled = MakeSystem("Scaled");
  Ref<ParticleSystem> unscaled = MakeSystem("Unscaled");
  unscaled->Main().useUnscaledTime = true;
  Ref<ParticleSystem> fast = MakeSystem("Fast");
  fast->Main().simulationSpeed = 2.0f;
  // At scale 0 only the system on unscaled time moves on.
  Time::SetTimeScale(0.0f);
  Frames(2);
  EXPECT_EQ(scaled->ParticleCount(), 0);
  EXPECT_EQ(unscaled->ParticleCount(), 2);
  Time::SetTimeScale(1.0f);
  Frames(2);
  // The fast system gained nothing during the stop; two frames at double speed then give 2 * 2
  // particles.
  EXPECT_EQ(fast->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, ChildrenFollowAndDeactivationClears) {
  Ref<ParticleSystem> parent = MakeSystem("Parent");
  Ref<ParticleSystem> child = MakeSystem("Child");
  child->Transform()->SetParent(parent->Transform());
  // The first argument takes the children along; with false the calls below reach the parent
  // alone.
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->IsStopped());
  parent->Play(false);
  EXPECT_TRUE(child->IsStopped());
  // Emit also works on a stopped system, which gives the child particles while the parent has
  // none.
  child->Emit(3);
  parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  // Asked for itself alone the parent is dead, but with its children it counts as alive because of
  // the child's three particles.
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive(true));
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());

  parent->GameObject()->SetActive(false);
  // Deactivating the parent also deactivates the child below it, and its particles are dropped.
  EXPECT_EQ(child->ParticleCount(), 0);
  EXPECT_TRUE(parent->IsStopped());
  parent->GameObject()->SetActive(true);
  EXPECT_TRUE(parent->IsPlaying());  // plays on awake again
}

TEST_F(ParticleSystemTest, AStopCallbackMayDestroyTheRestOfTheFamily) {
  Ref<ParticleSystem> parent = MakeSystem("Parent");
  Ref<ParticleSystem> child = MakeSystem("Child");
  child->Transform()->SetParent(parent->Transform());
  parent->Main().stopAction = ParticleSystemStopAction::Callback;
  // The callback runs while Stop is still working through parent and child, and it destroys the
  // child at once. Stop must therefore cope with a family member that vanishes between two steps.
  auto subscription = parent->Stopped().Subscribe(
      [&](ParticleSystem&) { Object::DestroyImmediate(child->GameObject()); });
  EXPECT_NO_THROW(parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear));
  // A ref to a destroyed object tests false, although this variable still holds it.
  EXPECT_FALSE(child);
  EXPECT_TRUE(parent->IsStopped());
}

}  // namespace
}  // namespace Platform::Testing
