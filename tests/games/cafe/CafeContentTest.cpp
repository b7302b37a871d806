// The shipped cafe content (tools/cafe writes it): the descriptor, the game's bundle with its
// configuration, table, ingredients, meals, guests and every template the configuration names.
// Each loads without a load error, the table reads without error, every meal of the menu has a
// column and every ingredient asset a row.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameContent.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/ItemOnConveyor.h"
#include "games/cafe/Meal.h"
#include "games/cafe/MealFilling.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeInformer.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "games/cafe/play/FeedingMiniGameCafeInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Cafe {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// Packs the cafe's content folder into a bundle in memory and follows the references from the
// descriptor through the configuration down to the prefabs and sprites. The descriptor comes from
// Resources, while what it points to is loaded from the bundle by path. CafeGameData is static and
// has to read the table before meals or ingredients are looked up in it. Fatal assertions guard
// what later lines dereference; the other checks let the walk go on and report several gaps in one
// run.
constexpr const char* kGameBundle = "cafe-content";

class CafeContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  Ref<Platform::AssetBundle> Load() {
    // Packed from the content folder on every call, so a change to the content is tested without a
    // separate build of the bundle.
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(
        kGameBundle, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / kGameBundle);
    // Moved into the fixture before loading, because the packed result is local and would take its
    // bytes with it on return. A second Load replaces the bytes of the first.
    bytes_ = std::move(packed.bytes);
    return Platform::AssetBundle::LoadFromMemory(bytes_);
  }
  // Works for any reference type with a Path(), so callers name only the asset type they expect;
  // the tests check the result for null.
  template <class T, class R>
  static Ref<T> Get(const Ref<Platform::AssetBundle>& bundle, const R& reference) {
    return bundle->LoadAsset<T>(reference.Path());
  }

  std::vector<std::uint8_t> bytes_;
};

TEST_F(CafeContentTest, TheDescriptorIsTheCafesContentWithItsSaveAndConfiguration) {
  const auto content = Platform::Resources::Load<CafeGameContent>("Configs/Contents/Cafe");
  ASSERT_TRUE(content);
  EXPECT_EQ(static_cast<int>(content->ID()), 12);
  EXPECT_EQ(content->SaveFileName(), "cafe.json");
  // The descriptor's bundle name has to equal the folder packed by Load, or the game would ask for
  // another bundle than the one tested here.
  EXPECT_EQ(content->ContentBundleName(), kGameBundle);
  // Shows only that the reference is set; the next test loads what it points to.
  EXPECT_FALSE(content->Config.IsNull());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(CafeContentTest, TheBundleHoldsACompleteCafe) {
  const auto content = Platform::Resources::Load<CafeGameContent>("Configs/Contents/Cafe");
  ASSERT_TRUE(content);
  const auto bundle = Load();
  ASSERT_TRUE(bundle);
  const auto config = Get<CafeConfig>(bundle, content->Config);
  ASSERT_TRUE(config);

  const auto table = Get<Platform::TextAsset>(bundle, config->IngredientsTable);
  ASSERT_TRUE(table);
  // Has to come before the loops: the base ingredient of a meal, the row of an ingredient and the
  // final count are all answered from this table.
  CafeGameData::ReadMeals(table->Text());
  EXPECT_TRUE(ExpectNoErrors()) << "the shipped table reads without error";

  std::vector<std::string> times;
  for (const auto& set : config->Meals) times.push_back(set.Name);
  // Compared as a list, so the order of the sets counts as well as their names.
  EXPECT_EQ(times, (std::vector<std::string>{"Breakfast", "Lunch", "Dinner"}));
  ASSERT_EQ(config->TimeOfDayDemoMeals.size(), 3u);
  for (const auto& set : config->Meals) {
    for (const auto& reference : set.Meals) {
      const auto meal = Get<Meal>(bundle, reference);
      ASSERT_TRUE(meal) << reference.Path();
      // Placed after the null check, since it reads the meal's name; failures further down then
      // say which meal they belong to.
      SCOPED_TRACE(meal->AssetName());
      // The lookup goes by asset name, so renaming a meal without its column in the table fails
      // here.
      ASSERT_NE(CafeGameData::GetBaseIngredientForMeal(meal->AssetName()), nullptr);
      // Guards the access to the first plate just below.
      ASSERT_FALSE(meal->Plates.empty());
      const auto plate = meal->Plates[0]->Plate;
      ASSERT_TRUE(plate);
      EXPECT_TRUE(plate->GetComponent<PlateOnConveyor>());
      ASSERT_EQ(meal->QualitySpriteSets.size(), 5u);
      for (const auto& quality : meal->QualitySpriteSets) {
        // The filling is a reference with a path of its own and has to be loaded, whereas the
        // plate above is already an object held by the meal.
        const auto filling = Get<Platform::GameObject>(bundle, quality.FillingReference);
        ASSERT_TRUE(filling) << quality.FillingReference.Path();
        EXPECT_TRUE(filling->GetComponent<MealFilling>());
      }
      EXPECT_TRUE(meal->MenuClickedMessage);
      EXPECT_TRUE(meal->RequireMessage);
    }
  }

  ASSERT_TRUE(config->Ingredients);
  std::size_t count = 0;
  for (const auto& reference : config->Ingredients->Items()) {
    const auto ingredient = Get<CookingIngredient>(bundle, reference);
    ASSERT_TRUE(ingredient) << reference.Path();
    ++count;
    // Checks one direction, from asset to row; the count after the loop checks the other.
    EXPECT_NE(ingredient->Data(), nullptr) << ingredient->Name << " has a row";
    ASSERT_TRUE(ingredient->ItemOnConveyor);
    const auto item = ingredient->ItemOnConveyor->GetComponent<FoodItemOnConveyor>();
    ASSERT_TRUE(item) << ingredient->Name;
    // Found by name, so the child must be called exactly "Image".
    EXPECT_TRUE(item->Transform()->Find("Image")) << "the picture the pot draws";
    EXPECT_TRUE(ingredient->ItemOnConveyor->GetComponent<Platform::Collider2D>());
    EXPECT_TRUE(ingredient->BubbleSprite);
  }
  // Catches a row without an asset: with six rows and five assets each asset would still find its
  // row, but 5 is not 6.
  EXPECT_EQ(count, CafeGameData::Ingredients().size());

  ASSERT_EQ(config->CharacterDescriptors.size(), 2u);
  for (const auto& reference : config->CharacterDescriptors) {
    const auto guest = Get<CafeCharacterDescriptor>(bundle, reference);
    ASSERT_TRUE(guest) << reference.Path();
    ASSERT_TRUE(guest->Animator);
    // The collider is looked for below the animator's object too, so it may sit on a child.
    EXPECT_TRUE(guest->Animator->GetComponentInChildren<Platform::Collider2D>(true))
        << "the mouth";
    EXPECT_GE(guest->PositiveFeedReactions.size(), 2u);
    EXPECT_GE(guest->NegativeFeedReactions.size(), 2u);
  }

  const auto root = Get<Platform::GameObject>(bundle, config->CafeGame);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->GetComponent<CafeInformer>());
  const auto screen = Get<Platform::GameObject>(bundle, config->CafeView);
  ASSERT_TRUE(screen);
  const auto view = screen->GetComponent<CafeViewInformer>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->_mentor);
  EXPECT_TRUE(view->_exitButton);
  EXPECT_TRUE(view->_backButton);
  // The configuration holds the state under a more general type; a state of another kind fails the
  // assertion below.
  const auto cooking = config->CookingCafeState.As<CookingCafeState>();
  ASSERT_TRUE(cooking);
  // A duration of zero would leave no time to cook.
  EXPECT_GT(cooking->CookingDuration, 0.0f);
  ASSERT_TRUE(cooking->_cookingView);
  EXPECT_TRUE(cooking->_cookingView->GetComponent<CookingMiniGameCafeInformer>());
  const auto feeding = config->FeedingCafeState.As<FeedingCafeState>();
  ASSERT_TRUE(feeding);
  ASSERT_TRUE(feeding->_feedingView);
  EXPECT_TRUE(feeding->_feedingView->GetComponent<FeedingMiniGameCafeInformer>());
  EXPECT_TRUE(config->MusicTheme);
  // The first such check came after the table was read; this one covers everything loaded since.
  EXPECT_TRUE(ExpectNoErrors());
  // The table data is static, so it is read anew here to keep the shipped meals from staying
  // loaded for later tests.
  CafeGameData::ReadMeals("");
}

}  // namespace
}  // namespace Velmoor::Cafe
