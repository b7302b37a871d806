#pragma once
// DragTranslator: relays its object's pointer events to editor-wired events with the pointer
// data (down, up, drag, begin and end of drag). IsDragged is cleared by a press and set by a
// drag event that belongs to an engine drag (every one the engine delivers does) or that is
// still within _dragThreshold (a fraction of the screen's width and height) of the press.

#include <memory>

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

using PointerEngineEvent = Platform::InspectorEvent<std::shared_ptr<Platform::PointerEventData>>;

class DragTranslator : public Platform::MonoBehaviour,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IDragHandler,
                       public Platform::IBeginDragHandler,
                       public Platform::IEndDragHandler {
 public:
  DragTranslator() = default;

  bool IsDragged() const noexcept { return _isDragged; }

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  PointerEngineEvent& PointerDownEvent() noexcept { return _onPointerDown; }
  PointerEngineEvent& PointerUpEvent() noexcept { return _onPointerUp; }
  PointerEngineEvent& DragEvent() noexcept { return _onDrag; }
  PointerEngineEvent& BeginDragEvent() noexcept { return _onBeginDrag; }
  PointerEngineEvent& EndDragEvent() noexcept { return _onEndDrag; }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  PointerEngineEvent _onPointerDown;
  PointerEngineEvent _onPointerUp;
  PointerEngineEvent _onDrag;
  PointerEngineEvent _onBeginDrag;
  PointerEngineEvent _onEndDrag;
  float _dragThreshold = 0.0f;
  bool _isDragged = false;
  Platform::Vector2 _dragStart;
};

}  // namespace Velmoor::App
