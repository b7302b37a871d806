/*
 * Drives the learning plan's state through whole visits with fake games and fake neighbours, and
 * checks the saved progress, the phases and what the state asks of the app. A visit begins with
 * Start(), which opens the map; StartLevel() then plays a level or waits for its bundles, and
 * Finish() ends it, with true to go on to the next level and false to go back to the map. The fake
 * neighbours count maps, overlays and windows, and hold the callbacks that the tests fire by hand.
 * The journal records the order in which the fake games start and stop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServicesUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanNeighbours.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/context/AppContext.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/menu/MenuState.h"
#include "tests/games/learningplan/PlanTest.h"
#include "tests/shell/learningplan/FakeGames.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

using LearningPlanGameStateTest = PlanTest;
using Phase = LearningPlanGameState::Phase;

TEST_F(LearningPlanGameStateTest, ANewSaveStartsAtTheFirstLevelWithTheMapOpen) {
  const auto state = Start();
  EXPECT_EQ(state->Descriptors().size(), 8u);
  EXPECT_EQ(state->Data().Level, 0);
  EXPECT_EQ(state->Data().CatPosition, 0);
  EXPECT_EQ(neighbours_->MapsOpened, 1);
  EXPECT_EQ(state->CurrentPhase(), Phase::OnMap);
  EXPECT_EQ(ILearningPlanState::Current(), state);
}

TEST_F(LearningPlanGameStateTest, ThePlanVisitRunsAsAGameContentDoes) {
  const auto state = Start();
  EXPECT_NE(state->StartTime, Base::DateTime()) << "the start time of the visit";
  EXPECT_FALSE(state->HasNewSaveForServer);
  state->StartLevel(plan_.Descriptor(0));
  // The flag is false before the level starts, so it is the start of a level that sets it and not
  // the opening of the map.
  EXPECT_TRUE(state->HasNewSaveForServer) << "the flushed progress goes to the server on stop";
  machine_->ScheduleState(std::make_shared<AlphaState>(), true);
  EXPECT_EQ(AppContext::PreviousContentState, state);
  // The static would otherwise hold this test's state after the test has ended and carry it into
  // the next one.
  AppContext::PreviousContentState = nullptr;
}

TEST_F(LearningPlanGameStateTest, CompletingALevelStartsTheNextAtOnceAndLeavingUnlocksTheOneAfter) {
  const auto state = Start();
  state->StartLevel(plan_.Descriptor(0));
  const auto alphaState = state->CurrentGameState();
  ASSERT_TRUE(std::dynamic_pointer_cast<AlphaState>(alphaState));
  EXPECT_EQ(SavedLevel(), 0);

  // Going on from level k saves max(Level, k), so after level 0 the save still says 0, although
  // the cat already stands at level 1.
  Finish(0, true);
  EXPECT_EQ(SavedLevel(), 0) << "Level = max(Level, k)";
  EXPECT_EQ(state->CurrentGameState(), alphaState) << "level 1 is Alpha's too: one state";
  EXPECT_EQ(state->Data().CatPosition, 1);
  EXPECT_EQ(neighbours_->MapsOpened, 1) << "no map between chained levels";

  Finish(1, true);
  EXPECT_EQ(SavedLevel(), 1);
  ASSERT_TRUE(std::dynamic_pointer_cast<BetaState>(state->CurrentGameState()));
  EXPECT_EQ(Journal().back(), "Beta.OnStart");
  // Beta.OnStart is the newest entry, so finding Alpha.OnStop at all means that it came earlier.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "Alpha.OnStop"), Journal().end())
      << "another game's level ends the previous game state first";

  // Leaving saves one level more than going on would: level 2 is finished, so level 3 is unlocked.
  Finish(2, false);
  EXPECT_EQ(SavedLevel(), 3) << "leaving level k + 1 sets Level to k + 2";
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_EQ(Journal().back(), "Beta.OnStop");
  EXPECT_EQ(neighbours_->MapsOpened, 2);
}

TEST_F(LearningPlanGameStateTest, LevelNeverPassesTheLastLevel) {
  const auto state = Start();
  state->StartLevel(plan_.Descriptor(7));
  // There is no level 8 to go on to, so asking for the next level ends in the map, as leaving
  // does.
  Finish(7, true);
  EXPECT_EQ(SavedLevel(), 7);
  EXPECT_EQ(state->CurrentGameState(), nullptr) << "after the last level the map reopens";
  EXPECT_EQ(neighbours_->MapsOpened, 2);
  state->StartLevel(plan_.Descriptor(7));
  // Leaving would unlock level 8, but the plan's last index is 7 and the save stays there.
  Finish(7, false);
  EXPECT_EQ(SavedLevel(), 7);
}

TEST_F(LearningPlanGameStateTest, MissingBundlesWaitBehindTheOverlayUntilTheLevelIsComplete) {
  const auto state = Start();
  const auto level = Level<BetaDescriptor>(2);
  // The level reports itself as not complete, with a progress of zero, which makes StartLevel wait
  // for its bundles instead of starting the game.
  level->Level = {false, 0.0f};
  state->StartLevel(level.Get());
  EXPECT_EQ(state->LoadingDescriptor(), level.Get());
  EXPECT_EQ(neighbours_->Overlays, 1);
  EXPECT_TRUE(neighbours_->Subscribed);
  EXPECT_EQ(state->CurrentGameState(), nullptr);

  state->StartLevel(level.Get());
  EXPECT_EQ(neighbours_->Overlays, 1) << "a second start of the waited level changes nothing";

  // The state asks the level again whenever a bundle completes. One finished bundle does not end
  // the wait while the level still reports itself as incomplete.
  neighbours_->CompleteBundle();
  EXPECT_EQ(state->LoadingDescriptor(), level.Get()) << "an unrelated bundle: still waiting";
  level->Level = {true, 1.0f};
  neighbours_->CompleteBundle();
  // The wait has to be torn down completely before play: unsubscribed, overlay closed and no
  // loading descriptor left.
  EXPECT_FALSE(neighbours_->Subscribed);
  EXPECT_EQ(neighbours_->OverlaysClosed, 1);
  EXPECT_EQ(state->LoadingDescriptor(), nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<BetaState>(state->CurrentGameState()));
  EXPECT_TRUE(ExpectLog("Bundles for descriptorBeta 2 downloaded"));
}

TEST_F(LearningPlanGameStateTest, OnlyTheFirstErrorOfAWaitOpensTheWindow) {
  const auto state = Start();
  const auto level = Level<BetaDescriptor>(2);
  level->Level = {false, 0.0f};
  state->StartLevel(level.Get());
  EXPECT_EQ(state->CurrentPhase(), Phase::WaitingForBundles);
  // Copied before the failure, because the failure ends the subscription and the test needs the
  // callback of this very wait later on.
  auto error = neighbours_->Error;
  neighbours_->FailBundle();
  EXPECT_EQ(state->CurrentPhase(), Phase::ConnectionLost);
  EXPECT_EQ(neighbours_->Windows, 1);
  EXPECT_FALSE(neighbours_->Subscribed);
  EXPECT_EQ(state->LoadingDescriptor(), nullptr);
  // The first error has already ended the wait, so a callback that still arrives from it must not
  // open a second window.
  error(nullptr);  // a late second error of the same wait
  EXPECT_EQ(neighbours_->Windows, 1);

  // Closing the window is what brings the player back: the overlay goes, the map opens a second
  // time and the phase returns to OnMap.
  neighbours_->WindowClosed();
  EXPECT_EQ(neighbours_->OverlaysClosed, 1);
  EXPECT_EQ(neighbours_->MapsOpened, 2) << "the map reopens on the failed level";
  EXPECT_EQ(state->CurrentPhase(), Phase::OnMap);
  state->StartLevel(level.Get());
  neighbours_->FailBundle();
  EXPECT_EQ(neighbours_->Windows, 2) << "a new wait's first error opens it again";
}

TEST_F(LearningPlanGameStateTest, AStoppedPlanIgnoresWhatArrivesLate) {
  const auto state = Start();
  const auto level = Level<BetaDescriptor>(2);
  level->Level = {false, 0.0f};
  state->StartLevel(level.Get());
  auto error = neighbours_->Error;
  // The failure comes first, so that the stop finds the plan with its window still open and two
  // callbacks outstanding: the window's closing and the copied error.
  neighbours_->FailBundle();
  machine_->ScheduleState(std::make_shared<AlphaState>(), true);
  EXPECT_EQ(state->CurrentPhase(), Phase::Stopped);
  EXPECT_EQ(neighbours_->Unloads, 1) << "the plan's bundles are unloaded on stop";
  // Both late callbacks reach a stopped state and must leave the counters alone. The map count
  // stays at the one from the start, and the overlay is not closed through the window.
  neighbours_->WindowClosed();
  error(nullptr);
  EXPECT_EQ(neighbours_->MapsOpened, 1) << "no map after the stop";
  EXPECT_EQ(neighbours_->OverlaysClosed, 0);
  EXPECT_EQ(neighbours_->Windows, 1);
}

TEST_F(LearningPlanGameStateTest, StoppingThePlanEndsTheGameAndDropsTheWait) {
  const auto state = Start();
  state->StartLevel(plan_.Descriptor(0));
  const auto level = Level<BetaDescriptor>(2);
  level->Level = {false, 0.0f};
  // This wait begins while Alpha's game is still running, so the stop has two things to end: the
  // subscription and the running game.
  state->StartLevel(level.Get());
  ASSERT_TRUE(neighbours_->Subscribed);
  machine_->ScheduleState(std::make_shared<AlphaState>(), true);
  EXPECT_FALSE(neighbours_->Subscribed);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "Alpha.OnStop"), Journal().end());
}

// Starting level 0 also begins loading level 1. While that runs, the state calls for an update
// every 0.1 s.
TEST_F(LearningPlanGameStateTest, TheNextLevelIsPreloadedEveryTenthOfASecond) {
  const auto state = Start();
  const auto next = Level<AlphaDescriptor>(1);
  next->Level = {false, 0.2f};
  state->StartLevel(plan_.Descriptor(0));
  EXPECT_EQ(next->LoadCalls, 1);
  EXPECT_TRUE(next->IsLoading());
  StepSeconds(0.35f);
  // Ticks of 0.1 s within 0.35 s make three updates. The upper bound of five leaves room for an
  // immediate first call and for frame rounding.
  EXPECT_GE(next->UpdateCalls, 3);
  EXPECT_LE(next->UpdateCalls, 5);
  next->Level = {true, 1.0f};
  // Gives the preload time for another tick, in which it can notice the completed level, before
  // the count is taken.
  StepSeconds(0.2f);
  const int calls = next->UpdateCalls;
  StepSeconds(0.3f);
  EXPECT_EQ(next->UpdateCalls, calls) << "the preload ends with the loading";
}

TEST_F(LearningPlanGameStateTest, ACorruptSaveStartsFreshAndIsKeptAside) {
  {
    // The broken file has to be in place before Start(), which reads the save. The inner block
    // closes the stream, so the text is on disk by then.
    std::ofstream file(savePath_);
    file << "{not json";
  }
  const auto state = Start();
  EXPECT_EQ(state->Data().Level, 0);
  EXPECT_TRUE(std::filesystem::exists(savePath_.string() + ".corrupt"));
  EXPECT_TRUE(ExpectLog("Error create from file"));
  state->StartLevel(plan_.Descriptor(0));
  Finish(0, false);
  // Leaving level 0 saves 1, which shows that the unreadable file does not block later writes to
  // the same path.
  EXPECT_EQ(SavedLevel(), 1) << "the fresh save is written";
}

TEST_F(LearningPlanGameStateTest, ASaveOfALongerPlanIsKeptWhileTheStateIndexesWithin) {
  // Level 12 and cat position 15 both lie beyond the eight levels of this plan.
  Seed(12, 15);
  const auto state = Start();
  EXPECT_EQ(neighbours_->MapsOpened, 1);
  EXPECT_EQ(SavedLevel(), 12) << "opening the map does not rewrite the save";
  state->StartLevel(plan_.Descriptor(7));
  Finish(7, false);
  // Leaving level 7 could give 7 at most in this plan, and the maximum with the saved 12 keeps 12.
  EXPECT_EQ(SavedLevel(), 12) << "Level only grows";
}

TEST_F(LearningPlanGameStateTest, ALevelWithoutItsGameGivesTheMapBackAndKeepsTheProgress) {
  const auto state = Start();
  Level<AlphaDescriptor>(0)->UseContent(nullptr);  // no content in the configuration either
  state->StartLevel(plan_.Descriptor(0));
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_TRUE(ExpectLog("could not be started", Platform::LogType::Error));
  // The second opening of the map is the way back from the failed start; the first came with
  // Start().
  EXPECT_EQ(neighbours_->MapsOpened, 2);
  EXPECT_EQ(SavedLevel(), 0);
}

TEST(LearningPlanNeighbours, TheStartUpMakesTheAppsSideUnderTheInterface) {
  // What the app's start-up collects from the game modules into the Permanent layer.
  int found = 0;
  // Walks the services that the start-up collects and looks for the one of the plan. It has to be
  // there exactly once, with the interface as its key, because lookups go by the key type and not
  // by the concrete class.
  for (const auto& [service, keyType] :
       Quarn::Service::ServicesUtil::CollectStartServices(&Quarn::TypeRegistry::IsGameModule)) {
    if (!std::dynamic_pointer_cast<LearningPlanNeighbours>(service)) continue;
    ++found;
    EXPECT_EQ(keyType, Base::Reflection::TypeOf<ILearningPlanNeighbours>());
  }
  EXPECT_EQ(found, 1);
}

TEST_F(LearningPlanGameStateTest, APlanWithoutLevelsSaysSoAndGoesBackToTheMenu) {
  // Cleared before Start(), since the state builds its levels from these steps.
  neighbours_->Steps.clear();
  const auto state = Start();
  EXPECT_TRUE(ExpectLog("The learning plan has no levels", Platform::LogType::Error));
  StepSeconds(2.0f);
  // The change of state may still be under way after the wait, so the menu counts both as the
  // current and as the next state.
  EXPECT_TRUE(std::dynamic_pointer_cast<MainMenu::MenuState>(machine_->CurrentState()) ||
              std::dynamic_pointer_cast<MainMenu::MenuState>(machine_->NextState()));
  EXPECT_EQ(neighbours_->MapsOpened, 0);
}

class LearningPlanWithoutNeighboursTest : public PlanTest {
 protected:
  // Set in the constructor because GoogleTest constructs the fixture before it calls SetUp().
  LearningPlanWithoutNeighboursTest() { withNeighbours_ = false; }
};

TEST_F(LearningPlanWithoutNeighboursTest, TheVisitSaysSoAndGoesBackToTheMenu) {
  const auto state = Start();
  EXPECT_TRUE(ExpectLog("The learning plan has no neighbours", Platform::LogType::Error));
  EXPECT_TRUE(std::dynamic_pointer_cast<MainMenu::MenuState>(machine_->CurrentState()) ||
              std::dynamic_pointer_cast<MainMenu::MenuState>(machine_->NextState()))
      << "the menu follows on the plan's own machine";
  EXPECT_TRUE(state->Descriptors().empty());
  EXPECT_EQ(state->Informer(), nullptr);

  // What the map or a download would have asked of the app does nothing.
  state->ShowLevelSelectMenu(nullptr);
  // Each entry point that the map or a download could call is tried once without neighbours. None
  // may crash, start a game or open a map.
  state->StartLevel(plan_.Descriptor(0));
  state->OnBundlesDownloaded(nullptr);
  state->HandleBundleLoadingError(nullptr);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_EQ(neighbours_->MapsOpened, 0);
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
