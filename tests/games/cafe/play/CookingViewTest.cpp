// The cooking view's first half: the guest, the greeting, the unlocks and the menu.

#include <gtest/gtest.h>

#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/flow/CafeController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/cafe/play/CafePlayFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using State = CookingMiniGameCafeInformer::CookingState;

// Drives the running game through the fixture and checks what a cooking turn shows before any
// ingredient goes into the pot. StartGame begins the first turn and StartCooking on the controller
// begins each further one, so the tests ask Cooking() again after it instead of keeping an earlier
// view. StepSeconds moves game time on, and the waits are chosen to fall before or after pop-ups
// and speeches. Unlocks are read from the saved data, the rest from the view and the mentor's
// line.
TEST_F(CafePlayTest, FirstTurnWelcomesTheGuestAndOffersTheTimeOfDaysMenu) {
  StartGame();
  const auto view = Cooking();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->TimeOfDay(), "Breakfast");
  EXPECT_EQ(view->State(), State::MealChoice);
  EXPECT_EQ(MentorLine(), "Welcome");
  ASSERT_TRUE(view->Guest());
  EXPECT_TRUE(view->Guest()->ActiveSelf());
  EXPECT_EQ(view->Healthfulness(), 5);
  // Two meals at breakfast: the third stand goes.
  ASSERT_EQ(view->MenuMeals().size(), 2u);
  EXPECT_TRUE(view->_menuStands[0]->GameObject()->ActiveSelf());
  EXPECT_TRUE(view->_menuStands[1]->GameObject()->ActiveSelf());
  EXPECT_FALSE(view->_menuStands[2]->GameObject()->ActiveSelf());
  // The first turn gives nothing.
  EXPECT_TRUE(Data()->UnlockedMeals.empty());
  EXPECT_TRUE(Data()->UnlockedIngredients.empty());
}

TEST_F(CafePlayTest, LaterTurnsAreGreetedByTheTimeOfDay) {
  StartGame(kDone);
  game->CafeController()->StartCooking(false, false);
  StepSeconds(1.0f);
  ASSERT_TRUE(Cooking());
  // StartGame has already played turn one, so this call makes the count 2 and moves the greeting
  // from breakfast to lunch.
  EXPECT_EQ(game->CafeController()->CookingCount, 2);
  EXPECT_EQ(MentorLine(), "Lunch");
}

TEST_F(CafePlayTest, OneGuestComesEveryTurnAndTwoTakeTurns) {
  StartGame(kDone);
  const auto first = Cooking()->GuestDescriptor();
  game->CafeController()->StartCooking(false, false);
  StepSeconds(1.0f);
  EXPECT_EQ(Cooking()->GuestDescriptor(), first);

  AddGuest("Bear");
  for (int turn = 0; turn < 3; ++turn) {
    // Taken before StartCooking, because afterwards Cooking() answers for the new turn.
    const auto before = Cooking()->GuestDescriptor();
    game->CafeController()->StartCooking(false, false);
    StepSeconds(1.0f);
    // With two guests in the list, three changes in a row mean they alternate. A free random pick
    // would pass all three turns only one time in eight.
    EXPECT_NE(Cooking()->GuestDescriptor(), before) << turn;
  }
}

TEST_F(CafePlayTest, ANewMealComesFirstThenIngredientsTillNoneIsLeft) {
  StartGame(kDone);
  const auto controller = game->CafeController();
  controller->StartCooking(true, true);
  // Half a second is enough for the unlock to be saved and the pop-up shown, yet well inside its
  // six seconds, so the state is still None below.
  StepSeconds(0.5f);
  EXPECT_EQ(Data()->UnlockedMeals, std::vector<std::string>{"Pie"});
  EXPECT_TRUE(Data()->UnlockedIngredients.empty());
  EXPECT_TRUE(Cooking()->_mealPopUp->GameObject()->ActiveSelf());
  // The guest arrives when the pop-up has gone (2 s + 4 s).
  EXPECT_EQ(Cooking()->State(), State::None);
  // 0.5 s + 6 s = 6.5 s, just past the pop-up's 6 s.
  StepSeconds(6.0f);
  EXPECT_EQ(Cooking()->State(), State::MealChoice);
  EXPECT_FALSE(Cooking()->_mealPopUp->GameObject()->ActiveSelf());

  // Every meal unlocked: an ingredient instead, neither available from the start nor a base.
  std::vector<std::string> given;
  for (int turn = 0; turn < 2; ++turn) {
    controller->StartCooking(true, true);
    StepSeconds(0.5f);
    // One unlock a turn: the size must be 1, then 2. The assert also keeps back() from being
    // called on an empty list.
    ASSERT_EQ(Data()->UnlockedIngredients.size(), given.size() + 1);
    given.push_back(Data()->UnlockedIngredients.back());
    EXPECT_TRUE(Cooking()->_ingredientPopUp->GameObject()->ActiveSelf());
  }
  // The order in which the two ingredients come is left open, so they are sorted before comparing.
  std::sort(given.begin(), given.end());
  EXPECT_EQ(given, (std::vector<std::string>{"Cheese", "Honey"}));
  // Nothing left: the guest comes at once.
  controller->StartCooking(true, true);
  StepSeconds(0.5f);
  EXPECT_EQ(Data()->UnlockedIngredients.size(), 2u);
  EXPECT_EQ(Cooking()->State(), State::MealChoice);
}

TEST_F(CafePlayTest, TheTutorialUnlocksNothing) {
  StartGame();
  // The same arguments unlocked a pie in the test above; here the tutorial is still unfinished.
  game->CafeController()->StartCooking(true, true);
  StepSeconds(0.5f);
  EXPECT_TRUE(Data()->UnlockedMeals.empty());
  EXPECT_TRUE(Data()->UnlockedIngredients.empty());
  EXPECT_EQ(Cooking()->State(), State::MealChoice);
}

TEST_F(CafePlayTest, ALockedPlateCannotBeChosenAndTheChosenOneIsNamedAgainWhenSilent) {
  StartGame(R"({"IsTutorialCompleted": true, "TimeOfDay": "Dinner"})");
  const auto view = Cooking();
  ASSERT_EQ(view->MenuMeals().size(), 3u);
  // The second value of a menu entry tells whether the meal is available; false goes with a
  // visible lock on the stand of the same index.
  EXPECT_FALSE(view->MenuMeals()[2].second);
  EXPECT_TRUE(view->_menuStands[2]->_lock->GameObject()->ActiveSelf());
  EXPECT_FALSE(view->_menuStands[0]->_lock->GameObject()->ActiveSelf());
  // The handler is called directly, so it is the view itself that must refuse the locked meal.
  view->OnPlateMenuClicked(view->_menuStands[2]);
  EXPECT_EQ(view->State(), State::MealChoice);

  ChooseMeal("Porridge");
  EXPECT_EQ(view->State(), State::IngredientChoice);
  EXPECT_EQ(MentorLine(), "PorridgeName");
  EXPECT_FALSE(view->_menuStands[1]->GameObject()->ActiveSelf());
  // While the name is said, a tap says nothing new; afterwards it says it again.
  view->OnPlateMenuClicked(view->_menuStands[0]);
  StepSeconds(4.5f);
  // Silence is checked first, so the name heard after the next tap can only come from that tap.
  EXPECT_EQ(MentorLine(), "");
  view->OnPlateMenuClicked(view->_menuStands[0]);
  EXPECT_EQ(MentorLine(), "PorridgeName");
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
