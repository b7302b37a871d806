// The shipped dinosaurs: every kind's bodies carry what the dinosaur drives, and the shipped
// template walks on a baked ground with its body animating.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/progress/DinoBodyInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/app/TestModules.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Velmoor::App::Dino::Testing {
namespace {

// The trailing slash matters, because DinoAsset appends the name directly.
constexpr const char* kDinoFolder = "Assets/AssetBundle/Dino/";

std::string DinoAsset(const char* name) {
  FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  return std::string(kDinoFolder) + name;
  FUNVALE_GCC12_STRING_BOUNDS_END
}

// Takes the routine by value so that it lives in this coroutine's own frame. `done` is held by
// reference and must outlive the run; it stays false if the routine is stopped early.
Platform::Routine PetContentRun(Platform::Routine routine, bool& done) {
  co_await std::move(routine);
  done = true;
}

// Packs the content folder and loads it from memory for each test. The config objects are
// therefore fresh every time, and a test may overwrite a kind's activity weights without affecting
// the next test.
class PetContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    Velmoor::App::Testing::RegisterTestModules();
    const std::filesystem::path folder =
        std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content";
    // The bytes are kept in a member declared before `bundle`. Members are destroyed in reverse
    // order, so the bytes outlast the fixture's reference to the bundle.
    packed_ = Platform::BundleWriter::Pack("dino-content", folder).bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed_);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use `config`
    // without checking it again.
    ASSERT_TRUE(bundle);
    config = bundle->LoadAsset<DinoConfig>(DinoAsset("DinoConfig.asset"));
    ASSERT_TRUE(config);
  }

  std::vector<std::uint8_t> packed_;
  Platform::Ref<Platform::AssetBundle> bundle;
  Platform::Ref<DinoConfig> config;
};

TEST_F(PetContentTest, EveryKindHasABodyPerStageWithWhatTheDinosaurDrives) {
  ASSERT_FALSE(config->Dinos().empty());
  // Compared as a whole set further down, so a missing tag and an unexpected one both fail.
  const std::set<std::string> tags = {"Step",  "Bored",    "Roar", "SleepStart",
                                      "Sleep", "SleepEnd", "Dance"};
  for (const auto& kind : config->Dinos()) {
    SCOPED_TRACE(kind->Name());
    // Fatal checks guard what the following lines dereference; the others let the loop go on and
    // report further gaps in the same kind.
    ASSERT_TRUE(kind->_body);
    EXPECT_TRUE(kind->DinoInEggBodyPrefab());
    EXPECT_TRUE(kind->DinoEggMaterial());
    // More bodies than body changes a pet can reach: the plans change the body twice.
    int changes = 0;
    for (const auto& item : kind->GrowthPlan())
      changes += item.GrowthTarget == GrowthTargetType::ChangeBody ? 1 : 0;
    // Strictly greater, because the first body is shown before any change: a plan with two changes
    // needs at least three bodies.
    ASSERT_GT(kind->Bodies().size(), static_cast<std::size_t>(changes));
    for (const DinoBody& body : kind->Bodies()) {
      ASSERT_TRUE(body.BodyPrefab);
      EXPECT_TRUE(body.BodyStepSound && body.BoredSound && body.DanceSound && body.RoarSound &&
                  body.SleepStartSound && body.SleepSound && body.SleepEndSound);
      auto informer = body.BodyPrefab->GetComponent<DinoBodyInformer>();
      ASSERT_TRUE(informer);
      ASSERT_TRUE(informer->TooltipAnchor());
      ASSERT_TRUE(informer->DinoAnimator());
      auto controller = informer->DinoAnimator()->RuntimeAnimatorController();
      ASSERT_TRUE(controller);
      std::set<std::string> parameters;
      // Only the listed parameters are required; a controller may have more, unlike the tags,
      // which must match exactly.
      for (const auto& parameter : informer->DinoAnimator()->Parameters())
        parameters.insert(parameter.name);
      for (const char* name :
           {"Go", "Sleeping", "Velocity", "Dance", "RoarSide", "RoarFront", "Bored", "Eating"})
        EXPECT_TRUE(parameters.count(name)) << name;
      std::set<std::string> found;
      using Reactor = Velmoor::Lib::Animation::AnimatorStateReactorBehaviour;
      // Reactors without a tag are skipped, and the set merges repeats, so several states may
      // carry the same tag.
      for (const auto& reactor : informer->DinoAnimator()->GetBehaviours<Reactor>())
        if (reactor->Tag()) found.insert(*reactor->Tag());
      EXPECT_EQ(found, tags);
    }
  }
}

TEST_F(PetContentTest, TheShippedDinosaurWalksOnTheGroundAndAnimates) {
  const int background = DinoController::FindBackgroundLayer();
  auto ground = CreateObject("Ground");
  ground->SetLayer(background);
  // The box is 0.5 thick and centred at -0.25, which puts its top at height 0.
  ground->Transform()->SetPosition({0.0f, -0.25f, 0.0f});
  ground->AddComponent<Platform::BoxCollider>()->SetSize({40.0f, 0.5f, 12.0f});
  // Baked last, once the ground's layer, position and collider are in place.
  ground->AddComponent<Platform::NavMeshSurface>()->BuildNavMesh();

  auto dinoTemplate =
      bundle->LoadAsset<Platform::GameObject>(DinoAsset("Prefabs/Dino.prefab"));
  ASSERT_TRUE(dinoTemplate);
  auto dino = Platform::Object::Instantiate(dinoTemplate)->GetComponent<DinoController>();
  ASSERT_TRUE(dino);
  const auto& kind = config->Dinos().front();
  DinoStateData record;
  record.DinoLifeLineConfigName = kind->Name();
  // Past the first body change: the second body.
  std::int32_t changeAt = 0;
  // Finds the first body change and starts the record one step past it: with the change at index
  // 3, the record gets 4. The search relies on the first kind's plan having such a step.
  while (kind->GrowthPlan()[static_cast<std::size_t>(changeAt)].GrowthTarget !=
         GrowthTargetType::ChangeBody)
    ++changeAt;
  record.DinoGrowthTargetIndex = changeAt + 1;
  // The test walks the dinosaur itself: its own idle picks do nothing meanwhile.
  kind->_activityWeights = {{DinoActivity::Eating, 1.0f}};
  dino->Init({}, kind, record);
  EXPECT_EQ(dino->GameObject()->Name(), kind->Name());
  ASSERT_TRUE(dino->BodyInformer());
  // Body indices count from 0, so 1 is the second stage; the name and mass checks below refer to
  // that same stage.
  EXPECT_EQ(dino->BodyIndex(), 1);
  EXPECT_EQ(dino->BodyInformer()->GameObject()->Name(), "Kind1Stage1");
  EXPECT_FLOAT_EQ(dino->CurrentBodyMass(), kind->GetMass(1));
  Step(5, 0.02f);
  EXPECT_TRUE(dino->IsIdle());
  EXPECT_EQ(dino->CollisionCounter(), 0) << "the ground is the background";

  bool done = false;
  dino->StartCoroutine(PetContentRun(dino->DoMoveTo(6.0f, 2.0f), done));
  bool walked = false;
  // At most 400 frames, or 8 s.
  for (int frame = 0; frame < 400 && !done; ++frame) {
    Step(1, 0.02f);
    // Latched during the walk, because the animator has no reason to be in the walking state once
    // the routine has finished.
    walked = walked ||
             dino->BodyInformer()->DinoAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Walk");
  }
  ASSERT_TRUE(done);
  EXPECT_TRUE(walked);
  EXPECT_TRUE(dino->IsIdle());
  EXPECT_LT(dino->GetDistance2Point(6.0f, 2.0f), 0.05f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(PetContentTest, ASleepingDinosaurLoopsItsSleepSoundUntilItWakes) {
  auto ground = CreateObject("Ground");
  ground->SetLayer(DinoController::FindBackgroundLayer());
  // No navigation mesh is baked here: a dinosaur whose only activity is sleep does not walk in
  // this test.
  ground->Transform()->SetPosition({0.0f, -0.25f, 0.0f});
  ground->AddComponent<Platform::BoxCollider>()->SetSize({40.0f, 0.5f, 12.0f});
  auto dinoTemplate =
      bundle->LoadAsset<Platform::GameObject>(DinoAsset("Prefabs/Dino.prefab"));
  ASSERT_TRUE(dinoTemplate);
  auto dino = Platform::Object::Instantiate(dinoTemplate)->GetComponent<DinoController>();
  const auto& kind = config->Dinos().front();
  kind->_activityWeights = {{DinoActivity::Sleep, 1.0f}};
  DinoStateData record;
  record.DinoLifeLineConfigName = kind->Name();
  dino->Init({}, kind, record);
  // The record leaves the growth index at its default, so the sound is taken from the first body.
  const Platform::Ref<Platform::AudioClip> sleepSound = kind->Bodies().front().SleepSound;
  ASSERT_TRUE(sleepSound);
  // Leaves time for the falling-asleep phase, which has its own sound, to give way to the looping
  // one.
  StepSeconds(1.5f, 0.02f);
  EXPECT_TRUE(dino->BodyInformer()->DinoAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Sleep"));
  EXPECT_EQ(dino->_dinoAudioSource->Clip(), sleepSound);
  EXPECT_TRUE(dino->_dinoAudioSource->Loop());
  EXPECT_TRUE(dino->_dinoAudioSource->IsPlaying());
  // The weights change while the dinosaur is asleep. They keep it from picking sleep again, but
  // the sleep in progress has to run out, which is what the 10 s are for.
  kind->_activityWeights = {{DinoActivity::Eating, 1.0f}};
  StepSeconds(10.0f, 0.02f);
  EXPECT_TRUE(dino->IsIdle());
  EXPECT_FALSE(dino->_dinoAudioSource->IsPlaying()) << "waking stops the sleep sound";
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
