/*
 * Draws a sprite as a plain quad, slices, tiles or a partial fill, and can refuse hits on its
 * transparent pixels. Setters ignore equal values and otherwise mark the vertices, or everything
 * when a sprite changes; the queued rebuild then calls OnPopulateMesh, which picks a
 * SpriteGeometry builder by type. Drawing, sizing and hit testing all read the sprite through
 * OverrideSprite, so an override replaces the normal one in each of them.
 */
#include "platform/ui/graphics/Image.h"

#include <string>

#include "base/Errors.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/SpriteGeometry.h"

namespace Platform {

// A sprite brings its own texture, size and border, so material, layout and mesh are all marked.
void Image::SetSprite(Ref<Platform::Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

Ref<Platform::Sprite> Image::OverrideSprite() const {
  return overrideSprite_ ? overrideSprite_ : sprite_;
}

void Image::SetOverrideSprite(Ref<Platform::Sprite> sprite) {
  if (overrideSprite_ == sprite) return;
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type_ == type) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (preserveAspect_ == value) return;
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  if (fillCenter_ == value) return;
  fillCenter_ = value;
  SetVerticesDirty();
}

// Horizontal and Vertical take origins 0 and 1, the other methods 0 to 3, so a change of method
// resets the origin to 0. Call SetFillOrigin after this, not before, or its value is lost.
void Image::SetFillMethod(FillMethod method) {
  if (fillMethod_ == method) return;
  fillMethod_ = method;
  SetVerticesDirty();
  fillOrigin_ = 0;
}

// Clamped before the comparison, so 1.5 on an image already at 1 causes no rebuild.
void Image::SetFillAmount(float amount) {
  amount = Mathf::Clamp01(amount);
  if (fillAmount_ == amount) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  if (fillClockwise_ == value) return;
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  if (fillOrigin_ == origin) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetUseSpriteMesh(bool value) {
  if (useSpriteMesh_ == value) return;
  useSpriteMesh_ = value;
  SetVerticesDirty();
}

// The floor keeps the multiplier above zero: 0 or a negative value becomes 0.01.
void Image::SetPixelsPerUnitMultiplier(float value) {
  value = std::max(0.01f, value);
  if (pixelsPerUnitMultiplier_ == value) return;
  pixelsPerUnitMultiplier_ = value;
  SetVerticesDirty();
}

bool Image::HasBorder() const {
  Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite) return false;
  const Vector4 b = sprite->Border();
  return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

// A ratio, not a plain density: a sprite of 200 pixels per unit on a canvas with reference 100
// gives 2. A missing sprite or canvas counts as 100, so with neither the result is 1.
float Image::PixelsPerUnit() const {
  float spritePixelsPerUnit = 100.0f;
  if (Ref<Platform::Sprite> sprite = OverrideSprite())
    spritePixelsPerUnit = sprite->PixelsPerUnit();
  float reference = 100.0f;
  if (Ref<Platform::Canvas> canvas = Canvas()) reference = canvas->ReferencePixelsPerUnit();
  return spritePixelsPerUnit / reference;
}

Ref<Platform::Texture> Image::MainTexture() const {
  if (Ref<Platform::Sprite> sprite = OverrideSprite()) {
    if (Ref<Texture2D> texture = sprite->Texture()) return texture;
  }
  return Graphic::MainTexture();
}

void Image::SetNativeSize() {
  if (SpriteGeometry::SetNativeSize(OwnRect(), OverrideSprite().Get(), PixelsPerUnit()))
    SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  if (!OverrideSprite() && type_ != Type::Filled) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  // Origins out of their method's range (from a document) count as 0.
  const bool linear = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical;
  if (fillOrigin_ < 0 || fillOrigin_ > (linear ? 1 : 3)) fillOrigin_ = 0;
  // SetFillAmount already clamps; this covers a value that reached the field another way.
  fillAmount_ = Mathf::Clamp01(fillAmount_);
  if (!OverrideSprite()) {
    // A filled image without a sprite (a plain bar) still shows only its filled part, over the
    // whole white texture.
    const Rect r = GetPixelAdjustedRect();
    vh.Clear();
    SpriteGeometry::Filled(vh, Vector4(r.XMin(), r.YMin(), r.XMax(), r.YMax()),
                           Vector4(0.0f, 0.0f, 1.0f, 1.0f),
                           {fillMethod_, fillAmount_, fillClockwise_, fillOrigin_}, Color());
    return;
  }
  const Vector2 pivot = OwnRect() != nullptr ? OwnRect()->Pivot() : Vector2(0.5f, 0.5f);
  const Rect rect = GetPixelAdjustedRect();
  const SpriteGeometry::SpriteData d = SpriteGeometry::Data(OverrideSprite().Get());
  const Color32 color = Color();
  switch (type_) {
    case Type::Simple:
      SpriteGeometry::Simple(vh, rect, d, preserveAspect_, pivot, color);
      break;
    case Type::Sliced:
      if (HasBorder()) {
        SpriteGeometry::Sliced(vh, rect, d, MultipliedPixelsPerUnit(), fillCenter_, color);
      } else {
        // Without a border there is nothing to slice, so the image is built as a simple one, and
        // preserveAspect_ is not applied.
        SpriteGeometry::Simple(vh, rect, d, false, pivot, color);
      }
      break;
    case Type::Tiled:
      SpriteGeometry::Tiled(vh, rect, d, MultipliedPixelsPerUnit(), fillCenter_, HasBorder(), color,
                            kMaxTiledVertices, Name(), this);
      break;
    case Type::Filled:
      // The aspect is settled first, so the fill amount applies to the area the sprite covers
      // rather than to the whole rect.
      SpriteGeometry::Filled(vh, SpriteGeometry::DrawingDimensions(rect, d, preserveAspect_, pivot),
                             d.outer, {fillMethod_, fillAmount_, fillClockwise_, fillOrigin_},
                             color);
      break;
  }
}

float Image::PreferredWidth() const {
  return SpriteGeometry::PreferredSize(
      OverrideSprite().Get(), type_ == Type::Sliced || type_ == Type::Tiled, 0, PixelsPerUnit());
}

float Image::PreferredHeight() const {
  return SpriteGeometry::PreferredSize(
      OverrideSprite().Get(), type_ == Type::Sliced || type_ == Type::Tiled, 1, PixelsPerUnit());
}

// Tests the sprite's own alpha, without the graphic's colour. A threshold of 0 or less accepts
// every point without touching the texture, and one above 1 refuses every point, as alpha does not
// exceed 1. With no sprite or texture there is nothing to sample, so the point is accepted.
bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
  if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
  if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
  Ref<Platform::Sprite> sprite = OverrideSprite();
  if (!sprite || !sprite->Texture()) return true;
  Ref<Platform::RectTransform> rect = RectTransform();
  Vector2 local;
  if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint,
                                                                         eventCamera, local))
    return false;
  Platform::Rect r = GetPixelAdjustedRect();
  // Fits the rect to the sprite's proportions before the point is mapped. A zero width or height
  // is skipped, having no ratio to fit.
  if (preserveAspect_ && r.Width() != 0.0f && r.Height() != 0.0f)
    SpriteGeometry::PreserveAspect(r, {sprite->Rect().Width(), sprite->Rect().Height()},
                                   rect->Pivot());
  // Moves the origin from the pivot to the rect's lower left corner: with width 100 and pivot 0.5,
  // a local x of -20 becomes 30.
  local.x += rect->Pivot().x * r.Width();
  local.y += rect->Pivot().y * r.Height();
  local = SpriteGeometry::MapCoordinate(local, r, *sprite, PixelsPerUnit(),
                                        type_ == Type::Simple || type_ == Type::Filled,
                                        type_ == Type::Sliced);
  try {
    return SpriteGeometry::SampleAt(*sprite, local).a >= alphaHitTestMinimumThreshold_;
  } catch (const Base::Exception& error) {
    // A texture that cannot be read lets the hit through, so the image still takes input. The flag
    // limits the error to one log per image, since raycasts repeat.
    if (!unreadableLogged_) {
      unreadableLogged_ = true;
      Debug::LogError(
          std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose "
                      "sprite texture cannot be read. ") +
              error.what() + " Also make sure to disable sprite packing for this sprite.",
          this);
    }
    return true;
  }
}

}  // namespace Platform
