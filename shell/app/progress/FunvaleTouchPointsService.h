#pragma once
// The app's touch points: the framework's, and the main menu's after game progress.

#include "shell/analytics/touchpoints/TouchPointsService.h"

namespace Velmoor::App {

class FunvaleTouchPointsService final : public Rarerar::TouchPoints::TouchPointsService {
 public:
  FunvaleTouchPointsService() = default;
  std::optional<std::string> LogName() const override { return "FunvaleTouchPointsService"; }

 protected:
  void InitTouchPointsAndPopups() override;
};

}  // namespace Velmoor::App
