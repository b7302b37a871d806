/*
 * Turns the pointer events of one letter tile into movement and into the events its activity
 * listens to, and runs the tile's tweens. Platform events enter through the Handle methods, which
 * check the flags and pass the point on to the OnHandle methods; those change the state and raise
 * the events. A press sets _dragging, and without it moves and releases are ignored. Tweens and
 * subscriptions go to AddDisposable, because their callbacks hold a bare this and must end with
 * the controller.
 */
#include "edition/english/choose_letter/MarwenDraggableLetterController.h"

#include <utility>

#include "edition/kit/MarwenActivityHelper.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::ChooseLetter {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

// Degrees about z; MoveOut draws one value from this range for each fall, so the tiles do not all
// topple alike.
constexpr float MoveOutMinAngle = 90.0f;
constexpr float MoveOutMaxAngle = 160.0f;
// Strength on x alone, so the tile trembles sideways without leaving its height.
const Vector3 MoveOutShakeStrength(-0.1f, 0.0f, 0.0f);
constexpr int TileShakeVibrato = 10;
constexpr float TileShakeRandomness = 90.0f;

// The alpha of a renderer's or a label's colour, the other channels kept.
template <class T>
Platform::Tween FadeAlpha(const Ref<T>& target, float alpha, float duration) {
  // Both callbacks hold their own reference and check it at each step, as the target may be
  // destroyed while the tween runs. The setter reads the colour afresh each time, so a change of
  // red, green or blue during the fade survives.
  return Platform::Tweens::ToTarget(
      target, [target] { return target ? target->Color().a : 0.0f; },
      [target](float a) {
        if (!target) return;
        Platform::Color color = target->Color();
        color.a = a;
        target->SetColor(color);
      },
      alpha, duration);
}

}  // namespace

MarwenDraggableLetterController::MarwenDraggableLetterController(
    Ref<MarwenDraggableLetterHierarchy> hierarchy, const std::string& letter, bool isTarget,
    Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)),
      _camera(std::move(camera)),
      _letter(letter),
      _isTarget(isTarget) {
  _hierarchy->Title->SetText(MarwenActivityHelper::ConvertToSpriteSequence(letter));
  _transform = _hierarchy->Transform();
  // Read once, and never updated by a drag: MoveBack returns here however often the tile has been
  // moved. The tile must therefore stand at its home place before its controller is made.
  _startPosition = _transform->Position();
  _sortingOrderBase = _hierarchy->SortingGroup->SortingOrder();
  Subscribe();
}

MarwenDraggableLetterController::~MarwenDraggableLetterController() {
  if (!IsDisposed()) Dispose();
}

Platform::Vector2 MarwenDraggableLetterController::Position() const {
  const Vector3 position = _transform ? _transform->Position() : Vector3::Zero();
  return Platform::Vector2(position.x, position.y);
}

Vector3 MarwenDraggableLetterController::ToWorld(const Platform::PointerEventData& data) const {
  const Vector3 screen(data.Position().x, data.Position().y, 0.0f);
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

// Offsets are added to the stored base, not to the current order, so they never pile up: a tile
// with base 3 is at 13 while held, 8 after the release and 3 at rest.
void MarwenDraggableLetterController::SetSortingOrder(int offset) {
  if (_hierarchy && _hierarchy->SortingGroup)
    _hierarchy->SortingGroup->SetSortingOrder(_sortingOrderBase + offset);
}

// ---- pointer ----

void MarwenDraggableLetterController::Subscribe() {
  const auto& draggable = _hierarchy->SimpleDraggableBehaviour;
  if (!draggable) return;
  // The tile takes each handler slot for itself.
  UnSubscribe();
  AddDisposable(draggable->PointerDown.Subscribe(
      [this](Platform::PointerEventData& data) { HandlePointerDown(data); }));
  // All three stages share one handler, so the first and last steps of a drag move the tile as
  // well and the stretch just before the release is not lost.
  for (auto* slot : {&draggable->BeginDrag, &draggable->Drag, &draggable->EndDrag})
    AddDisposable(slot->Subscribe([this](Platform::PointerEventData& data) { HandleDrag(data); }));
  AddDisposable(draggable->PointerUp.Subscribe(
      [this](Platform::PointerEventData& data) { HandlePointerUp(data); }));
}

// Empties the whole of each slot, so handlers that other code added to this tile's pointer
// component go too.
void MarwenDraggableLetterController::UnSubscribe() {
  const auto& draggable = _hierarchy ? _hierarchy->SimpleDraggableBehaviour : nullptr;
  if (!draggable) return;
  draggable->PointerDown.Clear();
  draggable->BeginDrag.Clear();
  draggable->Drag.Clear();
  draggable->EndDrag.Clear();
  draggable->PointerUp.Clear();
}

void MarwenDraggableLetterController::HandlePointerDown(Platform::PointerEventData& data) {
  if (_isDragDisabled || _locked) return;
  OnHandlePointerDown(ToWorld(data));
}

// The _dragging test matters when a press was refused because the tile was locked: drag events
// that follow such a press must not move it.
void MarwenDraggableLetterController::HandleDrag(Platform::PointerEventData& data) {
  if (_isDragDisabled || !_dragging) return;
  OnHandleDrag(ToWorld(data));
}

void MarwenDraggableLetterController::HandlePointerUp(Platform::PointerEventData& data) {
  if (_isDragDisabled || !_dragging) return;
  OnHandlePointerUp(Vector3(data.Position().x, data.Position().y, 0.0f), data.Dragging());
}

void MarwenDraggableLetterController::OnHandlePointerDown(const Vector3& position) {
  _dragging = true;
  _lastPointerPosition = position;
  // Ends a glide home that would otherwise pull against the finger. Its closing callback goes with
  // it, so the held order set next is not reset to 0 in mid-drag.
  _moveBack.DisposeValue();
  SetSortingOrder(HeldOrder);
  _pointerDown.Raise(position);
  Taken.Raise(*this);
}

void MarwenDraggableLetterController::OnHandleBeginDrag(const Vector3& position) {
  OnHandleDrag(position);
}

void MarwenDraggableLetterController::OnHandleDrag(const Vector3& position) {
  // Moves by the pointer's step, not to the pointer, which keeps the grab offset. A tile at (2, 0)
  // pressed at (2.5, 0.5) goes to (3, 1) when the pointer reaches (3.5, 1.5).
  _transform->SetPosition(_transform->Position() + (position - _lastPointerPosition));
  _lastPointerPosition = position;
  _dragEvent.Raise(position);
}

void MarwenDraggableLetterController::OnHandleEndDrag(const Vector3& position) {
  OnHandleDrag(position);
}

void MarwenDraggableLetterController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  _dragging = false;
  // Set before the events below: a handler may start a motion that chooses its own order, and
  // setting this one afterwards would overwrite it.
  SetSortingOrder(ReleasedOrder);
  if (isDragging)
    Dropped.Raise(*this);
  else
    Clicked.Raise(*this);
  _pointerUp.Raise(position, isDragging);
}

// ---- motions ----

void MarwenDraggableLetterController::Hide() {
  // Append and Join run the two fades side by side, so the whole takes HideSeconds. The tile ends
  // up transparent but its object stays switched on.
  AddDisposable(Platform::Tweens::Sequence()
                    .Append(FadeAlpha(_hierarchy->Title, 0.0f, HideSeconds))
                    .Join(FadeAlpha(_hierarchy->Background, 0.0f, HideSeconds)));
}

void MarwenDraggableLetterController::MoveBack() {
  // Held in _moveBack as well as among the disposables, because a new press has to end this one
  // motion and leave the others alone.
  _moveBack.SetValue(
      AddDisposable(Platform::Tweens::Sequence()
                        .Append(Platform::Tweens::Move(_transform, _startPosition, MoveBackSeconds))
                        .AppendCallback([this] { SetSortingOrder(0); })));
}

void MarwenDraggableLetterController::Attach(const Vector3& position, float duration) {
  // A duration of 0.5 s gives 0.35 s of flight while growing and 0.15 s of shrinking back on the
  // spot; 1 s gives 0.7 s and 0.3 s.
  const float flight = AttachFlightShare * duration;
  AddDisposable(Platform::Tweens::Sequence()
                    .Append(Platform::Tweens::Move(_transform, position, flight))
                    .Join(Platform::Tweens::Scale(_transform, Vector3::One() * AttachScale, flight))
                    .Append(Platform::Tweens::Scale(_transform, Vector3::One(), duration - flight))
                    .AppendCallback([this] {
                      // Reset before Attached is raised: a handler that answers with MoveOut puts
                      // the tile at FallingOrder, and a later reset would lift it back up.
                      SetSortingOrder(0);
                      Attached.Raise(*this);
                    }));
}

void MarwenDraggableLetterController::MoveOut() {
  UnSubscribe();
  // Taken before the shake begins, so the fall is measured from the resting place and not from a
  // shaken one: a tile at y 1 ends at y -4.
  const Vector3 start = _transform->Position();
  SetSortingOrder(FallingOrder);
  const float angle = Platform::Random::Range(MoveOutMinAngle, MoveOutMaxAngle);
  AddDisposable(
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::ShakePosition(_transform, ShakeSeconds, MoveOutShakeStrength,
                                                  TileShakeVibrato, TileShakeRandomness, false,
                                                  true))
          .Append(Platform::Tweens::Rotate(_transform, Vector3(0.0f, 0.0f, angle), FallSeconds))
          .Join(Platform::Tweens::Move(_transform, start + Vector3(0.0f, -FallDistance, 0.0f),
                                       FallSeconds)));
}

Ref<GameObject> MarwenDraggableLetterController::GetCopy() const {
  // The clone takes the tile's present place, rotation and look, including the order it has at
  // this moment; that is why the order is set from the base again below.
  const Ref<GameObject> copy = Platform::Object::Instantiate(
      _hierarchy->GameObject(), _transform->Position(), _transform->Rotation());
  const auto hierarchy = copy->GetComponent<MarwenDraggableLetterHierarchy>();
  if (!hierarchy) return copy;
  if (hierarchy->SortingGroup)
    hierarchy->SortingGroup->SetSortingOrder(_sortingOrderBase + CopyOrder);
  if (hierarchy->SimpleDraggableBehaviour)
    Platform::Object::Destroy(hierarchy->SimpleDraggableBehaviour);
  // A ghost lying over its tile must not catch the press meant for the tile.
  for (const auto& collider : copy->GetComponentsInChildren<Platform::Collider2D>(true))
    collider->SetEnabled(false);
  return copy;
}

// Sets the alpha outright instead of multiplying the present one, so repeated calls do not wear
// the tile down: alpha 1 gives 0.5 each time, and 0.4 gives 0.2. A missing tile or part is
// skipped.
void MarwenDraggableLetterController::DoFade(const Ref<GameObject>& tile, float alpha) {
  const auto hierarchy = tile ? tile->GetComponent<MarwenDraggableLetterHierarchy>() : nullptr;
  if (!hierarchy) return;
  const float shown = alpha * 0.5f;
  if (hierarchy->Background) {
    Platform::Color color = hierarchy->Background->Color();
    color.a = shown;
    hierarchy->Background->SetColor(color);
  }
  if (hierarchy->Title) {
    Platform::Color color = hierarchy->Title->Color();
    color.a = shown;
    hierarchy->Title->SetColor(color);
  }
}

}  // namespace Velmoor::Marwen::Core::Activities::ChooseLetter
