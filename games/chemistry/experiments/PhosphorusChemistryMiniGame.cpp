/*
 * Lets the child take a match from the box and drag its flame onto fuses, one of which Awake draws
 * at random as the right one. A tap or a drag from the box leads to OnMatchBoxClick, which clones
 * the match; the clone's drag events then run CheckFuses, and a lit fuse or a release ends in
 * MatchThrow. _matchClone holds the one match in play, and a fuse's inactive collider object is
 * the only record that it has burnt. Lighting the right fuse blocks new matches and schedules the
 * FlyDown trigger.
 */
#include "games/chemistry/experiments/PhosphorusChemistryMiniGame.h"

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/pools/IPool.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/chemistry/experiments/ChemistryExperimentCamera.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry {

using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::BaseDraggableObject;
using Velmoor::Lib::Util::DraggableObject;
using Velmoor::Lib::Util::IsPrimaryPointer;
using Velmoor::Onboarding::Tutorial;

namespace {

// An active collider object means the fuse has not been lit. CheckFuses, the hints and
// RightFuseBurns all rely on this instead of a separate flag.
bool ColliderLive(const PhosphorusChemistryMiniGame::WireDescriptor& wire) {
  return wire._collider && wire._collider->GameObject()->ActiveSelf();
}

}  // namespace

const PhosphorusChemistryMiniGame::WireDescriptor* PhosphorusChemistryMiniGame::PhosphorDescriptor()
    const noexcept {
  // The index is checked here so that callers get null, not a bad element, when no fuse was drawn.
  if (_phosphorIndex < 0 || _phosphorIndex >= static_cast<int>(_wireDescriptors.size()))
    return nullptr;
  return &_wireDescriptors[static_cast<std::size_t>(_phosphorIndex)];
}

void PhosphorusChemistryMiniGame::Awake() {
  _camera = ChemistryCameraOf(*this);
  if (_charCollider) _charCollider->GameObject()->SetActive(false);
  if (_match) _match->GameObject()->SetActive(false);
  if (_wireDescriptors.empty()) {
    Quarn::LogUtil::LogError(*this, "The phosphorus experiment has no fuses");
  } else {
    _phosphorIndex = Platform::Random::Range(0, static_cast<int>(_wireDescriptors.size()));
    // The animator counts from 1: with three fuses the index is 0 to 2 and the parameter 1 to 3.
    if (_animator) _animator->SetInteger(RocketNumber, _phosphorIndex + 1);
  }
  if (_hand) _hand->SetActive(false);
  if (_arrowHand) _arrowHand->Hide();
  StartCoroutine(ProcessTutorial());
}

bool PhosphorusChemistryMiniGame::RightFuseBurns() const {
  const WireDescriptor* right = PhosphorDescriptor();
  // Having no right fuse counts as burnt, so the first hint stage ends instead of waiting for a
  // fuse that does not exist.
  return !right || !ColliderLive(*right);
}

void PhosphorusChemistryMiniGame::OnMatchBoxClick() {
  // One match at a time, and none once the right fuse is lit.
  if (_matchClone || _canNotLightUpMatch) return;
  if (!_match) {
    Quarn::LogUtil::LogError(*this, "The phosphorus experiment has no match");
    return;
  }
  _matchClone = Quarn::Engine::EngineUtil::Clone(_match, _match->Transform()->Parent(), false);
  // The template has been off since Awake, so the copy is switched on explicitly.
  _matchClone->GameObject()->SetActive(true);
  _flamePoint = _matchClone->Transform()->Find(FlamePoint);
  // Without a flame child the match's own position is used, so fuses can still be lit.
  if (!_flamePoint) _flamePoint = _matchClone->Transform();
  _onMatchFireOnEvent.Invoke();
  if (_matchBoxAnimator) _matchBoxAnimator->SetTrigger(TapTrigger);
  if (const auto fired = _matchClone->Transform()->Find(FiredStick))
    fired->GameObject()->SetActive(true);
  if (const auto animator = _matchClone->GetComponentInChildren<Platform::Animator>())
    animator->SetFloat(FlameIntensity, 1.0f);
  const Platform::Ref<PhosphorusChemistryMiniGame> self(this);
  // Subscriptions belong to this one clone; MatchThrow clears them, and the next match gets its
  // own.
  _matchClone->Drag().Subscribe([self](BaseDraggableObject& match) {
    if (self) self->CheckFuses(match);
  });
  _matchClone->EndDrag().Subscribe([self](BaseDraggableObject& match) {
    if (self) self->MatchThrow(match);
  });
}

void PhosphorusChemistryMiniGame::CheckFuses(BaseDraggableObject& match) {
  // The flame point is valid only for the current clone; a different draggable is tested at its
  // own position.
  const Platform::Ref<Platform::Transform> flame =
      (_matchClone && &match == &*_matchClone && _flamePoint) ? _flamePoint : match.Transform();
  const Platform::Vector3 point = flame->Position();
  for (std::size_t i = 0; i < _wireDescriptors.size(); ++i) {
    const WireDescriptor& wire = _wireDescriptors[i];
    if (!ColliderLive(wire) || !wire._collider->OverlapPoint({point.x, point.y})) continue;
    // Switched off first: this marks the fuse as burnt, keeps it from being lit again and, for the
    // right fuse, ends the first hint stage.
    wire._collider->GameObject()->SetActive(false);
    match.ClearDragCallback();
    if (_animator) _animator->SetTrigger(wire._triggerName);
    _onWickFireOnEvent.Invoke();
    // A wrong fuse still uses up the match, but the box stays open for another try.
    if (static_cast<int>(i) == _phosphorIndex) {
      _canNotLightUpMatch = true;
      const Platform::Ref<PhosphorusChemistryMiniGame> self(this);
      _flyDownTween = Platform::Tweens::DelayedCall(_charJumpOutDelay, [self] {
        if (self && self->_animator) self->_animator->SetTrigger(FlyDown);
      });
    }
    MatchThrow(match);
    // A match lights at most one fuse; where two overlap, the one earlier in the list wins.
    return;
  }
}

void PhosphorusChemistryMiniGame::MatchThrow(BaseDraggableObject& match) {
  // Holds the match through this method, since _matchClone is cleared at the end.
  const Platform::Ref<BaseDraggableObject> thrown(&match);
  if (!thrown) return;
  // Its own end of drag comes back here when it is switched off: only one throw per match.
  thrown->ClearCallbacks();
  thrown->SetEnabled(false);
  if (const auto animator = thrown->GetComponentInChildren<Platform::Animator>())
    animator->SetFloat(FlameIntensity, 0.0f);
  if (const auto source = thrown->GetComponentInChildren<Platform::AudioSource>(true))
    source->Stop();
  _onMatchFireOffEvent.Invoke();
  const auto transform = thrown->Transform();
  const auto object = thrown->GameObject();
  _matchThrowTween =
      Platform::Tweens::MoveY(transform, transform->Position().y - MatchFall, MatchFallDuration)
          .SetEase(Platform::Ease::InQuad)
          .OnComplete([object] {
            // The object is captured by itself, so the fall can finish without reading this
            // component's state.
            if (object) Platform::Object::Destroy(object);
          });
  // Cleared at once and not when the fall ends, so a new match can be taken while the old one is
  // still dropping.
  if (_matchClone && &*_matchClone == &match) {
    _matchClone = nullptr;
    _flamePoint = nullptr;
  }
}

bool PhosphorusChemistryMiniGame::OverBox(const Platform::PointerEventData& data) const {
  const auto over = data.PointerCurrentRaycast().gameObject;
  // Case matters: an object named "WireCollider" is not the box, while "Box" or "collider" passes.
  // Hitting nothing counts as not over the box.
  return over && over->Name().find("Collider") == std::string::npos;
}

// A press alone does nothing; release and drag decide between a tap on the box and pulling out a
// match.
void PhosphorusChemistryMiniGame::OnPointerDown(Platform::PointerEventData&) {}

void PhosphorusChemistryMiniGame::OnPointerUp(Platform::PointerEventData& data) {
  if (data.PointerId() > 0) return;
  // A release that ends a pull from the box is handed to the match, if it is still there, and
  // never treated as a tap, which would light another match.
  if (_createdInDrag) {
    _createdInDrag = false;
    if (_matchClone) _matchClone->OnPointerUp(data);
    return;
  }
  if (OverBox(data)) OnMatchBoxClick();
}

void PhosphorusChemistryMiniGame::OnDrag(Platform::PointerEventData& data) {
  if (data.PointerId() > 0 || _canNotLightUpMatch) return;
  if (!_matchClone) {
    // The flag stays set until the finger lifts, so when a match burns out in mid-drag the same
    // drag cannot produce a second one.
    if (_createdInDrag || !OverBox(data)) return;
    _createdInDrag = true;
    OnMatchBoxClick();
    if (!_matchClone) return;
    if (!_camera) _camera = PointerCamera(*this, data);
    if (_camera) {
      const Platform::Vector2 screen = data.Position();
      const Platform::Vector3 world = _camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
      const auto transform = _matchClone->Transform();
      // Puts the new match under the finger while keeping its own depth.
      transform->SetPosition({world.x, world.y, transform->Position().z});
    }
  }
  // The new match follows the same finger from the box, without a new touch.
  const Platform::Ref<DraggableObject> match = _matchClone;
  // The match never received the press that began on the box, so that press is passed on before
  // its first drag.
  if (!match->Dragging()) match->OnPointerDown(data);
  // This can run CheckFuses, which may throw the match and clear _matchClone; the local reference
  // stays usable through the call.
  if (match) match->OnDrag(data);
}

void PhosphorusChemistryMiniGame::OnToFastDrag() {
  if (_notSoFast) Quarn::Sound::SoundUtil::PlayInstance(_notSoFast, {}, 0.0f, std::nullopt, 1.0f);
}

void PhosphorusChemistryMiniGame::OnPhosphorusClick() {
  _elementClicked = true;
  if (_charCollider) _charCollider->GameObject()->SetActive(false);
  if (_animator) _animator->SetTrigger(Catch);
}

void PhosphorusChemistryMiniGame::OnPetard1Click() {
  if (_petardBangSound) Quarn::Sound::SoundPlayer::PlayInstance(_petardBangSound);
  if (_animator) _animator->SetTrigger(Petard1);
}

void PhosphorusChemistryMiniGame::OnPetard2Click() {
  if (_petardBangSound) Quarn::Sound::SoundPlayer::PlayInstance(_petardBangSound);
  if (_animator) _animator->SetTrigger(Petard2);
}

void PhosphorusChemistryMiniGame::ShowFuseHint() {
  if (!_arrowHand || !_matchBoxAnimator) return;
  std::vector<const WireDescriptor*> wires;
  for (const WireDescriptor& wire : _wireDescriptors) wires.push_back(&wire);
  // Picks among the unburnt fuses, not only the right one, so the arrow does not give the answer
  // away. Null means there is none left to point at.
  const WireDescriptor* target = Quarn::Collections::ArrayExt::RandomExcept(
      wires, [](const WireDescriptor* wire) { return !ColliderLive(*wire); });
  if (!target) return;
  _arrowHand->Init(_matchBoxAnimator->Transform(), target->_collider->Transform(), ArrowMoveTime,
                   ArrowHideTime);
  _arrowHand->Show();
}

Platform::Routine PhosphorusChemistryMiniGame::ProcessTutorial() {
  const Platform::Ref<PhosphorusChemistryMiniGame> self(this);
  // Having a match in play counts as activity, so the arrow is meant for a child who has not taken
  // one. The stage ends with the right fuse, whatever became of the others.
  auto fuses = Tutorial::WaitInactivity(
      FuseHintDelay, [self] { return self && self->_matchClone; },
      [self] {
        if (self) self->ShowFuseHint();
      },
      [self] {
        if (self && self->_arrowHand) self->_arrowHand->Hide();
      },
      [self] { return !self || self->RightFuseBurns(); });
  co_await std::move(fuses);
  // Starts only after the right fuse has burnt; no activity test is given, and the tap on the
  // element ends it.
  auto element = Tutorial::WaitInactivity(
      CatchHintDelay, {},
      [self] {
        if (self && self->_hand) self->_hand->SetActive(true);
      },
      [self] {
        if (self && self->_hand) self->_hand->SetActive(false);
      },
      [self] { return !self || self->_elementClicked; });
  co_await std::move(element);
}

void PhosphorusChemistryMiniGame::OnDestroy() {
  // Stops the falling match and the delayed FlyDown when the component goes away.
  TweenUtil::KillAndClear(_matchThrowTween);
  TweenUtil::KillAndClear(_flyDownTween);
}

}  // namespace Velmoor::App::Chemistry
