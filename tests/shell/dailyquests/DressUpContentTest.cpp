// The shipped dress-up bundle through the app's asset manager: its window opens over the shipped
// quests settings, its mascot answers to the items' animator parameters, and its voices play in
// the tutorial's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/SetField.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/dailyquests/DailyQuestsCustomizationWindow.h"
#include "shell/dailyquests/DailyQuestsService.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::DailyQuests {
namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;
using Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles;
using MainMenu::MenuWindowType;
using Velmoor::App::PermanentServicesCreator;

using Platform::Testing::SetField;

class DressUpContentTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    // The quests' settings and item pictures the app ships.
    Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    Pack({{DailyQuestsConfig::BundleName,
           ShippedBundleFiles(DailyQuestsConfig::BundleName),
           {},
           true}});
    Describe({});
    quests = std::make_shared<DailyQuestsService>();
    PermanentServicesCreator::Add(quests);
    StartServices();
    // The server settings offer the quests' A/B set with one option, which turns them on.
    const nlohmann::json settings = {
        {"testSettings",
         {{{"testSetName", "DailyQuestsABTests"}, {"tests", {{{"testOptions", {"Quests_A"}}}}}}}}};
    Account()->ServerSettingsSetting().SetValue(
        std::make_shared<ServerSettings>(Base::Json::FromJson<ServerSettings>(settings)));
    quests->InitializeWithAbTestOption();
    ASSERT_TRUE(quests->Enabled());
    ASSERT_TRUE(quests->Config());
    MakeSoundPlayer();
  }
  DailyQuestsData& Data() { return *quests->Data(); }
  // The voices play as pooled instances of the app's sound player.
  void MakeSoundPlayer() {
    auto object = CreateObject("SoundPlayer");
    object->SetActive(false);
    auto prefab =
        CreateObject("Instance", object->Transform())->AddComponent<Platform::AudioSource>();
    prefab->SetPlayOnAwake(false);
    prefab->GameObject()->SetActive(false);
    auto source =
        CreateObject("Default", object->Transform())->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
    auto player = object->AddComponent<Quarn::Sound::SoundPlayer>();
    SetField(*player, "_defaultAudioSource", Base::Any::From(source));
    SetField(*player, "_defaultAudioInstancePrefab", Base::Any::From(prefab));
    object->SetActive(true);
  }
  struct Window {
    Platform::Ref<DailyQuestsCustomizationWindowInformer> view;
    std::shared_ptr<DailyQuestsCustomizationWindowController> controller;
  };
  Window Open(MenuWindowType type) {
    const auto bundle = AssetsManager::Instance()->GetLastCachedBundleAndLoadIfNeeded(
        DailyQuestsConfig::BundleName, false);
    EXPECT_TRUE(bundle);
    if (!bundle) return {};
    const auto prefab = bundle->LoadAsset<Platform::GameObject>(
        DailyQuestsCustomizationWindowController::WindowPath, true);
    EXPECT_TRUE(prefab);
    if (!prefab) return {};
    auto view = Platform::Object::Instantiate(prefab)
                    ->GetComponent<DailyQuestsCustomizationWindowInformer>();
    auto controller = std::make_shared<DailyQuestsCustomizationWindowController>(view, type);
    controller->Initialize();
    return {view, controller};
  }
  // The voice clips in the order they started, stepping `seconds` frame by frame.
  std::vector<std::string> VoicesOver(const Window& window, float seconds) {
    std::vector<std::string> voices;
    bool playing = false;
    std::string last;
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      const auto& clip = window.view->Voice().Clip();
      const bool now = window.view->Voice().IsPlaying();
      const std::string name = clip ? clip->Name() : std::string();
      if (now && (!playing || name != last)) voices.push_back(name);
      playing = now;
      last = name;
      Step();
    }
    return voices;
  }
  std::shared_ptr<DailyQuestsService> quests;
};

TEST_F(DressUpContentTest, TheOnboardingPlaysTheFirstTutorialVoiceThenTheQuestVoice) {
  Data().TutorialStep = 2;
  const auto window = Open(MenuWindowType::Main);
  ASSERT_TRUE(window.view);
  EXPECT_EQ(window.controller->Entry(), "Onboarding");
  EXPECT_EQ(Data().TutorialStep, 3);
  ASSERT_TRUE(window.view->CurrentClip());
  const float first = window.view->CurrentClip()->Length();
  EXPECT_GT(first, 0.2f);
  // The quest voice waits for the first one to end and half a second more.
  const auto early = VoicesOver(window, first + 0.4f);
  EXPECT_EQ(early, (std::vector<std::string>{"tutorial_1_English"}));
  const auto later = VoicesOver(window, 0.5f);
  EXPECT_EQ(later, (std::vector<std::string>{"quest_English"}));
  EXPECT_EQ(Data().TutorialStep, 3);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DressUpContentTest, TheTutorialGiftIsWornSavedAndEndsWithTheSecondTutorialVoice) {
  Data().TutorialStep = 5;
  Data().AvailableStuffCount = 1;  // the red hat
  Data().HasGift = true;
  const auto window = Open(MenuWindowType::Main);
  ASSERT_TRUE(window.view);
  EXPECT_EQ(window.controller->Entry(), "CollectReward");
  const auto voices = VoicesOver(window, 8.0f);
  EXPECT_EQ(voices, (std::vector<std::string>{"gift_English", "tutorial_2_2_English"}));
  EXPECT_EQ(Data().TutorialStep, 6);
  EXPECT_FALSE(Data().HasGift);
  EXPECT_EQ(Data().Choice(StuffPosition::Top), 1);
  EXPECT_EQ(window.view->_customizationManager->_animator->GetInteger("Hat"), 1);
  // The choice is in the saved file, not only in memory.
  std::ifstream in(DataFolder() / "dailyquests_data.json");
  const auto saved = Base::Json::Deserialize<DailyQuestsData>(
      std::string((std::istreambuf_iterator<char>(in)), {}));
  EXPECT_EQ(saved.Choice(StuffPosition::Top), 1);
  EXPECT_EQ(saved.TutorialStep, 6);
  EXPECT_FALSE(saved.HasGift);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DressUpContentTest, ClosingKeepsTheBundleOnlyForTheClassroomMapsMascot) {
  Data().TutorialStep = 6;
  const auto entry = Manager()->GetEntry(DailyQuestsConfig::BundleName);
  ASSERT_TRUE(entry);
  for (auto [type, loaded] : std::vector<std::pair<MenuWindowType, bool>>{
           {MenuWindowType::ClassroomMap, true}, {MenuWindowType::Main, false}}) {
    const auto window = Open(type);
    ASSERT_TRUE(window.view);
    ASSERT_TRUE(entry->IsLoaded());
    window.controller->Close();
    EXPECT_EQ(entry->IsLoaded(), loaded) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace Velmoor::App::DailyQuests
