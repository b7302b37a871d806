#pragma once
// The licensed edition's app state. The menu starts it with the content's default
// configuration (Config); a pending "open_mode" action chooses the curriculum: "marwen" the math
// one, "marwen_english" the English one, any other "marwen…" the default.
//
// Start: the base start (landscape, start time, language, the content's bundles), "StartMode"
// with the content's analytic name, the progress store, the canvas match set to 1 (the old value
// kept), then the host bridge, the edition context over the chosen configuration and the game
// controller, which registers "MarwenLayer" and opens the section list. Home (the section
// window's button, or retry after a game loading error) sends "ReturnToHomePageClicked" with
// "marwen" and schedules the menu.
//
// Stop replaces the base stop: the canvas match comes back, the controller goes (and with it the
// layer, its packs, players and windows), the content's bundles are unloaded and the app's
// background sound resumes. The save is not uploaded here (the controller uploads it on home and
// after completed levels); the base's flush and bundle subscriptions are dropped. A failure while
// stopping is logged and thrown on. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "edition/host/MarwenGameContent.h"
#include "framework/engine/assets/AssetReference.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/app/services/NavigationService.h"

namespace Velmoor::Marwen::Core {

class MarwenConfig;
class MarwenGameController;
class MarwenLevelDataController;

class MarwenGameState final : public Velmoor::App::SaveableAndDownloadableGameContentBaseState<
                                  MarwenGameState, Velmoor::FV::Marwen::MarwenGameContent>,
                              public Velmoor::App::IOpenModeState {
 public:
  MarwenGameState() = default;
  ~MarwenGameState() override;

  // "marwen": math; "marwen_english": English; anything else: the content's Config.
  void SetOpenMode(const std::string& mode) override;

  // The current child's progress, set by OnStart.
  const std::shared_ptr<MarwenLevelDataController>& Storage() const noexcept { return _storage; }
  // The running state's progress store; none when no edition runs.
  static std::shared_ptr<MarwenLevelDataController> CurrentStorage();
  const std::shared_ptr<MarwenGameController>& Controller() const noexcept {
    return _marwenGameController;
  }
  // The curriculum chosen by the open mode; none means the content's Config.
  const std::optional<std::string>& OpenMode() const noexcept { return openMode_; }
  // The configuration the state runs; set by SetOpenMode, the content's Config from OnStart on
  // when none was chosen.
  const Quarn::Engine::AssetReference<MarwenConfig>& ChosenConfig() const noexcept {
    return _marwenConfig;
  }

 protected:
  void OnStart() override;
  void OnStop() override;
  // The mode may come before the content (the navigation service sets it first).
  void InitContent(const Platform::Ref<Velmoor::FV::Marwen::MarwenGameContent>& content) override;

 private:
  void HandleGameExited();

  std::optional<std::string> openMode_;
  Quarn::Engine::AssetReference<MarwenConfig> _marwenConfig;
  std::shared_ptr<MarwenGameController> _marwenGameController;
  std::shared_ptr<MarwenLevelDataController> _storage;
  float _uiMatchSize = 0;
  Base::Subscription gameExited_;
};

}  // namespace Velmoor::Marwen::Core
