/*
 * Builds voice clip paths, with the language as both folder and suffix: "French" and "quest" end
 * in "French/quest_French.ogg".
 */
#include "shell/dailyquests/DailyQuestsConfig.h"

namespace Velmoor::App::DailyQuests {

std::string DailyQuestsConfig::VoicePath(const std::string& language, const std::string& key) {
  return "DailyQuestsCustomization/Localization/" + language + "/" + key + "_" + language + ".ogg";
}

}  // namespace Velmoor::App::DailyQuests
