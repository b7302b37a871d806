// The rocket game's screen flow over stand-in screens: the first start, the planets' order and
// the mission, a won flight's progress and reward, the fade around every change of screen, the
// music, and leaving the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/rocket/IZorbitNeighbours.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "tests/games/rocket/ZorbitFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Strings = std::vector<std::string>;

// Steps the real screen flow through fake screens by calling the actions a player's taps would
// raise. The fakes write their calls into a journal, and taking it also empties it, so a check
// covers just the calls since the last one. Changing a screen needs a strict order: an action
// starts the fade, Fade lets it cover the screen and the swap happen, CreateView stands for the
// new window being ready, and a second Fade uncovers it. Saves are given as JSON text and read
// back from their files.
class ZorbitFlowTest : public ZorbitTest {
 protected:
  template <class T>
  T& Screen(const std::shared_ptr<T>& held) {
    EXPECT_TRUE(held);
    return *held;
  }
  // This and the four accessors below are for use while their screen is open: the controller is
  // dereferenced unchecked, and one of another type makes the cast throw.
  FakeMap& Map() { return dynamic_cast<FakeMap&>(*Flow()->MapController()); }
  FakeHangar& Hangar() { return dynamic_cast<FakeHangar&>(*Flow()->HangarController()); }
  FakeFlight& FlightScreen() { return dynamic_cast<FakeFlight&>(*Flow()->FlightController()); }
  FakeLanding& Landing() { return dynamic_cast<FakeLanding&>(*Flow()->LandingController()); }
  FakeLaunching& Launching() {
    return dynamic_cast<FakeLaunching&>(*Flow()->LaunchingController());
  }
  bool Covered() const { return AppContext::UI()->IsFadedIn(); }

  // From the map: a tap on the planet, the hangar built and its window made.
  void OpenHangar(std::int32_t planet) {
    // The planet must already be available, because a tap on a locked one leaves the map open and
    // there would be no hangar to fetch.
    Map().OnLevelClicked(Planet(planet));
    Fade();
    Hangar().CreateView();
    Fade();
  }
  // From the hangar: the rocket, the launch and the flight, each window made.
  void FlyOff() {
    // One part of each kind, taken from those that are unlocked from the start.
    Hangar().OnRocketCompleteAction({Part("TopA"), Part("MidA"), Part("BotA")});
    Fade();
    Launching().CreateView();
    // The launch has no result of its own; closing it is what leads on to the flight.
    Launching().OnCloseClickedAction();
    Fade();
    FlightScreen().CreateView();
    Fade();
  }
};

TEST_F(ZorbitFlowTest, AFreshSaveOpensTheTutorialHangarOnTheFirstPlanet) {
  Prepare();
  Start();
  ASSERT_TRUE(Flow());
  EXPECT_EQ(FindZorbitNeighbours()->RunningFlow(), Flow());
  EXPECT_EQ(TakeJournal(),
            (Strings{"hangar.Initialize", "hangar.InitView", "hangar.Init tutorial Planet1Level"}));
  EXPECT_EQ(Flow()->Level(), Planet(1));
  EXPECT_EQ(Flow()->MissionId(), 1);
  // With no save the first start counts as session 1, and the next check shows that it is already
  // written to the file at this point.
  EXPECT_EQ(StateData()->Session, 1);
  EXPECT_NE(StateFile().find("\"Session\":1"), std::string::npos) << StateFile();
  // Only the open parts are unlocked.
  for (const char* name : {"TopA", "MidA", "BotA"}) EXPECT_TRUE(Part(name)->Unlocked()) << name;
  // The other parts stay locked until a mission gives them as a reward.
  for (const char* name : {"TopB", "MidB", "BotB"}) EXPECT_FALSE(Part(name)->Unlocked()) << name;
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ZorbitFlowTest, AFinishedTutorialOrACompletedMissionOpensTheMap) {
  // Either condition must be enough alone: the first pass has a finished tutorial and no completed
  // mission, the second the reverse.
  for (const bool tutorialDone : {true, false}) {
    SCOPED_TRACE(tutorialDone);
    // The test framework sets up only once per test, so the second pass gets its fresh state by
    // tearing down and setting up by hand.
    TearDown();
    SetUp();
    Prepare(true, tutorialDone ? R"({"Session": 3, "IsTutorialCompleted": true})" : "",
            tutorialDone ? "" : R"({"Rows": [{"LevelId": 2, "Data": {"CompletedCount": 1}}]})");
    Start();
    const Strings journal = TakeJournal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "map.Initialize");
    // The saved 3 becomes 4, while the pass without a saved state starts at 1.
    EXPECT_EQ(StateData()->Session, tutorialDone ? 4 : 1);
  }
}

// The planets as PrepareMapLevels leaves them, for counts of completed missions (planet 1 has
// two missions, planet 2 one, planet 3 two).
TEST_F(ZorbitFlowTest, PlanetsOpenInOrderAndTheMissionIsTheFirstNeverCompleted) {
  struct Case {
    std::vector<std::int32_t> counts;
    std::vector<bool> available;
    std::vector<bool> selected;
    std::int32_t mission;
  };
  // The counts are completed missions per planet. With 1, 0, 0 planet 2 opens because planet 1 has
  // one completed, planet 3 stays locked behind planet 2, and the mission moves to planet 2
  // although planet 1 has a second one left.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {true, false, false}, {true, false, false}, 1},
      {{1, 0, 0}, {true, true, false}, {false, true, false}, 2},
      {{2, 1, 0}, {true, true, true}, {false, false, true}, 3},
      // A damaged save's negative count is no completed mission.
      {{-4, 0, 0}, {true, false, false}, {true, false, false}, 1},
      // Every planet started: the one open planet with missions left.
      {{2, 1, 1}, {true, true, true}, {false, false, true}, 3},
      // Nothing left anywhere: no planet marked, the mission stays the previous one.
      {{2, 1, 2}, {true, true, true}, {false, false, false}, 3},
  };
  // One flow serves the whole table, so the order of the cases matters: the last one expects
  // mission 3 to be left over from the case before it.
  Prepare();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.counts));
    SetCompleted(c.counts);
    Flow()->PrepareMapLevels();
    // Planet ids start at 1 and the expected lists at 0.
    for (std::int32_t id = 1; id <= 3; ++id) {
      EXPECT_EQ(Planet(id)->Available(), c.available[id - 1]) << id;
      EXPECT_EQ(Planet(id)->Selected(), c.selected[id - 1]) << id;
    }
    EXPECT_EQ(Flow()->MissionId(), c.mission);
  }
}

TEST_F(ZorbitFlowTest, WhenAllWereStartedTheMissionIsDrawnAmongThePlanetsWithMissionsLeft) {
  Prepare();
  Start();
  // Planet 2 has just one mission and it is done, which leaves planets 1 and 3 with one more each.
  SetCompleted({1, 1, 1});  // candidates: planets 1 and 3
  // The draw is an index into the planets left: 0 gives planet 1 and 1 gives planet 3, not planet
  // 2.
  for (const auto& [draw, mission] : std::vector<std::pair<int, int>>{{0, 1}, {1, 3}}) {
    Platform::Random::Script({draw});
    Flow()->PrepareMapLevels();
    EXPECT_EQ(Flow()->MissionId(), mission);
    EXPECT_TRUE(Planet(mission)->Selected());
  }
  // Drops any scripted value not used, so that it can't steer a later test.
  Platform::Random::ClearScript();
}

TEST_F(ZorbitFlowTest, WinningTheMissionCountsItUnlocksItsRewardAndOpensTheNextPlanet) {
  Prepare(true, R"({"IsTutorialCompleted": true})");
  Start();
  Fade();
  Map().CreateView();
  Fade();
  OpenHangar(1);
  FlyOff();
  // Empties the journal of the way here, so the check after the win sees only what the win caused.
  TakeJournal();

  FlightScreen().OnWinAction();
  // Checked before any fade: the count, the reward and both files are updated as soon as the win
  // is reported, so progress doesn't depend on the landing screen being reached.
  EXPECT_EQ(Record(1)->CompletedCount, 1);
  EXPECT_TRUE(Record(1)->Complited);
  EXPECT_NE(LevelsFile().find("\"CompletedCount\":1"), std::string::npos) << LevelsFile();
  EXPECT_TRUE(Part("TopB")->Unlocked());
  EXPECT_TRUE(Flow()->IsNewPart("TopB"));
  EXPECT_NE(StateFile().find("TopB"), std::string::npos);
  // The swap happens under cover. The flight is destroyed before the landing is made, and the
  // landing gets its reward before its window.
  Fade();
  EXPECT_EQ(TakeJournal(), (Strings{"flight.Destroy", "landing.Initialize", "landing.Init TopB",
                                    "landing.InitView"}));
  EXPECT_EQ(Flow()->GetLevelReward(), Part("TopB"));

  Landing().CreateView();
  Landing().OnCloseClickedAction();
  Fade();
  // One completed mission on planet 1 is enough to open planet 2, and its mission becomes the
  // current one.
  EXPECT_TRUE(Planet(2)->Available());
  EXPECT_EQ(Flow()->MissionId(), 2);
  // The hangar clears the mark once it showed the part.
  Flow()->RemoveFromNewPart("TopB");
  // The mark must leave the saved file as well as memory, or the part would be shown as new again
  // after a restart.
  EXPECT_FALSE(Flow()->IsNewPart("TopB"));
  EXPECT_EQ(StateFile().find("TopB"), std::string::npos) << StateFile();
}

TEST_F(ZorbitFlowTest, ANonMissionWinCountsNothingShowsNoRewardAndMarksTheLatestPartAgain) {
  Prepare(true, R"({"IsTutorialCompleted": true})",
          R"({"Rows": [{"LevelId": 1, "Data": {"CompletedCount": 1, "Complited": true}}]})");
  Start();
  Fade();
  Map().CreateView();
  Fade();
  // The save has planet 1 completed once, so the mission is now planet 2. That makes the flight to
  // planet 1 below a win outside the mission.
  ASSERT_EQ(Flow()->MissionId(), 2);
  // The part was earned in an earlier session and is not marked at first, so the mark found after
  // the win can only come from that win.
  EXPECT_FALSE(Flow()->IsNewPart("TopB"));
  OpenHangar(1);
  FlyOff();
  FlightScreen().OnWinAction();
  Fade();
  // The count stays 1 although planet 1 has a second mission to fly.
  EXPECT_EQ(Record(1)->CompletedCount, 1);
  EXPECT_FALSE(Flow()->GetLevelReward());
  EXPECT_TRUE(Flow()->IsNewPart("TopB"));
  const Strings journal = TakeJournal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "landing.Init no reward"), journal.end());
}

TEST_F(ZorbitFlowTest, ScreensSwapOnlyOnceTheScreenIsCoveredAndUncoverWhenTheWindowExists) {
  Prepare(true, R"({"IsTutorialCompleted": true})");
  Start();
  // The map is made and given its content at once, but its window waits until the screen is
  // covered.
  EXPECT_EQ(TakeJournal(), (Strings{"map.Initialize", "map.Init MapContent 5"}));
  Fade();
  EXPECT_EQ(TakeJournal(), (Strings{"map.InitView"}));
  // Still covered after the fade: the cover lifts only when the new window reports that it exists.
  EXPECT_TRUE(Covered());
  Map().CreateView();
  Fade();
  EXPECT_FALSE(Covered());

  // A locked planet: its sounds, and the map stays.
  Map().OnLevelClicked(Planet(2));
  Fade();
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_FALSE(Covered());

  Map().OnLevelClicked(Planet(1));
  // A single frame is too short for the fade to cover the screen, so the old map must still be
  // untouched.
  Step();
  EXPECT_TRUE(TakeJournal().empty()) << "nothing changes while the fade covers the screen";
  Fade();
  EXPECT_EQ(TakeJournal(), (Strings{"map.Destroy", "hangar.Initialize", "hangar.InitView",
                                    "hangar.Init Planet1Level"}));
  EXPECT_TRUE(Covered());
  Hangar().CreateView();
  Fade();
  EXPECT_FALSE(Covered());

  // Going back takes the same covered path, and the map is built anew instead of being kept behind
  // the hangar.
  Hangar().OnCloseClickedAction();
  Fade();
  EXPECT_EQ(TakeJournal(),
            (Strings{"hangar.Destroy", "map.Initialize", "map.Init MapContent 5", "map.InitView"}));
}

TEST_F(ZorbitFlowTest, EachScreenHasItsSkyAndItsMusicAndTheSameClipPlaysOn) {
  Prepare(true, R"({"IsTutorialCompleted": true})");
  Start();
  Fade();
  Map().CreateView();
  Fade();
  const auto sky = [] { return Platform::RenderSettings::Skybox(); };
  ASSERT_TRUE(sky());
  // Kept to compare with later: the hangar must leave this very sky in place and the flight must
  // replace it.
  const auto mapSky = sky();
  EXPECT_EQ(CountLog("PlayMusic: "), 1);
  // This handle belongs to the map's track and is held on to, so the test can see that track stop
  // once the flight has its own.
  const auto theme = Flow()->MusicInfo();
  EXPECT_TRUE(theme.IsPlaying());

  OpenHangar(1);
  EXPECT_EQ(CountLog("PlayMusic: "), 1) << "the hangar's clip is the map's: it plays on";
  EXPECT_EQ(sky(), mapSky) << "the hangar keeps the sky";
  FlyOff();
  // Two more starts than in the hangar: one for the launch and one for the flight.
  EXPECT_EQ(CountLog("PlayMusic: "), 3);
  EXPECT_NE(sky(), mapSky);
  EXPECT_FALSE(theme.IsPlaying());
  EXPECT_EQ(sky(), state->Config()->SkyboxFlight());

  // Around a fact the flight lowers the music and brings it back.
  Flow()->ChangeMusicVolume(0.2f, 0.5f);
  // A little longer than the 0.5 s change, so the volume has arrived at 0.2 when it is read.
  StepSeconds(0.6f);
  EXPECT_NEAR(Flow()->MusicInfo().Source()->Volume(), 0.2f, 1e-3f);
}

TEST_F(ZorbitFlowTest, LeavingFromTheMapRestoresTheSkyAndGoesBackToTheMenu) {
  Prepare(true, R"({"IsTutorialCompleted": true})");
  // A sky from before the game, set before Start, because the flow has to put back whatever it
  // found there.
  const auto before = Platform::Material::Create(Platform::Shader::Find("Skybox/Cubemap"));
  Platform::RenderSettings::SetSkybox(before);
  Start();
  Fade();
  Map().CreateView();
  Fade();
  Map().OnCloseClicked();
  StepSeconds(2.0f);
  EXPECT_TRUE(MenuIsNext());
  EXPECT_EQ(Platform::RenderSettings::Skybox(), before);
  // The neighbours must no longer hand out a flow that has ended.
  EXPECT_FALSE(FindZorbitNeighbours()->RunningFlow());
  const Strings journal = TakeJournal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "map.Destroy"), journal.end());
}

TEST_F(ZorbitFlowTest, WithoutAConfigurationTheGameLogsOnceAndGoesBackLeavingTheSaves) {
  const std::string save = R"({"Session": 7, "IsTutorialCompleted": true})";
  Prepare(false, save);
  Start();
  StepSeconds(2.0f);
  EXPECT_EQ(CountLog("no configuration", Platform::LogType::Error), 1);
  EXPECT_TRUE(MenuIsNext());
  // The file must match the given text exactly. A start that got through would have raised the
  // session from 7 to 8.
  EXPECT_EQ(StateFile(), save);
}

TEST_F(ZorbitFlowTest, CorruptSavesAreKeptAsideAndTheGameStartsAfresh) {
  // The state is cut off in the middle of a key and the levels are no JSON at all, so both files
  // fail to load.
  Prepare(true, "{\"Session\": 4, \"IsTut", "[[[");
  Start();
  // One error for each of the two files; the first failure must not keep the second file from
  // being handled.
  EXPECT_EQ(CountLog("Error create from file", Platform::LogType::Error), 2);
  ASSERT_TRUE(Flow());
  EXPECT_TRUE(Flow()->IsTutorial());
  EXPECT_EQ(StateData()->Session, 1);
  std::ifstream kept(DataFolder() / "space.json.corrupt");
  // The copy set aside has to hold the damaged text unchanged, so that nothing of the player's
  // data is lost when the game starts a new save.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"Session\": 4, \"IsTut");
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "space-levels.json.corrupt"));
}

// A configuration without one of its templates, skies or tracks: one logged error; a missing
// screen goes back to the menu, a missing sky or track leaves the screen without it.
TEST_F(ZorbitFlowTest, AMissingTemplateSkyOrTrackIsOneErrorAndANeutralResult) {
  struct Case {
    const char* field;
    const char* error;
    bool backToMenu;
  };
  const std::vector<Case> cases = {
      {"_mapInformerPrefab", "the configuration has no map template", true},
      {"_skyboxMap", "no skybox for this screen", false},
      {"_mapMusic", "no music for this screen", false},
  };
  const std::string save = R"({"IsTutorialCompleted": true})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TearDown();
    SetUp();
    // The last argument names the one configuration field to leave out, so a case has a single
    // thing missing.
    Prepare(true, save, {}, {c.field});
    Start();
    StepSeconds(2.0f);
    EXPECT_EQ(CountLog(c.error, Platform::LogType::Error), 1);
    EXPECT_EQ(MenuIsNext(), c.backToMenu);
    // Without a sky or a track the map must still be open, so only the first case may end in the
    // menu.
    if (!c.backToMenu) {
      EXPECT_TRUE(Flow()->MapController());
    }
    // The save has no session number, so this start counts as 1, even in the case that goes back
    // to the menu.
    EXPECT_EQ(StateData()->Session, 1);
    EXPECT_TRUE(StateData()->IsTutorialCompleted) << "the save is kept";
  }
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
