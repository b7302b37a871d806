// The shipped world (tools/river_boat/world_content.py): the world and chunk templates load from
// the game's bundle without errors and hold every part the boat, the panda and the chunk look
// for; the cat's strokes drive the boat and the panda's gift state hands the gift over. The
// reward templates (tools/river_boat/rewards_content.py) load too, the fish of a pool each with
// its own parts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "games/river_boat/rewards/FishReward.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/IPandaController.h"
#include "games/river_boat/world/PandaInformer.h"
#include "games/river_boat/world/PlayerController.h"
#include "games/river_boat/world/PlayerInformer.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "platform/assets/Resources.h"
#include "platform/testing/SetField.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/river_boat/world/WorldFixture.h"

namespace Velmoor::App::Bamboo {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// The name serves twice, as the bundle's name and as its folder under Bundles.
constexpr const char* kBundle = "bamboo-content";
constexpr const char* kWorld = "Assets/AssetBundle/Bamboo/Prefabs/BambooGame.prefab";
constexpr const char* kChunk = "Assets/AssetBundle/Bamboo/Prefabs/BambooScene.prefab";

// Packs the content folder into a bundle in memory for each test, so the tests see the current
// files and need no bundle built beforehand.
class WorldContentTest : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Platform::Resources::SetRoot(fs::path(FUNVALE_CONTENT_DIR) / "Resources");
    Platform::BundleWriter::Packed packed =
        Platform::BundleWriter::Pack(kBundle, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / kBundle);
    // The bytes stay in the fixture until TearDown has unloaded the bundle, so the memory it was
    // loaded from outlives it.
    bytes_ = std::move(packed.bytes);
    bundle = Platform::AssetBundle::LoadFromMemory(bytes_);
    // A fatal failure here skips the test body, but TearDown still runs, which is why it checks
    // the bundle before unloading.
    ASSERT_TRUE(bundle);
  }
  void TearDown() override {
    if (bundle) bundle->Unload(true);
    WorldTest::TearDown();
  }

  // Gives an empty reference for an unknown path, so that the caller's assertion reports it. Tests
  // change the copy and leave the loaded template as it was.
  Ref<Platform::GameObject> Clone(const char* path) {
    const auto templateObject = bundle->LoadAsset<Platform::GameObject>(path);
    return templateObject ? Platform::Object::Instantiate(templateObject)
                          : Ref<Platform::GameObject>{};
  }

  Ref<Platform::AssetBundle> bundle;

 private:
  std::vector<std::uint8_t> bytes_;
};

TEST_F(WorldContentTest, TheWorldHoldsTheBoatTheCatAndTheCamera) {
  const auto world = Clone(kWorld);
  ASSERT_TRUE(world);
  const auto boat = world->GetComponentInChildren<IPlayerInformer>();
  ASSERT_TRUE(boat);
  EXPECT_TRUE(boat->MissingParts().empty());
  EXPECT_TRUE(world->GetComponentInChildren<Platform::Camera>());
  // The shipped cat has two range reactors, while the hand-made controller in the boat's own tests
  // has one.
  EXPECT_EQ(boat->CatAnimator()
                ->GetBehaviours<Lib::Animation::AnimatorStateRangeReactorBehaviour>()
                .size(),
            2u);
  EXPECT_TRUE(boat->PaddleParticles() && boat->BoatBowParticles() && boat->BoatRoot());
  const PlayerSounds& sounds = boat->PlayerSounds();
  EXPECT_TRUE(sounds.BoatSlowMovingSound && sounds.BoatAccelerationSound && sounds.BoatStopSound);
  // Checked last, so errors logged while cloning or while looking up the parts fail the test too.
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(WorldContentTest, TheCatsStrokesSpeedTheBoatUp) {
  const auto world = Clone(kWorld);
  ASSERT_TRUE(world);
  const auto view = world->GetComponentInChildren<IPlayerInformer>();
  auto boat = ControllerFactory::Create<IPlayerController>(view.As<Platform::Component>());
  // Drifting alone, the boat tends to ConstantForce / Drag.
  const float drift = view->ConstantForce() / view->Drag();
  boat->Move(true);
  float fastest = 0.0f;
  // Six seconds of play. No progress is raised by hand here: it comes from the reactors in the
  // cat's own animation, so this covers the whole path from the button to the speed.
  for (int i = 0; i < 300; ++i) {
    Step(1, 0.02f);
    fastest = std::max(fastest, view->Rigidbody()->Velocity().x);
  }
  // The constant push alone approaches the drift speed from below and cannot pass it. Going 20 %
  // beyond it takes force from the strokes.
  EXPECT_GT(fastest, drift * 1.2f);
  EXPECT_LE(fastest, view->MaxSpeed());
  EXPECT_GT(view->Transform()->Position().x, 0.0f);

  // Released, the stroke ends and the boat slows to its drift again.
  boat->Move(false);
  StepSeconds(8.0f, 0.02f);
  EXPECT_LT(view->Rigidbody()->Velocity().x, 0.1f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(WorldContentTest, TheChunkHoldsItsSpawnSystemsAndThePanda) {
  const auto chunk = Clone(kChunk);
  ASSERT_TRUE(chunk);
  const auto scene = chunk->GetComponent<BambooSceneInformer>();
  ASSERT_TRUE(scene);
  EXPECT_TRUE(scene->MissingParts().empty());
  // The four points must lie in this order from left to right: start, pause, block, end. Equal
  // positions fail as well.
  EXPECT_LT(scene->StartPoint().x, scene->PausePoint().x);
  EXPECT_LT(scene->PausePoint().x, scene->BlockPoint().x);
  EXPECT_LT(scene->BlockPoint().x, scene->EndPoint().x);
  const auto panda = chunk->GetComponentInChildren<PandaInformer>();
  ASSERT_TRUE(panda);
  // One frame runs first, so the copy's start-up work is done before its animation parts are asked
  // for.
  Step();
  EXPECT_TRUE(panda->GiftReactor());
  EXPECT_TRUE(panda->GiftSlotsDisabler());
  EXPECT_TRUE(panda->DreamBubble());
  EXPECT_EQ(panda->PandaSounds().YesSounds.size(), 2u);
  const GameEndSettings& end = panda->GameEndSettings();
  EXPECT_TRUE(end.BirdTransform && end.BirdTarget && end.BirdAnimator);

  // The gift state reaches its hand-over moment.
  auto controller = ControllerFactory::Create<IPandaController>(panda.As<Platform::Component>());
  int shown = 0;
  auto subscription = controller->GiftShown().Subscribe([&](IPandaController&) { ++shown; });
  controller->Gift();
  // The moment is set by the shipped animation and not by the test, which requires just that it
  // comes within 1.5 s and comes once.
  StepSeconds(1.5f);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(controller->IsGiftShown());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Bamboo

namespace Velmoor::App::Bamboo {
namespace {

TEST_F(WorldContentTest, TheCargoRidesWithTheBoatAndStaysWhenItStops) {
  const auto world = Clone(kWorld);
  ASSERT_TRUE(world);
  const auto view = world->GetComponentInChildren<IPlayerInformer>();
  auto boat = ControllerFactory::Create<IPlayerController>(view.As<Platform::Component>());
  Lib::Spawning::SpawnInfo info;
  info.Layout = Platform::Object::CreateAsset<Lib::Spawning::SpawnLayout>();
  // The points are a private field, so they are set by name through reflection. Renaming the field
  // breaks this line without a compile error.
  Platform::Testing::SetField(info.Layout.Get(), "_points",
                              std::vector<Platform::Vector3>{{-0.9f, 0, -0.1f}, {0, 0, -0.1f}});
  // The order matters: Apple takes the first point and Pear the second, at x = 0. The test then
  // follows the Pear as item 1.
  for (const char* kind : {"Apple", "Pear"})
    info.Prefabs.push_back(bundle->LoadAsset<Platform::GameObject>(
        std::string("Assets/AssetBundle/Bamboo/Prefabs/Cargo/") + kind + ".prefab"));
  ASSERT_TRUE(info.Prefabs[0] && info.Prefabs[1]);
  boat->LoadLevel(info, {});
  ASSERT_EQ(boat->CargoControllers().size(), 2u);
  const auto cargo = boat->CargoControllers()[1]->Informer()->Transform();
  // Worked out anew on each call, as the cargo's place relative to the boat. It stays the same
  // while both move together.
  const auto offset = [&] { return cargo->Position() - view->Transform()->Position(); };
  const Platform::Vector3 start = offset();
  // Without any Move the boat drifts for these 3 s, so cargo that stayed behind in the world would
  // exceed the tolerance.
  StepSeconds(3.0f, 0.02f);
  EXPECT_LT((offset() - start).Magnitude(), 0.05f);
  boat->Block();
  // The blocked boat is shifted by hand by 0.2, four times the tolerance. Cargo that did not
  // follow the shift would fail the check below.
  view->Transform()->SetPosition(view->Transform()->Position() + Platform::Vector3(0.2f, 0, 0));
  StepSeconds(2.0f, 0.02f);
  EXPECT_LT((offset() - start).Magnitude(), 0.05f) << "cargo at " << cargo->Position().x;
}

TEST_F(WorldContentTest, EveryRewardLoadsAndThePoolsFishEachFindTheirOwnParts) {
  const fs::path folder =
      fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / kBundle / "Bamboo" / "Prefabs" / "Rewards";
  int rewards = 0;
  for (const auto& file : fs::directory_iterator(folder)) {
    const std::string name = file.path().filename().string();
    if (!name.ends_with(".prefab.json")) continue;
    // The files on disk end in .prefab.json while assets are addressed without the .json:
    // FishPool.prefab.json is loaded as FishPool.prefab under the Assets path.
    const std::string path = "Assets/AssetBundle/Bamboo/Prefabs/Rewards/" +
                             name.substr(0, name.size() - std::string(".json").size());
    EXPECT_TRUE(bundle->LoadAsset<Platform::GameObject>(path)) << path;
    ++rewards;
  }
  // Without this check an empty folder would pass, since the loop would have tested nothing.
  EXPECT_GT(rewards, 0);

  const auto pool = Clone("Assets/AssetBundle/Bamboo/Prefabs/Rewards/FishPool.prefab");
  ASSERT_TRUE(pool);
  // Both fish have parts of the same kinds under one pool. A search that started at the pool could
  // give Gold the parts of Red, so each part is compared with the one found from the fish itself.
  for (const char* name : {"Red", "Gold"}) {
    SCOPED_TRACE(name);
    const auto fish = pool->Transform()->Find(name);
    ASSERT_TRUE(fish);
    const auto informer = fish->GetComponent<FishRewardInformer>();
    ASSERT_TRUE(informer);
    EXPECT_EQ(informer->Path(), fish->GetComponent<Platform::BezierCurve>());
    EXPECT_EQ(informer->Visual(), fish->Find("Visual"));
    ASSERT_EQ(informer->ActionSounds().size(), 1u);
    // The sound sits two levels below its fish, so the parent of its parent has to be this fish
    // and not the other one.
    EXPECT_EQ(informer->ActionSounds()[0]->Transform()->Parent()->Parent(), fish);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Bamboo
