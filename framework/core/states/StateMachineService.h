/*
 * Joins the scheduling machine with the service interface by forwarding to StateMachine<T>; it
 * adds no data or behaviour of its own.
 */
#pragma once
// A state machine registered as a service (the app's own state machine is one).

#include <string>

#include "framework/core/states/IStateMachine.h"
#include "framework/core/states/StateMachine.h"

namespace Quarn::States {

template <class T>
class StateMachineService : public StateMachine<T>, public virtual IStateMachineService {
 public:
  StateMachineService() = default;

  // The StateMachine<T>:: qualifier turns off virtual dispatch; without it each of these overrides
  // would call itself without end.
  const std::string& Layer() const override { return StateMachine<T>::Layer(); }
  void SetLayer(std::string layer) override { StateMachine<T>::SetLayer(std::move(layer)); }
  void Initialize() override { StateMachine<T>::Initialize(); }
  void Dispose() override { StateMachine<T>::Dispose(); }
  std::optional<std::string> LogName() const override { return StateMachine<T>::LogName(); }
  std::optional<Platform::Color> LogColor() const override { return StateMachine<T>::LogColor(); }
};

}  // namespace Quarn::States
