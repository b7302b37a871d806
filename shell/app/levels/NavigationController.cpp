/*
 * Switches the game between levels and decides what covers the screen meanwhile. OnSwipe replaces
 * the running level, while OnSwipeToUnloaded either parks a missing one in currentlyLoading_
 * behind the overlay or moves the strip back. That field links the two halves of a wait:
 * LevelLoaded acts only on a match, and FadeOutFromLoading builds the level, then clears the
 * field.
 */
#include "shell/app/levels/NavigationController.h"

#include <cstdlib>

#include "framework/core/logging/LogUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/levels/IGameLevelContainer.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/levels/NavigationViewInformer.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

NavigationController::NavigationController(IGameLevelContainer& gameLevelContainer,
                                           Platform::Ref<NavigationViewInformer> viewInformer)
    : ViewInformer(std::move(viewInformer)), GameLevelContainer(gameLevelContainer) {
  const auto account = Quarn::Service::IService::GetOrNull<FunvaleAccount>();
  // Without an account, default-constructed settings apply, so the field defaults in the header
  // are overwritten either way.
  const auto settings =
      account ? account->NavigationSettings() : Rarerar::Account::NavigationSettings{};
  _returnOnLoadingRange = settings.ReturnOnLoadingRadius;
  _fadeInOutLoadingTIme = settings.FadeInOutTime;
  minLoadingScreenTime_ = settings.MinLoadingScreenTime;
  if (ViewInformer && ViewInformer->FadingViewHandler())
    ViewInformer->FadingViewHandler()->MinLoadingScreenTime = settings.MinLoadingScreenTime;
}

const std::string& NavigationController::LogName() {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("NavigationController");
  return name;
}

void NavigationController::OnSwipe(const Level& nextLevel) {
  if (!ViewInformer) return;
  const auto overlay = ViewInformer->FadingViewHandler();
  // The overlay already hides the screen here, so the new level is built at once, with no black
  // fade. Clearing the awaited level first makes its later LevelLoaded do nothing.
  if (overlay && overlay->State() == FadingViewHandler::FadeState::FadingIn) {
    currentlyLoading_ = nullptr;
    GameLevelContainer.CreateController(nextLevel);
    overlay->FadeOutLoading({}, FadeInOutTime);
    return;
  }
  if (GameLevelContainer.HasController()) {
    GameLevelContainer.DeactivateController();
    const auto view = ViewInformer;
    ViewInformer->FadeIn(
        [this, view, nextLevel] {
          if (!view) return;
          GameLevelContainer.CreateController(nextLevel);
          view->FadeOut({}, FadeInOutTime);
        },
        FadeInOutTime);
    return;
  }
  GameLevelContainer.CreateController(nextLevel);
  if (const auto ui = AppContext::UI()) ui->FadeOutAll({}, false);
}

void NavigationController::OnSwipeToUnloaded(const Level& level) {
  if (!ViewInformer) return;
  const std::int32_t current =
      GameLevelContainer.GetIndexOfLevel(GameLevelContainer.CurrentLevel());
  const std::int32_t target = GameLevelContainer.GetIndexOfLevel(level);
  // With a range of 1 and the current level at index 2, index 4 is 2 away and gets the overlay,
  // while index 3 is 1 away and does not. The -1 needs its own test, or it would count as a
  // position next to index 0.
  if (current == -1 || std::abs(current - target) > _returnOnLoadingRange) {
    GameLevelContainer.DeactivateController();
    currentlyLoading_ = level;
    const auto overlay = ViewInformer->FadingViewHandler();
    if (!overlay) return;
    overlay->FadeInLoading(
        [this, view = ViewInformer, level] {
          // Only a minimum time of 0 lets this callback end the wait, for a level that is already
          // downloaded.
          if (!view || minLoadingScreenTime_ != 0) return;
          const auto panel = GameLevelContainer.NavigationPanel();
          if (panel && panel->DownloadTrackingHandler() &&
              panel->DownloadTrackingHandler()->GetQueryState(level).IsDownloaded())
            FadeOutFromLoading();
        },
        _fadeInOutLoadingTIme);
    return;
  }
  if (current != target)
    if (const auto panel = GameLevelContainer.NavigationPanel())
      panel->CenterToLevel(GameLevelContainer.CurrentLevel());
}

void NavigationController::LevelLoaded(const Level& level) {
  if (!ViewInformer || !currentlyLoading_ || level != currentlyLoading_) return;
  FadeOutFromLoading();
}

void NavigationController::FadeOutFromLoading() {
  // The awaited level must be handed over before the field is cleared below, or a null level would
  // be built.
  GameLevelContainer.CreateController(currentlyLoading_);
  if (ViewInformer && ViewInformer->FadingViewHandler())
    ViewInformer->FadingViewHandler()->FadeOutLoading([] {}, _fadeInOutLoadingTIme);
  currentlyLoading_ = nullptr;
}

}  // namespace Velmoor::App
