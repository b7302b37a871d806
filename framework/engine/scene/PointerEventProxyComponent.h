#pragma once
// PointerEventProxyComponent: hands the pointer callbacks its object receives on to code: each
// of potential drag, begin drag, drag, end drag, pointer down and pointer up raises the code
// event of the same name with the event data, for every pointer (no filter). Main thread only.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Quarn::Components::Events {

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

  PointerEvent& InitializePotentialDrag() noexcept { return initializePotentialDrag_; }
  PointerEvent& BeginDrag() noexcept { return beginDrag_; }
  PointerEvent& Drag() noexcept { return drag_; }
  PointerEvent& EndDrag() noexcept { return endDrag_; }
  PointerEvent& PointerDown() noexcept { return pointerDown_; }
  PointerEvent& PointerUp() noexcept { return pointerUp_; }

  void OnInitializePotentialDrag(Platform::PointerEventData& eventData) override {
    initializePotentialDrag_.Raise(eventData);
  }
  void OnBeginDrag(Platform::PointerEventData& eventData) override { beginDrag_.Raise(eventData); }
  void OnDrag(Platform::PointerEventData& eventData) override { drag_.Raise(eventData); }
  void OnEndDrag(Platform::PointerEventData& eventData) override { endDrag_.Raise(eventData); }
  void OnPointerDown(Platform::PointerEventData& eventData) override {
    pointerDown_.Raise(eventData);
  }
  void OnPointerUp(Platform::PointerEventData& eventData) override { pointerUp_.Raise(eventData); }

 private:
  PointerEvent initializePotentialDrag_;
  PointerEvent beginDrag_;
  PointerEvent drag_;
  PointerEvent endDrag_;
  PointerEvent pointerDown_;
  PointerEvent pointerUp_;
};

}  // namespace Quarn::Components::Events
