#pragma once
// PunchScaleAnima: a punch of its object's scale by _scale on every axis over _time (vibrato 10,
// elasticity 1), after _delay when positive; OnCompleted at its end.

#include "framework/widgets/ui/Anima.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::UI {

class PunchScaleAnima : public Anima {
 public:
  PunchScaleAnima() = default;

  void Invoke() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _delay = 0.0f;
  float _time = 0.6f;
  float _scale = 0.2f;
  Platform::Tween _tween;
};

}  // namespace Quarn::Engine::UI
