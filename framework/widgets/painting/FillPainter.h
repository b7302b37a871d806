#pragma once
// FillPainter: the tap-to-fill painter. A press on the picture's touch area (unless IsDisabled
// or Locked) first completes a fade still running, then fills the zone under the tap (or the
// nearest paintable one within 9 pixels) with the pencil: the fill is committed at once and
// fades in over 0.5 s; EndDraw and OnFillZoneAndApplyMarkedChanges report it. A tap on the
// background or far from any zone only raises Draw. A disposed painter takes no more taps.

#include <vector>

#include "base/Event.h"
#include "framework/widgets/painting/PainterBase.h"
#include "platform/tween/Tween.h"

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::Wordvale::Drawing {

class FillPainter : public PainterBase {
 public:
  FillPainter(
      const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
      const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& drawingZone,
      const Platform::Ref<Platform::Texture2D>& drawingTexture,
      const std::vector<Platform::Vector2Int>& backgroundZones,
      const Platform::Ref<Platform::Camera>& camera);

  bool IsDisabled() const noexcept { return isDisabled_; }
  void SetIsDisabled(bool value) noexcept { isDisabled_ = value; }
  // (the painter, the fill's centre, the zone) after every fill.
  Base::Event<FillPainter&, const Platform::Vector2Int&, int>&
  OnFillZoneAndApplyMarkedChanges() noexcept {
    return onFill_;
  }
  int CurrentDrawingZone() const noexcept { return _currentDrawingZone; }

  void HandlePointerDown(Platform::PointerEventData& eventData);
  // `useZone` has no effect.
  void BeginDraw(Platform::PointerEventData& eventData, bool useZone);
  // Fills the zone around the texture pixel and reports it; called directly it neither completes
  // a running fade nor clears the previous fill's flags.
  void FillZoneAndApplyMarkedPixelChanges(const Platform::Vector2Int& center,
                                          int currentDrawingZone);
  // The zone under a world point.
  int GetZone(const Platform::Vector3& point) const;

  using PainterBase::InvokeDraw;
  using PainterBase::InvokeEndDraw;
  void InvokeBeginDraw(Platform::PointerEventData& /*eventData*/) override {}
  void InvokeDraw(Platform::PointerEventData& /*eventData*/) override {}
  void InvokeEndDraw(Platform::PointerEventData& /*eventData*/) override {}

  // The canvas, then the fade (not completed) and the subscription to the touch area.
  void Dispose() override;

 private:
  int _currentDrawingZone = 0;
  Platform::Tween _fadeTween;
  std::vector<bool> _discarded;
  bool isDisabled_ = false;
  bool disposed_ = false;
  Base::Subscription pointerDown_;
  Base::Event<FillPainter&, const Platform::Vector2Int&, int> onFill_;
};

}  // namespace Velmoor::Wordvale::Drawing
