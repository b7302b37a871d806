#pragma once
// The hangar window's controller: turns the view's buttons and scroll callbacks into plain
// actions for the hangar (an action with no subscriber is skipped), and forwards the hangar's
// display calls to the view.

#include <functional>
#include <optional>

#include "games/rocket/hangar/ZorbitScrollController.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/WindowController.h"

namespace Velmoor::App::Zorbit {

class ZorbitHangarViewInformer;

class ZorbitHangarViewController final
    : public WindowController<ZorbitHangarViewInformer, ZorbitHangarViewController> {
 public:
  using ActionType = ZorbitScrollController::ActionType;

  explicit ZorbitHangarViewController(Platform::Ref<ZorbitHangarViewInformer> informer);

  std::function<void(float)> OnRotateRocketAction;
  std::function<void()> OnPartsScrollingStartedAction;
  std::function<void(float)> OnPartsScrollingAction;
  std::function<void()> OnPartsScrollingEndedAction;
  std::function<void()> OnNextPartAction;
  std::function<void()> OnPrevPartAction;
  std::function<void()> OnAcceptPartAction;
  std::function<void()> OnCancelPartAction;
  std::function<void()> OnGoAction;
  std::function<void()> OnCloseClickedAction;

  void CommandAcceptPart();
  void CommandCancelPart();
  void CommandGo();
  void CommandNextPart();
  void CommandPrevPart();
  void CommandScrollingStarted(ActionType action);
  void CommandScrolling(ActionType action, float delta);
  void CommandScrollingEnded(ActionType action);
  // Raises OnCloseClickedAction, then closes as every window does.
  void CommandClose() override;

  void SetCancelBtnState(bool active);
  void ShowHelp(std::optional<Platform::Vector3> position, std::optional<float> hideDelay);
  void ShowHelpAtGoBtn();
  void HideHelp();
  void ShowGoBtn();
  void HideGoBtn();
};

}  // namespace Velmoor::App::Zorbit
