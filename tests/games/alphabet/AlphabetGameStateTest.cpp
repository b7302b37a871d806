// The alphabet game's state on the real asset manager and preferences store: where a visit
// starts, the letters' records as objects are solved and letters reset, the learning plan's
// letter step, leaving, and a common bundle, configuration or letter list that is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/engine/SceneManager.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/app/levels/NavigationPanel.h"
#include "tests/games/alphabet/AlphabetStateFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

// A menu launch must select a letter, count its start and load the scene without any further call
// from the test. The list index and the letter id differ: index 1 in the strip is the second
// letter, B, whose id is 2.
TEST_F(AlphabetStateTest, TheMenuLaunchStartsTheFirstLetterInTheGameScene) {
  Prepare(ThreeLetters());
  const auto state = Start();
  ASSERT_TRUE(state->ContentCommonBundleConfig());
  ASSERT_EQ(state->Levels().size(), 2u) << "the English letters only";
  ASSERT_TRUE(state->CurrentLevel());
  EXPECT_EQ(state->CurrentLevel()->ID(), 1);
  EXPECT_EQ(Record(1)->LevelStartCount, 1u);
  EXPECT_TRUE(state->ViewController());
  const Platform::Scene scene = Platform::SceneManager::GetSceneByName("ABC-Scene");
  ASSERT_TRUE(scene.IsLoaded());
  EXPECT_EQ(state->AlphabetGameScene(), scene);
  EXPECT_EQ(scene.RootCount(), 1) << "the camera";
  // The strip names each item after its letter.
  const auto strip = state->NavigationPanel();
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->Items->Count(), 2);
  EXPECT_EQ(strip->Items->GetByIndex(1)->Name->Value(), std::optional<std::string>("B"));
  // The level flow may miss templates this small configuration lacks; the state misses nothing.
  EXPECT_EQ(CountLog("AlphabetGameState", Platform::LogType::Error), 0);
}

// The choice goes by list order, not by the latest progress. With only letter 2 completed the
// visit still opens letter 1, and with both completed there is no open letter left, so it falls
// back to the first.
TEST_F(AlphabetStateTest, TheFirstLetterNotCompletedOpensAndTheFirstWhenAllAre) {
  Prepare(ThreeLetters());
  struct Case {
    std::vector<std::int32_t> completed;
    std::int32_t opened;
  };
  for (const Case& c : {Case{{}, 1}, Case{{1}, 2}, Case{{2}, 1}, Case{{1, 2}, 1}}) {
    // Records outlive a visit, so the flags left by the previous case are cleared for all three
    // letters before this case sets its own.
    for (const std::int32_t id : {1, 2, 3}) Record(id)->Complited = false;
    for (const std::int32_t id : c.completed) Record(id)->Complited = true;
    Records()->FlushBuffers();
    const auto state = Start();
    ASSERT_TRUE(state->CurrentLevel()) << c.completed.size();
    EXPECT_EQ(state->CurrentLevel()->ID(), c.opened) << c.completed.size();
    EXPECT_EQ(state->GetLastNotCompletedLevelSequentialID()->ID(), c.opened);
    // The game's bundles leave memory a little after the visit, as they do behind the menu.
    machine->StopAndClear();
    Step(10);
  }
  // The four cases open letters 1, 2, 1 and 1, which gives three starts for letter 1 and one for
  // letter 2. Resetting Complited between cases does not touch these counts.
  EXPECT_EQ(Record(1)->LevelStartCount + Record(2)->LevelStartCount, 4u) << "one start a visit";
}

// Follows letter B from no solved object to completion, counting the flushes to show which events
// write to the store. Solving an object for the first time writes once; a repeat, or an event
// after completion, writes nothing.
TEST_F(AlphabetStateTest, SolvedObjectsAreRecordedOnceAndTheLastCompletesTheLetter) {
  Prepare(ThreeLetters());
  Record(1)->Complited = true;  // the visit opens B, of objects 21 and 22
  const auto state = Start();
  ASSERT_EQ(state->CurrentLevel()->ID(), 2);
  int flushes = 0;
  const Base::Subscription counted = Records()->Flushed().Subscribe([&] { ++flushes; });
  const auto strip = state->NavigationPanel();
  ASSERT_TRUE(strip);
  // Items are fetched by position, so 1 is B, the second English letter.
  const auto item = strip->Items->GetByIndex(1);
  auto& solved = state->ViewController()->ObjectMiniGameSolved();

  // The objects are solved in the reverse of their listed order, which shows that the record keeps
  // the order of solving and that completion does not depend on it.
  solved.Raise(22);
  EXPECT_EQ(Record(2)->PlayedSampleIds, (std::vector<std::int32_t>{22}));
  EXPECT_FALSE(Record(2)->Complited);
  EXPECT_EQ(flushes, 1);
  solved.Raise(22);
  EXPECT_EQ(flushes, 1) << "a recorded id writes nothing";
  EXPECT_EQ(item->State->Value(), ItemState::Available);
  // B has two objects, so this second id completes the letter. The id and the completed flag go
  // out in a single flush, which takes the count from 1 to 2.
  solved.Raise(21);
  EXPECT_EQ(Record(2)->PlayedSampleIds, (std::vector<std::int32_t>{22, 21}));
  EXPECT_TRUE(Record(2)->Complited);
  EXPECT_EQ(flushes, 2);
  EXPECT_EQ(item->State->Value(), ItemState::Completed) << "the strip item at once";

  // A completed letter's list stays as it is.
  solved.Raise(99);
  // Id 99 belongs to no object of B, yet the list and the flush count both stay at two.
  EXPECT_EQ(Record(2)->PlayedSampleIds, (std::vector<std::int32_t>{22, 21}));
  EXPECT_EQ(flushes, 2);
  EXPECT_TRUE(state->IsAllSamplesPlayed(2));
  EXPECT_FALSE(state->IsAllSamplesPlayed(1)) << "no object of A solved";
  EXPECT_FALSE(state->IsAllSamplesPlayed(42)) << "no such letter";
}

// A reset clears progress, meaning the solved objects and both completion flags. The mini-games
// already chosen for the letter and its start count must survive it.
TEST_F(AlphabetStateTest, AResetKeepsTheChosenMiniGames) {
  Prepare(ThreeLetters());
  const auto state = Start();
  const auto record = Record(1);
  record->LetterMinigameCompleted = true;
  record->SelectedStartMinigame = AlphabetLevelStartMinigame::Crane;
  record->ObjectMinigames =
      std::vector<SelectedMinigame>{{11, AlphabetLevelObjectMinigame::GuessSyllable}};
  // Letter A is completed by this one object, so the reset below starts from a finished letter.
  state->ViewController()->ObjectMiniGameSolved().Raise(11);
  ASSERT_TRUE(record->Complited);

  state->ViewController()->ObjectMiniGameReset().Raise();
  // Reloading drops what is held in memory, so the checks below see what the reset stored. The
  // record is fetched again for the same reason, instead of using the pointer taken before the
  // reload.
  Records()->LoadDataToCache();
  const auto stored = Record(1);
  EXPECT_FALSE(stored->PlayedSampleIds);
  EXPECT_FALSE(stored->Complited);
  EXPECT_FALSE(stored->LetterMinigameCompleted);
  EXPECT_EQ(stored->SelectedStartMinigame, AlphabetLevelStartMinigame::Crane);
  ASSERT_TRUE(stored->ObjectMinigames);
  EXPECT_EQ(stored->ObjectMinigames->size(), 1u);
  EXPECT_EQ(stored->LevelStartCount, 1u);
}

// The end of a story leaves the game only when the letter is completed as well. Object 21 alone is
// not enough; after 22 the letter is complete, and with no letter behind B the menu follows.
TEST_F(AlphabetStateTest, TheLastLettersStoryLeavesOnceTheLetterIsCompleted) {
  Prepare(ThreeLetters());
  Record(1)->Complited = true;
  const auto state = Start();
  ASSERT_EQ(state->CurrentLevel()->ID(), 2);
  auto& storyEnded = state->ViewController()->ObjectMiniGameStoryEnded();
  state->ViewController()->ObjectMiniGameSolved().Raise(21);
  // The solved event comes before the story's end for each object, so the record is already up to
  // date when the state decides whether to leave.
  storyEnded.Raise(21);
  StepSeconds(1.0f);
  EXPECT_FALSE(MenuIsNext()) << "B is not completed yet";
  state->ViewController()->ObjectMiniGameSolved().Raise(22);
  storyEnded.Raise(22);
  StepSeconds(1.0f);
  EXPECT_TRUE(MenuIsNext()) << "B is the last letter of the list";
}

// The letter and its controller are gone as soon as the event returns, while the scene change
// needs time. That is why the first two checks come before any step and the others after one.
TEST_F(AlphabetStateTest, BackFromTheLevelFlowEndsTheLetterAndGoesToTheMenu) {
  Prepare(ThreeLetters());
  const auto state = Start();
  state->ViewController()->BackToMainMenu().Raise();
  EXPECT_FALSE(state->CurrentLevel()) << "the letter's timed event ended";
  EXPECT_FALSE(state->HasController());
  StepSeconds(1.0f);
  EXPECT_TRUE(MenuIsNext());
  StepSeconds(1.0f);
  EXPECT_FALSE(Platform::SceneManager::GetSceneByName("ABC-Scene").IsLoaded())
      << "the game scene goes with the state";
}

// Under the learning plan the state waits for StartAlphabetGame and reports each step through the
// callback. One visit can run several steps, so the exits pile up in the vector: true for the
// finished letter, then false for the one left with back.
TEST_F(AlphabetStateTest, ThePlansLetterStepReportsCompletionAfterTheLetterAndBackAsNot) {
  Prepare(ThreeLetters());
  const auto state = Start(true);
  EXPECT_FALSE(state->CurrentLevel()) << "the plan starts the letter";
  std::vector<bool> exits;
  state->StartAlphabetGame(Level(2), std::nullopt,
                           [&](bool completed) { exits.push_back(completed); });
  ASSERT_TRUE(state->ViewController());
  EXPECT_EQ(state->CurrentLevel()->ID(), 2);
  EXPECT_FALSE(state->NavigationPanel()->GameObject()->ActiveSelf()) << "no strip in the plan";
  state->ViewController()->LetterMiniGameCompleted().Raise();
  // The callback has run by the time the event returns; no frame has to pass.
  EXPECT_EQ(exits, std::vector<bool>{true});
  EXPECT_FALSE(state->HasController()) << "closed once the letter is done";

  // The next step of the same visit, left with back.
  state->StartAlphabetGame(Level(2), std::nullopt,
                           [&](bool completed) { exits.push_back(completed); });
  state->ViewController()->BackToMainMenu().Raise();
  EXPECT_EQ(exits, (std::vector<bool>{true, false}));
  StepSeconds(1.0f);
  // Going back in a menu launch leads to the menu within the same second, so this wait is long
  // enough to show that a plan step does not.
  EXPECT_FALSE(MenuIsNext()) << "the plan decides where to go";
}

// One way for the start to fail. Each flag says whether that part is present, and what is also
// used as the test's name.
struct Failure {
  const char* what;
  bool commonBundle;
  bool config;
  bool englishLetters;
  const char* logged;
};

class AlphabetStateFailureTest : public AlphabetStateTest,
                                 public ::testing::WithParamInterface<Failure> {
 protected:
  // Returns the whole save file, or an empty string when it cannot be opened.
  std::string SaveText() const {
    std::ifstream in(content->SaveFilePath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_P(AlphabetStateFailureTest, WhatTheGameCannotRunWithoutIsLoggedAndTheMenuComesBack) {
  const Failure& c = GetParam();
  // Without English letters the list holds a single German one, so the letter list itself is not
  // empty but has nothing for the language in use.
  Prepare(c.englishLetters ? ThreeLetters() : std::vector<Letter>{{3, "C", 2, {31}, "German"}},
          c.commonBundle, c.config);
  // Puts a recognisable record in the save before the failing start, so the comparison at the end
  // has real content that a stray write could change.
  Record(3)->LevelStartCount = 4;
  Records()->FlushBuffers();
  const std::string stored = SaveText();
  const auto state = Start();
  EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
  EXPECT_FALSE(state->CurrentLevel());
  StepSeconds(1.0f);
  EXPECT_TRUE(MenuIsNext());
  EXPECT_EQ(SaveText(), stored) << "nothing stored is touched";
}

// Each row takes away exactly one thing, so the logged text can be tied to its cause. The names
// must stay unique and free of spaces, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Missing, AlphabetStateFailureTest,
    ::testing::Values(Failure{"NoCommonBundle", false, true, true, "No common bundle"},
                      Failure{"NoConfiguration", true, false, true, "No common configuration"},
                      Failure{"NoLetterInTheLanguage", true, true, false,
                              "No alphabet level for the language English"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.what); });

// For a step that names an object, the result reported on back depends on whether that object was
// solved. The first attempt gives false; the second, after 21 is solved, gives true, although B's
// other object is still open.
TEST_F(AlphabetStateTest, ThePlansObjectStepIsCompletedOnceItsObjectIsSolved) {
  Prepare(ThreeLetters());
  const auto state = Start(true);
  std::vector<bool> exits;
  const auto exit = [&](bool completed) { exits.push_back(completed); };
  state->StartAlphabetGame(Level(2), "B21", exit);
  state->ViewController()->BackToMainMenu().Raise();
  EXPECT_EQ(exits, std::vector<bool>{false}) << "back before the object is solved";

  state->StartAlphabetGame(Level(2), "B21", exit);
  state->ViewController()->ObjectMiniGameSolved().Raise(21);
  state->ViewController()->ObjectMiniGameStoryEnded().Raise(21);
  // Neither the solved event nor the story's end calls back, so the count is still 1 from the
  // first attempt.
  EXPECT_EQ(exits.size(), 1u) << "the level flow says when the step ends";
  state->ViewController()->BackToMainMenu().Raise();
  EXPECT_EQ(exits, (std::vector<bool>{false, true}));
  EXPECT_EQ(Record(2)->PlayedSampleIds, (std::vector<std::int32_t>{21}));
  // Both attempts count as a start of the letter, the one left early included.
  EXPECT_EQ(Record(2)->LevelStartCount, 2u);

  // A step whose letter could not be loaded ends at once; the next one plays.
  state->StartAlphabetGame(nullptr, std::nullopt, exit);
  // A null level calls the callback with false before StartAlphabetGame returns, so the plan is
  // not left waiting. The state stays usable, as the step after it shows.
  EXPECT_EQ(exits, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(ExpectLog("No alphabet level to start", Platform::LogType::Error));
  state->StartAlphabetGame(Level(1), std::nullopt, exit);
  EXPECT_EQ(state->CurrentLevel()->ID(), 1);
}

// The common bundle is there but its configuration is not. The step must still answer its
// callback, at once and with false, and leave no controller behind.
TEST_F(AlphabetStateTest, APlanStepWithoutItsConfigurationEndsAsNotCompleted) {
  Prepare(ThreeLetters(), true, false);
  const auto state = Start(true);
  std::vector<bool> exits;
  state->StartAlphabetGame(Level(1), std::nullopt,
                           [&](bool completed) { exits.push_back(completed); });
  EXPECT_EQ(exits, std::vector<bool>{false});
  EXPECT_FALSE(state->HasController());
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
