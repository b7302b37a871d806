#pragma once
// Scroll2D: drags a content transform with the finger and, on release, glides the child nearest
// the centre into it. The content's direct children are what it centres on.
//
// Endless scrolling stays in small coordinates: whenever the scroller comes to rest (and when
// MoveImmediate drifts further than _maxDelta) it rebases: the content goes back to its rest
// position and its children move by the same amount, so nothing changes on screen.
//
// A drag clears the selected child and ends a running glide. At the drag's end a short swipe
// (shorter than _minSwipeDelta) moves on by one child in the swipe's direction; a longer one
// glides the nearest child to the centre. A glide ends a little short of its target (within
// about 0.14 units), rebases, selects the nearest child and raises OnEndScroll and ScrollEnd.
// Drags are mapped into the world with the event camera (the event's press camera when none is
// set); without one they are ignored.

#include <span>

#include "base/Event.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class BaseLoopLayoutGroup2D;
class INumberWithPosition;

class Scroll2D : public Platform::MonoBehaviour,
                 public Platform::IBeginDragHandler,
                 public Platform::IDragHandler,
                 public Platform::IEndDragHandler {
 public:
  Scroll2D() = default;

  const Platform::Ref<Platform::Transform>& Content() const noexcept { return _content; }
  // The centred child's index; -1 when none.
  int SelectedChild() const noexcept { return _selectedChild; }
  bool IsGliding() const;

  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  // Moves the content at once (raising OnScroll and Scrolling), rebasing when it drifted too far.
  void MoveImmediate(const Platform::Vector3& delta);
  // Glides so that the world point, carried with the content, comes to the centre.
  void MoveToPosition(const Platform::Vector3& position);
  // Glides a number drum to `number`, the shorter way round when the drum holds fewer tiles than
  // `maxNumber`. Nothing (an error logged) for an empty tile list or no layout.
  void MoveToNumber(std::span<INumberWithPosition* const> numbers,
                    const Platform::Ref<BaseLoopLayoutGroup2D>& numbersLayout, int maxNumber,
                    int number);
  // Puts the content's world position at `pos`; raises OnScroll only.
  void SetScrollPos(const Platform::Vector3& pos);
  void SetEventCamera(const Platform::Ref<Platform::Camera>& camera) { _eventCamera = camera; }

  // (scroller, content's local position) on every move except SetScrollPos.
  Base::Event<Scroll2D&, const Platform::Vector3&> Scrolling;
  // (scroller, selected child) when a scroll comes to rest.
  Base::Event<Scroll2D&, int> ScrollEnd;

  Platform::Ref<Platform::Transform> _content;
  bool _horizontal = false;
  bool _vertical = false;
  bool _centering = false;
  float _minSwipeDelta = 0.0f;
  Platform::InspectorEvent<> OnScroll;
  Platform::InspectorEvent<int> OnEndScroll;
  Platform::Ref<Platform::Camera> _eventCamera;

  float _maxDelta = 100.0f;
  float _smoothTime = 0.1f;
  float _maxSpeed = 15.0f;
  // A squared distance: a glide ends once no more than this is left to go.
  float minDelta = 0.02f;

 private:
  // Moves the content and tells the listeners.
  void MoveContent(const Platform::Vector3& delta);
  // The offset restricted to the enabled axes, z zero.
  Platform::Vector3 OnAxes(const Platform::Vector3& offset) const;
  // Returns the nearest child (with centering), or -1.
  int Rebase();
  // The child whose local position is nearest the content's origin (the first on a tie); -1 when
  // it has none.
  int NearestChild() const;
  void Stop(bool centered);
  void GlideTo(const Platform::Vector3& worldPoint);
  void StopGlide();
  Platform::Routine Glide(Platform::Vector3 offset);

  int _selectedChild = -1;
  Platform::Vector3 _dragDelta;
  Platform::Vector3 _currentVelocity;
  Platform::Coroutine _glide;
  int _glideSerial = 0;
};

}  // namespace Velmoor::App::Classroom
