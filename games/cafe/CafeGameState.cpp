/*
 * Brings the cafe up and takes it down, with a file-level pointer naming the state that runs.
 * OnStart gathers the content, save and configuration and hands them to UseGame, which keeps them,
 * loads the table and the music and calls StartGame to clone the scene and start the controller.
 * Missing content or configuration ends the start through Exit, while a missing save is only
 * logged, so Data and Flush cope with no storage. OnStop silences the theme and lets the base stop
 * before StopGame ends the inner state, then the controller, then the view.
 */
#include "games/cafe/CafeGameState.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/ICafeNeighbours.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeInformer.h"
#include "games/cafe/flow/CafeState.h"
#include "games/cafe/flow/CafeViewController.h"
#include "platform/audio/AudioSource.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::Cafe {

namespace {
using Quarn::LogUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

CafeGameState* running = nullptr;
}  // namespace

CafeGameState::CafeGameState() { running = this; }

CafeGameState::~CafeGameState() {
  // A state made later may already have taken the pointer; destroying the older one must not clear
  // it.
  if (running == this) running = nullptr;
}

CafeGameState* CafeGameState::Running() noexcept { return running; }

std::shared_ptr<Cafe::CafeState> CafeGameState::CafeState() const {
  return _gameStateMachine ? _gameStateMachine->CurrentState() : nullptr;
}

std::shared_ptr<CafeStateData> CafeGameState::Data() const {
  return _storage ? _storage->Data() : nullptr;
}

void CafeGameState::Flush() {
  if (_storage) _storage->FlushBuffers();
}

float CafeGameState::SetMusicVolume(float volume) {
  // The 1 returned here is a plain full volume, so a caller can pass the result back later without
  // checking whether the theme played.
  if (!_musicTheme.IsPlaying() || !_musicTheme.Source()) return 1.0f;
  const float previous = _musicTheme.Source()->Volume();
  _musicTheme.Source()->SetVolume(volume);
  return previous;
}

void CafeGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  const std::shared_ptr<ICafeNeighbours> neighbours = FindCafeNeighbours();
  if (neighbours) neighbours->DisableBackgroundSound();
  const Platform::Ref<CafeGameContent> content = TypedContent();
  if (!content) {
    LogUtil::LogError(*this, "The cafe has no content");
    Exit();
    return;
  }
  auto storage = std::dynamic_pointer_cast<CafeStorage>(GetDataStorage());
  if (!storage) LogUtil::LogError(*this, "The cafe has no save data for the account");
  const Platform::Ref<CafeConfig> config = Quarn::Engine::AssetProvider::Get(content->Config);
  if (!config) {
    LogUtil::LogError(*this, "The cafe has no configuration");
    Exit();
    return;
  }
  UseGame(config, storage);
  Tracker::LogTimedEventStarted(TrackName());
}

void CafeGameState::UseGame(const Platform::Ref<CafeConfig>& config,
                            const std::shared_ptr<CafeStorage>& storage) {
  // Taken again here because another state may have been constructed since this one.
  running = this;
  _config = config;
  _storage = storage;
  IsIngredientTipSounded = false;
  if (_config) {
    CafeGameData::Load(*_config);
    _musicTheme = Quarn::Sound::SoundUtil::PlayMusic(_config->MusicTheme);
  }
  // The machine has to exist before StartGame, since the controller begins the first cooking turn
  // from there.
  _gameStateMachine = std::make_unique<InnerStateMachine>();
  StartGame();
}

void CafeGameState::StartGame() {
  if (!_config) return;
  const Platform::Ref<Platform::GameObject> root =
      Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(_config->CafeGame,
                                                                             nullptr);
  const Platform::Ref<CafeInformer> informer =
      root ? root->GetComponent<CafeInformer>() : Platform::Ref<CafeInformer>();
  if (!informer) {
    LogUtil::LogError(*this, "The cafe configuration's CafeGame has no CafeInformer");
    // The clone is already in the scene, so it is destroyed here or it would stay behind with
    // nothing driving it.
    if (root) Platform::Object::Destroy(root);
    return;
  }
  // Needs this state to be owned by a shared_ptr already, so StartGame can't be called from the
  // constructor or on a stack object.
  auto self = std::dynamic_pointer_cast<CafeGameState>(shared_from_this());
  _cafeController = std::make_shared<Cafe::CafeController>(informer, self);
  // The member is set before Initialize so that code run by it can reach the controller through
  // the state; the local copy keeps the controller alive even if the member is emptied meanwhile.
  const std::shared_ptr<Cafe::CafeController> controller = _cafeController;
  controller->Initialize();
}

void CafeGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const auto& group = ContentDebugMenuGroup();
  if (!group) return;
  const auto alive = weak_from_this();
  group->AddButton("OpenAllIngredients", [this, alive](App::DebugButtonController&) {
    // The button may outlive the state, so the weak reference is tested before any member is read
    // through the captured pointer.
    if (!alive.lock() || !_config || !_storage) return;
    CafeGameContent::OpenAllIngredients(*_config, *_storage);
  });
}

void CafeGameState::OnStop() {
  if (_musicTheme.Source()) _musicTheme.Stop();
  SaveableAndDownloadableGameContentBaseState::OnStop();
  StopGame();
}

void CafeGameState::StopGame() {
  if (_gameStateMachine) {
    if (const std::shared_ptr<Cafe::CafeState> current = _gameStateMachine->CurrentState();
        current && current->Enabled())
      current->End(true);
  }
  TrackEnd();
  // Emptying the member before Destroy means that a nested or second StopGame finds no controller
  // and can't destroy it twice; the view below is handled the same way.
  if (const std::shared_ptr<Cafe::CafeController> controller = std::exchange(_cafeController, nullptr))
    controller->Destroy();
  if (const std::shared_ptr<CafeViewController> view = std::exchange(_viewController, nullptr))
    view->Close();
  if (const auto neighbours = FindCafeNeighbours(); neighbours && TypedContent())
    neighbours->UnloadGameContentBundles(*TypedContent());
}

}  // namespace Velmoor::Cafe
