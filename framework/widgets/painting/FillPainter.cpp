/*
 * Turns a tap into a flood of one zone with the current pencil. The tap is mapped to a texture
 * pixel, the canvas finds the zone, its pixels are committed in one batch, and a tween then fades
 * them into view. Listeners are told as soon as the fade has been created, not when it finishes.
 * One fade runs at a time for taps: BeginDraw ends the previous one before marking new pixels,
 * since both work on the same canvas buffers.
 */
#include "framework/widgets/painting/FillPainter.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Wordvale::Drawing {

using Platform::Color32;
using Platform::Vector2Int;

// The base is constructed before the members, so the canvas already exists when its length sizes
// the per-pixel flags. Without a drawing zone no taps are received.
FillPainter::FillPainter(
    const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
    const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& drawingZone,
    const Platform::Ref<Platform::Texture2D>& drawingTexture,
    const std::vector<Vector2Int>& backgroundZones, const Platform::Ref<Platform::Camera>& camera)
    : PainterBase(bordersSpriteRenderer, drawingTexture, backgroundZones, camera),
      _discarded(static_cast<std::size_t>(DrawingCanvas->BufferLength()), false) {
  if (drawingZone)
    pointerDown_ = drawingZone->PointerDown.Subscribe(
        [this](Platform::PointerEventData& eventData) { HandlePointerDown(eventData); });
}

void FillPainter::HandlePointerDown(Platform::PointerEventData& eventData) {
  if (disposed_ || isDisabled_) return;
  BeginDraw(eventData, false);
}

void FillPainter::BeginDraw(Platform::PointerEventData& eventData, bool /*useZone*/) {
  if (Locked) return;
  // A fade still running ends first: the picture shows what is committed before the next fill.
  Quarn::Engine::TweenUtil::TryKill(_fadeTween, true);
  // The fill sets flags but does not clear them, so they are reset here; otherwise the reported
  // points would include pixels of earlier fills.
  std::fill(_discarded.begin(), _discarded.end(), false);
  InvokeDraw(1.0f);
  const Platform::Vector2 position = GetTexturePosition(eventData.Position());
  const int cx = static_cast<int>(position.x);
  const int cy = static_cast<int>(position.y);
  const int zone = DrawingCanvas->SeekNearestDrawableZone(cx, cy);
  _currentDrawingZone = zone;
  Quarn::LogUtil::Log(Base::Format("Zone = {0} Point {1};{2}", zone, cx, cy));
  // Background (1) and no zone (-1) are not painted.
  if (zone > 1) FillZoneAndApplyMarkedPixelChanges({cx, cy}, zone);
}

void FillPainter::FillZoneAndApplyMarkedPixelChanges(const Vector2Int& center,
                                                     int currentDrawingZone) {
  _currentDrawingZone = currentDrawingZone;
  // The class keyword is needed because the member named DrawingCanvas hides the type of that
  // name.
  class DrawingCanvas& canvas = *DrawingCanvas;
  // A missing pencil texture acts as a 1 by 1 pattern, which keeps the remainders below from
  // dividing by zero.
  const int pw = PencilTexture ? PencilTexture->Width() : 1;
  const int ph = PencilTexture ? PencilTexture->Height() : 1;
  const Color32 current = CurrentColor();
  const bool sparkles = Pencil().HasSparkles;
  // The fill covers at most 512 pixels to each side of the tap: a tap at x = 600 spans 88 to 1112,
  // cut to 999 on a canvas 1000 wide.
  for (int x = center.x - 512; x <= center.x + 512; ++x) {
    if (x < 0 || x >= canvas.Width()) continue;
    for (int y = center.y - 512; y <= center.y + 512; ++y) {
      if (y < 0 || y >= canvas.Height() || canvas.GetZoneAtPoint(x, y) != currentDrawingZone)
        continue;
      _discarded[static_cast<std::size_t>(canvas.GetIndexInBuffer(x, y))] = true;
      // The pattern tiles from the canvas origin, not from the tap, so separate fills line up.
      // With a 64 by 64 pattern, pixel (130, 70) reads 2 + 64 * 6 = 386.
      const std::size_t patternIndex = static_cast<std::size_t>(x % pw + pw * (y % ph));
      const Color32 p = patternIndex < PencilTextureBuffer.size()
                            ? PencilTextureBuffer[patternIndex]
                            : Color32(255, 255, 255, 255);
      // The alpha of a plain pencil is the pattern's, unscaled: opaque wherever it is not clear.
      const Platform::Color colour =
          sparkles ? Platform::Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f)
                   : Platform::Color(current.r / 255.0f * (p.r / 255.0f),
                                     current.g / 255.0f * (p.g / 255.0f),
                                     current.b / 255.0f * (p.b / 255.0f), static_cast<float>(p.a));
      canvas.MarkPixelToChange(x, y, colour, true);
    }
  }
  std::vector<Platform::Vector3> points;
  for (std::size_t i = 0; i < _discarded.size(); ++i)
    if (_discarded[i]) points.push_back(canvas.GetPixelPosition(static_cast<int>(i)));
  // The marks were masked, so this upload still shows the earlier colours; the new ones appear
  // through the fade.
  canvas.ApplyMarkedPixelChanges();
  // The tween calls back into this painter, so it must not outlive it; Dispose kills it.
  _fadeTween =
      Platform::Tweens::To([this](float t) { DrawingCanvas->ApplyFade(t); }, 0.0f, 1.0f, 0.5f);
  InvokeEndDraw({currentDrawingZone}, points);
  onFill_.Raise(*this, center, currentDrawingZone);
}

// Uses the same lookup as a tap, so a point on a line can answer with a nearby zone.
int FillPainter::GetZone(const Platform::Vector3& point) const {
  const Platform::Vector2 position = DrawingCanvas->GetCurrentTexturePosition(point);
  return DrawingCanvas->SeekNearestDrawableZone(static_cast<int>(position.x),
                                                static_cast<int>(position.y));
}

void FillPainter::Dispose() {
  PainterBase::Dispose();
  Quarn::Engine::TweenUtil::TryKill(_fadeTween);
  // A disposed painter's canvas is gone: taps on the picture must not reach it.
  pointerDown_.Dispose();
  disposed_ = true;
}

}  // namespace Velmoor::Wordvale::Drawing
