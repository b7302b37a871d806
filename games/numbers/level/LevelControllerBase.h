#pragma once
// The common base of the numbers game's level controllers (tracing: LevelController; puzzles:
// SelectNumberLevelController, SelectVariantLevelController). The game state makes one with the
// game's view, calls Initialize once, HideHand whenever it deactivates the level, and Close once
// when the level is left or replaced. Everything a level creates lives under its two panel
// clones, which Close destroys.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/level/NumbersControllerInitArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/ControllerBase.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Numbers {

class NumbersBackgroundInformer;
class NumbersRootInformer;

class LevelControllerBase : public ControllerBase<NumbersViewInformer> {
 public:
  explicit LevelControllerBase(Platform::Ref<NumbersViewInformer> informer);
  ~LevelControllerBase() override;

  // In slot order.
  virtual void Close();
  using ControllerBase<NumbersViewInformer>::Initialize;
  virtual void Initialize(const NumbersControllerInitArgs& initArgs);
  virtual void OnPuzzleCompleted(std::int32_t completedCount);
  virtual void OnPuzzleContinue(std::int32_t completedCount);
  virtual void HideHand();

  // The record's level; none before Initialize.
  Platform::Ref<NumbersLevelBase> CurrentLevel() const;
  void CompleteOrContinue(bool completed);
  void AssignHedgehogEvents(const Platform::Ref<NumbersBackgroundInformer>& background);
  void ShowHand(const Platform::Vector3& worldPosition);

  // Set by Initialize.
  const std::optional<NumbersControllerInitArgs>& InitArgs() const noexcept { return _initArgs; }
  const Platform::Ref<NumbersRootInformer>& RootInformer() const noexcept { return _rootInformer; }
  const Platform::Ref<Platform::Transform>& StickersPanel() const noexcept {
    return _stickersPanel;
  }
  const Platform::Ref<Platform::Transform>& BackgroundPanel() const noexcept {
    return _backgroundPanel;
  }
  const Platform::Ref<Platform::GameObject>& HandObject() const noexcept { return _handObject; }

 protected:
  // The level's saved record; none without a data controller.
  std::shared_ptr<NumbersLevelData> LevelData() const;
  void FlushLevelData() const;
  // Logs with the view as sender while it exists.
  void LogFromView(std::string_view text) const;
  // Active and enabled animators under `root` (itself included) that have `parameter`.
  static std::vector<Platform::Ref<Platform::Animator>> AnimatorsWith(
      const Platform::Ref<Platform::Transform>& root, std::string_view parameter);

  std::optional<NumbersControllerInitArgs> _initArgs;
  Platform::Ref<NumbersRootInformer> _rootInformer;
  Platform::Ref<Platform::Transform> _stickersPanel;
  Platform::Ref<Platform::Transform> _backgroundPanel;
  Platform::Ref<Platform::GameObject> _handObject;
  // Disposed by Close: the view and the background outlive a level.
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Numbers
