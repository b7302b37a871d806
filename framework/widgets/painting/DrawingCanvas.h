#pragma once
// DrawingCanvas: the painted layer under a line drawing. It clones the border sprite's object,
// shows a fresh texture of the border texture's size on the clone (drawn just beneath the lines)
// and divides the picture into zones: the closed regions between the lines.
//
// Pixels are (x, y) from the bottom-left, buffer index x + y × width. Zone ids: -1 border (alpha
// above 220 and not handed to a neighbouring zone by the border correction), 1 background (every
// region reached from a background seed; with no seed filling anything the first region met gets
// 1), 2 … TotalZoneCount the paintable zones in the order a column-major scan meets them.
//
// Colours: the committed buffer is what the picture shows once every fade has finished; the
// shown buffer is what the texture holds. A masked mark commits at once and shows only through a
// fade; an unmasked mark shows at once and is not committed. Uploads are whole-texture, once per
// batch (a fill, a fade step, a clear). Unpainted pixels are the blank colour: cream with alpha 0.
//
// Coordinates off the canvas read no zone data: the checked lookups answer -1 there, and a mark
// off the canvas is refused with a logged error. The zone map and the placement are fixed at
// construction. Main thread only.

#include <cstdint>
#include <vector>

#include "base/Disposable.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace Platform

namespace Velmoor::Wordvale::Drawing {

class DrawingCanvas : public Base::IDisposable {
 public:
  static constexpr int BorderWidth = 20;
  static constexpr Platform::Color32 BlankColor{249, 241, 216, 0};

  // The line drawing's renderer (its texture readable), a saved painting to restore (ignored
  // unless it has the border texture's size) and the background seeds.
  DrawingCanvas(const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
                const Platform::Ref<Platform::Texture2D>& drawingTexture,
                const std::vector<Platform::Vector2Int>& backgroundZones);
  ~DrawingCanvas() override = default;
  DrawingCanvas(const DrawingCanvas&) = delete;
  DrawingCanvas& operator=(const DrawingCanvas&) = delete;

  Platform::Ref<Platform::Texture2D> DrawingTexture() const noexcept { return drawingTexture_; }
  Platform::Ref<Platform::Sprite> DrawingSprite() const;
  int TotalZoneCount() const noexcept { return totalZoneCount_; }
  int BufferLength() const noexcept { return static_cast<int>(_buffer.size()); }
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }

  // Uploads the shown colours.
  void ApplyMarkedPixelChanges();
  // Blends one pixel (see the header); does not upload.
  void MarkPixelToChange(int x, int y, const Platform::Color32& color, bool masked);
  // Moves every shown colour toward its committed one by `value` (clamped to 0..1) and uploads.
  void ApplyFade(float value);
  // Both colours blank at every pixel that has a zone; uploads.
  void Clear();

  // The zone id, -1 off the canvas.
  int GetZoneAtPoint(int x, int y) const;
  int GetZoneSafe(const Platform::Vector2Int& point, int& zone) const;
  // The zone at the point when it has one (the background counts), else the first paintable zone
  // on the rings of radius 1 to 9 around it; -1 when none.
  int SeekNearestDrawableZone(int centerX, int centerY) const;
  int GetIndexInBuffer(int x, int y) const noexcept { return x + y * width_; }
  // The world position of the pixel's lower-left corner.
  Platform::Vector3 GetPixelPosition(int index) const;
  // A world position in texture pixels (callers truncate toward zero).
  Platform::Vector2 GetCurrentTexturePosition(const Platform::Vector3& worldPosition) const;
  std::vector<Platform::Vector3> GetZoneWorldPoints(int zoneId) const;
  // Paintable zones with a committed pixel that is not transparent, in order of first pixel.
  std::vector<int> GetDrawnZones() const;
  // The picture with every unpainted paintable pixel white (made once, refreshed per call).
  Platform::Ref<Platform::Sprite> GetSpriteWithWhiteZones();

  // Destroys the drawing texture and the white-zones texture.
  void Dispose() override;

  // For tests and tools: the zone map and the two colour buffers.
  const std::vector<int>& ZoneBuffer() const noexcept { return _zoneBuffer; }
  const std::vector<Platform::Color32>& CommittedColors() const noexcept { return _buffer; }
  const std::vector<Platform::Color32>& ShownColors() const noexcept { return _buffer2; }

 private:
  void CreateZones(const std::vector<Platform::Vector2Int>& backgroundZones);
  void FillZone(int zoneId, int x, int y);
  void CorrectBorders();
  bool Inside(int x, int y) const noexcept { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  Platform::Bounds _drawingBounds;
  std::vector<Platform::Color32> _buffer;
  std::vector<Platform::Color32> _buffer2;
  std::vector<int> _zoneBuffer;
  Platform::Ref<Platform::SpriteRenderer> _drawingSpriteRenderer;
  Platform::Ref<Platform::Texture2D> drawingTexture_;
  int totalZoneCount_ = 0;
  std::vector<Platform::Vector2Int> _stack;
  Platform::Ref<Platform::Sprite> _spriteWithWhiteZones;
};

}  // namespace Velmoor::Wordvale::Drawing
