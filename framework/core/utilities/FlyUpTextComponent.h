#pragma once
// FlyUpTextComponent: the rising, fading text of a visual effect. Each time it is enabled it
// moves its object up by Distance over Duration and fades the text out (alpha 1 to 0); with
// StopEffect the effect on the same object is stopped (completed) when the move ends. Every
// frame it turns to face the main camera. Its tweens are killed, without completing, when it is
// destroyed; enabling it again starts new ones without killing the earlier ones.

#include "framework/core/types/RuntimeTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"
#include "platform/ui/text/TextMesh.h"

namespace Quarn {
class VisualEffect;
}

namespace Reo {

class FlyUpTextComponent : public Platform::MonoBehaviour {
 public:
  FlyUpTextComponent() = default;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend void Quarn::RegisterRuntimeTypes(Base::Reflection::Registry& registry);

  float _distance = 0.0f;
  float _duration = 0.0f;
  Platform::Ref<Platform::TextMesh> _textMesh;
  bool _stopEffect = false;
  Platform::Ref<Quarn::VisualEffect> _visualEffect;
  Platform::Tween _moveTween;
  Platform::Tween _colorTween;
};

}  // namespace Reo
