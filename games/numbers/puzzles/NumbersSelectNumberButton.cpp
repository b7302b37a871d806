/*
 * Turns pointer events on a number button into a highlight and a click report. Press and release
 * switch the highlight, and a click passes the button's answer flag to the code handlers before
 * the authored slot runs.
 */
#include "games/numbers/puzzles/NumbersSelectNumberButton.h"

#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Numbers {

namespace {

// Mouse buttons are negative, the first finger 0.
bool IsPrimaryNumberPointer(const Platform::PointerEventData& data) { return data.PointerId() < 1; }

}  // namespace

// The sprite may be saved as visible, so it is switched off before the first press.
void NumbersSelectNumberButton::Start() { SetHighlight(false); }

void NumbersSelectNumberButton::SetEnabled(bool enabled) {
  if (_collider2D) _collider2D->SetEnabled(enabled);
}

void NumbersSelectNumberButton::OnPointerDown(Platform::PointerEventData& eventData) {
  if (IsPrimaryNumberPointer(eventData)) SetHighlight(true);
}

void NumbersSelectNumberButton::OnPointerUp(Platform::PointerEventData& eventData) {
  if (IsPrimaryNumberPointer(eventData)) SetHighlight(false);
}

void NumbersSelectNumberButton::OnPointerClick(Platform::PointerEventData& eventData) {
  if (!IsPrimaryNumberPointer(eventData)) return;
  // Made before the raise, while the button surely exists; testing it afterwards shows whether a
  // handler destroyed the button.
  Platform::Ref<NumbersSelectNumberButton> self(this);
  OnClick.Raise(IsCorrectAnswer);
  // A handler may have torn the puzzle down.
  if (self) _onClick.Invoke();
}

void NumbersSelectNumberButton::SetHighlight(bool visible) {
  if (_highlightSprite) _highlightSprite->SetEnabled(visible);
}

}  // namespace Velmoor::App::Numbers
