/*
 * Saves the anchor's offset and side on the first Update, then writes them mirrored or as saved
 * whenever the language direction changes.
 */
#include "framework/storage/localization/LocalizedRtlAnchorToCameraChanger.h"

#include "framework/engine/scene/Anchor2Camera.h"

namespace Quarn::Engine::Localization {

void LocalizedRtlAnchorToCameraChanger::Update() {
  if (!initialized_) {
    initialized_ = true;
    if (!anchor2Camera_) anchor2Camera_ = GetComponent<Velmoor::Lib::Cameras::Anchor2Camera>();
    if (anchor2Camera_) {
      savedOffset_ = anchor2Camera_->Offset();
      savedHorizontalAlign_ = anchor2Camera_->Left();
    }
  }
  if (!TakeLanguageDirection() || !flipHorizontalAnchors_ || !anchor2Camera_) return;
  anchor2Camera_->SetOffset(FlipVector3(savedOffset_));
  // The inequality inverts the saved side only for right to left: true becomes false, false
  // becomes true.
  anchor2Camera_->SetLeft(savedHorizontalAlign_ != IsRightToLeft());
}

}  // namespace Quarn::Engine::Localization
