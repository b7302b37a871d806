/*
 * Keeps the state of one number window: its own number, mirrored on the left sash, and the sash
 * chosen for the right place. Completion is worked out from those two numbers on demand, and
 * Action hands the result to the parrot's animator.
 */
#include "classroom/activities/bonds/Window.h"

#include <optional>

#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

void Window::SetNumber(std::int32_t value) {
  if (_leftSash) _leftSash->SetCurrentNumber(value);
  NumberBase::SetNumber(value);
}

void Window::Reset() {
  _selectedSash = nullptr;
  if (_dropPoint) _dropPoint->GameObject()->SetActive(true);
}

void Window::DropPointFound(const Ref<DraggableTextNumberWithOutline>& sash) {
  _selectedSash = sash;
  if (_dropPoint) _dropPoint->GameObject()->SetActive(false);
}

// Leaves the drop-point marker as it is, so a sash still on its way already counts in IsCompleted.
void Window::SetSelectedSash(const Ref<DraggableTextNumberWithOutline>& sash) {
  _selectedSash = sash;
}

Platform::Vector3 Window::RightSashPosition() const {
  return _rightSash ? _rightSash->Position() : Transform()->Position();
}

void Window::Idle() {
  if (_parrot) _parrot->SetTrigger("Idle");
}

bool Window::IsCompleted(std::int32_t sum) const {
  // Number 3 with a sash of 4 completes sum 7; with no sash the answer is false, even for sum 3.
  return _selectedSash && CurrentNumber() + _selectedSash->CurrentNumber() == sum;
}

void Window::Action(std::int32_t sum) {
  if (!_parrot) return;
  // The bool goes first, so the transition started by the trigger already sees this answer.
  _parrot->SetBool("Right", IsCompleted(sum));
  _parrot->SetTrigger("Action");
}

void Window::ParrotTapHandler() {
  if (!_parrot || !_parrot->GetCurrentAnimatorStateInfo(0).IsName("Idle")) return;
  _parrot->SetTrigger("Tap");
  if (TapSound) {
    Quarn::Sound::SoundUtil::PlayInstance(TapSound, std::nullopt, 0.0f, std::nullopt, 1.0f);
  }
}

Ref<Platform::SpriteRenderer> Window::LeftSashOutLine() const {
  return _leftSash ? _leftSash->Outline() : Ref<Platform::SpriteRenderer>{};
}

}  // namespace Velmoor::App::Classroom
