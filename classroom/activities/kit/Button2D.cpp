/*
 * Turns pointer events into a visible press and a click. OnPointerDown and OnPointerUp apply and
 * undo the same transition, and CallClicked is the single path by which both kinds of button
 * report a click.
 */
#include "classroom/activities/kit/Button2D.h"

#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

namespace {
constexpr const char* kPressed = "Pressed";
}

void Button2D::Awake() {
  // Without an assigned child the first one in the hierarchy is what the Moving transition pushes.
  if (!_child && Transform()->ChildCount() > 0) _child = Transform()->GetChild(0);
  if (_transition == Transition::SpriteColorTint) {
    _spriteRenderer = GetComponent<Platform::SpriteRenderer>();
  } else if (_transition == Transition::Animation) {
    _animator = GetComponent<Platform::Animator>();
    if (_animator) _animator->SetBool(kPressed, false);
  }
}

bool Button2D::MovesChild() const {
  return _transition == Transition::Moving && _child &&
         _childOffsetOnPress != Platform::Vector3::Zero();
}

void Button2D::OnPointerDown(Platform::PointerEventData&) {
  if (_transition == Transition::SpriteColorTint) {
    if (_spriteRenderer) _spriteRenderer->SetColor(Platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
  } else if (_transition == Transition::Animation) {
    if (_animator) _animator->SetBool(kPressed, true);
  } else if (MovesChild()) {
    // The push is relative and the release subtracts the same offset, so the offset must not
    // change during a press: x 1.00 goes to 0.98 and back.
    _child->SetLocalPosition(_child->LocalPosition() + _childOffsetOnPress);
  }
  if (_pointerDownSound) Quarn::Sound::SoundUtil::PlayInstance(_pointerDownSound);
}

void Button2D::OnPointerUp(Platform::PointerEventData&) {
  if (_transition == Transition::SpriteColorTint) {
    if (_spriteRenderer) _spriteRenderer->SetColor(Platform::Color::White());
  } else if (_transition == Transition::Animation) {
    if (_animator) _animator->SetBool(kPressed, false);
  } else if (MovesChild()) {
    _child->SetLocalPosition(_child->LocalPosition() - _childOffsetOnPress);
  }
  // A release anywhere counts: small fingers slide off small targets.
  if (!_draggable) CallClicked();
}

void Button2D::OnPointerClick(Platform::PointerEventData& eventData) {
  if (_draggable && !eventData.Dragging()) CallClicked();
}

void Button2D::CallClicked() {
  // The sound outlives a button that a click handler destroys: it is a pooled instance.
  const Platform::Ref<Quarn::Sound::Sound> sound = _pointerClickSound;
  const Platform::Ref<Button2D> self(this);
  _onButtonClick.Invoke();
  // The bound handlers may have destroyed this button, so the members are touched again only if
  // the reference still holds.
  if (self) OnButtonClicked.Raise(*this);
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound);
}

}  // namespace Velmoor::App::Classroom
