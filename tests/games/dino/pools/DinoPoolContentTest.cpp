// The shipped pools and waterfall (tools/dino/pool_content.py writes them): the pet world's
// template holds both pools and the mini-game with every field their code reads, and their
// animators know the parameters the code sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/pools/DinoDirtyPoolBubble.h"
#include "games/dino/pools/DinoDirtyPoolController.h"
#include "games/dino/pools/DinoWaterPoolController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

class DinoPoolContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The shipped bundle with a world of the pools' objects alone, taken from the shipped world at
  // the same paths (the rest of the world is the world's own test).
  Ref<Platform::GameObject> LoadWorld() {
    const fs::path shipped = fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content";
    const fs::path copy = TempFolder() / "dino-content";
    fs::copy(shipped, copy, fs::copy_options::recursive);
    const fs::path prefabs = copy / "Dino" / "Prefabs";
    const nlohmann::json world = nlohmann::json::parse(std::ifstream(prefabs / "PetWorld.prefab.json"));
    nlohmann::json pools = {{"name", "PetWorld"}, {"components", nlohmann::json::array()},
                            {"children", nlohmann::json::array()}};
    for (const nlohmann::json& child : world["children"]) {
      const std::string name = child.value("name", "");
      if (name != "Location" && name != "Minigames") continue;
      nlohmann::json holder = {{"name", name}, {"children", nlohmann::json::array()}};
      for (const nlohmann::json& part : child["children"]) {
        const std::string partName = part.value("name", "");
        if (partName == "WaterPool" || partName == "MudPool" || partName == "Waterfall")
          holder["children"].push_back(part);
      }
      pools["children"].push_back(holder);
    }
    std::ofstream(prefabs / "Pools.prefab.json") << pools.dump();
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack("dino-content", copy);
    bytes_ = std::move(packed.bytes);
    bundle_ = Platform::AssetBundle::LoadFromMemory(bytes_);
    if (!bundle_) return nullptr;
    return bundle_->LoadAsset<Platform::GameObject>(
        "Assets/AssetBundle/Dino/Prefabs/Pools.prefab");
  }

  static Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& root,
                                         const std::string& path) {
    const auto found = root->Transform()->Find(path);
    return found ? found->GameObject() : nullptr;
  }

  static std::vector<std::string> Parameters(const Ref<Platform::Animator>& animator) {
    std::vector<std::string> names;
    if (!animator) return names;
    for (const auto& parameter : animator->Parameters())
      names.push_back(parameter.name);
    return names;
  }

  // No load error names one of the pools' objects.
  ::testing::AssertionResult NoPoolErrors() const {
    for (const auto& line : LogLines()) {
      if (line.type != Platform::LogType::Error && line.type != Platform::LogType::Exception)
        continue;
      for (const char* mine : {"WaterPool", "MudPool", "Waterfall", "Pool"})
        if (line.message.find(mine) != std::string::npos)
          return ::testing::AssertionFailure() << line.message;
    }
    return ::testing::AssertionSuccess();
  }

  std::vector<std::uint8_t> bytes_;
  Ref<Platform::AssetBundle> bundle_;
};

TEST_F(DinoPoolContentTest, TheWorldHoldsBothPoolsWired) {
  const auto world = LoadWorld();
  ASSERT_TRUE(world);
  const auto water = Child(world, "Location/WaterPool");
  ASSERT_TRUE(water);
  const auto pool = water->GetComponent<DinoWaterPoolController>();
  ASSERT_TRUE(pool);
  EXPECT_TRUE(pool->Box);
  EXPECT_TRUE(pool->Body);
  ASSERT_EQ(pool->_activeZones.size(), 1u);
  EXPECT_TRUE(pool->_activeZones[0]);
  EXPECT_TRUE(pool->_centerPlace);
  EXPECT_EQ(Parameters(pool->_waterFallAnimator), std::vector<std::string>{"WaterLevel"});
  // The tap area is a trigger: the ground under it stays walkable.
  ASSERT_TRUE(water->GetComponent<Platform::Collider>());
  EXPECT_TRUE(water->GetComponent<Platform::Collider>()->IsTrigger());
  EXPECT_TRUE(water->GetComponent<Lib::Util::SimpleDraggableBehaviour>());

  const auto mud = Child(world, "Location/MudPool");
  ASSERT_TRUE(mud);
  const auto dirty = mud->GetComponent<DinoDirtyPoolController>();
  ASSERT_TRUE(dirty);
  EXPECT_EQ(dirty->_activeZones.size(), 2u);
  EXPECT_EQ(Parameters(dirty->_poolAnimator),
            (std::vector<std::string>{"Activation", "Fly"}));
  ASSERT_TRUE(dirty->_poolAudioSourceLoop);
  EXPECT_TRUE(dirty->_poolAudioSourceLoop->Loop());
  ASSERT_TRUE(dirty->_bigBubblePrefab);
  EXPECT_FALSE(dirty->_bigBubblePrefab->ActiveSelf());
  const auto bubble = dirty->_bigBubblePrefab->GetComponent<DinoDirtyPoolBubble>();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(Parameters(bubble->_animator),
            (std::vector<std::string>{"Activation", "Fly", "Tap", "Death"}));
  ASSERT_TRUE(bubble->_rigidbody);
  EXPECT_TRUE(bubble->_rigidbody->IsKinematic());
  EXPECT_TRUE(bubble->_sphereCollider);
  ASSERT_TRUE(bubble->_tapBubbleAudioSource);
  ASSERT_TRUE(bubble->_tapAndKillBubbleAudioSource);
  EXPECT_TRUE(bubble->_tapBubbleAudioSource->Clip());
  EXPECT_TRUE(bubble->_tapAndKillBubbleAudioSource->Clip());
  EXPECT_TRUE(NoPoolErrors());
}

TEST_F(DinoPoolContentTest, TheWaterfallHasEveryPieceItUses) {
  const auto world = LoadWorld();
  ASSERT_TRUE(world);
  const auto object = Child(world, "Minigames/Waterfall");
  ASSERT_TRUE(object);
  const auto game = object->GetComponent<DinoWaterfallMinigame>();
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->Camera());
  EXPECT_TRUE(game->Camera()->Orthographic());
  EXPECT_TRUE(game->_minigameRoot);
  EXPECT_TRUE(game->_closeButton);
  EXPECT_TRUE(game->_dinoPosition);
  EXPECT_TRUE(game->_panel);
  EXPECT_TRUE(game->_numberPrefab);
  EXPECT_EQ(Parameters(game->_questionAnimator), std::vector<std::string>{"hide"});
  EXPECT_EQ(Parameters(game->_curtainsAnimator), (std::vector<std::string>{"Close", "Open"}));
  EXPECT_TRUE(game->_clearEffect);
  ASSERT_TRUE(game->_bubblePrefab);
  EXPECT_TRUE(game->_bubblePrefab->GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true));
  EXPECT_EQ(Parameters(game->_bubblePrefab->GetComponent<Platform::Animator>()),
            std::vector<std::string>{"Tap"});
  EXPECT_TRUE(game->_helpHandPrefab);
  EXPECT_GT(game->_bubbleSpawnRect.Width(), 0.0f);
  EXPECT_GT(game->_bubbleDieLine, game->_bubbleSpawnRect.YMax());
  EXPECT_LE(game->_bubbleSpawnDelta.Min, game->_bubbleSpawnDelta.Max);
  EXPECT_TRUE(NoPoolErrors());
}

}  // namespace
}  // namespace Velmoor::App::Dino
