#pragma once
// The market's choices that hold no scene: the level for a start counter, the goal items a
// level's take locations need, the words of a result tier and the cart's push debounce.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "english/avatar/AvatarTypes.h"
#include "english/learning/MiniGameResult.h"
#include "english/locations/market/MarketDescription.h"

namespace Velmoor::App::Wordvale::Market {

struct MarketResultLine {
  std::string Tid;   // of the general description, in the child's own language
  std::string Text;  // "Best {0}" and so on, {0} the mistake count
  AnswerAnimationVariant Answer = AnswerAnimationVariant::NeutralAnswer;
};

struct MarketRules {
  static constexpr float PushInterval = 1;

  // The first level whose MaxStartCounter is above the counter, else the last; none when empty.
  static Platform::Ref<MarketLevelDescription> ChooseLevel(
      const std::vector<Platform::Ref<MarketLevelDescription>>& levels, std::int32_t startCounter);
  // The sum of GoalItemsCount over the take locations.
  static std::int32_t TotalItemsNeeded(const MarketLevelDescription& level);
  // None for a status outside the three known ones.
  static std::optional<MarketResultLine> ResultLine(MiniGameResultStatus status,
                                                    const GeneralDescription* general,
                                                    std::int32_t mistakes);
};

// One push a second at most.
class PushGate {
 public:
  bool TryPass(float now) {
    if (now < nextTime_) return false;
    nextTime_ = now + MarketRules::PushInterval;
    return true;
  }

 private:
  float nextTime_ = 0;
};

}  // namespace Velmoor::App::Wordvale::Market
