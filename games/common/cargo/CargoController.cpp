/*
 * Follows one cargo from drag to drop, then either leaves it placed or flies it home. The
 * draggable's events lead to OnBeginDrag and OnEndDrag; a drop starts a count of fixed steps, and
 * the last step calls Return unless Enter has set _placed by then. Enter and Return share _placed,
 * Returning and ReturnPoint.
 */
#include "games/common/cargo/CargoController.h"

#include "base/Errors.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Common {

namespace {
constexpr int kStepsBeforeReturn = 3;
}

CargoController::CargoController(Platform::Ref<ICargoInformer> view)
    : ControllerBase<ICargoInformer>(std::move(view)) {
  if (!informer_) return;
  // Lambdas rather than bound members, so that a subclass's overrides receive the drags.
  if (const auto draggable = informer_->DraggableObject()) {
    _beginDragSubscription = draggable->BeginDrag().Subscribe(
        [this](Lib::Util::BaseDraggableObject& d) { OnBeginDrag(d); });
    _endDragSubscription =
        draggable->EndDrag().Subscribe([this](Lib::Util::BaseDraggableObject& d) { OnEndDrag(d); });
  }
  ReturnPoint = informer_->Transform()->LocalPosition();
}

CargoController::~CargoController() {
  _beginDragSubscription.Dispose();
  _endDragSubscription.Dispose();
  _fixedStepSubscription.Dispose();
  // The flight's completion captures this, so it must not run once the controller is gone.
  _returnTween.Kill();
}

void CargoController::OnBeginDrag(Lib::Util::BaseDraggableObject& draggable) {
  // The layers set for the drag stay on after the drop; the return flight's completion, or the
  // container's Resolve, restores them.
  draggable.SetAutoRestoreSortingLayersOnEndDrag(false);
  _dragBegan.Raise(*this);
}

void CargoController::OnEndDrag(Lib::Util::BaseDraggableObject& draggable) {
  draggable.SetEnabled(false);
  // Drops a count left from an earlier drop, so that one drop has one counter.
  _fixedStepSubscription.Dispose();
  _stepsSinceDrop = 0;
  if (!informer_) return;
  _fixedStepSubscription = informer_->SubscribeFixedUpdate([this] { OnFixedStep(); });
}

void CargoController::OnFixedStep() {
  // Steps 1 and 2 after the drop leave here; step 3 goes on and ends the subscription.
  if (++_stepsSinceDrop < kStepsBeforeReturn) return;
  _fixedStepSubscription.Dispose();
  if (!_placed) Return();
}

void CargoController::Return() {
  if (!informer_) return;
  Returning = true;
  _returnTween.Kill();
  // The draggable, off since the drop, comes back on at the end of the flight, unless the cargo
  // was placed meanwhile.
  _returnTween = AppTweens::CargoReturn(informer_, ReturnPoint, [this] {
    if (!_placed && informer_) {
      if (const auto draggable = informer_->DraggableObject()) {
        draggable->SetEnabled(true);
        draggable->RestoreSortingLayers();
      }
    }
    Returning = false;
  });
}

void CargoController::Enter() {
  if (!CanEnter()) throw Base::InvalidOperationException("Can't Enter() while !CanEnter, yo!");
  if (!informer_) return;
  if (const auto draggable = informer_->DraggableObject()) draggable->SetEnabled(false);
  if (const auto collider =
          informer_->SceneObject()->GetComponentInChildren<Platform::Collider2D>())
    collider->SetEnabled(false);
  // Set before the event, so listeners already see Placed() true and CanEnter() false.
  _placed = true;
  ReturnPoint = informer_->Transform()->LocalPosition();
  _containerEnter.Raise(*this);
}

}  // namespace Velmoor::App::Common
