#pragma once
// What the game content states share whatever their module: the server-save rule, the lookup of
// a content's server settings, the log prefixes made from a state's class name, the start and
// leave steps that talk to the root UI, and the debug buttons that switch levels' completed flags.
// Kept out of the templates so that a module's state compiles only its own part.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/DateTime.h"
#include "platform/engine/Object.h"
#include "shell/backend/account/GameContentSettings.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {

class AppStateBase;
class ContextDebugMenuGroup;
class DebugButtonController;
class FunvaleAccount;
class GameContentBase;
class SelectableLevel;

struct GameContentStateSupport {
  // The class name without namespaces and template arguments.
  static std::string ClassNameOf(const std::type_info& type);
  // Every "State" removed.
  static std::string WithoutState(std::string name);

  // The account's stored entry for the content, else a new default one.
  static std::shared_ptr<GameAppContentSetting> ServerSettingsFor(FunvaleAccount* account,
                                                                  GameContentId id);
  // Its server-save block, else a new default one (enabled, trigger −1).
  static std::shared_ptr<ServerSaveAppContentSetting> ServerSaveSettingsFor(FunvaleAccount* account,
                                                                            GameContentId id);

  // Whether the visit's save goes up: never when disabled; after a flush; or, with a positive
  // trigger, after a visit strictly longer than it when the save's hash differs from the one last
  // accepted by the server (then `hasNewSave` is set too). Sends it when due.
  static bool SendSaveToServerIfNeeded(GameContentBase& content,
                                       const ServerSaveAppContentSetting& settings,
                                       const Base::DateTime& startTime, bool& hasNewSave);

  // Landscape, and the screen uncovered (when the services exist).
  static void SwitchToLandscape();
  static void FadeOut();
  static void DisableBackgroundSound();
  static bool IsInternalTester();

  // The "Complete All" button and one button per level titled with its analytics name and its
  // coloured completed flag; each press flushes through `flush`.
  struct LevelSwitches {
    std::function<bool(const SelectableLevel&)> getCompleted;
    std::function<void(const SelectableLevel&, bool)> setCompleted;
    std::function<void()> onCompleteAll;
    // When given, "Complete All" runs it in place of setCompleted for every level.
    std::function<void()> completeAll;
    std::function<void()> flush;
  };
  static std::vector<std::shared_ptr<DebugButtonController>> CreateLevelButtons(
      ContextDebugMenuGroup& group, const std::vector<Platform::Ref<SelectableLevel>>& levels,
      LevelSwitches switches);
  // "True" in green or "False" in red.
  static std::string ColoredBool(bool value);
};

}  // namespace Velmoor::App
