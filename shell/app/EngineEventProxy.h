#pragma once
// Frame events for plain objects: the proxy service makes a hidden scene object
// ("EngineEventProxy_" + its layer id) whose component re-raises the engine's per-frame,
// physics-step, late-frame and focus callbacks as the proxy's events, and it makes repeating
// timers on unscaled time (CreatePeriodicalUpdater) that stop by themselves when the proxy goes.
// Disposing the proxy raises Disposing (every updater stops), then destroys the object.
// Subscribers unsubscribe themselves. Main thread only.

#include <memory>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {

class EngineEventProxyComponent final : public Platform::MonoBehaviour {
 public:
  EngineEventProxyComponent() = default;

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
  // A repeating timer of the proxy: calls back every period seconds of real time until disposed
  // or until the proxy is disposed (each stops it once).
  class PeriodicalUpdater final : public Base::IDisposable {
   public:
    PeriodicalUpdater(EngineEventProxy& proxy, float period, Base::Action<> callback);
    ~PeriodicalUpdater() override;
    void Dispose() override;
    bool Disposed() const noexcept { return disposed_; }

   private:
    void Stop();

    EngineEventProxy* _engineEventProxy;
    Base::Subscription disposing_;
    Platform::Tween _updateTween;
    bool disposed_ = false;
  };

  void Initialize() override;

  Base::Event<>& Updated() { return updated_; }
  Base::Event<>& FixedUpdated() { return fixedUpdated_; }
  Base::Event<>& LateUpdated() { return lateUpdated_; }
  Base::Event<>& Disposing() { return disposing_; }
  Base::Event<bool>& ApplicationFocused() { return applicationFocused_; }

  std::shared_ptr<Base::IDisposable> CreatePeriodicalUpdater(float period, Base::Action<> callback);

  const Platform::Ref<EngineEventProxyComponent>& Proxy() const noexcept { return _proxy; }

 private:
  Base::Event<> updated_, fixedUpdated_, lateUpdated_, disposing_;
  Base::Event<bool> applicationFocused_;
  Platform::Ref<EngineEventProxyComponent> _proxy;
};

}  // namespace Velmoor::App
