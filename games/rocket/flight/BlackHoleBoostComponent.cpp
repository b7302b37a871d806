/*
 * Takes the rocket through a black hole: it is pulled in, the screen goes dark, new lines are
 * generated, and the rocket comes out at the exit. The steps run as a chain of callbacks,
 * FlyIntoBlackHole, OnFlownIn, OnDark, OnClear and OnFlownOut, each starting the next through a
 * delay or a fade. They share a Sequence instead of the component, because the jump destroys the
 * black hole's object halfway. _isFlyingIn, _fadeImageShown and the speed modifier are common to
 * all black holes, so what one step sets a later one must release.
 */
#include <utility>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

// What the second half needs once the black hole's own object is gone.
struct BlackHoleBoostComponent::Sequence {
  Platform::Ref<ZorbitFlightInformer> Informer;
  Platform::Ref<Platform::Transform> Rocket;
  // Temporary parent of the rocket: the tween moves the helper while the animator works on the
  // rocket itself.
  Platform::Ref<Platform::GameObject> Helper;
  Platform::Ref<ZorbitFlightObjectComponent> Object;
  // World position before the pull; OnDark puts the helper back here.
  Platform::Vector3 HelperPosition;
  Platform::Ref<Quarn::Sound::Sound> EndSound;
  // The pending delayed call, first for the flight in and later for the flight out.
  Platform::Tween Delay;
  Platform::Tween Pull;
  // Until the jump: the black hole's own object still carries the sequence.
  bool FirstHalf = true;
  bool HasExit = false;
  float ExitX = 0.0f;
};

namespace {

std::shared_ptr<Quarn::ModifiablePropertySingle> BlackHoleSpeedOf(
    const Platform::Ref<ZorbitFlightInformer>& informer) {
  if (!informer || !informer->CameraMover) return nullptr;
  return informer->CameraMover->Speed();
}

void HoldBackFlightHint(const Platform::Ref<ZorbitFlightInformer>& informer, bool value) {
  if (!informer) return;
  const auto controller = informer->Controller();
  const auto view = controller ? controller->ViewController() : nullptr;
  if (view && view->Informer()) view->Informer()->PauseShowingHand(value);
}

Platform::Ref<Platform::Animator> BlackHoleRocketAnimator(
    const Platform::Ref<Platform::Transform>& rocket) {
  return rocket ? rocket->GetComponent<Platform::Animator>() : Platform::Ref<Platform::Animator>{};
}

void ShowBlackHoleFadeImage(bool active) {
  if (const auto neighbours = FlightNeighbours()) neighbours->SetFadeImageActive(active);
}

}  // namespace

BlackHoleBoostComponent::~BlackHoleBoostComponent() = default;

// One instance for all black holes, so OnFlownOut can remove the very modifier that
// FlyIntoBlackHole added, although the component is gone by then.
const std::shared_ptr<ForcedZeroModifier>& BlackHoleBoostComponent::ZeroModifier() {
  static const auto modifier = std::make_shared<ForcedZeroModifier>();
  return modifier;
}

// A sequence stopped in its first half leaves both flags set, and as they are shared they would
// carry over to other black holes: _isFlyingIn would keep CanStart false.
void BlackHoleBoostComponent::ResetShared() {
  _isFlyingIn = false;
  if (std::exchange(_fadeImageShown, false)) ShowBlackHoleFadeImage(false);
}

bool BlackHoleBoostComponent::CanStart() const {
  return _flightInformer && !_flightInformer->IsFlightPausedByCollision() && !_isFlyingIn;
}

void BlackHoleBoostComponent::OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) {
  if (_started || !IsRocket(other)) return;
  // Remembers a hit that cannot start yet, for instance while a collision pauses the flight;
  // Update starts it as soon as CanStart allows.
  _isCollided = true;
  if (!CanStart()) return;
  _isCollided = false;
  FlyIntoBlackHole();
}

void BlackHoleBoostComponent::Update() {
  if (!_isCollided || _started || !CanStart()) return;
  _isCollided = false;
  FlyIntoBlackHole();
}

void BlackHoleBoostComponent::FlyIntoBlackHole() {
  // Blocks this black hole for good, while _isFlyingIn blocks the others only until OnDark. Both
  // callers have passed CanStart, so _flightInformer is not null here.
  _started = true;
  PlayTutorialMessageIfNeeded();
  _isFlyingIn = true;
  // Stays on the camera mover's speed until OnFlownOut removes it.
  if (const auto speed = BlackHoleSpeedOf(_flightInformer)) speed->AddModifier(ZeroModifier());
  _fadeImageShown = true;
  ShowBlackHoleFadeImage(true);
  _flightInformer->ClearRocketMovement();
  HoldBackFlightHint(_flightInformer, true);

  auto sequence = std::make_shared<Sequence>();
  _sequence = sequence;
  sequence->Informer = _flightInformer;
  sequence->Object = _objectComponent;
  sequence->EndSound = _endSound;
  sequence->Rocket = _flightInformer->RocketTransform
                         ? _flightInformer->RocketTransform
                         : (_rocketComponent ? _rocketComponent->Transform()
                                             : Platform::Ref<Platform::Transform>{});
  if (const auto& rocket = sequence->Rocket) {
    auto helper = Platform::GameObject::Create(HelperName);
    const auto helperTransform = helper->Transform();
    helperTransform->SetParent(rocket->Parent(), false);
    helperTransform->SetPosition(rocket->Position());
    Platform::Vector3 local = helperTransform->LocalPosition();
    // The helper keeps only the rocket's x. With an unrotated, unscaled parent at the origin and
    // the rocket at (2, -3, 0), the helper sits at (2, 0, 0) and the rocket hangs at local y -3.
    local.y = 0.0f;
    local.z = 0.0f;
    helperTransform->SetLocalPosition(local);
    rocket->SetParent(helperTransform, true);
    if (const auto animator = BlackHoleRocketAnimator(rocket)) {
      animator->SetTrigger("FlyIn");
      animator->SetEnabled(true);
    }
    sequence->Helper = helper;
    sequence->HelperPosition = helperTransform->Position();
    // Moving the helper by the distance from rocket to hole brings the rocket onto the hole. With
    // the rocket at (2, -3, 0) and the hole at (2, 5, 0) the offset is (0, 8, 0): the helper goes
    // from (2, 0, 0) to (2, 8, 0) and carries the rocket to (2, 5, 0).
    const Platform::Vector3 offset = Transform()->Position() - rocket->Position();
    sequence->Pull =
        Platform::Tweens::Move(helperTransform, sequence->HelperPosition + offset, FlyInDuration);
  }
  if (_startSound) Quarn::Sound::SoundUtil::PlayInstance(_startSound);
  // The callback captures the sequence and not this, so the later steps never touch a destroyed
  // component.
  sequence->Delay = Platform::Tweens::DelayedCall(
      FlyInDuration, [sequence] { OnFlownIn(sequence); }, false);
}

void BlackHoleBoostComponent::OnFlownIn(const std::shared_ptr<Sequence>& sequence) {
  sequence->Delay = {};
  const auto neighbours = FlightNeighbours();
  // Without the fade service the jump happens at once; otherwise the chain would stop here with
  // the speed modifier still on.
  if (!neighbours) {
    OnDark(sequence);
    return;
  }
  neighbours->FadeInAll([sequence] { OnDark(sequence); });
}

void BlackHoleBoostComponent::OnDark(const std::shared_ptr<Sequence>& sequence) {
  const auto& informer = sequence->Informer;
  if (!informer) return;  // the flight went meanwhile
  // Must come before the new pattern is generated, which can destroy the black hole's object: from
  // here on OnDestroy leaves Delay alone, and OnClear needs it for the flight out.
  sequence->FirstHalf = false;
  // The pull is stopped first, so that it cannot move the helper again after it is put back.
  sequence->Pull.Kill();
  if (sequence->Helper) {
    sequence->Helper->Transform()->SetPosition(sequence->HelperPosition);
  }
  const auto controller = informer->Controller();
  const GeneratedLine* line =
      sequence->Object ? informer->GetLineForObject(sequence->Object) : nullptr;
  if (controller && line) controller->GeneratePatternFromLine(*line, JumpYDelta, true);
  // The new lines' black holes are exits only.
  for (const auto& generated : informer->GeneratedLines()) {
    for (const auto& object : generated->Objects) {
      if (!object) continue;
      const auto blackHole = object->GetComponent<BlackHoleBoostComponent>();
      if (!blackHole) continue;
      // The exit is the first black hole found on the front line; those on other lines lose their
      // component but set no exit.
      if (!sequence->HasExit && generated == informer->GeneratedLines().front()) {
        sequence->HasExit = true;
        sequence->ExitX = object->Transform()->Position().x;
      }
      // Set before the destruction, so the component cannot start a jump of its own if it is
      // called once more until then.
      blackHole->_started = true;
      Platform::Object::Destroy(blackHole);
    }
  }
  _isFlyingIn = false;
  if (sequence->HasExit && sequence->Helper) {
    const auto helper = sequence->Helper->Transform();
    Platform::Vector3 position = helper->Position();
    // Only x changes. The helper was created at the rocket's x, so an ExitX of 4 brings the rocket
    // out at about x 4.
    position.x = sequence->ExitX;
    helper->SetPosition(position);
  }
  const auto neighbours = FlightNeighbours();
  if (!neighbours) {
    OnClear(sequence);
    return;
  }
  neighbours->FadeOutAll([sequence] { OnClear(sequence); });
}

void BlackHoleBoostComponent::OnClear(const std::shared_ptr<Sequence>& sequence) {
  if (!sequence->Informer) return;
  if (const auto speed = BlackHoleSpeedOf(sequence->Informer)) speed->SetForce(0.0f);
  if (const auto animator = BlackHoleRocketAnimator(sequence->Rocket))
    animator->SetTrigger("FlyOut");
  if (sequence->EndSound) Quarn::Sound::SoundUtil::PlayInstance(sequence->EndSound);
  sequence->Delay = Platform::Tweens::DelayedCall(
      FlyOutDuration, [sequence] { OnFlownOut(sequence); }, false);
}

void BlackHoleBoostComponent::OnFlownOut(const std::shared_ptr<Sequence>& sequence) {
  sequence->Delay = {};
  const auto& informer = sequence->Informer;
  if (!informer) return;
  const auto& rocket = sequence->Rocket;
  if (const auto animator = BlackHoleRocketAnimator(rocket)) animator->SetEnabled(false);
  if (const auto& helper = sequence->Helper) {
    // The rocket has to leave the helper before the helper is destroyed, or it would be destroyed
    // along with it.
    if (rocket) rocket->SetParent(helper->Transform()->Parent(), true);
    Platform::Object::Destroy(helper);
  }
  // Hides the image only if ResetShared has not already done so.
  if (std::exchange(_fadeImageShown, false)) ShowBlackHoleFadeImage(false);
  if (const auto speed = BlackHoleSpeedOf(informer)) speed->RemoveModifier(ZeroModifier());
  // Without an exit the rocket comes out on the lane it went in from.
  informer->MoveToCurrentLine(sequence->HasExit ? informer->GetLineIndex(sequence->ExitX)
                                                : informer->CurrentRocketLineIndex());
  // Ends the hold on the hand hint that FlyIntoBlackHole began.
  HoldBackFlightHint(informer, false);
}

void BlackHoleBoostComponent::OnDestroy() {
  // In its first half the sequence stops with its object; the jump destroys the object and the
  // second half goes on without it.
  if (_sequence && _sequence->FirstHalf && _sequence->Delay.IsActive()) {
    _sequence->Delay.Kill();
    _sequence->Delay = {};
  }
  ZorbitFlightBoostComponent::OnDestroy();
}

}  // namespace Velmoor::App::Zorbit
