/*
 * Turns part kinds and item states into the names used as storage keys and in logs, and part names
 * back into kinds, by scanning two small tables. Changing a part name here would orphan the
 * entries already stored under it.
 */
#include "english/avatar/AvatarDescription.h"

#include <array>
#include <utility>

namespace Velmoor::App::Wordvale {

namespace {

constexpr std::array<std::pair<AvatarPart, const char*>, 6> kPartNames{{
    {AvatarPart::None, "None"},
    {AvatarPart::Hat, "Hat"},
    {AvatarPart::Head, "Head"},
    {AvatarPart::Body, "Body"},
    {AvatarPart::Items, "Items"},
    {AvatarPart::Howerboard, "Howerboard"},
}};

constexpr std::array<std::pair<PartState, const char*>, 4> kStateNames{{
    {PartState::Blocked, "Blocked"},
    {PartState::Award, "Award"},
    {PartState::OpenedNew, "OpenedNew"},
    {PartState::Opened, "Opened"},
}};

}  // namespace

std::string ToString(AvatarPart part) {
  for (const auto& [value, name] : kPartNames)
    if (value == part) return name;
  // A value outside the table becomes its number, so 7 gives "7", which ParseAvatarPart does not
  // read back.
  return std::to_string(static_cast<std::int32_t>(part));
}

std::string ToString(PartState state) {
  for (const auto& [value, name] : kStateNames)
    if (value == state) return name;
  return std::to_string(static_cast<std::int32_t>(state));
}

std::optional<AvatarPart> ParseAvatarPart(std::string_view name) {
  // The match is exact and case-sensitive: "Hat" gives Hat, "hat" gives none.
  for (const auto& [value, text] : kPartNames)
    if (name == text) return value;
  return std::nullopt;
}

std::string AvatarPartDescription::PartName() const {
  return _customName.empty() ? Name() : _customName;
}

std::int32_t AvatarDescription::MaxLevel() const {
  // This is the highest level as long as the entries are stored in ascending order.
  return AvatarLevels.empty() ? 0 : AvatarLevels.back().Level;
}

}  // namespace Velmoor::App::Wordvale
