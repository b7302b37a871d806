/*
 * Puts a small playable configuration in place before each test and removes it afterwards. SetUp
 * builds the levels set and the config, makes the config current and then has the account store
 * load its account from those defaults. The event bus and the current config are reached through
 * static calls, so TearDown resets both before the engine goes down. Record lets a test collect
 * the arguments of an event while it runs.
 */
#include "tests/games/safari/flow/FlowFixture.h"

#include <filesystem>

#include "base/reflection/Registry.h"
#include "games/safari/SafariGameTypes.h"
#include "games/safari/flow/SafariGameManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Application.h"

namespace Velmoor::App::Safari::Testing {

namespace {

Level MakeLevel(std::string id, std::vector<std::string> next) {
  Level level;
  level.ID = std::move(id);
  for (std::string& option : next) level.nextLevelOptions.push_back({std::move(option), {}});
  return level;
}

}  // namespace

void FlowTest::SetUp() {
  EngineTest::SetUp();
  RegisterSafariGameTypes(Base::Reflection::Registry::Global());
 EventsManager::Clear();
  std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  set_ = Platform::ScriptableObject::CreateInstance<SafariLevelsSet>();
  set_->id = "0";
  set_->displayName = "Toddler";
  // Grades 0, 1, 2 of each level lead to the three options.
  set_->levels = {MakeLevel("0_0", {"0_1", "0_1", "0_0"}), MakeLevel("0_1", {"1_0", "0_1", "0_0"}),
                  MakeLevel("1_0", {"1_0", "1_0", "1_0"})};
  config_ = Platform::ScriptableObject::CreateInstance<SafariConfig>();
  config_->levelsSets = {set_};
  config_->rewards = {{0, 5}, {1, 8}};
  config_->defaultUserAccount = std::make_shared<UserAccount>();
  config_->defaultChildAccount = std::make_shared<SafariUserAccount>();
  config_->defaultChildAccount->currentSetID = "0";
  config_->defaultChildAccount->currentLevelID = "0_0";
  SafariConfig::SetCurrent(config_);
  const Platform::Ref<AccountManager> store = AccountManager::Current();
  store->Init(*config_, config_->defaultUserAccount, config_->defaultChildAccount);
  store->LoadUserAccount();
}

void FlowTest::TearDown() {
  // Recorders subscribed by Record hold plain pointers into recorded_, so they must leave the bus
  // before the fixture is destroyed.
  EventsManager::Clear();
  SafariConfig::SetCurrent({});
  EngineTest::TearDown();
}

std::shared_ptr<SafariUserAccount> FlowTest::Child() const {
  return SafariGameManager::currentChild();
}

std::vector<EventsManagerArgsPtr>& FlowTest::Record(GlobalEvents event) {
  // Each list has its own heap allocation. The returned reference and the pointer in the handler
  // therefore stay valid when a later Record makes recorded_ grow.
  recorded_.push_back(std::make_unique<std::vector<EventsManagerArgsPtr>>());
  std::vector<EventsManagerArgsPtr>* list = recorded_.back().get();
  EventsManager::Subscribe(event, [list](const EventsManagerSender&, const EventsManagerArgsPtr& args) {
    list->push_back(args);
  });
  return *list;
}

}  // namespace Velmoor::App::Safari::Testing
