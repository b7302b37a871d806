/*
 * Runs a colouring play field: a pencil is dropped on an item, or the item is tapped, and the
 * pencil sweeps over it in a zigzag that leaves stamps, then returns to its start place.
 * PencilController turns pointer events into Selected, Dropped and Returned; the play-field
 * controller listens, finds the item and calls the pencil's BeginPaint, which drives the target
 * through BeginPaint, AssignMask and SetPainted. ItemController then raises Painted, where the
 * answer is judged. A busy flag lasts from selection to Returned, and item taps are ignored
 * meanwhile.
 */
#include "edition/english/pencil_painting/MarwenPencilPaintingActivity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::Marwen::Core::Activities::PencilPainting {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Does not return, so the constructor code after a failed check may use the references it has just
// tested.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenPaintObjectWithPencilController] " + why);
}

// Reads the colour back and changes only its alpha, so the sprite keeps its tint while it fades.
void SetSpriteAlpha(const Ref<Platform::SpriteRenderer>& sprite, float alpha) {
  if (!sprite) return;
  Platform::Color colour = sprite->Color();
  colour.a = alpha;
  sprite->SetColor(colour);
}

// Number of cells needed to cover the length, at least 1 because PencilPath divides by it: length
// 2.3 with cell 1 gives 3, length 0 gives 1. The negated comparison sends a zero, negative or NaN
// cell to 1 as well.
int CeilCount(float length, float cell) {
  if (!(cell > 0.0f)) return 1;
  // A box of exactly two cells measures a hair over them in floats: that is not a third cell.
  return std::max(1, static_cast<int>(std::ceil(length / cell - 1e-4f)));
}

}  // namespace

// ---- skeleton materials ----

void SkeletonRendererCustomMaterials::SetCustomMaterialOverride(
    const AtlasMaterialOverride& entry) {
  if (!skeletonRenderer || !entry.originalMaterial) return;
  // A disabled entry, or one without a replacement, has to take back an override set earlier;
  // skipping it would leave the old material on the skeleton.
  if (entry.overrideDisabled || !entry.replacementMaterial)
    skeletonRenderer->RemoveMaterialOverride(entry.originalMaterial);
  else
    skeletonRenderer->SetMaterialOverride(entry.originalMaterial, entry.replacementMaterial);
}

void SkeletonRendererCustomMaterials::SetCustomMaterialOverrides() {
  for (const AtlasMaterialOverride& entry : customMaterialOverrides)
    SetCustomMaterialOverride(entry);
}

std::vector<Ref<Platform::Material>> ManagedSkeletonRendererCustomMaterials::Materials() const {
  std::vector<Ref<Platform::Material>> materials;
  materials.reserve(customMaterialOverrides.size());
  for (const AtlasMaterialOverride& entry : customMaterialOverrides)
    materials.push_back(entry.replacementMaterial);
  return materials;
}

// Pairs values with entries by index, in the order Materials() returned them. Surplus values are
// ignored, and entries beyond a shorter list keep their material.
void ManagedSkeletonRendererCustomMaterials::SetMaterials(
    const std::vector<Ref<Platform::Material>>& value) {
  const std::size_t count = std::min(value.size(), customMaterialOverrides.size());
  for (std::size_t i = 0; i < count; ++i) {
    AtlasMaterialOverride& entry = customMaterialOverrides[i];
    entry.replacementMaterial = value[i];
    // Handing the original material back counts as switching the override off, so the call below
    // removes it instead of replacing a material with itself.
    entry.overrideDisabled = entry.originalMaterial == value[i];
    SetCustomMaterialOverride(entry);
  }
}

// ---- geometry ----

std::vector<Vector3> PencilPath(const Platform::Bounds& bounds, const Vector2& minSize) {
  // Builds a zigzag by joining points of two edge walks. Walk a goes up the left edge and then
  // along the top; walk b goes along the bottom and then up the right edge. For a 2 by 1 box with
  // 1 by 1 cells, a is (0,0) (0,1) (1,1) (2,1) and b is (1,0) (2,0) (2,0) (2,1), relative to the
  // lower left corner, so the path has eight points, from that corner to the opposite one.
  const Vector3 m = bounds.Min();
  const float width = bounds.Extents().x * 2.0f;
  const float height = bounds.Extents().y * 2.0f;
  const int rows = CeilCount(height, minSize.y);
  const int cols = CeilCount(width, minSize.x);
  const float rowStep = height / static_cast<float>(rows);
  const float colStep = width / static_cast<float>(cols);
  std::vector<Vector3> a, b;
  for (int i = 0; i <= rows; ++i) a.push_back(m + Vector3(0, rowStep * static_cast<float>(i), 0));
  for (int i = 1; i <= cols; ++i)
    a.push_back(m + Vector3(colStep * static_cast<float>(i), height, 0));
  for (int i = 1; i <= cols; ++i) b.push_back(m + Vector3(colStep * static_cast<float>(i), 0, 0));
  // Starts at 0 although the loop above already ended in this corner: the repeated point gives b
  // the same rows + cols + 1 points as a, which the pairing below needs.
  for (int i = 0; i <= rows; ++i)
    b.push_back(m + Vector3(width, rowStep * static_cast<float>(i), 0));
  std::vector<Vector3> path;
  path.reserve(a.size() * 2);
  for (std::size_t k = 0; k < a.size(); ++k) {
    path.push_back(a[k]);
    path.push_back(b[k]);
  }
  return path;
}

// Adds points exactly one distance apart on the line from last to position, leaving out last
// itself. With 1.0 between them and a distance of 0.4, n is 2.5 and the points lie at 0.4 and 0.8;
// the remaining 0.2 gets none.
void StampsAlong(const Vector3& last, const Vector3& position, float distance,
                 std::vector<Vector3>& out) {
  if (!(distance > 0.0f)) return;
  const float n = (position - last).Magnitude() / distance;
  // Also covers last equal to position, where n is 0 and must not reach the division below.
  if (n < 1.0f) return;
  for (int k = 1; k <= static_cast<int>(std::floor(n)); ++k)
    out.push_back(last + (position - last) * (static_cast<float>(k) / n));
}

// ---- pencil ----

PencilController::PencilController(Ref<PencilHierarchy> hierarchy, Ref<Platform::Camera> camera,
                                   Ref<MarwenPaintObjectWithPencilCommonHierarchy> commonHierarchy)
    : CommonHierarchy(std::move(commonHierarchy)),
      _hierarchy(std::move(hierarchy)),
      _camera(std::move(camera)),
      _transform(_hierarchy->Transform()) {
  // The place, scale and sorting order found at construction are the rest state that Return and
  // the scale tweens go back to, so the pencil must already be in its tray place here.
  _startPosition = _transform->Position();
  _startScale = _transform->LocalScale();
  if (_hierarchy->SortingGroup) SortingOrderBase = _hierarchy->SortingGroup->SortingOrder();
  AddDisposable([this] { UnSubscribe(); });
  Subscribe();
}

// Disposed here, while the members still exist, because the disposal callback reads _handlers and
// _hierarchy.
PencilController::~PencilController() {
  if (!IsDisposed()) Dispose();
}

Vector2 PencilController::Position() const {
  const Vector3 position = _transform->Position();
  return Vector2(position.x, position.y);
}

Vector3 PencilController::CurrentTargetScale() const {
  return _isSelected ? _startScale * SelectedScale : _startScale;
}

int PencilController::SortingOrder() const {
  return _hierarchy->SortingGroup ? _hierarchy->SortingGroup->SortingOrder() : SortingOrderBase;
}

const Platform::Color& PencilController::Color() const { return _hierarchy->Color; }

void PencilController::SetSortingOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

void PencilController::PlayOnce(const Ref<Platform::AudioClip>& clip) {
  if (CommonHierarchy && CommonHierarchy->AudioSource && clip)
    CommonHierarchy->AudioSource->PlayOneShot(clip);
}

// Flattens the point to z = 0, so drag differences have no depth and the pencil keeps its own z.
// Without a camera the screen coordinates serve as world coordinates.
Vector3 PencilController::ToWorld(const Platform::PointerEventData& data) const {
  const Vector3 screen(data.Position().x, data.Position().y, 0.0f);
  Vector3 world = _camera ? _camera->ScreenToWorldPoint(screen) : screen;
  world.z = 0.0f;
  return world;
}

// Drops the old handlers first, so it may be called repeatedly: Return subscribes on landing and
// Show subscribes again right after, and each event must still be handled once.
void PencilController::Subscribe() {
  UnSubscribe();
  const auto& behaviour = _hierarchy->SimpleDraggableBehaviour;
  if (!behaviour) return;
  auto forward = [this](void (PencilController::*handler)(Platform::PointerEventData&)) {
    return [this, handler](Platform::PointerEventData& data) { (this->*handler)(data); };
  };
  _handlers.push_back(
      behaviour->PointerDown.Subscribe(forward(&PencilController::HandlePointerDown)));
  _handlers.push_back(behaviour->BeginDrag.Subscribe(forward(&PencilController::HandleBeginDrag)));
  _handlers.push_back(behaviour->Drag.Subscribe(forward(&PencilController::HandleDrag)));
  _handlers.push_back(behaviour->EndDrag.Subscribe(forward(&PencilController::HandleEndDrag)));
  _handlers.push_back(behaviour->PointerUp.Subscribe(forward(&PencilController::HandlePointerUp)));
}

// Clears the behaviour's events as a whole, so subscriptions made by others to these five events
// go too.
void PencilController::UnSubscribe() {
  for (auto& handler : _handlers) handler.Dispose();
  _handlers.clear();
  if (!_hierarchy) return;
  if (const auto& behaviour = _hierarchy->SimpleDraggableBehaviour) {
    behaviour->PointerDown.Clear();
    behaviour->BeginDrag.Clear();
    behaviour->Drag.Clear();
    behaviour->EndDrag.Clear();
    behaviour->PointerUp.Clear();
  }
}

void PencilController::HandlePointerDown(Platform::PointerEventData& data) {
  if (_isDragDisabled) return;
  OnHandlePointerDown(ToWorld(data));
  PlayOnce(CommonHierarchy->TakePencilClip);
}

// A drag counts only after a press has set _moveStarted. If input was cut off in between, the rest
// of the gesture is ignored. The hook runs before the event, so listeners see the pencil already
// moved.
void PencilController::HandleBeginDrag(Platform::PointerEventData& data) {
  if (_isDragDisabled || !_moveStarted) return;
  const Vector3 world = ToWorld(data);
  OnHandleBeginDrag(world);
  _beginDrag.Raise(world);
}

void PencilController::HandleDrag(Platform::PointerEventData& data) {
  if (_isDragDisabled || !_moveStarted) return;
  const Vector3 world = ToWorld(data);
  OnHandleDrag(world);
  _dragEvent.Raise(world);
}

void PencilController::HandleEndDrag(Platform::PointerEventData& data) {
  if (_isDragDisabled || !_moveStarted) return;
  const Vector3 world = ToWorld(data);
  OnHandleEndDrag(world);
  _endDrag.Raise(world);
}

// Passes on whether a drag is in progress, because a release after a drag belongs to the end-drag
// handler.
void PencilController::HandlePointerUp(Platform::PointerEventData& data) {
  if (_isDragDisabled) return;
  OnHandlePointerUp(ToWorld(data), data.Dragging());
}

void PencilController::OnHandlePointerDown(const Vector3& position) {
  _moveStarted = true;
  _pointerPosition = position;
  // Lifts the pencil above its neighbours while it is held; Return or a release without a drag
  // puts the base order back.
  SetSortingOrder(SortingOrderBase + PressedOrder);
  MoveToken.SetValue(
      AddDisposable(Platform::Tweens::Scale(_transform, CurrentTargetScale(), ScaleSeconds)
                        .SetEase(Platform::Ease::Linear)));
  // The play-field controller answers this by marking itself busy and calling SetSelected on every
  // pencil, so the others start to fade while this one is held.
  Selected.Raise(*this);
  _pointerDown.Raise(position);
}

void PencilController::OnHandleBeginDrag(const Vector3& position) { OnHandleDrag(position); }

void PencilController::OnHandleDrag(const Vector3& position) {
  // The pencil keeps its offset to the finger.
  _transform->SetPosition(_transform->Position() + (position - _pointerPosition));
  // The next step is measured from here. Otherwise every event would add the whole distance since
  // the press again: a finger going from 0 to 1 to 2 would move the pencil by 3 instead of 2.
  _pointerPosition = position;
  const Vector3 now = _transform->Position();
  LogUtil::Log("Drag Pos=(" + std::to_string(now.x) + ", " + std::to_string(now.y) + ", " +
               std::to_string(now.z) + ")");
}

// Applies the last movement before raising Dropped, because the items are tested against the
// pencil's own position. _moveStarted is cleared first, so a pointer-up that comes after this is
// ignored.
void PencilController::OnHandleEndDrag(const Vector3& position) {
  OnHandleDrag(position);
  _moveStarted = false;
  Dropped.Raise(*this);
}

// Handles only a press without a drag. The pencil has not left its place, so there is no flight
// back, but Returned must still be raised: it ends the busy state that the press began.
void PencilController::OnHandlePointerUp(const Vector3&, bool isDragging) {
  if (!_moveStarted || isDragging) return;
  _moveStarted = false;
  SetSortingOrder(SortingOrderBase);
  Returned.Raise();
}

// An unselected pencil fades out and loses its input until Show. The scale tween is not held in
// MoveToken, so disposing that token does not stop it.
void PencilController::SetSelected(bool selected) {
  _isSelected = selected;
  if (!selected) Fade(0.1f);
  AddDisposable(Platform::Tweens::Scale(_transform, CurrentTargetScale(), ScaleSeconds)
                    .SetEase(Platform::Ease::OutBack));
}

// Input stops at once, even when the fade itself waits for the delay. The tween starts from the
// alpha read now and holds the sprite rather than this controller.
void PencilController::Fade(float delay) {
  UnSubscribe();
  const Ref<Platform::SpriteRenderer> sprite = _hierarchy->SpriteRenderer;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (delay > 0.0f) sequence = sequence.AppendInterval(delay);
  if (sprite)
    sequence = sequence.Append(
        Platform::Tweens::To([sprite](float alpha) { SetSpriteAlpha(sprite, alpha); },
                             sprite->Color().a, 0.0f, FadeSeconds));
  FadeToken.SetValue(AddDisposable(Platform::Tween(sequence)));
}

// Input comes back before the sprite is looked at, so a pencil without a sprite can be used again
// too. Starting from the present alpha lets a half-finished fade turn round without a jump.
void PencilController::Show() {
  Subscribe();
  const Ref<Platform::SpriteRenderer> sprite = _hierarchy->SpriteRenderer;
  if (!sprite) return;
  FadeToken.SetValue(
      AddDisposable(Platform::Tweens::To([sprite](float alpha) { SetSpriteAlpha(sprite, alpha); },
                                         sprite->Color().a, 1.0f, FadeSeconds)));
}

// The ghost reaches at most half opacity: an alpha of 1 becomes 0.5.
void PencilController::DoFade(const Ref<GameObject>& copy, float alpha) {
  if (!copy) return;
  if (const auto hierarchy = copy->GetComponent<PencilHierarchy>())
    SetSpriteAlpha(hierarchy->SpriteRenderer, alpha * 0.5f);
}

// Makes a ghost of the pencil where it is now, at its present scale, with a sorting order of its
// own.
Ref<GameObject> PencilController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(
      _hierarchy->GameObject(), _transform->Position(), _transform->Rotation());
  copy->Transform()->SetLocalScale(_transform->LocalScale());
  if (const auto hierarchy = copy->GetComponent<PencilHierarchy>()) {
    if (hierarchy->SortingGroup)
      hierarchy->SortingGroup->SetSortingOrder(SortingOrderBase + GhostOrder);
    // The ghost must not catch the child's touches, so its collider is switched off and its
    // draggable destroyed. The collider is found through the behaviour's object, which is why the
    // behaviour goes last.
    if (const auto& behaviour = hierarchy->SimpleDraggableBehaviour) {
      if (const auto collider = behaviour->GameObject()->GetComponent<Platform::Collider2D>())
        collider->SetEnabled(false);
      Platform::Object::Destroy(behaviour);
    }
  }
  return copy;
}

// Chains one move per path point and calls place for the stamps. started runs once the first point
// is reached, finished after the last. An empty path runs finished alone.
Platform::Sequence PencilController::PathSequence(const std::vector<Vector3>& path,
                                                  float firstSeconds, float moveSeconds,
                                                  Platform::Ease ease, Base::Action<Vector3> place,
                                                  Base::Action<> started, Base::Action<> finished) {
  // Shared by all the callbacks, which run after this function has returned; a local variable
  // would be gone by then.
  auto last = std::make_shared<Vector3>(Vector3::Zero());
  const float distance = CommonHierarchy->Distance;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  for (std::size_t i = 0; i < path.size(); ++i) {
    Platform::Tween move =
        Platform::Tweens::Move(_transform, path[i], i == 0 ? firstSeconds : moveSeconds)
            .SetEase(ease);
    // The first move is the flight from the tray to the item and must leave no stamps on its way.
    if (i > 0)
      move = move.OnUpdate([this, last, distance, place] {
        const Vector3 position = _transform->Position();
        std::vector<Vector3> stamps;
        StampsAlong(*last, position, distance, stamps);
        for (const Vector3& stamp : stamps) place(stamp);
        *last = position;
      });
    // Each path point gets a stamp whatever the frame rate, so the turns of the zigzag are covered
    // even when the frames in between skip them. It also sets the point from which the next move
    // measures.
    sequence = sequence.Append(move).AppendCallback([this, last, place] {
      const Vector3 position = _transform->Position();
      place(position);
      *last = position;
    });
    if (i == 0 && started) sequence = sequence.AppendCallback(started);
  }
  if (finished) sequence = sequence.AppendCallback(finished);
  return sequence;
}

// Paints the target without the child's help: the sweep runs by itself and ends in
// HandlePaintCompleted.
void PencilController::BeginPaint(IPencilTarget& target) {
  SetSortingOrder(SortingOrderBase + PaintingOrder);
  // A press or return tween still running would pull the pencil off its path, and a new touch
  // would drag it away, so both are ended before the sweep is built.
  MoveToken.DisposeValue();
  UnSubscribe();
  PlayOnce(CommonHierarchy->MovePencilClip);
  target.BeginPaint(_hierarchy->Color);
  const std::vector<Vector3> path = PencilPath(target.GetBounds(), CommonHierarchy->MinSize);
  const Ref<Platform::AudioSource> draw = CommonHierarchy->DrawAudioSource;
  // The callbacks hold the target by pointer, so it must live as long as the sequence does.
  IPencilTarget* painted = &target;
  AddDisposable(Platform::Tween(PathSequence(
      path, MoveSeconds, MoveSeconds, Platform::Tweens::DefaultEase(),
      [this, painted](Vector3 point) { PaintPoint(point, *painted); },
      [draw] {
        if (draw) draw->Play();
      },
      [this, draw, painted] {
        if (draw) draw->Stop();
        HandlePaintCompleted(*painted, true);
      })));
}

// The pencil keeps the stamp as a disposable, while the target lists it too and may destroy it
// earlier. Without a Mask the pencil sweeps without leaving stamps.
void PencilController::PaintPoint(const Vector3& point, IPencilTarget& target) {
  if (!CommonHierarchy->Mask) return;
  const Ref<GameObject> stamp = Platform::Object::Instantiate(CommonHierarchy->Mask);
  AddDisposable(stamp);
  target.AssignMask(stamp);
  // Set after the target has taken the stamp, since AssignMask may change its parent; the point is
  // a world position.
  stamp->Transform()->SetPosition(point);
}

// The flight back starts before SetPainted, whose Painted event runs the judging at once. Returned
// comes only when the flight ends, so the controller stays busy through the judging.
void PencilController::HandlePaintCompleted(IPencilTarget& target, bool hideMask) {
  Return(PaintedReturnSeconds);
  target.SetPainted(hideMask);
  PaintCompleted.Raise(*this);
}

void PencilController::Return(float min) {
  UnSubscribe();
  PlayOnce(CommonHierarchy->MoveBackPencilClip);
  const float away = (_transform->Position() - _startPosition).Magnitude();
  // The time grows with the distance up to MaxReturnSeconds, but min has the last word: 0 after a
  // miss allows an instant return from the start place, while a painted item takes at least
  // PaintedReturnSeconds.
  const float seconds = std::max(min, std::min(away / ReturnSpeed, MaxReturnSeconds));
  const Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Move(_transform, _startPosition, seconds))
          .Join(Platform::Tweens::Scale(_transform, CurrentTargetScale(), ScaleSeconds)
                    .SetEase(Platform::Ease::OutBack))
          .AppendCallback([this] {
            _transform->SetPosition(_startPosition);
            SetSortingOrder(SortingOrderBase);
            // Input returns only on landing, and before Returned is raised, so listeners find a
            // pencil that is in place, in its base order and ready to be picked.
            Subscribe();
            Returned.Raise();
          });
  MoveToken.SetValue(AddDisposable(Platform::Tween(sequence)));
}

// Shows the hand dragging a ghost of the painter to the given point. The owner keeps the hint for
// disposal, and the caller gets it as well so that it can end it sooner. The callbacks hold the
// painter by pointer, so it must outlive the hint.
std::shared_ptr<MarwenDragTutorialController> StartPainterHint(
    Quarn::Disposable::DisposableBase& owner, const Ref<GameObject>& hand, float repeat,
    PencilController& painter, const Vector3& to, float delay) {
  const Vector2 from = painter.Position();
  auto hint = owner.AddDisposable(std::make_shared<MarwenDragTutorialController>(
      hand, repeat, Vector3(from.x, from.y, 0.0f), to));
  PencilController* ghostOf = &painter;
  // The ghost is made at alpha 0 so it does not flash up; the second callback then raises its
  // alpha with t and the third lowers it with 1 - t.
  hint->AppendUnderlineObject(
      [ghostOf] {
        const Ref<GameObject> copy = ghostOf->GetCopy();
        ghostOf->DoFade(copy, 0.0f);
        return copy;
      },
      [ghostOf](Ref<GameObject> copy, float t) { ghostOf->DoFade(copy, t); },
      [ghostOf](Ref<GameObject> copy, float t) { ghostOf->DoFade(copy, 1.0f - t); });
  hint->Show(delay);
  return hint;
}

// Names the first missing piece for an error text. The order matters, as each check uses what the
// one before has proved present. Painters are counted from 1, so a fault at index 0 is reported as
// number 1.
std::string MissingInCommon(const MarwenPaintObjectWithPencilCommonHierarchy* common,
                            const std::string& painter) {
  if (!common) return "Common";
  if (!common->Lumo) return "Lumo";
  if (common->Pencils.empty()) return painter;
  for (std::size_t i = 0; i < common->Pencils.size(); ++i)
    if (!common->Pencils[i] || !common->Pencils[i]->SimpleDraggableBehaviour)
      return "SimpleDraggableBehaviour on " + painter + " " + std::to_string(i + 1);
  return "";
}

// ---- item ----

ItemController::ItemController(Ref<ItemHierarchy> hierarchy, bool isTarget,
                               std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _hierarchy(std::move(hierarchy)),
      _marwenConversationPlayer(std::move(conversationPlayer)),
      _isTarget(isTarget) {
  _masks.reserve(300);
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButton = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButton->Clicked.Subscribe(
        [this](SpeakerButtonController&,
               const SpeakerButtonController::LinkedSoundReference& clip) {
          if (_marwenConversationPlayer) _marwenConversationPlayer->Play(clip);
        }));
    // Hidden at once and shown after the delay, but only if the item is still white then: the
    // child may have begun to paint it meanwhile, and BeginPaint hides the button.
    _speakerButton->Hide(0.0f);
    AddDisposable(Platform::Tweens::DelayedCall(SpeakerButtonDelay, [this] {
      if (_isWhite) _speakerButton->Show(SpeakerButtonSeconds);
    }));
  }
  if (const auto& behaviour = _hierarchy->SimpleDraggableBehaviour) {
    // Removes earlier pointer-up subscriptions, so a tap raises Selected through this handler
    // alone.
    behaviour->PointerUp.Clear();
    _tap = behaviour->PointerUp.Subscribe(
        [this](Platform::PointerEventData& data) { HandlePointerUp(data); });
    AddDisposable([this] { _tap.Dispose(); });
  }
}

ItemController::~ItemController() {
  if (!IsDisposed()) Dispose();
}

void ItemController::HandlePointerUp(Platform::PointerEventData&) {
  if (_isWhite) Selected.Raise(*this);
}

const Quarn::Engine::AssetReference<Platform::AudioClip>& ItemController::ItemAudioClipReference()
    const {
  // Static, because the function returns a reference that has to stay valid after the call.
  static const Quarn::Engine::AssetReference<Platform::AudioClip> none;
  return _speakerButton ? _speakerButton->AudioClipReference() : none;
}

// Without an Area the box has no size, so PencilPath yields one cell whose points all fall on the
// item's position.
Platform::Bounds ItemController::GetBounds() const {
  if (_hierarchy->Area) return _hierarchy->Area->Bounds();
  return Platform::Bounds(_hierarchy->Transform()->Position(), Vector3::Zero());
}

bool ItemController::IsOver(const PencilController& pencil) const {
  return _hierarchy->Area && _hierarchy->Area->OverlapPoint(pencil.Position());
}

// Ends the white state at the start of the sweep rather than at its end, so neither a tap nor a
// drop can choose the item twice. _isPainted follows only in SetPainted.
void ItemController::BeginPaint(const Platform::Color& color) {
  _isWhite = false;
  _tap.Dispose();
  if (const auto& custom = _hierarchy->CustomMaterials) {
    std::vector<Ref<Platform::Material>> materials = custom->Materials();
    for (Ref<Platform::Material>& material : materials) {
      if (!material) continue;
      const std::string name = material->Name();
      // Colours a clone, because a material may be shared and the colour would show on other
      // objects too. The name is read before the clone takes the variable's place.
      material = Quarn::Engine::EngineUtil::Clone(material);
      material->SetColor(color);
      material->SetName(name + "New");
    }
    // Null materials were skipped but kept their slot, so the indexes still match the override
    // entries.
    custom->SetMaterials(materials);
  }
  if (_hierarchy->ColoredSpriteRenderer) _hierarchy->ColoredSpriteRenderer->SetColor(color);
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
}

// Keeps the stamp's world placement while making it a child, so it moves and shrinks with the
// item.
void ItemController::AssignMask(const Ref<GameObject>& mask) {
  if (!mask) return;
  mask->Transform()->SetParent(_hierarchy->Transform(), true);
  _masks.push_back(mask);
}

// Finishes the item: one of the asked letter plays its action, another shrinks away. Both end by
// raising Painted.
void ItemController::SetPainted(bool hideMask) {
  if (_isTarget) {
    static const int action = Platform::Animator::StringToHash("Action");
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->Animator, action);
  } else {
    Ref<Platform::Transform> shrinking;
    // The parent of White is shrunk, or else the parent of the animator; with neither, the item
    // stays as it is.
    if (_hierarchy->White)
      shrinking = _hierarchy->White->Transform()->Parent();
    else if (_hierarchy->Animator)
      shrinking = _hierarchy->Animator->Transform()->Parent();
    if (shrinking)
      AddDisposable(Platform::Tweens::Scale(shrinking, Vector3::Zero(), ShrinkSeconds)
                        .SetEase(Platform::Ease::InBack));
  }
  // The stamps served the sweep only; they are removed together with the White object.
  if (hideMask) {
    for (const Ref<GameObject>& mask : _masks)
      if (mask) Platform::Object::Destroy(mask);
    _masks.clear();
    if (_hierarchy->White) _hierarchy->White->SetActive(false);
  }
  // Must be set before the event, because the handler asks IsAllCompleted and this item has to
  // count as painted.
  _isPainted = true;
  Painted.Raise(*this);
}

// ---- controller ----

MarwenPaintObjectWithPencilController::MarwenPaintObjectWithPencilController(
    Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenPaintObjectWithPencilHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenPaintObjectWithPencilHierarchy");
  if (const std::string missing = MissingInCommon(_hierarchy->Common.Get(), "pencil");
      !missing.empty())
    Refuse(name + " has no " + missing);
  // Checked up front so that a badly built template fails here with the item's number, counted
  // from 1, instead of later in the middle of play.
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i) {
    const auto& item = _hierarchy->Items[i];
    if (!item || !item->Area || !item->SimpleDraggableBehaviour)
      Refuse(name + " has no Area or SimpleDraggableBehaviour on item " + std::to_string(i + 1));
  }
}

MarwenPaintObjectWithPencilController::~MarwenPaintObjectWithPencilController() {
  if (!IsDisposed()) Dispose();
}

// Registers one disposal callback, with the first playback. It walks the list when it runs, so
// playbacks added later are covered; those already disposed are passed over.
void MarwenPaintObjectWithPencilController::Keep(
    std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController> playback) {
  if (!playback) return;
  if (_playbacks.empty())
    AddDisposable([this] {
      for (const auto& held : _playbacks)
        if (!held->IsDisposed()) held->Dispose();
    });
  _playbacks.push_back(std::move(playback));
}

void MarwenPaintObjectWithPencilController::PlayConversation(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) {
  if (ConversationPlayer()) Keep(ConversationPlayer()->Play(clips));
}

MarwenConversationPlayer::ClipReference MarwenPaintObjectWithPencilController::RandomCommon(
    const std::vector<MarwenConversationPlayer::ClipReference>& clips) const {
  return Quarn::Collections::ArrayExt::Random(clips);
}

// Items of other letters do not count. With no target item at all the result is true, which OnInit
// uses to detect a field with nothing to paint.
bool MarwenPaintObjectWithPencilController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->IsPainted(); });
}

std::shared_ptr<PencilController> MarwenPaintObjectWithPencilController::CreatePainter(
    const Ref<PencilHierarchy>& hierarchy) {
  return std::make_shared<PencilController>(hierarchy, MarwenContext()->Camera(),
                                            _hierarchy->Common);
}

void MarwenPaintObjectWithPencilController::OnInit() {
  const auto& common = _hierarchy->Common;
  for (const auto& pencilHierarchy : common->Pencils) {
    auto pencil = CreatePainter(pencilHierarchy);
    if (!pencil) {
      // The painter has logged why it cannot be made; the child can only pass.
      InvokeReadyToComplete();
      // Leaves before any item, hero or intro is set up. Pencils made so far are already
      // registered for disposal.
      return;
    }
    AddDisposable(pencil->Selected.Subscribe(
        [this](PencilController& selected) { HandlePencilSelected(selected); }));
    AddDisposable(pencil->Dropped.Subscribe(
        [this](PencilController& dropped) { HandlePencilDropped(dropped); }));
    AddDisposable(pencil->Returned.Subscribe([this] { HandlePencilReturned(); }));
    _pencils.push_back(AddDisposable(std::move(pencil)));
  }
  // The list cannot be empty, as the constructor refuses a template without pencils. SetSelected
  // raises no event, so the controller does not become busy and an item can be tapped straight
  // away.
  _selectedPencil = _pencils.front().get();
  _selectedPencil->SetSelected(true);
  for (const auto& itemHierarchy : _hierarchy->Items) {
    // An item counts as a target when its letter equals the activity's; this decides later whether
    // painting it is right or a mistake.
    auto item = AddDisposable(std::make_shared<ItemController>(
        itemHierarchy, itemHierarchy->Target == ActivityDescription->Target, ConversationPlayer()));
    AddDisposable(item->Selected.Subscribe(
        [this](ItemController& selected) { HandleItemSelected(selected); }));
    AddDisposable(
        item->Painted.Subscribe([this](ItemController& painted) { HandleItemPainted(painted); }));
    _items.push_back(std::move(item));
  }
  PlayIntroConversation();
  Heroes->AddHeroes({Ref<MarwenHeroHierarchy>(common->Lumo)});
  if (common->Lumo->SignText)
    common->Lumo->SignText->SetText(
        MarwenActivityHelper::ConvertToSpriteSequence(ActivityDescription->Target));
  if (IsAllCompleted()) {
    // Nothing of the letter to paint: the child can only pass.
    LogUtil::LogError("[MarwenPaintObjectWithPencilController] The play field of " +
                      ActivityDescription->Id + " has no item of the letter " +
                      ActivityDescription->Target);
    InvokeReadyToComplete();
  }
}

// Runs on the press, before it is known whether a drag follows. The busy state holds until
// Returned, and every pencil but this one is deselected and fades.
void MarwenPaintObjectWithPencilController::HandlePencilSelected(PencilController& pencil) {
  _selectedPencil = &pencil;
  _currentPencilBusy = true;
  _tutorial.DisposeValue();
  for (const auto& other : _pencils) other->SetSelected(other.get() == &pencil);
}

// The first white item under the pencil wins, in list order. With none, the flight back starts at
// once and its Returned event ends the busy state.
void MarwenPaintObjectWithPencilController::HandlePencilDropped(PencilController& pencil) {
  LogUtil::Log("Dropped");
  for (const auto& item : _items)
    if (item->IsWhite() && item->IsOver(pencil)) {
      ProcessPaint(pencil, *item);
      return;
    }
  pencil.Return(0.0f);
}

void MarwenPaintObjectWithPencilController::HandleItemSelected(ItemController& item) {
  if (_currentPencilBusy || !_selectedPencil) return;
  _tutorial.DisposeValue();
  // With a tap no pencil was pressed, so the others are still visible and have to be faded here.
  for (const auto& pencil : _pencils)
    if (pencil.get() != _selectedPencil) pencil->Fade(0.0f);
  ProcessPaint(*_selectedPencil, item);
}

void MarwenPaintObjectWithPencilController::ProcessPaint(PencilController& pencil,
                                                         ItemController& item) {
  if (IsAllCompleted()) return;
  _currentPencilBusy = true;
  pencil.BeginPaint(item);
}

// Three outcomes: the last target ends the activity, another target brings short praise, and any
// other item is a mistake. The item's own clip is played first in each case, followed by a random
// common answer in the first and last.
void MarwenPaintObjectWithPencilController::HandleItemPainted(ItemController& item) {
  const bool all = IsAllCompleted();
  const Ref<Core::MarwenDescription>& root = MarwenDescription();
  if (item.IsTarget() && all) {
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.ItemAudioClipReference()};
    if (root && !root->Common.RightAnswers.empty())
      clips.push_back(RandomCommon(root->Common.RightAnswers));
    PlayConversation(clips);
    PlayHeroesAnimation(true);
    StartFinishAnimation();
    InvokeReadyToComplete();
  } else if (item.IsTarget()) {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    PlayConversation({item.ItemAudioClipReference()});
    StartTutorial(RightTutorialDelay);
  } else {
    const auto& common = _hierarchy->Common;
    if (common->AudioSource && common->ObjectDisappearanceClip)
      common->AudioSource->PlayOneShot(common->ObjectDisappearanceClip);
    PlayHeroesAnimation(false);
    std::vector<MarwenConversationPlayer::ClipReference> clips{item.ItemAudioClipReference()};
    if (root && !root->Common.WrongAnswers.empty())
      clips.push_back(RandomCommon(root->Common.WrongAnswers));
    PlayConversation(clips);
    // Counted before the hint is started, because StartTutorial reads Mistakes to choose its
    // candidates.
    AddMistake();
    StartTutorial(WrongTutorialDelay);
  }
}

// Reached after a painted item, a missed drop and a plain press alike, so all of them bring the
// faded pencils back. Once everything is painted no further hint is started.
void MarwenPaintObjectWithPencilController::HandlePencilReturned() {
  _currentPencilBusy = false;
  for (const auto& pencil : _pencils) pencil->Show();
  if (!IsAllCompleted()) StartTutorial(TutorialRepeat);
}

void MarwenPaintObjectWithPencilController::StartTutorial(float delay) {
  // The old hint ends first, so there is never more than one, even when no new one can be shown.
  _tutorial.DisposeValue();
  const auto& common = _hierarchy->Common;
  if (_pencils.empty() || !common->TutorialHand) return;
  PencilController* pencil = Quarn::Collections::ArrayExt::Random(_pencils).get();
  // A fresh random key per candidate, the first in their order: a uniform pick.
  const ItemController* chosen = nullptr;
  float best = 2.0f;
  for (const auto& item : _items) {
    // From the second mistake on, only target items are hinted at; before that any unpainted white
    // item may be shown.
    if (item->IsPainted() || !item->IsWhite() || (Mistakes >= 2 && !item->IsTarget())) continue;
    const float key = Platform::Random::Value();
    // The smallest key wins: with 0.7, 0.2 and 0.5 the second candidate is taken. The test for no
    // choice yet accepts the first candidate whatever its key.
    if (!chosen || key < best) {
      chosen = item.get();
      best = key;
    }
  }
  if (!chosen) return;
  _tutorial.SetValue(StartPainterHint(*this, common->TutorialHand, TutorialRepeat, *pencil,
                                      chosen->TutorialHandPosition(), delay));
}

// Completion waits CompleteDelay, while the caller reports readiness at once. The delayed call is
// a disposable of this controller, whose pointer it uses.
void MarwenPaintObjectWithPencilController::StartFinishAnimation() {
  AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
}

// ---- state ----

MarwenPaintObjectWithPencilActivityState::MarwenPaintObjectWithPencilActivityState(
    Ref<MarwenPaintObjectWithPencilActivity> description,
    Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPaintObjectWithPencilActivityState::~MarwenPaintObjectWithPencilActivityState() {
  if (!IsDisposed()) Dispose();
}

// The template is loaded before the controller is made, since the controller's constructor clones
// and checks it and throws if a required component is missing.
void MarwenPaintObjectWithPencilActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs);
  _controller = StartController<MarwenPaintObjectWithPencilController>(
      reference.Path(), LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::PencilPainting
