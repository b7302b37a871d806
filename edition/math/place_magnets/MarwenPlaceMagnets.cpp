/*
 * Runs a desk puzzle in which magnets are dragged onto the marked cells of a grid read from a text
 * pattern. OnInit checks the pattern, builds the cells, spawns the magnets and starts a hint.
 * Pointer events move a magnet, and its Dropped event lets the main controller either assign it to
 * a cell or let it fall and count a mistake. An assigned cell raises Painted after a delay, and
 * once the target cells are all filled that event starts the finish and then completion. Cells and
 * magnets are owned by the main controller, and cells point to their magnets without owning them.
 */
#include "edition/math/place_magnets/MarwenPlaceMagnets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Errors.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenGhostFade.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::PlaceMagnets {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

// ---- cell ----

const int MarwenPlaceMagnetsCellController::FlashParameterId =
    Platform::Animator::StringToHash("Flash");
// The name is turned into an integer id once, during static initialisation, so later animator
// calls skip the string. The text has to match the parameter in the animator asset exactly.
const int MarwenPlaceMagnetsCellController::ColorParameterId =
    Platform::Animator::StringToHash("Color");

MarwenPlaceMagnetsCellController::MarwenPlaceMagnetsCellController(
    Ref<MarwenPlaceMagnetsCellHierarchy> hierarchy, std::int32_t number, bool isTarget)
    : _hierarchy(std::move(hierarchy)), _number(number), _isTarget(isTarget) {
  if (_hierarchy->Label)
    _hierarchy->Label->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(number));
  // The animated paint stays hidden until AssignMagnet switches it on.
  if (_hierarchy->Animator) _hierarchy->Animator->GameObject()->SetActive(false);
  AddDisposable(_hierarchy->GameObject());
}

MarwenPlaceMagnetsCellController::~MarwenPlaceMagnetsCellController() {
  // Clean-up has to run here, while this class's members still exist: the base destructor comes
  // after they are gone. The check skips a controller that was already disposed.
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenPlaceMagnetsCellController::Position() const {
  return _hierarchy->Transform()->Position();
}

// Tests x and y and ignores depth. A cell without a collider is never hit, so no magnet can be
// dropped on it.
bool MarwenPlaceMagnetsCellController::IsPointInCell(const Vector3& point) const {
  return _hierarchy->Collider2D && _hierarchy->Collider2D->OverlapPoint({point.x, point.y});
}

// Links the cell to the magnet at once, while the visible changes run on over time. The stored
// pointer relies on the main controller keeping the magnet in _magnets.
void MarwenPlaceMagnetsCellController::AssignMagnet(MarwenPlaceMagnetsMagnetController& magnet) {
  _magnet = &magnet;
  magnet.PlaceOnDesk(Position());
  if (const auto& animator = _hierarchy->Animator) {
    animator->GameObject()->SetActive(true);
    animator->SetInteger(ColorParameterId, magnet.Index());
  }
  // The lambda holds its own reference to the label, so the fade doesn't depend on a local that is
  // gone when this method returns. It starts from the current alpha, not from 1.
  if (const auto label = _hierarchy->Label)
    AddDisposable(Platform::Tweens::To([label](float alpha) { label->SetAlpha(alpha); },
                                       label->Alpha(), 0.0f, LabelFadeSeconds));
  // The cell counts as filled as soon as the magnet is linked but reports Painted later, so the
  // finish waits for the paint to show.
  AddDisposable(Platform::Tweens::DelayedCall(PaintedDelay, [this] { Painted.Raise(); }));
}

void MarwenPlaceMagnetsCellController::PlayFinishAnimation() {
  if (_hierarchy->Animator) _hierarchy->Animator->SetBool(FlashParameterId, true);
}

// ---- magnet ----

const int MarwenPlaceMagnetsMagnetController::ColorParameterId =
    Platform::Animator::StringToHash("Color");
const int MarwenPlaceMagnetsMagnetController::DeskPlaceParameterId =
    Platform::Animator::StringToHash("DeskPlace");
const int MarwenPlaceMagnetsMagnetController::FallParameterId =
    Platform::Animator::StringToHash("Fall");
const int MarwenPlaceMagnetsMagnetController::FinishParameterId =
    Platform::Animator::StringToHash("Finish");

// _transform is read from _hierarchy, so _hierarchy has to be declared before it in the class:
// members are initialised in declaration order, whatever the order written here.
MarwenPlaceMagnetsMagnetController::MarwenPlaceMagnetsMagnetController(
    Ref<MarwenPlaceMagnetsMagnetHierarchy> hierarchy, std::int32_t index,
    const Ref<Platform::Transform>& anchor, Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)),
      _index(index),
      _transform(_hierarchy->Transform()),
      _camera(std::move(camera)) {
  if (anchor) _transform->SetPosition(anchor->Position());
  _hierarchy->Index = index;
  if (_hierarchy->Animator) _hierarchy->Animator->SetInteger(ColorParameterId, index);
  // The authored sorting order is kept as the base, and held or dropped magnets use offsets from
  // it. Without a renderer SetOrder does nothing, so the base is not used.
  if (_hierarchy->MeshRenderer) _baseOrder = _hierarchy->MeshRenderer->SortingOrder();
  AddDisposable(_hierarchy->GameObject());
  // The handlers below capture this, so they have to be detached on disposal or a later pointer
  // event would call into a dead object.
  AddDisposable([this] { Unsubscribe(); });
  const auto& behaviour = _hierarchy->SimpleDraggableBehaviour;
  if (!behaviour) return;
  // The magnet's own handlers take the place of any other.
  Unsubscribe();
  auto screen = [](const Platform::PointerEventData& data) {
    return Vector3(data.Position().x, data.Position().y, 0.0f);
  };
  _handlers.push_back(
      behaviour->PointerDown.Subscribe([this, screen](Platform::PointerEventData& data) {
        if (_isDragDisabled) return;
        // Lets the drag begin with the first movement instead of after the usual threshold, so the
        // magnet doesn't lag behind the finger. A disabled magnet returns earlier and leaves the
        // event data as it was.
        data.SetUseDragThreshold(false);
        OnHandlePointerDown(screen(data));
      }));
  // Begin, move and end all mean "follow the pointer" here, so the three share one handler and the
  // end position still moves the magnet.
  for (auto* phase : {&behaviour->BeginDrag, &behaviour->Drag, &behaviour->EndDrag})
    _handlers.push_back(phase->Subscribe(
        [this, screen](Platform::PointerEventData& data) { OnHandleDrag(screen(data)); }));
  _handlers.push_back(
      behaviour->PointerUp.Subscribe([this, screen](Platform::PointerEventData& data) {
        OnHandlePointerUp(screen(data), data.Dragging());
      }));
}

MarwenPlaceMagnetsMagnetController::~MarwenPlaceMagnetsMagnetController() {
  if (!IsDisposed()) Dispose();
}

// Without a camera the screen position is used as a world position unchanged.
Vector3 MarwenPlaceMagnetsMagnetController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void MarwenPlaceMagnetsMagnetController::SetOrder(int order) {
  if (_hierarchy->MeshRenderer) _hierarchy->MeshRenderer->SetSortingOrder(order);
}

void MarwenPlaceMagnetsMagnetController::PlayOnce(const Ref<Platform::AudioClip>& clip) {
  if (_hierarchy->AudioSource && clip) _hierarchy->AudioSource->PlayOneShot(clip);
}

// Goes further than dropping this magnet's own handlers: it clears the five events for every
// subscriber. It may be called repeatedly, as happens when a dropped magnet later plays its finish
// and is then disposed.
void MarwenPlaceMagnetsMagnetController::Unsubscribe() {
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

// Storing _lastPointerPosition is what marks the magnet as held; until then drag and release move
// and drop nothing. Taken is raised first, so the hint is gone before the magnet changes its
// order.
void MarwenPlaceMagnetsMagnetController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled) return;
  _pointerDown.Raise(position);
  Taken.Raise(*this);
  _lastPointerPosition = ToWorld(position);
  SetOrder(_baseOrder + HeldOrder);
  PlayOnce(_hierarchy->TakeAudioClip);
}

// The constructor routes begin and end events to OnHandleDrag, so pointer input doesn't arrive
// here; a direct call throws.
void MarwenPlaceMagnetsMagnetController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenPlaceMagnetsMagnetController.OnHandleBeginDrag");
}

void MarwenPlaceMagnetsMagnetController::OnHandleEndDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenPlaceMagnetsMagnetController.OnHandleEndDrag");
}

void MarwenPlaceMagnetsMagnetController::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _dragEvent.Raise(position);
  if (!_lastPointerPosition) return;
  const Vector3 world = ToWorld(position);
  // Moves by the pointer's change, not to the pointer, so the grip point is kept. A magnet at x
  // 1.0 grabbed at 1.5 and pulled to 2.0 ends at 1.5, without jumping to the finger.
  _transform->SetPosition(_transform->Position() + (world - *_lastPointerPosition));
  _lastPointerPosition = world;
}

void MarwenPlaceMagnetsMagnetController::OnHandlePointerUp(const Vector3& position,
                                                           bool isDragging) {
  if (_isDragDisabled) return;
  _pointerUp.Raise(position, isDragging);
  if (!_lastPointerPosition) return;
  SetOrder(_baseOrder + DroppedOrder);
  // The drop point is the pointer's last known world position, from the last drag or from the
  // press if there was none; the release position is passed to _pointerUp alone. It is copied
  // before the reset empties the optional.
  const Vector3 point = *_lastPointerPosition;
  _lastPointerPosition.reset();
  // A magnet is dropped once: it never becomes draggable again.
  Unsubscribe();
  // Raised last, because the listener may call PlaceOnDesk, which restores the base order; setting
  // the dropped order afterwards would undo that.
  Dropped.Raise(*this, point);
}

// The move takes DeskMoveSeconds, but trigger, sound and sorting order change at once, so the
// magnet already slides at its base order.
void MarwenPlaceMagnetsMagnetController::PlaceOnDesk(const Vector3& position) {
  AddDisposable(Platform::Tweens::Move(_transform, position, DeskMoveSeconds));
  if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger(DeskPlaceParameterId);
  PlayOnce(_hierarchy->OnDeskAudioClip);
  SetOrder(_baseOrder);
}

void MarwenPlaceMagnetsMagnetController::DropOnTheFloor() {
  if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger(FallParameterId);
  const Vector3 start = _transform->Position();
  float x = start.x;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  // Each value sets one hop: twice the value as distance and as height, a fifth of it as seconds.
  // From x 0 the magnet lands at 4, 7.8, 11.4, 14.8 and 18, with the first hop taking 0.4 s and
  // all five 1.8 s. Every landing is at FloorY, and the fault sound plays as each hop starts.
  for (const float bounce : std::array<float, 5>{2.0f, 1.9f, 1.8f, 1.7f, 1.6f}) {
    x += 2.0f * bounce;
    sequence = sequence.AppendCallback([this] { PlayOnce(_hierarchy->FaultAudioClip); })
                   .Append(Platform::Tweens::Jump(_transform, Vector3(x, FloorY, start.z),
                                                  2.0f * bounce, 1, bounce / 5.0f));
  }
  AddDisposable(Platform::Tween(sequence));
}

void MarwenPlaceMagnetsMagnetController::PlayFinishAnimation() {
  if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger(FinishParameterId);
  // Magnets still waiting at the finish are detached too, so they can't be dragged during the
  // closing animation.
  Unsubscribe();
}

Ref<GameObject> MarwenPlaceMagnetsMagnetController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(
      _hierarchy->GameObject(), _transform->Position(), _transform->Rotation());
  const auto hierarchy = copy->GetComponent<MarwenPlaceMagnetsMagnetHierarchy>();
  if (!hierarchy) return copy;
  // The copy's collider is switched off so that it can't catch the pointer in place of the real
  // magnet below it.
  if (const auto& behaviour = hierarchy->SimpleDraggableBehaviour)
    if (const auto collider = behaviour->GameObject()->GetComponent<Platform::Collider2D>())
      collider->SetEnabled(false);
  if (hierarchy->MeshRenderer) hierarchy->MeshRenderer->SetSortingOrder(_baseOrder + HeldOrder);
  // DoFade is static and sees nothing but the copy, so the copy has to carry its own index for the
  // colour.
  hierarchy->Index = _index;
  if (const auto& animator = hierarchy->Animator) {
    // A step of zero seconds makes the fresh animator evaluate once without advancing time, before
    // it is given its colour.
    animator->Update(0.0f);
    animator->SetInteger(ColorParameterId, _index);
  }
  return copy;
}

void MarwenPlaceMagnetsMagnetController::DoFade(const Ref<GameObject>& magnet, float value) {
  if (!magnet) return;
  const auto hierarchy = magnet->GetComponent<MarwenPlaceMagnetsMagnetHierarchy>();
  if (!hierarchy) return;
  // The ghost never gets fully opaque for values up to 1: 1.0 gives an alpha of 0.75 and 0.5 gives
  // 0.375, which keeps it distinct from a real magnet.
  SetRendererAlpha(hierarchy->MeshRenderer, value * 0.75f);
  if (hierarchy->Animator) hierarchy->Animator->SetInteger(ColorParameterId, hierarchy->Index);
}

// ---- controller ----

std::optional<std::vector<std::vector<bool>>> MarwenPlaceMagnetsController::ParsePattern(
    const std::string& pattern, std::string& error) {
  // Turns text into rows of flags, true for a target: "x." over ".x" gives {true, false} and
  // {false, true}. On failure it returns nullopt and describes the cause in error; on success
  // error is left untouched, which OnInit relies on.
  std::string text = pattern;
  // With Windows line ends the carriage return would otherwise count as an extra column in the
  // first line.
  std::erase(text, '\r');
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find('\n', begin);
    lines.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  // The first line sets the width. Shorter lines are an error, while characters beyond the width
  // in longer ones are ignored.
  const std::size_t columns = lines.front().size();
  if (columns == 0) {
    error = "has an empty first line";
    return std::nullopt;
  }
  std::vector<std::vector<bool>> rows;
  bool anyTarget = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() < columns) {
      error = "has line " + std::to_string(i + 1) + " shorter than the first";
      return std::nullopt;
    }
    std::vector<bool>& row = rows.emplace_back(columns, false);
    for (std::size_t j = 0; j < columns; ++j) {
      // Just the lower-case x marks a target; any other character, a capital X or a space
      // included, makes an ordinary cell.
      row[j] = lines[i][j] == 'x';
      anyTarget = anyTarget || row[j];
    }
  }
  if (!anyTarget) {
    error = "has no target cell";
    return std::nullopt;
  }
  return rows;
}

MarwenPlaceMagnetsController::MarwenPlaceMagnetsController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenPlaceMagnetsController] No desk template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenPlaceMagnetsHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenPlaceMagnetsController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenPlaceMagnetsHierarchy");
  if (!_hierarchy->MagnetPrefab || !_hierarchy->CellPrefab || !_hierarchy->Desc)
    throw Base::InvalidOperationException("[MarwenPlaceMagnetsController] The template " +
                                          objectTemplate->Name() +
                                          " lacks its magnet, its cell or its desk");
  // Magnet copies are activated one by one when spawned. The cell template stays active for now,
  // since CreateCells copies it as it is and hides it afterwards.
  _hierarchy->MagnetPrefab->SetActive(false);
}

MarwenPlaceMagnetsController::~MarwenPlaceMagnetsController() {
  if (!IsDisposed()) Dispose();
}

void MarwenPlaceMagnetsController::OnInit() {
  std::string error;
  const bool playable = ParsePattern(ActivityDescription->CellPattern, error).has_value() &&
                        !_hierarchy->StartMagnetPositions.empty();
  if (!playable) {
    // An empty error means the pattern parsed, so the missing start positions are the cause. If
    // both are wrong, the pattern's error is the one logged.
    if (error.empty()) error = "has no start position for a magnet";
    LogUtil::LogError("[MarwenPlaceMagnetsController] The desk of " + ActivityDescription->Id +
                      " " + error + ": it cannot be played");
    // CreateCells, which normally hides the template, is not reached on this path.
    _hierarchy->CellPrefab->SetActive(false);
    PlayIntroConversation();
    // Nothing to fill: the child may only pass.
    InvokeReadyToComplete();
    return;
  }
  // The hint needs a waiting magnet and a free cell, so both have to exist before StartTutorial;
  // otherwise it returns without showing anything.
  CreateCells();
  SpawnMagnets();
  PlayIntroConversation();
  StartTutorial(IntroTutorialDelay);
}

// Looks at target cells alone, so ordinary cells may stay empty. With no targets it would be true
// from the start, which ParsePattern rules out by rejecting such a pattern.
bool MarwenPlaceMagnetsController::IsAllAssigned() const {
  return std::none_of(_cells.begin(), _cells.end(), [](const auto& cell) {
    return cell->IsTarget() && !cell->HasAssignedMagnet();
  });
}

void MarwenPlaceMagnetsController::CreateCells() {
  std::string error;
  const auto rows = ParsePattern(ActivityDescription->CellPattern, error);
  if (!rows) return;
  const std::int32_t target = ActivityDescription->Target;
  const std::vector<int> distractors = MarwenActivityHelper::GetOtherNumbers(MaxDigit, {target});
  Platform::Vector2 bottomLeft, topRight;
  Quarn::Engine::GeometryUtil::GetWorldBounds(_hierarchy->Desc, bottomLeft, topRight);
  const float n = static_cast<float>(rows->size());
  const float m = static_cast<float>(rows->front().size());
  const Ref<GameObject>& prefab = _hierarchy->CellPrefab;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    for (std::size_t j = 0; j < (*rows)[i].size(); ++j) {
      // Splits the desk's bounds evenly and takes the middle of each share, with the first text
      // line at the top. On a desk 4 wide and 2 high from (0, 0), with 4 columns and 2 rows, row 0
      // column 0 lands at (0.5, 1.5) and row 1 column 3 at (3.5, 0.5).
      const Vector3 centre(
          bottomLeft.x + (topRight.x - bottomLeft.x) / m * (static_cast<float>(j) + 0.5f),
          topRight.y - (topRight.y - bottomLeft.y) / n * (static_cast<float>(i) + 0.5f), 0.0f);
      const Ref<GameObject> copy = Platform::Object::Instantiate(
          prefab, centre, prefab->Transform()->Rotation(), prefab->Transform()->Parent());
      const auto hierarchy = copy->GetComponent<MarwenPlaceMagnetsCellHierarchy>();
      if (!hierarchy) {
        // The copy has no owner yet, so it has to be destroyed by hand before throwing.
        Platform::Object::Destroy(copy);
        throw Base::InvalidOperationException(
            "[MarwenPlaceMagnetsController] The cell template has no "
            "MarwenPlaceMagnetsCellHierarchy");
      }
      const bool isTarget = (*rows)[i][j];
      // If there are no other numbers to draw from, an ordinary cell shows the target number as
      // well. The random upper bound is exclusive, which keeps the index inside the list.
      const std::int32_t number =
          isTarget || distractors.empty()
              ? target
              : distractors[static_cast<std::size_t>(
                    Platform::Random::Range(0, static_cast<int>(distractors.size())))];
      auto cell = AddDisposable(
          std::make_shared<MarwenPlaceMagnetsCellController>(hierarchy, number, isTarget));
      AddDisposable(cell->Painted.Subscribe([this] { HandleCellPainted(); }));
      _cells.push_back(std::move(cell));
    }
  }
  // Hidden after the loop, because copies of an inactive template would be inactive too.
  prefab->SetActive(false);
}

void MarwenPlaceMagnetsController::SpawnMagnets() {
  _notAssignedMagnets.reserve(_hierarchy->StartMagnetPositions.size());
  for (std::size_t k = 0; k < _hierarchy->StartMagnetPositions.size(); ++k)
    SpawnMagnetInPosition(static_cast<std::int32_t>(k));
}

// The index chooses the start place and the colour together, so a replacement spawned with the old
// index appears in the same spot and looks the same.
void MarwenPlaceMagnetsController::SpawnMagnetInPosition(std::int32_t index) {
  const Ref<GameObject>& prefab = _hierarchy->MagnetPrefab;
  const Ref<GameObject> copy = Platform::Object::Instantiate(prefab, prefab->Transform()->Parent());
  // The template was deactivated in the constructor, and its copy starts out inactive as well.
  copy->SetActive(true);
  const auto hierarchy = copy->GetComponent<MarwenPlaceMagnetsMagnetHierarchy>();
  if (!hierarchy) {
    Platform::Object::Destroy(copy);
    throw Base::InvalidOperationException(
        "[MarwenPlaceMagnetsController] The magnet template has no "
        "MarwenPlaceMagnetsMagnetHierarchy");
  }
  auto magnet = AddDisposable(std::make_shared<MarwenPlaceMagnetsMagnetController>(
      hierarchy, index, _hierarchy->StartMagnetPositions[static_cast<std::size_t>(index)],
      MarwenContext()->Camera()));
  AddDisposable(magnet->Taken.Subscribe(
      [this](MarwenPlaceMagnetsMagnetController& taken) { HandleMagnetTaken(taken); }));
  AddDisposable(
      magnet->Dropped.Subscribe([this](MarwenPlaceMagnetsMagnetController& dropped, Vector3 point) {
        HandleMagnetDropped(dropped, point);
      }));
  // The first list holds magnets still waiting and shrinks with every drop; _magnets keeps them
  // all, so the pointers held by cells and hints stay valid. The copy has to come before the move,
  // which empties the local.
  _notAssignedMagnets.push_back(magnet);
  _magnets.push_back(std::move(magnet));
}

void MarwenPlaceMagnetsController::HandleMagnetTaken(MarwenPlaceMagnetsMagnetController&) {
  _tutorial.DisposeValue();
}

void MarwenPlaceMagnetsController::PlayPhrase(
    const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases) {
  // A missing player or an empty phrase list means silence, not an error.
  if (ConversationPlayer() && !phrases.empty())
    AddDisposable(ConversationPlayer()->PlayRandom(phrases));
}

void MarwenPlaceMagnetsController::HandleMagnetDropped(MarwenPlaceMagnetsMagnetController& magnet,
                                                       const Vector3& point) {
  // Removed from the waiting list before anything else, so the hint and the noneWaiting test below
  // no longer count this magnet. It lives on in _magnets.
  std::erase_if(_notAssignedMagnets, [&magnet](const auto& held) { return held.get() == &magnet; });
  // Gives common something to refer to when there is no level description; static, so the
  // reference stays valid.
  static const MarwenCommonDescription none;
  const auto& common = MarwenDescription() ? MarwenDescription()->Common : none;
  // A cell has to be a target, still free and under the pointer. Dropping on a filled target, an
  // ordinary cell or beside the desk is therefore treated the same way, as a mistake.
  const auto cell = std::find_if(_cells.begin(), _cells.end(), [&point](const auto& candidate) {
    return !candidate->HasAssignedMagnet() && candidate->IsTarget() &&
           candidate->IsPointInCell(point);
  });
  if (cell != _cells.end()) {
    (*cell)->AssignMagnet(magnet);
    // The last right magnet gets no replacement and no new hint. Passing on is allowed at once,
    // while completion itself waits for Painted and the finish.
    if (IsAllAssigned()) {
      if (_hierarchy->FinalAudioSource) _hierarchy->FinalAudioSource->Play();
      InvokeReadyToComplete();
      PlayPhrase(common.RightAnswers);
      PlayHeroesAnimation(true);
      return;
    }
    PlayHeroesAnimation(std::string("RightAnswer_Short"));
    SpawnMagnetInPosition(magnet.Index());
    StartTutorial(RightTutorialDelay);
    return;
  }
  magnet.DropOnTheFloor();
  PlayHeroesAnimation(false);
  PlayPhrase(common.WrongAnswers);
  AddMistake();
  // The hint starts from a waiting magnet: when none is left, the replacement comes first.
  const bool noneWaiting = _notAssignedMagnets.empty();
  if (noneWaiting) SpawnMagnetInPosition(magnet.Index());
  StartTutorial(WrongTutorialDelay);
  // With others waiting, the replacement comes after the hint has picked its magnet. Of three
  // magnets, one wrong drop leaves two for the hint to choose from; with a single start position
  // the new magnet has to exist first or no hint would appear.
  if (!noneWaiting) SpawnMagnetInPosition(magnet.Index());
}

void MarwenPlaceMagnetsController::HandleCellPainted() {
  // A cell painted while another target is still empty changes nothing; a later Painted event does
  // the work.
  if (IsAllAssigned()) PlayFinishAnimation();
}

void MarwenPlaceMagnetsController::PlayFinishAnimation() {
  // Two cells painted within a second of each other both find the desk full: one finish.
  if (_finishing) return;
  _finishing = true;
  // Removes the hint before the animations, so the hand doesn't point at magnets that can no
  // longer be dragged.
  _tutorial.DisposeValue();
  for (const auto& cell : _cells) {
    if (!cell->HasAssignedMagnet()) continue;
    cell->PlayFinishAnimation();
    cell->Magnet()->PlayFinishAnimation();
  }
  for (const auto& magnet : _notAssignedMagnets) magnet->PlayFinishAnimation();
  // The delayed call captures this, so it is registered for disposal along with the controller.
  AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
}

void MarwenPlaceMagnetsController::StartTutorial(float delay) {
  // The old hint goes first, so it also disappears when the method returns early below.
  _tutorial.DisposeValue();
  std::vector<MarwenPlaceMagnetsCellController*> free;
  for (const auto& cell : _cells)
    if (!cell->HasAssignedMagnet()) free.push_back(cell.get());
  if (_notAssignedMagnets.empty() || free.empty() || !_hierarchy->TutorialHand) return;
  MarwenPlaceMagnetsMagnetController* magnet =
      _notAssignedMagnets[static_cast<std::size_t>(Platform::Random::Range(
                              0, static_cast<int>(_notAssignedMagnets.size())))]
          .get();
  MarwenPlaceMagnetsCellController* cell =
      free[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(free.size())))];
  auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      _hierarchy->TutorialHand, TutorialRepeat, magnet->Transform(), cell->Position()));
  _tutorial.SetValue(hint);
  _hintedMagnet = magnet;
  // The first function makes a ghost of the magnet with alpha 0, the second fades it in and the
  // third fades it out: at t 0.25 the third passes 0.75, an alpha of 0.5625. The captured plain
  // pointer stays valid because _magnets keeps the magnet, even after a drop.
  hint->AppendUnderlineObject(
      [magnet] {
        const Ref<GameObject> copy = magnet->GetCopy();
        MarwenPlaceMagnetsMagnetController::DoFade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float t) { MarwenPlaceMagnetsMagnetController::DoFade(copy, t); },
      [](Ref<GameObject> copy, float t) {
        MarwenPlaceMagnetsMagnetController::DoFade(copy, 1.0f - t);
      });
  // Called last, once the ghost's functions are attached.
  hint->Show(delay);
}

// ---- state ----

MarwenPlaceMagnetsActivityState::MarwenPlaceMagnetsActivityState(
    Ref<MarwenPlaceMagnetsActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPlaceMagnetsActivityState::~MarwenPlaceMagnetsActivityState() {
  if (!IsDisposed()) Dispose();
}

// Sets up the environment before the desk controller. That controller's constructor throws if the
// template is null or lacks its hierarchy, magnet, cell or desk.
void MarwenPlaceMagnetsActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenPlaceMagnetsController>(
      reference.Path(), LoadTemplate(Name, reference, "desk"));
}

}  // namespace Velmoor::Marwen::Core::Activities::PlaceMagnets
