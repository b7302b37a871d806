#pragma once
// The main menu's touch point after game progress: due once the cooldown has passed and the
// child has completed `amount` (5 by default) more tasks than when it was last offered or reset
// ("TouchPointGameProgress_LastGameProgress"; a new install starts counting from its current
// progress). The progress measure is the skills service's completed tasks (0 without one).

#include <memory>

#include "framework/storage/StoredSetting.h"
#include "shell/analytics/touchpoints/TouchPointBase.h"

namespace Velmoor::App {

class TouchPointGameProgress final : public Rarerar::TouchPoints::TouchPointBase {
 public:
  static constexpr const char* LastGameProgressKey = "TouchPointGameProgress_LastGameProgress";

  TouchPointGameProgress(Rarerar::TouchPoints::TouchPointType type,
                         const Rarerar::Account::TouchPointsSettings& settings);

  bool Check() override;
  void Use(Rarerar::TouchPoints::TouchPointPopupType popup) override;
  void Reset() override;

  int GameProgressDelta() const noexcept { return _gameProgressDelta; }
  int LastGameProgress() { return _lastGameProgress->Value(); }

 private:
  static int CompletedTasks();

  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<int>> _lastGameProgress;
  int _gameProgressDelta = 5;
};

}  // namespace Velmoor::App
