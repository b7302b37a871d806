// The band controller's flow over a configuration without stages or musicians: the opening
// melody, experience and level-ups with their save, the next melody after a success or a
// failure, repeat mode on another location, a learning-plan run that keeps the child's progress,
// the pause and the stage template that is missing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/band/flow/RockbandController.h"
#include "platform/engine/Time.h"
#include "tests/games/band/BandFixture.h"

namespace Velmoor::App::Rockband::Testing {
namespace {

using nlohmann::json;

// Start builds the configuration, save and game state, after which the controller exists but no
// level runs until ApplyGameState or StartLevel is called. Calling Start again replaces all three.
// Level and Melody return the configuration's own objects, so comparisons check identity, not
// equal content.
class RockbandControllerTest : public BandTest {
 protected:
  void Start(std::vector<LocationSpec> locations, const std::string& save = {}) {
    config = MakeConfig(locations);
    game = MakeGame(config, MakeStorage(save));
    controller = game->Controller();
  }
  // Both indices are zero-based while names count from 1, so Level(1, 0) is "Club1" in a Garage
  // and Club setup.
  Platform::Ref<RockBandLevel> Level(std::size_t scene, std::size_t level) const {
    return config->SceneSettings()[scene].Levels()[level];
  }
  Platform::Ref<Sequence> Melody(std::size_t scene, std::size_t level, std::size_t melody) const {
    return Level(scene, level)->Sequences()[melody];
  }
  // A correct repetition as the concert reports it: experience, celebration, the end.
  void Solve() {
    // OnSequenceSuccess clears the current melody, so experience is conferred while it is still
    // set.
    controller->ConferExperience();
    controller->OnSequenceSuccess();
    controller->OnSequencePlayEnded(true, false);
  }
  // Parses the file on disk instead of the data in memory, so a change that was never saved fails
  // the test; a missing file makes the parse throw.
  json Saved() const { return json::parse(Read(SaveFile())); }

  Platform::Ref<RockBandConfig> config;
  std::shared_ptr<RockbandGameState> game;
  std::shared_ptr<RockbandController> controller;
};

TEST_F(RockbandControllerTest, ANewPlayerStartsTheFirstLevelOnItsFirstMelody) {
  Start({Location("Garage", 2), Location("Club", 2)});
  game->ApplyGameState(game->Data());
  EXPECT_EQ(controller->PlayerLevel(), 1);
  EXPECT_EQ(controller->CurrentSceneName(), "Garage");
  EXPECT_EQ(controller->CurrentLevel(), Level(0, 0));
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 0));
  EXPECT_EQ(controller->CurrentMelodyIndex(), 0);
  EXPECT_FALSE(controller->IsRerunMode());
  EXPECT_EQ(controller->DifficultyLevelSetting().ShowedInstrumentCount(), 1) << "global index 0";
  // The configuration has no stage prefab, so this message is expected, and the checks above show
  // that the flow went on without it.
  EXPECT_TRUE(ExpectLog("Can not find prefab for scene Garage"));
}

TEST_F(RockbandControllerTest, ReachingThePlayCountRaisesTheLevelAndTheNextLevelFollowsOnStage) {
  Start({Location("Garage", 2), Location("Club", 2)});
  game->ApplyGameState(game->Data());
  Solve();
  EXPECT_EQ(controller->PlayerExperience(), 1);
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 1)) << "the next unsolved one";
  EXPECT_EQ(Saved().at("Level"), 1);
  EXPECT_EQ(Saved().at("Experience"), 1);

  Solve();
  EXPECT_EQ(controller->PlayerLevel(), 2);
  // The second success reaches the play count of 2, which raises the level and starts experience
  // again from 0.
  EXPECT_EQ(controller->PlayerExperience(), 0);
  EXPECT_FALSE(controller->IsStageCompleted());
  EXPECT_EQ(controller->CurrentLevel(), Level(0, 1));
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 1, 0));
  EXPECT_EQ(controller->CurrentSceneName(), "Garage");
  // Garage2 has global index 1, and the difficulty entry at index i holds i + 1.
  EXPECT_EQ(controller->DifficultyLevelSetting().ShowedInstrumentCount(), 2);
  const json saved = Saved();
  EXPECT_EQ(saved.at("Level"), 2);
  EXPECT_EQ(saved.at("Experience"), 0);
  EXPECT_EQ(saved.at("LevelDatas").at(0).at("GuessedMelodies"), json::array({0, 1}));
}

TEST_F(RockbandControllerTest, SolvingTheLastMelodyBeforeThePlayCountCompletesWithoutALevelUp) {
  // Two melodies but a play count of 3: solving both gives only 2 experience, so the level runs
  // out of unsolved melodies before a level-up is due.
  Start({{"Garage", {{{{0}, {1}}, 3}, {{{0}}, 1}}}});
  game->ApplyGameState(game->Data());
  controller->ConferExperience();
  controller->OnSequenceSuccess();
  controller->OnSequencePlayEnded(true, false);
  // The round stops here, before OnSequencePlayEnded, because completion must already be known
  // once the experience is conferred.
  controller->ConferExperience();
  EXPECT_TRUE(controller->IsStageCompleted());
  EXPECT_EQ(controller->PlayerLevel(), 1);
  EXPECT_EQ(controller->PlayerExperience(), 2);
}

TEST_F(RockbandControllerTest, AFailureRepeatsTheMelodyAndASuccessTakesTheNextUnsolved) {
  // A play count of 9 keeps these few successes from raising the level in the middle of the test.
  Start({{"Garage", {{{{0}, {1}, {0, 1}}, 9}}}});
  game->ApplyGameState(game->Data());
  controller->OnSequencePlayEnded(false, false);
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 0));
  Solve();
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 1));
  controller->OnSequencePlayEnded(false, false);
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 1));
  Solve();
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 2));
  // A melody solved before confers nothing: the concert does not call ConferExperience.
  controller->OnSequenceSuccess();
  controller->OnSequencePlayEnded(true, false);
  // Three successes were played, but only the two that went through Solve conferred experience.
  EXPECT_EQ(controller->PlayerExperience(), 2);
  ASSERT_TRUE(controller->CurrentSequence());
}

TEST_F(RockbandControllerTest, ALevelOfOneMelodyKeepsIt) {
  Start({{"Garage", {{{{0, 1}}, 5}}}});
  game->ApplyGameState(game->Data());
  Solve();
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 0));
  // With a single melody, leaving out the one just played would leave nothing to draw, so the same
  // one has to come back.
  controller->SetRandomSequence();
  EXPECT_EQ(controller->CurrentSequence(), Melody(0, 0, 0));
  EXPECT_EQ(controller->CurrentMelodyIndex(), 0);
}

// Once every melody of the level is solved the next one is drawn at random, in progress and in
// repeat mode; the success clears the current melody before the draw, which must still skip the
// melody just played.
TEST_F(RockbandControllerTest, ARandomNextMelodyIsNeverTheOneJustPlayed) {
  for (const bool repeat : {false, true}) {
    // The save marks all three melodies as guessed, so no unsolved one is left to take precedence
    // over the random draw.
    Start({{"Garage", {{{{0}, {1}, {0, 1}}, 99}}}},
          R"({"Level": 1, "Experience": 0,
              "LevelDatas": [{"LevelName": "Garage1", "GuessedMelodies": [0, 1, 2]}]})");
    game->ApplyGameState(game->Data());
    // The true argument asks for repeat mode, -1 names no particular melody and nullptr means no
    // result callback.
    if (repeat) controller->StartLevel("Garage", Level(0, 0), true, -1, nullptr);
    ASSERT_TRUE(controller->CurrentSequence());
    // If the melody just played were allowed in an even draw of three, 30 rounds without a repeat
    // would have a chance of (2/3)^30, about 5 in a million.
    for (int round = 0; round < 30; ++round) {
      const Platform::Ref<Sequence> played = controller->CurrentSequence();
      controller->OnSequenceSuccess();
      controller->OnSequencePlayEnded(true, false);
      ASSERT_TRUE(controller->CurrentSequence()) << repeat;
      EXPECT_NE(controller->CurrentSequence(), played) << (repeat ? "repeat" : "progress")
                                                       << " mode, round " << round;
      // The index has to follow the newly drawn melody, since the success cleared the previous
      // one.
      EXPECT_EQ(controller->CurrentMelodyIndex(),
                controller->CurrentLevel()->IndexOf(controller->CurrentSequence()));
    }
  }
}

TEST_F(RockbandControllerTest, AnotherLocationIsReplayedUnsolvedMelodiesFirst) {
  // Player level 2 puts the progress on Garage2, so Club is another location; its melody 0 is
  // already guessed, which leaves melody 1 to come first.
  Start({Location("Garage", 2), Location("Club", 2)},
        R"({"Level": 2, "Experience": 1, "IsRememberMusicianTipped": true,
            "LevelDatas": [{"LevelName": "Club1", "GuessedMelodies": [0]}]})");
  game->ApplyGameState(game->Data());
  controller->CommandStartLevel("Club", -1);
  EXPECT_TRUE(controller->IsRerunMode());
  EXPECT_EQ(controller->CurrentLevel(), Level(1, 0));
  EXPECT_EQ(controller->CurrentSequence(), Melody(1, 0, 1));

  // A melody index runs over the whole location.
  controller->CommandStartLevel("Club", 3);
  EXPECT_EQ(controller->CurrentLevel(), Level(1, 1));
  EXPECT_EQ(controller->CurrentSequence(), Melody(1, 1, 1));

  // The progress location starts the progress level.
  controller->CommandStartLevel("Garage", 3);
  EXPECT_FALSE(controller->IsRerunMode());
  EXPECT_EQ(controller->CurrentLevel(), Level(0, 1));
}

TEST_F(RockbandControllerTest, ALearningPlanRunRecordsItsMelodyButKeepsTheChildsProgress) {
  Start({Location("Garage", 2), Location("Club", 2)},
        R"({"Level": 2, "Experience": 1, "LevelDatas": []})");
  std::vector<bool> results;
  // The melody index covers the whole location here too, so 3 selects melody 1 of Club2.
  game->StartLevel(Level(1, 1), 3, [&results](bool won) { results.push_back(won); });
  EXPECT_TRUE(controller->IsLearningPlanRun());
  EXPECT_EQ(controller->CurrentSequence(), Melody(1, 1, 1));
  Solve();
  EXPECT_EQ(results, std::vector<bool>{true});
  const json saved = Saved();
  // Solve conferred experience, yet level and experience stay at the child's 2 and 1; only the
  // guessed melody is added, under its own level's name.
  EXPECT_EQ(saved.at("Level"), 2);
  EXPECT_EQ(saved.at("Experience"), 1);
  EXPECT_EQ(saved.at("LevelDatas").at(0).at("LevelName"), "Club2");
  EXPECT_EQ(saved.at("LevelDatas").at(0).at("GuessedMelodies"), json::array({1}));

  game->StartLevel(Level(1, 0), 0, [&results](bool won) { results.push_back(won); });
  // Leaving for the map before the melody ends still answers the callback, so a run does not end
  // without a result.
  controller->CommandEnterMap(std::nullopt);
  EXPECT_EQ(results, (std::vector<bool>{true, false})) << "back reports false";
}

TEST_F(RockbandControllerTest, LeavingTheStageWhilePausedGivesTimeBack) {
  Start({Location("Garage", 2)});
  game->ApplyGameState(game->Data());
  controller->CommandPauseGame();
  EXPECT_TRUE(controller->IsPaused());
  EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
  // The same command toggles: this second call resumes, and the third pauses again so that leaving
  // has a pause to undo.
  controller->CommandPauseGame();
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
  controller->CommandPauseGame();
  controller->CommandEnterMap(std::nullopt);
  EXPECT_FALSE(controller->IsPaused());
  // The time scale is global, so a zero left behind would hold up whatever runs after the stage.
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
}

TEST_F(RockbandControllerTest, FinishingALocationLeavesItsStage) {
  // Garage has one level with play count 1, so a single Solve reaches player level 2, which is
  // already Club1.
  Start({{"Garage", {{{{0}}, 1}}}, Location("Club", 2)});
  game->ApplyGameState(game->Data());
  Solve();
  EXPECT_EQ(controller->PlayerLevel(), 2);
  // No level is current because the next one belongs to another location; the new level is saved
  // all the same.
  EXPECT_FALSE(controller->CurrentLevel()) << "the map opens naming Garage";
  EXPECT_EQ(Saved().at("Level"), 2);
}

}  // namespace
}  // namespace Velmoor::App::Rockband::Testing
