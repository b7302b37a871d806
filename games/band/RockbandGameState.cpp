/*
 * Runs the band game as an app state, from loading its voices to giving the shared UI back.
 * OnStart takes over the canvas scaler and the background sound, then UseGame and CreateGame clone
 * the informer and build the controller around it. Outside a learning plan the saved level starts
 * at once; inside a plan the state waits for StartLevel. OnStop takes the game apart in a fixed
 * order: controller, sounds, current inner state, pools, view and finally the bundles.
 */
#include "games/band/RockbandGameState.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/band/IRockbandNeighbours.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/RockbandInformer.h"
#include "games/band/stage/RockbandState.h"
#include "games/band/stage/RockbandView.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Rockband {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

// The state that was last constructed, started or given a game; it is not owned. A state clears it
// only while it still points to itself, so an older state that stops late does not wipe out its
// successor.
RockbandGameState* running = nullptr;

constexpr const char* kLocalizedFolder = "Rockband/Localization/";
constexpr const char* kLocalizedAsset = "/RockbandLocalizedAudioConfig.asset";

// An asset that is not a RockbandState is passed over.
void ClearPoolsOf(const Platform::Ref<Platform::ScriptableObject>& asset) {
  if (auto* state = dynamic_cast<RockbandState*>(asset.Get())) state->ClearPools();
}

}  // namespace

// The neighbours are looked up once, here. A state built before the start-up has registered them
// keeps none, and its OnStart then stops at the first check.
RockbandGameState::RockbandGameState() : _neighbours(FindRockbandNeighbours()) { running = this; }

RockbandGameState::~RockbandGameState() {
  if (running == this) running = nullptr;
}

RockbandGameState* RockbandGameState::Running() noexcept { return running; }

std::shared_ptr<RockbandState> RockbandGameState::GameState() const {
  return _inGameSM ? _inGameSM->CurrentState() : nullptr;
}

Platform::Ref<RockbandInformer> RockbandGameState::Informer() const {
  return _controller ? _controller->Informer() : Platform::Ref<RockbandInformer>();
}

std::shared_ptr<RockbandStateData> RockbandGameState::Data() const {
  return _storage ? _storage->Data() : nullptr;
}

void RockbandGameState::Flush() {
  if (!_storage) return;
  // The base marks the server copy changed on every flush of its storage.
  _storage->FlushBuffers();
}

// ---- start and stop -----------------------------------------------------------------------

void RockbandGameState::OnStart() {
  // Set again because another state may have been constructed since this one.
  running = this;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  const Platform::Ref<RockbandGameContent> content = TypedContent();
  if (!content || !_neighbours) {
    LogUtil::LogError(*this, content ? "No IRockbandNeighbours in the Permanent service layer"
                                     : "The band game has no content");
    // Inside a plan the state does not exit by itself; without a controller, StartLevel reports
    // false to the plan instead.
    if (!IsLearningPlanSubState()) Exit();
    return;
  }
  // The previous match is kept so that OnStop can hand it back.
  _uiMatchSize = _neighbours->ChangeCanvasScalerMatchWidthOrHeight(1.0f);
  _neighbours->DisableBackgroundSound();
  auto storage = std::dynamic_pointer_cast<RockbandStorage>(GetDataStorage());
  // Missing save data is logged but does not stop the game: Data() then gives null and play starts
  // from level 1 with no experience.
  if (!storage) LogUtil::LogError(*this, "The band game has no save data for the account");
  const Platform::Ref<RockBandConfig> config = Quarn::Engine::AssetProvider::Get(content->Config());
  if (!config) {
    LogUtil::LogError(*this, "The band game has no configuration");
    _inGameSM = std::make_unique<InnerStateMachine>();
    if (!IsLearningPlanSubState()) Exit();
    return;
  }
  UseGame(config, storage);
  // CreateGame leaves the controller empty when the configuration has no usable informer template.
  if (!_controller) {
    if (!IsLearningPlanSubState()) Exit();
    return;
  }
  if (!IsLearningPlanSubState()) ApplyGameState(Data());
  Tracker::LogTimedEventStarted(TrackName());
}

// The configuration must not be null, since CreateGame reads it unchecked, and it has to be stored
// before that call.
void RockbandGameState::UseGame(const Platform::Ref<RockBandConfig>& config,
                                const std::shared_ptr<RockbandStorage>& storage) {
  running = this;
  _config = config;
  _storage = storage;
  _inGameSM = std::make_unique<InnerStateMachine>();
  CreateGame();
}

void RockbandGameState::CreateGame() {
  const Platform::Ref<Platform::GameObject>& rootTemplate = _config->GameInformer();
  const Platform::Ref<RockbandInformer> informerTemplate =
      rootTemplate ? rootTemplate->GetComponent<RockbandInformer>() : Platform::Ref<RockbandInformer>();
  if (!informerTemplate) {
    LogUtil::LogError(*this, "The band configuration has no game informer");
    return;
  }
  const Platform::Ref<RockbandInformer> informer =
      Quarn::Engine::EngineUtil::Clone(informerTemplate);
  // Needs the state to be owned by a shared_ptr already, so the game cannot be created from the
  // constructor.
  auto self = std::dynamic_pointer_cast<RockbandGameState>(shared_from_this());
  _controller = std::make_shared<RockbandController>(informer, self);
  // The member is set before Initialize, so Informer() already works during it. The local copy
  // keeps the controller alive until Initialize returns, even if the member is reset meanwhile.
  const std::shared_ptr<RockbandController> controller = _controller;
  controller->Initialize();
}

void RockbandGameState::ApplyGameState(const std::shared_ptr<RockbandStateData>& data) {
  // A saved level below 1 is raised to 1: 0 gives 1, while 7 stays 7. Without a record the game
  // starts at level 1 with 0 experience.
  const std::int32_t level = data ? std::max(1, data->Level) : 1;
  const std::int32_t experience = data ? data->Experience : 0;
  if (_controller) _controller->StartGame(level, experience);
}

// Picks the voice configuration: first from the language's own bundle, then the default one in the
// content bundle. English goes straight to the default. Both members are cleared first, so a
// reload never keeps the previous language's voices.
void RockbandGameState::LoadBundles() {
  SaveableAndDownloadableGameContentBaseState::LoadBundles();
  _rockbandLocalizedAudioConfig = {};
  _localisationBundle = nullptr;
  const Platform::Ref<RockbandGameContent> content = TypedContent();
  const std::string language = Base::Text::ToLowerInvariant(Language);
  if (content && _neighbours && language != "english") {
    _localisationBundle = _neighbours->GetLastCachedBundleAndLoadIfNeeded(
        content->LocalizationBundleName(language), false);
    if (_localisationBundle) {
      // The bundle name uses the lower-case language, but the folder keeps Language as written:
      // "French" looks in "Rockband/Localization/French/". A bundle without the asset falls
      // through to the default.
      _rockbandLocalizedAudioConfig = _localisationBundle->LoadAsset<RockbandLocalizedAudioConfig>(
          std::string(kLocalizedFolder) + Language + kLocalizedAsset);
      if (_rockbandLocalizedAudioConfig) return;
    }
  }
  if (ContentBundle)
    _rockbandLocalizedAudioConfig = ContentBundle->LoadAsset<RockbandLocalizedAudioConfig>(
        RockbandLocalizedAudioConfig::DefaultAssetPath);
  if (!_rockbandLocalizedAudioConfig)
    LogUtil::LogError(*this, std::string("No ") + RockbandLocalizedAudioConfig::DefaultAssetPath +
                                 " in the band game's content bundle");
}

// Starts one level for the learning plan. When something needed is missing, onComplete gets false
// at once; otherwise it is handed on to the controller.
void RockbandGameState::StartLevel(const Platform::Ref<RockBandLevel>& level,
                                   std::int32_t melodyIndex, Base::Action<bool> onComplete) {
  if (!_controller || !_config || !level) {
    LogUtil::LogError(*this, "The band game cannot start the plan's level");
    if (onComplete) onComplete(false);
    return;
  }
  const std::optional<std::string> scene = _config->GetSceneNameForLevel(level);
  _controller->StartLevel(scene.value_or(""), level, true, melodyIndex, std::move(onComplete));
}

void RockbandGameState::OnStop() {
  SaveableAndDownloadableGameContentBaseState::OnStop();
  if (_neighbours) _neighbours->ChangeCanvasScalerMatchWidthOrHeight(_uiMatchSize);
  // The member is emptied before Destroy runs, so code called from there finds no informer and
  // cannot start a level, while the local pointer keeps the controller alive until the call is
  // over.
  if (const std::shared_ptr<RockbandController> controller = std::exchange(_controller, nullptr))
    controller->Destroy();
  RockbandState::StopAllStateSounds();
  if (_inGameSM) {
    // The inner state is ended only if it is still enabled, so one that has already finished is
    // not ended twice.
    if (const std::shared_ptr<RockbandState> current = _inGameSM->CurrentState();
        current && current->Enabled())
      current->End(false);
  }
  TrackEnd();
  if (_neighbours) _neighbours->EnableBackgroundSound();
  if (_config) {
    // The pools belong to the state assets in the configuration, not to this object, so they are
    // emptied explicitly, after the current state has ended.
    ClearPoolsOf(_config->CurtainsOpeningState());
    ClearPoolsOf(_config->ConcertPreparationState());
    ClearPoolsOf(_config->ConcertState());
    ClearPoolsOf(_config->TipMusicianState());
  }
  if (_view) {
    _view->Close();
    _view = {};
  }
  // Comes after the controller, the inner state and the view are finished with, as these work with
  // what the bundles hold.
  if (_neighbours && TypedContent()) _neighbours->UnloadGameContentBundles(*TypedContent());
  if (running == this) running = nullptr;
}

}  // namespace Velmoor::App::Rockband
