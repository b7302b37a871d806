/*
 * Polls the accelerometer from the layer's per-frame event: the time gate comes first, then the
 * strength, and a reading that passes both moves the time stamp and raises the event.
 */
#include "english/hub/ShakeController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/device/DeviceAccelerometer.h"
#include "platform/engine/Time.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

void ShakeController::Initialize() {
  const auto proxy =
      Quarn::Service::ServiceContainer::HasLayer(Layer())
          ? Quarn::Service::ServiceContainer::GetLayer(Layer())->TryGetService<EngineEventProxy>()
          : nullptr;
  if (!proxy) {
    Quarn::LogUtil::LogError(*this, "No EngineEventProxy in layer '" + Layer() +
                                        "'; the device's shakes are not watched");
    return;
  }
  // The lambda holds a bare this, so the subscription goes among the service's own disposables.
  AddDisposable(proxy->Updated().Subscribe([this] { Check(); }));
}

void ShakeController::Check() {
  const float now = Platform::Time::Time();
  // The sum stays finite: the first shake compares against lowest() + time-out.
  if (!(now > _lastShakeTime + _timeOut)) return;
  if (Platform::Device::Accelerometer().Acceleration().Magnitude() <= _magnitudeThreshold) return;
  // With a time-out of 4.4, a shake at 10 s blocks others until after 14.4 s.
  _lastShakeTime = now;
  _shake.Raise();
}

}  // namespace Velmoor::App::Wordvale
