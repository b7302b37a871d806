#pragma once
// The main menu's place after the child made progress: besides its cooldown it waits until the
// child completed at least "amount" (place setting, 5 by default) more skill tasks than at its
// last use or reset, kept as "TouchPointGameProgress_LastGameProgress" (−1 until first set).

#include <cstdint>

#include "base/Delegate.h"
#include "shell/analytics/touchpoints/TouchPointBase.h"

namespace Velmoor::Rarerar::TouchPoints {

class TouchPointGameProgress final : public TouchPointBase {
 public:
  static constexpr const char* LastGameProgressKey = "TouchPointGameProgress_LastGameProgress";

  // `completedTasks` counts the skill tasks completed so far.
  TouchPointGameProgress(TouchPointType type, const Account::TouchPointsSettings& settings,
                         Base::Func<std::int32_t> completedTasks);

  bool Check() override;
  void Use(TouchPointPopupType popup) override;
  void Reset() override;

  Quarn::Engine::Settings::StoredSetting<std::int32_t>& LastGameProgress() { return last_; }

 private:
  std::int32_t Current() const { return completedTasks_ ? completedTasks_() : 0; }

  Base::Func<std::int32_t> completedTasks_;
  Quarn::Engine::Settings::StoredSetting<std::int32_t> last_;
  int amount_ = 5;
};

}  // namespace Velmoor::Rarerar::TouchPoints
