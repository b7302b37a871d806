/*
 * Turns the current pencil into a pixel buffer, maps screen positions through the camera to the
 * canvas, and raises the paint events. The painter creates its canvas in the constructor and
 * forwards drawing queries to it, while subclasses decide when a pointer action paints.
 */
#include "framework/widgets/painting/PainterBase.h"

#include "platform/assets/Texture2D.h"
#include "platform/render/Camera.h"

namespace Velmoor::Wordvale::Drawing {

// The member DrawingCanvas hides the type of the same name, so make_unique needs the "class"
// keyword to name the type.
PainterBase::PainterBase(const Platform::Ref<Platform::SpriteRenderer>& bordersSpriteRenderer,
                         const Platform::Ref<Platform::Texture2D>& drawingTexture,
                         const std::vector<Platform::Vector2Int>& backgroundZones,
                         const Platform::Ref<Platform::Camera>& camera)
    : DrawingCanvas(std::make_unique<class DrawingCanvas>(bordersSpriteRenderer, drawingTexture,
                                                          backgroundZones)),
      _camera(camera) {}

void PainterBase::SetPencil(const DrawingPencil& pencil) {
  currentColor_ = pencil.Color;
  const Platform::Ref<Platform::Texture2D> pattern = pencil.Pattern.As<Platform::Texture2D>();
  PencilTexture = pattern ? pattern
                          : Platform::Object::CreateAsset<Platform::Texture2D>(
                                2, 2, Platform::TextureFormat::RGBA32, false);
  // Runs for the given pattern too, so the filter mode of that shared texture changes wherever
  // else it is used.
  PencilTexture->SetFilterMode(Platform::FilterMode::Point);
  PencilTextureBuffer = PencilTexture->GetPixels32();
  // GetPixels32 has already sized the buffer, so the fallback overwrites its 2 × 2 = 4 entries.
  if (!pattern)
    std::fill(PencilTextureBuffer.begin(), PencilTextureBuffer.end(),
              Platform::Color32(255, 255, 255, 255));
  pencil_ = pencil;
}

Platform::Vector2 PainterBase::GetTexturePosition(const Platform::Vector2& screenPosition) const {
  const Platform::Vector3 world =
      _camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
  return DrawingCanvas->GetCurrentTexturePosition(world);
}

void PainterBase::InvokeDraw(float volume) { draw_.Raise(volume); }

void PainterBase::InvokeEndDraw(const std::vector<int>& zoneIds,
                                const std::vector<Platform::Vector3>& points) {
  endDraw_.Raise(zoneIds, points);
}

void PainterBase::Dispose() { DrawingCanvas->Dispose(); }

}  // namespace Velmoor::Wordvale::Drawing
