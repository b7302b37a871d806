#pragma once
// A cargo's life: free → dragged → dropped (draggable off) → placed, or flown back to
// ReturnPoint and free again. The return waits three physics steps after the drop, so that a
// container trigger under the drop point can accept the cargo first; the listener of the
// container does that with the container's Place and then Enter. A placed cargo stays placed:
// its draggable and first collider stay off.
//
// The controller must outlive nothing it started: destroying it unsubscribes from the view and
// kills a running return flight without its completion.

#include <memory>

#include "games/common/cargo/ICargoController.h"
#include "games/common/cargo/ICargoInformer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Common {

class CargoController : public ControllerBase<ICargoInformer>, public virtual ICargoController {
 public:
  explicit CargoController(Platform::Ref<ICargoInformer> view);
  ~CargoController() override;

  Base::Event<ICargoController&>& DragBegan() override { return _dragBegan; }
  Base::Event<ICargoController&>& ContainerEnter() override { return _containerEnter; }
  void Enter() override;
  bool CanEnter() const override { return !_placed && !Returning; }
  virtual void OnBeginDrag(Lib::Util::BaseDraggableObject& draggable);
  virtual void OnEndDrag(Lib::Util::BaseDraggableObject& draggable);

  bool Placed() const noexcept { return _placed; }

  // Local position the cargo flies back to.
  Platform::Vector3 ReturnPoint;
  bool Returning = false;

 protected:
  void Return();

 private:
  void OnFixedStep();

  Base::Event<ICargoController&> _dragBegan;
  Base::Event<ICargoController&> _containerEnter;
  Base::Subscription _beginDragSubscription;
  Base::Subscription _endDragSubscription;
  Base::Subscription _fixedStepSubscription;
  int _stepsSinceDrop = 0;
  bool _placed = false;
  Platform::Tween _returnTween;
};

}  // namespace Velmoor::App::Common
