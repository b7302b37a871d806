/*
 * Runs a puzzle in two phases: parts are dragged to stored places, then the whole is dragged
 * vertically through numbered stages. Parts handle their own dragging and report a snap through
 * _targetReached, while PartAdded counts arrivals. Events from the child handles pass through
 * HandleDrag into Move, which clamps the height, carries the element and takes stage 1 to 2;
 * Update takes stage 0 to 1 as the stream advances. Both use SetStage, so the stored stage and the
 * animator's integer change together. ProcessTutorial watches the same state to decide which hint
 * is due.
 */
#include "games/chemistry/experiments/ChemistryMagnet.h"

#include <cmath>
#include <vector>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/pools/IPool.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/experiments/ChemistryExperimentCamera.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry {

using Quarn::Engine::TweenUtil;
using Velmoor::Onboarding::Tutorial;

namespace {

// The pointer's movement of this event in world space, at depth 0.
Platform::Vector3 WorldDelta(const Platform::Camera& camera,
                             const Platform::PointerEventData& data) {
  // Both end points are converted and then subtracted, because converting the delta alone would
  // mix in the camera's own position. With an orthographic camera showing 100 pixels per unit, a
  // delta of 50 pixels gives 0.5 units.
  const Platform::Vector2 now = data.Position(), before = now - data.Delta();
  return camera.ScreenToWorldPoint({now.x, now.y, 0.0f}) -
         camera.ScreenToWorldPoint({before.x, before.y, 0.0f});
}

// A transform counts as its own ancestor here, so LocalPlaceOf also works when one of its two
// transforms contains the other.
bool IsAncestor(const Platform::Ref<Platform::Transform>& ancestor,
                const Platform::Ref<Platform::Transform>& of) {
  for (auto t = of; t; t = t->Parent())
    if (t == ancestor) return true;
  return false;
}

// Where `target` stands, in the local space of `space`, through the local transforms up to their
// common parent. The experiment may still fly in at scale 0 when a part starts, so the world
// (and its inverse) says nothing yet about places inside it.
Platform::Vector3 LocalPlaceOf(const Platform::Ref<Platform::Transform>& target,
                               const Platform::Ref<Platform::Transform>& space) {
  // Climbs from the space until it meets a transform that also holds the target. If there is none,
  // common ends up null and both walks below run to their roots.
  Platform::Ref<Platform::Transform> common = space;
  while (common && !IsAncestor(common, target)) common = common->Parent();
  // Starts at the target's own origin and moves outwards, applying scale, then rotation, then
  // position at each level. A target at x = 1 in a parent with scale 2 and position x = 3, without
  // rotation, comes to 3 + 2 * 1 = 5.
  Platform::Vector3 point;
  for (auto t = target; t && t != common; t = t->Parent())
    point =
        t->LocalPosition() + t->LocalRotation() * Platform::Vector3::Scale(t->LocalScale(), point);
  // Collected from the inside out and walked in reverse, since the outermost transform has to be
  // undone first.
  std::vector<Platform::Ref<Platform::Transform>> down;
  for (auto t = space; t && t != common; t = t->Parent()) down.push_back(t);
  for (auto it = down.rbegin(); it != down.rend(); ++it) {
    const Platform::Vector3 scale = (*it)->LocalScale();
    const Platform::Vector3 turned =
        Platform::Quaternion::Inverse((*it)->LocalRotation()) * (point - (*it)->LocalPosition());
    // Undoes one level in the opposite order: position, rotation, scale. A point at x = 5 seen
    // from a space at x = 1 with scale 2 becomes (5 - 1) / 2 = 2. An axis with scale 0 yields 0
    // instead of a division by zero.
    point = {scale.x != 0.0f ? turned.x / scale.x : 0.0f,
             scale.y != 0.0f ? turned.y / scale.y : 0.0f,
             scale.z != 0.0f ? turned.z / scale.z : 0.0f};
  }
  return point;
}

}  // namespace

// ---- a part -------------------------------------------------------------------------------------

void ChemistryMagnetPart::Start() {
  const auto transform = Transform();
  // The place laid out in the asset is the goal, so it has to be read before the part is moved to
  // its waiting position.
  _targetPosition = transform->LocalPosition();
  if (_startTransform)
    transform->SetLocalPosition(LocalPlaceOf(_startTransform, transform->Parent()));
  // Read back after the move, so a failed drop returns to the waiting place, or to the laid-out
  // place when there is no _startTransform.
  _startPosition = transform->LocalPosition();
  _hintAnimator = GetComponent<Platform::Animator>();
  const Platform::Ref<ChemistryMagnetPart> self(this);
  _delayHintShow = Platform::Tweens::DelayedCall(_hintDelay, [self] {
    if (self && self->_hintAnimator) self->_hintAnimator->SetBool(HintBool, true);
  });
}

void ChemistryMagnetPart::OnPointerDown(Platform::PointerEventData& data) {
  data.SetUseDragThreshold(false);
}

void ChemistryMagnetPart::OnBeginDrag(Platform::PointerEventData& data) {
  if (!Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  _isDragging = true;
  // Looked up once per drag; MoveByPointer uses the same camera until the next drag begins.
  _camera = PointerCamera(*this, data);
  // A grab while the part glides home takes it where it is.
  TweenUtil::KillAndClear(_returnTween);
  MoveByPointer(data);
  if (_delayHintShow) {
    // Clearing the handle means later drags skip this block and leave the animator alone.
    TweenUtil::KillAndClear(_delayHintShow);
    if (_hintAnimator) _hintAnimator->SetBool(HintBool, false);
  }
  // Has to be paired with the lowering in OnEndDrag, or the part would climb by another 100 with
  // each drag.
  RaiseSorting(DragSortingRaise);
}

void ChemistryMagnetPart::OnDrag(Platform::PointerEventData& data) {
  // The flag rejects events of a gesture whose beginning was refused.
  if (!_isDragging || !Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  MoveByPointer(data);
}

void ChemistryMagnetPart::OnEndDrag(Platform::PointerEventData& data) {
  if (!_isDragging || !Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  _isDragging = false;
  // The last movement is applied before the distance is measured, so the part is judged where it
  // was released.
  MoveByPointer(data);
  const auto transform = Transform();
  // Both positions are local, so _mistakeArea is measured in the parent's units. With the default
  // 0.3, a release at 0.25 snaps and one at exactly 0.3 glides back.
  if ((_targetPosition - transform->LocalPosition()).Magnitude() < _mistakeArea &&
      _isAllowPlacing) {
    // Using up the permission also takes this part out of the tutorial's choice of parts to point
    // at.
    _isAllowPlacing = false;
    transform->SetLocalPosition(_targetPosition);
    // Invoked after the snap, so listeners find the part already in its place.
    _targetReached.Invoke();
    // A placed part takes no more pointer events and cannot be pulled out again.
    SetEnabled(false);
  } else {
    _returnTween = Platform::Tweens::LocalMove(transform, _startPosition, ReturnDuration);
  }
  RaiseSorting(-DragSortingRaise);
}

void ChemistryMagnetPart::MoveByPointer(const Platform::PointerEventData& data) {
  if (!_camera) {
    Quarn::LogUtil::LogError(*this, "A magnet part has no camera for the pointer");
    return;
  }
  const auto transform = Transform();
  // Adding the movement, instead of jumping to the pointer, keeps the part held at the point where
  // it was grabbed.
  transform->SetPosition(transform->Position() + WorldDelta(*_camera, data));
}

void ChemistryMagnetPart::RaiseSorting(int by) {
  // Adding an offset keeps the order among the part's own sprites: 3 and 5 become 103 and 105.
  // Inactive children are included, so one switched on or off during the drag still gets both the
  // raise and the lowering.
  for (const auto& renderer : GetComponentsInChildren<Platform::SpriteRenderer>(true))
    renderer->SetSortingOrder(renderer->SortingOrder() + by);
}

void ChemistryMagnetPart::OnDestroy() {
  TweenUtil::KillAndClear(_delayHintShow);
  TweenUtil::KillAndClear(_returnTween);
}

// ---- the magnet ---------------------------------------------------------------------------------

void ChemistryMagnet::Start() {
  if (_hand) _hand->SetActive(false);
  if (_arrowHand) _arrowHand->Hide();
  const Platform::Ref<ChemistryMagnet> self(this);
  // Inactive handles are included, so a handle that appears later is already connected.
  for (const auto& handle :
       GetComponentsInChildren<Velmoor::Lib::Util::SimpleDraggableBehaviour>(true)) {
    // One forwarder serves begin, drag and end, because the events at both ends of a gesture can
    // carry movement too.
    const auto forward = [self](Platform::PointerEventData& data) {
      if (self) self->HandleDrag(data);
    };
    _dragSubscriptions.push_back(handle->BeginDrag.Subscribe(forward));
    _dragSubscriptions.push_back(handle->Drag.Subscribe(forward));
    _dragSubscriptions.push_back(handle->EndDrag.Subscribe(forward));
  }
  // The search starts at the parent, so parts standing beside the magnet are found as well.
  if (const auto parent = Transform()->Parent())
    _magnetParts = parent->GetComponentsInChildren<ChemistryMagnetPart>();
  if (_attractValues.size() < 2)
    Quarn::LogUtil::LogError(*this, "The magnet has fewer than two working heights");
}

// Infinity leaves an infinite distance to any height, so the range tests in Move and Update fail
// without a check of their own.
float ChemistryMagnet::AttractValue(std::size_t index) const {
  // Without its working heights the magnet only moves: no height is ever reached.
  return index < _attractValues.size() ? _attractValues[index] : Platform::Mathf::Infinity;
}

void ChemistryMagnet::PartAdded() {
  _partAddedCount += 1;
  // Equality makes this fire once: calls one and two return, the third goes on, and a fourth would
  // return again.
  if (_partAddedCount != PartsCount) return;
  _allPartsAdded.Invoke();
  for (const auto& system : _magnetParticleSystems)
    if (system) system->Play();
}

void ChemistryMagnet::OnJumpedInPile() {
  // One hint routine per experiment, even if the asset calls this again.
  if (_tutorialStarted) return;
  _tutorialStarted = true;
  StartCoroutine(ProcessTutorial());
}

// Fixed steps go through Move, so they get the same limits, sound and stage test as a drag.
void ChemistryMagnet::MoveUp() { Move(_stepValue); }
void ChemistryMagnet::MoveDown() { Move(-_stepValue); }

void ChemistryMagnet::HandleDrag(Platform::PointerEventData& data) {
  if (!Velmoor::Lib::Util::IsPrimaryPointer(data)) return;
  const auto camera = PointerCamera(*this, data);
  if (!camera) {
    Quarn::LogUtil::LogError(*this, "The magnet has no camera for the pointer");
    return;
  }
  Platform::Vector3 delta = WorldDelta(*camera, data);
  // Move works on the local height, so the world movement is converted first: under a parent
  // scaled by 2, one world unit becomes 0.5. Sideways movement is then dropped by passing on y
  // alone.
  if (const auto parent = Transform()->Parent()) delta = parent->InverseTransformVector(delta);
  Move(delta.y);
}

void ChemistryMagnet::Move(float dy) {
  const auto transform = Transform();
  Platform::Vector3 local = transform->LocalPosition();
  const float before = local.y;
  // The element below follows the distance really travelled, not dy. From 4.9 with a step of 0.3
  // and a limit of 5.0, both move by 0.1, so they stay together at the ends of the range.
  const float after = Platform::Mathf::Clamp(before + dy, _minValue, _maxValue);
  local.y = after;
  transform->SetLocalPosition(local);
  // Holds for stages 1 and 2 alike: the element keeps following after it has been pulled free.
  if (_currentAttrackValueIndex >= 1 && _elementAnimator) {
    const auto element = _elementAnimator->Transform();
    Platform::Vector3 at = element->LocalPosition();
    at.y += after - before;
    element->SetLocalPosition(at);
  }
  // Tested only from stage 1, so passing the second height while the stream is still unfinished
  // changes nothing.
  if (_currentAttrackValueIndex == 1 && std::fabs(after - AttractValue(1)) < _attractRange)
    SetStage(2);
  if (_magnetMoveAudioSource) {
    if (!_magnetMoveAudioSource->IsPlaying()) _magnetMoveAudioSource->Play();
    // The running fade is stopped before the volume is set, otherwise it would go on pulling it
    // down. Each move starts a new fade, so the sound stays up during a steady drag and dies 0.1 s
    // after the last move.
    TweenUtil::KillAndClear(_movePlaySequence);
    _magnetMoveAudioSource->SetVolume(1.0f);
    const Platform::Ref<Platform::AudioSource> source = _magnetMoveAudioSource;
    _movePlaySequence = Platform::Tweens::ToTarget(
        source, [source] { return source->Volume(); },
        [source](float volume) { source->SetVolume(volume); }, 0.0f, SoundFade);
  }
}

void ChemistryMagnet::SetStage(std::int32_t stage) {
  _currentAttrackValueIndex = stage;
  if (_elementAnimator) _elementAnimator->SetInteger(StateInt, stage);
}

void ChemistryMagnet::StopStream() {
  // _relativeOffset is left alone, which is what lets an interrupted stream continue from where it
  // was.
  if (_hiddenFePs) _hiddenFePs->Stop();
  if (_hiddenFeAudioSource) {
    _hiddenFeAudioSource->SetVolume(0.0f);
    _hiddenFeAudioSource->Stop();
  }
}

void ChemistryMagnet::Update() {
  // From stage 1 on the stream is over and the magnet needs no work per frame.
  if (_currentAttrackValueIndex != 0) return;
  const float y = Transform()->LocalPosition().y;
  // Emitting, not playing: a stopped stream still plays until its last particles die.
  const bool streamPlays = _hiddenFePs && _hiddenFePs->IsEmitting();
  // The edge counts as outside: with a range of 1.0, a height exactly 1.0 away stops the stream.
  if (std::fabs(y - AttractValue(0)) >= _attractRange) {
    if (streamPlays) StopStream();
    return;
  }
  if (!streamPlays) {
    if (_hiddenFePs) _hiddenFePs->Play();
    if (_hiddenFeAudioSource) {
      _hiddenFeAudioSource->SetVolume(1.0f);
      _hiddenFeAudioSource->Play();
    }
  }
  // The speed is a share of the path per second. At 0.5 a frame of 0.02 s adds 0.01, so the stream
  // needs two seconds within range in total. At the default of 0 it makes no progress.
  _relativeOffset =
      Platform::Mathf::Clamp01(_relativeOffset + _hiddenFePsSpeed * Platform::Time::DeltaTime());
  if (_hiddenFePs && _startHiddenFePs && _endHiddenFePs) {
    // The ends are read anew in each frame, so the path stays right if they move with the scene.
    const Platform::Vector3 from = _startHiddenFePs->Position(), to = _endHiddenFePs->Position();
    _hiddenFePs->Transform()->SetPosition(from + (to - from) * _relativeOffset);
  }
  // The threshold just below 1 allows for rounding. The stream is stopped here because Update
  // returns at once from stage 1 on and would not stop it later.
  if (_relativeOffset > 0.9999f) {
    StopStream();
    SetStage(1);
  }
}

bool ChemistryMagnet::Moving() const {
  // The volume doubles as a movement marker: Move sets it to 1 and the fade brings it to 0, so the
  // magnet counts as moving until shortly after the last move.
  return _magnetMoveAudioSource && _magnetMoveAudioSource->Volume() > 0.0f;
}

void ChemistryMagnet::PointArrow(const Platform::Ref<Platform::Transform>& from,
                                 const Platform::Vector3& to) {
  if (!_arrowHand || !_arrowHandTarget || !from) return;
  // The arrow is given a transform as its goal, not a point, so one helper transform is placed
  // anew for each hint.
  _arrowHandTarget->SetPosition(to);
  _arrowHand->Init(from, _arrowHandTarget, ArrowMoveTime, ArrowHideTime);
  _arrowHand->Show();
}

void ChemistryMagnet::HideArrow() {
  if (_arrowHand) _arrowHand->Hide();
}

Platform::Routine ChemistryMagnet::ProcessTutorial() {
  const Platform::Ref<ChemistryMagnet> self(this);
  const auto hide = [self] {
    if (self) self->HideArrow();
  };
  // The four waits run strictly in turn: a later hint cannot appear before the condition of the
  // earlier one is met.
  auto assemble = Tutorial::WaitInactivity(
      HintDelay,
      [self] {
        if (!self) return false;
        for (const auto& part : self->_magnetParts)
          if (part && part->IsDragging()) return true;
        return false;
      },
      [self] {
        if (!self) return;
        // The predicate names the parts to leave out: missing ones, ones not yet allowed, and
        // placed ones, whose permission is used up. If none remains, no arrow is shown.
        const auto part = Quarn::Collections::ArrayExt::RandomExcept(
            self->_magnetParts,
            [](const Platform::Ref<ChemistryMagnetPart>& p) { return !p || !p->IsAllowPlacing(); });
        if (!part) return;
        // The place is the part's local position: seen from the part's own parent.
        const auto parent = part->Transform()->Parent();
        const Platform::Vector3 place =
            parent ? parent->TransformPoint(part->TargetPosition()) : part->TargetPosition();
        self->PointArrow(part->Transform(), place);
      },
      hide, [self] { return !self || self->_partAddedCount >= PartsCount; });
  co_await std::move(assemble);
  auto toStream = Tutorial::WaitInactivity(
      HintDelay, [self] { return self && self->Moving(); },
      [self] {
        if (!self || !self->_hiddenFePs) return;
        Platform::Vector3 to = self->Transform()->Position();
        // Only the height is taken from the stream, so the arrow runs straight up or down from the
        // magnet.
        to.y = self->_hiddenFePs->Transform()->Position().y;
        self->PointArrow(self->Transform(), to);
      },
      hide, [self] { return !self || self->_currentAttrackValueIndex >= 1; });
  co_await std::move(toStream);
  auto pullFree = Tutorial::WaitInactivity(
      HintDelay, [self] { return self && self->Moving(); },
      [self] {
        if (!self) return;
        // Up to the second working height, where the element comes free: a fixed world height
        // would point off the screen.
        Platform::Vector3 local = self->Transform()->LocalPosition();
        // Changes the height in local space and converts afterwards. From local (1, 2, 0) with
        // working heights 1 and 4 the goal is local (1, 4, 0).
        if (self->_attractValues.size() > 1) local.y = self->_attractValues[1];
        const auto parent = self->Transform()->Parent();
        self->PointArrow(self->Transform(), parent ? parent->TransformPoint(local) : local);
      },
      hide, [self] { return !self || self->_currentAttrackValueIndex >= 2; });
  co_await std::move(pullFree);
  // The last hint shows the hand in place of the arrow, and OnCatched both hides the need for it
  // and ends the wait.
  auto catchHint = Tutorial::WaitInactivity(
      HintDelay, [self] { return self && self->_isCatched; },
      [self] {
        if (self && self->_hand) self->_hand->SetActive(true);
      },
      [self] {
        if (self && self->_hand) self->_hand->SetActive(false);
      },
      [self] { return !self || self->_isCatched; });
  co_await std::move(catchHint);
}

void ChemistryMagnet::OnDestroy() {
  TweenUtil::KillAndClear(_movePlaySequence);
  // The forwarders sit in the handles' events, so they are released along with the magnet.
  for (auto& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
}

}  // namespace Velmoor::App::Chemistry
