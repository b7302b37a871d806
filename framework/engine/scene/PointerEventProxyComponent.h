/*
 * Implements the engine's pointer handler interfaces and passes each accepted callback on within
 * the same call, so subscribers run while the engine is still dispatching. Code events hand over
 * the event data itself, the inspector lists of SimpleDraggableBehaviour carry no argument, and
 * ColliderEventTrigger passes shared data. No component remembers a pointer between callbacks, so
 * a subscriber that follows a gesture has to keep its own state.
 */
#pragma once
// Components that hand the pointer callbacks of the object they sit on to code subscribers and
// inspector events, so that a controller elsewhere can react without a component per object.
// None of them moves anything. PointerEventProxyComponent, DraggableBehaviour and
// SimpleClickableBehaviour forward every pointer; SimpleDraggableBehaviour and
// ColliderEventTrigger act on the primary pointer only (and the click only when no drag is in
// progress). A code event is raised before the inspector events of the same moment.

#include <vector>

#include "base/Event.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Quarn::Components::Events {

// Forwards the drag and the press moments but has no click handler. With several touches down
// their callbacks arrive mixed, so subscribers must tell them apart by data.PointerId().
class PointerEventProxyComponent : public Platform::MonoBehaviour,
                                   public Platform::IInitializePotentialDragHandler,
                                   public Platform::IBeginDragHandler,
                                   public Platform::IDragHandler,
                                   public Platform::IEndDragHandler,
                                   public Platform::IPointerDownHandler,
                                   public Platform::IPointerUpHandler {
 public:
  using PointerEvent = Base::Event<Platform::PointerEventData&>;
  PointerEventProxyComponent() = default;

  // The argument is a reference, not a copy: what one subscriber changes in the data is seen by
  // those after it and by the caller of the callback.
  PointerEvent InitializePotentialDrag, BeginDrag, Drag, EndDrag, PointerDown, PointerUp;

  void OnInitializePotentialDrag(Platform::PointerEventData& data) override {
    InitializePotentialDrag.Raise(data);
  }
  void OnBeginDrag(Platform::PointerEventData& data) override { BeginDrag.Raise(data); }
  void OnDrag(Platform::PointerEventData& data) override { Drag.Raise(data); }
  void OnEndDrag(Platform::PointerEventData& data) override { EndDrag.Raise(data); }
  void OnPointerDown(Platform::PointerEventData& data) override { PointerDown.Raise(data); }
  void OnPointerUp(Platform::PointerEventData& data) override { PointerUp.Raise(data); }
};

}  // namespace Quarn::Components::Events

namespace Velmoor::Lib::Util {

// The drag moments alone, without press and release. Choose it over PointerEventProxyComponent
// where the object should not become a handler of pointer down and up.
class DraggableBehaviour : public Platform::MonoBehaviour,
                           public Platform::IInitializePotentialDragHandler,
                           public Platform::IBeginDragHandler,
                           public Platform::IDragHandler,
                           public Platform::IEndDragHandler {
 public:
  using PointerEvent = Base::Event<Platform::PointerEventData&>;
  DraggableBehaviour() = default;

  PointerEvent InitializePotentialDragHandler, BeginDrag, Drag, EndDrag;

  void OnInitializePotentialDrag(Platform::PointerEventData& data) override {
    InitializePotentialDragHandler.Raise(data);
  }
  void OnBeginDrag(Platform::PointerEventData& data) override { BeginDrag.Raise(data); }
  void OnDrag(Platform::PointerEventData& data) override { Drag.Raise(data); }
  void OnEndDrag(Platform::PointerEventData& data) override { EndDrag.Raise(data); }
};

// Differs from DraggableBehaviour in that it also handles press, release and click, has no
// potential-drag moment, and can be wired without code through its inspector lists.
class SimpleDraggableBehaviour : public Platform::MonoBehaviour,
                                 public Platform::IBeginDragHandler,
                                 public Platform::IDragHandler,
                                 public Platform::IEndDragHandler,
                                 public Platform::IPointerDownHandler,
                                 public Platform::IPointerUpHandler,
                                 public Platform::IPointerClickHandler {
 public:
  using PointerEvent = Base::Event<Platform::PointerEventData&>;
  using EventList = std::vector<Platform::InspectorEvent<>>;
  SimpleDraggableBehaviour() = default;

  PointerEvent Drag, BeginDrag, EndDrag, PointerDown, PointerClick, PointerUp;

  void OnBeginDrag(Platform::PointerEventData& data) override;
  void OnDrag(Platform::PointerEventData& data) override;
  void OnEndDrag(Platform::PointerEventData& data) override;
  void OnPointerDown(Platform::PointerEventData& data) override;
  void OnPointerUp(Platform::PointerEventData& data) override;
  void OnPointerClick(Platform::PointerEventData& data) override;
  // Each event of the list in order.
  static void Invoke(EventList& events);

 private:
  // Gives the type registration access to the private lists below; the class itself has no method
  // that fills them.
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  // The event and the list must belong to the same moment: the caller pairs them, as OnDrag does
  // with Drag and _dragEvents, and nothing here checks it.
  void Forward(Platform::PointerEventData& data, PointerEvent& event, EventList& events);

  // One list for each code event. An empty list is valid and leaves just the code event to be
  // raised.
  EventList _beginDragEvents, _dragEvents, _endDragEvents, _pointerDownEvents, _pointerUpEvents,
      _pointerClickEvents;
};

// Has no drag check, so a subscriber that must ignore clicks made during a drag has to test
// data.Dragging() itself.
class SimpleClickableBehaviour : public Platform::MonoBehaviour,
                                 public Platform::IPointerClickHandler {
 public:
  SimpleClickableBehaviour() = default;
  Base::Event<Platform::PointerEventData&> PointerClicked;
  void OnPointerClick(Platform::PointerEventData& data) override { PointerClicked.Raise(data); }
};

// Enter and exit use the same pointer test, so a second touch that was ignored on entering is
// ignored on leaving too, and listeners see no exit without its enter on that account.
class ColliderEventTrigger : public Platform::MonoBehaviour,
                             public Platform::IPointerEnterHandler,
                             public Platform::IPointerExitHandler {
 public:
  ColliderEventTrigger() = default;
  // "OnPointerEnter" and "OnPointerExit" in documents (the names of the callbacks here).
  PointerEventDataEngineEvent OnPointerEnterEvent;
  // The suffix sets the fields apart from the callbacks, since a class cannot have a data member
  // and a method of the same name.
  PointerEventDataEngineEvent OnPointerExitEvent;

  void OnPointerEnter(Platform::PointerEventData& data) override {
    if (IsPrimaryPointer(data)) OnPointerEnterEvent.Invoke(Shared(data));
  }
  void OnPointerExit(Platform::PointerEventData& data) override {
    if (IsPrimaryPointer(data)) OnPointerExitEvent.Invoke(Shared(data));
  }
};

}  // namespace Velmoor::Lib::Util
