// The shipped groundwork games (tools/city/groundworks_content.py writes them): the
// configuration's excavator and mixer entries, in that order, with their views, machines,
// materials, sounds and windows as the games read them.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameInformer.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"
#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Citylife::Testing::Groundworks {
namespace {

using Platform::Ref;

// Packs the content folder in memory and loads the configuration from the result, so the tests see
// the data as a bundle delivers it. No game is started; only the templates' fields are read.
class GroundworksContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    const auto folder = std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "citylife-content";
    packed_ = Platform::BundleWriter::Pack("citylife-content", folder).bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed_);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use config
    // without checking it again.
    ASSERT_TRUE(bundle);
    config = bundle->LoadAsset<CitylifeConfig>("Assets/AssetBundle/Citylife/CitylifeConfig.asset");
    ASSERT_TRUE(config);
  }
  // An empty reference gives false instead of a crash, so one check covers both a missing machine
  // and one without anything to draw.
  static bool HasMeshes(const Ref<Platform::GameObject>& machine) {
    return machine && !machine->GetComponentsInChildren<Platform::MeshRenderer>(true).empty();
  }

  // Declared before the bundle and the configuration: members are destroyed in reverse order, so
  // the bytes outlive both.
  std::vector<std::uint8_t> packed_;
  Ref<Platform::AssetBundle> bundle;
  Ref<CitylifeConfig> config;
};

TEST_F(GroundworksContentTest, TheExcavatorComesFirstThenTheMixer) {
  const auto [excavatorEntry, excavator] =
      config->FindMiniGame<ExcavatorCitylifeMinigameInformer>();
  const auto [mixerEntry, mixer] = config->FindMiniGame<ConcreteMixerCitylifeMinigameInformer>();
  ASSERT_TRUE(excavator);
  ASSERT_TRUE(mixer);
  // Compares addresses, not contents: the search must return the very entry in the list, and its
  // place there is what is being tested. at() throws if the list is too short.
  EXPECT_EQ(excavatorEntry, &config->MiniGames.at(0));
  EXPECT_EQ(mixerEntry, &config->MiniGames.at(1));
  EXPECT_TRUE(excavatorEntry->FindStories("English")) << "the stories' fallback";
}

TEST_F(GroundworksContentTest, TheExcavatorDigsWithItsMachineScoopSoundsAndWindow) {
  const auto excavator = config->FindMiniGame<ExcavatorCitylifeMinigameInformer>().second;
  ASSERT_TRUE(excavator);
  // Only the sign is checked, so the content can be tuned freely. A depth of zero would leave the
  // blocks where they are.
  EXPECT_GT(excavator->DigDepth, 0.0f);
  EXPECT_GT(excavator->_scoopSpeed, 0.0f);
  EXPECT_GT(excavator->_digDuration, 0.0f);
  EXPECT_TRUE(HasMeshes(excavator->_excavatorAnimator));
  EXPECT_TRUE(HasMeshes(excavator->_hook));
  // ASSERT is used where a missing object makes the rest pointless or would be dereferenced next;
  // EXPECT elsewhere lets one run report several missing fields.
  ASSERT_TRUE(excavator->GroundMaterial);
  EXPECT_TRUE(excavator->_startBuildingSound);
  EXPECT_TRUE(excavator->_startPutBlockSound);
  EXPECT_TRUE(excavator->_endPutBlockSound);
  ASSERT_TRUE(excavator->UI);
  const auto window = excavator->UI->GetComponent<ExcavatorMinigameViewInformer>();
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->_backButton);
  ASSERT_TRUE(window->_forwardButton);
  // Both buttons must be inactive in the template itself, before any controller has touched the
  // window.
  EXPECT_FALSE(window->_backButton->ActiveSelf());
  EXPECT_FALSE(window->_forwardButton->ActiveSelf());
}

TEST_F(GroundworksContentTest, TheMixerFillsWithItsTruckPipeMaterialsAndCountdownLabel) {
  const auto mixer = config->FindMiniGame<ConcreteMixerCitylifeMinigameInformer>().second;
  ASSERT_TRUE(mixer);
  EXPECT_TRUE(HasMeshes(mixer->_concreteMixerAnimator));
  EXPECT_TRUE(HasMeshes(mixer->_hook));
  ASSERT_TRUE(mixer->ConcreteMaterial);
  ASSERT_TRUE(mixer->_concreteBlinkingMaterial);
  // Together with the next line this keeps the range of hold times from being empty or starting at
  // zero. Equal limits, such as 3 and 3, are allowed.
  EXPECT_GE(mixer->_minFingerHold, 1);
  EXPECT_LE(mixer->_minFingerHold, mixer->_maxFingerHold);
  EXPECT_GT(mixer->_pipeSpeed, 0.0f);
  EXPECT_TRUE(mixer->_startBuildingSound);
  EXPECT_TRUE(mixer->_startPutBlockSound);
  ASSERT_TRUE(mixer->UI);
  const auto window = mixer->UI->GetComponent<ConcreteMixerMinigameViewInformer>();
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->_timeLabel);
  // The label starts hidden, yet its text component must already be in place below it.
  EXPECT_FALSE(window->_timeLabel->ActiveSelf());
  EXPECT_TRUE(window->_timeLabel->GetComponentInChildren<Platform::RichTextUI>(true));
}

}  // namespace
}  // namespace Velmoor::App::Citylife::Testing::Groundworks
