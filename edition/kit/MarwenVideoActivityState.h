#pragma once
// Runs a video activity: it reports the activity's start, loads the player view template
// through the level's asset look-up and hands it to a MarwenVideoController (owned). No
// environment, no heroes.

#include <memory>

#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenVideoActivity.h"

namespace Velmoor::Marwen::Core {

class MarwenVideoController;

class MarwenVideoActivityState final : public MarwenActivityStateBase<MarwenVideoActivity> {
 public:
  MarwenVideoActivityState(Platform::Ref<MarwenVideoActivity> description,
                           Core::LevelMarwenStateContext& levelContext);
  ~MarwenVideoActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenVideoController>& Controller() const noexcept { return _controller; }

 private:
  std::shared_ptr<MarwenVideoController> _controller;
};

}  // namespace Velmoor::Marwen::Core
