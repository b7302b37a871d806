// The shipped progress pieces (tools/dino/progress_content.py writes them): the flying hearts,
// the level display on the pet world's screen and the wish bubble on the dinosaur template, each
// with every field their code reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "games/dino/DinoConfigEnums.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino::ProgressContentTesting {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// Packs the content folder afresh for each test and loads the pack from memory, so the tests see
// the pieces as they come out of a bundle, references between them included.
class DinoProgressContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(
        "dino-content", fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content");
    bytes_ = std::move(packed.bytes);
    bundle_ = Platform::AssetBundle::LoadFromMemory(bytes_);
    ASSERT_TRUE(bundle_);
  }
  // Takes a path below the game's folder with its extension: "Prefabs/Dino.prefab" is looked up as
  // "Assets/AssetBundle/Dino/Prefabs/Dino.prefab".
  Ref<Platform::GameObject> Load(const std::string& name) {
    return bundle_->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Dino/" + name);
  }

  // Declared before the bundle on purpose to keep: members are destroyed in reverse order, so the
  // bundle reference goes before the bytes it was loaded from.
  std::vector<std::uint8_t> bytes_;
  Ref<Platform::AssetBundle> bundle_;
};

TEST_F(DinoProgressContentTest, TheHeartsAreASpriteWithSparks) {
  const Ref<Platform::GameObject> hearts = Load("Prefabs/GainExperience.prefab");
  ASSERT_TRUE(hearts);
  const auto sprite = hearts->GetComponentInChildren<Platform::SpriteRenderer>(true);
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->Sprite());
  const auto sparks = hearts->GetComponentInChildren<Platform::ParticleSystem>(true);
  ASSERT_TRUE(sparks);
  EXPECT_FALSE(sparks->Main().playOnAwake) << "they play when an award flies";
}

// Reaches the display through the controller's own field, not by a search, so a view that exists
// but is not wired to the controller fails too. ASSERT guards references that are followed
// further; EXPECT is enough where mere presence counts.
TEST_F(DinoProgressContentTest, TheWorldsScreenCarriesTheLevelDisplay) {
  const Ref<Platform::GameObject> world = Load("Prefabs/PetWorld.prefab");
  ASSERT_TRUE(world);
  const auto controller = world->GetComponent<DinoGameController>();
  ASSERT_TRUE(controller);
  const Ref<PlayerInfoView> view = controller->_playerInfoView;
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->PlayerLevelText);
  // The level-up plays on a copy of the label that PlayerInfoViewTest finds among the panel's
  // children, so the label has to sit directly under the panel.
  EXPECT_EQ(view->PlayerLevelText->Transform()->Parent(), view->Transform())
      << "the level label's parent is the display's panel";
  ASSERT_TRUE(view->ProgressBarMask);
  // The display drives the bar by its fill amount, which has a visible effect only on a Filled
  // image. PlayerInfoViewTest reads just the number and would not notice another type.
  EXPECT_EQ(view->ProgressBarMask->GetType(), Platform::Image::Type::Filled);
  EXPECT_TRUE(view->DebugText);
  ASSERT_TRUE(view->LevelUpAudio);
  EXPECT_TRUE(view->LevelUpAudio->Clip());
  EXPECT_TRUE(controller->_dinoGainExperiencePrefab);
}

TEST_F(DinoProgressContentTest, TheDinosaurCarriesTheWishBubbleWithAPicturePerWish) {
  const Ref<Platform::GameObject> dino = Load("Prefabs/Dino.prefab");
  ASSERT_TRUE(dino);
  const auto pet = dino->GetComponent<DinoController>();
  ASSERT_TRUE(pet);
  const IconInformer& bubble = pet->_iconInformer;
  ASSERT_TRUE(bubble.Root);
  EXPECT_TRUE(bubble.Icon);
  EXPECT_TRUE(bubble.Arrow);
  EXPECT_TRUE(bubble.ArrowLeft);
  EXPECT_TRUE(bubble.ArrowRight);
  // The margin keeps a waiting bubble inside the view. At 0 it would be centred on the screen's
  // edge.
  EXPECT_GT(bubble.HorizontalMargin, 0.0f);
  // Gathers the wishes that have an entry; as a set it tells whether a wish is pictured, not how
  // often.
  std::set<GrowthTargetType> pictured;
  for (const GrowthTargetIcons& entry : bubble.GrowthTargetIcons) {
    EXPECT_TRUE(entry.Icon) << static_cast<int>(entry.GrowthTargetType);
    pictured.insert(entry.GrowthTargetType);
  }
  using G = GrowthTargetType;
  for (G wish : {G::ToEat, G::ToPlayWithBall, G::ToSleep, G::ToPlayWithPlant, G::ToPlayWithHarp,
                 G::ToPlayWithWaterFall, G::ToPlayWithDirtyPool, G::ToPlayWithWaterPool})
    EXPECT_EQ(pictured.count(wish), 1u) << static_cast<int>(wish);
  // A target without a picture makes the bubble shrink away, so an entry for ChangeBody would
  // bring up a bubble while the pet grows.
  EXPECT_EQ(pictured.count(G::ChangeBody), 0u) << "growing shows no wish";
}

}  // namespace
}  // namespace Velmoor::App::Dino::ProgressContentTesting
