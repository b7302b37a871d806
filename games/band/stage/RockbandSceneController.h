#pragma once
// The controller of a location's stage (RockbandSceneInformer): what the inner states and the game
// controller ask of the stage, each forwarded to the stage view. Its construction hides the crowd.
// A tap on the stage raises SceneClicked with the pointer data. Main thread only.

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "shell/app/ui/ControllerBase.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Rockband {

class MusicianController;
class RockbandController;
class RockbandSceneInformer;

class RockbandSceneController final
    : public ControllerInformerBase<RockbandSceneInformer, RockbandSceneController> {
 public:
  RockbandSceneController(const std::shared_ptr<RockbandController>& controller,
                          Platform::Ref<RockbandSceneInformer> informer);

  // None once the game is gone.
  std::shared_ptr<RockbandController> GameController() const { return _controller.lock(); }
  Base::Event<Platform::PointerEventData&>& SceneClicked() noexcept { return _sceneClicked; }

  bool IsLightOn() const;
  void SetIsLightOn(bool value);
  void ShowProjector();
  void HideProjector();
  void ShowProjectorForMusician(const std::shared_ptr<MusicianController>& musician);
  void HighlightMusician(const std::shared_ptr<MusicianController>& musician);

  void CommandEnableCurtains();
  void CommandOpenCurtains();
  void CommandCloseCurtains();

  void CrowdEnabled(bool enabled);
  void CrowdCome();
  void CrowdOut();
  void CrowdHipe(std::int32_t level);

  void OnLevelStarted();
  void OnConcertStarted();
  void OnConcertEnded();
  void StartSuccess();
  void StartCelebration();
  void EndCelebration();
  void OnMusicianCorrectChoice(std::int32_t stepIndex);

  void CommandClick(Platform::PointerEventData& eventData);

 private:
  std::weak_ptr<RockbandController> _controller;
  Base::Event<Platform::PointerEventData&> _sceneClicked;
};

}  // namespace Velmoor::App::Rockband
