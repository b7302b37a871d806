#pragma once
// The edition's finger-driven controllers: raw pointer reports (screen positions with z = 0)
// and the five operations that apply one pointer event, so input can reach a controller from
// its own input area or from elsewhere.

#include "base/Event.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::Marwen::Context::Activities {

class IDraggableController {
 public:
  virtual ~IDraggableController() = default;

  virtual bool IsDragDisabled() const = 0;
  virtual void SetIsDragDisabled(bool value) = 0;
  virtual Base::Event<Platform::Vector3>& PointerDown() = 0;
  virtual Base::Event<Platform::Vector3>& BeginDrag() = 0;
  virtual Base::Event<Platform::Vector3>& Drag() = 0;
  virtual Base::Event<Platform::Vector3>& EndDrag() = 0;
  // The position and whether the pointer was dragging.
  virtual Base::Event<Platform::Vector3, bool>& PointerUp() = 0;
  virtual void OnHandlePointerDown(const Platform::Vector3& position) = 0;
  virtual void OnHandleBeginDrag(const Platform::Vector3& position) = 0;
  virtual void OnHandleDrag(const Platform::Vector3& position) = 0;
  virtual void OnHandleEndDrag(const Platform::Vector3& position) = 0;
  virtual void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) = 0;
};

// What every draggable controller keeps: the disabled flag and the reports, which the
// controller raises itself.
class DraggableControllerBase : public IDraggableController {
 public:
  bool IsDragDisabled() const override { return _isDragDisabled; }
  void SetIsDragDisabled(bool value) override { _isDragDisabled = value; }
  Base::Event<Platform::Vector3>& PointerDown() override { return _pointerDown; }
  Base::Event<Platform::Vector3>& BeginDrag() override { return _beginDrag; }
  Base::Event<Platform::Vector3>& Drag() override { return _dragEvent; }
  Base::Event<Platform::Vector3>& EndDrag() override { return _endDrag; }
  Base::Event<Platform::Vector3, bool>& PointerUp() override { return _pointerUp; }

 protected:
  bool _isDragDisabled = false;
  Base::Event<Platform::Vector3> _pointerDown, _beginDrag, _dragEvent, _endDrag;
  Base::Event<Platform::Vector3, bool> _pointerUp;
};

}  // namespace Velmoor::Marwen::Context::Activities
