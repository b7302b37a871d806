/*
 * Runs the city game from start to stop. OnStart gathers the storages, configuration and root
 * template, and UseGame turns them into a live view with its controller. StopGame takes this down
 * again in an order that lets views go before the bundles they came from. While the game runs, the
 * other classes find the state through one global pointer and read or write the saves through its
 * accessors, which tolerate missing storage.
 */
#include "games/city/CitylifeGameState.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/city/ICitylifeNeighbours.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/flow/CitylifeInformer.h"
#include "platform/audio/AudioSource.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Citylife {

namespace {

using Quarn::LogUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

// Not an owner: the constructor, OnStart and UseGame set it, and StopGame and the destructor clear
// it.
CitylifeGameState* running = nullptr;

}  // namespace

CitylifeGameState::CitylifeGameState() { running = this; }

CitylifeGameState::~CitylifeGameState() {
  // A newer state may have taken the pointer: if A is made and then B, destroying A must leave B
  // in place.
  if (running == this) running = nullptr;
}

CitylifeGameState* CitylifeGameState::Running() noexcept { return running; }

std::shared_ptr<CitylifeStateData> CitylifeGameState::StateData() const {
  return _storage ? _storage->Data() : nullptr;
}

void CitylifeGameState::FlushState() {
  if (_storage) _storage->FlushBuffers();
}

std::shared_ptr<CitylifeLevelData> CitylifeGameState::LevelData(std::int32_t placementId) const {
  return _levelStorage ? _levelStorage->Get(placementId) : nullptr;
}

bool CitylifeGameState::HasLevelData(std::int32_t placementId) const {
  if (!_levelStorage) return false;
  // A row whose Data is null counts as missing. The rows are searched because LevelData would
  // create the record.
  for (const auto& row : _levelStorage->Levels())
    if (row.LevelId == placementId && row.Data) return true;
  return false;
}

void CitylifeGameState::EditLevelData(std::int32_t placementId,
                                      const std::function<void(CitylifeLevelData&)>& edit) {
  if (!_levelStorage) return;
  _levelStorage->GetLevelDataAndSave(placementId,
                                     [&edit](const std::shared_ptr<CitylifeLevelData>& record) {
                                       // The callback holds `edit` by reference, so it may only
                                       // run before EditLevelData returns.
                                       if (record && edit) edit(*record);
                                     });
}

void CitylifeGameState::FlushLevels() {
  if (_levelStorage) _levelStorage->FlushBuffers();
}

void CitylifeGameState::OnStart() {
  running = this;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  if (const auto neighbours = FindCitylifeNeighbours()) neighbours->DisableBackgroundSound();
  auto storage = std::dynamic_pointer_cast<CitylifeStateStorage>(GetDataStorage());
  auto levelStorage = std::dynamic_pointer_cast<CitylifeLevelStorage>(GetDataLevelStorage());
  // Logged, but the start goes on: without storage the reads return null and the edits and flushes
  // do nothing.
  if (!storage || !levelStorage)
    LogUtil::LogError(*this, "The city game has no save data for the account");
  const Platform::Ref<CitylifeConfig> config =
      LoadContentAsset<CitylifeConfig>(CitylifeConfig::AssetPath);
  if (!config) {
    LogUtil::LogError(*this, std::string("The city game has no configuration ") +
                                 CitylifeConfig::AssetPath + "; back to the menu");
    Exit();
    return;
  }
  const Platform::Ref<Platform::GameObject> root =
      LoadContentAsset<Platform::GameObject>(RootViewPath);
  if (!UseGame(config, std::move(storage), std::move(levelStorage), root)) {
    Exit();
    return;
  }
  // Reached only once the root view is up; both failed starts return earlier and begin no timed
  // event.
  Tracker::LogTimedEventStarted(TrackName());
}

bool CitylifeGameState::UseGame(const Platform::Ref<CitylifeConfig>& config,
                                std::shared_ptr<CitylifeStateStorage> storage,
                                std::shared_ptr<CitylifeLevelStorage> levelStorage,
                                const Platform::Ref<Platform::GameObject>& rootTemplate) {
  // Set here too, because UseGame can be called without OnStart, and the controller's code may ask
  // for Running() during Initialize.
  running = this;
  _config = config;
  _storage = std::move(storage);
  _levelStorage = std::move(levelStorage);
  const Platform::Ref<CitylifeInformer> informerTemplate =
      rootTemplate ? rootTemplate->GetComponent<CitylifeInformer>()
                   : Platform::Ref<CitylifeInformer>();
  // The template is checked before the music starts and before anything is cloned, so a failure
  // leaves neither behind.
  if (!informerTemplate) {
    LogUtil::LogError(*this, std::string("The city game's root view ") + RootViewPath +
                                 " is missing or has no CitylifeInformer; back to the menu");
    return false;
  }
  if (_config) _mainThemeInfo = Quarn::Sound::SoundUtil::PlayMusic(_config->MusicTheme);
  const Platform::Ref<Platform::GameObject> root = Platform::Object::Instantiate(rootTemplate);
  const Platform::Ref<CitylifeInformer> informer = root->GetComponent<CitylifeInformer>();
  // shared_from_this needs the state to be owned by a shared_ptr already.
  auto self = std::dynamic_pointer_cast<CitylifeGameState>(shared_from_this());
  _controller = std::make_shared<CitylifeController>(informer, self);
  // The local copy keeps the controller alive through Initialize even if that call leads to
  // StopGame, which empties the member.
  const std::shared_ptr<CitylifeController> controller = _controller;
  controller->Initialize();
  return true;
}

void CitylifeGameState::OnStop() {
  // There is no source to stop when the start failed before the theme was played.
  if (_mainThemeInfo.Source()) _mainThemeInfo.Stop();
  SaveableAndDownloadableGameContentBaseState::OnStop();
  StopGame();
}

void CitylifeGameState::StopGame() {
  TrackEnd();
  if (const auto neighbours = FindCitylifeNeighbours()) neighbours->EnableBackgroundSound(1.0f);
  // The member is emptied before Destroy runs, so a nested StopGame finds no controller and cannot
  // destroy it twice.
  if (const std::shared_ptr<CitylifeController> controller = std::exchange(_controller, nullptr))
    controller->Destroy();
  // Comes after Destroy, because the views still use assets from these bundles. The neighbours are
  // looked up afresh rather than kept across that call.
  if (const auto neighbours = FindCitylifeNeighbours(); neighbours && TypedContent())
    neighbours->UnloadGameContentBundles(*TypedContent());
  // Cleared last, so code that runs during Destroy can still reach this state through Running().
  if (running == this) running = nullptr;
}

}  // namespace Velmoor::App::Citylife
