// The cafe's game state: the save's layout, a corrupt save, the theme's volume, the sounds kept
// for one inner state, leaving the game during feeding and the developer action that unlocks
// every ingredient.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/cafe/CafeGameContent.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeState.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "tests/games/cafe/CafeFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using nlohmann::json;
using CafeGameStateTest = CafeTest;

TEST_F(CafeGameStateTest, TheSaveHoldsEveryFieldWithEmptyListsForANewChild) {
  const auto game = MakeGame(MakeConfig(), MakeStorage());
  // Nothing here saves explicitly, so the file is there because starting the game writes it, with
  // each field present even where it has no value yet.
  const json saved = json::parse(Read(SaveFile()));
  for (const char* key : {"Level", "Experience", "TimeOfDay", "LastMeal", "UsedIngredients",
                          "UnlockedIngredients", "UnlockedMeals", "CookedMeals",
                          "IsTutorialCompleted"})
    EXPECT_TRUE(saved.contains(key)) << key;
  EXPECT_TRUE(saved["LastMeal"].is_null());
  EXPECT_TRUE(saved["UsedIngredients"].is_object());
  EXPECT_TRUE(saved["UnlockedIngredients"].empty());
  EXPECT_TRUE(saved["CookedMeals"].is_array());
}

TEST_F(CafeGameStateTest, ACorruptSaveIsKeptAsideAndTheChildStartsFresh) {
  // The text breaks off in the middle of the object, so it cannot be parsed, although it names a
  // valid time of day. None of it may be used, which is why Breakfast and not Lunch is expected.
  const auto game = MakeGame(MakeConfig(), MakeStorage("{\"TimeOfDay\": \"Lunch\", broken"));
  EXPECT_TRUE(game->CafeController()->IsTutorial);
  EXPECT_EQ(std::dynamic_pointer_cast<CookingCafeState>(game->CafeState())->TimeOfDay, "Breakfast");
  const std::filesystem::path aside = SaveFile().string() + ".corrupt";
  ASSERT_TRUE(std::filesystem::exists(aside));
  // A fresh start writes its own save, so the copy set aside is the one place where the child's
  // old data survives. It has to match byte for byte.
  EXPECT_EQ(Read(aside), "{\"TimeOfDay\": \"Lunch\", broken");
}

TEST_F(CafeGameStateTest, TheMusicVolumeIsOneAndUntouchedWhileNoThemePlays) {
  const auto game = MakeGame(MakeConfig(), MakeStorage());
  EXPECT_FALSE(game->MusicTheme().IsPlaying());
  // Two different values are passed and both calls return 1, so the 0.5 of the first call left no
  // trace for the second to see.
  EXPECT_FLOAT_EQ(game->SetMusicVolume(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(game->SetMusicVolume(0.2f), 1.0f);
}

TEST_F(CafeGameStateTest, LeavingDuringFeedingStopsThatStateAndForgetsItsOwnSounds) {
  auto game = MakeGame(MakeConfig(), MakeStorage());
  const auto controller = game->CafeController();
  const auto plate = CreateWith<PlateOnConveyor>("Plate");
  controller->StartFeeding(plate, nullptr);
  // Holding the state keeps it alive past StopGame, so its Enabled flag can still be read
  // afterwards.
  const auto feeding = std::dynamic_pointer_cast<FeedingCafeState>(game->CafeState());
  ASSERT_TRUE(feeding);
  feeding->PlaySoundInStateOnly(nullptr);
  // The sounds are kept statically under the state's concrete type, not in the state object. The
  // list therefore outlives the state and has to be emptied when the state stops. Even a null
  // sound takes an entry.
  const auto* sounds = CafeState::StateSounds(std::type_index(typeid(FeedingCafeState)));
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(sounds->size(), 1u);
  game->StopGame();
  EXPECT_FALSE(feeding->Enabled());
  // Stopping empties the list but leaves it registered, so the pointer can still be followed here.
  // StopAllStateSounds below removes the registration too, and the same look-up then gives null.
  EXPECT_TRUE(CafeState::StateSounds(std::type_index(typeid(FeedingCafeState)))->empty());
  EXPECT_FALSE(game->CafeController()) << "the controller is destroyed";
  EXPECT_FALSE(game->ViewController()) << "the screen is closed, which is no exit";
  CafeState::StopAllStateSounds();
  EXPECT_EQ(CafeState::StateSounds(std::type_index(typeid(FeedingCafeState))), nullptr);
}

TEST_F(CafeGameStateTest, OpenAllIngredientsAddsEachLockedOneOnce) {
  const auto config = MakeConfig();
  const auto storage = MakeStorage(R"({"UnlockedIngredients": ["Banana"]})");
  const auto game = MakeGame(config, storage);
  CafeGameContent::OpenAllIngredients(*config, *storage);
  // The second call has to find everything open and add nothing, or Cheese would be listed twice.
  CafeGameContent::OpenAllIngredients(*config, *storage);
  // Oats and Flour are bases, Carrot and Candy available from the start.
  EXPECT_EQ(json::parse(Read(SaveFile()))["UnlockedIngredients"],
            json::array({"Banana", "Cheese"}));
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
