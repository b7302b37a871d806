/*
 * Relays the callbacks of a scene component to plain events and runs repeating timers beside them.
 * Initialize registers each subscription and the object for disposal, so that teardown undoes the
 * wiring in reverse. Each timer listens to Disposing and so ends before the scene object is
 * released.
 */
#include "shell/app/EngineEventProxy.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App {

// Keeps the object across scene loads; otherwise the events would fall silent with the scene that
// made it.
void EngineEventProxyComponent::OnEnable() { Platform::Object::DontDestroyOnLoad(GameObject()); }

void EngineEventProxy::Initialize() {
  Platform::Ref<Platform::GameObject> object =
      Platform::GameObject::Create("EngineEventProxy_" + Layer());
  _proxy = object->AddComponent<EngineEventProxyComponent>();
  AddDisposable(_proxy->Updated().Subscribe([this] { updated_.Raise(); }));
  AddDisposable(_proxy->FixedUpdated().Subscribe([this] { fixedUpdated_.Raise(); }));
  AddDisposable(_proxy->LateUpdated().Subscribe([this] { lateUpdated_.Raise(); }));
  AddDisposable(_proxy->ApplicationFocused().Subscribe(
      [this](bool focus) { applicationFocused_.Raise(focus); }));
  // Released newest first: Disposing is raised before the object goes.
  AddDisposable(object);
  AddDisposable([this] { disposing_.Raise(); });
}

// The proxy keeps no reference to the updater, so the caller must hold the result: dropping it
// stops the timer.
std::shared_ptr<Base::IDisposable> EngineEventProxy::CreatePeriodicalUpdater(
    float period, Base::Action<> callback) {
  return std::make_shared<PeriodicalUpdater>(*this, period, std::move(callback));
}

EngineEventProxy::PeriodicalUpdater::PeriodicalUpdater(EngineEventProxy& proxy, float period,
                                                       Base::Action<> callback)
    : _engineEventProxy(&proxy) {
  disposing_ = proxy.Disposing().Subscribe([this] { Stop(); });
  // With a period of 0.5 the callback runs at 0.5, 1.0, 1.5 and so on; -1 loops without end.
  _updateTween = Platform::Tweens::DelayedCall(period, std::move(callback), true).SetLoops(-1);
}

EngineEventProxy::PeriodicalUpdater::~PeriodicalUpdater() {
  // A timer nobody holds any more would otherwise call into a freed callback owner.
  if (!disposed_) Dispose();
}

void EngineEventProxy::PeriodicalUpdater::Stop() {
  // Reached from both Disposing and Dispose, so the second call must find nothing left to do.
  if (disposed_) return;
  disposed_ = true;
  if (_updateTween) _updateTween.Kill(false);
  _updateTween = nullptr;
}

void EngineEventProxy::PeriodicalUpdater::Dispose() {
  Stop();
  disposing_.Dispose();
  _engineEventProxy = nullptr;
}

}  // namespace Velmoor::App
