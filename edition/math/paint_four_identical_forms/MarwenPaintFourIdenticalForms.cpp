/*
 * Runs an activity in which the child drags painters onto groups of moulds to fill them with sand.
 * The state instantiates the template, and the controller checks it, spawns the moulds and wraps
 * the painters. On a drop the painter raises Dropped, the controller writes the mould under the
 * pointer into the shared arguments, and the painter flies there and raises Flowed. That starts
 * the mould's Paint, whose tween raises Painted once the mould is full. The controller then counts
 * a mistake, waits for more target moulds or finishes.
 */
#include "edition/math/paint_four_identical_forms/MarwenPaintFourIdenticalForms.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/math/paint_objects/MarwenPainterHint.h"
#include "edition/math/place_to_right_position/MarwenPlacementHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms {

using PaintObjects::ShowPainterHint;
using Placement::Shuffled;
using Platform::GameObject;
using Platform::Ref;
using Platform::SpriteRenderer;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// White with zero alpha: raising only the alpha later shows a sprite in its own colours, with no
// tint.
const Platform::Color Clear(1.0f, 1.0f, 1.0f, 0.0f);

void Play(const Ref<Platform::AudioSource>& source) {
  if (source && source->Clip()) source->PlayOneShot(source->Clip());
}

// An absent renderer gives an empty object, which DoChangeColor turns into a plain wait of the
// same length.
Ref<GameObject> ObjectOf(const Ref<SpriteRenderer>& renderer) {
  return renderer ? renderer->GameObject() : Ref<GameObject>();
}

// Touches the object only when its state differs, since UpdateFillLevel calls this on every step
// of a tween.
void SetActive(const Ref<SpriteRenderer>& renderer, bool active) {
  if (renderer && renderer->GameObject()->ActiveSelf() != active)
    renderer->GameObject()->SetActive(active);
}

}  // namespace

// ---- mould ----

MarwenPaint4IdenticalFormsItemController::MarwenPaint4IdenticalFormsItemController(
    const Ref<GameObject>& itemTemplate, const Vector3& position, bool isTarget)
    : isTarget_(isTarget) {
  const Ref<GameObject> object = Platform::Object::Instantiate(itemTemplate);
  AddDisposable(object);
  // Depth follows height, so a mould lower on the screen gets the smaller z: y = -3 gives 4.97 and
  // y = 2 gives 5.02.
  object->Transform()->SetPosition(Vector3(position.x, position.y, 5.0f + 0.01f * position.y));
  _hierarchy = object->GetComponent<MarwenPaint4IdenticalFormsItemHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException(
        "[MarwenPaint4IdenticalFormsItemController] The template " + itemTemplate->Name() +
        " has no MarwenPaint4IdenticalFormsItemHierarchy");
  // The mould's own two renderers stay transparent for good; the sand that is seen comes from the
  // overlays DoChangeColor puts under them. Their objects still serve as the parents that
  // UpdateFillLevel moves and switches.
  if (_hierarchy->FillingSpriteRenderer) _hierarchy->FillingSpriteRenderer->SetColor(Clear);
  if (_hierarchy->FullFillSpriteRenderer) _hierarchy->FullFillSpriteRenderer->SetColor(Clear);
  UpdateFillLevel(0.0f);
}

// Disposing here, while the members still exist, stops the tweens whose callbacks capture this
// before the fields they write to are gone.
MarwenPaint4IdenticalFormsItemController::~MarwenPaint4IdenticalFormsItemController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenPaint4IdenticalFormsItemController::Position() const {
  const auto& form = _hierarchy->Form;
  return form ? form->Position() : _hierarchy->Transform()->Position();
}

// Where the painter hovers while it pours; a mould without such a point is poured over at its own
// position.
Vector3 MarwenPaint4IdenticalFormsItemController::PainterPosition() const {
  const auto& at = _hierarchy->PainterPosition;
  return at ? at->Position() : Position();
}

std::string MarwenPaint4IdenticalFormsItemController::Name() const {
  return _hierarchy->GameObject()->Name();
}

bool MarwenPaint4IdenticalFormsItemController::IsOver(const Vector3& point) const {
  return _hierarchy->FillZone &&
         _hierarchy->FillZone->OverlapPoint(Platform::Vector2(point.x, point.y));
}

// Shows one of three pictures: nothing at 0, the moving sand strictly between 0 and 1, and the
// full sprite from 1 up. The sand's local y runs linearly from MinY to MaxY, so with MinY = -2 and
// MaxY = 1 a level of 0.5 puts it at -0.5. The level is stored because the next Paint starts from
// it.
void MarwenPaint4IdenticalFormsItemController::UpdateFillLevel(float value) {
  _fillLevel = value;
  if (const auto& filling = _hierarchy->FillingSpriteRenderer) {
    const bool filling_ = value > 0.0f && value < 1.0f;
    SetActive(filling, filling_);
    if (filling_) {
      const auto transform = filling->Transform();
      const Vector3 at = transform->LocalPosition();
      const float v = std::clamp(value, 0.0f, 1.0f);
      transform->SetLocalPosition(
          Vector3(at.x, _hierarchy->MinY + (_hierarchy->MaxY - _hierarchy->MinY) * v, at.z));
    }
  }
  SetActive(_hierarchy->FullFillSpriteRenderer, value >= 1.0f);
}

// Builds a cross-fade to a new sand sprite: a fresh overlay above the present ones fades in, and
// only then are those below made transparent. Nothing is replaced in place, so the old colour
// stays visible under the new one during the fade.
Platform::Sequence MarwenPaint4IdenticalFormsItemController::DoChangeColor(
    const Ref<GameObject>& object, const Ref<Platform::Sprite>& sprite) {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (!object) return sequence.AppendInterval(ChangeSeconds);
  // Both calls in one Paint share this counter, so from zero their overlays get orders 1 and 2. If
  // that Paint is cut short the counter is not reset, and the next overlays get 3 and 4, still
  // above the half-faded ones.
  ++_sortingOrder;
  // Inactive parents included: the filling sand is off while the mould is empty, and its old
  // overlays must not stay opaque at the order the next one gets.
  std::vector<Ref<SpriteRenderer>> old;
  // Collected before the overlay is created, otherwise the closing callback would clear the new
  // sand too.
  for (const auto& renderer : object->GetComponentsInChildren<SpriteRenderer>(true))
    if (renderer->GameObject()->ActiveSelf()) old.push_back(renderer);
  const Ref<GameObject> overlay = GameObject::Create("Sand" + std::to_string(_sortingOrder));
  const auto renderer = overlay->AddComponent<SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetColor(Clear);
  renderer->SetSortingOrder(_sortingOrder);
  // Sorting orders are compared only within one sorting layer, so the overlay has to join its
  // parent's layer for its order to count.
  if (const auto own = object->GetComponent<SpriteRenderer>())
    renderer->SetSortingLayerID(own->SortingLayerID());
  overlay->Transform()->SetParent(object->Transform(), false);
  overlay->Transform()->SetLocalPosition(Vector3::Zero());
  overlay->SetActive(true);
  return sequence
      .Append(Platform::Tweens::ToTarget(
          renderer, [renderer] { return renderer->Color().a; },
          [renderer](float a) { renderer->SetColor(Placement::WithAlpha(renderer->Color(), a)); },
          1.0f, ChangeSeconds))
      .AppendCallback([old] {
        // The callback runs after the fade and holds its own copy of the list, so each renderer is
        // tested again before it is touched.
        for (const auto& each : old)
          if (each) each->SetColor(Clear);
      });
}

// Starts the whole pouring tween: change the colour of both pictures together, fill up to 1, raise
// Painted, and for a mould outside the target group run empty again. It may be called while an
// earlier pour is still running; that one is stopped and the new one goes on from the level it had
// reached.
void MarwenPaint4IdenticalFormsItemController::Paint(const MarwenFormPainterController& painter) {
  LogUtil::Log("Paint");
  _repaint.DisposeValue();
  // Set when pouring starts, well before Painted is raised, so the controller's search for
  // unpainted target moulds already counts this one.
  isPainted_ = true;
  const auto& fills = _hierarchy->FormFill;
  const std::int32_t index = painter.ColorIndex();
  if (index < 0 || index >= static_cast<std::int32_t>(fills.size())) {
    // Checked at the start; a mould made otherwise stays as it is rather than fail.
    LogUtil::LogError("[MarwenPaint4IdenticalFormsItemController] " + Name() +
                      " has no sand of colour " + std::to_string(index));
    return;
  }
  const auto& fill = fills[static_cast<std::size_t>(index)];
  const float from = _fillLevel;
  // The fill lasts as long as the part still missing, which keeps the speed constant: from 0 it
  // takes 1 second, from 0.4 it takes 0.6. A mould that is already full only changes colour and
  // raises Painted again.
  Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(DoChangeColor(ObjectOf(_hierarchy->FillingSpriteRenderer), fill.FillingSprite))
          .Join(DoChangeColor(ObjectOf(_hierarchy->FullFillSpriteRenderer), fill.FullFillSprite))
          .Append(Platform::Tweens::To([this](float v) { UpdateFillLevel(v); }, from, 1.0f,
                                       1.0f - from))
          .AppendCallback([this] { Painted.Raise(*this); });
  // Comes after the Painted callback, so the controller reacts while the wrong mould is still
  // full, and the sand runs out afterwards.
  if (!isTarget_)
    sequence = sequence.Append(
        Platform::Tweens::To([this](float v) { UpdateFillLevel(v); }, 1.0f, 0.0f, EmptySeconds));
  // Every older overlay is transparent by now, so the next Paint can reuse the low orders.
  sequence = sequence.AppendCallback([this] { _sortingOrder = 0; });
  _repaint.SetValue(AddDisposable(Platform::Tween(sequence)));
}

// Lifts the form off after the delay, with the sound at the start of the lift. The move is
// relative, so LiftHeight is added to wherever the form stands; a mould without a form does
// nothing, not even the sound.
void MarwenPaint4IdenticalFormsItemController::Open(float delay,
                                                    const Ref<Platform::AudioSource>& sound) {
  const auto& form = _hierarchy->Form;
  if (!form) return;
  AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence()
          .AppendInterval(delay)
          .AppendCallback([sound] { Play(sound); })
          .Append(Platform::Tweens::LocalMove(form, Vector3(0.0f, LiftHeight, 0.0f), LiftSeconds)
                      .SetRelative())));
}

// ---- painter ----

const int MarwenFormPainterController::Color1 = Platform::Animator::StringToHash("Color");
const int MarwenFormPainterController::DragName = Platform::Animator::StringToHash("Drag");
const int MarwenFormPainterController::SandPourOut =
    Platform::Animator::StringToHash("SandPourOut");

MarwenFormPainterController::MarwenFormPainterController(Ref<MarwenFormPainterHierarchy> hierarchy,
                                                         Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)), _camera(std::move(camera)) {
  _transform = _hierarchy->Transform();
  // The resting place and scale are read before any drag; Return and GetCopy both rely on them.
  _startPosition = _transform->Position();
  _startScale = _transform->LocalScale();
  const auto& draggable = _hierarchy->DraggableBehaviour;
  if (!draggable)
    throw Base::InvalidOperationException("[MarwenFormPainterController] The painter " +
                                          _hierarchy->GameObject()->Name() +
                                          " has no DraggableBehaviour");
  Placement::RoutePointerEvents(*draggable, *this);
  // The behaviour sits on the scene object while its handlers lead to this controller, so they
  // must be removed when the controller is disposed.
  AddDisposable([this] { ClearHandlers(); });
  if (_hierarchy->Ps) _hierarchy->Ps->Main().startColor = _hierarchy->Color;
  if (_hierarchy->Animator) _hierarchy->Animator->SetInteger(Color1, _hierarchy->ColorIndex);
}

// ClearHandlers runs as part of Dispose and reads _hierarchy, so it has to happen here, before the
// members are destroyed.
MarwenFormPainterController::~MarwenFormPainterController() {
  if (!IsDisposed()) Dispose();
}

void MarwenFormPainterController::ClearHandlers() {
  if (const auto& behaviour = _hierarchy->DraggableBehaviour)
    Placement::ClearPointerEvents(*behaviour);
}

// Ends input for good. Dropping the arguments makes the rest of a gesture in progress do nothing,
// while a flight already under way still runs to its end.
void MarwenFormPainterController::Disable() {
  ClearHandlers();
  _formPaintArgs = nullptr;
}

// Without a camera, screen coordinates are used as world coordinates.
Vector3 MarwenFormPainterController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void MarwenFormPainterController::SetSortingOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

// Opens a gesture: the arguments object created here is the mark that later handlers look for. The
// raw pointer event is raised in every case, even when the painter is locked.
void MarwenFormPainterController::OnHandlePointerDown(const Vector3& position) {
  _pointerDown.Raise(position);
  if (_locked) {
    // Pouring or returning: the whole gesture is ignored.
    _formPaintArgs = nullptr;
    // With the arguments cleared, the later drag handlers stay idle even if the painter unlocks
    // before the finger is lifted.
    return;
  }
  Play(_hierarchy->TakeSound);
  _formPaintArgs = std::make_shared<FormPaintArgs>();
  _formPaintArgs->Painter = this;
  _lastPointerPosition = Vector3(position.x, position.y, 0.0f);
  _lastWordPosition = ToWorld(_lastPointerPosition);
  _transform->SetLocalScale(_startScale * DragScaleFactor);
}

void MarwenFormPainterController::OnHandleBeginDrag(const Vector3& position) {
  _beginDrag.Raise(position);
  if (!_formPaintArgs) return;
  MoveTo(position);
  if (_hierarchy->Animator) _hierarchy->Animator->SetBool(DragName, true);
  SetSortingOrder(HeldOrder);
}

void MarwenFormPainterController::OnHandleDrag(const Vector3& position) {
  _dragEvent.Raise(position);
  // The lock is tested as well because the arguments stay set after a drop, while the painter is
  // already being moved by a tween.
  if (_formPaintArgs && !_locked) MoveTo(position);
}

void MarwenFormPainterController::OnHandleEndDrag(const Vector3& position) {
  _endDrag.Raise(position);
  if (!_formPaintArgs || _locked) return;
  // The last move also refreshes _lastWordPosition, which CheckMove takes as the drop point.
  MoveTo(position);
  CheckMove();
  SetSortingOrder(DroppedOrder);
}

void MarwenFormPainterController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  _pointerUp.Raise(position, isDragging);
  // Undoes the enlargement from the pointer-down after a mere tap. After a drag the Return tween
  // restores the scale instead.
  if (!isDragging) _transform->SetLocalScale(_startScale);
}

// Moves the painter by the pointer's world offset instead of placing it under the pointer, so it
// keeps the distance at which it was grabbed. Grabbed at (1, 1) while standing at (0, 0), it goes
// to (2, 1) when the pointer reaches (3, 2).
void MarwenFormPainterController::MoveTo(const Vector3& screen) {
  const Vector3 point(screen.x, screen.y, 0.0f);
  const Vector3 from = ToWorld(_lastPointerPosition);
  const Vector3 to = ToWorld(point);
  _transform->SetPosition(_transform->Position() + (to - from));
  _lastPointerPosition = point;
  _lastWordPosition = to;
}

// Asks the subscribers which mould was hit and then either pours or flies back. The answer is read
// from args->Item straight after the event, so a Dropped handler must fill it in before it
// returns. The position handed over is the pointer's, not the painter's.
void MarwenFormPainterController::CheckMove() {
  const std::shared_ptr<FormPaintArgs> args = _formPaintArgs;
  args->Position = _lastWordPosition;
  Dropped.Raise(*args);
  if (args->Item) {
    EmitAfterDrop();
    return;
  }
  _locked = true;
  _moveBack.SetValue(AddDisposable(Platform::Tween(Return(Platform::Tweens::Sequence()))));
}

// Appends the way home to any sequence, empty or with the pouring already in it. Its last callback
// is the one place that lifts the lock and ends the drag pose, so every path that sets _locked has
// to end with this.
Platform::Sequence MarwenFormPainterController::Return(Platform::Sequence sequence) {
  return sequence
      .Append(Platform::Tweens::Move(_transform, _startPosition, ReturnSeconds)
                  .SetEase(Platform::Ease::InQuart))
      .Join(Platform::Tweens::Scale(_transform, _startScale, ReturnSeconds)
                .SetEase(Platform::Ease::Linear))
      .AppendCallback([this] {
        SetSortingOrder(0);
        _locked = false;
        if (_hierarchy->Animator) _hierarchy->Animator->SetBool(DragName, false);
      });
}

void MarwenFormPainterController::EmitAfterDrop() {
  _locked = true;
  // The tween keeps its own reference: touching the locked painter clears _formPaintArgs, and
  // Flowed still needs the arguments when the flight ends.
  const std::shared_ptr<FormPaintArgs> args = _formPaintArgs;
  if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger(SandPourOut);
  const Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Scale(_transform, _startScale * PourScaleFactor, FlySeconds)
                      .SetEase(Platform::Ease::Linear))
          .Join(Platform::Tweens::Move(_transform, args->Item->PainterPosition(), FlySeconds)
                    .SetEase(Platform::Ease::Linear))
          .AppendCallback([this, args] { Flowed.Raise(*args); })
          .AppendInterval(PourSeconds);
  _moveBack.SetValue(AddDisposable(Platform::Tween(Return(sequence))));
}

// Makes the ghost for the hint, at the painter's resting place and scale even if the painter
// itself is being dragged. The copy is not registered for disposal here, so destroying it is up to
// the caller.
Ref<GameObject> MarwenFormPainterController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(_hierarchy->GameObject());
  copy->Transform()->SetPosition(_startPosition);
  copy->Transform()->SetLocalScale(_startScale);
  if (const auto painter = copy->GetComponent<MarwenFormPainterHierarchy>()) {
    if (painter->SortingGroup) painter->SortingGroup->SetSortingOrder(CopyOrder);
    if (painter->Ps) painter->Ps->GameObject()->SetActive(false);
    if (painter->Animator) {
      painter->Animator->SetBool(DragName, true);
      // A zero-length update applies the drag flag at once instead of leaving it to the next
      // frame.
      painter->Animator->Update(0.0f);
    }
  }
  for (const auto& skeleton : copy->GetComponentsInChildren<Platform::SkeletonRenderer>(true)) {
    skeleton->Initialize(true);
    // A skeleton puts its atlas materials back at every build: the ghost draws copies of them
    // in their place, which DoFade fades (the painter keeps them until it goes).
    if (const auto data = skeleton->SkeletonDataAsset())
      for (const auto& page : data->AtlasMaterials()) {
        if (!page) continue;
        const Ref<Platform::Material> ghost = Platform::Material::Create(page);
        skeleton->SetMaterialOverride(page, ghost);
        // The method is const, yet it registers a clean-up for each material it creates. The cast
        // is valid only while painters are created as non-const objects, as CreatePainters does,
        // and the materials add up with each copy until the painter is disposed.
        const_cast<MarwenFormPainterController*>(this)->AddDisposable(
            [ghost] { Platform::Object::Destroy(ghost); });
      }
    // Rebuilds the skeleton's output now, after the overrides are in place.
    skeleton->LateUpdate();
  }
  // The ghost must not catch the finger meant for the painter under it.
  for (const auto& collider : copy->GetComponentsInChildren<Platform::Collider2D>())
    collider->SetEnabled(false);
  return copy;
}

// Sets the ghost's opacity for a hint step; value 1 gives alpha 0.5, so the ghost is never more
// than half opaque for values up to 1. Each call also pushes the animator half a second forward,
// whatever the frame time.
void MarwenFormPainterController::DoFade(const Ref<GameObject>& copy, float value) {
  if (!copy) return;
  const float alpha = value * 0.5f;
  if (const auto painter = copy->GetComponent<MarwenFormPainterHierarchy>())
    if (painter->Animator) {
      painter->Animator->SetBool(DragName, true);
      painter->Animator->Update(0.5f);
    }
  bool faded = false;
  for (const auto& skeleton : copy->GetComponentsInChildren<Platform::SkeletonRenderer>(true)) {
    for (const auto& [page, ghost] : skeleton->CustomMaterialOverride())
      if (ghost && page) {
        // The colour is taken from the original page each time and only its alpha is replaced, so
        // repeated calls do not build up.
        ghost->SetColor("_Color", Placement::WithAlpha(page->Color(), alpha));
        faded = true;
      }
    if (const auto animator = skeleton.As<Platform::SkeletonAnimator>()) animator->Update();
    skeleton->LateUpdate();
  }
  // What follows is for painters without overridden skeleton materials: the first mesh renderer is
  // faded, or the first sprite if there is no mesh.
  if (faded) return;
  if (const auto mesh = copy->GetComponentInChildren<Platform::MeshRenderer>(true)) {
    if (const auto material = mesh->Material())
      material->SetColor("_Color", Placement::WithAlpha(material->Color(), alpha));
  } else if (const auto sprite = copy->GetComponentInChildren<SpriteRenderer>(true)) {
    // A painter drawn by sprites fades its first one.
    sprite->SetColor(Placement::WithAlpha(sprite->Color(), alpha));
  }
}

// ---- activity controller ----

MarwenPaint4IdenticalFormsController::MarwenPaint4IdenticalFormsController(Ref<GameObject> object)
    : _object(std::move(object)) {
  if (!_object)
    throw Base::InvalidOperationException("[" + std::string(Name) + "] No activity object");
  // A missing hierarchy is not an error yet; Playable reports it and OnInit then offers the pass
  // button.
  _hierarchy = _object->GetComponent<MarwenPaint4IdenticalFormsHierarchy>();
}

MarwenPaint4IdenticalFormsController::~MarwenPaint4IdenticalFormsController() {
  if (!IsDisposed()) Dispose();
}

// Checks everything that CreateItems and Paint later use without asking, and logs the first reason
// to refuse. The order matters: the hierarchy and the groups must be known to exist before the
// target search reads through them.
bool MarwenPaint4IdenticalFormsController::Playable() const {
  const auto refuse = [this](const std::string& why) {
    LogUtil::LogError("[" + std::string(Name) + "] The template " + _object->Name() +
                      " cannot be played: " + why);
    return false;
  };
  if (!_hierarchy) return refuse("no MarwenPaint4IdenticalFormsHierarchy");
  const auto& groups = _hierarchy->Groups;
  if (std::any_of(groups.begin(), groups.end(), [](const auto& group) { return !group; }))
    return refuse("an empty group");
  // Without a target mould the activity could never end.
  const std::int32_t count = ActivityDescription->TargetCount;
  if (std::none_of(groups.begin(), groups.end(), [count](const auto& group) {
        return group->Target == count &&
               std::any_of(group->ItemPositions.begin(), group->ItemPositions.end(),
                           [](const auto& position) { return !!position; });
      }))
    return refuse("no group of " + std::to_string(count) + " with moulds");
  const auto& templates = _hierarchy->ItemPrefabs;
  // CreateItems takes one template per group by index, so there must be at least as many templates
  // as groups; extra ones are allowed.
  if (templates.size() < groups.size())
    return refuse(std::to_string(groups.size()) + " groups and " +
                  std::to_string(templates.size()) + " mould templates");
  // Templates are shuffled before use, so any of them may be picked and all must have sand for
  // each painter's colour. Painters with colours 0 and 2 need a FormFill of at least three
  // entries.
  std::set<std::int32_t> colours;
  for (const auto& painter : _object->GetComponentsInChildren<MarwenFormPainterHierarchy>())
    colours.insert(painter->ColorIndex);
  for (const auto& entry : templates) {
    const auto mould =
        entry ? entry->GetComponent<MarwenPaint4IdenticalFormsItemHierarchy>() : nullptr;
    if (!mould) return refuse("a mould template without MarwenPaint4IdenticalFormsItemHierarchy");
    for (const std::int32_t colour : colours)
      if (colour < 0 || colour >= static_cast<std::int32_t>(mould->FormFill.size()))
        return refuse("the mould " + entry->Name() + " has no sand of colour " +
                      std::to_string(colour));
  }
  return true;
}

void MarwenPaint4IdenticalFormsController::OnInit() {
  if (!Playable()) {
    // Nothing sensible to play: the pass button lets the child go on.
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  CreateItems();
  CreatePainters();
  PlayIntroConversation();
  // Comes last because the hint works from the moulds and painters created above.
  StartTutorial(TutorialDelay);
}

// Deals templates and places at random: each group gets one mould template for all its positions,
// and the groups swap places among themselves. Whether a mould is a target depends only on its
// group's Target matching TargetCount.
void MarwenPaint4IdenticalFormsController::CreateItems() {
  const std::vector<Ref<GameObject>> templates = Shuffled(_hierarchy->ItemPrefabs);
  const auto& groups = _hierarchy->Groups;
  std::vector<Vector3> places;
  // All places are read before the loop moves any group. With groups A at y 2 and B at y -2 and a
  // shuffled order of B, A, the places are -2 and 2, so A goes to -2 and B to 2.
  for (const auto& group : Shuffled(groups)) places.push_back(group->Transform()->Position());
  std::string shown;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto& group = groups[i];
    // The group moves before its item positions are read, so positions that hang under it are
    // taken at the new place.
    group->Transform()->SetPosition(places[i]);
    const bool isTarget = group->Target == ActivityDescription->TargetCount;
    for (const auto& position : group->ItemPositions) {
      if (!position) continue;
      auto item =
          AddDisposable(std::make_shared<Item>(templates[i], position->Position(), isTarget));
      AddDisposable(item->Painted.Subscribe([this](Item& painted) { HandleItemPainted(painted); }));
      _items.push_back(std::move(item));
    }
    shown += (shown.empty() ? "" : ", ") + std::string("group ") + std::to_string(group->Target) +
             (isTarget ? " (target)" : "") + " of " + templates[i]->Name() + " at y " +
             Base::Format("{0:0.##}", places[i].y);
  }
  LogUtil::Log("[" + std::string(Name) + "] Moulds " + shown);
}

void MarwenPaint4IdenticalFormsController::CreatePainters() {
  const auto camera = MarwenContext()->Camera();
  for (const auto& hierarchy : _object->GetComponentsInChildren<MarwenFormPainterHierarchy>()) {
    auto painter = AddDisposable(std::make_shared<Painter>(hierarchy, camera));
    // Answers CheckMove through args.Item, leaving it null when no mould is hit. Any drop also
    // ends the running hint, whether it hits or misses.
    AddDisposable(painter->Dropped.Subscribe([this](Painter::FormPaintArgs& args) {
      _tutorial.DisposeValue();
      args.Item = FindItem(args.Position);
    }));
    // Runs when the painter has reached the mould. The mould pointer is not owning; it stays valid
    // because _items keeps every mould.
    AddDisposable(painter->Flowed.Subscribe([](Painter::FormPaintArgs& args) {
      if (args.Item && args.Painter) args.Item->Paint(*args.Painter);
    }));
    _painters.push_back(std::move(painter));
  }
}

// Where fill zones overlap, the mould created first wins. Moulds already painted are found as
// well, so they can be given another colour.
MarwenPaint4IdenticalFormsController::Item* MarwenPaint4IdenticalFormsController::FindItem(
    const Vector3& point) const {
  for (const auto& item : _items)
    if (item->IsOver(point)) return item.get();
  return nullptr;
}

void MarwenPaint4IdenticalFormsController::PlayPhrase(bool right) {
  const auto& player = ConversationPlayer();
  const auto& description = MarwenDescription();
  if (!player || !description) return;
  const auto& phrases = right ? description->Common.RightAnswers : description->Common.WrongAnswers;
  if (!phrases.empty()) KeepPlayback(player->PlayRandom(phrases));
}

// Judges a mould once it is full. Only membership of the target group counts; the colour plays no
// part.
void MarwenPaint4IdenticalFormsController::HandleItemPainted(Item& item) {
  LogUtil::Log("[" + std::string(Name) + "] Filled " + item.Name() +
               (item.IsTarget() ? " (target)" : " (not in the target group)"));
  // Several painters can pour at once, so a mould may fill up after the finish has begun; without
  // this test it could add a mistake or start the finish again.
  if (finished_) return;
  if (!item.IsTarget()) {
    PlayHeroesAnimation(false);
    PlayPhrase(false);
    AddMistake();
    StartTutorial(MistakeTutorialDelay);
    return;
  }
  // IsPainted is true from the start of pouring, so when the last two target moulds fill side by
  // side, the first to be full already leads to the finish.
  const bool open = std::any_of(_items.begin(), _items.end(), [](const auto& each) {
    return each->IsTarget() && !each->IsPainted();
  });
  if (open) {
    PlayHeroesAnimation(std::string("RightAnswer_Short"));
    StartTutorial(TutorialDelay);
    return;
  }
  PlayPhrase(true);
  PlayHeroesAnimation(true);
  StartFinishAnimation();
}

void MarwenPaint4IdenticalFormsController::StartFinishAnimation() {
  // Set before anything else here, so that moulds filling up from now on are ignored.
  finished_ = true;
  _tutorial.DisposeValue();
  for (const auto& painter : _painters) painter->Disable();
  InvokeReadyToComplete();
  // Counts target moulds only, so they open one after another without gaps: with four of them the
  // last starts 3 * OpenStep after the first.
  int i = 0;
  for (const auto& item : _items)
    if (item->IsTarget())
      item->Open(FirstOpen + OpenStep * static_cast<float>(i++), _hierarchy->MoldTake);
  // The delay runs from now and not from the last opening, so CompleteDelay has to cover
  // FirstOpen, all the steps and the lift if the whole show is to be seen.
  AddDisposable(Platform::Tween(Platform::Tweens::DelayedCall(
      CompleteDelay, [this] { InvokeCompleted(); }, false)));
}

// Replaces any hint that is waiting or playing, so there is one at a time and its delay starts
// afresh.
void MarwenPaint4IdenticalFormsController::StartTutorial(float delay) {
  _tutorial.DisposeValue();
  // Without items, painters or a hand the hint has nothing to show.
  const auto hint =
      ShowPainterHint(*this, _hierarchy->TutorialHand, TutorialRepeat, _painters, _items, delay);
  if (hint) _tutorial.SetValue(hint);
}

// ---- state ----

MarwenPaint4IdenticalFormsActivityState::MarwenPaint4IdenticalFormsActivityState(
    Ref<MarwenPaint4IdenticalForms> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPaint4IdenticalFormsActivityState::~MarwenPaint4IdenticalFormsActivityState() {
  if (!IsDisposed()) Dispose();
}

// Sets up the environment, picks and instantiates a template and hands the instance to a new
// controller. A failure on the way leaves as an exception.
void MarwenPaint4IdenticalFormsActivityState::Start() {
  constexpr std::string_view what = "activity template";
  StartEnvironment(Name);
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs, what);
  // The state makes the activity object itself and owns it once the controller took it.
  const Ref<GameObject> object = Platform::Object::Instantiate(LoadTemplate(Name, reference, what));
  try {
    _controller = StartController<MarwenPaint4IdenticalFormsController>(reference.Path(), object);
  } catch (...) {
    // The object is not registered for disposal until the controller has started, so on failure it
    // must be destroyed here or it would stay in the scene.
    Platform::Object::Destroy(object);
    throw;
  }
  AddDisposable(object);
}

}  // namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms
