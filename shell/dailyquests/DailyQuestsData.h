#pragma once
// The daily quests' saved progress ("dailyquests_data.json", server save "DailyQuests"): the
// points not yet spent, the days of the current and the last completed quest, how many items of
// the configured list are unlocked (always the first ones), the gift and voice flags of the
// dress-up window, the built-in tutorial's step (0 to 6) and the child's choice per slot (0: no
// item; an absent slot counts as 0).

#include <cstdint>
#include <map>

#include "base/DateTime.h"

namespace Velmoor::App::DailyQuests {

enum class DailyQuestType : std::int32_t {
  Any = 0,
  Playground30Sec = 1,
  ClassroomActivityCompleted = 2,
  MarwenActivityCompleted = 3,
  Count = 4
};

enum class StuffPosition : std::int32_t { Top = 0, Middle = 1, Bottom = 2 };

struct DailyQuestsData {
  std::int32_t ScorePoints = 0;
  Base::DateTime LastQuestStartedDate = Base::DateTime::MinValue();
  Base::DateTime LastQuestCompletedDate = Base::DateTime::MinValue();
  std::int32_t LastQuestType = 0;
  std::int32_t AvailableStuffCount = 0;
  bool HasGift = false;
  bool QuestCompletedAnimated = false;
  bool ComeBackTomorrowVoiced = false;
  std::int32_t TutorialStep = 0;
  std::map<StuffPosition, std::int32_t> Customization;

  // The saved choice of a slot (0 when none).
  std::int32_t Choice(StuffPosition slot) const {
    const auto found = Customization.find(slot);
    return found == Customization.end() ? 0 : found->second;
  }
};

}  // namespace Velmoor::App::DailyQuests
