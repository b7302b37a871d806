/*
 * Turns pointer strokes into square brush stamps on the drawing canvas. BeginDraw starts a stroke
 * and settles whether it is bound to one zone or may cross zones; the drag handlers then stamp
 * along the pointer's path, and HandleEndDrag starts the fade and reports the zones and the
 * refused pixels. The zone choice, the list of zones reached and the refused flags are shared by
 * these steps and last from one BeginDraw to the next, so each stroke has to begin there.
 */
#include "english/locations/drawing/Painter.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale {

using Platform::Color32;
using Platform::PointerEventData;
using Platform::Vector2;

namespace {
// Gives a result from 0 to size - 1 for negative values too, where % alone would stay negative:
// with size 4, -1 becomes (-1 + 4) % 4 = 3.
int Wrap(int value, int size) { return ((value % size) + size) % size; }
Vector2 Truncated(const Vector2& v) {
  return {static_cast<float>(static_cast<int>(v.x)), static_cast<float>(static_cast<int>(v.y))};
}
}  // namespace

// The base class is constructed first, so the canvas is there to give the flag buffer its length,
// one flag per canvas pixel.
Painter::Painter(
    const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
    const Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent>& drawingZone,
    const Platform::Ref<Platform::Texture2D>& drawingTexture,
    const std::vector<Platform::Vector2Int>& backgroundZones,
    const Platform::Ref<Platform::Camera>& mainCamera)
    : PainterBase(bordersSpriteRenderer, drawingTexture, backgroundZones, mainCamera),
      _discarded(static_cast<std::size_t>(DrawingCanvas->BufferLength()), false) {
  if (!drawingZone) return;
  subscriptions_.push_back(drawingZone->PointerDown.Subscribe(
      [this](PointerEventData& data) { BeginDraw(data, true); }));
  subscriptions_.push_back(
      drawingZone->BeginDrag.Subscribe([this](PointerEventData& data) { HandleBeginDrag(data); }));
  subscriptions_.push_back(
      drawingZone->Drag.Subscribe([this](PointerEventData& data) { HandleDrag(data); }));
  subscriptions_.push_back(
      drawingZone->EndDrag.Subscribe([this](PointerEventData& data) { HandleEndDrag(data); }));
}

// Starts a stroke that isn't bound to a zone, for a drag that began outside the drawing zone's own
// events. Both steps run here since no pointer-down came before.
void Painter::InvokeBeginDraw(PointerEventData& eventData) {
  BeginDraw(eventData, false);
  HandleBeginDrag(eventData);
}

void Painter::BeginDraw(PointerEventData& eventData, bool useZone) {
  if (disposed_ || Locked) return;
  // Ends the last stroke's fade before new pixels are marked, so the two don't work on the canvas
  // together.
  Quarn::Engine::TweenUtil::TryKill(_fadeTween, true);
  std::fill(_discarded.begin(), _discarded.end(), false);
  // The first movement already draws.
  eventData.SetUseDragThreshold(false);
  const Vector2 p = Truncated(GetTexturePosition(eventData.Position()));
  const int px = static_cast<int>(p.x);
  const int py = static_cast<int>(p.y);
  int zone = DrawingCanvas->GetZoneAtPoint(px, py);
  Quarn::LogUtil::Log(Base::Format("Pos {0} Zone {1}", p, zone));
  _useCurrentDrawingZone = useZone;
  _currentDrawingZones.clear();
  // A press on zone 1 or below takes the nearest drawable zone instead, so a slightly missed press
  // still paints.
  if (zone <= 1) zone = DrawingCanvas->SeekNearestDrawableZone(px, py);
  _currentDrawingZone = zone;
  // A bound stroke with no zone has nothing to fill. The zone stays at 1 or below, so
  // IsDrawableZone also refuses the rest of the drag.
  if (zone <= 1 && _useCurrentDrawingZone) return;
  if (Locked) return;
  Paint(p, BrushWidth);
  InvokeDraw(1.0f);
  DrawingCanvas->ApplyMarkedPixelChanges();
}

bool Painter::IsDrawableZone() const noexcept {
  return !disposed_ && !Locked && !(_useCurrentDrawingZone && _currentDrawingZone <= 1);
}

void Painter::HandleBeginDrag(PointerEventData& eventData) {
  if (!IsDrawableZone()) return;
  // Starts from the press position, which closes the gap between the press and the first drag
  // event.
  PaintBetween(GetTexturePosition(eventData.PressPosition()),
               GetTexturePosition(eventData.Position()), BrushWidth);
  DrawingCanvas->ApplyMarkedPixelChanges();
  InvokeDraw(1.0f);
}

void Painter::DragSegment(PointerEventData& eventData) {
  // Position minus delta is where the previous event left the pointer, so successive segments join
  // up.
  PaintBetween(GetTexturePosition(eventData.Position() - eventData.Delta()),
               GetTexturePosition(eventData.Position()), BrushWidth);
  DrawingCanvas->ApplyMarkedPixelChanges();
}

void Painter::HandleDrag(PointerEventData& eventData) {
  if (!IsDrawableZone()) return;
  DragSegment(eventData);
  InvokeDraw(1.0f);
}

void Painter::HandleEndDrag(PointerEventData& eventData) {
  if (!IsDrawableZone()) return;
  DragSegment(eventData);
  auto& canvas = *DrawingCanvas;
  std::vector<Platform::Vector3> points;
  // A flag per pixel means that a pixel refused by several overlapping stamps is reported once.
  for (std::size_t i = 0; i < _discarded.size(); ++i)
    if (_discarded[i]) points.push_back(canvas.GetPixelPosition(static_cast<int>(i)));
  Quarn::LogUtil::Log(Base::Format("Discarded {0}", static_cast<int>(points.size())));
  _fadeTween = Platform::Tweens::To([this](float t) { DrawingCanvas->ApplyFade(t); }, 0.0f, 1.0f,
                                    FadeDuration);
  // Paint collects zones only for unbound strokes, so a bound stroke adds its single zone here,
  // before the listeners are told.
  if (_useCurrentDrawingZone) _currentDrawingZones.push_back(_currentDrawingZone);
  InvokeEndDraw(_currentDrawingZones, points);
}

void Painter::PaintBetween(const Vector2& startPoint, const Vector2& endPoint, int width) {
  const Vector2 start = Truncated(startPoint);
  const Vector2 end = Truncated(endPoint);
  const float distance = (end - start).Magnitude();
  if (distance <= 0.0f) {
    Paint(start, width);
    return;
  }
  // The step is the spacing as a fraction of the segment. If the spacing were 5, a length of 22
  // would give stamps at 0, 5, 10, 15 and 20; the remaining 2 are covered when the next segment
  // stamps its start. A segment shorter than the spacing gets one stamp, at its start.
  const float step = StampSpacing / distance;
  // Counted steps, so that float sums cannot drop or add the last stamp.
  const int stamps = static_cast<int>(std::floor(1.0f / step + 1e-4f));
  for (int k = 0; k <= stamps; ++k) {
    const float t = std::clamp(step * static_cast<float>(k), 0.0f, 1.0f);
    Paint(start + (end - start) * t, width);
  }
}

void Painter::Paint(const Vector2& point, int width) {
  auto& canvas = *DrawingCanvas;
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  const int pw = PencilTexture ? std::max(1, PencilTexture->Width()) : 2;
  const int ph = PencilTexture ? std::max(1, PencilTexture->Height()) : 2;
  const Color32 pencil = CurrentColor();
  // The brush is a square of 2 × width + 1 pixels a side, cut to the canvas; a stamp wholly
  // outside runs no iterations.
  for (int i = std::max(0, x - width); i <= std::min(canvas.Width() - 1, x + width); ++i) {
    for (int j = std::max(0, y - width); j <= std::min(canvas.Height() - 1, y + width); ++j) {
      // A pattern smaller than the brush wraps instead of reading outside its pixels.
      const std::size_t index =
          static_cast<std::size_t>(Wrap(i - x + pw / 2, pw) + pw * Wrap(j - y + ph / 2, ph));
      // The pattern supplies only opacity, scaled by the pencil's own alpha: 128 with a pencil
      // alpha of 200 gives 25600 / 255 = 100. Where the buffer has no pixel, the pattern counts as
      // opaque.
      const int s = index < PencilTextureBuffer.size() ? PencilTextureBuffer[index].a : 255;
      const Color32 colour(pencil.r, pencil.g, pencil.b,
                           static_cast<std::uint8_t>(s * pencil.a / 255));
      const int z = canvas.GetZoneAtPoint(i, j);
      // A bound stroke paints its own zone only; an unbound one paints everything except zone 1.
      // Refused pixels are still handed to the canvas, marked as not allowed.
      const bool allowed = _useCurrentDrawingZone ? z == _currentDrawingZone : z != 1;
      canvas.MarkPixelToChange(i, j, colour, allowed);
      if (!allowed) _discarded[static_cast<std::size_t>(canvas.GetIndexInBuffer(i, j))] = true;
      // Each zone is listed once, in the order the stroke reached it.
      if (!_useCurrentDrawingZone && z != 1 &&
          std::find(_currentDrawingZones.begin(), _currentDrawingZones.end(), z) ==
              _currentDrawingZones.end()) {
        Quarn::LogUtil::Log("New zone " + std::to_string(z));
        _currentDrawingZones.push_back(z);
      }
    }
  }
}

void Painter::Dispose() {
  if (disposed_) return;
  // Set first, so that BeginDraw and the drag handlers refuse to work from here on, and a second
  // call returns at once.
  disposed_ = true;
  PainterBase::Dispose();
  // The fade's callback holds this and uses the canvas, so it must not run on after disposal.
  Quarn::Engine::TweenUtil::TryKill(_fadeTween);
  for (auto& subscription : subscriptions_) subscription.Dispose();
}

}  // namespace Velmoor::App::Wordvale
