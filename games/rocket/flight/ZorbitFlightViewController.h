#pragma once
// The flight window's controller: what the flight run feeds the window (the counter, the avatar)
// and the window's commands raised back to the run (win, one lane left or right, a lane by index,
// close). Closing stops the hint hand first, raises OnCloseClickedAction, then closes as any
// window does. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "shell/app/ui/WindowController.h"

namespace Velmoor::App::Zorbit {

class ZorbitFlightViewInformer;

class ZorbitFlightViewController final
    : public WindowController<ZorbitFlightViewInformer, ZorbitFlightViewController> {
 public:
  explicit ZorbitFlightViewController(Platform::Ref<ZorbitFlightViewInformer> informer);
  ~ZorbitFlightViewController() override;

  Base::Action<> OnCloseClickedAction;
  Base::Action<> OnWinAction;
  Base::Action<> OnLeftAction;
  Base::Action<> OnRightAction;
  Base::Action<std::int32_t> OnChangeLine;

  // The counter, the fact picture and the pins, then the swipe lanes from the lanes' screen x.
  void Init(std::int32_t fragmentCount, std::int32_t factCount, const std::string& factName,
            const std::vector<float>& screenSpaceLinePositions);
  void UpdateCount(std::int32_t current, std::int32_t need);
  void AvatarSetTalking(bool active);
  void AvatarDoPositive();
  void AvatarDoNegative();

  void CommandClose() override;
  void CommandWin();
  void CommandLeft();
  void CommandRight();
  void CommandChangeLine(std::int32_t line);
};

}  // namespace Velmoor::App::Zorbit
