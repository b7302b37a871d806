#pragma once
// The safari game's own analytics log: each event, with its parameters and the display name of
// the child's current level set ("level_set_name"), is written to the debug log as
// "[Analytics] Logging - <event>:<key>='<value>' …". Nothing is sent anywhere from here; the
// app-wide analytics of the game run through the game state. The event names come from the
// configuration's analytics settings.

#include <string>
#include <utility>
#include <vector>

#include "games/safari/kit/BetterBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class SafariAnalytics final : public BetterBehaviour {
 public:
  // In the order given.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static void Log(const std::string& eventName, Parameters parameters);
  // The start-change event when chosen at game start, else the change event, with "set_id".
  static void LogLevelSetChanged(const std::string& levelSetId, bool chosenAtGameStart);
  static void LogCustom(const std::string& eventName);
  static void LogLangChanged(const std::string& language);
  static void LogMusicChanged(bool enabled);
  static void LogSoundChanged(bool enabled);

  static void Register(Base::Reflection::ModuleBuilder& module);
};

// Bound to clicks in the editor; reports nothing.
class AnalyticsSafariObjectTrackOnClick final : public BetterBehaviour {
 public:
  void Track() {}

  // The document's fields.
  std::string EventName;
  std::string PropertyName;
  std::string PropertyValue;
};

}  // namespace Velmoor::App::Safari
