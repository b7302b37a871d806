/*
 * Multiplying by the frame time keeps the scrolling pace independent of frame rate: speed 0.5 over
 * a 0.02 s frame shifts the rectangle by 0.01.
 */
#include "framework/widgets/ui/RawImageAnimateOffset.h"

#include "framework/math/geometry/MatrixUtil.h"
#include "platform/engine/Time.h"
#include "platform/ui/graphics/RawImage.h"

namespace Quarn::Engine::UI {

void RawImageAnimateOffset::Update() {
  if (!_animatedImage) return;
  _animatedImage->SetUvRect(
      MatrixUtil::Add(_animatedImage->UvRect(), _speed * Platform::Time::DeltaTime()));
}

}  // namespace Quarn::Engine::UI
