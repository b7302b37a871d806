/*
 * Emits a sprite-shaped quad marked as a mask, carrying the alpha cutoff and the span of sorting
 * positions it applies to. The ends of that span are stored as layer names and resolved when
 * drawing or when an id is asked for. Without a sprite there is no item, and the box is a point at
 * the object's position.
 */
#include "platform/render/SpriteMask.h"

#include <climits>

#include "platform/assets/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/detail/Culling.h"

namespace Platform {

SpriteMask::SpriteMask() = default;

int SpriteMask::FrontSortingLayerID() const {
  return SortingLayer::NameToID(frontSortingLayerName_);
}

void SpriteMask::SetFrontSortingLayerID(int id) {
  const std::string name = SortingLayer::IDToName(id);
  // IDToName gives an empty name for an unknown id, which selects "Default" here.
  frontSortingLayerName_ = name.empty() ? "Default" : name;
}

int SpriteMask::BackSortingLayerID() const { return SortingLayer::NameToID(backSortingLayerName_); }

void SpriteMask::SetBackSortingLayerID(int id) {
  const std::string name = SortingLayer::IDToName(id);
  backSortingLayerName_ = name.empty() ? "Default" : name;
}

Platform::Bounds SpriteMask::Bounds() const {
  const Matrix4x4& m = LocalToWorldMatrix();
  if (!sprite_) return Platform::Bounds(m.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
  const Platform::Bounds local = sprite_->Bounds();
  return detail::TransformBounds(m, local);
}

void SpriteMask::Draw(RenderList& list, const Platform::Camera&,
                      const RenderItem& prototype) const {
  if (!sprite_) return;
  RenderItem item = prototype;
  item.kind = RenderItemKind::SpriteMask;
  item.material = MaterialAt(0);
  item.texture = sprite_->Texture();
  item.maskAlphaCutoff = alphaCutoff_;
  if (isCustomRangeActive_) {
    // Uses places in the layer order, since ids are hashes and cannot be compared for order.
    item.maskBackLayerValue = SortingLayer::GetLayerValueFromName(backSortingLayerName_);
    item.maskBackOrder = backSortingOrder_;
    item.maskFrontLayerValue = SortingLayer::GetLayerValueFromName(frontSortingLayerName_);
    item.maskFrontOrder = frontSortingOrder_;
  } else {
    // The widest possible span, so the limits exclude no layer; layer places start at 0.
    item.maskBackLayerValue = INT_MIN;
    item.maskBackOrder = INT_MIN;
    item.maskFrontLayerValue = INT_MAX;
    item.maskFrontOrder = INT_MAX;
  }
  // Opens the item before its geometry is added below.
  list.BeginItem(item);
  const Platform::Rect r = sprite_->Rect();
  const float ppu = sprite_->PixelsPerUnit();
  const Vector2 pivot = sprite_->Pivot();
  const Ref<Texture2D> texture = sprite_->Texture();
  // Without a texture the divisor is 1, which avoids reading a missing object.
  const float texW = texture ? static_cast<float>(texture->Width()) : 1.0f;
  const float texH = texture ? static_cast<float>(texture->Height()) : 1.0f;
  // Corners are measured from the pivot in local units. A 64 by 32 pixel rect with pivot (32, 0)
  // at 32 pixels per unit spans x -1 to 1 and y 0 to 1.
  const float x0 = -pivot.x / ppu, y0 = -pivot.y / ppu;
  const float x1 = x0 + r.Width() / ppu, y1 = y0 + r.Height() / ppu;
  // Maps the sprite's pixel rect into its texture: x from 64 to 128 in a texture 256 wide gives u
  // 0.25 to 0.5.
  const float u0 = r.XMin() / texW, u1 = r.XMax() / texW, v0 = r.YMin() / texH,
              v1 = r.YMax() / texH;
  const Matrix4x4& m = prototype.localToWorld;
  const Color32 white(255, 255, 255, 255);
  list.AddQuad({m.MultiplyPoint3x4({x0, y0, 0}), {u0, v0}, white},
               {m.MultiplyPoint3x4({x0, y1, 0}), {u0, v1}, white},
               {m.MultiplyPoint3x4({x1, y1, 0}), {u1, v1}, white},
               {m.MultiplyPoint3x4({x1, y0, 0}), {u1, v0}, white});
}

}  // namespace Platform
