/*
 * Carries one piece through catch, release and glide. OnBeginDrag saves the scales, OnEndDrag
 * starts counting physics steps, and the armed OnDropped then runs before ReturnAndScale reads the
 * target point and scale. A reaction that calls BeginEnter therefore turns the same glide from the
 * tray towards the slot.
 */
#include "games/puzzle/board/PuzzleCargoController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingLayer.h"

namespace Velmoor::App::Puzzle {

namespace {
constexpr int kStepsBeforeDrop = 3;
constexpr float kMaxReturnTime = 0.5f;
}  // namespace

// The base is initialised before _view, so the view is passed on first and moved afterwards; the
// body must then use _view, not the parameter.
PuzzleCargoController::PuzzleCargoController(Platform::Ref<Common::IPuzzleCargoInformer> view,
                                             std::int32_t index)
    : Common::CargoController(view), _view(std::move(view)), _index(index) {
  if (_view) WorldReturnPoint = _view->Transform()->Position();
}

// Both the step callback and the glide's end callback hold this, so they are stopped before the
// piece goes.
PuzzleCargoController::~PuzzleCargoController() {
  _fixedStep.Dispose();
  _returnSequence.Kill();
}

// Scaling goes to the first child, leaving the root, which carries the position, at its own scale;
// a childless root stands in for it.
Platform::Ref<Platform::Transform> PuzzleCargoController::Body() const {
  if (!_view) return {};
  const Platform::Ref<Platform::Transform> root = _view->GameObject()->Transform();
  return root->ChildCount() > 0 ? root->GetChild(0) : root;
}

Platform::Ref<Platform::Transform> PuzzleCargoController::ColliderTransform() const {
  if (!_view) return {};
  const auto collider = _view->GameObject()->GetComponentInChildren<Platform::Collider2D>(true);
  return collider ? collider->Transform() : Platform::Ref<Platform::Transform>();
}

void PuzzleCargoController::ShowShadow(bool shown) const {
  if (!_view) return;
  if (const auto shadow = _view->ShadowMeshRenderer()) shadow->SetEnabled(shown);
}

void PuzzleCargoController::SetSortingOrder(std::int32_t sortingLayerNumber,
                                            std::int32_t sortingOrder) {
  _sortingOrder = sortingOrder;
  if (_view)
    Lib::Extensions::Extensions::SetSortingOrderRecursively(_view->GameObject(), sortingLayerNumber,
                                                            sortingOrder);
}

void PuzzleCargoController::OnBeginDrag(Lib::Util::BaseDraggableObject& draggable) {
  draggable.SetAutoRestoreSortingLayersOnEndDrag(true);
  if (OnCaught) OnCaught(*this);
  if (const auto body = Body()) {
    // Saved at catch time, so a drop outside the slot shrinks the piece back to the size it had in
    // the tray.
    _bodyReturnScale = body->LocalScale();
    body->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
  }
  if (const auto collider = ColliderTransform()) {
    _colliderReturnScale = collider->LocalScale();
    collider->SetLocalScale(Platform::Vector3(0.2f, 0.2f, 0.2f));
  }
  ShowShadow(false);
}

void PuzzleCargoController::OnEndDrag(Lib::Util::BaseDraggableObject& draggable) {
  Quarn::LogUtil::Log("Puzzle end drag");
  // Keeps the piece from being caught again while it waits and glides; the glide's end enables it
  // unless the piece is placed.
  draggable.SetEnabled(false);
  _fixedStep.Dispose();
  _stepsSinceDrop = 0;
  if (_view) _fixedStep = _view->SubscribeFixedUpdate([this] { OnFixedStepAfterDrop(); });
}

void PuzzleCargoController::OnFixedStepAfterDrop() {
  // The counter reads 1, 2, then 3: two steps return here and the third goes on.
  if (++_stepsSinceDrop < kStepsBeforeDrop) return;
  _fixedStep.Dispose();
  // The reaction may replace itself; it runs from a copy.
  if (const Base::Action<PuzzleCargoController&> dropped = OnDropped) dropped(*this);
  // The hit area grows back after the reaction has run, whether the piece was placed or not.
  if (const auto collider = ColliderTransform()) collider->SetLocalScale(_colliderReturnScale);
  ReturnAndScale();
}

void PuzzleCargoController::ReturnAndScale() {
  if (!_view) return;
  Returning = true;
  _returnSequence.Kill();
  _returnSequence = Common::AppTweens::CargoReturnAndScale(
      _view, WorldReturnPoint, _bodyReturnScale,
      [this] {
        Quarn::LogUtil::Log("CargoReturnFinished");
        if (Placed()) {
          SetSortingOrder(Platform::SortingLayer::NameToID("UI"), PlacedSortingOrder);
        } else if (_view) {
          if (const auto draggable = _view->DraggableObject()) {
            draggable->SetEnabled(true);
            ShowShadow(true);
          }
        }
        Returning = false;
      },
      kMaxReturnTime);
}

void PuzzleCargoController::BeginEnter(const Platform::Vector3& slotPosition,
                                       bool enterImmidiately) {
  Enter();
  // After a drag the body is already at full size, so the glide into the slot keeps it there
  // instead of shrinking it.
  if (const auto body = Body()) _bodyReturnScale = body->LocalScale();
  WorldReturnPoint = slotPosition;
  if (!enterImmidiately || !_view) return;
  _view->Transform()->SetPosition(WorldReturnPoint);
  if (const auto body = Body()) {
    body->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    _bodyReturnScale = body->LocalScale();
  }
  SetSortingOrder(Platform::SortingLayer::NameToID("UI"), PlacedSortingOrder);
  if (const auto draggable = _view->DraggableObject()) draggable->SetEnabled(false);
  ShowShadow(false);
}

}  // namespace Velmoor::App::Puzzle
