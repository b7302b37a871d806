/*
 * Builds the zone map from the border texture's alpha, then keeps paint in two colour buffers that
 * share the map's pixel indexing. Construction order matters: line pixels are set to -1, regions
 * are flooded with ids, line edges are handed to their neighbours, and a saved painting is loaded
 * last. Marks change the buffers without uploading, and ApplyMarkedPixelChanges sends the shown
 * buffer to the texture. Taps come in as world positions, become texture pixels, and are resolved
 * to a zone by a lookup that also searches nearby pixels.
 */
#include "framework/widgets/painting/DrawingCanvas.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::Wordvale::Drawing {

using Platform::Color32;
using Platform::Ref;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {
// The comparison is strict: alpha 221 is a line, while 220 still counts as open ground.
constexpr std::uint8_t kBorderAlpha = 220;
}  // namespace

DrawingCanvas::DrawingCanvas(const Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
                             const Ref<Platform::Texture2D>& drawingTexture,
                             const std::vector<Vector2Int>& backgroundZones) {
  const Ref<Platform::GameObject> borders = bordersSpriteRenderer->GameObject();
  const Ref<Platform::GameObject> clone =
      Platform::Object::Instantiate(borders, borders->Transform()->Parent(), false);
  const Ref<Platform::Sprite> borderSprite = bordersSpriteRenderer->Sprite();
  const Ref<Platform::Texture2D> borderTexture = borderSprite->Texture();
  width_ = borderTexture->Width();
  height_ = borderTexture->Height();
  drawingTexture_ = Platform::Object::CreateAsset<Platform::Texture2D>(
      width_, height_, Platform::TextureFormat::RGBA32, false);
  const std::vector<Color32> lines = borderTexture->GetPixels32();
  const std::size_t count = lines.size();
  _buffer.assign(count, BlankColor);
  _buffer2.assign(count, BlankColor);
  const bool restoring =
      drawingTexture && drawingTexture->Width() == width_ && drawingTexture->Height() == height_;
  // Zero means not yet claimed by a region. CreateZones looks for zeros, so the line pixels must
  // already be -1 when it runs.
  _zoneBuffer.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) _zoneBuffer[i] = lines[i].a > kBorderAlpha ? -1 : 0;
  ApplyMarkedPixelChanges();

  const Ref<Platform::Sprite> sprite = Platform::Sprite::Create(
      drawingTexture_,
      Platform::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)), {0.5f, 0.5f},
      borderSprite->PixelsPerUnit());
  _drawingSpriteRenderer = clone->GetComponent<Platform::SpriteRenderer>();
  _drawingSpriteRenderer->SetColor(Platform::Color::White());
  _drawingSpriteRenderer->SetSprite(sprite);
  // Just beneath the lines.
  _drawingSpriteRenderer->SetSortingOrder(bordersSpriteRenderer->SortingOrder() - 1);
  _drawingBounds = bordersSpriteRenderer->Bounds();

  CreateZones(backgroundZones);

  // Both buffers get the saved colours, so a later fade finds no difference on these pixels and
  // GetDrawnZones counts the restored paint through its committed alpha.
  if (restoring) {
    const std::vector<Platform::Color> saved = drawingTexture->GetPixels();
    for (std::size_t i = 0; i < count; ++i) {
      _buffer[i] = Color32(saved[i]);
      _buffer2[i] = _buffer[i];
    }
    ApplyMarkedPixelChanges();
  }
  Quarn::LogUtil::Log(Base::Format("TotalZoneCount = {0}", totalZoneCount_));
}

Ref<Platform::Sprite> DrawingCanvas::DrawingSprite() const {
  return _drawingSpriteRenderer ? _drawingSpriteRenderer->Sprite() : nullptr;
}

void DrawingCanvas::ApplyMarkedPixelChanges() {
  if (!drawingTexture_) return;
  drawingTexture_->SetPixels32(_buffer2);
  drawingTexture_->Apply();
}

void DrawingCanvas::MarkPixelToChange(int x, int y, const Color32& color, bool masked) {
  if (!Inside(x, y)) {
    Platform::Debug::LogError("DrawingCanvas: pixel (" + std::to_string(x) + ", " +
                              std::to_string(y) + ") is off the canvas; not marked");
    return;
  }
  // Within BorderWidth of an edge the paint fades out toward it.
  int d = std::numeric_limits<int>::max();
  // The distance to the nearest close edge sets the alpha: at x = 5, far from the other edges, d
  // is 5 and alpha is 5 * 255 / 20 = 63. Pixels outside the margins keep the huge starting d and
  // get 255.
  if (x < BorderWidth || x > width_ - BorderWidth) d = std::min(x, width_ - x);
  if (y < BorderWidth || y > height_ - BorderWidth) d = std::min({d, y, height_ - y});
  const int alpha = d <= BorderWidth ? d * 255 / BorderWidth : 255;
  const std::size_t i = static_cast<std::size_t>(GetIndexInBuffer(x, y));
  // The shown pixel first falls back to the last committed colour, which is where the fade then
  // starts. The copy must come before the blend, or the new colour would show at once.
  if (masked) _buffer2[i] = _buffer[i];
  Color32& target = masked ? _buffer[i] : _buffer2[i];
  const int a = color.a;
  // Each product is cut to an integer separately: old 200, new 100 and a = 128 give 99 + 50 = 149.
  // With a = 255 the result is exactly the new value, with a = 0 the old one. Alpha weighs the
  // colour channels here and is not itself stored.
  auto blend = [a](std::uint8_t old, std::uint8_t c) {
    return static_cast<std::uint8_t>(old * (255 - a) / 255 + a * c / 255);
  };
  target = {blend(target.r, color.r), blend(target.g, color.g), blend(target.b, color.b),
            static_cast<std::uint8_t>(alpha)};
}

void DrawingCanvas::ApplyFade(float value) {
  const float t = Platform::Mathf::Clamp01(value);
  // Moves by a share of the gap that remains, not from a fixed start, so successive calls
  // compound: from 0 toward 100, a value of 0.25 gives 25, then 0.5 gives 62. Truncation can hold
  // a small gap open, and a closing call with 1 lands exactly on the committed value.
  auto step = [t](std::uint8_t shown, std::uint8_t committed) {
    return static_cast<std::uint8_t>(static_cast<float>(shown) +
                                     static_cast<float>(committed - shown) * t);
  };
  for (std::size_t i = 0; i < _buffer.size(); ++i) {
    Color32& shown = _buffer2[i];
    const Color32& committed = _buffer[i];
    // Most pixels have nothing to fade: the step leaves them as they are.
    if (shown == committed) continue;
    shown = {step(shown.r, committed.r), step(shown.g, committed.g), step(shown.b, committed.b),
             step(shown.a, committed.a)};
  }
  ApplyMarkedPixelChanges();
}

void DrawingCanvas::Clear() {
  for (std::size_t i = 0; i < _buffer.size(); ++i) {
    // Border pixels are -1, not 0, so they are blanked as well.
    if (_zoneBuffer[i] == 0) continue;
    _buffer[i] = BlankColor;
    _buffer2[i] = BlankColor;
  }
  ApplyMarkedPixelChanges();
}

int DrawingCanvas::GetZoneAtPoint(int x, int y) const {
  // The range check must precede the indexing: x equal to the width would otherwise read the first
  // pixel of the next row.
  return Inside(x, y) ? _zoneBuffer[static_cast<std::size_t>(GetIndexInBuffer(x, y))] : -1;
}

int DrawingCanvas::GetZoneSafe(const Vector2Int& point, int& zone) const {
  zone = GetZoneAtPoint(point.x, point.y);
  return zone;
}

int DrawingCanvas::SeekNearestDrawableZone(int cx, int cy) const {
  // A tap off the picture has no zone of its own; the rings may still reach the picture.
  const int z = GetZoneAtPoint(cx, cy);
  // Background returns 1 here, so a tap on it does not jump to a paintable zone close by. The
  // rings serve taps on a line or off the canvas.
  if (z > 0) return z;
  // Square rings grow outward, so a zone met at a smaller radius wins. Within a ring, the first
  // probe that hits a paintable zone decides.
  for (int r = 1; r <= 9; ++r) {
    for (int d = -r; d < r; ++d) {
      const Vector2Int ring[4] = {
          {cx - r, cy + d}, {cx + r, cy + d}, {cx + d, cy - r}, {cx + d, cy + r}};
      for (const Vector2Int& p : ring) {
        int zone = 0;
        if (GetZoneSafe(p, zone) >= 2) return zone;
      }
    }
  }
  return -1;
}

Vector3 DrawingCanvas::GetPixelPosition(int index) const {
  // Reverses x + y * width: with a width of 1000, index 2503 is x = 503, y = 2.
  const int x = index % width_;
  const int y = index / width_;
  const Vector3 min = _drawingBounds.Min();
  const Vector3 size = _drawingBounds.Size();
  return {min.x + size.x * static_cast<float>(x) / static_cast<float>(width_),
          min.y + size.y * static_cast<float>(y) / static_cast<float>(height_), min.z};
}

Platform::Vector2 DrawingCanvas::GetCurrentTexturePosition(const Vector3& world) const {
  const Vector3 min = _drawingBounds.Min();
  const Vector3 size = _drawingBounds.Size();
  // The inverse of GetPixelPosition, without clamping: with the left edge at -2, a size of 4 and
  // 1000 columns, world x = 0 gives 500, and x = -3 gives -250. The bounds must not have zero
  // size.
  return {(world.x - min.x) * static_cast<float>(width_) / size.x,
          (world.y - min.y) * static_cast<float>(height_) / size.y};
}

std::vector<Vector3> DrawingCanvas::GetZoneWorldPoints(int zoneId) const {
  std::vector<Vector3> points;
  for (std::size_t i = 0; i < _zoneBuffer.size(); ++i)
    if (_zoneBuffer[i] == zoneId) points.push_back(GetPixelPosition(static_cast<int>(i)));
  return points;
}

std::vector<int> DrawingCanvas::GetDrawnZones() const {
  std::vector<int> zones;
  // Indexed directly by zone id, hence the extra slot: 4 zones need indices 0 to 4.
  std::vector<bool> seen(static_cast<std::size_t>(totalZoneCount_) + 1, false);
  for (std::size_t i = 0; i < _zoneBuffer.size(); ++i) {
    const int zone = _zoneBuffer[i];
    // The zone test comes first so that -1 is never used as an index into seen.
    if (zone < 2 || _buffer[i].a == 0 || seen[static_cast<std::size_t>(zone)]) continue;
    seen[static_cast<std::size_t>(zone)] = true;
    zones.push_back(zone);
  }
  return zones;
}

Ref<Platform::Sprite> DrawingCanvas::GetSpriteWithWhiteZones() {
  if (!_spriteWithWhiteZones) {
    const Ref<Platform::Texture2D> texture = Platform::Object::CreateAsset<Platform::Texture2D>(
        width_, height_, Platform::TextureFormat::RGBA32, false);
    const Ref<Platform::Sprite> drawing = DrawingSprite();
    _spriteWithWhiteZones = Platform::Sprite::Create(
        texture, Platform::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)),
        {0.5f, 0.5f}, drawing ? drawing->PixelsPerUnit() : 100.0f);
  }
  // The shown buffer serves as the scratch: afterwards it holds the committed colours with the
  // white pixels, and the drawing texture shows them from its next upload on.
  for (std::size_t i = 0; i < _buffer.size(); ++i) {
    _buffer2[i] = _buffer[i];
    // The white goes into the shown buffer alone; the committed alpha stays 0, so GetDrawnZones
    // still treats these zones as unpainted.
    if (_zoneBuffer[i] >= 2 && _buffer[i].a == 0) _buffer2[i] = Color32(255, 255, 255, 255);
  }
  const Ref<Platform::Texture2D> texture = _spriteWithWhiteZones->Texture();
  texture->SetPixels32(_buffer2);
  texture->Apply();
  return _spriteWithWhiteZones;
}

void DrawingCanvas::Dispose() {
  if (drawingTexture_) Platform::Object::Destroy(drawingTexture_);
  if (_spriteWithWhiteZones && _spriteWithWhiteZones->Texture())
    Platform::Object::Destroy(_spriteWithWhiteZones->Texture());
}

void DrawingCanvas::CreateZones(const std::vector<Vector2Int>& backgroundZones) {
  int counter = 0;
  for (const Vector2Int& seed : backgroundZones) {
    // Skips a seed that is off the canvas or on a line (-1), and one whose region an earlier seed
    // has already flooded (1).
    if (GetZoneAtPoint(seed.x, seed.y) != 0) continue;
    FillZone(1, seed.x, seed.y);
    // Set rather than incremented, because all seeded regions share id 1. The scan below then
    // hands out 2 first.
    counter = 1;
  }
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      if (_zoneBuffer[static_cast<std::size_t>(GetIndexInBuffer(x, y))] != 0) continue;
      ++counter;
      FillZone(counter, x, y);
    }
  }
  CorrectBorders();
  // The background is included: one seeded region plus three closed ones gives 4.
  totalZoneCount_ = counter;
}

void DrawingCanvas::FillZone(int zoneId, int x, int y) {
  // An explicit stack keeps a large region from turning into very deep recursion; as a member, it
  // can reuse its storage between fills.
  _stack.clear();
  _stack.push_back({x, y});
  while (!_stack.empty()) {
    const Vector2Int p = _stack.back();
    _stack.pop_back();
    int& zone = _zoneBuffer[static_cast<std::size_t>(GetIndexInBuffer(p.x, p.y))];
    // A pixel can be pushed by several neighbours before it is popped, so it is checked here
    // again. The same test stops the flood at lines.
    if (zone != 0) continue;
    zone = zoneId;
    // Spreads to the four side neighbours, not the diagonals, so a one-pixel diagonal line still
    // separates two regions.
    if (p.x - 1 >= 0) _stack.push_back({p.x - 1, p.y});
    if (p.x + 1 < width_) _stack.push_back({p.x + 1, p.y});
    if (p.y - 1 >= 0) _stack.push_back({p.x, p.y - 1});
    if (p.y + 1 < height_) _stack.push_back({p.x, p.y + 1});
  }
}

// Gives line pixels that touch a zone to the zone most common among their neighbours, so paint
// reaches one pixel under the line and leaves no gap along its edge.
void DrawingCanvas::CorrectBorders() {
  struct Change {
    std::size_t index;
    int zone;
  };
  std::vector<Change> changes;
  std::vector<std::pair<int, int>> counts;  // (zone, count) in the order first met
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y) {
      if (_zoneBuffer[static_cast<std::size_t>(GetIndexInBuffer(x, y))] != -1) continue;
      counts.clear();
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          int zone = 0;
          // Drops off-canvas neighbours and other line pixels, including the centre itself.
          if (GetZoneSafe({x + dx, y + dy}, zone) < 0) continue;
          auto it = std::find_if(counts.begin(), counts.end(),
                                 [zone](const auto& c) { return c.first == zone; });
          if (it == counts.end()) {
            counts.emplace_back(zone, 1);
          } else {
            ++it->second;
          }
        }
      }
      // Pixels deep inside a thick line touch no zone and stay -1.
      if (counts.empty()) continue;
      // A later zone wins only with a strictly greater count.
      auto best = counts.begin();
      // With three neighbours each in zones 2 and 3, the one met first is kept; neighbours are met
      // column by column from the left, bottom to top.
      for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second) best = it;
      changes.push_back({static_cast<std::size_t>(GetIndexInBuffer(x, y)), best->first});
    }
  }
  // Written after the scan, so a corrected pixel does not sway its neighbours in this pass.
  for (const Change& c : changes) _zoneBuffer[c.index] = c.zone;
}

}  // namespace Velmoor::Wordvale::Drawing
