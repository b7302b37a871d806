/*
 * Mirrors a horizontal layout group when the language direction changes: its child order, padding
 * and child alignment, each behind its own flag. Start saves padding and alignment, and Update
 * derives the new values from these. The child order is not saved but reversed in place at each
 * change.
 */
#include "framework/storage/localization/LocalizedRtlHorizontalLayoutGroupChanger.h"

#include <utility>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Quarn::Engine::Localization {

Platform::TextAnchor LocalizedRtlHorizontalLayoutGroupChanger::FlipTextAnchor(
    Platform::TextAnchor textAnchor) const {
  using Platform::TextAnchor;
  if (!IsRightToLeft()) return textAnchor;
  switch (textAnchor) {
    case TextAnchor::UpperLeft:
      return TextAnchor::UpperRight;
    case TextAnchor::UpperRight:
      return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft:
      return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight:
      return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft:
      return TextAnchor::LowerRight;
    case TextAnchor::LowerRight:
      return TextAnchor::LowerLeft;
    // Centred anchors have no side to exchange.
    default:
      return textAnchor;
  }
}

void LocalizedRtlHorizontalLayoutGroupChanger::Start() {
  if (!targetHorizontalLayoutGroup_) {
    targetHorizontalLayoutGroup_ = GetComponent<Platform::HorizontalLayoutGroup>();
  }
  if (!targetHorizontalLayoutGroup_) return;
  // Start runs before the first Update, so these are the values from before any mirroring.
  savedPadding_ = targetHorizontalLayoutGroup_->Padding();
  savedChildAlignment_ = targetHorizontalLayoutGroup_->ChildAlignment();
}

void LocalizedRtlHorizontalLayoutGroupChanger::Update() {
  if (!TakeLanguageDirection() || !targetHorizontalLayoutGroup_) return;
  // Reversing twice restores the order, and the direction alternates with each change taken, so
  // the same call serves both ways.
  if (flipHorizontalChildren_) ReverseChildren();
  if (flipHorizontalPadding_) {
    targetHorizontalLayoutGroup_->SetPadding(FlipRectOffset(savedPadding_));
  }
  if (flipHorizontalChildAligment_) {
    targetHorizontalLayoutGroup_->SetChildAlignment(FlipTextAnchor(savedChildAlignment_));
  }
}

void LocalizedRtlHorizontalLayoutGroupChanger::ReverseChildren() {
  const Platform::Ref<Platform::Transform> group = targetHorizontalLayoutGroup_->Transform();
  std::vector<Platform::Ref<Platform::Transform>> children;
  std::vector<std::pair<Platform::Ref<Platform::Transform>, int>> kept;
  // The children are collected before any is moved, because moving one shifts the indices GetChild
  // uses.
  for (int i = 0; i < group->ChildCount(); ++i) {
    Platform::Ref<Platform::Transform> child = group->GetChild(i);
    children.push_back(child);
    const auto element = child->GetComponent<Platform::LayoutElement>();
    // With A, X, B, C where only X ignores the layout, the reversal gives C, B, X, A, and putting
    // X back at index 1 gives C, X, B, A.
    if (element && element->IgnoreLayout()) kept.emplace_back(child, i);
  }
  // Each child goes in front of those moved before it, so the last one ends up first.
  for (const Platform::Ref<Platform::Transform>& child : children) child->SetAsFirstSibling();
  for (const auto& [child, index] : kept) child->SetSiblingIndex(index);
  // Sibling order is no layout property: the group is told itself.
  if (const auto rect = group.As<Platform::RectTransform>()) {
    Platform::LayoutRebuilder::MarkLayoutForRebuild(rect);
  }
}

}  // namespace Quarn::Engine::Localization
