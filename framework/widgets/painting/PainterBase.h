#pragma once
// PainterBase: a painter owns one drawing canvas over a line drawing, the camera that maps
// screen positions onto it, the current pencil and two events: Draw while painting (with a
// volume; the painters pass 1) and EndDraw when a paint action ends (the zones painted and the
// world positions of the changed pixels). Subclasses handle the pointer; Locked makes them
// ignore it. Main thread only.

#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/engine/scene/DrawingPencil.h"
#include "framework/widgets/painting/DrawingCanvas.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Camera;
class PointerEventData;
class Texture2D;
}  // namespace Platform

namespace Velmoor::Wordvale::Drawing {

class PainterBase : public Base::IDisposable {
 public:
  PainterBase(const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
              const Platform::Ref<Platform::Texture2D>& drawingTexture,
              const std::vector<Platform::Vector2Int>& backgroundZones,
              const Platform::Ref<Platform::Camera>& camera);
  ~PainterBase() override = default;
  PainterBase(const PainterBase&) = delete;
  PainterBase& operator=(const PainterBase&) = delete;

  Base::Event<float>& Draw() noexcept { return draw_; }
  Base::Event<const std::vector<int>&, const std::vector<Platform::Vector3>&>& EndDraw() noexcept {
    return endDraw_;
  }

  // The colour (in 8 bits) and pattern of the pencil; without a pattern, a 2 × 2 one whose
  // buffer is opaque white. Patterns are point-filtered.
  void SetPencil(const DrawingPencil& pencil);
  void SetLocked(bool locked) noexcept { Locked = locked; }
  void Clear() { DrawingCanvas->Clear(); }
  // A screen position in texture pixels of the canvas.
  Platform::Vector2 GetTexturePosition(const Platform::Vector2& screenPosition) const;

  Platform::Color32 CurrentColor() const noexcept { return currentColor_; }
  void SetCurrentColor(const Platform::Color32& color) noexcept { currentColor_ = color; }
  const DrawingPencil& Pencil() const noexcept { return pencil_; }

  Platform::Ref<Platform::Texture2D> DrawingTexture() const {
    return DrawingCanvas->DrawingTexture();
  }
  Platform::Ref<Platform::Sprite> DrawingSprite() const { return DrawingCanvas->DrawingSprite(); }
  int TotalZoneCount() const { return DrawingCanvas->TotalZoneCount(); }
  std::vector<Platform::Vector3> GetZoneWorldPoints(int zoneId) const {
    return DrawingCanvas->GetZoneWorldPoints(zoneId);
  }
  Platform::Ref<Platform::Sprite> GetSpriteWithWhiteZones() {
    return DrawingCanvas->GetSpriteWithWhiteZones();
  }
  std::vector<int> GetDrawnZones() const { return DrawingCanvas->GetDrawnZones(); }
  const class DrawingCanvas& Canvas() const noexcept { return *DrawingCanvas; }

  void Dispose() override;
  virtual void InvokeBeginDraw(Platform::PointerEventData& eventData) = 0;
  virtual void InvokeDraw(Platform::PointerEventData& eventData) = 0;
  virtual void InvokeEndDraw(Platform::PointerEventData& eventData) = 0;

  // The pattern's pixels, read once by SetPencil.
  std::vector<Platform::Color32> PencilTextureBuffer;

 protected:
  // Raises Draw (when anyone listens).
  void InvokeDraw(float volume);
  // Raises EndDraw (when anyone listens).
  void InvokeEndDraw(const std::vector<int>& zoneIds, const std::vector<Platform::Vector3>& points);

  const std::unique_ptr<class DrawingCanvas> DrawingCanvas;
  bool Locked = false;
  Platform::Ref<Platform::Texture2D> PencilTexture;

 private:
  Platform::Color32 currentColor_;
  DrawingPencil pencil_;
  Platform::Ref<Platform::Camera> _camera;
  Base::Event<float> draw_;
  Base::Event<const std::vector<int>&, const std::vector<Platform::Vector3>&> endDraw_;
};

}  // namespace Velmoor::Wordvale::Drawing
