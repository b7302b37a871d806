// Skeleton: the sticker-views helper replaces this file.
#include "games/numbers/sticker/ControlPointController.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Numbers {

class NumbersControlPointInformer : public Platform::MonoBehaviour {};

std::shared_ptr<ControlPointController> ControlPointController::CreateFromTemplate(
    std::int32_t index, std::int32_t contourIndex, const Platform::Vector3& position,
    const Platform::Ref<Platform::GameObject>&, bool, const NumbersGameConfig& config,
    const Platform::Ref<Platform::Transform>&, std::int32_t, const Platform::Vector2&,
    const Platform::Vector2& size, bool) {
  auto point = std::make_shared<ControlPointController>(nullptr);
  point->_pointIndex = index;
  point->_countourPointIndex = contourIndex;
  point->_position = position;
  point->_config = config;
  point->_boxSize = size;
  return point;
}

ControlPointController::ControlPointController(Platform::Ref<NumbersControlPointInformer> informer)
    : ControllerBase<NumbersControlPointInformer>(std::move(informer)) {}
ControlPointController::~ControlPointController() = default;
void ControlPointController::SetVisualState(ControlPointVisualState state, float) {
  _visualState = state;
}
void ControlPointController::Show(float) {}
void ControlPointController::Hide(float) {}
void ControlPointController::SetAlpha(float alpha) { _currentShowAlpha = alpha; }
void ControlPointController::SetDirectionAndEnableArrow(const Platform::Vector3&) {}
void ControlPointController::Scale(float scale) { _scale = scale; }
bool ControlPointController::IsPointInArea(const Platform::Vector3&) const { return false; }
void ControlPointController::Destroy() {}

}  // namespace Velmoor::App::Numbers
