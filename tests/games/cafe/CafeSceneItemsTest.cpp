// The cafe's scene items: the plate's main usage for the feeding bubble, the bite and soup
// fillings' levels, the soup's sinking mask and the cutlery that is returned without being
// picked.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/MealFilling.h"
#include "games/cafe/PlateOnConveyor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/cafe/CafeFixture.h"

namespace Velmoor::Cafe::Testing {
namespace {

// The plates here are made directly, without a game. A test that asks for usages has to read a
// table first, because the ingredient's value comes from its row.
class CafeSceneItemsTest : public CafeTest {
 protected:
  // A Porridge plate of that quality holding the named ingredients in order.
  Platform::Ref<PlateOnConveyor> Plate(MealQuality quality, const std::vector<std::string>& items) {
    const auto plate = CreateWith<PlateOnConveyor>("Plate");
    plate->Meal = AddMeal("Porridge", "Oat porridge", true);
    plate->Quality = quality;
    for (const std::string& name : items) {
      // One asset is kept per name, so a name listed twice puts the same object on the plate
      // twice. A new asset each time would make two different ingredients of it.
      if (!ingredients_.contains(name)) ingredients_[name] = AddIngredient(name);
      plate->AddIngredient(ingredients_[name]);
    }
    return plate;
  }
  // Turns the row into a name, with "none" for a null row, so a failed comparison prints something
  // readable. The usage comes back through the reference.
  std::string MainIngredient(const Platform::Ref<PlateOnConveyor>& plate, IngredientUsage& usage) {
    const IngredientData* row = nullptr;
    usage = plate->GetMainUsage(row);
    return row ? row->Name : std::string("none");
  }

  std::map<std::string, Platform::Ref<CookingIngredient>> ingredients_;
};

TEST_F(CafeSceneItemsTest, TheMainUsageIsTheMostCountedQualifyingIngredient) {
  CafeGameData::ReadMeals(
      "Name,IsAvailableOnStart,Usage,Note,Porridge\n"
      "Carrot,,GoodTeeth,,2\nApple,,GoodTeeth,,1\nOats,,Strength,,*\nHoney,,None,,3\n"
      "Nut,,BadTeeth,,2\nCandy,,BadTeeth,,-3\nButter,,Fatty,,-1\nSalt,,Fatty,,0\n");
  // Better plates count ingredients with a good usage and a positive value, and Bad and Terrible
  // plates count harmful ones with a negative value. Two Carrots and two Apples tie, and the one
  // put on first wins. On the Bad plate two Butters beat one Candy, while three Carrots do not
  // qualify. Salt at 0 is passed over for Candy, and "Unknown" has no row and is skipped. When
  // nothing qualifies the row is null and the usage is GoodTeeth.
  struct Case {
    MealQuality quality;
    std::vector<std::string> items;
    std::string main;
    IngredientUsage usage;
  } const cases[] = {
      {MealQuality::Medium, {"Carrot", "Apple", "Carrot", "Apple"}, "Carrot",
       IngredientUsage::GoodTeeth},
      {MealQuality::Medium, {"Apple", "Carrot", "Carrot", "Apple"}, "Apple",
       IngredientUsage::GoodTeeth},
      {MealQuality::Good, {"Carrot", "Oats", "Oats"}, "Oats", IngredientUsage::Strength},
      {MealQuality::Medium, {"Honey", "Nut", "Honey"}, "none", IngredientUsage::GoodTeeth},
      {MealQuality::Bad, {"Candy", "Butter", "Butter", "Carrot", "Carrot", "Carrot"}, "Butter",
       IngredientUsage::Fatty},
      {MealQuality::Terrible, {"Salt", "Candy"}, "Candy", IngredientUsage::BadTeeth},
      {MealQuality::Excellent, {"Candy", "Butter"}, "none", IngredientUsage::GoodTeeth},
      {MealQuality::Medium, {"Unknown", "Unknown", "Apple"}, "Apple", IngredientUsage::GoodTeeth},
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so a call that left the usage unset would fail the
    // check.
    IngredientUsage usage = IngredientUsage::None;
    const std::string main = MainIngredient(Plate(c.quality, c.items), usage);
    EXPECT_EQ(main, c.main) << testing::PrintToString(c.items);
    EXPECT_EQ(usage, c.usage) << testing::PrintToString(c.items);
  }
}

TEST_F(CafeSceneItemsTest, ABiteFillingSwitchesTheLevelItsFillFallsInto) {
  const auto filling = CreateWith<BiteMealFilling>("Bite");
  std::vector<Platform::Ref<Platform::GameObject>> markers;
  for (int level = 0; level < 5; ++level) {
    markers.push_back(CreateObject("Level" + std::to_string(level)));
    markers.back()->SetActive(false);
    // Each level gets one marker of its own in the first list, so the marker that is active tells
    // which level was chosen.
    filling->_fillSets.push_back({{markers.back()}, {}});
  }
  struct Case {
    float fill;
    // The top level is kept for a full portion: 0.8 already falls to level 3, and 0.0 stays on
    // level 0 rather than going below it.
    int level;
  } const cases[] = {{1.0f, 4}, {0.8f, 3}, {0.6f, 2}, {0.4f, 1}, {0.0f, 0}};
  for (const Case& c : cases) {
    // All markers are switched off before each case, so the check sees just what this one call
    // switched on.
    for (const auto& marker : markers) marker->SetActive(false);
    filling->SetFilled(c.fill);
    for (int level = 0; level < 5; ++level)
      EXPECT_EQ(markers[level]->ActiveSelf(), level == c.level) << "fill " << c.fill;
  }
  const auto empty = CreateWith<BiteMealFilling>("NoLevels");
  empty->SetFilled(0.5f);  // nothing to switch
}

TEST_F(CafeSceneItemsTest, ASoupFillingShowsItsLevelsUpToTheFill) {
  const auto filling = CreateWith<SoupMealFilling>("Soup");
  std::vector<Platform::Ref<Platform::SpriteRenderer>> renderers;
  // Level 0 is the look of an empty plate and the five above it are the soup. A fill of 0.6 gives
  // 0.6 * 5 = 3, so levels 1 to 3 show, and 0.1 gives 0.5, which does not reach level 1.
  for (int level = 0; level < 6; ++level) {
    renderers.push_back(CreateWith<Platform::SpriteRenderer>("Level" + std::to_string(level)));
    filling->_fillSets.push_back({{renderers.back()}});
  }
  // The leftmost character is level 0, so "011100" reads as levels 1, 2 and 3.
  auto shown = [&] {
    std::string levels;
    for (const auto& renderer : renderers) levels += renderer->Enabled() ? '1' : '0';
    return levels;
  };
  filling->SetFilled(0.1f);
  EXPECT_EQ(shown(), "000000") << "m = 0: no level at all";
  filling->SetFilled(0.0f);
  EXPECT_EQ(shown(), "100000") << "only the empty look";
  // Coming from the empty look, this call also has to hide level 0 and not just show the soup
  // above it.
  filling->SetFilled(0.6f);
  EXPECT_EQ(shown(), "011100");
  filling->SetFilled(1.0f);
  EXPECT_EQ(shown(), "011111");
}

TEST_F(CafeSceneItemsTest, ASoupPlateSinksItsUpperMaskAsItIsEaten) {
  const auto object = CreateObject("SoupPlate");
  object->SetActive(false);  // the fields are set before the plate wakes, as a document sets them
  const auto upper = CreateObject("Upper", object->Transform());
  // This height is the full position and _eatenY the empty one. The mask moves between them with
  // the fill, so a half portion stands at -1 + 0.5 * 2 = 0.
  upper->Transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  const auto lower = CreateObject("Base", object->Transform());
  const auto plate = object->AddComponent<PlateOnConveyor>();
  plate->_upperMask = upper->Transform();
  plate->_baseMask = lower->Transform();
  plate->_eatenY = -1.0f;
  plate->Meal = AddMeal("Soup", "Soup", true);
  plate->Meal->Style = Meal::EatStyle::Soup;
  object->SetActive(true);
  // Cleaning hides the mask, and the next SetFilling has to bring it back, or a plate used again
  // would show no soup.
  plate->SetClean();
  EXPECT_FALSE(upper->ActiveSelf());
  plate->SetFilling(0.5f);
  EXPECT_TRUE(upper->ActiveSelf());
  EXPECT_TRUE(lower->ActiveSelf());
  EXPECT_FLOAT_EQ(upper->Transform()->LocalPosition().y, 0.0f);
  // Without the limit a fill of 2 would lift the mask to -1 + 2 * 2 = 3, above its full position.
  plate->SetFilling(2.0f);
  EXPECT_FLOAT_EQ(upper->Transform()->LocalPosition().y, 1.0f) << "clamped to full";
  plate->SetFilling(0.0f);
  EXPECT_FLOAT_EQ(upper->Transform()->LocalPosition().y, -1.0f);
}

TEST_F(CafeSceneItemsTest, CutleryReturnsHomeOnlyWhenPicked) {
  const auto spoon = CreateWith<CafeCutleryItem>("Spoon");
  spoon->Transform()->SetPosition({1.0f, 2.0f, 0.0f});
  const auto shadow = CreateWith<Platform::SpriteRenderer>("Shadow", spoon->Transform());
  spoon->_shadow = shadow;
  // Its home is where it was when created.
  const auto fresh = CreateObject("Fork");
  // The position is set before the component is added, so this place becomes the home. The move to
  // 5, 5 afterwards does not change it, which lets the test tell home from the current place.
  fresh->Transform()->SetPosition({1.0f, 2.0f, 0.0f});
  const auto fork = fresh->AddComponent<CafeCutleryItem>();
  fork->Transform()->SetPosition({5.0f, 5.0f, 0.0f});
  fork->Return();
  // Lets the engine run long enough for a return to finish, so a wrong movement would have shown
  // by now.
  Step(60);
  EXPECT_FLOAT_EQ(fork->Transform()->Position().x, 5.0f) << "not picked: no return";
  fork->PickUp();
  EXPECT_TRUE(fork->IsPicked());
  fork->Return();
  // The item counts as put down at once, before it has travelled home.
  EXPECT_FALSE(fork->IsPicked());
  Step(60);
  EXPECT_FLOAT_EQ(fork->Transform()->Position().x, 1.0f);
  spoon->PickUp();
  // The shadow is hidden while the item is held and comes back after the return has run, so it is
  // checked after the steps and not right after Return.
  EXPECT_FALSE(shadow->Enabled());
  spoon->Return();
  Step(60);
  EXPECT_TRUE(shadow->Enabled()) << "shown again when home";
}

}  // namespace
}  // namespace Velmoor::Cafe::Testing
