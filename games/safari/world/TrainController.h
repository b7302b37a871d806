#pragma once
// The train: an engine with its driver, run along the track by the in-game states, and a row of
// carriages built for each level's task, each hooked to the driver by a spring joint and carrying
// one container. It announces TrainFromStation and TrainStarted when a run starts, TrainStopped
// when it ends and AllContainersFull when every carriage container is full. A paint pot dropped
// into a paint container paints it red, blue or green (saved). Idle → Running by StartRunningTo;
// back to Idle by StopRunning or when the run's time is up. The child "CamAnchor", while active,
// is what the game camera follows.

#include <cstdint>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/safari/world/ObjectController.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Animator;
class AudioClip;
}  // namespace Platform

namespace Velmoor::App::Safari {

class BaseContainer;
class CarriageController;
class SimpleContainer;
class SlotContainer;
struct CarriageTaskSet;

class TrainController : public ObjectController {
 public:
  enum class State { Idle = 0, Running = 1 };

  TrainController() = default;

  // Runs from where the train stands to `target` (world x, y) over `duration` seconds, its
  // progress given by the curve over normalised time.
  void StartRunningTo(const Platform::Vector2& target, float duration,
                      const Platform::AnimationCurve& curve, bool fromStation);
  // Ends the run at once; TrainStopped only when it was running.
  void StopRunning();
  // Builds the task's carriages (the same task as last time does nothing).
  void CreateCarriageSet(const CarriageTaskSet* task);
  void PaintHintResolved() { _isPaintHinted = true; }

  const std::vector<Platform::Ref<CarriageController>>& Carriages() const noexcept {
    return _carriages;
  }
  State TrainState() const noexcept { return _trainState; }
  const Platform::Vector2& TargetPosition() const noexcept { return _targetPosition; }
  const Platform::Ref<SlotContainer>& DriverContainer() const noexcept { return _driverContainer; }
  std::int32_t ColorIndex() const noexcept { return _colorIndex; }
  bool IsPaintHinted() const noexcept { return _isPaintHinted; }
  const std::vector<Platform::Ref<BaseContainer>>& CarriageContainers() const noexcept {
    return _containers;
  }

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void FullCheck();
  void OnPaintPlaced(Platform::Ref<class Cargo> cargo, Platform::Ref<BaseContainer> container);
  void ApplyColor();
  void ResolvePainterHint();

  std::int32_t _colorIndex = 0;
  bool _isPaintHinted = false;
  Platform::Ref<Platform::GameObject> _carriageAnchor;
  std::vector<Platform::Ref<SimpleContainer>> _paintContainers;
  Platform::Ref<Platform::GameObject> _train;
  Platform::Ref<SlotContainer> _driverContainer;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::AudioClip> _moveSound;

  State _trainState = State::Idle;
  Platform::Vector2 _targetPosition;
  std::vector<Platform::Ref<CarriageController>> _carriages;
  Platform::Vector2 _startPosition;
  float _elapsedMoveTime = 0.0f;
  float _duration = 0.0f;
  Platform::AnimationCurve _moveCurve;
  Quarn::Sound::AudioInfo _movingSound;
  bool _isFromStation = false;
  std::vector<Platform::Ref<BaseContainer>> _containers;
  const CarriageTaskSet* _carriageSet = nullptr;
  bool _hasCarriageSet = false;
};

}  // namespace Velmoor::App::Safari
