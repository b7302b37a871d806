#pragma once
// The river boat game's gifts, for the whole game (made once by the game state, Init before use).
//
// A new gift: the light flashes at the start point ("Show", then "Hide" after the light duration;
// it switches itself off when its state reactor fires); after the spawn delay the gift's templates
// spawn into the spawn system's container, shifted so that the layout's centre lies on the start
// point, go to the flight sorting layer and their start scale with colliders off, and the particle
// trail joins them; after the transition delay the container flies along a copy of the curve
// template to its place while the rewards grow back; at the end they start (a frog also shows
// itself for the first time), the trail goes back to rest, and TransitionComplete is raised after
// the first reward's EndLevelDelay in real time (at once for 0).
//
// Each reward of a gift lands at its own layout spot (spawn system position + its point) plus the
// first reward's DestinationOffset, wherever the spawn system stands: the container flies by the
// shift it got at the spawn, back.
//
// Restored rewards (CreateReward with autoAddController) are started and shown at once. Rewards
// are kept for the controller's life; Reload resets them all.

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "games/river_boat/rewards/IRewardController.h"
#include "games/river_boat/rewards/IRewardsController.h"
#include "games/river_boat/rewards/RewardControllerStartArgs.h"
#include "games/river_boat/rewards/RewardsInformer.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Bamboo {

class RewardsController final : public IRewardsController,
                                public IGroupRewardProvider,
                                public std::enable_shared_from_this<RewardsController> {
 public:
  // Places the light and the particle trail, switched off, under the effects container.
  explicit RewardsController(std::shared_ptr<IRewardsInformer> informer);
  ~RewardsController() override;
  RewardsController(const RewardsController&) = delete;
  RewardsController& operator=(const RewardsController&) = delete;

  IInformer* InformerObject() const override { return _informer.get(); }
  const std::shared_ptr<IRewardsInformer>& Informer() const noexcept { return _informer; }

  Base::Event<>& TransitionComplete() override { return _transitionComplete; }
  Base::Event<const std::string&>& RewardClick() override { return _rewardClick; }
  void ShowReward(const Platform::Vector3& rewardStartPosition,
                  const Platform::Ref<Lib::Spawning::SpawnSystem>& rewardSpawnSystem,
                  const Lib::Spawning::SpawnInfo& rewardInfo,
                  const Platform::Ref<Platform::AudioSource>& awardFlySound) override;
  std::shared_ptr<IRewardController> CreateReward(const Platform::Ref<Platform::GameObject>& go,
                                                  bool autoAddController) override;
  void Reload() override;
  void Init(const RewardControllerStartArgs& args) override;
  Platform::Ref<IReplaceableRewardInformer> FindReplaceableRewardInformer(
      const std::string& informerTag, int level) override;

  std::vector<std::shared_ptr<IRewardController>> Rewards() const override { return _rewards; }

  Platform::Ref<Platform::GameObject> Light() const noexcept { return _light; }
  Platform::Ref<Platform::GameObject> Particles() const noexcept { return _particles; }

 private:
  void SpawnReward(const Platform::Vector3& start,
                   const Platform::Ref<Lib::Spawning::SpawnSystem>& spawnSystem,
                   const Lib::Spawning::SpawnInfo& info,
                   const Platform::Ref<Platform::AudioSource>& flyAudio);
  void Fly(const std::vector<std::shared_ptr<IRewardController>>& spawned,
           const Platform::Ref<Lib::Spawning::SpawnSystem>& spawnSystem,
           const Platform::Vector3& destination,
           const Platform::Ref<Platform::AudioSource>& flyAudio);
  void EndFlight(const std::vector<std::shared_ptr<IRewardController>>& spawned,
                 const Platform::Ref<Platform::AudioSource>& flyAudio);

  std::shared_ptr<IRewardsInformer> _informer;
  Base::Event<> _transitionComplete;
  Base::Event<const std::string&> _rewardClick;
  Platform::Ref<Platform::GameObject> _light;
  Platform::Ref<Platform::Animator> _lightAnimator;
  Platform::Ref<Platform::GameObject> _particles;
  RewardControllerStartArgs _rewardControllerStartArgs;
  std::vector<std::shared_ptr<IRewardController>> _rewards;
  std::vector<Base::Subscription> _subscriptions;
  // The waits and the flight of gifts under way, killed with the controller.
  std::vector<Platform::Tween> _tweens;
};

}  // namespace Velmoor::App::Bamboo
