#pragma once
// The controller of the river boat screen. The go button reports its press and release (the boat
// paddles while it is held); the go hint is a hand cloned under the go button after a delay; the
// help overlay frames a cargo and its container and flies the cargo's silhouette between them
// until any tap; the drag tutorial of the first level does the same with a hand, until the cargo
// is dragged; the end panel fades in after the game end. The go hand and the tutorial's hand
// share one slot, so at most one hand is shown.

#include <memory>
#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "games/river_boat/ui/HelpPanelParams.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Common {
class ICargoController;
}

namespace Velmoor::App::Bamboo {

class BambooViewController : public ControllerBase<BambooViewInformer> {
 public:
  explicit BambooViewController(Platform::Ref<BambooViewInformer> informer);
  ~BambooViewController() override;

  // Raised at every press of the go button.
  Base::Event<BambooViewController&>& GoButtonClicked() noexcept { return _goButtonClicked; }

  void Initialize(Base::Action<> onBack, Base::Action<> onHelp, Base::Action<bool> onGo,
                  Base::Action<> onReset);
  // The help loop's durations and alpha; the running state's settings when not given.
  void SetHelpSettings(const BambooHelpSettings& settings);

  void SetAllowGoing(bool enabled);
  void SetHelpButtonVisible(bool visible);
  // After `delay` seconds of game time a hand points at the go button.
  void ShowGoButtonHint(float delay);
  void HideGoButtonHint();
  void ShowHelpPanel(const HelpPanelParams& parameters);
  void ShowDragHelp(const std::shared_ptr<Common::ICargoController>& cargo,
                    const HelpPanelParams& parameters);
  // Shows the end panel.
  void OnGameEnd();
  // Removes the view.
  void Close();

  // For tests: the hand in the shared slot, whether the overlay runs, the help loop.
  const Platform::Ref<Platform::GameObject>& HandHintInstance() const noexcept { return _hand; }
  bool IsHelpOverlayActive() const noexcept { return _helpActive; }
  const Platform::Tween& HelpLoop() const noexcept { return _helpLoop; }

 private:
  const BambooHelpSettings& Settings() const;

  void RedrawOutlines();
  void StartHelpLoop(bool withHand);
  void MoveStep(float t, bool withHand);
  void FadeStep(float alpha, bool withHand);
  void OverlayCheck();
  void CloseOverlay();
  void EndOverlay();
  void EndDragTutorial();

  Base::Event<BambooViewController&> _goButtonClicked;
  Base::Action<> _onBack;
  Base::Action<> _onHelp;
  Base::Action<bool> _onGo;
  Base::Action<> _onReset;
  std::optional<BambooHelpSettings> _settings;
  bool _helpActive = false;
  std::shared_ptr<Common::ICargoController> _dragCargo;
  Base::Subscription _dragBegan;
  HelpPanelParams _params;
  Platform::Tween _helpLoop;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Tween _goHintDelay;
  Base::Subscription _overlayCheck;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Bamboo
