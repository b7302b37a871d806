/*
 * Scene-free choices, each computed from its arguments alone with no state kept between calls.
 */
#include "english/locations/market/MarketRules.h"

namespace Velmoor::App::Wordvale::Market {

// The list order decides, as the first match wins. With limits 3 and 6, counter 2 takes the first
// level, 3 takes the second because the comparison is strict, and 9 falls back to the second. Null
// entries are passed over and cannot become the fallback.
Platform::Ref<MarketLevelDescription> MarketRules::ChooseLevel(
    const std::vector<Platform::Ref<MarketLevelDescription>>& levels, std::int32_t startCounter) {
  Platform::Ref<MarketLevelDescription> last;
  for (const auto& level : levels) {
    if (!level) continue;
    if (level->MaxStartCounter > startCounter) return level;
    last = level;
  }
  return last;
}

std::int32_t MarketRules::TotalItemsNeeded(const MarketLevelDescription& level) {
  std::int32_t total = 0;
  for (const auto& location : level.Locations)
    if (location.GameMode == MarketGameMode::TakeWhatISay) total += location.GoalItemsCount;
  return total;
}

// Without a general description the line still comes back, with an empty Tid: Good with 2 mistakes
// gives the text "Good 2".
std::optional<MarketResultLine> MarketRules::ResultLine(MiniGameResultStatus status,
                                                        const GeneralDescription* general,
                                                        std::int32_t mistakes) {
  const auto count = std::to_string(mistakes);
  switch (status) {
    case MiniGameResultStatus::Excellent:
      return MarketResultLine{general ? general->TidBestResult : std::string(), "Best " + count,
                              AnswerAnimationVariant::RightAnswer2};
    case MiniGameResultStatus::Good:
      return MarketResultLine{general ? general->TidGoodResult : std::string(), "Good " + count,
                              AnswerAnimationVariant::RightAnswer1};
    case MiniGameResultStatus::NotBad:
      return MarketResultLine{general ? general->TidBadResult : std::string(), "Not bad " + count,
                              AnswerAnimationVariant::NeutralAnswer};
  }
  return std::nullopt;
}

}  // namespace Velmoor::App::Wordvale::Market
