#pragma once
// The band map's controller. At creation every marker takes its state from the player level
// (before the location: Locked; past its last level: Completed; else Available) and the map
// centres on the current location, or, after a location was just finished, plays its
// completion, shows the next location locked, turns to it after 2 s, opens it
// ("Locked -> Available") and points at it with the hand for 3 s. A tap on an open marker starts
// that location; on a locked one, the world turns to the current location and the hand points
// there. Destroy closes the map view.

#include <memory>
#include <optional>
#include <string>

#include "games/band/map/RockbandLevelSelectViewInformer.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Rockband {

class RockbandController;

class RockbandLevelSelectController final
    : public ControllerInformerBase<RockbandLevelSelectViewInformer,
                                    RockbandLevelSelectController> {
 public:
  static constexpr float NextSceneDelay = 2.0f;
  static constexpr float HelpDuration = 3.0f;
  static constexpr float LockedTapCenteringDelay = 0.5f;

  explicit RockbandLevelSelectController(Platform::Ref<RockbandLevelSelectViewInformer> view);
  ~RockbandLevelSelectController() override;

  RockbandController* GameController() const noexcept { return _gameController; }
  const std::optional<std::string>& CompletedSceneName() const noexcept {
    return _completedSceneName;
  }

  void Initialize(RockbandController& gameController,
                  const std::optional<std::string>& completedSceneName);
  void OnLevelSelected(const Platform::Ref<RockbandLevelSelectItemInformer>& marker);
  void OnMarkerClicked(const Platform::Ref<RockbandLevelSelectItemInformer>& marker);
  void OnBack();
  void Destroy() override;

 private:
  void CreateLevelItems();
  using ControllerInformerBase::Initialize;

  RockbandController* _gameController = nullptr;
  std::optional<std::string> _completedSceneName;
};

}  // namespace Velmoor::App::Rockband
