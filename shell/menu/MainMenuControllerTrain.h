#pragma once
// The train layout of the main menu. It loads the menu scene additively, places a random
// background, builds the locomotive and one wagon per game that has a wagon template, lines
// them up in the account's order (each wagon's front coupling at the previous one's rear:
// x = prev.x + prev.EndAnchor − StartAnchor), bounds the draggable camera to the train, shows
// caption clouds, puts the first due notification on its game's wagon (one wagon per menu
// visit) and reacts to wagon taps: a game whose bundles are missing is queued for
// download at priority 2000 and shows a sticker; any other opens. The camera position is kept
// across games ("MenuCameraPositionKey", read only when returning from one; a stored value that
// is not a finite number is ignored). A skills-filter change while one animates is dropped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Scene.h"
#include "platform/engine/math/Bounds.h"
#include "platform/tween/Tween.h"
#include "shell/content/GameContentId.h"
#include "shell/content/bundles/BundleQueryState.h"
#include "shell/menu/MainMenuControllerBase.h"
#include "shell/menu/WagonNotifications.h"

namespace Platform {
class AudioSource;
class Camera;
class Transform;
}  // namespace Platform
namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}
namespace Velmoor::App {
class ContextDebugMenuGroup;
class IWindowController;
}

namespace Velmoor::App::MainMenu {

class ContentSelectionItem;
class ContentSelectionController;
class IMenuStartNeighbours;
class IMenuTutorial;
class MenuSceneInformer;

class MainMenuControllerTrain final : public MainMenuControllerBase {
 public:
  using Pair = std::pair<Platform::Ref<AppContentBase>, Platform::Ref<ContentSelectionItem>>;
  static constexpr const char* MenuCameraPositionKey = "MenuCameraPositionKey";
  static constexpr std::int32_t TapDownloadPriority = 2000;
  // The menu scene when the app configuration names none.
  static inline std::string MenuScenePath = "MainMenu";

  MainMenuControllerTrain(BundleEntry bundle, Platform::Ref<MainMenuConfig> config,
                          std::shared_ptr<MenuStateContext> ctx,
                          std::shared_ptr<IMenuStartNeighbours> neighbours = nullptr);
  ~MainMenuControllerTrain() override;

  void Init() override;
  void OnApplicationFocus(bool) override {}
  void UpdateContentBundleCashes() override;
  void CreateUI(Base::Action<> completeAction) override;
  void OpenContent(const std::string& stringContentId) override;
  void TurnMenuSounds(bool isOn) override;

  // The filter change of the skills bar (empty: every wagon).
  void ChangeFilterAnimator(const std::vector<GameContentId>& filter, bool animated);
  void ScrollToWagonLeft(const Platform::Ref<ContentSelectionItem>& wagon, float delta);
  void ScrollToWagonLeft(GameContentId id, float delta);
  // Opens the in-menu tutorial when it is due (or `force`: the developer's button), lighting the
  // skills filter and scrolling the train as its pages ask.
  void ShowTutorialIfNeeded(bool force);
  const std::shared_ptr<IWindowController>& OnBoardingTutorial() const noexcept {
    return _onBoardingTutorial;
  }

  const std::vector<Pair>& ContentSelectionItems() const noexcept { return _contentSelectionItems; }
  Platform::Ref<ContentSelectionItem> Train() const noexcept { return _train; }
  Platform::Ref<ContentSelectionItem> WagonOf(GameContentId id) const;
  bool IsFilterChanging() const noexcept { return filterChanging_; }
  const std::optional<WagonNotice>& ShowedNotification() const noexcept {
    return _showedNotification;
  }
  const Platform::Ref<Platform::Camera>& MenuCamera() const noexcept { return _menuCamera; }

  // The first placed wagon at `startX`; each next one coupled to the previous one.
  static float CoupledX(float prevX, float prevEndAnchorX, float startAnchorX) {
    return prevX + prevEndAnchorX - startAnchorX;
  }
  // Centre (s + e) / 2 and extents (e − s) / 2 + w − l on x; y and z kept.
  static Platform::Bounds TrainBounds(const Platform::Bounds& current, float s, float e, float w,
                                      float l);

 protected:
  void OnDispose() override;

 private:
  void OnSceneLoaded(Platform::Scene scene);
  void BuildTrain();
  void PlaceBackground();
  Platform::Ref<ContentSelectionItem> CloneWagon(const Platform::Ref<Platform::GameObject>& templ);
  void Reassemble(const std::vector<GameContentId>* filter, bool setCameraPos);
  void UpdateCameraBounds();
  void ShowClouds();
  void OnWagonClick(const Platform::Ref<AppContentBase>& content,
                    const Platform::Ref<ContentSelectionItem>& wagon);
  void SetInitialWagonState(const Platform::Ref<AppContentBase>& content,
                            const Platform::Ref<ContentSelectionItem>& wagon);
  void StartVisualDownload(GameContentId id, const Platform::Ref<ContentSelectionItem>& wagon,
                           const Brisola::Funvale::AssetBundles::BundleQueryState& query,
                           bool trackAnalytic);
  // At most one wagon of this menu shows a notification.
  void ShowNotificationIfNeeded(const Platform::Ref<AppContentBase>& content,
                                const Platform::Ref<ContentSelectionItem>& wagon);
  void OnOnStartedDownload(GameContentId id,
                           const Brisola::Funvale::AssetBundles::BundleQueryState& query);
  float ViewWidth() const;

  std::shared_ptr<IMenuStartNeighbours> neighbours_;
  Platform::Scene _mainMenuScene;
  Platform::Ref<Platform::Camera> _menuCamera;
  Platform::Ref<Platform::Transform> _menuCameraTransform;
  Platform::Ref<Lib::Cameras::DraggableCamera> _menuDraggableCamera;
  Platform::Ref<MenuSceneInformer> _menuSceneInformer;
  std::vector<Pair> _contentSelectionItems;
  Platform::Ref<ContentSelectionItem> _train;
  Platform::Ref<Platform::AudioSource> _audioSourceCatTrain;
  std::shared_ptr<ContextDebugMenuGroup> _contentDebugMenuGroup;
  std::shared_ptr<IMenuTutorial> _tutorialService;
  std::shared_ptr<IWindowController> _onBoardingTutorial;
  std::shared_ptr<ContentSelectionController> _window;
  Base::Subscription _autoLoaderSubscription;
  std::vector<Base::Subscription> _filterSubscriptions;
  Platform::Tween _cameraTween;
  std::optional<WagonNotice> _showedNotification;
  bool filterChanging_ = false;
  bool sceneLoaded_ = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App::MainMenu
