#pragma once
// Scrolls the level map's content panel sideways: by the finger while it drags (no limit), with
// a glide after a release (0.5 s, out-quart, by the speed of the last 0.3 s), springing back into
// [_minX, 0] in 0.3 s when the glide would pass an end; and to a balloon (FocusOnItem), which
// puts it in the middle of the screen. _minX puts the last balloon in the middle, 0 the first.
// The heroes' "Move" is on while the panel moves and "Flip" follows its direction. Every change
// of the panel's position raises ContentPanelPositionChanged. A new touch cancels a running
// move (a focus move so cancelled raises no Focused). SetLocked stops listening to the scroll
// panel. Main thread only.

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/engine/scene/FloatChangeBuffer.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::Marwen::Core {

class MarwenContextProvider;
class MarwenSelectLevelItemController;
class MarwenSelectLevelViewHierarchy;

class MarwenLevelContentPanelMover final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr std::int32_t ChangeBufferSize = 30;
  static constexpr float MinFocusDuration = 0.1f;
  static constexpr float MaxFocusDuration = 1.5f;
  // The release speed is measured over this period.
  static constexpr float GlidePeriod = 0.3f;
  static constexpr float GlideDuration = 0.5f;
  static constexpr float SpringBackDuration = 0.3f;

  MarwenLevelContentPanelMover(Platform::Ref<MarwenSelectLevelViewHierarchy> hierarchy,
                               std::shared_ptr<MarwenContextProvider> marwenContext,
                               std::int32_t levelCount);
  ~MarwenLevelContentPanelMover() override;

  Base::Event<> ContentPanelPositionChanged;
  Base::Event<MarwenSelectLevelItemController&> Focused;

  // Speed in world units per second; 0 or less puts the balloon in the middle at once (no
  // Focused).
  void FocusOnItem(MarwenSelectLevelItemController& item, float speed);
  void SetFlip(bool flip);
  void SetMove(bool move);
  void InvokeContentPanelPositionChanged();
  void OnStopMoving();
  void SetLocked();

  float MinX() const noexcept { return _minX; }
  // A glide, spring-back or focus move is running.
  bool IsMoving() const noexcept { return static_cast<bool>(_moveSequence); }

  void HandleInitializePotentialDrag(Platform::PointerEventData& data);
  void HandleBeginDrag(Platform::PointerEventData& data);
  void HandleDrag(Platform::PointerEventData& data);
  void HandleEnd(Platform::PointerEventData& data);

 private:
  void MoveTo(const Platform::Vector3& pointerPosition);
  float ScreenToWorldX(const Platform::Vector3& screenPosition) const;
  // The panel's move to x, owned as _moveSequence; `onComplete` runs after OnStopMoving's part.
  void StartMove(float targetX, float duration, bool outQuart, Base::Action<> onComplete);
  void DisposeMove();

  Platform::Ref<MarwenSelectLevelViewHierarchy> _hierarchy;
  std::shared_ptr<MarwenContextProvider> _marwenContext;
  float _minX = 0.0f;
  std::shared_ptr<Base::IDisposable> _moveSequence;
  Platform::Vector3 _lastPointerPosition;
  Velmoor::Lib::Util::FloatChangeBuffer _xChangeBuffer;
  std::vector<std::shared_ptr<Base::IDisposable>> scrollPanelSubscriptions_;
};

}  // namespace Velmoor::Marwen::Core
