#pragma once
// The laundry's washing machine and its powder box.
//
// Machine: idle → loaded (AllClothesLoaded: door closed, drawer open) → powder in (SetPowder
// reaching 1) → started (StartWashingMachine: 2D gravity (0, 0), bubbles, the wash) ⇄ sped up by
// presses on the start button → finished (gravity back, door open, start button dead). The wash
// is a 10 s tween sequence moved in the physics step at its own time scale: the drum turns
// -3600°, the pieces swirl and lose their dirt over 9 s, the machine shakes and "Progress"
// rises. The time scale falls from 1 to 0.3 over 3 s after 0.5 s unless the child presses
// again. Disposing restores the gravity when the machine changed it, so leaving mid-wash leaves
// no trace.
//
// Powder: Apply(duration) moves the box to the machine's powder anchor, pours for 1 s raising
// PowderStatusChanged (0..1) on every update, and moves back. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale::Laundry {

class LaundryItemController;

class WashingMachineController final
    : public Base::IDisposable,
      public std::enable_shared_from_this<WashingMachineController> {
 public:
  static constexpr float WashDuration = 10;
  static constexpr float CleanDuration = 9;
  static constexpr float DrumTurn = -3600;
  static constexpr float MinWashSpeed = 0.3f;
  static constexpr int TapBubbles = 10;

  static std::int32_t DetergentDoorOpen();
  static std::int32_t DetergentLevel();
  static std::int32_t WashingProgress();
  static std::int32_t Tap();
  static std::int32_t Wash();
  static std::int32_t WashSpeed();
  static std::int32_t ClothDoorOpen();

  // `proxy` is the laundry layer's EngineEventProxy.
  WashingMachineController(Platform::Ref<WashingMachineHierarchy> hierarchy,
                           std::shared_ptr<EngineEventProxy> proxy);
  ~WashingMachineController() override;

  Base::Event<>& WashingStarted() { return _washingStarted; }
  Base::Event<>& WakeUpApplied() { return _wakeUpApplied; }
  Base::Event<>& WashingFinished() { return _washingFinished; }
  Base::Event<float>& MachinePositionChanged() { return _machinePositionChanged; }
  Base::Event<const Platform::Ref<Platform::Transform>&>& Clicked() { return _clicked; }

  void AllClothesLoaded(std::vector<std::shared_ptr<LaundryItemController>> items);
  void SetPowder(float value);
  void StartWashingMachine();
  void SetHintArrowsVisible(bool visible);
  void PlayDropSound();
  void PlayCloseSound();
  void SetClothDoorOpen(bool opened);
  void SetDetergentDoorOpen(bool opened);
  void SetDetergentLevel(float level);
  void SetWashing(bool washing);
  void SetWashingSpeed(float washingSpeed);
  void SetProgress(float progress);
  void SpeedUp();
  void Dispose() override;

  const Platform::Ref<WashingMachineHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  bool Started() const noexcept { return _started; }
  bool Finished() const noexcept { return _finished; }
  bool PowderLoaded() const noexcept { return _powderLoaded; }
  bool AllClothesAreLoaded() const noexcept { return _allClothesLoaded; }
  // The wash sequence's time scale: 1 after a start or a press, falling to 0.3.
  float WashTimeScale() const { return _movingSequence.TimeScale(); }
  // Seconds of the wash played (0 before the start, 10 once finished).
  float WashElapsed() const;
  const Platform::Vector2& SavedGravity() const noexcept { return _savedGravity; }
  // A press on the start button (its pointer-up).
  void HandleStartButtonClicked();

 private:
  void CreateDecreaseSequence();
  void CreateMovingSequence();
  void HandleMachinePushed();
  void HandleWashingFinished();
  void RestoreGravity();
  Platform::Ref<Platform::Transform> MachineTransform() const;

  Platform::Ref<WashingMachineHierarchy> _hierarchy;
  std::shared_ptr<EngineEventProxy> _proxy;
  Base::Event<> _washingStarted, _wakeUpApplied, _washingFinished;
  Base::Event<float> _machinePositionChanged;
  Base::Event<const Platform::Ref<Platform::Transform>&> _clicked;
  Base::Subscription _startButton;
  Platform::Sequence _movingSequence;
  Platform::Sequence _decreaseSequence;
  Platform::Sequence _pushTween;
  std::vector<std::shared_ptr<LaundryItemController>> _items;
  bool _powderLoaded = false;
  bool _started = false;
  bool _finished = false;
  bool _allClothesLoaded = false;
  bool _gravityChanged = false;
  bool _disposed = false;
  Platform::Vector2 _savedGravity;
  float _machinePositionY = 0;
};

class WashingPowderController final : public Base::IDisposable,
                                      public std::enable_shared_from_this<WashingPowderController> {
 public:
  static constexpr std::int32_t PouringSortingOrder = 3100;

  WashingPowderController(Platform::Ref<WashingPowderHierarchy> hierarchy,
                          const Platform::Vector3& powderAnchorPosition);
  ~WashingPowderController() override;

  Base::Event<float>& PowderStatusChanged() { return _powderStatusChanged; }
  const Platform::Ref<WashingPowderHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  void Apply(float duration);
  void Dispose() override;
  const Platform::Sequence& MoveTween() const noexcept { return _moveTween; }

 private:
  Platform::Ref<WashingPowderHierarchy> _hierarchy;
  Base::Event<float> _powderStatusChanged;
  Platform::Vector3 _savedPosition;
  std::int32_t _savedSortingOrder = 0;
  Platform::Vector3 _powderAnchorPosition;
  Platform::Sequence _moveTween;
};

}  // namespace Velmoor::App::Wordvale::Laundry
