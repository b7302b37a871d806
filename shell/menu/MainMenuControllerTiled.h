#pragma once
// The tiled layout of the main menu: one window of game tiles in the order the
// "MainMenuABTests" option lists them (no option: no tiles). Its start-up queue runs without a
// completion callback, so IsStartCompleted stays false here and a worksheets push waits for the
// next menu start. Only contents with a tile icon get a tile. "open_wagon" takes the tap's path
// (a game whose bundles are missing is queued for download instead of started without them).

#include <map>
#include <string>
#include <vector>

#include "shell/content/GameContentId.h"
#include "shell/menu/MainMenuControllerBase.h"

namespace Velmoor::App::MainMenu {

class IMenuStartNeighbours;
class TiledMainMenuController;

class MainMenuControllerTiled final : public MainMenuControllerBase {
 public:
  static constexpr const char* ViewPath = "UI/Views/MainMenu/TiledMainMenuView";

  MainMenuControllerTiled(BundleEntry bundle, Platform::Ref<MainMenuConfig> config,
                          std::shared_ptr<MenuStateContext> ctx,
                          std::shared_ptr<IMenuStartNeighbours> neighbours = nullptr);
  ~MainMenuControllerTiled() override;

  void Init() override;
  void OnApplicationFocus(bool) override {}
  void UpdateContentBundleCashes() override {}
  void CreateUI(Base::Action<> completeAction) override;
  void OpenContent(const std::string& stringContentId) override;

  // The option's ids that a supported content has, in option order (a repeated id repeats).
  static std::vector<Platform::Ref<AppContentBase>> TiledContents(
      const std::string& option,
      const std::map<GameContentId, Platform::Ref<AppContentBase>>& supported);
  const std::vector<Platform::Ref<AppContentBase>>& Contents() const noexcept { return contents_; }
  // A tap on the content's first tile.
  void OnTileClick(const Platform::Ref<AppContentBase>& content);
  const std::shared_ptr<TiledMainMenuController>& Window() const noexcept { return _controller; }

 protected:
  void OnDispose() override;

 private:
  std::shared_ptr<IMenuStartNeighbours> neighbours_;
  std::vector<Platform::Ref<AppContentBase>> contents_;
  std::shared_ptr<TiledMainMenuController> _controller;
};

}  // namespace Velmoor::App::MainMenu
