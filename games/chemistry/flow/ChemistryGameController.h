#pragma once
// The chemistry game's controller, a plain object made by the state for one visit: it holds the
// element levels in table order and the ids of the completed elements, answers lookups by element
// id (level, a new experiment, the panel's emergence animation, the display name), marks elements
// completed and passes the root screen's events on to the state. Init forwards the root screen's
// laboratory, experiment and instrument events under its own events of the same names, opens the
// first screen through the root's Init and then turns the root's leave-the-game into Exit.
//
// Lookups of an id that is not in the list, or of an element whose asset is missing, log an error
// and answer none (an empty name). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/lab/ILaboratoryInstrument.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Chemistry {

class ChemistryGameContent;
class ChemistryGameState;
class ChemistryMiniGameInformer;
class ChemistryRootInformer;

struct ChemistryGameControllerArgs {
  Platform::Ref<ChemistryRootInformer> RootInformer;
  std::vector<Platform::Ref<ChemistryLevel>> Levels;
  // Absent counts as none completed.
  std::optional<std::vector<std::int32_t>> CompletedLevels;
  float DefaultThemeVolume = 1.0f;
  float WhenStoryTalkingThemeVolume = 1.0f;
};

class ChemistryGameController final : public std::enable_shared_from_this<ChemistryGameController> {
 public:
  using IdEvent = Base::Event<std::int32_t>;
  using InstrumentEvent = Base::Event<std::int32_t, Chemistry::InstrumentType>;

  explicit ChemistryGameController(ChemistryGameControllerArgs args);
  ~ChemistryGameController();
  ChemistryGameController(const ChemistryGameController&) = delete;
  ChemistryGameController& operator=(const ChemistryGameController&) = delete;

  void Init(bool startFromLaboratory, std::int32_t elementId);
  // Drops the subscriptions to the root screen (the stop of the state).
  void Destroy();

  bool IsCompleted(std::int32_t id) const;
  // LevelCompleted (always), then the id joins the completed ones unless it is there.
  void SetElementCompleted(std::int32_t id);
  Platform::Ref<ChemistryLevel> GetLevel(std::int32_t id) const;
  // A new instance of the element's experiment (no parent); none, logged, when it is missing.
  Platform::Ref<ChemistryMiniGameInformer> GetMiniGame(std::int32_t id) const;
  // A new instance of the element's emergence animation; none, logged, when it is missing.
  Platform::Ref<Platform::GameObject> GetFirstTimeAnimationObject(std::int32_t id) const;
  // The element's display name in the current language; empty without localized settings.
  std::string GetTableName(std::int32_t id) const;
  // Granted at once.
  void TryStartLevel(const Platform::Ref<ChemistryLevel>& level,
                     const Base::Action<bool>& callback);

  const std::vector<Platform::Ref<ChemistryLevel>>& Levels() const noexcept { return _levels; }
  const std::vector<std::int32_t>& CompletedLevelIds() const noexcept { return _completedLevelIds; }
  float DefaultThemeVolume() const noexcept { return _defaultThemeVolume; }
  float WhenStoryTalkingThemeVolume() const noexcept { return _whenStoryTalkingThemeVolume; }
  // The running state and its content; none outside the game.
  ChemistryGameState* GameState() const;
  Platform::Ref<ChemistryGameContent> GameContent() const;
  const Platform::Ref<ChemistryRootInformer>& RootInformer() const noexcept {
    return _rootInformer;
  }

  Base::Event<> Exit;
  IdEvent LevelCompleted;
  IdEvent EnterLaboratory;
  IdEvent ExitLaboratory;
  IdEvent MinigameStarted;
  IdEvent MinigameFinished;
  InstrumentEvent InstrumentStarted;
  InstrumentEvent InstrumentFinished;

 private:
  Platform::Ref<ChemistryRootInformer> _rootInformer;
  std::vector<Platform::Ref<ChemistryLevel>> _levels;
  std::vector<std::int32_t> _completedLevelIds;
  float _defaultThemeVolume;
  float _whenStoryTalkingThemeVolume;
  std::vector<Base::Subscription> _rootEvents;
};

}  // namespace Velmoor::App::Chemistry
