/*
 * Tracks each car as a fraction of the road curve and turns that fraction into a position and a
 * heading. Awake checks the configuration, fills the road and sets _isRunning, without which
 * Update does nothing. Update first spawns a car when one is due, then advances the whole list,
 * dropping cars that left the curve and placing the others.
 */
#include "games/city/world/CarSpawner.h"

#include "framework/collections/ArrayExt.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"

namespace Velmoor::App::Citylife {

float CarSpawner::DrawDelta() const { return Platform::Random::Range(_deltaMin, _deltaMax); }

void CarSpawner::Awake() {
  _bezierCurve = GetComponent<Platform::BezierCurve>();
  // Filling the road steps by speed × delta: a zero speed (or a zero-length interval) would
  // never leave the road.
  if (_speed == 0.0f || _deltaMax <= 0.0f) {
    Quarn::LogUtil::LogError(*this,
                             "Car speed and the interval between cars must not be 0: "
                             "no cars on " +
                                 GameObject()->Name());
    return;
  }
  if (!_bezierCurve) {
    Quarn::LogUtil::LogError(*this, "No road curve on " + GameObject()->Name());
    return;
  }
  if (_cars.empty()) {
    Quarn::LogUtil::LogError(*this, "No car templates on " + GameObject()->Name());
    return;
  }
  _isRunning = true;
  const float length = _bezierCurve->Length();
  if (length > 0.0f) {
    // Starts at the end where cars enter and walks along the driving direction. With length 10,
    // speed 2 and draws of 1.5, 2 and 1.8 seconds, s becomes 3, 7 and 10.6: cars at 0.3 and 0.7,
    // then the loop ends.
    float s = _speed > 0.0f ? 0.0f : length;
    for (;;) {
      s += DrawDelta() * _speed;
      if (s < 0.0f || s > length) break;
      SpawnCar(s / length);
    }
  }
  _nextTime = Quarn::FloatElapsed(DrawDelta());
}

void CarSpawner::Update() {
  if (!_isRunning) return;
  if (_nextTime.CheckElapsed(Platform::Time::DeltaTime())) {
    // Spawned before the loop below, so a new car already takes its first step in this frame.
    SpawnCar(_speed > 0.0f ? 0.0f : 1.0f);
    _nextTime.Target = DrawDelta();
  }
  const float length = _bezierCurve ? _bezierCurve->Length() : 0.0f;
  // World units become a fraction of the curve: speed 2, 0.05 seconds and length 10 give 0.01. A
  // curve without length gives 0, which avoids dividing by zero.
  const float step = length > 0.0f ? _speed * Platform::Time::DeltaTime() / length : 0.0f;
  for (std::size_t i = 0; i < _currentCars.size();) {
    auto& [car, parameter] = _currentCars[i];
    parameter += step;
    if (parameter < 0.0f || parameter > 1.0f) {
      if (car) Platform::Object::Destroy(car);
      // The next car slides into index i, so i is not advanced after an erase.
      _currentCars.erase(_currentCars.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    PlaceCar(car, parameter);
    ++i;
  }
}

void CarSpawner::SpawnCar(float parameter) {
  auto carTemplate = Quarn::Collections::ArrayExt::Random(_cars);
  // An empty template slot yields no car, and its interval passes unused.
  if (!carTemplate) return;
  auto car = Platform::Object::Instantiate(carTemplate, Transform());
  _currentCars.emplace_back(car, parameter);
  PlaceCar(car, parameter);
}

void CarSpawner::PlaceCar(const Platform::Ref<Platform::GameObject>& car, float parameter) {
  if (!car) return;
  auto transform = car->Transform();
  const Platform::Vector3 position = _bezierCurve->GetPointAt(parameter);
  transform->SetPosition(position);
  const float step = _speed >= 0.0f ? LookAhead : -LookAhead;
  Platform::Vector3 direction = _bezierCurve->GetPointAt(parameter + step) - position;
  // At the curve's end the point ahead is the end itself: keep the way from the point behind.
  if (direction.SqrMagnitude() < 1e-12f)
    direction = position - _bezierCurve->GetPointAt(parameter - step);
  // If the points ahead and behind both coincide with the position, the car keeps its present
  // rotation.
  if (direction.SqrMagnitude() >= 1e-12f) transform->LookAt(position + direction);
}

}  // namespace Velmoor::App::Citylife
