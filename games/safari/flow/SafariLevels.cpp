/*
 * Finds levels and carriage tasks by the exact text of their id, and orders level ids by the
 * numbers in them. Both lookups scan the set's lists from the front, while ordering and the check
 * of an id's shape go through Pieces. Validate reorders the levels in place, so a pointer taken
 * from FindLevel before it may afterwards point at a different level.
 */
#include "games/safari/flow/SafariLevels.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include "base/Format.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace {

// The id's pieces as numbers; a piece that is no decimal number counts as 0.
std::vector<long long> Pieces(const std::string& id) {
  std::vector<long long> pieces;
  std::string_view rest(id);
  while (true) {
    const std::size_t cut = rest.find('_');
    const std::string_view piece = rest.substr(0, cut);
    long long value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check matters because from_chars stops at the first non-digit: "12a" parses as 12
    // and is reset to 0 here. An empty or overflowing piece gives an error instead.
    if (error != std::errc() || end != piece.data() + piece.size()) value = 0;
    pieces.push_back(value);
    // Tested after the push, so the last piece is kept and an empty id yields one piece, 0.
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return pieces;
}

}  // namespace

bool LevelIdLess(const std::string& a, const std::string& b) {
  const std::vector<long long> left = Pieces(a);
  const std::vector<long long> right = Pieces(b);
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i)
    if (left[i] != right[i]) return left[i] < right[i];
  // Reached when the shared pieces are equal: "2" sorts before "2_0", while "2_1" and "02_1" count
  // as equal.
  return left.size() < right.size();
}

const Level* SafariLevelsSet::FindLevel(const std::string& levelId) const {
  for (const Level& level : levels)
    if (level.ID == levelId) return &level;
  return nullptr;
}

const CarriageTaskSet* SafariLevelsSet::FindCarriageTaskSet(const std::string& levelId) const {
  for (const CarriageTaskSet& task : CarriageTaskLevels.CarriageTaskLevels)
    if (task.LevelID == levelId) return &task;
  return nullptr;
}

void SafariLevelsSet::Validate() {
  for (const Level& level : levels)
    if (Pieces(level.ID).size() != 2)
      Platform::Debug::LogError(Base::Format("Level with ID {0} has wrong format ", level.ID));
  // Stable, so levels with equal ids keep their order from the asset.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const Level& a, const Level& b) { return LevelIdLess(a.ID, b.ID); });
  // Counted in full before the loop below, since an option may name a level later in the list.
  std::map<std::string, int> counts;
  for (const Level& level : levels) ++counts[level.ID];
  for (const Level& level : levels) {
    if (level.ID.empty()) Platform::Debug::LogError("Found level with empty ID!");
    // Every level that has a twin is reported, as the rewards' check does.
    if (counts[level.ID] > 1)
      Platform::Debug::LogError("Found level with a duplciate ID: " + level.ID);
    if (level.nextLevelOptions.empty())
      Platform::Debug::LogWarning("Found level with a empty nextLevelOptions list. ID: " + level.ID);
    for (const LevelOption& option : level.nextLevelOptions)
      if (!counts.contains(option.levelID))
        Platform::Debug::LogError("Found level with a non-existent next level. Level ID: " +
                                  level.ID + " next level id: " + option.levelID);
  }
}

}  // namespace Velmoor::App::Safari
