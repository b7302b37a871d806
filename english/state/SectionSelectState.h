#pragma once
// The section choice: downloads the bundle "wkq-content-select-section" when needed, opens its
// window "Prefabs/UI/Views/SelectSectionWindow" in front and uncovers the screen; the mini-games
// button leads to the hub under the cover. No state of the game schedules it. Stop closes the
// window and lets go of the bundle. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "english/state/WordvaleStateBase.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundlesHandler;
}

namespace Velmoor::App {
class IUIController;
}

namespace Velmoor::App::Wordvale {

class SectionSelectWindowController;

class SectionSelectState final : public WordvaleStateBase {
 public:
  static constexpr const char* BundleName = "wkq-content-select-section";
  static constexpr const char* WindowPath = "Prefabs/UI/Views/SelectSectionWindow.prefab";

  SectionSelectState();
  ~SectionSelectState() override;
  std::optional<std::string> LogName() const override { return "SectionSelectState"; }

  const std::shared_ptr<SectionSelectWindowController>& Window() const noexcept {
    return _selectSectionWindow;
  }

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void OpenWindow();
  void GoToMainMenu();
  // Reads the interface language only: no settings screen belongs to the section choice.
  void HandleSettings();

  std::shared_ptr<IUIController> _uiController;
  std::shared_ptr<SectionSelectWindowController> _selectSectionWindow;
  std::unique_ptr<Brisola::Funvale::AssetBundles::AssetBundlesHandler> _handler;
};

}  // namespace Velmoor::App::Wordvale
