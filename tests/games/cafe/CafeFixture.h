#pragma once
// The cafe tests' fixture: the headless engine with the app's modules registered, an asset
// provider that stands in for the bundles (templates, meals, ingredients, guests and the table by
// path), and a small cafe made in code: the sets "Breakfast", "Lunch" and "Dinner" with a meal
// each (the first available from the start), the ingredients of a small table, the scene root and
// a screen with its two buttons. The state templates carry no views, so the controller's day
// cycle runs without the mini-games. A game state over that cafe and a save file in the test's
// data folder stands in for the one the shell starts.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeStateData.h"
#include "games/cafe/Meal.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::Cafe::Testing {

class CafeTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The table below as CafeGameData reads it: Oats the base of Porridge, Flour of Pancakes.
  static const char* const kTable;

  // A meal asset "<asset>" with that display name, registered at "Meals/<asset>".
  Platform::Ref<Meal> AddMeal(const std::string& asset, const std::string& name, bool onStart);
  // An ingredient asset named `name`, registered at "Ingredients/<name>".
  Platform::Ref<CookingIngredient> AddIngredient(const std::string& name);
  // The cafe: its three sets (Porridge, Pancakes, Soup), the table's ingredients and the
  // templates; `table` replaces the table's text.
  Platform::Ref<CafeConfig> MakeConfig(const std::string& table = kTable);
  // A save controller over "cafe.json" in the data folder, `text` written first when given.
  std::shared_ptr<CafeStorage> MakeStorage(const std::string& text = {});
  std::filesystem::path SaveFile() const;
  // A game state running the cafe over the configuration and the save.
  std::shared_ptr<CafeGameState> MakeGame(const Platform::Ref<CafeConfig>& config,
                                          const std::shared_ptr<CafeStorage>& storage);
  static std::string Read(const std::filesystem::path& path);

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
};

}  // namespace Velmoor::Cafe::Testing
