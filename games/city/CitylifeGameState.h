#pragma once
// The city game's app state. Start: the base's start (bundles), the menu music off, the two save
// controllers taken, the configuration loaded from the content bundle
// ("Citylife/CitylifeConfig.asset"), the music theme on, and the root view
// ("Citylife/Prefabs/Citylife.prefab") cloned with its CitylifeController, which makes the city
// and the screen; then the timed analytics event starts. Stop: the theme stops, the base's stop,
// the timed event ends, the menu music on again, the root controller destroyed (the city first,
// which ends a running mini-game, then the screen, then the root view), the bundles unloaded.
//
// A missing configuration or root view is one logged error and the way back to the menu; the
// saves are left as they are. The controllers, views and mini-games reach the running state
// through Running(). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/engine/sound/AudioInfo.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::App::Citylife {

class CitylifeController;

class CitylifeGameState final
    : public SaveableAndDownloadableGameContentBaseState<CitylifeGameState, CitylifeGameContent> {
 public:
  static constexpr const char* RootViewPath = "Citylife/Prefabs/Citylife.prefab";

  CitylifeGameState();
  ~CitylifeGameState() override;

  // The city state that runs now (the most recently started); none outside the game.
  static CitylifeGameState* Running() noexcept;

  const std::shared_ptr<CitylifeStateStorage>& Storage() const noexcept { return _storage; }
  const std::shared_ptr<CitylifeLevelStorage>& LevelStorage() const noexcept {
    return _levelStorage;
  }
  const Platform::Ref<CitylifeConfig>& Config() const noexcept { return _config; }
  const std::shared_ptr<CitylifeController>& Controller() const noexcept { return _controller; }
  const Quarn::Sound::AudioInfo& MainThemeInfo() const noexcept { return _mainThemeInfo; }

  // The state record; none without storage.
  std::shared_ptr<CitylifeStateData> StateData() const;
  // Writes the state record (the base marks a new server copy); nothing without storage.
  void FlushState();
  // The placement's record, created with defaults when missing (not written); none without
  // storage.
  std::shared_ptr<CitylifeLevelData> LevelData(std::int32_t placementId) const;
  // Whether the placement's record is already in the container (without creating it).
  bool HasLevelData(std::int32_t placementId) const;
  // Fetches (or creates) the record, edits it and writes the placement file.
  void EditLevelData(std::int32_t placementId, const std::function<void(CitylifeLevelData&)>& edit);
  // Writes the placement file; nothing without storage.
  void FlushLevels();

  // An asset of the content bundle by its path below the bundles' folder ("Citylife/…") or its
  // full path ("Assets/AssetBundle/Citylife/…"); none (logged by the bundle) when missing or
  // without the bundle.
  template <class T>
  Platform::Ref<T> LoadContentAsset(const std::string& path) const {
    if (!ContentBundle) return {};
    constexpr std::string_view full = "Assets/AssetBundle/";
    return ContentBundle->template LoadAsset<T>(path.starts_with(full) ? path.substr(full.size())
                                                                       : path);
  }

  // What the start does after taking the controllers and the configuration, for tests: the
  // music theme, the root view cloned from the template and its controller initialised.
  // False (logged) when the template has no CitylifeInformer.
  bool UseGame(const Platform::Ref<CitylifeConfig>& config,
               std::shared_ptr<CitylifeStateStorage> storage,
               std::shared_ptr<CitylifeLevelStorage> levelStorage,
               const Platform::Ref<Platform::GameObject>& rootTemplate);
  // The stop's part after the base's: the timed event ends, the menu music returns, the root
  // controller goes, the bundles are unloaded.
  void StopGame();

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::shared_ptr<CitylifeStateStorage> _storage;
  std::shared_ptr<CitylifeLevelStorage> _levelStorage;
  Platform::Ref<CitylifeConfig> _config;
  std::shared_ptr<CitylifeController> _controller;
  Quarn::Sound::AudioInfo _mainThemeInfo;
};

}  // namespace Velmoor::App::Citylife
