/*
 * Colours a whole zone of the canvas in response to a single press. The press is turned into a
 * texture pixel and then a zone id, the matching pixels are marked with the pencil's colour or
 * pattern, and the marks are committed and faded in by a tween. A per-pixel flag buffer, cleared
 * on each accepted press, carries the filled pixels from the marking step to the end report.
 */
#include "english/locations/drawing/WQKFillPainter.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

using Platform::Color32;
using Platform::Vector2Int;

// The base is constructed first, so DrawingCanvas already exists when the flag buffer takes its
// length.
WQKFillPainter::WQKFillPainter(
    const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
    const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& drawingZone,
    const Platform::Ref<Platform::Texture2D>& drawingTexture,
    const std::vector<Vector2Int>& backgroundZones, const Platform::Ref<Platform::Camera>& camera)
    : PainterBase(bordersSpriteRenderer, drawingTexture, backgroundZones, camera),
      _discarded(static_cast<std::size_t>(DrawingCanvas->BufferLength()), false) {
  if (drawingZone)
    pointerDown_ = drawingZone->PointerDown.Subscribe(
        [this](Platform::PointerEventData& eventData) { BeginDraw(eventData, false); });
}

void WQKFillPainter::BeginDraw(Platform::PointerEventData& eventData, bool /*useZone*/) {
  if (disposed_ || Locked) return;
  // The previous fill shows whole before the next one starts.
  Quarn::Engine::TweenUtil::TryKill(_fadeTween, true);
  std::fill(_discarded.begin(), _discarded.end(), false);
  InvokeDraw(1.0f);
  const Platform::Vector2 position = GetTexturePosition(eventData.Position());
  const int cx = static_cast<int>(position.x);
  const int cy = static_cast<int>(position.y);
  // The press may hit a pixel outside the zone found here; the fill box is still centred on the
  // press, and the id alone picks the pixels.
  const int zone = DrawingCanvas->SeekNearestDrawableZone(cx, cy);
  _currentDrawingZone = zone;
  Quarn::LogUtil::Log(Base::Format("Zone = {0} Point {1};{2}", zone, cx, cy));
  // Ids below 2 are not filled. The previous fade is already finished and Draw raised by this
  // point.
  if (zone < 2) return;
  FillZone({cx, cy}, zone);
  auto& canvas = *DrawingCanvas;
  std::vector<Platform::Vector3> points;
  for (std::size_t i = 0; i < _discarded.size(); ++i)
    if (_discarded[i]) points.push_back(canvas.GetPixelPosition(static_cast<int>(i)));
  canvas.ApplyMarkedPixelChanges();
  _fadeTween = Platform::Tweens::To([this](float t) { DrawingCanvas->ApplyFade(t); }, 0.0f, 1.0f,
                                    FadeDuration);
  // Raised as soon as the fade starts, without waiting for it to end.
  InvokeEndDraw({zone}, points);
}

// Tests each pixel in a clipped box instead of spreading from the centre, so separate parts of the
// zone inside the box are filled too. For a centre x of 100 on a canvas 1024 wide, x runs from 0
// to 612.
void WQKFillPainter::FillZone(const Vector2Int& center, int zoneId) {
  auto& canvas = *DrawingCanvas;
  // At least 1, since the size is used as a divisor below.
  const int pw = PencilTexture ? std::max(1, PencilTexture->Width()) : 1;
  const int ph = PencilTexture ? std::max(1, PencilTexture->Height()) : 1;
  const Color32 pencil = CurrentColor();
  const bool sparkles = Pencil().HasSparkles;
  const int x0 = std::max(0, center.x - FillRadius);
  const int x1 = std::min(canvas.Width() - 1, center.x + FillRadius);
  const int y0 = std::max(0, center.y - FillRadius);
  const int y1 = std::min(canvas.Height() - 1, center.y + FillRadius);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (canvas.GetZoneAtPoint(x, y) != zoneId) continue;
      _discarded[static_cast<std::size_t>(canvas.GetIndexInBuffer(x, y))] = true;
      // The pattern is tiled from the canvas origin, not from the press, so neighbouring fills
      // line up. With a 64 × 64 pattern, pixel (130, 70) reads index 2 + 64 * 6 = 386. An index
      // beyond the buffer reads as opaque white.
      const std::size_t index = static_cast<std::size_t>(x % pw + pw * (y % ph));
      const Color32 p = index < PencilTextureBuffer.size() ? PencilTextureBuffer[index]
                                                           : Color32(255, 255, 255, 255);
      // A plain pencil tints the pattern and paints opaque wherever the pattern is not clear.
      const Platform::Color colour =
          sparkles ? Platform::Color(Color32(p))
                   : Platform::Color(pencil.r / 255.0f * (p.r / 255.0f),
                                     pencil.g / 255.0f * (p.g / 255.0f),
                                     pencil.b / 255.0f * (p.b / 255.0f), p.a > 0 ? 1.0f : 0.0f);
      canvas.MarkPixelToChange(x, y, colour, true);
    }
  }
}

void WQKFillPainter::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  PainterBase::Dispose();
  // Not completed here, because that would apply a last fade step to a canvas already disposed.
  Quarn::Engine::TweenUtil::TryKill(_fadeTween);
  pointerDown_.Dispose();
}

}  // namespace Velmoor::App::Wordvale
