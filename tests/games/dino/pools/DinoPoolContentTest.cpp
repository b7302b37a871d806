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
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/games/dino/pools/PoolsFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino {
namespace {

using Platform::Ref;
using Testing::FakePoolWorld;
namespace fs = std::filesystem;

// Packs a cut-down copy of the shipped bundle into memory, loads the pools' template back out of
// it and checks what arrives. Two tests read the loaded template as it is; the other two
// instantiate it and play it against a FakePoolWorld. LoadWorld comes first in each test, because
// it fills the bytes and the bundle that the template comes from. Child then finds an object by
// path, and Parameters and Text turn animators and labels into plain values to compare.
class DinoPoolContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The shipped bundle with a world of the pools' objects alone, taken from the shipped world at
  // the same paths (the rest of the world is the world's own test).
  Ref<Platform::GameObject> LoadWorld() {
    // The bundle folder is copied to the temporary folder first, so the extra prefab written below
    // never lands in the shipped content.
    const fs::path shipped = fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content";
    const fs::path copy = TempFolder() / "dino-content";
    fs::copy(shipped, copy, fs::copy_options::recursive);
    const fs::path prefabs = copy / "Dino" / "Prefabs";
    // A missing or malformed file makes parse throw, so the test stops here instead of going on
    // with an empty world.
    const nlohmann::json world =
        nlohmann::json::parse(std::ifstream(prefabs / "PetWorld.prefab.json"));
    // The root keeps its name but gets an empty component list, so none of the world root's own
    // components are loaded with the pools.
    nlohmann::json pools = {{"name", "PetWorld"},
                            {"components", nlohmann::json::array()},
                            {"children", nlohmann::json::array()}};
    // A const json needs the key to exist for operator[], so "children" must be there; a child
    // without a name reads as "" and is skipped.
    for (const nlohmann::json& child : world["children"]) {
      const std::string name = child.value("name", "");
      if (name != "Location" && name != "Minigames") continue;
      nlohmann::json holder = {{"name", name}, {"children", nlohmann::json::array()}};
      // A holder keeps only its name and the wanted parts, while each part is copied whole with
      // everything under it. A Location with WaterPool, MudPool and a tree would keep the first
      // two, still at "Location/WaterPool" and "Location/MudPool".
      for (const nlohmann::json& part : child["children"]) {
        const std::string partName = part.value("name", "");
        if (partName == "WaterPool" || partName == "MudPool" || partName == "Waterfall")
          holder["children"].push_back(part);
      }
      pools["children"].push_back(holder);
    }
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Pack reads the folder.
    std::ofstream(prefabs / "Pools.prefab.json") << pools.dump();
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack("dino-content", copy);
    bytes_ = std::move(packed.bytes);
    bundle_ = Platform::AssetBundle::LoadFromMemory(bytes_);
    // A bundle that does not load gives null, which the tests' ASSERT_TRUE(world) turns into a
    // clean stop.
    if (!bundle_) return nullptr;
    // The asset's name differs from the file written above: it has the "Assets/AssetBundle/"
    // prefix and no ".json".
    return bundle_->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Dino/Prefabs/Pools.prefab");
  }

  // The path is relative to the root, which must not be null. A path that leads nowhere gives
  // null, so the caller can assert on it.
  static Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& root,
                                         const std::string& path) {
    const auto found = root->Transform()->Find(path);
    return found ? found->GameObject() : nullptr;
  }

  // Names come in the controller's own order, so comparing the list checks order and count as well
  // as spelling. A null animator gives an empty list, which fails the comparison instead of
  // crashing.
  static std::vector<std::string> Parameters(const Ref<Platform::Animator>& animator) {
    std::vector<std::string> names;
    if (!animator) return names;
    for (const auto& parameter : animator->Parameters()) names.push_back(parameter.name);
    return names;
  }

  // No load error names one of the pools' objects.
  ::testing::AssertionResult NoPoolErrors() const {
    // Only errors and exceptions count; a warning that names a pool passes.
    for (const auto& line : LogLines()) {
      if (line.type != Platform::LogType::Error && line.type != Platform::LogType::Exception)
        continue;
      // The match is a case-sensitive search inside the message, so "Pool" also catches a type
      // name such as DinoDirtyPoolController.
      for (const char* mine : {"WaterPool", "MudPool", "Waterfall", "Pool"})
        if (line.message.find(mine) != std::string::npos)
          return ::testing::AssertionFailure() << line.message;
    }
    return ::testing::AssertionSuccess();
  }

  // The text of the first rich-text label at or below the object.
  static std::string Text(const Ref<Platform::GameObject>& object) {
    // A world label wins over a UI label when both exist. A null object and an object without a
    // label both give "", the same as an empty label.
    if (!object) return "";
    if (auto world = object->GetComponentInChildren<Platform::RichTextWorld>(true))
      return world->Text();
    if (auto ui = object->GetComponentInChildren<Platform::RichTextUI>(true)) return ui->Text();
    return "";
  }

  // Declared before bundle_, so it is destroyed after it: the buffer handed to LoadFromMemory
  // outlives the bundle.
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
  // Asserted, not expected, because the next line indexes the first zone.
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
  // The pool opens one place per zone when it is switched on, so two zones let two dinosaurs
  // visit.
  EXPECT_EQ(dirty->_activeZones.size(), 2u);
  EXPECT_EQ(Parameters(dirty->_poolAnimator), (std::vector<std::string>{"Activation", "Fly"}));
  ASSERT_TRUE(dirty->_poolAudioSourceLoop);
  EXPECT_TRUE(dirty->_poolAudioSourceLoop->Loop());
  ASSERT_TRUE(dirty->_bigBubblePrefab);
  // The template must stay inactive: the pool shows an active copy of it, and an active template
  // would appear as a second bubble.
  EXPECT_FALSE(dirty->_bigBubblePrefab->ActiveSelf());
  const auto bubble = dirty->_bigBubblePrefab->GetComponent<DinoDirtyPoolBubble>();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(Parameters(bubble->_animator),
            (std::vector<std::string>{"Activation", "Fly", "Tap", "Death"}));
  ASSERT_TRUE(bubble->_rigidbody);
  // The bubble is held still until its launch, which is what makes it movable.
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
  EXPECT_TRUE(
      game->_bubblePrefab->GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true));
  // The animator has to sit on the bubble's own object, while the tap target above may be on a
  // child.
  EXPECT_EQ(Parameters(game->_bubblePrefab->GetComponent<Platform::Animator>()),
            std::vector<std::string>{"Tap"});
  EXPECT_TRUE(game->_helpHandPrefab);
  EXPECT_GT(game->_bubbleSpawnRect.Width(), 0.0f);
  // The line must lie above the whole spawn area; with a top edge at 2, a line at 2 or lower would
  // fail, since a bubble could then start on or past it.
  EXPECT_GT(game->_bubbleDieLine, game->_bubbleSpawnRect.YMax());
  // Equal ends are allowed and mean a fixed delay.
  EXPECT_LE(game->_bubbleSpawnDelta.Min, game->_bubbleSpawnDelta.Max);
  EXPECT_TRUE(NoPoolErrors());
}

}  // namespace
}  // namespace Velmoor::App::Dino

namespace Velmoor::App::Dino {
namespace {

TEST_F(DinoPoolContentTest, TheShippedWaterfallPlaysThreeSumsAndGoesBack) {
  const auto world = LoadWorld();
  ASSERT_TRUE(world);
  const auto scene = Platform::Object::Instantiate(world);
  const auto game = Child(scene, "Minigames/Waterfall")->GetComponent<DinoWaterfallMinigame>();
  ASSERT_TRUE(game);
  const auto fake = std::make_shared<FakePoolWorld>();
  // A range with equal ends leaves 4 as the only possible sum, so the row checked below is known
  // in advance.
  fake->sum = {4, 4};
  game->Init(fake);
  EXPECT_FALSE(game->_minigameRoot->ActiveSelf());
  const auto body = CreateObject("Body");
  int callbacks = 0;
  Platform::Random::Script({4, 0.5f});  // 2 + 2
  game->Show(body, false, fake->sum, [&] { ++callbacks; });
  Step();
  std::vector<std::string> row;
  const auto panel = game->_panel->Transform();
  for (int i = 0; i < panel->ChildCount(); ++i)
    row.push_back(Text(panel->GetChild(i)->GameObject()));
  EXPECT_EQ(row, (std::vector<std::string>{"2", "+", "2", "=", "?"}));

  for (int sum = 1; sum <= 3; ++sum) {
    SCOPED_TRACE(sum);
    Ref<Platform::GameObject> answer;
    // Waits up to 180 frames for a bubble with the right answer and stops stepping once one is
    // found. Stepping happens outside the loop over Bubbles(), so the list does not change while
    // it is being read.
    for (int frame = 0; frame < 180 && !answer; ++frame) {
      for (const auto& [bubble, value] : game->Bubbles())
        if (value == game->CorrectAnswer()) answer = bubble;
      if (!answer) Step();
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(Text(answer), std::to_string(game->CorrectAnswer()));
    game->OnBubbleTapped(answer);
    // After this wait the question mark has been replaced by the answer, which the next line reads
    // from the question's own label.
    StepSeconds(1.05f);
    EXPECT_EQ(Text(game->Question()), std::to_string(game->CorrectAnswer()));
    // The waits add up to 4.22 s and let the solved sum run out, so the next pass looks for
    // bubbles of the new sum.
    StepSeconds(0.72f + 0.23f + 0.72f + 0.23f + 0.32f + 2.0f);
  }
  StepSeconds(6.1f);
  // Exactly one return and one callback: ending the game twice would fail here as much as not
  // ending it.
  EXPECT_EQ(fake->Count("back to the world"), 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(game->_minigameRoot->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DinoPoolContentTest, TheShippedMudBubbleBurstsAndItsAnimationRemovesIt) {
  const auto world = LoadWorld();
  ASSERT_TRUE(world);
  const auto scene = Platform::Object::Instantiate(world);
  const auto pool = Child(scene, "Location/MudPool")->GetComponent<DinoDirtyPoolController>();
  ASSERT_TRUE(pool);
  const auto fake = std::make_shared<FakePoolWorld>();
  // An activated pool starts with its box already open, so the first tap below switches the mud
  // on.
  pool->Init(fake, InteractiveElementActivationState::Activated);
  EXPECT_TRUE(pool->Body->ActiveSelf());
  EXPECT_FALSE(pool->Box->ActiveSelf());
  pool->Activate();
  EXPECT_EQ(fake->Count("CallDinos 7"), 1);
  const auto bubble = pool->Bubble();
  ASSERT_TRUE(bubble);
  StepSeconds(1.0f);  // grown
  bubble->Launch();
  StepSeconds(2.1f);
  // Five taps are enough for the longest life: a bubble takes 3 or 4 pushes and pops on the tap
  // after them, so 4 + 1 = 5. The loop ends early when it pops sooner.
  for (int tap = 0; tap < 5 && !bubble->Dead(); ++tap) bubble->Click();
  ASSERT_TRUE(bubble->Dead());
  // The burst's last frame calls DestroyAfterDeath; 0.1 s later the bubble is gone.
  StepSeconds(1.0f);
  // The local reference is still held, but it tests false once its object has been destroyed.
  EXPECT_FALSE(bubble);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Dino
