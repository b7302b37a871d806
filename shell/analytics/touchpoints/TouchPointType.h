#pragma once
// The places where the server may let a research popup appear, and the popups; both travel as
// their names in the server settings and in analytics.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmoor::Rarerar::TouchPoints {

enum class TouchPointType : std::int32_t {
  parenting_on_entrance = 0,
  profile_on_entrance = 1,
  mainmenu_after_game_progress = 2
};

enum class TouchPointPopupType : std::int32_t { none = 0, user_interview_invitation = 1 };

std::string ToString(TouchPointType type);
std::string ToString(TouchPointPopupType type);
// None for a name without a member.
std::optional<TouchPointPopupType> ParsePopupType(std::string_view name);

}  // namespace Velmoor::Rarerar::TouchPoints
