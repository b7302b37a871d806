#include "framework/storage/localization/LocalizedRtlRichTextChanger.h"

namespace Quarn::Engine::Localization {
namespace {

// The horizontal flags of an alignment: left 1, centre 2, right 4, and the rest.
constexpr int kLeft = 1;
constexpr int kRight = 4;
constexpr int kHorizontalMask = 0xFF;

}  // namespace

Platform::TextAlignmentOptions LocalizedRtlRichTextChanger::FlipTextAnchor(
    Platform::TextAlignmentOptions alignment) const {
  if (!IsRightToLeft()) return alignment;
  const int value = static_cast<int>(alignment);
  const int horizontal = value & kHorizontalMask;
  const int vertical = value & ~kHorizontalMask;
  if (horizontal == kLeft) return static_cast<Platform::TextAlignmentOptions>(vertical | kRight);
  if (horizontal == kRight) return static_cast<Platform::TextAlignmentOptions>(vertical | kLeft);
  return alignment;
}

void LocalizedRtlRichTextChanger::Start() {
  if (!targetText_) targetText_ = GetComponent<Platform::RichTextLabel>();
  if (targetText_) savedTextAlignment_ = targetText_->Alignment();
}

void LocalizedRtlRichTextChanger::Update() {
  if (!TakeLanguageDirection() || !targetText_) return;
  if (flipHorizontalTextAllignment_) targetText_->SetAlignment(FlipTextAnchor(savedTextAlignment_));
  if (forceSetRtl_) targetText_->SetIsRightToLeftText(IsRightToLeft());
}

}  // namespace Quarn::Engine::Localization
