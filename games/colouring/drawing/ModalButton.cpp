/*
 * Keeps a mode flag mirrored to an animator and announces pointer entry to listeners ahead of the
 * base button.
 */
#include "games/colouring/drawing/ModalButton.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Artgame {

void ModalButton::SetIsModeActive(bool value) {
  // Stored first, so the flag is right even without an animator.
  _isModeActive = value;
  if (auto animator = GetComponentInChildren<Platform::Animator>())
    animator->SetBool("Active", value);
}

void ModalButton::OnPointerEnter(Platform::PointerEventData& eventData) {
  pointerEnter_.Raise(*this, eventData);
  Button::OnPointerEnter(eventData);
}

}  // namespace Velmoor::App::Artgame
