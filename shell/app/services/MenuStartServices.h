#pragma once
// The main menu's daily quests and worksheets services, in their place among the permanent
// services until the menu's quests and the parents' worksheets area are part of the app: they
// hold nothing and offer nothing yet, and say so in the log when they start.

#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::MainMenu {

class DailyQuestsService final : public Quarn::Service::ServiceBase {
 public:
  DailyQuestsService() = default;
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "DailyQuestsService"; }
};

class PrintoutsService final : public Quarn::Service::ServiceBase {
 public:
  PrintoutsService() = default;
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "PrintoutsService"; }
};

}  // namespace Velmoor::App::MainMenu
