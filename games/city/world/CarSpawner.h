#pragma once
// Traffic on one road: cars cloned from random templates drive along the Bezier curve on the same
// object, `_speed` world units per second (a negative speed drives from the curve's end to its
// start), one new car every draw of `_deltaMin` .. `_deltaMax` seconds. On wake-up the road is
// filled as if cars had been spawned at those intervals all along, so it is full from the first
// frame; a car is destroyed in the frame it leaves the curve. Each car faces the way it drives.
//
// A speed of 0 would fill the road forever: it is logged and drives no cars. Main thread only.

#include <utility>
#include <vector>

#include "framework/math/FloatElapsed.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class BezierCurve;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Citylife {

namespace detail {
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);
}

class CarSpawner final : public Platform::MonoBehaviour {
 public:
  static constexpr float LookAhead = 0.01f;

  CarSpawner() = default;

  // The cars on the road with their curve parameter (0 .. 1), oldest first.
  const std::vector<std::pair<Platform::Ref<Platform::GameObject>, float>>& CurrentCars()
      const noexcept {
    return _currentCars;
  }
  const Quarn::FloatElapsed& NextTime() const noexcept { return _nextTime; }

  // Configuration.
  std::vector<Platform::Ref<Platform::GameObject>> _cars;
  float _deltaMin = 1.0f;
  float _deltaMax = 2.0f;
  float _speed = 1.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void detail::RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);

  float DrawDelta() const;
  void SpawnCar(float parameter);
  void PlaceCar(const Platform::Ref<Platform::GameObject>& car, float parameter);

  std::vector<std::pair<Platform::Ref<Platform::GameObject>, float>> _currentCars;
  Platform::Ref<Platform::BezierCurve> _bezierCurve;
  Quarn::FloatElapsed _nextTime;
  bool _isRunning = false;
};

}  // namespace Velmoor::App::Citylife
