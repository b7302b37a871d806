#pragma once
// A rectangle of a texture drawn as a 2D picture: the rect in texture pixels, the pivot, the
// nine-slice border and the pixels-per-unit scale. Made by Sprite::Create or loaded from a PNG
// (with an optional sidecar "<name>.sprite.json" next to it, which may also cut the texture into
// several named sprites, an atlas).

#include <cstdint>

#include "platform/assets/Texture2D.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace Platform {

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

class Sprite final : public Object {
 public:
  Sprite() = default;  // for cloning; use Create

  // `rect` in texture pixels must lie inside the texture; `pivot` is relative to the rect (0..1);
  // `border` is left, bottom, right, top in pixels. An empty texture, a rect outside it or a
  // non-positive pixelsPerUnit logs an error and gives none.
  static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Platform::Rect& rect,
                            const Vector2& pivot, float pixelsPerUnit = 100.0f,
                            std::uint32_t extrude = 0,
                            SpriteMeshType meshType = SpriteMeshType::Tight,
                            const Vector4& border = {});

  Ref<Texture2D> Texture() const noexcept { return texture_; }
  Platform::Rect Rect() const noexcept { return rect_; }
  // Sprites are never packed here, so this is Rect().
  Platform::Rect TextureRect() const noexcept { return rect_; }
  // The pivot in pixels from the rect's lower-left corner.
  Vector2 Pivot() const noexcept { return {pivot_.x * rect_.Width(), pivot_.y * rect_.Height()}; }
  Vector4 Border() const noexcept { return border_; }
  float PixelsPerUnit() const noexcept { return pixelsPerUnit_; }
  // In world units around the pivot; 0.2 deep (z -0.1 .. 0.1), so that a flat sprite's bounds
  // still have volume.
  Platform::Bounds Bounds() const;
  bool Packed() const noexcept { return false; }

 private:
  friend void RegisterAssetTypes(Base::Reflection::Registry& registry);
  Ref<Texture2D> texture_;
  Platform::Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};  // normalised
  Vector4 border_;
  float pixelsPerUnit_ = 100.0f;
};

}  // namespace Platform
