/*
 * Picks a finished game's result tier with one forward scan, which relies on ascending bounds.
 */
#include "english/learning/MiniGameResult.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

std::optional<MiniGameResult> MiniGameResultUtils::GetResultByMistakeCount(
    const std::vector<MiniGameResult>& resultList, std::int32_t mistakeCount) {
  if (resultList.empty()) {
    Quarn::LogUtil::LogError("[MiniGameResultUtils] No result tiers authored");
    return std::nullopt;
  }
  // With bounds 0, 3 and 6, four mistakes stop at j = 1 because 6 > 4; seven pass every test and
  // get the last tier.
  for (std::size_t j = 0; j + 1 < resultList.size(); ++j)
    if (resultList[j + 1].MinMistakesAmount > mistakeCount) return resultList[j];
  return resultList.back();
}

}  // namespace Velmoor::App::Wordvale
