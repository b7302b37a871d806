/*
 * Shared machinery for layout groups: gathering children, turning alignment into offsets, placing
 * child rects and deciding when to lay out again. The horizontal input pass fills rectChildren_,
 * derived groups store their totals through SetLayoutInputForAxis, and the control passes place
 * children with the SetChildAlongAxis functions. Changes reach LayoutRebuilder through SetDirty,
 * while CheckChildren detects child changes by comparing signatures.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/CanvasUpdateRegistry.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace Platform {

void LayoutGroup::SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  SetProperty(childAlignment_, alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list holds raw pointers and is refilled only here, so the vertical pass relies on the
  // horizontal one having run first.
  rectChildren_.clear();
  Platform::RectTransform* self = OwnRect();
  if (self == nullptr) return;
  for (int i = 0; i < self->ChildCount(); ++i) {
    auto* rect = detail::KindCast<Platform::RectTransform>(self->GetChild(i).Get());
    if (rect == nullptr || !rect->GameObject()->ActiveInHierarchy()) continue;
    const std::shared_ptr<const detail::LayoutFacts> facts = detail::LayoutFactsOf(*rect);
    if (facts->ignorers.empty()) {
      rectChildren_.push_back(rect);
      continue;
    }
    // A single ignorer that returns false keeps the child in; the break stops a second one from
    // adding it twice.
    for (ILayoutIgnorer* ignorer : facts->ignorers) {
      if (!ignorer->IgnoreLayout()) {
        rectChildren_.push_back(rect);
        break;
      }
    }
  }
}

float LayoutGroup::RectSize(int axis) const {
  Platform::RectTransform* self = OwnRect();
  if (self == nullptr) return 0.0f;
  return axis == 0 ? self->Rect().Width() : self->Rect().Height();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Reads the anchor as a cell in rows of three: value 5 gives 5 % 3 = 2, so 1.0 horizontally, and
  // 5 / 3 = 1, so 0.5 vertically.
  const int anchor = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float requiredSpace =
      requiredSpaceWithoutPadding +
      static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  // With a width of 200, left padding 10, horizontal padding 20 and content of 100, the surplus is
  // 80; centred content starts at 10 + 40 = 50. A negative surplus moves centred or end-aligned
  // content back past the padding.
  const float surplus = RectSize(axis) - requiredSpace;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
         surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
  totalMinSize_[axis] = totalMin;
  totalPreferredSize_[axis] = totalPreferred;
  totalFlexibleSize_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(Platform::RectTransform* rect, int axis, float pos) {
  SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(Platform::RectTransform* rect, int axis, float pos,
                                    float size) {
  SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(Platform::RectTransform* rect, int axis, float pos,
                                             float scaleFactor) {
  if (rect == nullptr) return;
  // Both anchors sit on the parent's top left corner, so the anchored position is measured from
  // there and sizeDelta is the child's actual size.
  rect->SetAnchorMin(Vector2::Up());
  rect->SetAnchorMax(Vector2::Up());
  Vector2 anchored = rect->AnchoredPosition();
  // The anchored position locates the pivot, and y grows upwards while pos counts down from the
  // top. With pos 10, size 40, pivot 0.25 and scale 1, x is 10 + 10 = 20 and y is -10 - 30 = -40.
  anchored[axis] =
      axis == 0 ? pos + rect->SizeDelta()[axis] * rect->Pivot()[axis] * scaleFactor
                : -pos - rect->SizeDelta()[axis] * (1.0f - rect->Pivot()[axis]) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(Platform::RectTransform* rect, int axis, float pos,
                                             float size, float scaleFactor) {
  if (rect == nullptr) return;
  rect->SetAnchorMin(Vector2::Up());
  rect->SetAnchorMax(Vector2::Up());
  Vector2 sizeDelta = rect->SizeDelta();
  // Only this axis is replaced, so the size set by the other axis's pass survives.
  sizeDelta[axis] = size;
  rect->SetSizeDelta(sizeDelta);
  Vector2 anchored = rect->AnchoredPosition();
  anchored[axis] = axis == 0 ? pos + size * rect->Pivot()[axis] * scaleFactor
                             : -pos - size * (1.0f - rect->Pivot()[axis]) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}

bool LayoutGroup::IsRootLayoutGroup() const {
  Ref<Platform::Transform> parent = Transform()->Parent();
  // Only the direct parent counts: a group further up, with a plain object in between, leaves this
  // one a root.
  if (!parent) return true;
  return !parent->GetComponent<ILayoutGroup>();
}

Routine LayoutGroup::DelayedSetDirty() {
  co_await NextFrame{};
  LayoutRebuilder::MarkLayoutForRebuild(Ref<Platform::RectTransform>(OwnRect()));
}

void LayoutGroup::SetDirty() {
  if (!IsActive()) return;
  // During a layout rebuild the request goes through a coroutine that waits a frame, rather than
  // into the queue being worked on.
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) {
    LayoutRebuilder::MarkLayoutForRebuild(Ref<Platform::RectTransform>(OwnRect()));
  } else {
    StartCoroutine(DelayedSetDirty());
  }
}

// The children's ids and active flags, folded (FNV-1a): a change means children came, went,
// moved or were switched on or off.
std::uint64_t LayoutGroup::ChildSignature() const {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](std::uint64_t v) {
    hash ^= v;
    hash *= 1099511628211ull;
  };
  Ref<Platform::Transform> self = Transform();
  const int count = self->ChildCount();
  mix(static_cast<std::uint64_t>(count));
  for (int i = 0; i < count; ++i) {
    Ref<Platform::Transform> child = self->GetChild(i);
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(child->GetInstanceID())));
    mix(child->GameObject()->ActiveSelf() ? 1u : 2u);
  }
  return hash;
}

void LayoutGroup::CheckChildren() {
  if (!IsActive()) return;
  const std::uint64_t signature = ChildSignature();
  if (signature == childSignature_) return;
  // Stored before marking, so one change of children queues one request and not another on each
  // later check.
  childSignature_ = signature;
  SetDirty();
}

void LayoutGroup::OnEnable() {
  UIBehaviour::OnEnable();
  detail::UiWorld::Add(detail::UiWorld::Current().layoutGroups, this);
  // Takes the current children as the baseline, since the SetDirty below already covers them.
  childSignature_ = ChildSignature();
  SetDirty();
}

void LayoutGroup::OnDisable() {
  if (auto* world = detail::UiWorld::Existing()) detail::UiWorld::Remove(world->layoutGroups, this);
  UIBehaviour::OnDisable();
  // Bypasses SetDirty, whose IsActive check could drop the request; the groups above must still
  // react to this one going away.
  LayoutRebuilder::MarkLayoutForRebuild(Ref<Platform::RectTransform>(OwnRect()));
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  // A nested group is sized by its parent group, whose control pass goes on to lay it out too, so
  // it needs no request of its own.
  if (IsRootLayoutGroup()) SetDirty();
}

}  // namespace Platform
