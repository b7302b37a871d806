#pragma once
// Painter: the free-hand brush. The pencil's pattern, centred on each stamp, is the brush; a
// stroke is confined to the zone where it started (a press on the touch area) or, started from a
// host's forwarded pointer (InvokeBeginDraw), paints anywhere but the background. Paint that the
// stroke may not keep shows at once and fades away over 4 s after the stroke ends; allowed paint
// is committed and fades in. Stamps lie 10 pixels apart along each drag segment. Patterns
// smaller than the brush wrap around, so any pattern size is safe. The camera is the English
// game's main camera.

#include <vector>

#include "base/Disposable.h"
#include "framework/widgets/painting/PainterBase.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class Painter : public Velmoor::Wordvale::Drawing::PainterBase {
 public:
  static constexpr int BrushWidth = 10;
  static constexpr float StampSpacing = 10.0f;
  static constexpr float FadeDuration = 4.0f;

  Painter(const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
          const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& drawingZone,
          const Platform::Ref<Platform::Texture2D>& drawingTexture,
          const std::vector<Platform::Vector2Int>& backgroundZones,
          const Platform::Ref<Platform::Camera>& mainCamera);

  void BeginDraw(Platform::PointerEventData& eventData, bool useZone);
  void HandleBeginDrag(Platform::PointerEventData& eventData);
  void HandleDrag(Platform::PointerEventData& eventData);
  void HandleEndDrag(Platform::PointerEventData& eventData);
  bool IsDrawableZone() const noexcept;
  // One brush stamp at a texture pixel position.
  void Paint(const Platform::Vector2& point, int width);
  void PaintBetween(const Platform::Vector2& startPoint, const Platform::Vector2& endPoint,
                    int width);

  using PainterBase::InvokeDraw;
  using PainterBase::InvokeEndDraw;
  void InvokeBeginDraw(Platform::PointerEventData& eventData) override;
  void InvokeDraw(Platform::PointerEventData& eventData) override { HandleDrag(eventData); }
  void InvokeEndDraw(Platform::PointerEventData& eventData) override { HandleEndDrag(eventData); }
  void Dispose() override;

  int CurrentDrawingZone() const noexcept { return _currentDrawingZone; }
  const std::vector<int>& CurrentDrawingZones() const noexcept { return _currentDrawingZones; }

 private:
  void DragSegment(Platform::PointerEventData& eventData);

  int _currentDrawingZone = 0;
  bool _useCurrentDrawingZone = false;
  Platform::Tween _fadeTween;
  std::vector<int> _currentDrawingZones;
  std::vector<bool> _discarded;
  bool disposed_ = false;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App::Wordvale
