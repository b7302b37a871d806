#pragma once
// Anima: the base of the chainable UI animations (scale, move, bump, punch, sequences). Invoke
// starts the animation; OnCompleted tells its subscribers when it has finished (not every kind
// raises it for every operation; see each kind). A running tween is kept by the kind and killed,
// without completing, before the next one starts. Main thread only.

#include "base/Event.h"
#include "framework/widgets/WidgetsTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Engine::UI {

class Anima : public Platform::MonoBehaviour {
 public:
  virtual void Invoke() = 0;
  // Raises OnCompleted when it has subscribers.
  void InvokeOnCompleted() { onCompleted_.Raise(); }
  Base::Event<>& OnCompleted() noexcept { return onCompleted_; }

 protected:
  Anima() = default;

  // Raised by some kinds when their animation starts.
  Platform::InspectorEvent<> _onStart;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  Base::Event<> onCompleted_;
};

}  // namespace Quarn::Engine::UI
