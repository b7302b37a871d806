#pragma once
// How a space object moves while it tells a fact. The orbit kind speeds its orbit rotator up
// fourfold; the size kind shakes its scale (1 s, strength 1, vibrato 5, randomness 90, fading).
// Stopping puts the remembered speed or scale back.

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Zorbit {

class ZorbitMapOrbitRotatorComponent;

class ZorbitMapObjectAnimationComponent : public Platform::MonoBehaviour {
 public:
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;

 protected:
  ZorbitMapObjectAnimationComponent() = default;
};

class ZorbitMapObjectOrbitAnimationComponent final : public ZorbitMapObjectAnimationComponent {
 public:
  static constexpr float SpeedFactor = 4.0f;

  ZorbitMapObjectOrbitAnimationComponent() = default;

  void StartAnimation() override;
  void StopAnimation() override;

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  float _defaultSpeed = 0.0f;
  Platform::Ref<ZorbitMapOrbitRotatorComponent> _orbitRotator;
  bool _inited = false;
};

class ZorbitMapObjectSizeAnimationComponent final : public ZorbitMapObjectAnimationComponent {
 public:
  ZorbitMapObjectSizeAnimationComponent() = default;

  void StartAnimation() override;
  void StopAnimation() override;

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
  bool _inited = false;
  Platform::Tween _animationTweener;
};

}  // namespace Velmoor::App::Zorbit
