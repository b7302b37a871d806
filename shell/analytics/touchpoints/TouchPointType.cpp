/*
 * Turns places and popups into the names used as keys in the server settings and sent to
 * analytics, and reads popup names back. Place names are also part of the stored cooldown keys, so
 * renaming one would lose its saved time.
 */
#include "shell/analytics/touchpoints/TouchPointType.h"

namespace Velmoor::Rarerar::TouchPoints {

std::string ToString(TouchPointType type) {
  switch (type) {
    case TouchPointType::parenting_on_entrance:
      return "parenting_on_entrance";
    case TouchPointType::profile_on_entrance:
      return "profile_on_entrance";
    case TouchPointType::mainmenu_after_game_progress:
      return "mainmenu_after_game_progress";
  }
  return std::to_string(static_cast<int>(type));
}

std::string ToString(TouchPointPopupType type) {
  switch (type) {
    case TouchPointPopupType::none:
      return "none";
    case TouchPointPopupType::user_interview_invitation:
      return "user_interview_invitation";
  }
  return std::to_string(static_cast<int>(type));
}

std::optional<TouchPointPopupType> ParsePopupType(std::string_view name) {
  if (name == "none") return TouchPointPopupType::none;
  if (name == "user_interview_invitation") return TouchPointPopupType::user_interview_invitation;
  // Names must match exactly; the plain numbers ToString gives for other values are not read back.
  return std::nullopt;
}

}  // namespace Velmoor::Rarerar::TouchPoints
