#pragma once
// Turns a strong shake of the device into Shake; a service of the hub's layer
// ("MainMenuLayer"), which the hub state makes with (4.4, 2): a shake above 2 g fires at most
// once every 4.4 s. Initialize subscribes the per-frame check to the EngineEventProxy of the
// same layer; the accelerometer is read only once the time-out since the last shake has passed.
// InvokeShake raises Shake at once (the debug menu). Main thread only.

#include <limits>
#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::Wordvale {

class ShakeController final : public Quarn::Service::ServiceBase {
 public:
  // timeOut: seconds of game time before another shake counts; magnitudeThreshold: in g.
  ShakeController(float timeOut, float magnitudeThreshold)
      : _timeOut(timeOut), _magnitudeThreshold(magnitudeThreshold) {}
  std::optional<std::string> LogName() const override { return "ShakeController"; }

  // Takes the EngineEventProxy of this service's layer; without one nothing is checked.
  void Initialize() override;

  Base::Event<>& Shake() { return _shake; }
  void InvokeShake() { _shake.Raise(); }
  float TimeOut() const noexcept { return _timeOut; }
  float MagnitudeThreshold() const noexcept { return _magnitudeThreshold; }

 private:
  void Check();

  Base::Event<> _shake;
  float _timeOut;
  float _magnitudeThreshold;
  float _lastShakeTime = std::numeric_limits<float>::lowest();
};

}  // namespace Velmoor::App::Wordvale
