#pragma once
// The common reward controller. Spawned records the sorting of every renderer under the view
// (inactive ones included, particle renderers left out), moves them all to the flight layer
// re-based on the flight order, remembers the scale, applies the start scale and stops the
// animator; StartShowTween grows the view back and ends the show; EndShow restores scale,
// sorting and animator. Pause and OnPause switch the view's 2D colliders off, OnPlay on.
// Most kinds call OnPlay when they start.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "games/river_boat/rewards/IRewardController.h"
#include "games/river_boat/rewards/RewardControllerStartArgs.h"
#include "games/river_boat/rewards/RewardInformerBase.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Platform {
class Animator;
class Renderer;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

class RewardControllerCore : public ControllerBase<RewardInformerBase>,
                             public virtual IRewardController {
 public:
  explicit RewardControllerCore(Platform::Ref<RewardInformerBase> view);
  ~RewardControllerCore() override;

  void Reset() override { OnReset(); }
  void Start(const RewardControllerStartArgs& args) override { StartArgs = args; }
  void Spawned(const std::string& transitionLayer, int transitionOrder) override;
  void StartShowTween(float time) override;
  void EndShow() override;
  void Pause() override { OnPause(); }
  Platform::Ref<IRewardInformer> RewardInformer() const override { return informer_; }

  RewardControllerStartArgs StartArgs;

 protected:
  virtual void OnReset() {}
  virtual void OnPause() { SetCollidersEnabled(false); }
  virtual void OnPlay() { SetCollidersEnabled(true); }
  void SetCollidersEnabled(bool enabled);

  std::unordered_map<Platform::Ref<Platform::Renderer>, std::pair<int, int>> _prevSortingValues;
  Platform::Vector3 _prevScale{1.0f, 1.0f, 1.0f};
  // The first animator among the view's children; may be none.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Tween _showTween;
  // Disposed with the controller.
  std::vector<Base::Subscription> _subscriptions;
};

template <class T>
class RewardControllerBase : public RewardControllerCore, public virtual IRewardControllerOf<T> {
 public:
  explicit RewardControllerBase(Platform::Ref<T> view)
      : RewardControllerCore(Platform::Ref<RewardInformerBase>(view)), _view(view) {}

  const Platform::Ref<T>& Informer() const noexcept override { return _view; }

 protected:
  Platform::Ref<T> _view;
};

}  // namespace Velmoor::App::Bamboo
