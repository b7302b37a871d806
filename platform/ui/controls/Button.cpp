/*
 * Clicks and submits both go through Press, which tests the button's state before it invokes
 * onClick.
 */
#include "platform/ui/controls/Button.h"

#include "platform/engine/Time.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // The click may have switched the button off.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartCoroutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
  // Read once, so colours changed during the wait do not alter its length; a duration of 0 skips
  // the loop without waiting a frame.
  const float fadeTime = Colors().fadeDuration;
  float elapsed = 0;
  while (elapsed < fadeTime) {
    elapsed += Time::UnscaledDeltaTime();
    co_await NextFrame{};
  }
  DoStateTransition(CurrentSelectionState(), false);
}

}  // namespace Platform
