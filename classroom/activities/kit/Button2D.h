#pragma once
// Button2D: the press-and-click button of the world-space lesson scenes (reached through a 2D
// physics raycaster, so it needs a 2D collider). A press shows by tinting its sprite, setting the
// animator's "Pressed", or pushing its child by an offset; the release undoes it.
//
// A plain button clicks on every release, even one outside it (children lift their finger off
// small targets). A draggable button clicks only on a click without a drag, so that dragging it
// around does not press it.

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Button2D : public Platform::MonoBehaviour,
                 public Platform::IPointerDownHandler,
                 public Platform::IPointerUpHandler,
                 public Platform::IPointerClickHandler {
 public:
  enum class Transition { None = 0, SpriteColorTint = 1, Animation = 2, Moving = 3 };

  Button2D() = default;

  Platform::InspectorEvent<>& onButtonClick() noexcept { return _onButtonClick; }
  // A click from code: the bound click event, OnButtonClicked and the click sound.
  void CallClicked();

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnPointerClick(Platform::PointerEventData& eventData) override;

  Base::Event<Button2D&> OnButtonClicked;

  Transition _transition = Transition::None;
  bool _draggable = false;
  Platform::InspectorEvent<> _onButtonClick;
  Platform::Vector3 _childOffsetOnPress{-0.02f, -0.02f, -0.02f};
  Platform::Ref<Platform::Transform> _child;
  Platform::Ref<Quarn::Sound::Sound> _pointerDownSound;
  Platform::Ref<Quarn::Sound::Sound> _pointerClickSound;

 protected:
  void Awake() override;

 private:
  bool MovesChild() const;

  Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
  Platform::Ref<Platform::Animator> _animator;
};

}  // namespace Velmoor::App::Classroom
