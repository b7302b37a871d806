/*
 * Both services only write a log line at start, so their presence can be seen without any feature
 * behind them.
 */
#include "shell/app/services/MenuStartServices.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::MainMenu {

void DailyQuestsService::Initialize() {
  Quarn::LogUtil::Log(*this, "No daily quests in this build");
}

void PrintoutsService::Initialize() { Quarn::LogUtil::Log(*this, "No worksheets in this build"); }

}  // namespace Velmoor::App::MainMenu
