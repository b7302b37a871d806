#pragma once
// ScaleAnima: scales its object from the local scale it had when created (the initial scale).
// Begin grows it by _scale (or by _customScale when _scale is 0), optionally from _startScale;
// End goes back to the start (the custom start scale, else the initial one) and raises nothing
// when already there; Rollback returns to the initial scale without telling anyone; Reset jumps
// there. Begin and End raise OnCompleted at their end. Views call these or bind them to
// inspector events; with _onEnable, Begin runs once when the component is created.

#include <optional>

#include "framework/widgets/ui/Anima.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::UI {

class ScaleAnima : public Anima {
 public:
  ScaleAnima() = default;

  // Begin.
  void Invoke() override { Begin(); }
  void Begin();
  void End();
  void Rollback();
  // The initial scale at once; the running tween goes on.
  void Reset();

 protected:
  void Awake() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  bool _onEnable = false;
  float _delay = 0.0f;
  float _time = 0.6f;
  float _scale = 1.2f;
  bool _customStartScale = false;
  Platform::Vector3 _startScale;
  Platform::Vector3 _customScale = Platform::Vector3::One();
  // Unset: the tweening library's default ease.
  std::optional<Platform::Ease> _ease;
  std::optional<Platform::Vector3> _initialScale;
  Platform::Tween _tween;
};

}  // namespace Quarn::Engine::UI
