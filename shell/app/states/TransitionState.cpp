#include "shell/app/states/TransitionState.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/tween/Tweens.h"
#include "shell/app/context/AppContext.h"

namespace Velmoor::App {

void TransitionState::OnStart() {
  Quarn::LogUtil::Log(*this,
                      "TransitionState.State to " + Quarn::LogUtil::ClassName(typeid(*_nextState)));
  pending_ = Platform::Tweens::DelayedCall(
      1.0f,
      [this] {
        pending_ = nullptr;
        if (auto machine = SM()) machine->ScheduleState(_nextState, true);
      },
      true);
}

void TransitionState::OnStop() {
  // The delayed call would otherwise schedule the next state after this one was replaced.
  if (pending_) pending_.Kill(false);
  pending_ = nullptr;
}

}  // namespace Velmoor::App
