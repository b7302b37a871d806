#pragma once
// RawImageAnimateOffset: scrolls a raw image's texture: every frame its texture rectangle moves
// by _speed × the frame time (no wrap-around).

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class RawImage;
}

namespace Quarn::Engine::UI {

class RawImageAnimateOffset : public Platform::MonoBehaviour {
 public:
  RawImageAnimateOffset() = default;

 protected:
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  Platform::Vector2 _speed;
  Platform::Ref<Platform::RawImage> _animatedImage;
};

}  // namespace Quarn::Engine::UI
