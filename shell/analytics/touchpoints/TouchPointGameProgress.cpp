/*
 * Adds a progress condition to the stored cooldown: Use and Reset both record the current task
 * count, from which Check measures the next advance.
 */
#include "shell/analytics/touchpoints/TouchPointGameProgress.h"

namespace Velmoor::Rarerar::TouchPoints {

TouchPointGameProgress::TouchPointGameProgress(TouchPointType type,
                                               const Account::TouchPointsSettings& settings,
                                               Base::Func<std::int32_t> completedTasks)
    : TouchPointBase(type, settings),
      completedTasks_(std::move(completedTasks)),
      last_(LastGameProgressKey, -1) {
  ReadSetting(placeSettings_, "amount", amount_);
}

bool TouchPointGameProgress::Check() {
  // From the initial -1 with amount 5, the condition is first met at 4 tasks, as 4 - (-1) = 5;
  // after a use at 4 it needs 9.
  return TouchPointBase::Check() && Current() - last_.Value() >= amount_;
}

void TouchPointGameProgress::Use(TouchPointPopupType popup) {
  TouchPointBase::Use(popup);
  last_.SetValue(Current());
}

void TouchPointGameProgress::Reset() {
  TouchPointBase::Reset();
  last_.SetValue(Current());
}

}  // namespace Velmoor::Rarerar::TouchPoints
