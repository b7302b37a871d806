#pragma once
// BaseInterfaceManager: the safari game's small UI layer, a scene singleton. One screen at a
// time under screenContainer and one window at a time under windowsContainer; it shows and hides
// them in answer to ShowScreen / ShowWindow / HideScreen / HideWindow (subscribed at creation,
// never unsubscribed: its handlers stop with the manager), fading one shared dimming overlay in
// and out for entities that ask for it. Templates load once from the running game's content
// bundle (folder + name + ".prefab") and stay cached. A request made while the current entity of
// its kind is animating is logged and dropped, never retried. Main thread only; every wait is a
// routine or a tween.
//
// The template loader is a function the game sets (the running game state's content bundle), so
// that the kit names no game state.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/runtime/MonoSingleton.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/InterfaceArgs.h"
#include "games/safari/kit/UIEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/ui/graphics/Image.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class BaseInterfaceManager : public Quarn::MonoSingleton<BaseInterfaceManager> {
 public:
  // Loads the template at a full path ("UI/Windows/RewardWindow.prefab"); none when missing.
  using TemplateLoader =
      std::function<Platform::Ref<Platform::GameObject>(const std::string& path)>;

  BaseInterfaceManager() = default;

  // Shared by every manager: the game sets it when it starts (and clears it when it stops, as
  // the loader may hold the game). Unset, templates come from the resources (the path without
  // ".prefab").
  static void SetTemplateLoader(TemplateLoader loader);

  void ShowScreen(const std::string& name, std::shared_ptr<EventsManagerArgs> args);
  void ShowWindow(const std::string& name, std::shared_ptr<EventsManagerArgs> args);
  void HideScreen();
  void HideWindow();

  Platform::Ref<AppScreen> CurrentScreen() const noexcept { return currentScreen; }
  Platform::Ref<AppWindow> CurrentWindow() const noexcept { return currentWindow; }
  Platform::Ref<Platform::Image> Overlay() const noexcept { return overlay; }
  bool OverlayActive() const noexcept { return overlayActive; }
  bool OverlayAnimInProgress() const noexcept { return overlayAnimInProgress; }
  Platform::Ref<Platform::RectTransform> ScreenContainer() const noexcept {
    return screenContainer;
  }
  Platform::Ref<Platform::RectTransform> WindowsContainer() const noexcept {
    return windowsContainer;
  }

 protected:
  void OnAwake() override;
  void Start() override;
  virtual void SubscribeToShowEvents();
  virtual void SubscribeToHideEvents();

 private:
  friend void RegisterKitInterfaceTypes(Base::Reflection::ModuleBuilder& module);

  void OnShowWindowEvent(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnShowScreenEvent(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnHideWindowEvent(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnHideScreenEvent(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);

  bool IsBusy(const Platform::Ref<UIEntity>& entity) const;
  Platform::Ref<Platform::GameObject> LoadTemplate(const std::string& path);
  Platform::Routine ShowRoutine(std::string folder, std::string name,
                                std::shared_ptr<EventsManagerArgs> args, bool isWindow);
  Platform::Routine HideRoutine(Platform::Ref<UIEntity> entity, bool useOverlay, bool isWindow,
                                std::function<void()> onComplete);
  Platform::Routine OverlayFade(int index, Platform::Color color);
  // Runs the routines side by side (the first, the entity's, on the entity) and ends when all
  // have.
  Platform::Routine WaitAll(std::vector<Platform::Routine> routines,
                            Platform::Ref<UIEntity> entity);
  static Platform::Routine Counted(Platform::Routine routine,
                                   std::shared_ptr<std::vector<bool>> done, std::size_t index);
  Platform::Ref<Platform::RectTransform> MakeContainer(const std::string& name);

  std::string screensFolder = "UI/Screens/";
  std::string windowsFolder = "UI/Windows/";
  Platform::Ref<Platform::RectTransform> screenContainer;
  Platform::Ref<Platform::RectTransform> windowsContainer;
  Platform::Ref<Platform::Image> overlay;
  float overlayAnimSpeed = 0.1f;
  Platform::Ease overlayEase = Platform::Ease::InBounce;
  Platform::Ref<AppScreen> currentScreen;
  Platform::Ref<AppWindow> currentWindow;
  bool overlayActive = false;
  bool overlayAnimInProgress = false;
  std::unordered_map<std::string, Platform::Ref<Platform::GameObject>> prefabsCache;
};

}  // namespace Velmoor::App::Safari
