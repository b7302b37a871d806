#pragma once
// Frame events for plain objects: the proxy service makes a hidden scene object
// ("EngineEventProxy_" + its layer id) whose component re-raises the engine's per-frame,
// physics-step, late-frame and focus callbacks as the proxy's events. Disposing the proxy raises
// Disposing, then destroys the object. Subscribers unsubscribe themselves. Main thread only.

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::Core {

class EngineEventProxyComponent : public Platform::MonoBehaviour {
 public:
  Base::Event<>& Updated() { return updated_; }
  Base::Event<>& FixedUpdated() { return fixedUpdated_; }
  Base::Event<>& LateUpdated() { return lateUpdated_; }
  Base::Event<bool>& ApplicationFocused() { return applicationFocused_; }

 protected:
  void OnEnable() override;
  void Update() override { updated_.Raise(); }
  void FixedUpdate() override { fixedUpdated_.Raise(); }
  void LateUpdate() override { lateUpdated_.Raise(); }
  void OnApplicationFocus(bool hasFocus) override { applicationFocused_.Raise(hasFocus); }

 private:
  Base::Event<> updated_, fixedUpdated_, lateUpdated_;
  Base::Event<bool> applicationFocused_;
};

class EngineEventProxy : public Quarn::Service::ServiceBase {
 public:
  void Initialize() override;

  Base::Event<>& Updated() { return updated_; }
  Base::Event<>& FixedUpdated() { return fixedUpdated_; }
  Base::Event<>& LateUpdated() { return lateUpdated_; }
  Base::Event<>& Disposing() { return disposing_; }
  Base::Event<bool>& ApplicationFocused() { return applicationFocused_; }

 private:
  Base::Event<> updated_, fixedUpdated_, lateUpdated_, disposing_;
  Base::Event<bool> applicationFocused_;
};

}  // namespace Velmoor::Core
