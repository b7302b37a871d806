#pragma once
// The base of the edition's three screen states (section selection, level selection, a running
// level). A state takes the edition context of layer "MarwenLayer" and the app's UI controller
// when it is made; Start runs OnStart. The game controller's state machine disposes a state when
// the next one starts, and every window, view and subscription the state registered goes with
// it. Main thread only.

#include <memory>

#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "platform/engine/Object.h"

namespace Velmoor::App {
class IUIController;
}

namespace Velmoor::Marwen::Core {

class MarwenContextProvider;
class MarwenDescription;

class MarwenStateBase : public Quarn::Disposable::DisposableBase,
                        public Quarn::States::ISimpleState {
 public:
  ~MarwenStateBase() override = default;

  // The curriculum's root description (none before the context is ready).
  const Platform::Ref<Core::MarwenDescription>& MarwenDescription() const;

  void Start() override;
  void Dispose() override { DisposableBase::Dispose(); }

 protected:
  // Takes the edition context from layer "MarwenLayer" (a Base::KeyNotFoundException when that
  // layer or its context is missing) and the UI controller when the app has one.
  MarwenStateBase();
  virtual void OnStart() = 0;

  std::shared_ptr<MarwenContextProvider> MarwenContext;
  std::shared_ptr<Velmoor::App::IUIController> UIController;
};

}  // namespace Velmoor::Marwen::Core
