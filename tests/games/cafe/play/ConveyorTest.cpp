// The belt: which ingredients come for the meal, which one comes next, taps and drops.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/cafe/CookingIngredient.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/cafe/play/CafePlayFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using State = CookingMiniGameCafeInformer::CookingState;

// Keeps the order, so comparing the result checks the sequence as well as the members.
std::vector<std::string> Names(const std::vector<Ref<CookingIngredient>>& list) {
  std::vector<std::string> names;
  for (const auto& ingredient : list) names.push_back(ingredient->Name);
  return names;
}

// Counts belt and air together but not the pot. Being a multiset, it also shows when two items
// carry the same ingredient.
std::multiset<std::string> Carried(const Ref<CookingMiniGameCafeInformer>& view) {
  std::multiset<std::string> names;
  for (const auto& item : view->ItemsOnConveyor()) names.insert(item->Ingredient->Name);
  for (const auto& item : view->ItemsInAir()) names.insert(item->Ingredient->Name);
  return names;
}

TEST_F(CafePlayTest, TheMealsIngredientsComeByTableOrderUnlockedOnesAfter) {
  struct Case {
    const char* save;
    const char* meal;
    std::vector<std::string> expected;
  };
  // Traced with kTable: the tutorial drops negative values, so Porridge loses Candy (-2) and Cake
  // (-1500), and Salad also loses Milk (-1) but keeps Oats at 0. In the last case Honey precedes
  // Cheese because the save lists them so, though the table has them the other way round.
  const Case cases[] = {
      // The tutorial leaves out what is bad for the meal.
      {"{}", "Porridge", {"Oats", "Carrot", "Apple", "Milk"}},
      {"{}", "Salad", {"Oats", "Carrot", "Apple"}},
      {kDone, "Porridge", {"Oats", "Carrot", "Apple", "Milk", "Candy", "Cake"}},
      // Unlocked ones come after the table's, but never another meal's base.
      {R"({"IsTutorialCompleted": true, "TimeOfDay": "Lunch",
           "UnlockedIngredients": ["Honey", "Cheese"]})",
       "Salad",
       {"Oats", "Carrot", "Apple", "Milk", "Candy", "Cake", "Honey", "Cheese"}},
  };
  for (const Case& c : cases) {
    StartGame(c.save);
    ChooseMeal(c.meal);
    EXPECT_EQ(Names(Cooking()->IngredientList()), c.expected) << c.meal << " " << c.save;
    // Each case needs its own game, and TearDown only handles the one still held in `game`, so the
    // loop takes each down itself.
    game->CafeController()->Destroy();
    game.reset();
    Step();
  }
}

TEST_F(CafePlayTest, TheBaseRidesTheBeltUntilItIsInThePotAndNeverAfter) {
  StartGame(kDone);
  ChooseMeal("Porridge");
  const auto view = Cooking();
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    // Exactly one in each frame: a gap and a duplicate both fail.
    ASSERT_EQ(Carried(view).count("Oats"), 1u) << frame;
  }
  PutInPot("Oats");
  EXPECT_TRUE(view->IsBaseIngredientAdded());
  for (int frame = 0; frame < 900; ++frame) {
    Step();
    ASSERT_EQ(Carried(view).count("Oats"), 0u) << frame;
  }
}

TEST_F(CafePlayTest, NoTwoItemsCarryOneIngredientWhileOthersAreFree) {
  StartGame(kDone);
  ChooseMeal("Porridge");
  const auto view = Cooking();
  PutInPot("Oats");
  // Starts with the items already riding, so only those arriving later are judged.
  std::unordered_set<Ref<FoodItemOnConveyor>> known(view->ItemsOnConveyor().begin(),
                                                    view->ItemsOnConveyor().end());
  int added = 0;
  for (int frame = 0; frame < 1800; ++frame) {
    // Taken before the step, because the new item must be judged against what was carried when it
    // was chosen.
    std::multiset<std::string> before = Carried(view);
    Step();
    for (const auto& item : view->ItemsOnConveyor()) {
      if (!known.insert(item).second) continue;
      ++added;
      // A new item repeats a carried ingredient only when every one of the others rides.
      const std::string name = item->Ingredient->Name;
      bool free = false;
      for (const auto& ingredient : view->IngredientList()) {
        // Oats is left out since it is already in the pot and may not return. That leaves five
        // candidates, from Carrot to Cake.
        if (ingredient->Name != "Oats" && before.count(ingredient->Name) == 0) free = true;
      }
      if (free) {
        EXPECT_EQ(before.count(name), 0u) << name << " at frame " << frame;
      }
      EXPECT_NE(name, "Oats");
    }
  }
  // Without enough arrivals the checks above would pass while testing nothing.
  EXPECT_GE(added, 15);
}

TEST_F(CafePlayTest, APendingNewIngredientComesByTheSecondItem) {
  // The number only labels the repetition in failure messages; repeating gives a varying choice
  // more chances to go wrong.
  for (int seed = 0; seed < 6; ++seed) {
    StartGame(kDone);
    game->CafeController()->StartCooking(true, false);
    StepSeconds(6.5f);
    const auto view = Cooking();
    const std::string fresh = Data()->UnlockedIngredients.back();
    ChooseMeal("Salad");
    bool seen = false;
    for (int frame = 0; frame < 600 && !seen; ++frame) {
      Step();
      seen = ItemOf(fresh) != nullptr;
      if (!seen) {
        // While the fresh ingredient is unseen, at most two items may ride; a third without it is
        // a failure.
        ASSERT_LT(view->ItemsOnConveyor().size(), 3u) << seed;
      }
    }
    EXPECT_TRUE(seen) << seed;
    // Forgotten by the next placing at the latest.
    StepSeconds(1.6f);
    EXPECT_FALSE(view->NewEntryIngredient());
    game->CafeController()->Destroy();
    game.reset();
    Step();
  }
}

TEST_F(CafePlayTest, AQuickReleaseIsATapEvenFarFromThePotASlowOneGoesBack) {
  StartGame(kDone);
  ChooseMeal("Porridge");
  const auto view = Cooking();
  Step(30);
  // Held too long: back on the belt, nothing in the pot.
  const auto held = view->ItemsOnConveyor().front();
  const auto draggable = held->DraggableObject();
  // Handed over once and then moved through this same object, so the later SetPosition calls need
  // no new hand-over.
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  data->SetPosition({300.0f, 100.0f});
  draggable->SetLastPointerData(data);
  draggable->SendBeginDrag();
  EXPECT_TRUE(held->IsDragged);
  // Together the three releases bracket the limits: 0.6 seconds is too long, 25 pixels is too far,
  // and 19 pixels at once still counts as a tap.
  StepSeconds(0.6f);
  draggable->SendEndDrag();
  EXPECT_FALSE(held->IsDragged);
  EXPECT_NE(std::find(view->ItemsOnConveyor().begin(), view->ItemsOnConveyor().end(), held),
            view->ItemsOnConveyor().end());
  // Moved 25 pixels: not a tap either.
  draggable->SendBeginDrag();
  data->SetPosition({325.0f, 100.0f});
  draggable->SendEndDrag();
  EXPECT_TRUE(view->FoodItemsInPot().empty());
  // A quick one, 19 pixels off: it flies to the pot.
  data->SetPosition({300.0f, 100.0f});
  draggable->SendBeginDrag();
  data->SetPosition({319.0f, 100.0f});
  draggable->SendEndDrag();
  EXPECT_EQ(view->ItemsInAir().size(), 1u);
  StepSeconds(0.7f);
  ASSERT_EQ(view->FoodItemsInPot().size(), 1u);
  EXPECT_EQ(view->FoodItemsInPot().front(), held);
}

TEST_F(CafePlayTest, TheBundlesArrivalRebuildsTheLiveViewsListOnly) {
  StartGame(kDone);
  // Cleared only now, because StartGame sets it to true.
  game->IsAllPremiumLoaded = false;
  ChooseMeal("Salad");
  const auto first = Cooking();
  // A new turn: the first view goes, its handler with it.
  game->CafeController()->StartCooking(false, false);
  StepSeconds(1.0f);
  // The kept reference must test false here, or the event below would not prove anything about a
  // view that is gone.
  ASSERT_FALSE(first);
  ChooseMeal("Salad");
  // Added after the meal was chosen, so the list was built without Honey and only a rebuild can
  // bring it in. It is expected last because unlocked ingredients follow the table's.
  Data()->UnlockedIngredients.push_back("Honey");
  game->AllPremiumLoaded().Raise();
  const auto list = Cooking()->IngredientList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back()->Name, "Honey");
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
