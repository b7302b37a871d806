/*
 * Maps content ids to their names and back through one constant table, which all three lookups
 * scan from the start. An id missing from the table is therefore unlisted, nameless and
 * unparsable, even if the enum has it.
 */
#include "shell/content/GameContentId.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Parse.h"

namespace Velmoor::App {

namespace {
// Keep the rows in ascending number, as All() copies their order. The size must match too: a
// larger count than rows would add value-initialised entries, each a second Train with an empty
// name.
constexpr std::array<std::pair<GameContentId, std::string_view>, 21> kNames{{
    {GameContentId::Train, "Train"},
    {GameContentId::Puzzles, "Puzzles"},
    {GameContentId::Trekwood, "Trekwood"},
    {GameContentId::Alphabet, "Alphabet"},
    {GameContentId::Bamboo, "Bamboo"},
    {GameContentId::Numbers, "Numbers"},
    {GameContentId::Rockband, "Rockband"},
    {GameContentId::Chemistry, "Chemistry"},
    {GameContentId::Artgame, "Artgame"},
    {GameContentId::Dino, "Dino"},
    {GameContentId::CityLife, "CityLife"},
    {GameContentId::Space, "Space"},
    {GameContentId::Cafe, "Cafe"},
    {GameContentId::Cartoons, "Cartoons"},
    {GameContentId::Songs, "Songs"},
    {GameContentId::Classroom, "Classroom"},
    {GameContentId::Marwen, "Marwen"},
    {GameContentId::LearningPlan, "LearningPlan"},
    {GameContentId::BedtimeStories, "BedtimeStories"},
    {GameContentId::Wordvale, "Wordvale"},
    {GameContentId::Unknown, "Unknown"},
}};
}  // namespace

const std::vector<GameContentId>& GameContentIds::All() {
  static const std::vector<GameContentId> all = [] {
    std::vector<GameContentId> ids;
    for (const auto& [id, name] : kNames) ids.push_back(id);
    return ids;
  }();
  return all;
}

std::string_view GameContentIds::Name(GameContentId id) {
  for (const auto& [member, name] : kNames)
    if (member == id) return name;
  return {};
}

std::optional<GameContentId> GameContentIds::Parse(std::string_view text) {
  std::int32_t number = 0;
  // Numbers are settled here and never tried as names: "15" gives Songs, "14" gives none because
  // no row has it. Names must match in letter case, so "songs" gives none.
  if (Base::TryParseInt32(text, number)) {
    for (const auto& [member, name] : kNames)
      if (static_cast<std::int32_t>(member) == number) return member;
    return std::nullopt;
  }
  for (const auto& [member, name] : kNames)
    if (name == text) return member;
  return std::nullopt;
}

}  // namespace Velmoor::App
