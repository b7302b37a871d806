#pragma once
// The bedtime stories app state. It shows the story carousel; a chosen playable story is marked
// shown in the save and played by a StoryController; leaving the story returns to the carousel.
// Menu and story alternate, each switch under a full screen fade.
//
// Start (after the base's bundles and analytics): the menu's background sound off, the save
// controller of the current child, the carousel. A story opened: "CurrentStoryIndex" = its id,
// its title in "ShownStories", the record flushed, the game's timed event started, then at full
// cover the carousel closed and the story started. A story left: completed and not yet listed, its
// title joins "CompletedStories" (flushed); the timed event ends with ("Story", its analytics
// name); at full cover the story stops, the stories' bundles leave memory and the carousel opens
// again. A story without its configuration goes back to the carousel the same way. Stop closes
// the carousel, ends a story's event, turns the menu's background sound back on and unloads the
// game's bundles. Without a save controller the record lives in memory for the visit (logged).
// Main thread only.

#include <memory>

#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "games/bedtime_stories/BedtimeStoriesStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesMenuView;
class IBedtimeStoriesNeighbours;
class StoryController;

class BedtimeStoriesGameState final
    : public SaveableAndDownloadableGameContentBaseState<BedtimeStoriesGameState,
                                                         BedtimeStoriesGameContent> {
 public:
  using StorageController = BedtimeStoriesGameContent::Storage;

  BedtimeStoriesGameState() = default;
  ~BedtimeStoriesGameState() override;

  const std::shared_ptr<StorageController>& Storage() const noexcept { return _storage; }
  // The save record (the visit's own one without a controller).
  BedtimeStoriesStateData& Data();
  const Platform::Ref<BedtimeStoriesMenuView>& MenuView() const noexcept { return _menuView; }
  const std::shared_ptr<StoryController>& Story() const noexcept { return _storyController; }
  const Platform::Ref<BedtimeStoryLevel>& CurrentLevel() const noexcept { return _currentLevel; }

  void ShowMainMenuView();
  void OnLevelClicked(const Platform::Ref<BedtimeStoryLevel>& level);
  void OnStoryExited(bool completed);
  void TrackEnd() override;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void Flush();
  void CloseMenu();

  // The app's side, from the Permanent service layer.
  std::shared_ptr<IBedtimeStoriesNeighbours> _neighbours;
  std::shared_ptr<StorageController> _storage;
  BedtimeStoriesStateData _unsaved;
  Platform::Ref<BedtimeStoriesMenuView> _menuView;
  std::shared_ptr<StoryController> _storyController;
  Platform::Ref<BedtimeStoryLevel> _currentLevel;
  Base::Subscription _levelClicked;
  Base::Subscription _closePressed;
  Base::Subscription _storyExited;
};

}  // namespace Velmoor::App::BedtimeStories
