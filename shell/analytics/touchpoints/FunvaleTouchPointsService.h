#pragma once
// The app's touch points: the two entrance places and the interview invitation of the base, and
// the main menu's place after game progress (TouchPointGameProgress), which counts the skill
// tasks through the function the app gives.

#include <cstdint>

#include "base/Delegate.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"

namespace Velmoor::Rarerar::TouchPoints {

class FunvaleTouchPointsService final : public TouchPointsService {
 public:
  explicit FunvaleTouchPointsService(Base::Func<std::int32_t> completedTasks)
      : completedTasks_(std::move(completedTasks)) {}

 protected:
  void InitTouchPointsAndPopups() override;

 private:
  Base::Func<std::int32_t> completedTasks_;
};

}  // namespace Velmoor::Rarerar::TouchPoints
