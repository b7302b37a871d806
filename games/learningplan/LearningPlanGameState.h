#pragma once
// The learning plan's app state. It stays the app machine's current state for the whole visit:
// it shows the plan's map, starts the level the child picks inside that level's game (through
// the level's descriptor, on the game's own machine), chains straight into the next level when
// one is completed and returns to the map when one is left. The saved progress only grows:
// completing level k makes Level at least k, leaving level k makes it at least k + 1 (never past
// the last level), so quitting a level unlocks the next one.
//
// A level whose bundles are missing when it starts (in practice the next level of a chain)
// waits behind the loading overlay until the asset manager reports it complete; the wait's first
// download error ends it and opens the check-connection window, whose closing reopens the map
// on that level. The next level's bundles are preloaded on the asset manager's routine runner.
//
// It is a game content state like any game's: the kit's base gives it the landscape screen, the
// start time, the content language, the content's bundles, the debug group for internal testers,
// the save's upload to the server when it changed and the way back to a new menu. Its start hook
// is empty, so the menu music plays on over the map. A plan without levels logs an error and
// leaves to the menu at once.
//
// The visit moves through phases: OnMap, WaitingForBundles, ConnectionLost (the window of a
// wait's first download error is open), Playing, then Leaving once the child closes the map and
// Stopped once the machine ends it; a callback that arrives after the stop finds Stopped and does
// nothing.
//
// The state is the shell's current ILearningPlanState from its Init until it goes, which is how
// the descriptors reach it; the map gets its model from the state and reports taps back as
// events. What the state asks of the app goes through ILearningPlanNeighbours, found in the
// service container's Permanent layer. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "games/learningplan/ILearningPlanNeighbours.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "platform/engine/Routine.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/learningplan/ILearningPlanState.h"
#include "shell/learningplan/Step.h"

namespace Velmoor::Rarerar::Data {
template <class TData>
class ContentDataController;
}

namespace Velmoor::App::LearningPlan {

class LearningPlanLevelSelectViewInformer;
class LearningPlanStateData;

class LearningPlanGameState final
    : public SaveableAndDownloadableGameContentBaseState<LearningPlanGameState,
                                                         LearningPlanGameContent>,
      public ILearningPlanState {
 public:
  using EntryPtr = ILearningPlanNeighbours::EntryPtr;
  using DataController = Rarerar::Data::ContentDataController<LearningPlanStateData>;

  static constexpr std::string_view StepsCollectorPath = "LearningPlan/Config/StepsCollector.asset";
  static constexpr std::string_view ViewPath =
      "Assets/AssetBundle/LearningPlan/UI/LearningPlanLevelSelectView.prefab";

  enum class Phase { Idle, OnMap, WaitingForBundles, ConnectionLost, Playing, Leaving, Stopped };

  // Debug switch: every level shows as available on the map.
  static inline bool OpenAllLevels = false;

  // With the neighbours of the Permanent service layer. Without them the visit logs an error and
  // schedules the menu on its machine at start, and every step does nothing.
  LearningPlanGameState();
  ~LearningPlanGameState() override;

  Phase CurrentPhase() const noexcept { return _phase; }

  const std::vector<StepRef>& Steps();
  // The flat level list, built on first use.
  const std::vector<DescriptorRef>& Descriptors();
  // The index of the descriptor in the flat list; the number of levels when it is not there.
  std::int32_t GetLevelDescriptorIndex(const ILearningPlanLevelDescriptor* descriptor);
  // The saved progress (an unsaved fresh record without an account's storage).
  LearningPlanStateData& Data();
  void Flush();

  // Opens the map, centred on the descriptor's level (none: on the current level).
  void ShowLevelSelectMenu(const ILearningPlanLevelDescriptor* centeredDescriptor);
  // The child starts a level from the map.
  void StartLevel(const ILearningPlanLevelDescriptor* descriptor);
  void StartLevelInternal(const ILearningPlanLevelDescriptor* descriptor, std::int32_t idx);
  void StartNextLevel();
  void OnLevelExited(ILearningPlanLevelDescriptor* descriptor, bool isCompleted) override;
  void OnBundlesDownloaded(const EntryPtr& entry);
  void HandleBundleLoadingError(const EntryPtr& entry);

  // What runs now, for the debug menu and tests.
  const std::shared_ptr<AppStateBase>& CurrentGameState() const noexcept {
    return _currentGameState;
  }
  const ILearningPlanLevelDescriptor* LoadingDescriptor() const noexcept {
    return _loadingDescriptor.Get();
  }
  const Platform::Ref<LearningPlanLevelSelectViewInformer>& Informer() const noexcept {
    return _informer;
  }

 protected:
  void InitContent(const Platform::Ref<LearningPlanGameContent>& content) override;
  void OnStart() override;
  void OnStop() override;
  // The map keeps the menu's music.
  void OnOrdinaryStart() override {}
  // The base's group, emptied, with the plan's two buttons.
  void InitDebugMenu() override;

 private:
  // Back to a new menu state, once (the kit's exit when the root UI exists).
  void Leave();
  // The map's tap: behind a fade, the map closes and the level starts.
  void OnLevelChosen(const DescriptorRef& descriptor);
  void DropInformerEvents();
  DescriptorRef Find(const ILearningPlanLevelDescriptor* descriptor);
  void OnLevelCompleted(std::int32_t idx);
  void StartPreload(const DescriptorRef& descriptor);
  static Platform::Routine Preload(std::weak_ptr<LearningPlanGameState> plan,
                                   DescriptorRef descriptor, std::uint64_t id);
  std::weak_ptr<LearningPlanGameState> Weak();

  std::shared_ptr<ILearningPlanNeighbours> _neighbours;
  std::optional<std::vector<DescriptorRef>> _descriptors;
  Platform::Ref<LearningPlanLevelSelectViewInformer> _informer;
  std::vector<Base::Subscription> _informerEvents;
  std::optional<std::vector<StepRef>> _steps;
  std::shared_ptr<DataController> Storage;
  std::shared_ptr<LearningPlanStateData> _unsavedData;
  DescriptorRef _loadingDescriptor;
  std::shared_ptr<AppStateBase> _currentGameState;
  DescriptorRef _currentDescriptor;
  std::int32_t _currentLevelIdx = 0;
  Platform::Coroutine _loadRoutine;
  std::uint64_t _loadRoutineId = 0;
  Phase _phase = Phase::Idle;
};

}  // namespace Velmoor::App::LearningPlan
