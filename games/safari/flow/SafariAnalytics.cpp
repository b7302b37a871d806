/*
 * Turns changes of level set, language, music and sound, and custom events, into lines of the
 * debug log. The specific methods take their event name from the current configuration and pass
 * through Log, which adds the level set's name and writes the text. A missing configuration or
 * account gives default or empty values instead of an error.
 */
#include "games/safari/flow/SafariAnalytics.h"

#include <utility>
#include <vector>

#include "games/safari/AccountManager.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/kit/KitExtensions.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace {

AnalyticsConfig Names() {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  return config ? config->analyticsConfig : AnalyticsConfig{};
}

// The current set's display name; "" without an account or a set.
std::string CurrentSetName() {
  // Asked first, so that logging does not reach for an account store when there is none.
  if (!AccountManager::IsInstantiated()) return {};
  const std::shared_ptr<UserAccount>& account = AccountManager::Current()->userAccount();
  if (!account) return {};
  try {
    const std::shared_ptr<SafariUserAccount> child = account->currentChild();
    const SafariLevelsSet* set = child->currentSet();
    return set != nullptr ? set->displayName : std::string();
  } catch (const std::exception&) {
    // A failed lookup of the child costs only the set name; the event is still logged.
    return {};
  }
}

}  // namespace

void SafariAnalytics::Log(const std::string& eventName, Parameters parameters) {
  // The list was passed by value, so this adds to Log's own copy, after the caller's entries.
  parameters.emplace_back("level_set_name", CurrentSetName());
  Platform::Debug::Log("[Analytics] Logging - " + eventName + ":" +
                       Extensions::ToString(parameters));
}

void SafariAnalytics::LogLevelSetChanged(const std::string& levelSetId, bool chosenAtGameStart) {
  const AnalyticsConfig names = Names();
  Log(chosenAtGameStart ? names.eventName_StartChangeSet : names.eventName_ChangeSet,
      {{"set_id", levelSetId}});
}

void SafariAnalytics::LogCustom(const std::string& eventName) { Log(eventName, {}); }

void SafariAnalytics::LogLangChanged(const std::string& language) {
  Log(Names().eventName_LangChanged, {{"action", language}});
}

void SafariAnalytics::LogMusicChanged(bool enabled) {
  Log(Names().eventName_MusicChanged, {{"action", enabled ? "turn_on" : "turn_off"}});
}

void SafariAnalytics::LogSoundChanged(bool enabled) {
  Log(Names().eventName_SoundChanged, {{"action", enabled ? "turn_on" : "turn_off"}});
}

}  // namespace Velmoor::App::Safari
