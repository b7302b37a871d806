#pragma once
// The level strip of the shell's level-based games: NavigationPanelBase over SelectableLevel
// with download checks. Selecting a level whose bundles are missing raises SwipeToNotLoadedLevel
// and starts its download (behind the connection check); selecting one on the device raises
// SwipeLevel and fetches the following level in the background. Taps and arrows on a missing
// level select it only when the account's navigation settings allow loading on click (on
// next/previous); otherwise they only start its download. Every download the strip starts ends
// in LevelLoaded for its level, also when the child has moved on.

#include "base/Event.h"
#include "shell/app/levels/DownloadTrackingHandler.h"
#include "shell/app/levels/NavigationPanelBase.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App {

class NavigationPanel : public NavigationPanelBase<SelectableLevel> {
 public:
  using Tracking = App::DownloadTrackingHandler<NavigationItem>;

  Tracking* DownloadTrackingHandler() const noexcept { return tracking_.get(); }
  Base::Event<const Level&> SwipeLevel;
  Base::Event<const Level&> SwipeToNotLoadedLevel;
  Base::Event<const Level&> LevelLoaded;

  // `current` must be one of the levels.
  void Initialize(IContentWithBundles& content, const std::vector<Level>& levels,
                  GetItemState getItemState, const Level& current,
                  const SetupItem& setupItem = {}) override;
  void OnItemClicked(const Item& item) override;
  void TryGoNextOrPrevious(const Level& level) override;
  bool OnNavigationItemClicked(const Level& level) override;

  // Every item's state and download mark anew.
  void ForceUpdateItems();
  // The selected item's state anew; its IsCentered goes false and back to true for the views.
  void UpdateCurrentItem();
  // The level after the selected one, fetched when missing.
  void UpdateNextItemAndTryToDownload();

 protected:
  void Update() override;

 private:
  // Selects the level when it is on the device (or `selectMissing`), else only fetches it.
  void SelectOrFetch(const Level& level, const Item& item, bool selectMissing);
  // Downloads the level's query; LevelLoaded(level) when it is there.
  void StartDownload(const Tracking::QueryState& state, const Level& level);
  Base::Action<> RaiseLevelLoaded(const Level& level);

  std::unique_ptr<Tracking> tracking_;
};

}  // namespace Velmoor::App
