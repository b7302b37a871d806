#pragma once
// One tile of the hub's carousel over a MainMenuItemHierarchy: the mini-game's icon on a line
// and its big preview, whether the game is available or coming soon (decided once per visit at
// Show), the download state of the game's bundles, and the tap. Positions are x offsets in the
// local space of the tiles' common parent; the tile dims, shrinks and sinks as it moves away from
// the centre and wraps around at the carousel's ends (MoveToPosition). Pointer-up is raised as
// PointerUp first (the panel focuses the tile), then a tap that was no drag refreshes the
// download widget: downloaded bundles raise Clicked, missing ones start their download (or show
// the check-connection window). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class MainMenuItemHierarchy;
class MiniGameHeaderDescription;
enum class MiniGameType : std::int32_t;

enum class MainMenuItemVisualState : std::int32_t { Undefined = 0, ComingSoon = 1, Active = 2 };

class MainMenuItemController final : public std::enable_shared_from_this<MainMenuItemController> {
 public:
  using PointerEvent = Base::Event<Platform::PointerEventData&>;

  // The reporter shows the app's check-connection window (none: the asset manager's own).
  MainMenuItemController(Platform::Ref<MainMenuItemHierarchy> hierarchy,
                         Platform::Ref<MiniGameHeaderDescription> header,
                         std::function<void()> connectionErrorReporter = {});
  ~MainMenuItemController();
  MainMenuItemController(const MainMenuItemController&) = delete;
  MainMenuItemController& operator=(const MainMenuItemController&) = delete;

  Base::Event<MainMenuItemController&>& Clicked() { return _clicked; }
  Base::Event<Platform::PointerEventData&, MainMenuItemController&>& PointerUp() {
    return _pointerUp;
  }
  PointerEvent& InitializePotentialDrag() { return _initializePotentialDrag; }
  PointerEvent& BeginDrag() { return _beginDrag; }
  PointerEvent& Drag() { return _drag; }
  PointerEvent& EndDrag() { return _endDrag; }

  const Platform::Ref<MiniGameHeaderDescription>& MiniGameHeaderHeader() const noexcept {
    return _header;
  }
  const Platform::Ref<MainMenuItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  bool FlipDirection() const noexcept { return _flipDirection; }
  void SetFlipDirection(bool flip) noexcept { _flipDirection = flip; }
  MainMenuItemVisualState VisualState() const noexcept { return _visualState; }
  MiniGameType GetMiniGameType() const;
  bool IsActive() const noexcept { return _visualState == MainMenuItemVisualState::Active; }
  bool IsComingSoon() const noexcept { return _visualState == MainMenuItemVisualState::ComingSoon; }
  Platform::Vector3 GetPosition() const;
  // The tile's local x from the centre, less the inertia offset.
  float GetDistanceToCenter(float inertiaOffset = 0.0f) const;
  float LocalX() const;
  const std::optional<Brisola::Funvale::AssetBundles::BundleQueryState>& BundleQueryState() const {
    return _bundleQueryState;
  }

  void Show(float offset, float totalLength, float visibleZoneDistance);
  void SetOffset(float offset);
  void MoveBy(float dx);
  void MoveToPosition(Platform::Vector3 position);
  void SetShowCompleted();
  void SetSiblingIndex(std::int32_t index);
  void UpdateBundleState(bool startLoading);
  void KillPressTween();
  void Dispose();

 private:
  void DecideVisualState();
  void SetVisualState(MainMenuItemVisualState state);
  void OnPointerDown();
  void OnPointerUp(Platform::PointerEventData& data);

  Base::Event<MainMenuItemController&> _clicked;
  Base::Event<Platform::PointerEventData&, MainMenuItemController&> _pointerUp;
  PointerEvent _initializePotentialDrag, _beginDrag, _drag, _endDrag;

  Platform::Ref<MainMenuItemHierarchy> _hierarchy;
  Platform::Ref<MiniGameHeaderDescription> _header;
  Platform::Ref<Platform::Transform> _transform;
  std::function<void()> _connectionErrorReporter;
  MainMenuItemVisualState _visualState = MainMenuItemVisualState::Undefined;
  Platform::Tween _pressTween;
  Platform::Vector3 _centerPosition;
  Platform::Vector3 _startOffset;
  float _bounds = 0.0f;
  bool _showCompleted = false;
  float _visibleZoneDistance = 0.0f;
  bool _startOffsetFlipped = false;
  bool _flipDirection = false;
  std::optional<Brisola::Funvale::AssetBundles::BundleQueryState> _bundleQueryState;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale
