/*
 * Runs a launch as a chain of timed steps: a tap schedules the end of the burn, which calls Fly,
 * and the flight tween then calls OnFlightStep, which turns the visual and sets off the boom.
 * _launchPoint, _boomValue and _booming carry the state between these steps. The tap also turns
 * the collider off, and only OnReset turns it on again, so a rocket is launched once between
 * resets. The constructor records the stand pose that OnReset restores, so it has to run before
 * anything moves the visual.
 */
#include "games/river_boat/rewards/FireworksReward.h"

#include <cmath>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Bamboo {

namespace {

Platform::Ref<Platform::AudioSource> SoundAt(const FireworksRewardInformer& view, std::size_t i) {
  const auto& sounds = view.ActionSounds();
  // An index past the end gives a null reference, so callers test the result and a view with fewer
  // sounds just stays silent at that step.
  return i < sounds.size() ? sounds[i] : Platform::Ref<Platform::AudioSource>();
}

void SetTrigger(const Platform::Ref<Platform::Animator>& animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void FireworksRewardInformer::OnCreated() {
  if (!_flightCurve) _flightCurve = GetComponentInChildren<Platform::BezierCurve>(true);
  if (!_rocketAnimator) _rocketAnimator = GetComponentInChildren<Platform::Animator>(true);
  const auto missing = [this](std::string_view what) {
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", what,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  };
  if (!_flightCurve) missing("BezierCurve");
  if (!_rocketAnimator) missing("Animator");
  if (!_collider2D) _collider2D = GetComponent<Platform::Collider2D>();
}

FireworksRewardController::FireworksRewardController(Platform::Ref<FireworksRewardInformer> view)
    : RewardControllerBase(std::move(view)) {
  if (!_view) return;
  if (const auto visual = _view->Visual()) {
    _standPosition = visual->LocalPosition();
    _standRotation = visual->Rotation();
  }
  _subscriptions.push_back(
      _view->Click().Subscribe([this](Platform::PointerEventData&) { OnClick(); }));
}

FireworksRewardController::~FireworksRewardController() {
  // The burn and flight callbacks capture this, so neither may outlive the controller.
  _burn.Kill();
  _flight.Kill();
  _secondBoom.Kill();
}

void FireworksRewardController::Start(const RewardControllerStartArgs& args) {
  StartArgs = args;
  OnPlay();
}

void FireworksRewardController::OnClick() {
  if (!_view || !_view->Visual()) return;
  if (const auto collider = _view->Collider()) collider->SetEnabled(false);
  _launchPoint = _view->Visual()->Position();
  SetTrigger(_view->RocketAnimator(), "Burn");
  if (const auto burn = SoundAt(*_view, 0)) burn->Play();
  _burn.Kill();
  // Kept in a field so that a reset during the burn can cancel the flight before it begins.
  _burn = Platform::Tweens::DelayedCall(BurnAnimDuration, [this] { Fly(); }, false);
}

void FireworksRewardController::Fly() {
  if (!_view || !_view->Visual()) return;
  if (const auto burn = SoundAt(*_view, 0)) burn->Stop();
  if (const auto fly = SoundAt(*_view, 1)) fly->Play();
  SetTrigger(_view->RocketAnimator(), "Fly");
  const Platform::Ref<Platform::BezierCurve> curve = _view->FlightCurve();
  // Without a curve the rocket stays where it is and never booms, as the boom is set off by the
  // flight's steps.
  if (!curve) return;
  curve->SetDirty();
  const float length = curve->Length();
  const float duration = _view->FlightSpeed() > 0.0f ? length / _view->FlightSpeed() : 0.0f;
  // The flight value from which the boom starts: a 5 s flight gives 1 - 0.5 / 5 = 0.9. A flight
  // shorter than 0.5 s gives a negative number and a zero duration gives 0, so the boom then comes
  // with the first step.
  _boomValue = duration > 0.0f ? 1.0f - BoomAnimDuration / duration : 0.0f;
  _flight.Kill();
  _flight = Common::AppTweens::TweenFireworks(_view->Visual(), curve, duration,
                                              _view->SpeedEaseing(),
                                              [this](float value) { OnFlightStep(value); });
}

void FireworksRewardController::OnFlightStep(float value) {
  const Platform::Ref<Platform::Transform> visual = _view ? _view->Visual() : nullptr;
  if (!visual) return;
  Platform::Vector3 direction = visual->Position() - _launchPoint;
  const float length = direction.Magnitude();
  direction = length > 0.00001f ? direction / length : Platform::Vector3::Zero();
  // The angle follows the line from the launch point to the rocket, not the curve's tangent. Atan2
  // measures from the x axis, and 90 degrees come off because the unrotated rocket points up:
  // flying straight up gives 90 - 90 = 0, flying right gives 0 - 90 = -90.
  const float angle =
      Platform::Mathf::Atan2(direction.y, direction.x) * Platform::Mathf::Rad2Deg - 90.0f;
  visual->SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle));
  // _booming lets the boom through once per launch; later steps still turn the rocket above, up to
  // the end of the flight.
  if (_booming || value < _boomValue) return;
  _booming = true;
  if (const auto particles = _view->BoomParticles()) particles->Play();
  SetTrigger(_view->RocketAnimator(), "Boom");
  if (const auto boom = SoundAt(*_view, 2)) {
    // PlayOneShot mixes the clip in, so the second boom 0.15 s later does not cut off the first.
    boom->PlayOneShot(boom->Clip());
    _secondBoom.Kill();
    _secondBoom = Platform::Tweens::DelayedCall(
        0.15f,
        [boom] {
          // Holds the audio source and not the controller, and tests it again, as it may be gone
          // after the delay.
          if (boom) boom->PlayOneShot(boom->Clip());
        },
        false);
  }
}

void FireworksRewardController::OnReset() {
  RewardControllerBase::OnReset();
  // Both tweens go before the visual is moved: a pending burn would launch the rocket again, and a
  // running flight would pull it off the stand.
  _burn.Kill();
  _flight.Kill();
  if (!_view) return;
  if (const auto visual = _view->Visual()) {
    visual->SetLocalPosition(_standPosition);
    visual->SetRotation(_standRotation);
  }
  if (const auto collider = _view->Collider()) collider->SetEnabled(true);
  _booming = false;
  SetTrigger(_view->RocketAnimator(), "Reset");
}

}  // namespace Velmoor::App::Bamboo
