#pragma once
// DrawingController: the drawing location, a gallery of colouring pages. The gallery scrolls
// sideways; a page is open once the player's avatar level has reached its word's level, and the
// pages opened since the stored last opened level unlock together after the gallery has scrolled
// to the first of them (the stored level is raised at once). While the gallery shows, an idle
// hint (every HintTimeoutTid seconds) scrolls to a random open page, walks the avatar under it
// and says "let's paint this"; the child's own scrolling restarts the wait. A tap on an open page
// opens it under the screen's cover (DrawingLevelController); the page's photo and its closing
// store it (DrawingDataProvider), the closing also refreshes its thumbnail and shows the gallery
// again. The first page of the visit that reaches its minimal area gives the location's
// experience.
//
// Leaving the location with a page open stores that page first. A second page tap while one
// opens is ignored; with no open page there is no hint. Content that cannot make the gallery
// (no description, window, gallery or avatar) is logged by name and leaves to the hub; a page
// that cannot be built is logged and the gallery shows again. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "english/learning/MiniGameController.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class DrawingDataProvider;
class DrawingDescription;
class DrawingLevelController;
class DrawingLevelDescription;
class DrawingMenuItemController;
class DrawingMenuItemHierarchy;
class MainCamera;
class MiniGameWindowHierarchy;
class PhraseProvider;
class UiManager;
class WQKSoundsService;

class DrawingMenuLocationHierarchy final : public Platform::MonoBehaviour {
 public:
  std::vector<Platform::Ref<DrawingMenuItemHierarchy>> GalleryItemPrefabs;
  Platform::Ref<Platform::Transform> Panel;
  Platform::Ref<Platform::Transform> HintArrow;
};

// Which pages the gallery shows, in which order and state, for a player's level and the stored
// last opened level (lowered to the player's when above it).
struct DrawingGalleryPlan {
  struct Page {
    Platform::Ref<DrawingLevelDescription> Level;
    bool Locked = false;     // the stored last opened level is below the page's
    bool Unlocked = false;   // the page's level is at most the player's
    bool Unlocking = false;  // unlocked, and above the stored last opened level
  };
  std::int32_t LastLevelOpened = 0;
  std::vector<Page> Pages;  // by their word's level, equal levels in authored order

  static DrawingGalleryPlan Make(const std::vector<Platform::Ref<DrawingLevelDescription>>& levels,
                                 std::int32_t playerLevel, std::int32_t storedLastLevelOpened);
};

class DrawingController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "DrawingRoot";
  static constexpr const char* LayerName = "DrawingLayer";
  static constexpr float ScrollDuration = 0.6f;
  static constexpr float AvatarY = -4.54f;
  static constexpr float AvatarX = 4.5f;

  explicit DrawingController(Platform::Ref<MiniGameHeaderDescription> header);
  ~DrawingController() override;
  std::optional<std::string> LogName() const override { return "DrawingController"; }

  const Platform::Ref<DrawingDescription>& Description() const noexcept { return _description; }
  const std::vector<std::shared_ptr<DrawingMenuItemController>>& Items() const noexcept {
    return _drawingMenuItems;
  }
  const std::vector<std::shared_ptr<DrawingMenuItemController>>& UnlockedItems() const noexcept {
    return _unlockedItems;
  }
  const std::vector<std::shared_ptr<DrawingMenuItemController>>& UnlockingItems() const noexcept {
    return _unlockingItems;
  }
  const std::shared_ptr<DrawingLevelController>& CurrentLevel() const noexcept {
    return _currentLevelController;
  }
  const Platform::Sequence& HintSequence() const noexcept { return _hintSequence; }
  const Platform::Sequence& UnlockSequence() const noexcept { return _unlockSequence; }
  const Platform::Ref<DrawingMenuLocationHierarchy>& Gallery() const noexcept { return _menu; }
  const std::shared_ptr<AvatarController>& Avatar() const noexcept { return _avatar; }
  bool Awarded() const noexcept { return _awarded; }

  void StartSelectLevel(const Platform::Ref<DrawingLevelDescription>& level);
  void StartHintSequence();
  void HandleChanged();
  void HandleUpdated();
  void HandleTakePhotoClicked();
  void HandleLevelExit();
  void HandleMinimalAreaDrawn();
  void HandleBackButtonClicked();
  void SetMenuVisible(bool visible);

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnCompleteButtonClicked() override {}
  void OnResetButtonClicked() override {}
  void OnDispose() override;

 private:
  bool CreateGame();
  bool CreateMenu();
  bool CreateWindow();
  Platform::Ref<DrawingMenuItemHierarchy> CreateItemHierarchy(std::size_t index);
  Platform::Sequence CreateScrollToRandom();
  void OpenLevel(const Platform::Ref<DrawingLevelDescription>& level);
  void StoreLevel();
  void Leave(const std::string& reason);
  void Talk(bool on);

  std::shared_ptr<WQKSoundsService> _sounds;
  std::shared_ptr<UiManager> _uiManager;
  std::shared_ptr<PhraseProvider> _phrases;
  std::shared_ptr<MainCamera> _mainCamera;
  std::shared_ptr<EngineEventProxy> _updates;
  std::shared_ptr<DrawingDataProvider> _pages;
  Platform::Ref<DrawingDescription> _description;
  Platform::Ref<Platform::GameObject> _root;
  Platform::Ref<MiniGameWindowHierarchy> _window;
  Platform::Ref<DrawingMenuLocationHierarchy> _menu;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
  std::shared_ptr<DrawingLevelController> _currentLevelController;
  // A page closed from inside its own event: freed on the next frame.
  std::vector<std::shared_ptr<DrawingLevelController>> _closedLevels;
  std::vector<std::shared_ptr<DrawingMenuItemController>> _drawingMenuItems;
  std::vector<std::shared_ptr<DrawingMenuItemController>> _unlockedItems;
  std::vector<std::shared_ptr<DrawingMenuItemController>> _unlockingItems;
  std::shared_ptr<DrawingMenuItemController> _firstUnlockingItem;
  std::shared_ptr<AvatarController> _avatar;
  Platform::Sequence _hintSequence;
  Platform::Sequence _unlockSequence;
  bool _disableScrollPositionTracking = false;
  bool _disableHintCreation = false;
  bool _awarded = false;
  bool _opening = false;
  std::vector<Base::Subscription> _subscriptions;
  std::vector<Base::Subscription> _levelSubscriptions;
  Base::Delegate<void()> _backClicked;
  Base::Delegate<void(Platform::Vector2)> _scrollChanged;
};

}  // namespace Velmoor::App::Wordvale
