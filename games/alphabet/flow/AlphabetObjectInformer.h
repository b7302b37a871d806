#pragma once
// The component at the root of a rope segment's template: the question mark, the container the
// object's picture hangs in (off until the rope's animation shows it; always on without a leaf
// animator) and the leaf's animator.
// The rope's animations call back through the Command… and FromAnimation… methods.

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Alphabet {

class AlphabetObjectInformer : public Platform::MonoBehaviour {
 public:
  static constexpr const char* RotateTrigger = "Rotate";
  static constexpr const char* ShowRopeTrigger = "ShowRope";
  static constexpr const char* HideRopeTrigger = "HideRope";

  AlphabetObjectInformer() = default;

  const Platform::Ref<Platform::GameObject>& QuestionMarkRoot() const noexcept {
    return _questionMarkRoot;
  }
  const Platform::Ref<Platform::GameObject>& ObjectContainer() const noexcept {
    return _objectContainer;
  }
  const Platform::Ref<Platform::Animator>& LeafAnimator() const noexcept { return _leafAnimator; }

  // Keeps both callbacks and turns the leaf round: endStartRotate when the turn has hidden the
  // front, endRotate when it is done. A leaf without the "Rotate" trigger calls both at once.
  void RotateAndShow(Base::Action<> endStartRotate, Base::Action<> endRotate);
  void ShowRope();
  void HideRope();

  // Animation events.
  void CommandEndStartRotate();
  void CommandEndRotate();
  void FromAnimationShowObject();

  // The document's fields.
  Platform::Ref<Platform::GameObject> _questionMarkRoot;
  Platform::Ref<Platform::GameObject> _objectContainer;
  Platform::Ref<Platform::Animator> _leafAnimator;

 protected:
  void Awake() override;

 private:
  void Fire(const char* trigger);
  bool CanRotate() const;

  Base::Action<> _endStartRotate;
  Base::Action<> _endRotate;
};

}  // namespace Velmoor::App::Alphabet
