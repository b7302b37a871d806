#pragma once
// The app configuration ("Configs/FunvaleConfig" in the resources; one instance): every content
// descriptor of the app, in configuration order, the difficulty sets by starting age, the
// safari-school game's age bands and the interface settings. Read-only at run time.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/ScriptableObjectSingleton.h"
#include "shell/content/FunvaleSpecificConfig.h"
#include "shell/content/GameContentId.h"
#include "shell/content/UISettings.h"

namespace Velmoor::App {

class AppContentBase;
class GameContentBase;
class OnBoardingConfig;

// The descriptors of the app, as authored.
class AppContentCollector : public Platform::ScriptableObject {
 public:
  // The document's fields.
  std::vector<Platform::Ref<AppContentBase>> _items;
};

// The app's difficulty sets, in ascending starting age.
class DifficultySetsConfig : public Platform::ScriptableObject {
 public:
  struct DifficultySet {
    std::string Name;
    std::int32_t StartingAge = 0;  // years

    bool operator==(const DifficultySet&) const = default;
  };

  // The document's fields.
  std::vector<DifficultySet> Sets;
};

// An age band of the safari-school game.
struct DifficultySet {
  std::int32_t Id = 0;
  std::string DisplayName;
  std::int32_t MaxAgeInMonth = 0;

  bool operator==(const DifficultySet&) const = default;
};

class FunvaleConfig : public Quarn::Engine::ScriptableObjectSingleton<FunvaleConfig> {
 public:
  // A new list on each call; the descriptors that exist.
  std::vector<Platform::Ref<AppContentBase>> AppContents() const;
  Platform::Ref<DifficultySetsConfig> GetDifficultySetsConfig() const {
    return _difficultyDifficultySetsConfig;
  }
  // The first game content with that server save name; none when absent.
  Platform::Ref<GameContentBase> GetContentBySaveName(const std::string& saveName) const;
  Platform::Ref<AppContentBase> GetContentById(GameContentId id) const;

  const std::vector<DifficultySet>& DifficultySets() const noexcept { return _difficultySets; }
  const App::UISettings& UISettings() const noexcept { return _uiSettings; }
  // Scene references are scene paths, as the scene loader takes them.
  const std::string& MenuScene() const noexcept { return _menuScene; }
  const std::string& MainScene() const noexcept { return _mainScene; }
  // The first-run questionnaire's templates and sounds; none when not configured.
  Platform::Ref<OnBoardingConfig> GetOnBoardingConfig() const { return _onBoardingConfig; }

  // The environment in force of the app configuration as this edition's; none without one.
  static Platform::Ref<FunvaleSpecificConfig> SpecificConfig();
  // The values of SpecificConfig; without one, a release build's (no test build, no content to
  // skip to, no overrides, the default logo pause).
  static float LogoDuration();
  static Platform::Ref<AppContentBase> SkipToContent();
  static bool IsDebug();
  static App::OverrideOnLoadParams OverrideOnLoadParams();
  static RemotePointSettings AdditionalRemoteServiceEndPoint();

  // The document's fields.
  Platform::Ref<AppContentCollector> _appContentsCollector;
  std::vector<DifficultySet> _difficultySets;
  App::UISettings _uiSettings;
  Platform::Ref<DifficultySetsConfig> _difficultyDifficultySetsConfig;
  std::string _menuScene;
  std::string _mainScene;
  Platform::Ref<OnBoardingConfig> _onBoardingConfig;
};

}  // namespace Velmoor::App
