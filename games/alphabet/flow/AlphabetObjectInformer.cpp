#include "games/alphabet/flow/AlphabetObjectInformer.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Alphabet {

void AlphabetObjectInformer::Awake() {
  if (_objectContainer) _objectContainer->SetActive(false);
}

void AlphabetObjectInformer::Fire(const char* trigger) {
  if (_leafAnimator) _leafAnimator->SetTrigger(trigger);
}

void AlphabetObjectInformer::RotateAndShow(Base::Action<> endStartRotate,
                                           Base::Action<> endRotate) {
  _endStartRotate = std::move(endStartRotate);
  _endRotate = std::move(endRotate);
  Fire(RotateTrigger);
}

void AlphabetObjectInformer::ShowRope() { Fire(ShowRopeTrigger); }

void AlphabetObjectInformer::HideRope() { Fire(HideRopeTrigger); }

void AlphabetObjectInformer::CommandEndStartRotate() {
  if (auto callback = std::exchange(_endStartRotate, nullptr)) callback();
}

void AlphabetObjectInformer::CommandEndRotate() {
  if (auto callback = std::exchange(_endRotate, nullptr)) callback();
}

void AlphabetObjectInformer::FromAnimationShowObject() {
  if (_objectContainer) _objectContainer->SetActive(true);
}

}  // namespace Velmoor::App::Alphabet
