#pragma once
// The chemistry game's app state. Start: the base's start (bundles), the two save controllers,
// the game scene cloned from the content's scene template with its root screen
// (ChemistryRootInformer), the controller made over the content's levels, the completed
// elements and the theme volumes of the current language, then the first screen: the table when
// the learning plan starts the game (it then calls StartMiniGame), copper's experiment while
// copper is not completed, else the laboratory of the element the child was in when the game was
// last left (when it is completed and on the device) or the table.
//
// Each visit to an element (its laboratory or experiment) is one timed analytics event carrying
// the element's name ("Element"); entering one saves (StartFromLaboratory true, the element),
// leaving one saves (false, -1), centring one in the table saves the element. A catch marks the
// element completed and reports "chemistry_level_completed". Stop: the timed event ends, the
// scene goes, the bundles are unloaded and the menu music comes back.
//
// A missing scene, or a scene without its root screen, is one logged error and the way back to
// the menu; the saves are left as they are. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::App::Chemistry {

class ChemistryGameController;
class ChemistryRootInformer;

class ChemistryGameState final
    : public SaveableAndDownloadableGameContentBaseState<ChemistryGameState, ChemistryGameContent> {
 public:
  static constexpr std::int32_t CopperId = 29;

  ChemistryGameState() = default;
  ~ChemistryGameState() override;

  // The learning plan's entry, after the state has started: the element's experiment as a tap on
  // a not completed element opens it; onBack(true) once it is caught, onBack(false) when the
  // child leaves it with the back button.
  void StartMiniGame(const Platform::Ref<ChemistryLevel>& level, Base::Action<bool> onBack);
  // Some record of element 29 is completed.
  bool HasCompletedCuprum() const;
  bool IsNextButtonShowed(const ChemistryLevel& level) const;
  // Writes the element's next flag.
  void SetIsNextButtonShowed(const ChemistryLevel& level, bool value);
  // The table centred the element: it is the one to reopen.
  void OnSelectElementInTable(std::int32_t levelId);
  void RootInformer_ElementEntered(std::int32_t levelId);
  void RootInformer_ElementExited(std::int32_t levelId);
  void OnLevelCompleted(std::int32_t levelId);
  void OnMinigameStarted(std::int32_t levelId);

  void InitDebugMenu() override;
  // The element's timed event ends with its name; nothing outside an element.
  void TrackEnd() override;

  const std::shared_ptr<ChemistryStateStorage>& GameStorage() const noexcept {
    return _gameStorage;
  }
  const std::shared_ptr<ChemistryLevelStorage>& LevelStorage() const noexcept {
    return _levelStorage;
  }
  const std::shared_ptr<ChemistryGameController>& Controller() const noexcept {
    return _controller;
  }
  const Platform::Ref<ChemistryRootInformer>& RootInformer() const noexcept {
    return _rootInformer;
  }
  // The element whose timed event runs; -1 outside an element.
  std::int32_t TimedLevelId() const noexcept { return _levelID; }

 protected:
  void OnStart() override;
  void OnStop() override;
  // The names and stories name their localized bundle: nothing goes to a voice-over service.
  void SetLocalizedContentBundles(bool) override {}

 private:
  std::shared_ptr<ChemistryStateData> StateData() const;
  void FlushGame();
  std::vector<std::int32_t> CompletedLevelIds() const;

  std::shared_ptr<ChemistryLevelStorage> _levelStorage;
  std::shared_ptr<ChemistryStateStorage> _gameStorage;
  std::shared_ptr<ChemistryGameController> _controller;
  std::int32_t _levelID = -1;
  Platform::Ref<Platform::GameObject> _chemistryGameScene;
  Platform::Ref<ChemistryRootInformer> _rootInformer;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Chemistry
