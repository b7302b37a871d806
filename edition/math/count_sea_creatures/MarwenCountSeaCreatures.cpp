/*
 * Runs a drag-and-drop counting game in three layers. The state loads a sea template and starts
 * the controller, which builds one pack controller per place, and each pack drives its own
 * creatures. Pointer input enters at the pack, which moves itself and raises Taken, Dropped and
 * FishReleased; the controller answers by locking packs, emptying or returning the dropped one,
 * and then judging it. Tweens and subscriptions capture raw this pointers, so they are registered
 * as disposables of the object they call back into. A pack's completed flag is final: it keeps the
 * pack out of later unlocking and out of the drag hints.
 */
#include "edition/math/count_sea_creatures/MarwenCountSeaCreatures.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenGhostFade.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::CountSeaCreatures {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Sorted by a fresh uniform random key per element.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& values) {
  // The keys are drawn once, before sorting, because a comparison that drew random numbers would
  // be inconsistent and break the sort. Only keys are compared, so T needs no ordering of its own.
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(values.size());
  for (const T& value : values) keyed.emplace_back(Platform::Random::Value(), value);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> shuffled;
  shuffled.reserve(values.size());
  // Moves out of the local copies; the caller's vector is left untouched.
  for (auto& [key, value] : keyed) shuffled.push_back(std::move(value));
  return shuffled;
}

}  // namespace

// ---- creature ----

const int MarwenCountSeaCreaturesAnimalController::Speed =
    Platform::Animator::StringToHash("Speed");

MarwenCountSeaCreaturesAnimalController::MarwenCountSeaCreaturesAnimalController(
    Ref<MarwenCountSeaCreaturesAnimalHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {
  // The creatures of one pack do not move in step.
  if (_hierarchy->Animator) _hierarchy->Animator->Update(Platform::Random::Range(0.0f, 1.0f));
}

MarwenCountSeaCreaturesAnimalController::~MarwenCountSeaCreaturesAnimalController() {
  if (!IsDisposed()) Dispose();
}

// Does nothing when the creature has no animator, so callers need not check.
void MarwenCountSeaCreaturesAnimalController::SetSpeed(float value) {
  if (_hierarchy->Animator) _hierarchy->Animator->SetFloat(Speed, value);
}

void MarwenCountSeaCreaturesAnimalController::PlayAction() {
  if (_hierarchy->Animator) _hierarchy->Animator->SetTrigger("Action");
}

// The speed rises at the call, not when the returned tween starts, and falls back to 1 in the
// closing callback. The target position is also read now; with a null place the creature jumps on
// the spot. The tween is not registered here: the caller must own it and keep this controller
// alive until it ends, because the callback uses this.
Platform::Tween MarwenCountSeaCreaturesAnimalController::DoMoveToPosition(
    float duration, const Ref<Platform::Transform>& place) {
  SetSpeed(4.0f);
  const Ref<Platform::Transform> transform = _hierarchy->Transform();
  const float worldScale = transform->LossyScale().x;
  // Dividing the local scale by the world scale cancels what the parents contribute. A local scale
  // of 0.5 under a parent of 0.8 has world scale 0.4, and 0.5 / 0.4 = 1.25 locally, which is 1 in
  // the world. Only x is measured, so this presumes uniform scaling; a zero world scale keeps the
  // local scale and avoids the division.
  const Vector3 scale =
      worldScale != 0.0f ? transform->LocalScale() / worldScale : transform->LocalScale();
  const Vector3 end = place ? place->Position() : transform->Position();
  return Platform::Tween(Platform::Tweens::Sequence()
                             .Append(Platform::Tweens::Jump(transform, end, -0.5f, 1, duration))
                             .Join(Platform::Tweens::Scale(transform, scale, duration))
                             .AppendCallback([this] { SetSpeed(1.0f); }));
}

// Sends the creature 20 units along positive x in 2 s while it makes one and a half turns (540
// degrees). Unlike the jump, this tween belongs to the creature itself and is registered here.
void MarwenCountSeaCreaturesAnimalController::MoveOut() {
  SetSpeed(3.0f);
  const Ref<Platform::Transform> transform = _hierarchy->Transform();
  AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Move(
              transform, transform->Position() + Vector3(MoveOutDistance, 0.0f, 0.0f),
              MoveOutSeconds))
          .Join(Platform::Tweens::Rotate(transform, Vector3(0.0f, 0.0f, -540.0f), MoveOutSeconds,
                                         Platform::RotateMode::FastBeyond360))
          .AppendCallback([this] { SetSpeed(1.0f); })));
}

// ---- pack ----

MarwenCountSeaCreaturesPackController::MarwenCountSeaCreaturesPackController(
    Ref<MarwenCountSeaCreaturesPackHierarchy> hierarchy, const Ref<GameObject>& animalTemplate,
    const Ref<Platform::Transform>& place, bool isTarget, Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)),
      _transform(_hierarchy->Transform()),
      _draggableBehaviour(_hierarchy->SimpleDraggableBehaviour),
      _camera(std::move(camera)),
      _isTarget(isTarget) {
  // This is where MoveBack returns to. Without a place the pack keeps the position it has in the
  // template.
  _startPosition = place ? place->Position() : _transform->Position();
  if (_hierarchy->SortingGroup) _baseOrder = _hierarchy->SortingGroup->SortingOrder();
  _transform->SetPosition(_startPosition);
  // CreatePacks hides all packs beforehand, so this is what makes a chosen one visible.
  _hierarchy->GameObject()->SetActive(true);
  for (const auto& position : _hierarchy->AnimalPositions) {
    if (!position || !animalTemplate) continue;
    const Ref<GameObject> creature = Platform::Object::Instantiate(animalTemplate, position);
    creature->SetActive(true);
    creature->Transform()->SetLocalPosition(Vector3::Zero());
    const auto animal = creature->GetComponent<MarwenCountSeaCreaturesAnimalHierarchy>();
    if (!animal) continue;
    // The creature is owned by the pack and is disposed of with it.
    _animals.push_back(
        AddDisposable(std::make_shared<MarwenCountSeaCreaturesAnimalController>(animal)));
  }
  // The handlers capture this, so both the lasting press subscription and those of a drag in
  // progress must go when the pack is disposed of.
  AddDisposable([this] {
    _down.Dispose();
    ClearMoves();
  });
  // A pack without a draggable behaviour is still shown, but it never raises Taken or Dropped.
  if (!_draggableBehaviour) return;
  // The pack's own handler takes the place of any other.
  _draggableBehaviour->PointerDown.Clear();
  // Only the press is listened to permanently; the other phases are subscribed by
  // OnHandlePointerDown for the length of one drag.
  _down = _draggableBehaviour->PointerDown.Subscribe(
      [this](Platform::PointerEventData& data) { OnHandlePointerDown(ToWorld(data.Position())); });
}

MarwenCountSeaCreaturesPackController::~MarwenCountSeaCreaturesPackController() {
  if (!IsDisposed()) Dispose();
}

// Without a camera the screen point is passed through unchanged. Dragging uses only the difference
// between two such points, so a constant offset in them, in z for example, cancels out.
Vector3 MarwenCountSeaCreaturesPackController::ToWorld(const Platform::Vector2& screen) const {
  const Vector3 point(screen.x, screen.y, 0.0f);
  return _camera ? _camera->ScreenToWorldPoint(point) : point;
}

void MarwenCountSeaCreaturesPackController::SetOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

// Starts from a cleared list, so a second press without a release cannot move the pack twice per
// event. All three drag phases go to OnHandleDrag, since the separate begin and end handlers
// throw. The draggable behaviour must not be null here; the caller checks it.
void MarwenCountSeaCreaturesPackController::SubscribeMoves() {
  ClearMoves();
  for (auto* phase :
       {&_draggableBehaviour->BeginDrag, &_draggableBehaviour->Drag, &_draggableBehaviour->EndDrag})
    _moves.push_back(phase->Subscribe(
        [this](Platform::PointerEventData& data) { OnHandleDrag(ToWorld(data.Position())); }));
  _moves.push_back(
      _draggableBehaviour->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
        OnHandlePointerUp(Vector3(data.Position().x, data.Position().y, 0.0f), data.Dragging());
      }));
}

// Goes further than dropping the pack's own subscriptions: it empties the four events, so handlers
// added to them by others are removed as well, at the start and at the end of every drag.
void MarwenCountSeaCreaturesPackController::ClearMoves() {
  for (auto& move : _moves) move.Dispose();
  _moves.clear();
  if (!_draggableBehaviour) return;
  _draggableBehaviour->BeginDrag.Clear();
  _draggableBehaviour->Drag.Clear();
  _draggableBehaviour->EndDrag.Clear();
  _draggableBehaviour->PointerUp.Clear();
}

// A locked pack still reports the press through _pointerDown, but gets no drag subscriptions and
// therefore can be neither moved nor dropped. The lock is read only here, at the press.
void MarwenCountSeaCreaturesPackController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled) return;
  _pointerDown.Raise(position);
  if (_locked) return;
  if (_draggableBehaviour) SubscribeMoves();
  // Must be set before the first drag event, which measures its step from this point.
  _lastPosition = position;
  Taken.Raise(*this);
  SetOrder(_baseOrder + HeldOrder);
}

void MarwenCountSeaCreaturesPackController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenCountSeaCreaturesPackController.OnHandleBeginDrag");
}

void MarwenCountSeaCreaturesPackController::OnHandleEndDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenCountSeaCreaturesPackController.OnHandleEndDrag");
}

// Moves by the pointer's step and not to the pointer, so the pack keeps the offset at which it was
// grabbed. With the pack at x = 2 and the pointer going from 5 to 5.5, the pack ends at 2.5.
void MarwenCountSeaCreaturesPackController::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _dragEvent.Raise(position);
  _transform->SetPosition(_transform->Position() + (position - _lastPosition));
  _lastPosition = position;
}

void MarwenCountSeaCreaturesPackController::OnHandlePointerUp(const Vector3& position,
                                                              bool isDragging) {
  if (_isDragDisabled) return;
  _pointerUp.Raise(position, isDragging);
  // The drag ends before Dropped is raised, so the listener can start a tween on the pack without
  // further drag events pulling at it. A tap without movement raises Dropped too.
  ClearMoves();
  Dropped.Raise(*this);
}

// The pack is locked in flight so that it cannot be grabbed while the tween sets its position. Its
// sorting order lies between the resting and the held one: with a base order of 2 it flies at 7,
// while a held pack has 12.
void MarwenCountSeaCreaturesPackController::MoveBack() {
  _locked = true;
  SetOrder(_baseOrder + ReturnOrder);
  _move.SetValue(AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::Move(_transform, _startPosition, MoveBackSeconds))
          .AppendCallback([this] {
            _locked = false;
            SetOrder(_baseOrder);
          }))));
}

// Fades the pack's picture and lets the creatures jump at the same time, then raises FishReleased.
// Both flags are set before anything plays, so the controller already counts the pack as used
// during the animation.
void MarwenCountSeaCreaturesPackController::ReleaseFish(
    const std::vector<Ref<Platform::Transform>>& places) {
  _completed = true;
  _locked = true;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  // Only the alpha is written back, from its present value down to 0, which preserves the tint.
  if (const auto sprite = _hierarchy->PackSpriteRenderer)
    sequence = sequence.Append(Platform::Tweens::To(
        [sprite](float alpha) {
          Platform::Color colour = sprite->Color();
          colour.a = alpha;
          sprite->SetColor(colour);
        },
        sprite->Color().a, 0.0f, FadeSeconds));
  for (std::size_t k = 0; k < _animals.size(); ++k) {
    // A creature beyond the end of the list gets a null place and jumps where it is. CreatePacks
    // requires enough places for the largest pack in play.
    const Ref<Platform::Transform> place = k < places.size() ? places[k] : nullptr;
    // Join runs each jump alongside the fade, so the whole takes about 1.5 s and not 0.2 s plus
    // 1.5 s per creature.
    sequence = sequence.Join(_animals[k]->DoMoveToPosition(ReleaseSeconds, place));
  }
  sequence = sequence.AppendCallback([this] { FishReleased.Raise(*this); });
  _move.SetValue(AddDisposable(Platform::Tween(sequence)));
}

void MarwenCountSeaCreaturesPackController::MoveOut() {
  for (const auto& animal : _animals) animal->MoveOut();
}

Ref<GameObject> MarwenCountSeaCreaturesPackController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(
      _hierarchy->GameObject(), _transform->Position(), _transform->Rotation());
  const auto hierarchy = copy->GetComponent<MarwenCountSeaCreaturesPackHierarchy>();
  if (!hierarchy) return copy;
  // Looks at the copy's component, not the pack's, so the real pack under the ghost can still be
  // grabbed.
  if (const auto& behaviour = hierarchy->SimpleDraggableBehaviour)
    if (const auto collider = behaviour->GameObject()->GetComponent<Platform::Collider2D>())
      collider->SetEnabled(false);
  if (hierarchy->SortingGroup) hierarchy->SortingGroup->SetSortingOrder(_baseOrder + HintOrder);
  return copy;
}

// Takes a strength from 0 to 1 and scales it so that the ghost stays translucent: at 0.5 the
// picture gets alpha 0.15 and the other renderers 0.375. Inactive children are included.
void MarwenCountSeaCreaturesPackController::DoFade(const Ref<GameObject>& pack, float value) {
  if (!pack) return;
  const auto hierarchy = pack->GetComponent<MarwenCountSeaCreaturesPackHierarchy>();
  if (!hierarchy) return;
  const Ref<Platform::Renderer> picture = hierarchy->PackSpriteRenderer;
  SetRendererAlpha(picture, value * 0.3f);
  for (const auto& renderer : pack->GetComponentsInChildren<Platform::Renderer>(true))
    if (!(renderer == picture)) SetRendererAlpha(renderer, value * 0.75f);
}

// ---- controller ----

const int MarwenCountSeaCreaturesController::WaterFx = Platform::Animator::StringToHash("WaterFx");

// Throws on a template without its hierarchy or drop zone, which is why the later methods use both
// without a null check.
MarwenCountSeaCreaturesController::MarwenCountSeaCreaturesController(
    Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenCountSeaCreaturesController] No sea template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenCountSeaCreaturesHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenCountSeaCreaturesController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenCountSeaCreaturesHierarchy");
  if (!_hierarchy->DropZone)
    throw Base::InvalidOperationException("[MarwenCountSeaCreaturesController] The template " +
                                          objectTemplate->Name() + " has no drop zone");
}

MarwenCountSeaCreaturesController::~MarwenCountSeaCreaturesController() {
  if (!IsDisposed()) Dispose();
}

void MarwenCountSeaCreaturesController::OnInit() {
  // The packs come first because the hint chooses among them. The introduction is played even if
  // the template was refused.
  const bool playable = CreatePacks();
  PlayIntroConversation();
  if (!playable) {
    // Nothing to choose: the child may only pass.
    InvokeReadyToComplete();
    return;
  }
  PlayTutorial(IntroTutorialDelay);
}

// Works on lists without null entries and makes all its checks before building anything, so a
// refusal leaves _packs empty.
bool MarwenCountSeaCreaturesController::CreatePacks() {
  std::vector<Ref<MarwenCountSeaCreaturesPackHierarchy>> packs;
  for (const auto& pack : _hierarchy->Packs)
    if (pack) packs.push_back(pack);
  // Hides every pack; those that are chosen are shown again by their controllers, and the surplus
  // stays hidden.
  for (const auto& pack : packs) pack->GameObject()->SetActive(false);
  std::vector<Ref<Platform::Transform>> places;
  for (const auto& place : _hierarchy->PackPositions)
    if (place) places.push_back(place);
  std::vector<Ref<MarwenCountSeaCreaturesAnimalHierarchy>> animals;
  for (const auto& animal : _hierarchy->Animals)
    if (animal) animals.push_back(animal);
  const std::int32_t target = ActivityDescription->Target;
  // The packs are already hidden at this point, so only the creature templates remain to be
  // hidden.
  auto refuse = [this](const std::string& why) {
    LogUtil::LogError("[MarwenCountSeaCreaturesController] The template " + _object->Name() + " " +
                      why + ": it cannot be played");
    for (const auto& animal : _hierarchy->Animals)
      if (animal) animal->GameObject()->SetActive(false);
    return false;
  };
  const auto right = std::find_if(packs.begin(), packs.end(),
                                  [target](const auto& pack) { return pack->Target() == target; });
  if (right == packs.end())
    return refuse("has no pack of " + std::to_string(target) + " creatures");
  // Further packs with the target count are left out, since they would be correct answers treated
  // as mistakes.
  std::vector<Ref<MarwenCountSeaCreaturesPackHierarchy>> distractors;
  for (const auto& pack : packs)
    if (pack->Target() != target) distractors.push_back(pack);
  if (places.empty()) return refuse("has no place for a pack");
  // The right pack takes one place, so four places need at least three distractors.
  if (distractors.size() + 1 < places.size()) return refuse("has too few distractor packs");
  if (animals.size() < places.size()) return refuse("has fewer creature kinds than packs");
  // Counts only the packs that will be shown. With three places, a target of 3 and distractors of
  // 2, 5 and 7, the first two are used and the result is 5; the 7 does not matter.
  std::int32_t largest = (*right)->Target();
  for (std::size_t i = 0; i + 1 < places.size(); ++i)
    largest = std::max(largest, distractors[i]->Target());
  if (static_cast<std::int32_t>(_hierarchy->AnimalPositions.size()) < largest)
    return refuse("has fewer places in the water than creatures in a pack");
  // The places are shuffled and not the packs: index 0 remains the right pack but stands at a
  // random spot. Shuffling the kinds and taking one per index gives each pack a different kind.
  const auto spots = Shuffled(places);
  const auto kinds = Shuffled(animals);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    auto pack = AddDisposable(std::make_shared<MarwenCountSeaCreaturesPackController>(
        i == 0 ? *right : distractors[i - 1], kinds[i]->GameObject(), spots[i], i == 0,
        MarwenContext()->Camera()));
    AddDisposable(pack->Taken.Subscribe(
        [this](MarwenCountSeaCreaturesPackController& taken) { HandlePackTaken(taken); }));
    AddDisposable(pack->Dropped.Subscribe(
        [this](MarwenCountSeaCreaturesPackController& dropped) { HandlePackDropped(dropped); }));
    AddDisposable(pack->FishReleased.Subscribe(
        [this](MarwenCountSeaCreaturesPackController& emptied) { HandleFishReleased(emptied); }));
    _packs.push_back(std::move(pack));
  }
  // These are the templates, including kinds that were not used; the packs show their own copies.
  for (const auto& kind : kinds) kind->GameObject()->SetActive(false);
  return true;
}

void MarwenCountSeaCreaturesController::PlayOnce(const Ref<Platform::AudioClip>& clip) {
  if (_hierarchy->AudioSource && clip) _hierarchy->AudioSource->PlayOneShot(clip);
}

// Stays silent when there is no conversation player or no phrase to choose from.
void MarwenCountSeaCreaturesController::PlayPhrase(
    const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases) {
  if (ConversationPlayer() && !phrases.empty())
    AddDisposable(ConversationPlayer()->PlayRandom(phrases));
}

// Emptied packs are passed over, otherwise unlocking would make them draggable again.
void MarwenCountSeaCreaturesController::SetPackLocked(bool value) {
  for (const auto& pack : _packs)
    if (!pack->Completed()) pack->SetLocked(value);
}

// Any grab ends the current hint, as the child has found the gesture.
void MarwenCountSeaCreaturesController::HandlePackTaken(MarwenCountSeaCreaturesPackController&) {
  _tutorial.DisposeValue();
  PlayOnce(_hierarchy->TakePackAudioClip);
}

void MarwenCountSeaCreaturesController::HandlePackDropped(
    MarwenCountSeaCreaturesPackController& pack) {
  const Vector3 position = pack.Transform()->Position();
  // The pack's own position decides, so a pack whose pointer is over the sea can still miss it.
  if (_hierarchy->DropZone->OverlapPoint({position.x, position.y})) {
    PlayOnce(_hierarchy->PutAudioClip);
    // Holds the remaining packs until HandleFishReleased unlocks them, which it does only after a
    // wrong answer.
    SetPackLocked(true);
    pack.ReleaseFish(_hierarchy->AnimalPositions);
    return;
  }
  // Missing the sea is not counted as a mistake; the pack returns and a new hint is due in 5 s.
  pack.MoveBack();
  PlayTutorial(OutsideTutorialDelay);
}

// Judges the pack once its creatures have landed. The right answer returns early and leaves the
// packs locked, so nothing more can be dragged during the 4 s before completion.
void MarwenCountSeaCreaturesController::HandleFishReleased(
    MarwenCountSeaCreaturesPackController& pack) {
  static const MarwenCommonDescription none;
  const auto& common = MarwenDescription() ? MarwenDescription()->Common : none;
  if (pack.IsTarget()) {
    PlayOnce(_hierarchy->RightAudioClip);
    for (const auto& animal : pack.Animals()) animal->PlayAction();
    PlayHeroesAnimation(true);
    PlayPhrase(common.RightAnswers);
    InvokeReadyToComplete();
    // Registered with the controller because the delayed callback uses this.
    AddDisposable(Platform::Tweens::DelayedCall(CompleteDelay, [this] { InvokeCompleted(); }));
    return;
  }
  PlayOnce(_hierarchy->WrongAudioClip);
  if (_hierarchy->WaterAnimator) _hierarchy->WaterAnimator->SetTrigger(WaterFx);
  pack.MoveOut();
  PlayHeroesAnimation(false);
  PlayPhrase(common.WrongAnswers);
  AddMistake();
  // The wrong pack is already completed, so the new hint and the unlocking concern only the packs
  // still waiting.
  PlayTutorial(WrongTutorialDelay);
  SetPackLocked(false);
}

// Replaces the running hint, and removes it even when no new one can be shown. The pack is drawn
// at random from those not yet emptied, so the hint teaches the gesture without pointing to the
// right answer.
void MarwenCountSeaCreaturesController::PlayTutorial(float delay) {
  _tutorial.DisposeValue();
  std::vector<MarwenCountSeaCreaturesPackController*> waiting;
  for (const auto& pack : _packs)
    if (!pack->Completed()) waiting.push_back(pack.get());
  if (waiting.empty() || !_hierarchy->TutorialHand) return;
  MarwenCountSeaCreaturesPackController* pack = waiting[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(waiting.size())))];
  auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      _hierarchy->TutorialHand, TutorialRepeat, pack->Transform(),
      _hierarchy->DropZone->Transform()->Position()));
  _tutorial.SetValue(hint);
  // The three callbacks make the ghost, fade it in and fade it out. While fading out, t = 0.25
  // gives a strength of 0.75. The raw pack pointer relies on _packs, from which nothing is removed
  // here.
  hint->AppendUnderlineObject(
      [pack] {
        // The ghost starts at alpha 0, so it does not flash at full strength before the fade-in
        // begins.
        const Ref<GameObject> copy = pack->GetCopy();
        MarwenCountSeaCreaturesPackController::DoFade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float t) { MarwenCountSeaCreaturesPackController::DoFade(copy, t); },
      [](Ref<GameObject> copy, float t) {
        MarwenCountSeaCreaturesPackController::DoFade(copy, 1.0f - t);
      });
  hint->Show(delay);
}

// ---- state ----

MarwenCountSeaCreaturesState::MarwenCountSeaCreaturesState(
    Ref<MarwenCountSeaCreaturesActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenCountSeaCreaturesState::~MarwenCountSeaCreaturesState() {
  if (!IsDisposed()) Dispose();
}

// The template is picked without regard to the target number; whether it holds a matching pack is
// found out only in CreatePacks.
void MarwenCountSeaCreaturesState::Start() {
  StartEnvironment(Name);
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs, "sea template");
  _controller = StartController<MarwenCountSeaCreaturesController>(
      reference.Path(), LoadTemplate(Name, reference, "sea template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::CountSeaCreatures
