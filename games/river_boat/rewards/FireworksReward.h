#pragma once
// A rocket on its stand: a tap burns it (1.2 s), then it flies along its curve nose first and
// bursts once the eased flight reaches 0.5 s before its end. A new level puts it back on the
// stand. Its curve and rocket animator are found among its children when not set (none is a
// logged error), its collider on its own object; it needs three action sounds (burn, fly, boom).

#include "games/river_boat/rewards/RewardControllerBase.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/BezierCurve.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

class FireworksRewardInformer : public ClickableRewardInformer {
 public:
  FireworksRewardInformer() = default;
  Platform::Ref<Platform::Transform> Visual() const noexcept { return _visual; }
  Platform::Ref<Platform::BezierCurve> FlightCurve() const noexcept { return _flightCurve; }
  float FlightSpeed() const noexcept { return _flightSpeed; }
  Platform::Ease SpeedEaseing() const noexcept { return _speedEaseing; }
  Platform::Ref<Platform::Animator> RocketAnimator() const noexcept { return _rocketAnimator; }
  Platform::Ref<Platform::ParticleSystem> BoomParticles() const noexcept { return _boomParticles; }
  Platform::Ref<Platform::Collider2D> Collider() const noexcept { return _collider2D; }

 protected:
  void OnCreated() override;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::Transform> _visual;
  Platform::Ref<Platform::BezierCurve> _flightCurve;
  float _flightSpeed = 5.0f;
  Platform::Ease _speedEaseing = Platform::Ease::InQuad;
  Platform::Ref<Platform::Animator> _rocketAnimator;
  Platform::Ref<Platform::ParticleSystem> _boomParticles;
  Platform::Ref<Platform::Collider2D> _collider2D;
};

class FireworksRewardController : public RewardControllerBase<FireworksRewardInformer> {
 public:
  static constexpr float BurnAnimDuration = 1.2f;
  static constexpr float BoomAnimDuration = 0.5f;

  explicit FireworksRewardController(Platform::Ref<FireworksRewardInformer> view);
  ~FireworksRewardController() override;
  void Start(const RewardControllerStartArgs& args) override;

  bool Booming() const noexcept { return _booming; }

 protected:
  void OnReset() override;

 private:
  void OnClick();
  void Fly();
  void OnFlightStep(float value);

  Platform::Vector3 _standPosition;  // the visual's local position
  Platform::Quaternion _standRotation;  // its world rotation
  Platform::Vector3 _launchPoint;
  float _boomValue = 1.0f;
  bool _booming = false;
  Platform::Tween _burn;
  Platform::Tween _flight;
  Platform::Tween _secondBoom;
};

}  // namespace Velmoor::App::Bamboo
