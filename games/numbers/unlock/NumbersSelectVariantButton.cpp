/*
 * Turns clicks and drag starts of the primary pointer into a single choice, announced first to
 * code and then to the editor's event.
 */
#include "games/numbers/unlock/NumbersSelectVariantButton.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Numbers {

// Only the collider changes; without one the call does nothing.
void NumbersSelectVariantButton::SetEnabled(bool enabled) {
  if (_collider) _collider->SetEnabled(enabled);
}

void NumbersSelectVariantButton::OnPointerDown(Platform::PointerEventData&) {}
void NumbersSelectVariantButton::OnPointerUp(Platform::PointerEventData&) {}
void NumbersSelectVariantButton::OnEndDrag(Platform::PointerEventData&) {}

void NumbersSelectVariantButton::OnPointerClick(Platform::PointerEventData& eventData) {
  // The release of a drag: the drag's start chose already.
  if (Lib::Util::IsPrimaryPointer(eventData) && !eventData.Dragging()) Choose();
}

void NumbersSelectVariantButton::OnBeginDrag(Platform::PointerEventData& eventData) {
  if (Lib::Util::IsPrimaryPointer(eventData)) Choose();
}

void NumbersSelectVariantButton::OnDrag(Platform::PointerEventData&) {
  Quarn::LogUtil::Log(*this, "OnDrag");
}

void NumbersSelectVariantButton::Choose() {
  OnClick.Raise(_isCorrectAnswer);
  // By now the key puzzle's handler has run, so the keys may already be switched off when the
  // editor's listeners are called.
  _onClick.Invoke();
}

}  // namespace Velmoor::App::Numbers
