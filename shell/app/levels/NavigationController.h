#pragma once
// Turns the level strip's signals into level switches. A level on the device: the old one is
// cleared behind the view's black fade, the game builds the new one and the screen uncovers. A
// missing level further than the navigation settings' ReturnOnLoadingRadius from the current one
// (or any, when the current one is not in the list): the loading overlay covers the screen until
// that level's LevelLoaded; a nearer one: the strip returns to the current level while the
// download goes on. No time-out of its own. Lives as long as the game state; main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App {

class IGameLevelContainer;
class NavigationViewInformer;

class NavigationController {
 public:
  using Level = Platform::Ref<SelectableLevel>;

  NavigationController(IGameLevelContainer& gameLevelContainer,
                       Platform::Ref<NavigationViewInformer> viewInformer);

  Platform::Ref<NavigationViewInformer> ViewInformer;
  IGameLevelContainer& GameLevelContainer;
  // The black fade's duration; the game sets the navigation settings' value.
  float FadeInOutTime = 0.2f;
  const Level& CurrentlyLoading() const noexcept { return currentlyLoading_; }

  void OnSwipe(const Level& nextLevel);
  void OnSwipeToUnloaded(const Level& selectableLevel);
  void LevelLoaded(const Level& selectableLevel);
  // Builds the awaited level and removes the loading overlay.
  void FadeOutFromLoading();
  static const std::string& LogName();

 private:
  float _fadeInOutLoadingTIme = 0.2f;
  std::int32_t _returnOnLoadingRange = 0;
  float minLoadingScreenTime_ = 0.5f;
  Level currentlyLoading_;
};

}  // namespace Velmoor::App
