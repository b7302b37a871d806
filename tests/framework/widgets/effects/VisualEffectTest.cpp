/*
 * Emits effects from switched-off templates, steps the engine through their lifetime and checks
 * when they end and where their instances go. An emit hands its running task to a callback; the
 * fixture keeps that instance and records in a list whether its end came as ended or cancelled.
 * Time moves only when a test steps it, so the checks between steps pin down each deadline from
 * both sides. The pools and the main task host are shared state: pools are initialised before each
 * test and the host is cleared after it. Later tests cover thrown geometry pieces, an effect ended
 * by a switched-off object, and precaching in front of the camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/pools/StaticPool.h"
#include "framework/core/tasks/Precacher.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/widgets/effects/AnimationEffect.h"
#include "framework/widgets/effects/EffectField.h"
#include "framework/widgets/effects/EnablerEffect.h"
#include "framework/widgets/effects/GeometryHitEffect.h"
#include "framework/widgets/effects/ParticleEffect.h"
#include "framework/widgets/effects/PrefabEffect.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipAnimation.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Quarn {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Ref;
using Platform::Vector3;

// Base of the effect tests: templates come from Template, instances from EmitAndWatch, and the
// outcome of each watched instance is appended to ends.
class VisualEffectTest : public WidgetsTests::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    Pooling::StaticPool::Initialize();
  }
  void TearDown() override {
    // Running tasks may still have end subscribers that point at this fixture, so they are cleared
    // while the fixture and the engine both still exist.
    Reo::TaskHost::Main().Clear();
    WidgetsTest::TearDown();
  }
  // A template kept switched off, as templates are.
  template <class T>
  Ref<T> Template(std::string name, bool pooled = true) {
    Ref<GameObject> object = CreateObject(std::move(name));
    // Switched off before the component is added, so that the template's effect is never attached
    // to an active object.
    object->SetActive(false);
    Ref<T> effect = object->AddComponent<T>();
    Set(*effect, "_isPooled", pooled);
    return effect;
  }
  // At 100 particles a second, each living 0.3 s, about 30 are alive once emission has settled,
  // and the last one is gone 0.3 s after emission stops. The tests below rely on that tail.
  Ref<ParticleEffect> ParticleTemplate() {
    Ref<ParticleEffect> effect = Template<ParticleEffect>("Sparks");
    Ref<GameObject> child = CreateObject("Emitter", effect->Transform());
    Ref<Platform::ParticleSystem> system = child->AddComponent<Platform::ParticleSystem>();
    system->Main().startLifetime = 0.3f;
    system->Emission().rateOverTime = 100.0f;
    return effect;
  }
  // Emits and records what the callback got and how the effect ended.
  template <class T>
  Ref<T> EmitAndWatch(const Ref<T>& effect, Base::Any context = {}) {
    Ref<T> started;
    // The callback captures a local by reference, so it has to run inside Emit; the instance is
    // then read straight after the call. If the callback does not run, or its task is not a T, the
    // result is an empty reference and nothing is watched.
    effect->Emit({1, 2, 3}, std::nullopt, context,
                 [&](Reo::ITask& task) { started = Ref<T>(dynamic_cast<T*>(&task)); });
    if (started)
      started->End().Subscribe([this](Reo::ITask&, const Base::Any&, bool cancelled) {
        ends.push_back(cancelled ? "cancelled" : "ended");
      });
    return started;
  }
  // One entry for each end, in order; a test that watches a second effect clears it first.
  std::vector<std::string> ends;
};

TEST_F(VisualEffectTest,
       AnEmitTimeEffectEmitsForItsEmissionTimeAndIsBackInItsPoolAfterItsDuration) {
  Ref<ParticleEffect> effect = ParticleTemplate();
  Set(*effect, "_emitMode", ParticleEffect::EmitMode::EmitTime);
  Set(*effect, "_emissionTime", 0.5f);
  Set(*effect, "_duration", 2.0f);
  Ref<ParticleEffect> instance = EmitAndWatch(effect);
  ASSERT_TRUE(instance);
  EXPECT_NE(instance, effect);
  EXPECT_EQ(instance->Template(), effect);
  EXPECT_EQ(instance->Transform()->Position(), Vector3(1, 2, 3));
  EXPECT_TRUE(instance->GameObject()->ActiveSelf());
  Ref<Platform::ParticleSystem> system =
      instance->GetComponentInChildren<Platform::ParticleSystem>();
  // The checks fall at 0.3, 0.6, 1.9 and 2.1 s in all, on either side of the 0.5 s emission time
  // and the 2 s duration.
  StepSeconds(0.3f);
  EXPECT_TRUE(system->Emission().enabled);
  EXPECT_GT(system->ParticleCount(), 0);
  StepSeconds(0.3f);
  EXPECT_FALSE(system->Emission().enabled) << "emission off after 0.5 s";
  StepSeconds(1.3f);
  EXPECT_EQ(instance->State(), Reo::TaskState::Active);
  StepSeconds(0.2f);
  EXPECT_EQ(ends, std::vector<std::string>{"ended"});
  // The end is reported first; the instance is checked as switched off and back under the pool's
  // holder only after one more frame.
  Step();
  EXPECT_FALSE(instance->GameObject()->ActiveSelf());
  EXPECT_EQ(instance->Transform()->Parent(), Pooling::StaticPool::PoolObjectTransform());
  EXPECT_EQ(Pooling::StaticPool::GetComponentPool(effect)->Count(), 1) << "idle in its pool";

  // The pool held one idle instance, so this emit must hand out that same object instead of a new
  // clone.
  Ref<ParticleEffect> again = EmitAndWatch(effect);
  EXPECT_EQ(again, instance) << "reused";
}

TEST_F(VisualEffectTest, AnUntilStopEffectEndsOnlyAfterItsMinimumTimeAndTheLastParticle) {
  Ref<ParticleEffect> effect = ParticleTemplate();
  // With a duration of zero and the emit mode left at its default, no clock ends the effect; it
  // runs while particles are alive.
  Set(*effect, "_duration", 0.0f);
  Ref<ParticleEffect> instance = EmitAndWatch(effect);
  Ref<Platform::ParticleSystem> system =
      instance->GetComponentInChildren<Platform::ParticleSystem>();
  StepSeconds(0.5f);
  EXPECT_TRUE(ends.empty()) << "particles alive while it emits";
  // Asking it to stop cuts emission at once, yet the task stays active until the particles already
  // out have died. Their 0.3 s lifetime fits within the 0.5 s stepped next.
  instance->AskStop();
  EXPECT_FALSE(instance->IsPlaying());
  EXPECT_FALSE(system->Emission().enabled);
  EXPECT_EQ(instance->State(), Reo::TaskState::Active);
  StepSeconds(0.5f);
  EXPECT_EQ(ends, std::vector<std::string>{"ended"});

  // Without particles it still waits past 0.1 s.
  Ref<ParticleEffect> quiet = Template<ParticleEffect>("Quiet");
  Set(*quiet, "_duration", 0.0f);
  ends.clear();
  ASSERT_TRUE(EmitAndWatch(quiet));
  Step(5);
  EXPECT_TRUE(ends.empty()) << "before 0.1 s";
  StepSeconds(0.1f);
  EXPECT_EQ(ends, std::vector<std::string>{"ended"});
}

TEST_F(VisualEffectTest, AnEmitWithoutAContextClearsAReusedInstancesOldOne) {
  Ref<PrefabEffect> effect = Template<PrefabEffect>("Flash");
  Ref<PrefabEffect> first = EmitAndWatch(effect, Base::Any::From(std::string("old")));
  EXPECT_TRUE(first->Context().HasValue());
  first->AskStop();  // ends at once
  EXPECT_EQ(ends, std::vector<std::string>{"ended"});
  // This frame lets the ended instance go back to its pool. The ASSERT_EQ below then proves that
  // the second emit reuses it, without which an empty context would show nothing about clearing.
  Step();
  Ref<PrefabEffect> second = EmitAndWatch(effect);
  ASSERT_EQ(second, first);
  EXPECT_FALSE(second->Context().HasValue());
}

TEST_F(VisualEffectTest, AnAnimationEffectEndsWhenItsEndClipIsOver) {
  Ref<AnimationEffect> effect = Template<AnimationEffect>("Pop");
  Ref<Platform::AnimationClip> clip = Platform::Object::CreateAsset<Platform::AnimationClip>();
  clip->SetName("Vanish");
  clip->SetLength(0.5f);
  Ref<Platform::ClipAnimation> animation =
      effect->GameObject()->AddComponent<Platform::ClipAnimation>();
  animation->AddClip(clip);
  // The end clip is chosen by name, so this text has to match the clip's name set above.
  Set(*effect, "_endAnimation", std::string("Vanish"));
  Ref<AnimationEffect> instance = EmitAndWatch(effect);
  StepSeconds(1);
  EXPECT_TRUE(ends.empty()) << "plays until asked";
  // The 0.5 s clip starts here, not at the emit: 0.4 s later it is still playing, and at 0.6 s it
  // is over.
  instance->AskStop();
  StepSeconds(0.4f);
  EXPECT_TRUE(ends.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(ends, std::vector<std::string>{"ended"});
}

TEST_F(VisualEffectTest, AnEffectsFieldEmitsEachTemplateOnceInOrder) {
  std::vector<std::string> started;
  EffectsField field;
  // The null entry in the middle must be skipped without stopping the ones after it, which is why
  // B has to appear in the result.
  field._effects = {Template<PrefabEffect>("A"), nullptr, Template<PrefabEffect>("B")};
  field.Emit({0, 0, 0}, std::nullopt, {}, [&](Reo::ITask& task) {
    started.push_back(dynamic_cast<VisualEffect&>(task).Template()->Name());
  });
  EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
  EffectField none;
  none.Emit({0, 0, 0});  // no template: nothing

  // Clearing the pools destroys the idle instances.
  Reo::TaskHost::Main().Clear();
  // Clearing the host ends the tasks, and the frame after it puts their instances back, so A's
  // pool holds exactly one before it is emptied.
  Step();
  auto pool = Pooling::StaticPool::GetComponentPool(field._effects[0].As<PrefabEffect>());
  EXPECT_EQ(pool->Count(), 1);
  field.ClearPools();
  EXPECT_EQ(pool->Count(), 0);
}

TEST_F(VisualEffectTest, UnloadingTheSceneEndsAnUnparentedEffectAsCancelled) {
  // An unpooled template: its clone is a root of the active scene.
  Ref<PrefabEffect> effect = Template<PrefabEffect>("Glow", false);
  // The template is kept out of scene unloading, so the clone is the only object of this test that
  // goes down with the scene.
  Platform::Object::DontDestroyOnLoad(effect->GameObject());
  Platform::Scene game = Platform::SceneManager::CreateScene("Game");
  Platform::SceneManager::SetActiveScene(game);
  Ref<PrefabEffect> instance = EmitAndWatch(effect);
  ASSERT_FALSE(instance->Transform()->Parent());
  EXPECT_EQ(instance->GameObject()->Scene(), game);
  Platform::SceneManager::UnloadSceneAsync(game);
  // The unload is asynchronous and gets two frames to finish and to reach the effect.
  Step(2);
  EXPECT_EQ(ends, std::vector<std::string>{"cancelled"});
}

TEST_F(VisualEffectTest, ASecondPrecacheReturnsNone) {
  Ref<PrefabEffect> effect = Template<PrefabEffect>("Warm");
  // Nothing advances this routine between the two calls, so the second comes back empty merely
  // because a precache was already asked for, not because one has finished.
  Platform::Routine first = effect->Precache();
  EXPECT_TRUE(static_cast<bool>(first));
  EXPECT_FALSE(static_cast<bool>(effect->Precache()));
  EXPECT_THROW(effect->Clone(), Base::NotImplementedException);
}

class GeometryHitEffectTest : public VisualEffectTest {
 protected:
  Ref<GeometryHitEffect> Piece() {
    Ref<GeometryHitEffect> effect = Template<GeometryHitEffect>("Shard");
    // Short enough for a test to step past, while the destroy time of 5 s lies well beyond the
    // time any test here steps.
    effect->SleepTime = 0.2f;
    effect->DestroyTime = 5.0f;
    return effect;
  }
  // Counts the pieces in flight by scanning the main host. Empty slots, tasks of other types and
  // pieces that are no longer active are left out.
  int RunningPieces() {
    int count = 0;
    for (const Reo::TaskRef& task : Reo::TaskHost::Main().Tasks())
      if (task && task.As<GeometryHitEffect>() != nullptr &&
          task->State() == Reo::TaskState::Active)
        ++count;
    return count;
  }
};

TEST_F(GeometryHitEffectTest, ABatchThrowsFromSpawnMinUpToButNotIncludingSpawnMax) {
  Ref<GeometryHitEffect> effect = Piece();
  effect->SpawnMin = 2;
  effect->SpawnMax = 5;
  std::set<int> counts;
  // Three counts are possible. With an even draw, the chance that 40 batches miss one of them is
  // about 3 in 10 million, so the exact set can be compared.
  for (int i = 0; i < 40; ++i) {
    // Without this the pieces of earlier batches would be counted again.
    Reo::TaskHost::Main().Clear();
    effect->Emit({0, 0, 0});
    counts.insert(RunningPieces());
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
  // An empty range is the special case: with both ends at 1 the batch still throws one piece, not
  // none.
  effect->SpawnMin = 1;
  effect->SpawnMax = 1;
  Reo::TaskHost::Main().Clear();
  effect->Emit({0, 0, 0});
  EXPECT_EQ(RunningPieces(), 1);
}

TEST_F(GeometryHitEffectTest, PiecesNeverGetTheAllZeroRotation) {
  Ref<GeometryHitEffect> effect = Piece();
  effect->SpawnMin = 1;
  effect->SpawnMax = 1;
  for (int i = 0; i < 64; ++i) {
    Reo::TaskHost::Main().Clear();
    effect->Emit({0, 0, 0});
    for (const Reo::TaskRef& task : Reo::TaskHost::Main().Tasks()) {
      auto* piece = task.As<GeometryHitEffect>();
      if (piece == nullptr) continue;
      const Quaternion q = piece->Transform()->Rotation();
      // The squared length is 1 for a proper rotation and 0 for the all-zero one. The rotation is
      // random, hence the 64 tries.
      EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
  }
}

TEST_F(GeometryHitEffectTest, AFountainThrowsEveryEmissionDeltaAndRefusesADeltaOfZero) {
  Ref<GeometryHitEffect> effect = Piece();
  effect->Duration = 1.0f;
  effect->EmissionDelta = 0.25f;
  int callbacks = 0;
  effect->Emit({0, 0, 0}, std::nullopt, {}, [&](Reo::ITask&) { ++callbacks; });
  // The fountain reports its start once and at once, but it is not itself counted as a piece, and
  // nothing is thrown until the first delta has passed.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(RunningPieces(), 0);
  // Ten steps of 0.1 s cover the whole duration of 1 s and leave three pieces running.
  Step(10, 0.1f);
  EXPECT_EQ(RunningPieces(), 3) << "after more than 0.25, 0.5 and 0.75 s";

  Reo::TaskHost::Main().Clear();
  // The log is emptied so that the error expected below can only come from the next emit.
  ClearLog();
  effect->EmissionDelta = 0.0f;
  callbacks = 0;
  effect->Emit({0, 0, 0}, std::nullopt, {}, [&](Reo::ITask&) { ++callbacks; });
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(ExpectLog("needs a positive EmissionDelta", Platform::LogType::Error));
  Step(3);  // and the frame does not hang
}

TEST_F(GeometryHitEffectTest, APieceSleepsThenSinksAndEndsBelowTheFloor) {
  Ref<GeometryHitEffect> effect = Piece();
  effect->DisappearVelocity = 0.5f;
  effect->Emit({0, 0, 0});
  ASSERT_EQ(RunningPieces(), 1);
  // A raw pointer to a task the host owns. It is read only while the piece is known to run; after
  // the last step only the count is checked.
  GeometryHitEffect* piece = nullptr;
  for (const Reo::TaskRef& task : Reo::TaskHost::Main().Tasks())
    if (task.As<GeometryHitEffect>() != nullptr) piece = task.As<GeometryHitEffect>();
  ASSERT_NE(piece, nullptr);
  EXPECT_FALSE(piece->RigidBody->IsKinematic());
  // Just past the sleep time of 0.2 s. The body is kinematic from here on, so physics forces no
  // longer move it while it sinks.
  StepSeconds(0.25f);
  EXPECT_EQ(piece->CurrentState(), GeometryHitEffect::_State::Disappearing);
  EXPECT_TRUE(piece->RigidBody->IsKinematic());
  Step(6);
  EXPECT_EQ(RunningPieces(), 0) << "sunk below -0.5";
}

}  // namespace
}  // namespace Quarn

namespace Quarn {
namespace {

class EnablerAndWarmUpTest : public VisualEffectTest {};

TEST_F(EnablerAndWarmUpTest, AnEnablerEndsWhenItsWatchedObjectIsSwitchedOffAndIsFound) {
  Ref<EnablerEffect> effect = Template<EnablerEffect>("Sign", false);
  Ref<GameObject> parent = CreateObject("Holder");
  effect->Transform()->SetParent(parent->Transform());
  Ref<EnablerEffect> instance = EmitAndWatch(effect, Base::Any::From(std::string("ctx")));
  ASSERT_TRUE(instance);
  EXPECT_NE(instance->Transform()->Parent(), parent->Transform()) << "from the pool holder";
  // The predicate picks an effect by its context, and this instance is the only one here that was
  // given one.
  EXPECT_EQ(VisualEffect::Find([](VisualEffect& e) { return e.Context().HasValue(); }), instance);
  Step(3);
  EXPECT_TRUE(ends.empty());
  // Switching the object off from outside counts as a normal end, seen at the next frame, and not
  // as a cancellation.
  instance->GameObject()->SetActive(false);
  Step();
  EXPECT_EQ(ends, std::vector<std::string>{"ended"});
}

TEST_F(EnablerAndWarmUpTest, TheWarmUpPointIsTheMainCamerasViewportCentre) {
  Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("Main");
  // The warm-up point follows the camera with this tag.
  camera->GameObject()->SetTag("MainCamera");
  camera->SetOrthographic(true);
  // An orthographic camera looks straight ahead, so the centre of its view has the camera's own x
  // and y, here 3 and 4.
  camera->Transform()->SetPosition({3, 4, -10});
  Ref<GameObject> object = CreateObject("Warm");
  Precacher::PrecacheThisFrame(object);
  EXPECT_NEAR(object->Transform()->Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(object->Transform()->Position().y, 4.0f, 1e-4f);
  // An empty reference is accepted, and the helper object remains until precaching is ended; its
  // absence is checked one frame later.
  Precacher::PrecacheThisFrame(Ref<Platform::Material>());
  EXPECT_TRUE(GameObject::Find("Precache"));
  Precacher::EndPrecache();
  Step();
  EXPECT_FALSE(GameObject::Find("Precache"));
}

}  // namespace
}  // namespace Quarn
