// The city controller over the test's small city: the first-time and idle hands, entering a
// placement, the blueprint choice, starting and leaving a mini-game, the stories, and the start's
// failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/storage/localization/Localizator.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/city/CityFixture.h"

namespace Velmoor::App::Citylife::Testing {
namespace {

using Quarn::Engine::Localization::Localizator;

class CityControllerTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // The input source is shared by the whole program, so the scripted pointer is put in place for
    // each test and taken out again in TearDown. Left in place, it would go on feeding the tests
    // that follow.
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
  }
  void TearDown() override {
    Platform::Input::SetSource(nullptr);
    CityTest::TearDown();
  }
  Platform::Ref<CityCameraBehaviour> Camera() const {
    return City()->Informer()->CameraBehaviour();
  }
  // A press and release far from the placements.
  void PressSomewhere() {
    // The frames after the tap let the city see both the press and the release before a test
    // checks their effect.
    pointer->Tap(Platform::Vector2(5, 5));
    Step(3);
  }
  // The hand may not exist at all, so that is tested before its active state. Missing and hidden
  // both count as not shown.
  bool HandShown() const { return City()->HandTutorial() && City()->HandTutorial()->ActiveSelf(); }
  // The hand floats 5 units from the centre of the placement's touch collider towards the camera.
  // For a camera looking straight down, with forward (0, -1, 0), that is 5 units above the centre.
  Platform::Vector3 HandPositionOver(std::int32_t placement) const {
    const auto camera = City()->Informer()->CityCamera;
    return Placement(placement)->TouchCollider->Bounds().Center() -
           camera->Transform()->Forward() * 5.0f;
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
};

constexpr const char* kTutorialDone = R"({"IsCityTutorialShowed":true})";

TEST_F(CityControllerTest, AFreshChildIsPointedAtPlacementZeroAndOnlyItReacts) {
  Prepare();
  Start();
  ASSERT_TRUE(City());
  // The two log lines tell the start's branches apart: the first-time hint or the wait for the
  // idle hand, never both.
  EXPECT_TRUE(Logged("Starting tutorial"));
  EXPECT_FALSE(Logged("Starting simple help hand waiting"));
  EXPECT_EQ(City()->BuildingPlacementTutorial(), Placement(0));
  ASSERT_TRUE(HandShown());
  EXPECT_EQ(City()->HandTutorial()->Transform()->Position(), HandPositionOver(0));
  EXPECT_TRUE(Camera()->IsInputEnabled());
  EXPECT_FALSE(Camera()->IsDragEnabled()) << "only taps during the first-time hint";

  // While the first-time hint is on, entering any placement but the hinted one is refused, and the
  // refusal must not mark the hint as shown.
  City()->CommandEnterPlacement(Placement(1));
  EXPECT_FALSE(City()->SelectedPlacement()) << "another placement does not react";
  EXPECT_FALSE(StateData()->IsCityTutorialShowed);

  City()->CommandEnterPlacement(Placement(0));
  EXPECT_EQ(City()->SelectedPlacement(), Placement(0));
  EXPECT_TRUE(StateData()->IsCityTutorialShowed);
  // The file is read without stopping the game, so the flag must be saved on entering. Otherwise a
  // child who quits here would get the hint again.
  EXPECT_NE(StateFile().find("\"IsCityTutorialShowed\":true"), std::string::npos);
  Step();
  EXPECT_FALSE(City()->HandTutorial());
  EXPECT_FALSE(Camera()->IsInputEnabled()) << "a placement is shown";
}

TEST_F(CityControllerTest, AHandShownLaterDoesNotLockTheOtherPlacements) {
  Prepare();
  Start();
  City()->CommandEnterPlacement(Placement(0));
  // Puts a hand on screen after the first-time hint is done. The lock on other placements must
  // follow the hint itself and not the mere presence of a hand, or placement 1 could not be
  // entered below.
  City()->ShowTutorialHand(Platform::Vector3(1, 2, 3), 2.0f, 0.3f);
  City()->CommandExitFromPlacementToCity();
  City()->CommandEnterPlacement(Placement(1));
  EXPECT_EQ(City()->SelectedPlacement(), Placement(1));
  EXPECT_FALSE(HandShown()) << "the hand is hidden on entering";
}

TEST_F(CityControllerTest, LaterStartsShowTheIdleHandAfterFourSecondsWithoutAPress) {
  // Placement 1 is marked as played on, so the idle hand has to choose placement 0, which is not.
  Prepare(true, kTutorialDone, R"({"Rows":[{"LevelId":1,"Data":{"WasUsed":true}}]})");
  Start();
  EXPECT_TRUE(Logged("Starting simple help hand waiting"));
  EXPECT_FALSE(Logged("Starting tutorial"));
  EXPECT_TRUE(Camera()->IsDragEnabled());
  // The two waits bracket the four seconds: at 3.8 s there is no hand yet, at 4.2 s there is.
  StepSeconds(3.8f);
  EXPECT_FALSE(HandShown());
  StepSeconds(0.4f);
  ASSERT_TRUE(HandShown());
  EXPECT_EQ(City()->HandTutorial()->Transform()->Position(), HandPositionOver(0))
      << "placement 1 was played on";
  PressSomewhere();
  EXPECT_FALSE(HandShown());
  // Longer than the four seconds, so a wait started again by the press would have brought the hand
  // back.
  StepSeconds(5.0f);
  EXPECT_FALSE(HandShown()) << "the idle hint runs once per city start";
}

TEST_F(CityControllerTest, APressBeforeFourSecondsCancelsTheIdleHand) {
  Prepare(true, kTutorialDone);
  Start();
  StepSeconds(2.0f);
  // The press falls at 2 s and the check at about 7 s. That is past both the first deadline and a
  // new one counted from the press, so the press must cancel the wait and not merely restart it.
  PressSomewhere();
  StepSeconds(5.0f);
  EXPECT_FALSE(HandShown());
}

TEST_F(CityControllerTest, EnteringPlaysTheSaleSoundWhereAGameWasPlayed) {
  struct Case {
    bool wasUsed;
    const char* sound;
  };
  // The two saves differ in WasUsed alone, so the flag by itself must decide the sound.
  for (const Case& c : {Case{false, "Construction"}, Case{true, "Sale"}}) {
    SCOPED_TRACE(c.sound);
    Prepare(true, kTutorialDone,
            std::string(R"({"Rows":[{"LevelId":0,"Data":{"WasUsed":)") +
                (c.wasUsed ? "true" : "false") + "}}]}");
    Start();
    City()->CommandEnterPlacement(Placement(0));
    const auto clips = PlayingClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), c.sound), clips.end());
    // Each case needs a city loaded from its own save, so the fixture is taken down and set up by
    // hand. The last SetUp is matched by the TearDown that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(CityControllerTest, EnteringOffersBlueprintsUnlessABuildingIsUnderWay) {
  struct Case {
    const char* record;
    std::size_t buttons;  // the fixture's placement offers one blueprint; three mini-games
  };
  // In order: no record, a record with no blueprint chosen (-1), a building under way, and a
  // finished one. Only the third goes straight to the three mini-games. The finished one offers
  // blueprints again although its index is still 1.
  const Case cases[] = {
      {"", 1},
      {R"({"BlueprintIndex":-1,"WasUsed":true})", 1},
      {R"({"BlueprintIndex":1,"IsExcavatorCompleted":true,"WasUsed":true})", 3},
      {R"({"BlueprintIndex":1,"Complited":true,"CompletedOnce":true,"Blocks":[]})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // An empty record gives an empty save text. Pasting it into the row would leave "Data" without
    // a value, which is not valid JSON.
    Prepare(true, kTutorialDone,
            *c.record ? std::string(R"({"Rows":[{"LevelId":0,"Data":)") + c.record + "}]}"
                      : std::string());
    Start();
    City()->CommandEnterPlacement(Placement(0));
    StepSeconds(1.2f);
    const auto screen = City()->ViewController()->Informer();
    EXPECT_EQ(screen->Items().size(), c.buttons);
    // Inside a placement the way out is back to the city, so the back button takes the place of
    // the exit button.
    EXPECT_TRUE(screen->_backButton->ActiveSelf());
    EXPECT_FALSE(screen->_exitButton->ActiveSelf());
    TearDown();
    SetUp();
  }
}

TEST_F(CityControllerTest, ChoosingABlueprintResetsTheRecordButKeepsCompletedOnce) {
  // The save has Complited but no CompletedOnce, so the true value expected below has to come from
  // the finished building. The bytes D0 A1 are the UTF-8 form of the Cyrillic letter in the mixer
  // key.
  Prepare(true, kTutorialDone,
          "{\"Rows\":[{\"LevelId\":0,\"Data\":{\"Complited\":true,\"WasUsed\":true,"
          "\"BlueprintIndex\":1,\"IsExcavatorCompleted\":true,"
          "\"Is\xD0\xA1oncreteMixerCompleted\":true,\"Blocks\":[],\"PlacementBlocks\":[]}}]}");
  Start();
  City()->CommandEnterPlacement(Placement(0));
  const auto blueprint = content->GetLevelById(1);
  ASSERT_TRUE(blueprint);
  City()->CommandSelectBlueprint(blueprint);
  const auto record = Record(0);
  // The index goes back to -1 even though a blueprint was just chosen. The choice is held by the
  // placement, as its SelectableLevel shows further down.
  EXPECT_EQ(record->BlueprintIndex, -1);
  EXPECT_FALSE(record->Complited);
  EXPECT_TRUE(record->CompletedOnce);
  EXPECT_TRUE(record->WasUsed);
  EXPECT_FALSE(record->IsExcavatorCompleted);
  EXPECT_FALSE(record->IsConcreteMixerCompleted);
  EXPECT_FALSE(record->Blocks);
  EXPECT_FALSE(record->PlacementBlocks);
  EXPECT_NE(LevelsFile().find("\"CompletedOnce\":true"), std::string::npos) << "saved";
  EXPECT_EQ(Placement(0)->SelectableLevel(), blueprint);
  // The placement must go on using the same record that the save holds. With a separate one, later
  // progress would be written where the save does not look.
  EXPECT_EQ(Placement(0)->LevelData(), record);
}

TEST_F(CityControllerTest, AMinigameIsStartedOnTheSelectedPlacementAndEndedOnTheWayBack) {
  Prepare(true, kTutorialDone);
  Start();
  City()->CommandEnterPlacement(Placement(0));
  City()->CommandStartMiniGame(state->Config()->MiniGames[1]);
  // The game is initialized before it is started. Taking the journal also empties it, which is why
  // the next look at it finds nothing but the exit.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Initialize 0", "Start 1"}));
  EXPECT_TRUE(City()->MinigameController());

  City()->CommandExitFromPlacementToCity();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Exit"}));
  EXPECT_FALSE(City()->MinigameController());
  // The game ends at once, but the camera takes no input until its flight is over. Input during
  // the flight could enter a placement or drag the view half way.
  EXPECT_FALSE(Camera()->IsInputEnabled()) << "until the flight back lands";
  StepSeconds(2.2f);
  EXPECT_TRUE(Camera()->IsInputEnabled());
  EXPECT_TRUE(Camera()->IsDragEnabled());
}

TEST_F(CityControllerTest, ATemplateWithoutTheContractIsLoggedAndNothingStarts) {
  Prepare(true, kTutorialDone);
  Start();
  City()->CommandEnterPlacement(Placement(0));
  MiniGameConfig entry;
  // Any object without the mini-game interface would do as a template here, and a placement's own
  // object is at hand.
  entry.MiniGameInformer = Placement(1)->GameObject();
  City()->CommandStartMiniGame(entry);
  EXPECT_FALSE(City()->MinigameController());
  EXPECT_TRUE(Logged("does not implement ICitylifeMinigameInformer"));
}

TEST_F(CityControllerTest, AStoryPlaysInTheLanguageElseInEnglish) {
  struct Case {
    const char* language;
    bool main;
    std::vector<std::string> clips;
  };
  // German has its own story, while French has none and falls back to the English clip. A random
  // story may be either of two, so the check accepts both names instead of fixing the draw.
  const Case cases[] = {
      {"English", true, {"ExcavatorMain"}},
      {"German", true, {"ExcavatorGermanMain"}},
      {"French", true, {"ExcavatorMain"}},
      {"English", false, {"ExcavatorRandom1", "ExcavatorRandom2"}},
  };
  Prepare(true, kTutorialDone);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.main ? " main" : " random"));
    Localizator::SetCurrentLanguage(Localizator::GetLanguage(c.language));
    // The story before is still playing here, so each call must also replace the clip of the last
    // one.
    City()->PlayStory(state->Config()->MiniGames[0], c.main);
    ASSERT_TRUE(StorySource()->Clip());
    EXPECT_TRUE(StorySource()->IsPlaying());
    EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), StorySource()->Clip()->Name()),
              c.clips.end())
        << StorySource()->Clip()->Name();
  }
  City()->StopStory();
  EXPECT_FALSE(StorySource()->IsPlaying());
}

TEST_F(CityControllerTest, NoStoryForTheLanguageNorEnglishIsLoggedAndPlaysNone) {
  Prepare(true, kTutorialDone);
  Start();
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("French"));
  // A copy, so that removing the English story leaves the city's own configuration as it was.
  MiniGameConfig entry = state->Config()->MiniGames[0];
  entry.LocalizedStories.erase(entry.LocalizedStories.begin());  // English gone, German left
  City()->PlayStory(entry, true);
  // German is still in the list, but it must not stand in for French: English is the one fallback.
  EXPECT_TRUE(Logged("nor in English; it plays none"));
  EXPECT_FALSE(StorySource()->IsPlaying());
}

TEST_F(CityControllerTest, AMissingStoryClipIsLoggedAndPlaysNone) {
  Prepare(true, kTutorialDone);
  Start();
  MiniGameConfig entry = state->Config()->MiniGames[0];
  // The entry exists but its clip points at no file, a different failure from having no story for
  // the language. It has to be logged with the path and leave the source silent.
  entry.LocalizedStories[0].MainStory = LocalizedMiniGameStorySettings::Clip(
      "Assets/AssetBundle/Citylife/Stories/Nowhere.wav", "", "citylife-content");
  City()->PlayStory(entry, true);
  EXPECT_TRUE(Logged("The story clip Assets/AssetBundle/Citylife/Stories/Nowhere.wav is missing"));
  EXPECT_FALSE(StorySource()->IsPlaying());
}

TEST_F(CityControllerTest, AMissingConfigurationIsLoggedAndGoesBackToTheMenu) {
  Prepare(false, kTutorialDone, R"({"Rows":[{"LevelId":0,"Data":{"WasUsed":true}}]})");
  // Taken before the start, so the last check can show that a failed start leaves the child's
  // saved placements exactly as they were.
  const std::string levels = LevelsFile();
  Start();
  StepSeconds(1.0f);
  // Exactly one error: a start tried again on later frames would log it again within this second.
  EXPECT_EQ(CountLog("The city game has no configuration", Platform::LogType::Error), 1);
  EXPECT_TRUE(MenuIsNext());
  EXPECT_FALSE(state->Controller());
  EXPECT_EQ(LevelsFile(), levels);
}

TEST_F(CityControllerTest, ACorruptStateSaveIsKeptAsideAndThePlacementsAreUntouched) {
  const std::string levels = R"({"Rows":[{"LevelId":1,"Data":{"WasUsed":true}}]})";
  Prepare(true, "{not json", levels);
  Start();
  ASSERT_TRUE(City());
  // The unreadable state is replaced by a fresh one, so the first-time hint comes back. The
  // unreadable file is kept under another name and not overwritten.
  EXPECT_TRUE(Logged("Starting tutorial")) << "a fresh state record";
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "citylife.json.corrupt"));
  EXPECT_TRUE(Record(1)->WasUsed);
  // Stopping comes first so that anything written on the way out is part of the comparison. The
  // placements have a save of their own, which must not suffer from the damaged one.
  Stop();
  EXPECT_EQ(LevelsFile(), levels);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::Testing
