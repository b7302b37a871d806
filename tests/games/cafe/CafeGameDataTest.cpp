// The ingredient table and the catalogue's look-ups: how cells are read, which row or column a
// look-up gives, what a bad table leaves, and the meal's animator id by quality.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/cafe/CafeGameData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/Meal.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/games/cafe/CafeFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

using CafeGameDataTest = CafeTest;

TEST_F(CafeGameDataTest, CellsBecomeFieldsAndOneSettingPerMealColumn) {
  CafeGameData::ReadMeals(kTable);
  const auto& rows = CafeGameData::Ingredients();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0]->Name, "Oats");
  const IngredientData* candy = CafeGameData::GetIngredientData("Candy");
  ASSERT_NE(candy, nullptr);
  EXPECT_TRUE(candy->IsAvailableOnStart) << "TRUE in any letter case";
  EXPECT_EQ(candy->Usage, IngredientUsage::BadTeeth) << "the enumerator in any letter case";
  EXPECT_FALSE(CafeGameData::GetIngredientData("Cheese")->IsAvailableOnStart) << "empty cell";
  // Every row has a setting for every meal column, in column order, also for an empty cell.
  for (const auto& row : rows) {
    // The assertion also guards the indexing below, since a row with fewer settings would be read
    // past its end.
    ASSERT_EQ(row->Meals.size(), 3u) << row->Name;
    EXPECT_EQ(row->Meals[0].Name, "Porridge");
    EXPECT_EQ(row->Meals[2].Name, "Soup");
  }
  // The row "Cheese,,Strength,,1,3," ends in an empty Soup cell. Callers can thus take a null
  // setting to mean an unknown ingredient or meal, never an empty cell.
  const MealSetting* empty = CafeGameData::GetMealSetting("Cheese", "Soup");
  ASSERT_NE(empty, nullptr) << "an empty cell is a setting of 0, not a missing one";
  EXPECT_EQ(empty->Healthfulness, 0);
  EXPECT_EQ(CafeGameData::GetMealSetting("Candy", "Porridge")->Healthfulness, -3);
  const MealSetting* base = CafeGameData::GetMealSetting("Oats", "Porridge");
  // The "*" is held in the same field as the ordinary values, so code that adds up healthfulness
  // has to ask IsBaseIngredient first or the sum is swamped.
  EXPECT_EQ(base->Healthfulness, 9999999);
  EXPECT_TRUE(base->IsBaseIngredient());
  EXPECT_EQ(CafeGameData::GetMealSetting("Oats", "Pizza"), nullptr) << "no such column";
  EXPECT_EQ(CafeGameData::GetMealSetting("Salt", "Porridge"), nullptr) << "no such row";
  EXPECT_TRUE(ExpectNoErrors()) << "the unknown header \"Note\" is skipped without error";
}

TEST_F(CafeGameDataTest, BaseLookUpsTakeTheUpperRowAndTheFirstColumn) {
  // Oats is marked in both meal columns and each column has two bases. Porridge gives Oats, which
  // stands above Rye, and Pancakes gives Flour, which stands above Oats. From the other side, Oats
  // gives Porridge, its first marked column. The two look-ups are therefore not inverse: Oats is
  // marked for Pancakes, yet neither look-up pairs them.
  CafeGameData::ReadMeals(
      "Name,IsAvailableOnStart,Usage,Whatever,Porridge,Pancakes\n"
      "Flour,,,,,*\n"
      "Oats,,,,*,*\n"
      "Rye,,,,*,\n");
  EXPECT_EQ(CafeGameData::GetBaseIngredientForMeal("Porridge")->Name, "Oats");
  EXPECT_EQ(CafeGameData::GetBaseIngredientForMeal("Pancakes")->Name, "Flour");
  EXPECT_EQ(CafeGameData::GetMealForBaseIngredient("Oats")->Name, "Porridge");
  EXPECT_EQ(CafeGameData::GetMealForBaseIngredient("Flour")->Name, "Pancakes");
  EXPECT_EQ(CafeGameData::GetBaseIngredientForMeal("Soup"), nullptr);
  EXPECT_EQ(CafeGameData::GetMealForBaseIngredient("Salt"), nullptr);
}

TEST_F(CafeGameDataTest, ATerribleValueIsBelowMinusAThousand) {
  // The limit itself does not count: -1001 is terrible and -1000 is not.
  CafeGameData::ReadMeals("Name,A,B,C,Soup,Stew\nChili,,,,-1001,-1000\n");
  EXPECT_TRUE(CafeGameData::GetMealSetting("Chili", "Soup")->IsTerribleIngredient());
  EXPECT_FALSE(CafeGameData::GetMealSetting("Chili", "Stew")->IsTerribleIngredient());
}

TEST_F(CafeGameDataTest, ABadCellLeavesItsRowOutAndTheRestStays) {
  // Each row breaks one cell: a word that is no boolean, a usage that is no enumerator, a word
  // where a number belongs, and a fraction where a whole number belongs.
  struct Case {
    const char* row;
    const char* logged;
  } const cases[] = {
      {"Bad,maybe,,,1", "IsAvailableOnStart"},
      {"Bad,,Sweet,,1", "Usage"},
      {"Bad,,,,lots", "\"lots\" is neither empty"},
      {"Bad,,,,1.5", "\"1.5\" is neither empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Messages from the previous case would otherwise still be there for ExpectLog to find.
    ClearLog();
    // The bad row stands between two good ones, so the check shows that reading goes on after it
    // and that no half-filled row is kept.
    CafeGameData::ReadMeals(std::string("Name,IsAvailableOnStart,Usage,Note,Soup\n") +
                            "Carrot,true,,,2\n" + c.row + "\nApple,,,,3\n");
    std::vector<std::string> names;
    for (const auto& row : CafeGameData::Ingredients()) names.push_back(row->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Carrot", "Apple"}));
    EXPECT_TRUE(ExpectLog(c.logged));
  }
}

TEST_F(CafeGameDataTest, ATableThatCannotBeReadGivesNoRows) {
  // A good table is read first, so the empty result shows that a failed read drops the old rows
  // instead of leaving them in use.
  CafeGameData::ReadMeals(kTable);
  // The quote before Carrot is never closed, so this is a fault of the whole text and not of one
  // cell.
  CafeGameData::ReadMeals("Name,A,B,C,Soup\n\"Carrot,,,,2\n");
  EXPECT_TRUE(CafeGameData::Ingredients().empty());
  EXPECT_TRUE(ExpectLog("The ingredient table cannot be read"));
}

TEST_F(CafeGameDataTest, WindowsLineEndsReadAsUnixOnes) {
  // A carriage return left in place would stick to the last cell of each line. The header would
  // become "Soup" plus that character, and the look-up by "Soup" would find nothing.
  CafeGameData::ReadMeals("Name,A,B,C,Soup\r\nCarrot,true,,,2\r\nApple,,,,-1\r\n");
  ASSERT_EQ(CafeGameData::Ingredients().size(), 2u);
  EXPECT_EQ(CafeGameData::GetMealSetting("Apple", "Soup")->Healthfulness, -1);
}

TEST_F(CafeGameDataTest, TheAnimatorIdFollowsTheQuality) {
  const auto meal = Platform::ScriptableObject::CreateInstance<Meal>();
  // The expected ids fit the quality's number used as an index and held within the list. With {7,
  // 8}, Terrible takes the first id, Bad the second, and Excellent lies past the end and takes the
  // last. A quality of -1 takes the first, and an empty list gives 0.
  struct Case {
    std::vector<std::int32_t> ids;
    MealQuality quality;
    std::int32_t expected;
  } const cases[] = {
      {{7, 8}, MealQuality::Terrible, 7}, {{7, 8}, MealQuality::Bad, 8},
      {{7, 8}, MealQuality::Excellent, 8}, {{}, MealQuality::Good, 0},
      {{5}, MealQuality::Excellent, 5},    {{1, 2, 3}, MealQuality::Medium, 3},
      {{1, 2, 3}, static_cast<MealQuality>(-1), 1},
  };
  for (const Case& c : cases) {
    meal->AnimatorIds = c.ids;
    EXPECT_EQ(meal->GetAnimatorIdForQuality(c.quality), c.expected)
        << c.ids.size() << " ids, quality " << static_cast<int>(c.quality);
  }
}

TEST_F(CafeGameDataTest, CookingIngredientsLeaveOutAssetsThatAreNotLoaded) {
  const auto config = MakeConfig();
  // Erased after the configuration is made, so the collector still refers to Candy and just the
  // asset behind the reference is gone. The others keep their order.
  provider->Assets.erase("Ingredients/Candy");
  std::vector<std::string> names;
  for (const auto& ingredient : config->CookingIngredients()) names.push_back(ingredient->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Oats", "Flour", "Carrot", "Cheese", "Banana"}));
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
