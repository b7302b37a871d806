#pragma once
// BumpAppearAnima: grows its object to its default scale (the local scale recorded when it was
// created, or the current one when none was) over _bumpDuration with _easing: from zero, or
// from _startScale when _customStartScale is set. _onStart is raised after the custom start
// scale is applied. Invoke starts a new grow beside a running one; enabling the component
// invokes it when _onEnable is set, disabling kills the grow. OnCompleted at the grow's end.

#include <optional>

#include "framework/widgets/ui/Anima.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Quarn::Engine::UI {

class BumpAppearAnima : public Anima {
 public:
  BumpAppearAnima() = default;

  void Invoke() override;
  Platform::Vector3 DefaultScale();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  bool _onEnable = true;
  float _bumpDuration = 3.0f;
  Platform::Ease _easing = Platform::Ease::OutBounce;
  bool _customStartScale = false;
  Platform::Vector3 _startScale;
  std::optional<Platform::Vector3> _defaultScale;
  Platform::Tween _tween;
};

}  // namespace Quarn::Engine::UI
