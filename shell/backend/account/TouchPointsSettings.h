#pragma once
// The research touch points and the rate-us prompt as the server settings configure them. The
// touch-point and popup kinds travel as their names ("parenting_on_entrance",
// "profile_on_entrance", "mainmenu_after_game_progress"; "none", "user_interview_invitation").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/backend/account/UserDataBase.h"

namespace Velmoor::Rarerar::Account {

struct TouchPointPlace {
  std::vector<std::string> Popups;  // "popups": popup kind names
  JsonProperties Settings;          // "settings"

  bool operator==(const TouchPointPlace&) const = default;
};

struct TouchPointsSettings {
  std::map<std::string, TouchPointPlace> Places;  // "places", by touch-point kind name
  std::map<std::string, JsonProperties> Popups;   // "popups": per-popup settings
  JsonProperties Settings;                        // "settings"

  bool operator==(const TouchPointsSettings&) const = default;
};

enum class RateUsMode : std::int32_t { Disable = 0, Native = 1, Custom = 2 };

struct RateUsSettings {
  RateUsMode Mode = RateUsMode::Disable;  // "mode"
  JsonProperties ModeSettings;            // "modeSettings": the chosen mode's settings

  bool operator==(const RateUsSettings&) const = default;
};

}  // namespace Velmoor::Rarerar::Account
