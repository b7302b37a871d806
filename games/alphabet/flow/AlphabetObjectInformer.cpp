/*
 * Drives the leaf on one rope segment: sends triggers to its animator and passes the animation's
 * events back to the caller as callbacks. RotateAndShow stores the two callbacks, and the Command
 * methods run them, called by the animation or directly when the leaf cannot turn.
 */
#include "games/alphabet/flow/AlphabetObjectInformer.h"

#include <utility>

#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Alphabet {

void AlphabetObjectInformer::Awake() {
  // Only a leaf animation can show the picture again.
  if (_objectContainer && _leafAnimator) _objectContainer->SetActive(false);
}

// The parameter is checked too, since a leaf without it would play no turn and the callbacks would
// wait for good.
bool AlphabetObjectInformer::CanRotate() const {
  return _leafAnimator &&
         Velmoor::Lib::Extensions::Extensions::ContainsParam(_leafAnimator, RotateTrigger);
}

void AlphabetObjectInformer::Fire(const char* trigger) {
  if (_leafAnimator) _leafAnimator->SetTrigger(trigger);
}

void AlphabetObjectInformer::RotateAndShow(Base::Action<> endStartRotate,
                                           Base::Action<> endRotate) {
  _endStartRotate = std::move(endStartRotate);
  _endRotate = std::move(endRotate);
  if (CanRotate()) {
    Fire(RotateTrigger);
    return;
  }
  // No turn to wait for: both ends at once.
  CommandEndStartRotate();
  CommandEndRotate();
}

void AlphabetObjectInformer::ShowRope() { Fire(ShowRopeTrigger); }

void AlphabetObjectInformer::HideRope() { Fire(HideRopeTrigger); }

void AlphabetObjectInformer::CommandEndStartRotate() {
  // Emptied before the call, so a repeated event does nothing and the callback may start another
  // turn.
  if (auto callback = std::exchange(_endStartRotate, nullptr)) callback();
}

void AlphabetObjectInformer::CommandEndRotate() {
  if (auto callback = std::exchange(_endRotate, nullptr)) callback();
}

void AlphabetObjectInformer::FromAnimationShowObject() {
  if (_objectContainer) _objectContainer->SetActive(true);
}

}  // namespace Velmoor::App::Alphabet
