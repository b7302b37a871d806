#pragma once
// A posed instance of skeleton data: bones with local values and world transforms, slots with
// their colour and attachment, the draw order and the skin. World transforms change only in
// UpdateWorldTransform, after the local values were posed (by animations or by hand).
//
// Skeleton space: the root bone sits at (X, Y) scaled by (ScaleX, ScaleY) (a negative scale
// flips); a renderer maps skeleton space through its object's transform. What to draw is
// DrawItems(): per slot in draw order that shows an attachment, the attachment's region, its
// matrix into skeleton space and its colour.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/SkeletonData.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

class Skeleton;

class Bone {
 public:
  Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);
  Bone(const Bone&) = delete;
  Bone& operator=(const Bone&) = delete;
  Bone(Bone&&) = default;

  const BoneData& Data() const noexcept { return *data_; }
  Bone* Parent() const noexcept { return parent_; }

  // Local values, relative to the parent.
  float X() const noexcept { return x_; }
  void SetX(float x) noexcept { x_ = x; }
  float Y() const noexcept { return y_; }
  void SetY(float y) noexcept { y_ = y; }
  float Rotation() const noexcept { return rotation_; }
  void SetRotation(float degrees) noexcept { rotation_ = degrees; }
  float ScaleX() const noexcept { return scaleX_; }
  void SetScaleX(float scale) noexcept { scaleX_ = scale; }
  float ScaleY() const noexcept { return scaleY_; }
  void SetScaleY(float scale) noexcept { scaleY_ = scale; }
  void SetToSetupPose();

  // The world transform in skeleton space: (x, y) of the bone maps to
  // (A x + B y + WorldX, C x + D y + WorldY).
  float A() const noexcept { return a_; }
  float B() const noexcept { return b_; }
  float C() const noexcept { return c_; }
  float D() const noexcept { return d_; }
  float WorldX() const noexcept { return worldX_; }
  float WorldY() const noexcept { return worldY_; }
  // Degrees of the bone's x and y axes in skeleton space, and their lengths.
  float WorldRotationX() const;
  float WorldRotationY() const;
  float WorldScaleX() const;
  float WorldScaleY() const;
  Vector2 LocalToWorld(const Vector2& local) const;
  // (0, 0) when the bone is scaled to nothing.
  Vector2 WorldToLocal(const Vector2& world) const;
  // From the local values and the parent's (already updated) world transform.
  void UpdateWorldTransform();

 private:
  const BoneData* data_;
  Skeleton* skeleton_;
  Bone* parent_;
  float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

class Slot {
 public:
  Slot(const SlotData& data, Platform::Bone& bone);
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  Slot(Slot&&) = default;

  const SlotData& Data() const noexcept { return *data_; }
  Platform::Bone& Bone() const noexcept { return *bone_; }
  Platform::Color Color() const noexcept { return color_; }
  void SetColor(const Platform::Color& color) noexcept { color_ = color; }
  // Null: the slot shows nothing.
  const Platform::Attachment* Attachment() const noexcept { return attachment_; }
  void SetAttachment(const Platform::Attachment* attachment) noexcept { attachment_ = attachment; }

 private:
  const SlotData* data_;
  Platform::Bone* bone_;
  Platform::Color color_;
  const Platform::Attachment* attachment_ = nullptr;
};

struct SkeletonDrawItem {
  const Slot* slot = nullptr;
  const Attachment* attachment = nullptr;
  // Attachment space (the region spans [-width/2, width/2] x [-height/2, height/2]) to skeleton
  // space: (x, y) -> (a x + b y + x0, c x + d y + y0).
  float a = 1, b = 0, c = 0, d = 1, x0 = 0, y0 = 0;
  Color color;  // skeleton x slot x attachment
};

class Skeleton {
 public:
  // In the setup pose, without a skin (attachments come from the default skin), world
  // transforms updated.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& Data() const noexcept { return *data_; }
  const std::shared_ptr<const SkeletonData>& SharedData() const noexcept { return data_; }

  std::vector<Bone>& Bones() noexcept { return bones_; }
  const std::vector<Bone>& Bones() const noexcept { return bones_; }
  std::vector<Slot>& Slots() noexcept { return slots_; }
  const std::vector<Slot>& Slots() const noexcept { return slots_; }
  // Back to front.
  const std::vector<Slot*>& DrawOrder() const noexcept { return drawOrder_; }
  // Every slot of this skeleton once, else ArgumentException.
  void SetDrawOrder(std::vector<Slot*> order);
  Bone* RootBone() noexcept { return bones_.empty() ? nullptr : &bones_.front(); }

  // Null when there is none of that name.
  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

  // Null: no skin.
  const Platform::Skin* Skin() const noexcept { return skin_; }
  // The engine's rule: with a skin before, every slot showing an attachment of the old skin gets
  // the new skin's attachment of the same name (when it has one); without one, every slot with a
  // setup attachment gets the new skin's of that name (when it has one). Other slots keep what
  // they show; SetSlotsToSetupPose afterwards shows the new skin's setup attachments.
  // ArgumentException "Skin not found: <name>" for an unknown name.
  void SetSkin(std::string_view skinName);
  // A skin of this skeleton's data, or null.
  void SetSkin(const Platform::Skin* skin);

  // From the skin, else the default skin; null when neither has it.
  const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
  const Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
  // An empty name clears the slot. ArgumentException "Slot not found: <slot>" or "Attachment not
  // found: <name>, for slot: <slot>".
  void SetAttachment(std::string_view slotName, std::string_view attachmentName);

  void SetBonesToSetupPose();
  // Colours, setup attachments (through the skin) and the setup draw order.
  void SetSlotsToSetupPose();
  void SetToSetupPose();
  void UpdateWorldTransform();

  Platform::Color Color() const noexcept { return color_; }
  void SetColor(const Platform::Color& color) noexcept { color_ = color; }
  float X() const noexcept { return x_; }
  void SetX(float x) noexcept { x_ = x; }
  float Y() const noexcept { return y_; }
  void SetY(float y) noexcept { y_ = y; }
  float ScaleX() const noexcept { return scaleX_; }
  void SetScaleX(float scale) noexcept { scaleX_ = scale; }
  float ScaleY() const noexcept { return scaleY_; }
  void SetScaleY(float scale) noexcept { scaleY_ = scale; }
  // Flipped: the scale on that axis is negative.
  bool FlipX() const noexcept { return scaleX_ < 0; }
  void SetFlipX(bool flip) noexcept;
  bool FlipY() const noexcept { return scaleY_ < 0; }
  void SetFlipY(bool flip) noexcept;

  // What to draw now, back to front (from the current world transforms).
  std::vector<SkeletonDrawItem> DrawItems() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;  // never resized: bones and slots point into it
  std::vector<Slot> slots_;
  std::vector<Slot*> drawOrder_;
  const Platform::Skin* skin_ = nullptr;
  Platform::Color color_ = Platform::Color::White();
  float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
};

}  // namespace Platform
