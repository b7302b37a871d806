#pragma once
// The menu tests' fixture: the shell test engine with the real preferences store, and in the
// "Permanent" layer the storage, the app account (whose A/B options a test sets), the scheduled
// actions, the skills service and the app state machine. The start-up queue's neighbours are a
// recording fake whose answers a test sets; the menu's game-section events are recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/Informers.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/menu/MenuStartNeighbours.h"
#include "shell/skills/SkillsService.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::MainMenu::Testing {

// A game descriptor without a module.
class PlainContent final : public AppContentBase {
 public:
  PlainContent() = default;
};

// A window that stays open until closed.
class FakeWindow final : public IWindowController {
 public:
  IInformer* InformerObject() const override { return nullptr; }
  Base::Event<IWindowController&>& Closed() override { return closed_; }
  bool IsClosed() const override { return closed; }
  void CommandClose() override { Close(); }
  void Close() override {
    if (closed) return;
    closed = true;
    closed_.Raise(*this);
  }
  bool closed = false;

 private:
  Base::Event<IWindowController&> closed_;
};

class FakeNeighbours final : public IMenuStartNeighbours {
 public:
  // Each call as "<name>@<frame>".
  std::vector<std::pair<std::string, int>> Calls;
  bool Tutorial = false, TouchPoint = false, Push = false, LoginNeeded = false, Install = false;
  // The skills window: false = it cannot open.
  bool SkillsWindowOpens = true;
  Base::Action<> SkillsCompleted;
  std::shared_ptr<FakeWindow> SkillsWindow;
  int LearningPlanEntered = 0;

  bool IsTutorialShowing() override { return Record("Tutorial"), Tutorial; }
  bool ShowTouchPoint(const std::string&) override { return Record("TouchPoint"), TouchPoint; }
  bool ShowPushRequest() override { return Record("Push"), Push; }
  std::shared_ptr<IWindowController> ShowNewVersionIfNeeded(const std::string&) override {
    Record("NewVersion");
    return nullptr;
  }
  bool IsLoginViewNeeded() override { return Record("Login"), LoginNeeded; }
  void ShowLoginView(const std::string&, Base::Action<> onClosed) override {
    Record("LoginShown");
    if (onClosed) onClosed();
  }
  void CloseLoginView() override {}
  void TryOpenRateUs() override { Record("RateUs"); }
  void CloseRateUs() override {}
  std::shared_ptr<IWindowController> ShowSkillsProgress(MenuStateContext&,
                                                        Base::Action<> completed) override;
  bool IsInstallLaunch() override { return Record("Install"), Install; }
  bool EnterLearningPlan() override {
    ++LearningPlanEntered;
    return true;
  }
  std::vector<std::string> Names() const;
  bool Called(const std::string& name) const;

 private:
  void Record(const std::string& name);
};

class MenuTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void SetOption(const std::string& set, const std::string& value);
  std::vector<std::string> Events(const std::string& name) const;

  std::shared_ptr<FunvaleAccount> account_;
  std::shared_ptr<Rarerar::ScheduledActions::ScheduledActionsService> actions_;
  std::shared_ptr<Skills::SkillsService> skills_;
  std::shared_ptr<AppStateMachine> machine_;
  std::shared_ptr<FakeNeighbours> neighbours_;
  // (event, game, seconds).
  std::vector<std::tuple<std::string, std::string, std::int32_t>> events_;
};

}  // namespace Velmoor::App::MainMenu::Testing
