/*
 * Gives each menu test a newly filled permanent service layer and records what the menu code does
 * in return. SetUp plugs a fake for the start-up neighbours and an analytics observer into static
 * hooks, which TearDown empties again. The fake stores calls with the frame they came in, so a
 * test can check both order and timing, while events gather in the fixture and are read back by
 * name.
 */
#include "tests/shell/menu/MenuTest.h"

#include <algorithm>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/engine/Time.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuAnalytics.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App::MainMenu::Testing {

void FakeNeighbours::Record(const std::string& name) {
  Calls.emplace_back(name, Platform::Time::FrameCount());
}

std::vector<std::string> FakeNeighbours::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, frame] : Calls) names.push_back(name);
  return names;
}

bool FakeNeighbours::Called(const std::string& name) const {
  const auto names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::shared_ptr<IWindowController> FakeNeighbours::ShowSkillsProgress(MenuStateContext&,
                                                                      Base::Action<> completed) {
  Record("Skills");
  // Kept before the window check, so a test can still run the completion when no window opens and
  // null is returned.
  SkillsCompleted = std::move(completed);
  if (!SkillsWindowOpens) return nullptr;
  SkillsWindow = std::make_shared<FakeWindow>();
  return SkillsWindow;
}

void MenuTest::SetUp() {
  ShellAppTest::SetUp();
  // A test before this one may have left services behind.
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  account_ = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
  actions_ = layer->Add(std::make_shared<Rarerar::ScheduledActions::ScheduledActionsService>());
  skills_ = layer->Add(std::make_shared<Skills::SkillsService>());
  machine_ = layer->Add(std::make_shared<AppStateMachine>());
  neighbours_ = std::make_shared<FakeNeighbours>();
  MenuState::StartNeighbours = neighbours_;
  MainMenuStarter::ResetShowedLearningPlanAfterLaunch();
  // The lambda holds the fixture's address, so TearDown has to clear it before the fixture goes.
  MenuAnalytics::Observer = [this](const std::string& event, const std::string& game,
                                   std::int32_t seconds) {
    events_.emplace_back(event, game, seconds);
  };
}

void MenuTest::TearDown() {
  MenuAnalytics::Observer = nullptr;
  MenuState::StartNeighbours = nullptr;
  // Static flags that SetUp does not reset: one left set would carry into the next test.
  MenuState::WorksheetStartFromDeeplink = MenuState::WorksheetStartFromPush = false;
  ShellAppTest::TearDown();
}

void MenuTest::SetOption(const std::string& set, const std::string& value) {
  account_->SetAbTestSelectedOptionBySetName(set, value);
}

// Keeps the order of reporting and any repeats, so comparing the whole list also checks how often
// an event came.
std::vector<std::string> MenuTest::Events(const std::string& name) const {
  std::vector<std::string> games;
  for (const auto& [event, game, seconds] : events_)
    if (event == name) games.push_back(game);
  return games;
}

}  // namespace Velmoor::App::MainMenu::Testing
