/*
 * Turns shared skeleton data into a posable instance and resolves it to draw items. Local bone
 * values are edited first, UpdateWorldTransform then derives the world matrices, and DrawItems
 * combines those with each slot's attachment, so a change of pose or flip shows only after that
 * update. Bones, slots and the draw order point into each other's storage, which therefore must
 * not move.
 */
#include "platform/animation/Skeleton.h"

#include <cmath>

#include "base/Errors.h"
#include "platform/engine/math/Mathf.h"

namespace Platform {

// ---- Bone ----

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
  SetToSetupPose();
}

// Resets local values only; the world matrix keeps its old pose until the next update.
void Bone::SetToSetupPose() {
  x_ = data_->x;
  y_ = data_->y;
  rotation_ = data_->rotation;
  scaleX_ = data_->scaleX;
  scaleY_ = data_->scaleY;
}

// Reads the parent's world matrix, so the parent must be updated first. The columns (a, c) and (b,
// d) are the bone's x and y axes: rotation 90 with scale (2, 1) gives a local x axis of (0, 2).
void Bone::UpdateWorldTransform() {
  const float radians = rotation_ * Mathf::Deg2Rad;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  const float la = cos * scaleX_;
  const float lb = -sin * scaleY_;
  const float lc = sin * scaleX_;
  const float ld = cos * scaleY_;
  if (parent_ == nullptr) {
    // A root takes the skeleton's scale and position in place of a parent. Scaling whole rows
    // mirrors the finished pose, and children inherit it through their parent's matrix.
    const float sx = skeleton_->ScaleX();
    const float sy = skeleton_->ScaleY();
    a_ = la * sx;
    b_ = lb * sx;
    c_ = lc * sy;
    d_ = ld * sy;
    worldX_ = x_ * sx + skeleton_->X();
    worldY_ = y_ * sy + skeleton_->Y();
    return;
  }
  const Bone& p = *parent_;
  worldX_ = p.a_ * x_ + p.b_ * y_ + p.worldX_;
  worldY_ = p.c_ * x_ + p.d_ * y_ + p.worldY_;
  a_ = p.a_ * la + p.b_ * lc;
  b_ = p.a_ * lb + p.b_ * ld;
  c_ = p.c_ * la + p.d_ * lc;
  d_ = p.c_ * lb + p.d_ * ld;
}

// The angle of the transformed x axis, so it includes parent rotation and skeleton flips, not just
// this bone's own rotation.
float Bone::WorldRotationX() const { return std::atan2(c_, a_) * Mathf::Rad2Deg; }
float Bone::WorldRotationY() const { return std::atan2(d_, b_) * Mathf::Rad2Deg; }
float Bone::WorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::WorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

Vector2 Bone::LocalToWorld(const Vector2& local) const {
  return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector2 Bone::WorldToLocal(const Vector2& world) const {
  const float det = a_ * d_ - b_ * c_;
  // A bone scaled to zero on an axis has no inverse; a default vector is returned instead of
  // dividing by zero.
  if (det == 0 || !std::isfinite(det)) return {};
  const float x = world.x - worldX_;
  const float y = world.y - worldY_;
  // With a = d = 2, b = c = 0 and the bone at (4, 1), world (10, 3) gives the offset (6, 2) and
  // local (3, 1).
  return {(x * d_ - y * b_) / det, (y * a_ - x * c_) / det};
}

// ---- Slot ----

Slot::Slot(const SlotData& data, Platform::Bone& bone)
    : data_(&data), bone_(&bone), color_(data.color) {}

// ---- Skeleton ----

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw Base::ArgumentNullException("data");
  // Reserving the full count keeps emplace_back from reallocating, which would leave the parent
  // pointers of earlier bones dangling. The slots need the same for the draw order.
  bones_.reserve(data_->Bones().size());
  for (const BoneData& b : data_->Bones()) {
    // The parent must already be built, so the data has to list parents before their children; a
    // negative index marks a root.
    Bone* parent = b.parent >= 0 ? &bones_[static_cast<std::size_t>(b.parent)] : nullptr;
    bones_.emplace_back(b, *this, parent);
  }
  slots_.reserve(data_->Slots().size());
  for (const SlotData& s : data_->Slots())
    slots_.emplace_back(s, bones_[static_cast<std::size_t>(s.bone)]);
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetDrawOrder(std::vector<Slot*> order) {
  std::vector<bool> seen(slots_.size(), false);
  for (Slot* slot : order) {
    // The pointer must lie inside this skeleton's slot array, since its offset from the start
    // becomes the index into the seen flags.
    const bool ours =
        slot != nullptr && slot >= slots_.data() && slot < slots_.data() + slots_.size();
    if (!ours || seen[static_cast<std::size_t>(slot - slots_.data())])
      throw Base::ArgumentException("A draw order lists each slot of the skeleton once.", "order");
    seen[static_cast<std::size_t>(slot - slots_.data())] = true;
  }
  // The loop rules out foreign and repeated slots, so an equal count proves that none is left out.
  // With three slots, a list of two passes the loop but fails here. The old order stays in place
  // on any throw.
  if (order.size() != slots_.size())
    throw Base::ArgumentException("A draw order lists each slot of the skeleton once.", "order");
  drawOrder_ = std::move(order);
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int index = data_->FindBoneIndex(name);
  return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}
const Bone* Skeleton::FindBone(std::string_view name) const {
  return const_cast<Skeleton*>(this)->FindBone(name);
}
Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = data_->FindSlotIndex(name);
  return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}
const Slot* Skeleton::FindSlot(std::string_view name) const {
  return const_cast<Skeleton*>(this)->FindSlot(name);
}

void Skeleton::SetSkin(std::string_view skinName) {
  const Platform::Skin* skin = data_->FindSkin(skinName);
  if (skin == nullptr)
    throw Base::ArgumentException("Skin not found: " + std::string(skinName), "skinName");
  SetSkin(skin);
}

// Changing from one skin to another replaces only attachments that came from the old skin, while a
// first skin applies the setup attachment names. Passing null clears the skin but leaves the slots
// showing what they have.
void Skeleton::SetSkin(const Platform::Skin* skin) {
  if (skin == skin_) return;
  if (skin != nullptr) {
    if (skin_ != nullptr) {
      for (const auto& [slotIndex, attachments] : skin_->Attachments()) {
        if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) continue;
        Slot& slot = slots_[static_cast<std::size_t>(slotIndex)];
        for (const auto& [name, attachment] : attachments) {
          // Compared by address: a slot that was given something else keeps it, as does one for
          // which the new skin has no attachment of that name.
          if (slot.Attachment() != &attachment) continue;
          if (const Attachment* replacement = skin->GetAttachment(slotIndex, name))
            slot.SetAttachment(replacement);
        }
      }
    } else {
      for (Slot& slot : slots_) {
        const std::string& name = slot.Data().attachmentName;
        if (name.empty()) continue;
        if (const Attachment* a = skin->GetAttachment(slot.Data().index, name))
          slot.SetAttachment(a);
      }
    }
  }
  skin_ = skin;
}

// The current skin wins and the default skin fills its gaps; null means neither has the
// attachment.
const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  if (skin_ != nullptr)
    if (const Attachment* a = skin_->GetAttachment(slotIndex, attachmentName)) return a;
  if (const Platform::Skin* fallback = data_->DefaultSkin())
    return fallback->GetAttachment(slotIndex, attachmentName);
  return nullptr;
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName,
                                          std::string_view attachmentName) const {
  const int index = data_->FindSlotIndex(slotName);
  return index < 0 ? nullptr : GetAttachment(index, attachmentName);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (slot == nullptr)
    throw Base::ArgumentException("Slot not found: " + std::string(slotName), "slotName");
  // An empty name clears the slot, whereas an unknown name throws and leaves the slot unchanged.
  if (attachmentName.empty()) {
    slot->SetAttachment(nullptr);
    return;
  }
  const Attachment* attachment = GetAttachment(slot->Data().index, attachmentName);
  if (attachment == nullptr)
    throw Base::ArgumentException("Attachment not found: " + std::string(attachmentName) +
                                      ", for slot: " + std::string(slotName),
                                  "attachmentName");
  slot->SetAttachment(attachment);
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  drawOrder_.clear();
  for (Slot& slot : slots_) {
    drawOrder_.push_back(&slot);
    slot.SetColor(slot.Data().color);
    const std::string& name = slot.Data().attachmentName;
    // Looked up through the current skin, so a reset keeps the chosen skin's look.
    slot.SetAttachment(name.empty() ? nullptr : GetAttachment(slot.Data().index, name));
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  // Storage order puts parents first, so one pass is enough.
  for (Bone& bone : bones_) bone.UpdateWorldTransform();
}

void Skeleton::SetFlipX(bool flip) noexcept {
  // Negating keeps the size of the scale: 0.5 becomes -0.5, and repeating the same request changes
  // nothing.
  if (flip != FlipX()) scaleX_ = -scaleX_;
}

void Skeleton::SetFlipY(bool flip) noexcept {
  if (flip != FlipY()) scaleY_ = -scaleY_;
}

std::vector<SkeletonDrawItem> Skeleton::DrawItems() const {
  std::vector<SkeletonDrawItem> items;
  for (const Slot* slot : drawOrder_) {
    const Attachment* a = slot->Attachment();
    if (a == nullptr) continue;
    const Bone& bone = slot->Bone();
    const float radians = a->rotation * Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    SkeletonDrawItem item;
    item.slot = slot;
    item.attachment = a;
    // Multiplies the bone's matrix by the attachment's own rotation and scale. On an unrotated,
    // unscaled bone, an attachment turned 90 degrees with x scale 2 gets a = 0 and c = 2, so its x
    // axis points along y at double length.
    item.a = bone.A() * cos * a->scaleX + bone.B() * sin * a->scaleX;
    item.b = -bone.A() * sin * a->scaleY + bone.B() * cos * a->scaleY;
    item.c = bone.C() * cos * a->scaleX + bone.D() * sin * a->scaleX;
    item.d = -bone.C() * sin * a->scaleY + bone.D() * cos * a->scaleY;
    const Vector2 origin = bone.LocalToWorld({a->x, a->y});
    item.x0 = origin.x;
    item.y0 = origin.y;
    item.color = color_ * slot->Color() * a->color;
    items.push_back(item);
  }
  return items;
}

}  // namespace Platform
