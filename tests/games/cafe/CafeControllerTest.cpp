// The cafe's day cycle: the first turn, the next time of day and what it unlocks, a saved time of
// day that names no set, back during cooking and feeding, the cooked meals, the menu's meals and
// the screen's buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "platform/engine/GameObject.h"
#include "tests/games/cafe/CafeFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using nlohmann::json;

// A test calls Start before it uses the controller, because the three members are empty until
// then. Start may be called again in the same test to begin over with another save.
class CafeControllerTest : public CafeTest {
 protected:
  // The save is raw JSON for the save file, and an empty one writes no file. The ASSERT leaves
  // this function alone, so after a failure the test body still runs on with a null controller.
  void Start(const std::string& save = {}) {
    config = MakeConfig();
    game = MakeGame(config, MakeStorage(save));
    controller = game->CafeController();
    ASSERT_TRUE(controller);
  }
  // Gives null when the controller is in another state, so the result also tells whether a cooking
  // turn is running.
  std::shared_ptr<CookingCafeState> Cooking() const {
    return std::dynamic_pointer_cast<CookingCafeState>(controller->State());
  }
  // Takes the asset name, such as "Porridge", and not the display name "Oat porridge". The meal
  // has to be registered already, which Start does through MakeConfig.
  Platform::Ref<PlateOnConveyor> Plate(const std::string& meal) {
    const auto plate = CreateWith<PlateOnConveyor>("Plate");
    plate->Meal = provider->Assets["Meals/" + meal].As<Meal>();
    return plate;
  }
  // Ends the cooking turn through the controller's own callback, so the step into feeding runs
  // without the cooking game being played.
  void Feed(const std::string& meal) {
    controller->OnMealCookingCompleted(Plate(meal), nullptr);
    ASSERT_TRUE(std::dynamic_pointer_cast<FeedingCafeState>(controller->State()));
  }
  // Parses the file anew on each call, so a check sees what has reached the disk and not what the
  // controller holds in memory.
  json Saved() const { return json::parse(Read(SaveFile())); }

  Platform::Ref<CafeConfig> config;
  std::shared_ptr<CafeGameState> game;
  std::shared_ptr<CafeController> controller;
};

TEST_F(CafeControllerTest, TheFirstTurnIsATutorialAtTheFirstTimeOfDayAndUnlocksNothing) {
  Start();
  EXPECT_TRUE(controller->IsTutorial);
  EXPECT_EQ(controller->CookingCount, 1);
  const auto cooking = Cooking();
  ASSERT_TRUE(cooking);
  EXPECT_EQ(cooking->TimeOfDay, "Breakfast");
  EXPECT_FALSE(cooking->GiveNewIngredient);
  EXPECT_FALSE(cooking->GiveNewMeal);
  // The time of day is on disk as soon as the turn starts, while the tutorial counts as completed
  // after a meal has been eaten, not on entering.
  EXPECT_EQ(Saved()["TimeOfDay"], "Breakfast");
  EXPECT_FALSE(Saved()["IsTutorialCompleted"].get<bool>());
}

TEST_F(CafeControllerTest, AReturningChildResumesAtTheSavedTimeOfDayWithoutTutorial) {
  Start(R"({"TimeOfDay": "Dinner", "IsTutorialCompleted": true})");
  EXPECT_FALSE(controller->IsTutorial);
  EXPECT_EQ(Cooking()->TimeOfDay, "Dinner");
  EXPECT_FALSE(Cooking()->GiveNewIngredient) << "entering the game unlocks nothing";
}

TEST_F(CafeControllerTest, EatingMovesTheDayOnAndAsksForAMealAtANewDay) {
  // Each step unlocks an ingredient, but only the wrap from the last set back to the first, Dinner
  // to Breakfast, also asks for a new meal.
  struct Case {
    const char* time;
    const char* next;
    bool newMeal;
  } const cases[] = {{"Breakfast", "Lunch", false},
                     {"Lunch", "Dinner", false},
                     {"Dinner", "Breakfast", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // The save leaves out IsTutorialCompleted, so the true read back below must have been written
    // by the eating.
    Start(std::string(R"({"TimeOfDay": ")") + c.time + R"("})");
    controller->OnMealEatingCompleted(Plate("Porridge"));
    const auto cooking = Cooking();
    ASSERT_TRUE(cooking);
    EXPECT_EQ(cooking->TimeOfDay, c.next);
    EXPECT_TRUE(cooking->GiveNewIngredient);
    EXPECT_EQ(cooking->GiveNewMeal, c.newMeal);
    // The count starts at 1 with each new game, so 2 is the opening turn plus the one that the
    // eating began.
    EXPECT_EQ(controller->CookingCount, 2);
    EXPECT_FALSE(controller->IsTutorial);
    const json saved = Saved();
    EXPECT_EQ(saved["TimeOfDay"], c.next);
    EXPECT_TRUE(saved["IsTutorialCompleted"].get<bool>());
    // Lets go of this game before the next Start. The assignment there would otherwise build the
    // new game while the old one is still held.
    game.reset();
  }
}

TEST_F(CafeControllerTest, ATimeOfDayThatNamesNoSetStartsTheFirstAndSavesIt) {
  Start(R"({"TimeOfDay": "Teatime"})");
  EXPECT_EQ(Cooking()->TimeOfDay, "Breakfast");
  EXPECT_EQ(Saved()["TimeOfDay"], "Breakfast");
  // Had the unknown name stayed current, there would be no place in the day to move on from. With
  // Breakfast in its place the next set is Lunch.
  controller->OnMealEatingCompleted(Plate("Porridge"));
  EXPECT_EQ(Cooking()->TimeOfDay, "Lunch") << "the day goes on from the first set";
}

TEST_F(CafeControllerTest, BackGivesUpAFeedingButNotACookingTurn) {
  Start(R"({"TimeOfDay": "Lunch"})");
  // Holding the first state keeps its object alive, so a later state cannot get the same address
  // and the comparison of pointers below is reliable.
  const auto first = Cooking();
  controller->CommandBack();
  EXPECT_EQ(Cooking(), first) << "back while cooking does nothing";
  EXPECT_EQ(controller->CookingCount, 1);
  Feed("Pancakes");
  controller->CommandBack();
  const auto again = Cooking();
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->TimeOfDay, "Lunch") << "the same time of day";
  EXPECT_FALSE(again->GiveNewIngredient);
  EXPECT_FALSE(again->GiveNewMeal);
  // Giving up a feeding starts a fresh cooking turn, which counts, although the day does not move
  // on and nothing is unlocked.
  EXPECT_EQ(controller->CookingCount, 2);
  EXPECT_EQ(Saved()["TimeOfDay"], "Lunch");
}

TEST_F(CafeControllerTest, ACookedMealIsRecordedOnceByItsDisplayName) {
  Start();
  Feed("Porridge");
  controller->CommandBack();
  Feed("Porridge");
  controller->CommandBack();
  Feed("Soup");
  // No meal is eaten in this test, so the record is made when cooking completes. Porridge was
  // cooked twice and stands once, and Soup is there while its feeding still runs.
  EXPECT_EQ(Saved()["CookedMeals"], json::array({"Oat porridge", "Soup"}));
}

TEST_F(CafeControllerTest, TheScreenShowsExitWhileCookingAndBackWhileFeeding) {
  Start();
  const auto screen = game->ViewController();
  ASSERT_TRUE(screen);
  const auto view = screen->Informer();
  EXPECT_TRUE(view->_exitButton->ActiveSelf());
  EXPECT_FALSE(view->_backButton->ActiveSelf());
  Feed("Porridge");
  EXPECT_FALSE(view->_exitButton->ActiveSelf());
  EXPECT_TRUE(view->_backButton->ActiveSelf());
  // Calls the view's handler as a press would, to check the path from the button through to the
  // controller.
  view->OnBackButtonPressed();
  EXPECT_TRUE(Cooking()) << "the back button is the controller's back";
  EXPECT_TRUE(view->_exitButton->ActiveSelf());
}

TEST_F(CafeControllerTest, TheMenuOffersLoadedMealsUnlockedFromTheStartOrByTheSave) {
  Start(R"({"UnlockedMeals": ["Pancakes"]})");
  // The set is passed straight to GetMeals, so it needs no name and no place in the configuration.
  CafeConfig::TimeOfDayMeals set;
  set.Meals.emplace_back("Meals/Pancakes");
  set.Meals.emplace_back("Meals/Missing");
  set.Meals.emplace_back("Meals/Soup");
  // Neither available from the start nor named in the save, so this meal is offered with a false
  // flag rather than dropped.
  AddMeal("Locked", "Locked", false);
  set.Meals.emplace_back("Meals/Locked");
  const auto meals = controller->GetMeals(set);
  // The result keeps the set's order, so without "Missing" it is Pancakes, Soup, Locked. The
  // assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(meals.size(), 3u) << "a missing meal is left out";
  EXPECT_EQ(meals[0].first->Name, "Pancakes");
  EXPECT_TRUE(meals[0].second) << "unlocked in the save by its asset name";
  EXPECT_TRUE(meals[1].second) << "available from the start";
  EXPECT_FALSE(meals[2].second);
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
