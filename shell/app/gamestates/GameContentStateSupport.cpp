/*
 * Does the work of a game state that needs no knowledge of its template types: log names, server
 * settings, the save upload, the screen and sound steps of a start, and the debug level buttons.
 * The functions keep no state of their own; they look up the app's services on each call, and the
 * caller passes in what belongs to the state, such as its start time and new-save flag. A missing
 * service turns a step into a no-op or a default answer, so a game can still start and stop.
 */
#include "shell/app/gamestates/GameContentStateSupport.h"

#include <cxxabi.h>

#include <cstdlib>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/GlobalPlatformSettings.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/GameContentBase.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App {

using Quarn::LogUtil;
using Quarn::Service::IService;

std::string GameContentStateSupport::ClassNameOf(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments go first, because they may contain "::" themselves: "A::Foo<B::Bar>"
  // becomes "A::Foo", then "Foo". The other order would leave "Bar>".
  if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

std::string GameContentStateSupport::WithoutState(std::string name) {
  // Each occurrence is removed, not just a trailing one: "StatePuzzleState" gives "Puzzle".
  for (auto at = name.find("State"); at != std::string::npos; at = name.find("State", at))
    name.erase(at, 5);
  return name;
}

std::shared_ptr<GameAppContentSetting> GameContentStateSupport::ServerSettingsFor(
    FunvaleAccount* account, GameContentId id) {
  if (account != nullptr)
    if (const auto platform = account->PlatformSettings();
        platform && platform->GameContentSettings)
      if (auto setting = platform->GameContentSettings->GetSetting(id)) return setting;
  // A default-made setting stands in for a missing account, platform settings or entry, so callers
  // may dereference the result unchecked.
  return std::make_shared<GameAppContentSetting>();
}

std::shared_ptr<ServerSaveAppContentSetting> GameContentStateSupport::ServerSaveSettingsFor(
    FunvaleAccount* account, GameContentId id) {
  const auto setting = ServerSettingsFor(account, id);
  return setting->ServerSave ? setting->ServerSave
                             : std::make_shared<ServerSaveAppContentSetting>();
}

bool GameContentStateSupport::SendSaveToServerIfNeeded(GameContentBase& content,
                                                       const ServerSaveAppContentSetting& settings,
                                                       const Base::DateTime& startTime,
                                                       bool& hasNewSave) {
  if (settings.IsDisabled) return false;
  // The hash comparison is a second way to find a new save, used only in longer sessions. With
  // TriggerTime 60, a state stopped after 45 seconds relies on hasNewSave alone, while after 61
  // seconds a differing hash also raises it. An equal hash does not clear a flag that a flush has
  // set. Zero or less turns the comparison off.
  if (settings.TriggerTime > 0 &&
      (Base::DateTime::Now() - startTime).TotalSeconds() > settings.TriggerTime) {
    if (const auto container = content.GetSaveContainer()) {
      const auto account = IService::GetOrNull<FunvaleAccount>();
      // Without an account the recorded hash counts as 0, so any other hash is taken as new.
      const std::int32_t recorded = account ? account->ServerSaves.GetServerSaveHash(content) : 0;
      if (container->GetSaveHash() != recorded) hasNewSave = true;
    }
  }
  if (!hasNewSave) return false;
  const auto remote = IService::GetOrNull<FunvaleRemoteService>();
  if (!remote) {
    LogUtil::LogError("No backend client: the save of " + content.ServerSaveName() +
                      " stays on the device");
    return false;
  }
  remote->SaveUpdate(content, {});
  // True means that the upload was handed to the remote service; its outcome is not looked at
  // here.
  return true;
}

void GameContentStateSupport::SwitchToLandscape() {
  if (const auto orientation = IService::GetOrNull<UiOrientationService>())
    orientation->SwitchOrientation(UiOrientationService::Orientation::Landscape);
}

void GameContentStateSupport::FadeOut() {
  if (const auto ui = AppContext::UI()) ui->FadeOutAll({}, false);
}

void GameContentStateSupport::DisableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
}

bool GameContentStateSupport::IsInternalTester() {
  const auto account = IService::GetOrNull<FunvaleAccount>();
  return account && account->IsInternalTester();
}

std::string GameContentStateSupport::ColoredBool(bool value) {
  return value ? LogUtil::Colored("True", Platform::Color(0, 1, 0, 1))
               : LogUtil::Colored("False", Platform::Color(1, 0, 0, 1));
}

// The switches getCompleted, setCompleted and flush must be set, as they are called unchecked;
// completeAll and onCompleteAll may be empty. The returned list holds the level buttons in the
// order of levels, without "Complete All".
std::vector<std::shared_ptr<DebugButtonController>> GameContentStateSupport::CreateLevelButtons(
    ContextDebugMenuGroup& group, const std::vector<Platform::Ref<SelectableLevel>>& levels,
    LevelSwitches switches) {
  auto shared = std::make_shared<LevelSwitches>(std::move(switches));
  // Shared because "Complete All" is created before the level buttons: its closure sees the list
  // as filled further down, where a copy taken now would stay empty.
  auto buttons = std::make_shared<std::vector<std::shared_ptr<DebugButtonController>>>();
  group.AddButton("Complete All", [shared, levels, buttons](DebugButtonController&) {
    if (shared->completeAll) {
      shared->completeAll();
    } else {
      for (const Platform::Ref<SelectableLevel>& level : levels) shared->setCompleted(*level, true);
      if (shared->onCompleteAll) shared->onCompleteAll();
    }
    shared->flush();
    // Titles are refreshed last, so that they read the flags just set.
    for (const auto& button : *buttons) button->UpdateTitle();
  });
  for (const Platform::Ref<SelectableLevel>& level : levels) {
    buttons->push_back(group.AddButton(
        [shared, level](DebugControlBase&) {
          return level->AnalyticsName() + "\n" + ColoredBool(shared->getCompleted(*level));
        },
        [shared, level](DebugButtonController& button) {
          shared->setCompleted(*level, !shared->getCompleted(*level));
          shared->flush();
          button.UpdateTitle();
        }));
  }
  return *buttons;
}

}  // namespace Velmoor::App
