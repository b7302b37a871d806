#pragma once
// The hub carousel's panel over a MainMenuItemSwipePanelHierarchy: moves every tile together
// under the finger, continues a drag with inertia (twice the mean step of the last 0.5 s) and
// lands the nearest tile in the centre, focuses a tile on tap or with the left and right
// buttons, and keeps the draw order (the tile just on the leading side of the centre on top,
// those far on the leading side at the back). It starts transparent; ShowItems lays the tiles
// out around one and fades it in. Right to left (FlipDirection) when the hierarchy asks for it
// and the interface language is right-to-left. Dispose stops the move and every subscription.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Wordvale {

class MainMenuItemController;
class MainMenuItemSwipePanelHierarchy;

struct DragHistory {
  float Time = 0.0f;
  float Value = 0.0f;
};

class MainMenuItemSwipePanel final : public std::enable_shared_from_this<MainMenuItemSwipePanel> {
 public:
  static constexpr float HistorySeconds = 0.5f;
  static constexpr float InertiaSpeed = 500.0f;
  static constexpr float FocusSpeed = 250.0f;
  static constexpr float MaxFocusSeconds = 0.5f;

  // Made with std::make_shared; Subscribe wires the tiles and the panel's pointer source.
  MainMenuItemSwipePanel(Platform::Ref<MainMenuItemSwipePanelHierarchy> hierarchy,
                         std::vector<std::shared_ptr<MainMenuItemController>> items);
  static std::shared_ptr<MainMenuItemSwipePanel> Create(
      Platform::Ref<MainMenuItemSwipePanelHierarchy> hierarchy,
      std::vector<std::shared_ptr<MainMenuItemController>> items);
  ~MainMenuItemSwipePanel();
  MainMenuItemSwipePanel(const MainMenuItemSwipePanel&) = delete;
  MainMenuItemSwipePanel& operator=(const MainMenuItemSwipePanel&) = delete;

  Base::Event<>& ScrollStarted() { return _scrollStarted; }
  bool FlipDirection() const;
  // Whether a hierarchy with that option runs right to left now.
  static bool FlipDirectionFor(bool flipDirectionForRtlLanguages);

  void ShowItems(std::int32_t focusIndex, float duration);
  Platform::Sequence FocusOnItem(MainMenuItemController& item);
  std::int32_t GetNearestToCenterItem() const;
  std::int32_t GetNextItem(std::int32_t direction) const;
  void UpdateSiblingIndexes();
  const Platform::Sequence& MoveTween() const noexcept { return _moveTween; }
  const Platform::Ref<MainMenuItemSwipePanelHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::vector<DragHistory>& History() const noexcept { return _history; }

  // The drag's end as the panel handles it (the pointer events call these).
  void HandleInitializePotentialDrag();
  void HandleBeginDrag();
  void HandleDragStep(float step);
  void HandleEndDrag();
  void HandleItemPointerUp(Platform::PointerEventData& data, MainMenuItemController& item);
  void HandleSwipeButton(std::int32_t direction);

  void Dispose();

 private:
  void Subscribe();
  void HandleDrag(Platform::PointerEventData& data);
  void MoveAll(float dx);
  Platform::Sequence NewMoveSequence();

  Base::Event<> _scrollStarted;
  Platform::Ref<MainMenuItemSwipePanelHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MainMenuItemController>> _items;
  std::vector<DragHistory> _history;
  Platform::Sequence _moveTween;
  float _lastOffset = 0.0f;
  std::vector<Base::Subscription> _subscriptions;
  Base::Delegate<void()> _leftClicked, _rightClicked;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Wordvale
