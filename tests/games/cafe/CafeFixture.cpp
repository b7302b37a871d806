/*
 * Builds the small cafe the tests run on and takes it down again. SetUp puts a map of assets into
 * the service container, MakeConfig fills that map and returns a configuration whose references
 * are paths into it, MakeStorage prepares the save file, and MakeGame joins the two into a running
 * game. The configuration therefore has to be made after SetUp and before the game. The provider
 * is shared state: a test may add or erase assets through it after the configuration is made.
 */
#include "tests/games/cafe/CafeFixture.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/flow/CafeInformer.h"
#include "games/cafe/flow/CafeViewController.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/flow/FeedingCafeState.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::Cafe::Testing {

// The first four columns describe the ingredient and the rest are one per meal. A "*" marks the
// meal's base ingredient, and an empty cell is a plain 0. The mixed letter case of "TRUE" and
// "badteeth" is deliberate input for the reading tests.
const char* const CafeTest::kTable =
    "Name,IsAvailableOnStart,Usage,Note,Porridge,Pancakes,Soup\n"
    "Oats,,Strength,base,*,,\n"
    "Flour,,Strength,base,,*,\n"
    "Carrot,true,GoodTeeth,,2,1,3\n"
    "Candy,TRUE,badteeth,,-3,-1,-2\n"
    "Cheese,,Strength,,1,3,\n"
    "Banana,false,Strength,,3,3,-1\n";

// Runs once for each test suite, before its first SetUp, so the registrations are in place when
// the engine starts for a test.
void CafeTest::SetUpTestSuite() {
  ::Velmoor::App::Testing::RegisterTestModules();
  Velmoor::Testing::RegisterMapAssetProvider();
}

void CafeTest::SetUp() {
  // The engine's own set-up comes first and its tear-down last, so the provider is added and
  // disposed while the engine is up.
  EngineTest::SetUp();
  provider =
      Quarn::Service::ServiceContainer::Add(Quarn::Service::ServiceContainer::PermanentLayerId,
                                            std::make_shared<Velmoor::Testing::MapAssetProvider>());
}

void CafeTest::TearDown() {
  using Quarn::Service::ServiceContainer;
  // The layer is looked up first, so a test that has already disposed it can still be torn down.
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider.reset();
  // The ingredient rows are static and outlive the fixture. Reading again here keeps one test's
  // table from showing up in the next.
  CafeGameData::ReadMeals("");
  EngineTest::TearDown();
}

// The asset name forms the path and the display name is what the meal calls itself, and the two
// may differ. Adding the same asset name again replaces the earlier meal at that path.
Platform::Ref<Meal> CafeTest::AddMeal(const std::string& asset, const std::string& name,
                                      bool onStart) {
  const auto meal = Platform::ScriptableObject::CreateInstance<Meal>();
  meal->SetName(asset);
  meal->Name = name;
  meal->IsAvailableOnStart = onStart;
  provider->Assets["Meals/" + asset] = meal;
  return meal;
}

Platform::Ref<CookingIngredient> CafeTest::AddIngredient(const std::string& name) {
  const auto ingredient = Platform::ScriptableObject::CreateInstance<CookingIngredient>();
  ingredient->SetName(name);
  ingredient->Name = name;
  provider->Assets["Ingredients/" + name] = ingredient;
  return ingredient;
}

Platform::Ref<CafeConfig> CafeTest::MakeConfig(const std::string& table) {
  const auto config = Platform::ScriptableObject::CreateInstance<CafeConfig>();
  // Calling AddMeal here also registers the meals, so the paths built in the loop below already
  // lead to assets.
  const std::pair<const char*, Platform::Ref<Meal>> sets[] = {
      {"Breakfast", AddMeal("Porridge", "Oat porridge", true)},
      {"Lunch", AddMeal("Pancakes", "Pancakes", false)},
      {"Dinner", AddMeal("Soup", "Soup", true)}};
  for (const auto& [name, meal] : sets) {
    CafeConfig::TimeOfDayMeals set;
    set.Name = name;
    set.Meals.emplace_back("Meals/" + meal->AssetName());
    config->Meals.push_back(set);
  }
  const auto collector = Platform::ScriptableObject::CreateInstance<IngredientFolderCollector>();
  std::vector<Quarn::Engine::AssetReference<CookingIngredient>> references;
  // These names match the first column of kTable, which is what ties an ingredient asset to its
  // row. A test that passes another table has to keep the names it relies on.
  for (const char* name : {"Oats", "Flour", "Carrot", "Candy", "Cheese", "Banana"}) {
    AddIngredient(name);
    references.emplace_back(std::string("Ingredients/") + name);
  }
  collector->SetItems(std::move(references));
  config->Ingredients = collector;
  provider->Assets["Configs/Table"] = Platform::Object::CreateAsset<Platform::TextAsset>(table);
  config->IngredientsTable = Quarn::Engine::AssetReference<Platform::TextAsset>("Configs/Table");

  const auto root = CreateObject("CafeTemplate");
  root->AddComponent<CafeInformer>();
  // The template is switched off once it is built, so it does not stay active in the scene next to
  // the running cafe.
  root->SetActive(false);
  provider->Assets["Prefabs/Cafe"] = root;
  config->CafeGame = Quarn::Engine::AssetReference<Platform::GameObject>("Prefabs/Cafe");
  const auto screen = CreateObject("CafeViewTemplate");
  const auto view = screen->AddComponent<CafeViewInformer>();
  // The buttons are children of the screen, so they belong to the same template as the view that
  // refers to them.
  view->_exitButton = CreateObject("ExitButton", screen->Transform());
  view->_backButton = CreateObject("BackButton", screen->Transform());
  screen->SetActive(false);
  provider->Assets["UI/CafeView"] = screen;
  config->CafeView = Quarn::Engine::AssetReference<Platform::GameObject>("UI/CafeView");
  config->CookingCafeState = Platform::ScriptableObject::CreateInstance<CookingCafeState>();
  config->FeedingCafeState = Platform::ScriptableObject::CreateInstance<FeedingCafeState>();
  return config;
}

std::filesystem::path CafeTest::SaveFile() const {
  return std::filesystem::path(Platform::Application::PersistentDataPath()) / "cafe.json";
}

std::shared_ptr<CafeStorage> CafeTest::MakeStorage(const std::string& text) {
  // Opening a file for writing does not create its folder, so the folder has to exist first.
  std::filesystem::create_directories(SaveFile().parent_path());
  if (!text.empty()) {
    // The stream closes at the end of this block, so the text is fully on disk before Initialize
    // is given the path. Binary mode keeps the bytes exactly as passed, which the corrupt save's
    // comparison needs.
    std::ofstream out(SaveFile(), std::ios::binary);
    out << text;
  }
  auto storage = std::make_shared<CafeStorage>();
  storage->Initialize(SaveFile().string(),
                      std::make_shared<Quarn::Serialization::JsonSerializer>());
  return storage;
}

std::shared_ptr<CafeGameState> CafeTest::MakeGame(const Platform::Ref<CafeConfig>& config,
                                                  const std::shared_ptr<CafeStorage>& storage) {
  auto state = std::make_shared<CafeGameState>();
  // The cafe is running when this returns: the tests use the controller and its first cooking
  // state right away.
  state->UseGame(config, storage);
  return state;
}

// A file that cannot be opened gives an empty string rather than an error, so a missing save shows
// up in the caller's check or parse.
std::string CafeTest::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Velmoor::Cafe::Testing
