#pragma once
// The result tiers of a mini-game: authored in its description, ordered by MinMistakesAmount;
// a finished game's mistake count picks one and its experience goes to the player model.

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmoor::App::Wordvale {

enum class MiniGameResultStatus : std::int32_t { Excellent = 0, Good = 1, NotBad = 2 };

struct MiniGameResult {
  std::int32_t MinMistakesAmount = 0;
  MiniGameResultStatus Status = MiniGameResultStatus::Excellent;
  std::int64_t Experience = 0;

  bool operator==(const MiniGameResult&) const = default;
};

struct MiniGameResultUtils {
  // The last tier whose successor's bound is above the count (item 0's own bound is not
  // tested). None for an empty list, an authoring error that is logged.
  static std::optional<MiniGameResult> GetResultByMistakeCount(
      const std::vector<MiniGameResult>& resultList, std::int32_t mistakeCount);
};

}  // namespace Velmoor::App::Wordvale
