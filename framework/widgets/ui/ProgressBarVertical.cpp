/*
 * Both bars record a full size in Awake and derive the mask size from it in Update, changing one
 * axis and keeping the other. The result is computed from the recorded size, not from the mask's
 * previous one, so it does not drift.
 */
#include "framework/widgets/ui/ProgressBarVertical.h"

#include "framework/math/geometry/MatrixUtil.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/graphics/RawImage.h"

namespace Quarn::Engine::UI {

namespace {
// Axis 0 is width and 1 is height; an object without a rect transform counts as size 0.
float OwnSize(const Platform::Component& component, int axis) {
  const Platform::Ref<Platform::RectTransform> rect =
      component.Transform().As<Platform::RectTransform>();
  return rect ? rect->SizeDelta()[axis] : 0.0f;
}
}  // namespace

void ProgressBarVertical::Awake() { UpdateMaskHeightFromCurrent(); }

// Call this after resizing the bar, since Update keeps using the stored height.
void ProgressBarVertical::UpdateMaskHeightFromCurrent() { _maskHeight = OwnSize(*this, 1); }

void ProgressBarVertical::Update() {
  if (!_barMaskTransform) return;
  // With start 10, height 110 and FillAmount 0.5 the mask is 10 + 0.5 * 100 = 60 high.
  _barMaskTransform->SetSizeDelta(
      Vector2Util::SetY(_barMaskTransform->SizeDelta(),
                        _fillAmountStart + FillAmount * (_maskHeight - _fillAmountStart)));
}

void ProgressBarWithAnimatedTexture::Awake() { _barMaskWidth = OwnSize(*this, 0); }

void ProgressBarWithAnimatedTexture::Update() {
  if (_animatedImage)
    _animatedImage->SetUvRect(
        MatrixUtil::Add(_animatedImage->UvRect(), _speed * Platform::Time::DeltaTime()));
  if (_barMaskTransform)
    _barMaskTransform->SetSizeDelta(
        Vector2Util::SetX(_barMaskTransform->SizeDelta(), FillAmount * _barMaskWidth));
}

}  // namespace Quarn::Engine::UI
