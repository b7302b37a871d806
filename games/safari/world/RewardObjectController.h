#pragma once
// A present in the location. Life: None → Animating (awarded; the location sets its home) →
// shown over the UI at the camera when the reward window's candies reach the gift → flies home
// (FlyingToPosition) when the window closes → Opened when the child triggers it. A present saved
// after it was awarded is loaded at its home position.

#include <unordered_map>
#include <string>

#include "games/safari/world/TriggeredObjectController.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Safari {

enum class RewardState { None = 0, Animating = 1, FlyingToPosition = 2, SittingOnPosition = 3, Opened = 4 };

class RewardObjectController : public TriggeredObjectController {
 public:
  RewardObjectController() = default;

  void Trigger() override;
  // The reward window's candies reached the gift: shown over the UI at the camera.
  void OnRewardAnimComplete();
  // The reward window closed: flies home at 5 units per second.
  void FlyToPosition();
  // Once until the flight home ends: drawn over the UI, not touchable, kinematic.
  void SetUIMode();

  RewardState State() const noexcept { return _state; }
  void SetState(RewardState state) noexcept { _state = state; }
  const Platform::Vector3& TargetPosition() const noexcept { return _targetPosition; }
  void SetTargetPosition(const Platform::Vector3& position) noexcept { _targetPosition = position; }
  bool IsInUIMode() const noexcept { return _isInUIMode; }

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

 protected:
  void OnCreated() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void LeaveUIMode();

  RewardState _state = RewardState::None;
  Platform::Vector3 _targetPosition;
  std::unordered_map<Platform::Ref<Platform::SpriteRenderer>, std::string> _rewardItemSpiteLayers;
  std::unordered_map<Platform::Ref<Platform::Transform>, int> _rewardItemLayers;
  bool _isInUIMode = false;
  Platform::Tween _flight;
};

}  // namespace Velmoor::App::Safari
