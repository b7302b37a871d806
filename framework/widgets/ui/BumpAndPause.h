#pragma once
// Endless attention loops on a UI object's scale while the component is enabled: BumpAndPause
// waits _pause seconds and punches the scale (by _bumpPunch, _bumpTimes swings over
// _bumpDuration, _elasticity); ShakeAndPause waits _pause seconds and shakes it (1 s, strength
// 1.1, vibrato 5, randomness 90, fading out). Disabling kills the loop.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::UI {

class BumpAndPause : public Platform::MonoBehaviour {
 public:
  BumpAndPause() = default;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _bumpPunch = 0.1f;
  int _bumpTimes = 3;
  float _bumpDuration = 3.0f;
  float _pause = 3.0f;
  float _elasticity = 1.0f;
  Platform::Tween _tween;
};

class ShakeAndPause : public Platform::MonoBehaviour {
 public:
  ShakeAndPause() = default;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _pause = 3.0f;
  Platform::Tween _tween;
};

}  // namespace Quarn::Engine::UI
