#pragma once
// Fish swim back and forth along their path; a tap on any fish makes every fish of its group
// dive (swim paused, "FadeIn", bubbles and collider off) and each resurfaces on its own after a
// random time between the two cooldowns (real time: bubbles and collider back, "FadeOut"); its
// swim goes on when the animator's fade-out reactor fires. A fish pool gives its own fish a group
// of their own.

#include <memory>
#include <vector>

#include "games/river_boat/rewards/GroupRewardController.h"
#include "platform/render/BezierCurve.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Animation {
class AnimatorStateReactorBehaviour;
}

namespace Velmoor::App::Bamboo {

class FishRewardInformer : public ClickableRewardInformer {
 public:
  FishRewardInformer() = default;
  Platform::Ref<Platform::Animator> FishAnimator() const noexcept { return _animator; }
  std::shared_ptr<Lib::Animation::AnimatorStateReactorBehaviour> FadeOutReactor() const;
  Platform::Ref<Platform::ParticleSystem> Bubbles() const noexcept { return _bubbles; }
  Platform::Ref<Platform::BezierCurve> Path() const noexcept { return _path; }
  Platform::Ref<Platform::Collider2D> Collider() const noexcept { return _collider; }
  float Speed() const noexcept { return _speed; }
  Platform::Ease SpeedEasing() const noexcept { return _speedEasing; }
  Platform::Ref<Platform::Transform> Visual() const noexcept { return _visual; }
  float DiveCooldownFrom() const noexcept { return _diveCooldownFrom; }
  float DiveCooldownTo() const noexcept { return _diveCooldownTo; }

 protected:
  void OnCreated() override;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::ParticleSystem> _bubbles;
  Platform::Ref<Platform::BezierCurve> _path;
  Platform::Ref<Platform::Collider2D> _collider;
  float _speed = 1.0f;
  Platform::Ease _speedEasing = Platform::Ease::InOutSine;
  Platform::Ref<Platform::Transform> _visual;
  float _diveCooldownFrom = 1.0f;
  float _diveCooldownTo = 2.0f;
};

class FishRewardController : public GroupRewardController<FishRewardInformer, FishRewardController> {
 public:
  explicit FishRewardController(Platform::Ref<FishRewardInformer> view);
  ~FishRewardController() override;
  void Start(const RewardControllerStartArgs& args) override;
  void Spawned(const std::string& transitionLayer, int transitionOrder) override;
  void EndShow() override;

  void Dive();
  bool Diving() const noexcept { return _diving; }
  const Platform::Tween& Swim() const noexcept { return _swim; }

 private:
  void Resurface();

  Platform::Tween _swim;
  Platform::Tween _resurface;
  bool _diving = false;
  // Counts dives, so that the resurfacing of an earlier one does nothing.
  int _dive = 0;
};

class FishPoolRewardInformer : public RewardInformerBase {
 public:
  FishPoolRewardInformer() = default;
  // Every fish view among its children.
  const std::vector<Platform::Ref<FishRewardInformer>>& Fishes() const noexcept {
    return _fishes;
  }

 protected:
  void OnCreated() override;

 private:
  std::vector<Platform::Ref<FishRewardInformer>> _fishes;
};

class FishPoolRewardController : public RewardControllerBase<FishPoolRewardInformer>,
                                 public IGroupRewardProvider {
 public:
  explicit FishPoolRewardController(Platform::Ref<FishPoolRewardInformer> view);
  ~FishPoolRewardController() override;

  void Start(const RewardControllerStartArgs& args) override;
  void Spawned(const std::string& transitionLayer, int transitionOrder) override;
  void StartShowTween(float time) override;
  void EndShow() override;
  void Pause() override;

  std::vector<std::shared_ptr<IRewardController>> Rewards() const override;

 private:
  std::vector<std::shared_ptr<FishRewardController>> _fishes;
};

}  // namespace Velmoor::App::Bamboo
