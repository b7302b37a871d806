#pragma once
// GameControllerBase<I, C, S, GC>: the base of a game's main controller C over its informer I,
// driven by the game's state S (an IContentStateOf<GC>). It reaches the visit's account and
// content through the state, the root UI through AppContext, and the scheduled actions (a
// missing service fails loudly, as every throwing lookup does).
//
// The view keeps its controller alive, and a view may outlive the state by a frame, so the
// controller holds the state weakly: GameState, Account and GameContent are none once it is gone.

#include <memory>
#include <type_traits>

#include "framework/core/services/IService.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App {

template <class I, class C, class S, class GC>
class GameControllerBase : public ControllerInformerBase<I, C> {
  static_assert(std::is_base_of_v<IControlledMonoInformer<C>, I>, "an informer bound to C");
  static_assert(std::is_base_of_v<IContentStateOf<GC>, S>, "a state running a GC");

 public:
  GameControllerBase(Platform::Ref<I> informer, const std::shared_ptr<S>& gameState)
      : ControllerInformerBase<I, C>(std::move(informer)), gameState_(gameState) {}

  std::shared_ptr<S> GameState() const { return gameState_.lock(); }
  std::shared_ptr<FunvaleAccount> Account() const {
    const auto state = GameState();
    return state ? state->Account() : nullptr;
  }
  std::shared_ptr<UIController> UI() const { return AppContext::UI(); }
  std::shared_ptr<Rarerar::ScheduledActions::ScheduledActionsService> ScheduledActionsService()
      const {
    return Quarn::Service::IService::Get<Rarerar::ScheduledActions::ScheduledActionsService>();
  }
  Platform::Ref<GC> GameContent() const {
    const auto state = GameState();
    return state ? state->TypedContent() : Platform::Ref<GC>();
  }

 private:
  std::weak_ptr<S> gameState_;
};

}  // namespace Velmoor::App
