#pragma once
// The water pool: the element of the level award WaterPool, serving the wish ToPlayWithWaterPool,
// one dinosaur at a time. A visit: the dinosaur walks to its entry spot, the water rises, it
// wades to the middle and faces the child; the screen closes in a circle onto the pool and the
// waterfall mini-game opens with the dinosaur's body dancing in it. When the child leaves the
// mini-game, the dinosaur dances in the pool, the water sinks a little, it walks back out and its
// wish is reached.
//
//   Free → BusyDinoEntering → BusyDinoInPosition → BusyMiniGameStarted
//        → BusyMiniGameCompleted → BusyDinoExiting → Free
//
// The back button puts the state back to BusyDinoInPosition whatever it is; while a dinosaur
// waits in the middle, a tap on the pool opens the mini-game again. While another mini-game holds
// the screen, the dinosaur waits in the middle. The water level starts at 0.5 with every world
// start and moves toward its target at 0.5 a second, swelling on the animator's "WaterLevel".
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/dino/elements/DinoInteractiveElementBehaviour.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
}

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Dino {

class IDinoPoolWorld;

namespace detail {
void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);
}

enum class WaterPoolMiniGameState : std::int32_t {
  Free = 0,
  BusyDinoEntering = 1,
  BusyDinoInPosition = 2,
  BusyMiniGameStarted = 3,
  BusyMiniGameCompleted = 4,
  BusyDinoExiting = 5,
};

class DinoWaterPoolController final : public DinoInteractiveElementBehaviour {
 public:
  static constexpr float kStartLevel = 0.5f;
  static constexpr float kEnteringLevel = 0.9f;
  static constexpr float kExitingLevel = 0.6f;
  // Water level units a second.
  static constexpr float kLevelSpeed = 0.5f;
  // A walk ends within this ground distance of its point.
  static constexpr float kArrivalDistance = 0.5f;

  DinoWaterPoolController() = default;

  GrowthTargetType GetGrowthTarget() const override;
  bool IsFree() const override;
  void Activate() override;
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  void Init(std::shared_ptr<IDinoPoolWorld> world, InteractiveElementActivationState state);
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;

  // The developer's entry: the first dinosaur of the world into slot 0, then the mini-game.
  void StartWaterpool();
  void StartMinigame();

  WaterPoolMiniGameState MiniGameState() const noexcept { return _minigameState; }
  void SetMiniGameState(WaterPoolMiniGameState state) noexcept { _minigameState = state; }
  float TargetLevel() const noexcept { return _targetLevel; }
  void SetTargetLevel(float level) noexcept { _targetLevel = level; }
  float CurrentLevel() const noexcept { return _currentLevel; }
  // One slot per entry spot (one at least), each the dinosaur visiting through it.
  const std::vector<Platform::Ref<DinoController>>& AssignedDinos() const noexcept {
    return _assignedDinos;
  }

  // The scene's fields.
  std::vector<Platform::Ref<Platform::Transform>> _activeZones;
  Platform::Ref<Platform::Transform> _centerPlace;
  Platform::Ref<Platform::GameObject> _minigame;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _backButton;
  Platform::Ref<Platform::Animator> _waterFallAnimator;
  Platform::InspectorEvent<> _onDinoInPosition;
  Platform::InspectorEvent<> _onMinigameFinished;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);

  void InitPool();
  // The water-level step of one frame.
  void StepWaterLevel(float deltaTime);
  Platform::Routine WalkTo(Platform::Ref<DinoController> dino, float x, float z);
  std::size_t TakeSlot(const Platform::Ref<DinoController>& dino);
  void ReleaseSlot(const Platform::Ref<DinoController>& dino);
  Platform::Vector3 EntrySpot(std::size_t slot) const;

  std::shared_ptr<IDinoPoolWorld> _world;
  std::vector<Platform::Ref<DinoController>> _assignedDinos;
  bool _levelRunning = false;
  WaterPoolMiniGameState _minigameState = WaterPoolMiniGameState::Free;
  float _targetLevel = kStartLevel;
  float _currentLevel = kStartLevel;
  Base::Subscription _backSubscription;
};

}  // namespace Velmoor::App::Dino
