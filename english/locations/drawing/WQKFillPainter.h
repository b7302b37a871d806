#pragma once
// WQKFillPainter: the drawing page's tap-to-fill painter. A press on the page's touch area
// (unless Locked) first brings a fade still running to its end, raises Draw (every tap gives the
// colouring sound), then fills the zone under the tap, or the nearest paintable one within 9
// pixels, with the pencil. The fill is committed at once and fades in over 0.5 s; EndDraw reports
// the zone and the world points of the filled pixels. A tap on the background or far from any
// zone fills nothing and raises no EndDraw. Only the zone's part within 512 pixels of the tap on
// both axes is filled. Disposal disposes the canvas and kills the fade without completing it.

#include <vector>

#include "base/Disposable.h"
#include "framework/widgets/painting/PainterBase.h"
#include "platform/tween/Tween.h"

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class WQKFillPainter : public Velmoor::Wordvale::Drawing::PainterBase {
 public:
  static constexpr int FillRadius = 512;
  static constexpr float FadeDuration = 0.5f;

  WQKFillPainter(
      const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
      const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& drawingZone,
      const Platform::Ref<Platform::Texture2D>& drawingTexture,
      const std::vector<Platform::Vector2Int>& backgroundZones,
      const Platform::Ref<Platform::Camera>& camera);

  void BeginDraw(Platform::PointerEventData& eventData, bool useZone);

  using PainterBase::InvokeDraw;
  using PainterBase::InvokeEndDraw;
  void InvokeBeginDraw(Platform::PointerEventData& /*eventData*/) override {}
  void InvokeDraw(Platform::PointerEventData& /*eventData*/) override {}
  void InvokeEndDraw(Platform::PointerEventData& /*eventData*/) override {}
  void Dispose() override;

 private:
  void FillZone(const Platform::Vector2Int& center, int zoneId);

  int _currentDrawingZone = 0;
  Platform::Tween _fadeTween;
  std::vector<bool> _discarded;
  bool disposed_ = false;
  Base::Subscription pointerDown_;
};

}  // namespace Velmoor::App::Wordvale
