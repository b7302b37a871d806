/*
 * Relays the root screen's events to the controller's own subscribers and turns element ids into
 * levels, experiments, animations and names. Init does the wiring and keeps the subscriptions in
 * _rootEvents, which Destroy empties. The lookups for an experiment, an animation or a name start
 * from GetLevel, and the two that create objects check the asset before they clone it. Completed
 * ids are kept in a plain list that grows through SetElementCompleted. The running state and its
 * content are not stored here but looked up on every request.
 */
#include "games/chemistry/flow/ChemistryGameController.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"

namespace Velmoor::App::Chemistry {

namespace {

using Quarn::LogUtil;

// Gives an empty name when no language is current, so callers need no null check of their own.
std::string CurrentLanguageName() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  return language ? language->Name() : std::string();
}

}  // namespace

ChemistryGameController::ChemistryGameController(ChemistryGameControllerArgs args)
    : _rootInformer(std::move(args.RootInformer)),
      _levels(std::move(args.Levels)),
      _completedLevelIds(args.CompletedLevels.value_or(std::vector<std::int32_t>{})),
      _defaultThemeVolume(args.DefaultThemeVolume),
      _whenStoryTalkingThemeVolume(args.WhenStoryTalkingThemeVolume) {}

ChemistryGameController::~ChemistryGameController() { Destroy(); }

// Clearing the list makes a repeated call do nothing, so the destructor can run this again after
// an explicit stop.
void ChemistryGameController::Destroy() {
  for (Base::Subscription& subscription : _rootEvents) subscription.Dispose();
  _rootEvents.clear();
}

void ChemistryGameController::Init(bool startFromLaboratory, std::int32_t elementId) {
  // Starting again first drops the earlier subscriptions; otherwise a root event would be passed
  // on twice.
  Destroy();
  if (!_rootInformer) {
    LogUtil::LogError("[ChemistryGameController] No root screen to open");
    return;
  }
  ChemistryRootInformer& root = *_rootInformer;
  // The handlers hold the controller weakly. With a shared pointer inside them, the root's events
  // would keep the controller alive and its destructor, which drops the subscriptions, would not
  // run.
  const std::weak_ptr<ChemistryGameController> weak = weak_from_this();
  // Builds a handler from a pointer to one of the controller's events:
  // forward(&ChemistryGameController::EnterLaboratory) gives a handler that, called with 15,
  // raises EnterLaboratory with 15. The locked pointer also keeps the controller alive until Raise
  // returns.
  const auto forward = [weak](IdEvent ChemistryGameController::*event) {
    return [weak, event](std::int32_t id) {
      if (const auto self = weak.lock()) ((*self).*event).Raise(id);
    };
  };
  const auto forwardInstrument = [weak](InstrumentEvent ChemistryGameController::*event) {
    return [weak, event](std::int32_t id, Chemistry::InstrumentType type) {
      if (const auto self = weak.lock()) ((*self).*event).Raise(id, type);
    };
  };
  // These subscriptions come before root.Init so that events raised while the first screen opens
  // are passed on too.
  _rootEvents.push_back(
      root.EnterLaboratory.Subscribe(forward(&ChemistryGameController::EnterLaboratory)));
  _rootEvents.push_back(
      root.ExitLaboratory.Subscribe(forward(&ChemistryGameController::ExitLaboratory)));
  _rootEvents.push_back(
      root.MinigameStarted.Subscribe(forward(&ChemistryGameController::MinigameStarted)));
  _rootEvents.push_back(
      root.MinigameFinished.Subscribe(forward(&ChemistryGameController::MinigameFinished)));
  _rootEvents.push_back(root.InstrumentStarted.Subscribe(
      forwardInstrument(&ChemistryGameController::InstrumentStarted)));
  _rootEvents.push_back(root.InstrumentFinished.Subscribe(
      forwardInstrument(&ChemistryGameController::InstrumentFinished)));
  // Needs a shared_ptr that already owns the controller, so Init cannot be called from the
  // constructor or on a stack object.
  root.Init(shared_from_this(), startFromLaboratory, elementId);
  _rootEvents.push_back(root.ExitGameInvoked.Subscribe([weak] {
    if (const auto self = weak.lock()) self->Exit.Raise();
  }));
}

bool ChemistryGameController::IsCompleted(std::int32_t id) const {
  return std::find(_completedLevelIds.begin(), _completedLevelIds.end(), id) !=
         _completedLevelIds.end();
}

// Subscribers run before the id is added, so IsCompleted still tells them whether this is the
// first time. With {1, 6} completed, a call with 8 raises the event while IsCompleted(8) is false,
// then leaves {1, 6, 8}; a second call raises it again and adds nothing.
void ChemistryGameController::SetElementCompleted(std::int32_t id) {
  LevelCompleted.Raise(id);
  if (!IsCompleted(id)) _completedLevelIds.push_back(id);
}

// Skips empty entries and returns the first match, so with a duplicate id the earlier level wins.
Platform::Ref<ChemistryLevel> ChemistryGameController::GetLevel(std::int32_t id) const {
  for (const Platform::Ref<ChemistryLevel>& level : _levels)
    if (level && level->ID() == id) return level;
  return {};
}

Platform::Ref<ChemistryMiniGameInformer> ChemistryGameController::GetMiniGame(
    std::int32_t id) const {
  const Platform::Ref<ChemistryLevel> level = GetLevel(id);
  const Platform::Ref<Platform::GameObject> asset =
      level ? Quarn::Engine::AssetProvider::Get(level->LevelSettings.MiniGameReference)
            : Platform::Ref<Platform::GameObject>();
  // Checking the component on the asset rather than on a clone means that a failed lookup leaves
  // no stray instance behind.
  if (!asset || !asset->GetComponent<ChemistryMiniGameInformer>()) {
    // The message ends in the asset's path when the level exists, and in "(no level)" when the id
    // itself was not found.
    LogUtil::LogError(Base::Format(
        "[ChemistryGameController] Element {0} has no experiment{1}", id,
        level ? " " + level->LevelSettings.MiniGameReference.Path() : std::string(" (no level)")));
    return {};
  }
  return Platform::Object::Instantiate(asset)->GetComponent<ChemistryMiniGameInformer>();
}

Platform::Ref<Platform::GameObject> ChemistryGameController::GetFirstTimeAnimationObject(
    std::int32_t id) const {
  const Platform::Ref<ChemistryLevel> level = GetLevel(id);
  const Platform::Ref<Platform::GameObject> asset =
      level ? Quarn::Engine::AssetProvider::Get(level->LevelSettings.ElementEmergenceReference)
            : Platform::Ref<Platform::GameObject>();
  if (!asset) {
    LogUtil::LogError(
        Base::Format("[ChemistryGameController] Element {0} has no emergence animation", id));
    return {};
  }
  return Platform::Object::Instantiate(asset);
}

// An unknown id gives an empty name without a log entry.
std::string ChemistryGameController::GetTableName(std::int32_t id) const {
  const Platform::Ref<ChemistryLevel> level = GetLevel(id);
  if (!level) return {};
  const ChemistryLevelLocalizedSettings* localized =
      level->LevelSettings.GetLocalizedSettings(CurrentLanguageName());
  return localized ? localized->DisplayName : std::string();
}

// The callback runs before this method returns, so callers must be ready for it by then; the level
// is not looked at.
void ChemistryGameController::TryStartLevel(const Platform::Ref<ChemistryLevel>&,
                                            const Base::Action<bool>& callback) {
  if (callback) callback(true);
}

// Null when no neighbours service is found or no state runs; the caller does not own the result.
ChemistryGameState* ChemistryGameController::GameState() const {
  const auto neighbours = FindChemistryNeighbours();
  return neighbours ? neighbours->RunningState() : nullptr;
}

Platform::Ref<ChemistryGameContent> ChemistryGameController::GameContent() const {
  const ChemistryGameState* state = GameState();
  return state ? state->TypedContent() : Platform::Ref<ChemistryGameContent>();
}

}  // namespace Velmoor::App::Chemistry
