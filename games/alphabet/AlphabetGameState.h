#pragma once
// The alphabet game's app state. From the menu it builds the level list of the content language,
// the level strip, and starts the first letter not completed (the first letter when all are); as
// a learning-plan sub-state it waits for the plan's StartAlphabetGame with one letter (and maybe
// one object), shows no strip and reports the step's end only through the plan's exit action.
//
// Every scene object of the game lives in the additive scene "ABC-Scene", made at start with a
// copy of the common configuration's camera. One view and one view controller serve the whole
// visit; switching letters clears the controller's objects and initialises it again. The state
// keeps the letters' records: the start count, the solved objects and the completed flag, each
// change written at once.
//
// A missing common bundle, common configuration or letter for the content language is logged and
// the game goes back to the menu (a plan step ends as not completed); nothing stored is touched.
// What the state asks of the app goes through IAlphabetNeighbours, found in the service
// container's Permanent layer. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "platform/engine/Scene.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/app/levels/IGameLevelContainer.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App {
class NavigationController;
}

namespace Velmoor::App::Alphabet {

class AlphabetViewController;
class AlphabetViewInformer;
class IAlphabetNeighbours;

class AlphabetGameState final
    : public SaveableAndDownloadableGameContentBaseState<AlphabetGameState, AlphabetGameContent>,
      public IGameLevelContainer {
 public:
  using StorageController = Rarerar::Data::LevelDataController<AlphabetLevelData>;
  using ExitAction = Base::Action<bool>;

  static constexpr std::string_view SceneName = "ABC-Scene";

  AlphabetGameState();
  ~AlphabetGameState() override;

  const Platform::Ref<AlphabetCommonBundleConfig>& ContentCommonBundleConfig() const noexcept {
    return _contentCommonBundleConfig;
  }
  const EntryPtr& ContentCommonBundle() const noexcept { return _contentCommonBundle; }
  const Platform::Scene& AlphabetGameScene() const noexcept { return _alphabetGameScene; }
  const std::shared_ptr<StorageController>& Storage() const noexcept { return _storage; }
  const std::string& CurrentLanguage() const noexcept { return _currentLanguage; }
  // The content's letters of the current language, in the content's order.
  const std::vector<Platform::Ref<AlphabetLevel>>& Levels() const noexcept { return _levels; }
  const Platform::Ref<AlphabetViewInformer>& ViewInformer() const noexcept { return _viewInformer; }
  const std::shared_ptr<AlphabetViewController>& ViewController() const noexcept {
    return _alphabetViewController;
  }

  // The level container of the strip's navigation.
  bool HasController() const override { return _alphabetViewController != nullptr; }
  Platform::Ref<App::NavigationPanel> NavigationPanel() const override;
  Platform::Ref<SelectableLevel> CurrentLevel() const override { return _currentLevel; }
  void CreateController(const Platform::Ref<SelectableLevel>& level) override;
  void DeactivateController() override;
  std::int32_t GetIndexOfLevel(const Platform::Ref<SelectableLevel>& level) const override;

  // Shows the view and starts the letter. The plan calls it with one letter, no object (the
  // letter step) or an object's AnalyticName (the object step), and its exit action, which hears
  // whether the child completed the step.
  void StartAlphabetGame(const Platform::Ref<AlphabetLevel>& level,
                         std::optional<std::string> minigameObject, ExitAction onCustomExit);
  // Leaves the game: to the plan's exit action when given, else to the menu.
  void OnBackClicked(bool isCompleted, const ExitAction& onCustomExit);

  // Records the solved object once; the letter is completed when every object is solved.
  void UpdateCompletionLevelData(const Platform::Ref<SelectableLevel>& level,
                                 std::int32_t objectId);
  // Forgets the solved objects and both completions; the chosen mini-games stay.
  void ResetCompletionLevelData(std::int32_t levelId);
  bool IsAllSamplesPlayed(std::int32_t levelId);
  // The first listed letter not completed; the first letter when all are; none without letters.
  Platform::Ref<AlphabetLevel> GetLastNotCompletedLevelSequentialID();

  void TrackEnd() override;
  void InitDebugMenu() override;

  // The view controller's events, as the state handles them (public for the tests of the
  // bookkeeping; the controller's subscriptions call them).
  void HandleLetterMiniGameStarted();
  void HandleLetterMiniGameCompleted();
  void HandleObjectMiniGameSolved(std::int32_t objectId);
  void HandleObjectMiniGameStoryEnded(std::int32_t objectId);
  void HandleObjectMiniGameReset();
  void HandleBackToMainMenu();

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void CreateLevelController(const Platform::Ref<AlphabetLevel>& level,
                             std::optional<std::string> minigameObject, ExitAction onCustomExit);
  void SubscribeController();
  void CloseController();
  // Logs why the game cannot run and goes back to the menu.
  void Abandon(const std::string& reason);
  Platform::Ref<AlphabetLevel> CurrentAlphabetLevel() const;

  // The app's side, from the Permanent service layer; without it the game goes back to the menu.
  std::shared_ptr<IAlphabetNeighbours> _neighbours;
  std::shared_ptr<AlphabetViewController> _alphabetViewController;
  Platform::Scene _alphabetGameScene;
  std::shared_ptr<StorageController> _storage;
  EntryPtr _contentCommonBundle;
  Platform::Ref<AlphabetCommonBundleConfig> _contentCommonBundleConfig;
  std::string _currentLanguage;
  std::vector<Platform::Ref<AlphabetLevel>> _levels;
  Platform::Ref<AlphabetViewInformer> _viewInformer;
  Platform::Ref<SelectableLevel> _currentLevel;
  std::unique_ptr<NavigationController> _navigationController;

  // Of the controller's subscription set: whether an object was solved, and the plan's exit
  // action of the first level start.
  bool _isCompleted = false;
  ExitAction _onCustomExit;
  std::vector<Base::Subscription> _controllerSubscriptions;
  std::vector<Base::Subscription> _stripSubscriptions;
  bool _abandoned = false;
};

}  // namespace Velmoor::App::Alphabet
