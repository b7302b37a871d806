// The labyrinth played on the shipped content (the game's bundle and "wqk-labyrinth", packed from
// content/Bundles): a level for every avatar level the hub offers it at, the spoken steps (the
// instructions native below MinimalAvatarLevel + 3, each word with its pick phrase and every word
// past the third with the third's, English once a native clip is missing), a wrong picture, the
// end and the exit 2.5 s after the last name, and the collect progress over the picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "english/avatar/AvatarDescription.h"
#include "english/avatar/CustomizationModel.h"
#include "english/awards/UfoController.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/labyrinth/LabyrinthController.h"
#include "english/locations/labyrinth/LabyrinthHierarchies.h"
#include "english/locations/labyrinth/LabyrinthItemController.h"
#include "english/locations/labyrinth/LabyrinthLocationController.h"
#include "english/locations/labyrinth/LabyrinthPlayerController.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/SoundSequenceUtil.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/conversations/ConversationFixture.h"
#include "tests/english/locations/ShippedLocationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Quarn::Service::ServiceContainer;

class LabyrinthGameTest : public ShippedLocationTest {
 protected:
  static constexpr const char* kGameLayer = "LabyrinthLayer";

  void SetUp() override {
    ConversationTest::SetUp();
    LabyrinthPlayerController::ResetLastPlayerPositionIndex();
    SetUpShipped("wqk-labyrinth", "Labyrinth");
    ASSERT_FALSE(HasFatalFailure());
    const auto& content = assets->Bundles.front();
    shipped->UfoGameObject = Quarn::Engine::AssetReference<Platform::GameObject>(
        std::string(kFolder) + "Awards/Ufo.prefab");
    for (const char* word : {"Apple", "Cat", "Dog", "Hello"})
      shipped->Words.push_back(
          content->LoadAsset<WordDescription>(std::string(kFolder) + "Words/" + word + ".asset"));
    shipped->MiniGames = {header};
  }
  void TearDown() override {
    exit.Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer(kGameLayer)) ServiceContainer::Dispose(kGameLayer);
    ShippedLocationTest::TearDown();
  }

  // The game at the level `offset` above the header's minimum (the player stays at level 1).
  void Play(int offset) {
    header->MinimalAvatarLevel = player->AvatarLevel() - offset;
    controller = std::make_shared<LabyrinthController>(header);
    exit = controller->Exit().Subscribe([this] { ++exits; });
    ServiceContainer::Add(kGameLayer, controller);
    ServiceContainer::Add(kGameLayer, std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(kGameLayer);
  }
  const std::shared_ptr<LabyrinthLocationController>& Location() const {
    return controller->Location();
  }
  // Steps `seconds` and notes each clip the voice starts, by name.
  void Listen(float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      Step(1, kStep);
      const auto& clip = Quarn::Sound::SoundSequenceUtil::LastPlayed().Clip();
      if (clip && clip.Get() != last) spoken.push_back(clip->Name());
      last = clip ? clip.Get() : nullptr;
    }
  }
  // The piece stays over picture `item` until it is taken (or turned down), then leaves.
  void Collect(int item) {
    const auto& hierarchy = Location()->Items()[static_cast<std::size_t>(item)]->Hierarchy();
    hierarchy->OnTriggerEnter2D(nullptr);
    Listen(2.1f);
    hierarchy->OnTriggerExit2D(nullptr);
  }
  std::string Word(int item) const {
    return Location()->Items()[static_cast<std::size_t>(item)]->NameTextTid();
  }
  static std::string Robo(const std::string& tid) { return tid + "_RoboEnglish"; }
  static std::string Native(const std::string& tid) { return tid + "_English"; }
  Ref<LabyrinthDescription> Description() const {
    return Quarn::Engine::AssetProvider::Get(header->MiniGameDescription)
        .As<LabyrinthDescription>();
  }
  // Room for a fourth word in the first level: a fourth slot in the panel, every picture a word.
  void FourWords() {
    const auto description = Description();
    const auto location = Quarn::Engine::AssetProvider::Get(description->LabyrinthLocation);
    const auto hierarchy = location->GetComponent<LabyrinthLocationHierarchy>();
    const auto& third = hierarchy->CollectItems.back();
    const auto copy =
        Platform::Object::Instantiate(third->GameObject(), third->Transform()->Parent(), false);
    hierarchy->CollectItems.push_back(copy->GetComponent<LabyrinthLocationCollectItemHierarchy>());
    for (const auto& level : description->Levels)
      if (level->AvatarLevelOffset == 0) level->ItemsCount = level->MaxItemsCount = 4;
  }

  static constexpr float kStep = 0.02f;
  std::shared_ptr<LabyrinthController> controller;
  Base::Subscription exit;
  int exits = 0;
  std::vector<std::string> spoken;
  const Platform::AudioClip* last = nullptr;
};

TEST_F(LabyrinthGameTest, EveryAvatarLevelTheHubOffersHasItsLevel) {
  // The hub offers the labyrinth from its MinimalAvatarLevel to the last avatar level.
  const int levels = static_cast<int>(shipped->AvatarDescription->AvatarLevels.size());
  ASSERT_EQ(header->MinimalAvatarLevel, 1);
  ASSERT_GE(levels, 5);
  const int offered = levels - header->MinimalAvatarLevel + 1;
  for (int offset = 0; offset < offered; ++offset) {
    ClearLog();
    Play(offset);
    ASSERT_TRUE(controller->Level()) << offset;
    EXPECT_EQ(controller->Level()->AvatarLevelOffset, offset);
    ASSERT_TRUE(Location() && Location()->Valid()) << offset;
    EXPECT_EQ(static_cast<int>(Location()->Items().size()), controller->Level()->MaxItemsCount);
    EXPECT_EQ(Location()->ItemsCount(), controller->Level()->ItemsCount) << "nothing clamped";
    // The saucer rides on the piece, over its centre.
    const auto ufo = Platform::Object::FindObjectOfType<UfoHierarchy>();
    ASSERT_TRUE(ufo);
    const auto piece = Location()->PlayerController()->Position();
    EXPECT_NEAR(ufo->Transform()->Position().x, piece.x, 1e-4f);
    EXPECT_NEAR(ufo->Transform()->Position().y, piece.y, 1e-4f);
    EXPECT_EQ(CountLog("", Platform::LogType::Error), 0) << offset;
    EXPECT_EQ(exits, 0);
    exit.Dispose();
    controller.reset();
    ServiceContainer::Dispose(kGameLayer);
    Step(1);  // the game's objects go
  }
}

TEST_F(LabyrinthGameTest, InstructionsAreNativeBelowTheMinimumPlusThreeAndEnglishFromThere) {
  for (const auto& [offset, native] : std::vector<std::pair<int, bool>>{{2, true}, {3, false}}) {
    spoken.clear();
    Play(offset);
    EXPECT_EQ(controller->UseNativePhrases(), native) << offset;
    Listen(6.0f);
    ASSERT_GE(spoken.size(), 2u) << offset;
    EXPECT_EQ(spoken[0], native ? Native("Say_Labirint_Intro") : Robo("Say_Labirint_Intro"));
    EXPECT_EQ(spoken[1], Robo(Word(0))) << "the word is always English";
    Collect(Location()->ItemsCount());  // a distractor
    Listen(3.0f);
    EXPECT_EQ(spoken.back(),
              native ? Native("Say_Market_WeDontNeed") : Robo("Say_Market_WeDontNeed"));
    exit.Dispose();
    controller.reset();
    ServiceContainer::Dispose(kGameLayer);
  }
}

TEST_F(LabyrinthGameTest, EachWordIsAskedAfterThePreviousOneWithItsPickPhraseAndTheThirdsPastIt) {
  FourWords();
  Play(0);
  ASSERT_EQ(Location()->ItemsCount(), 4);
  Listen(6.0f);
  for (int item = 0; item < 4; ++item) {
    Collect(item);
    Listen(6.0f);
  }
  const std::vector<std::string> expected = {
      Native("Say_Labirint_Intro"),       Robo(Word(0)), Robo(Word(0)),
      Native("Say_Labirint_Pick_First"),  Robo(Word(1)), Robo(Word(1)),
      Native("Say_Labirint_Pick_Second"), Robo(Word(2)), Robo(Word(2)),
      Native("Say_Labirint_Pick_Second"), Robo(Word(3)), Robo(Word(3))};
  // A clip said twice in a row is one start: count what changes.
  std::vector<std::string> changes;
  for (const auto& name : spoken)
    if (changes.empty() || changes.back() != name) changes.push_back(name);
  std::vector<std::string> wanted;
  for (const auto& name : expected)
    if (wanted.empty() || wanted.back() != name) wanted.push_back(name);
  EXPECT_EQ(changes, wanted);
  EXPECT_EQ(exits, 1) << "the end leaves once";
}

TEST_F(LabyrinthGameTest, AMissingNativeClipTurnsThisAndEveryLaterInstructionEnglish) {
  assets->Hidden.insert(std::string(kFolder) +
                        "Localizations/English/Say_Labirint_Intro_English.mp3");
  Play(0);
  Listen(6.0f);
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken[0], Robo("Say_Labirint_Intro"));
  EXPECT_FALSE(controller->UseNativePhrases());
  EXPECT_EQ(
      CountLog("Clip not defined tid=Say_Labirint_Intro Lang=English", Platform::LogType::Error),
      1);
  Collect(0);
  Listen(6.0f);
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), Robo("Say_Labirint_Pick_First")), spoken.end());
}

TEST_F(LabyrinthGameTest, AWrongPictureIsOneMistakeAndTheEndAddsItsTierThenLeaves) {
  const auto experience = player->Experience();
  Play(1);  // three words and one distractor
  ASSERT_EQ(Location()->ItemsCount(), 3);
  Listen(6.0f);
  Collect(3);
  Collect(3);
  EXPECT_EQ(controller->ErrorsCount(), 2) << "each stay on it counts";
  for (int item = 0; item < 3; ++item) {
    Collect(item);
    if (item < 2) Listen(6.0f);
  }
  // Two mistakes: the tier from one mistake (20 points).
  EXPECT_EQ(player->Experience(), experience + 20);
  EXPECT_EQ(exits, 0);
  // The last word's name (and its tenth), then 2.5 s.
  Listen(2.0f);
  EXPECT_EQ(exits, 0);
  Listen(2.5f);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(spoken.back(), Robo(Word(2)));
  EXPECT_EQ(CountLog("Clip not defined", Platform::LogType::Error), 0)
      << "every line has its clip; the content has no result phrases";
}

TEST_F(LabyrinthGameTest, TheCollectProgressSitsOverThePictureOnTheOverlayCanvas) {
  Play(0);
  Location()->Items()[0]->Hierarchy()->OnTriggerEnter2D(nullptr);
  Step(1, kStep);
  const auto window = Platform::Object::FindObjectOfType<LabyrinthWindowHierarchy>();
  ASSERT_TRUE(window);
  const auto& image = window->CollectProgressImage;
  EXPECT_TRUE(image->GameObject()->ActiveInHierarchy());
  const Platform::Vector3 screen =
      camera->WorldToScreenPoint(Location()->CellCenter(Location()->Items()[0]->Position()));
  EXPECT_NEAR(image->Transform()->Position().x, screen.x, 0.5f);
  EXPECT_NEAR(image->Transform()->Position().y, screen.y, 0.5f);
  Listen(1.0f);
  EXPECT_NEAR(image->FillAmount(), 0.5f, 0.05f);
  Listen(1.2f);
  EXPECT_FALSE(image->GameObject()->ActiveInHierarchy()) << "taken: hidden";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
