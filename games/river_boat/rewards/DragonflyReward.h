#pragma once
// A dragonfly darts between the anchor points of its flight curve: a tap sends its visual from
// the current point to another one at random (a flight under way is cut short: a new point is
// made where the visual is), facing the way it flies, at its speed along the segment.

#include <vector>

#include "games/river_boat/rewards/RewardControllerBase.h"
#include "platform/render/BezierCurve.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Bamboo {

class DragonflyRewardInformer : public ClickableRewardInformer {
 public:
  DragonflyRewardInformer() = default;
  Platform::Ref<Platform::Animator> DragonflyAnimator() const noexcept { return _animator; }
  Platform::Ref<Platform::BezierCurve> FlightCurve() const noexcept { return _flightCurve; }
  float Speed() const noexcept { return _speed; }
  Platform::Ease SpeedEaseing() const noexcept { return _speedEaseing; }
  Platform::Ref<Platform::Transform> Visual() const noexcept { return _visual; }

 protected:
  void OnCreated() override;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::BezierCurve> _flightCurve;
  float _speed = 2.0f;
  Platform::Ease _speedEaseing = Platform::Ease::InOutSine;
  Platform::Ref<Platform::Transform> _visual;
};

class DragonflyRewardController : public RewardControllerBase<DragonflyRewardInformer> {
 public:
  explicit DragonflyRewardController(Platform::Ref<DragonflyRewardInformer> view);
  ~DragonflyRewardController() override;
  void Start(const RewardControllerStartArgs& args) override;

  bool Flying() const noexcept { return _flying; }
  // The anchor point the dragonfly is at or flying to; -1 before its first flight.
  int CurrentPoint() const noexcept { return _currentPoint; }

 private:
  void OnClick();

  std::vector<Platform::BezierControlPoint> _points;  // world positions
  int _currentPoint = -1;
  bool _flying = false;
  Platform::Tween _flight;
};

}  // namespace Velmoor::App::Bamboo
