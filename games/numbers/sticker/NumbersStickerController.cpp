// Skeleton: the sticker helper replaces this file.
#include "games/numbers/sticker/NumbersStickerController.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Numbers {

DrawingState::DrawingState(Platform::Ref<Platform::ParticleSystem> drawingLine,
                           std::int32_t startSegmentIndex, Platform::Color32 drawingColor)
    : DrawingLine(std::move(drawingLine)),
      StartSegmentIndex(startSegmentIndex),
      _drawingColor(drawingColor) {}
void DrawingState::Draw(float) {}
void DrawingState::AddPoint(const Platform::Vector3& point) {
  Points.push_back(point);
  Colors.push_back(_drawIsBroken ? Platform::Color32{255, 0, 0, 255} : _drawingColor);
}
void DrawingState::SetDrawIsBroken(bool broken) { _drawIsBroken = broken; }

NumbersStickerController::NumbersStickerController(Platform::Ref<NumbersStickerInformer> informer)
    : ControllerBase<NumbersStickerInformer>(std::move(informer)) {}
NumbersStickerController::~NumbersStickerController() = default;
void NumbersStickerController::Init(const NumbersControllerInitArgs& initArgs,
                                    const NumbersLevelObject& levelObject,
                                    const Platform::Ref<NumbersRootInformer>&,
                                    StickerAction onClick, CompletedAction onCompleted,
                                    OutlineChangedAction onOutlineChanged,
                                    Base::Func<bool> hasCompletedFirstSegment) {
  _initArgs.emplace(initArgs);
  _levelObject = levelObject;
  _onClick = std::move(onClick);
  _onCompleted = std::move(onCompleted);
  _onOutlineChanged = std::move(onOutlineChanged);
  _hasCompletedFirstSegment = std::move(hasCompletedFirstSegment);
  _clickEnabled = true;
}
void NumbersStickerController::OnLevelStarted() {}
void NumbersStickerController::OnLevelContinued() {}
void NumbersStickerController::AssignOnShowBackgroundHandler(Base::Action<>, Base::Action<>) {}
void NumbersStickerController::ReinitIfNeeded() {}
Platform::Bounds NumbersStickerController::GetBounds() const { return {}; }
Platform::Vector3 NumbersStickerController::GetInformerPosition() const { return {}; }
void NumbersStickerController::Scale(float scale) { _scale = scale; }
void NumbersStickerController::SetMaximized(bool maximized) { _isMaximized = maximized; }
void NumbersStickerController::ShowControlPointsAndArrow(float) {}
void NumbersStickerController::HideControlPointsAndArrow(float) {}
void NumbersStickerController::OnLevelCompleted() {}
void NumbersStickerController::Close() {}
NumbersLevelStickerData& NumbersStickerController::Data() {
  static NumbersLevelStickerData none;
  const auto data = _initArgs ? _initArgs->LevelData() : nullptr;
  return data ? data->Item(_levelObject.ID) : none;
}
Platform::Ref<NumbersLevel> NumbersStickerController::CurrentLevel() const {
  return _initArgs ? _initArgs->Level().As<NumbersLevel>() : nullptr;
}
void NumbersStickerController::OnPointerClicked(const Platform::PointerEventData&) {}
void NumbersStickerController::BeginDragDrawPoint(const Platform::PointerEventData&) {}
void NumbersStickerController::Drag(const Platform::PointerEventData&) {}
void NumbersStickerController::EndDrag(const Platform::PointerEventData&) {}

}  // namespace Velmoor::App::Numbers
