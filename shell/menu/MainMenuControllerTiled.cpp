#include "shell/menu/MainMenuControllerTiled.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Resources.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/FunvaleDebugFlags.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuAnalytics.h"
#include "shell/menu/MenuStateHelper.h"

namespace Velmoor::App::MainMenu {

MainMenuControllerTiled::MainMenuControllerTiled(BundleEntry bundle,
                                                 Platform::Ref<MainMenuConfig> config,
                                                 std::shared_ptr<MenuStateContext> ctx,
                                                 std::shared_ptr<IMenuStartNeighbours> neighbours)
    : MainMenuControllerBase(std::move(bundle), std::move(config), std::move(ctx)),
      neighbours_(std::move(neighbours)) {}

MainMenuControllerTiled::~MainMenuControllerTiled() = default;

std::vector<Platform::Ref<AppContentBase>> MainMenuControllerTiled::TiledContents(
    const std::string& option,
    const std::map<GameContentId, Platform::Ref<AppContentBase>>& supported) {
  std::vector<Platform::Ref<AppContentBase>> contents;
  for (GameContentId id : MenuStateHelper::IdsOfOption(option))
    if (auto found = supported.find(id); found != supported.end())
      contents.push_back(found->second);
  return contents;
}

void MainMenuControllerTiled::Init() {
  _starter = std::make_shared<MainMenuStarter>(_ctx, neighbours_);
  _starter->Start();
}

void MainMenuControllerTiled::CreateUI(Base::Action<> completeAction) {
  std::map<GameContentId, Platform::Ref<AppContentBase>> supported;
  std::vector<Platform::Ref<AppContentBase>> inConfigOrder;
  if (const auto config = FunvaleConfig::Instance())
    for (const auto& content : config->AppContents())
      if (content && supported.emplace(content->ID(), content).second)
        inConfigOrder.push_back(content);
  contents_ =
      FunvaleDebugFlags::OmitMainMenuABTest
          ? inConfigOrder
          : TiledContents(MenuStateHelper::Option(MenuStateHelper::MainMenuABTests), supported);
  if (!Platform::Resources::Load<Platform::GameObject>(ViewPath))
    Quarn::LogUtil::LogError(std::string("No tiled menu window at ") + ViewPath);
  if (completeAction) completeAction();
}

void MainMenuControllerTiled::OnTileClick(const Platform::Ref<AppContentBase>& content) {
  if (!content) return;
  auto* bundled = dynamic_cast<IContentWithBundles*>(content.Get());
  if (bundled && _assetsManager) {
    const auto query = _assetsManager->GetContentBundleQueryState(*bundled);
    if (!query.IsDownloaded()) {
      if (std::find(loading_.begin(), loading_.end(), content->ID()) != loading_.end()) return;
      loading_.push_back(content->ID());
      Raise(OnNotLoadedContentClicked);
      _assetsManager->StartDownloadQuery(query, {}, {});
      MenuAnalytics::GameSectionDownloadStarted(content->ID());
      return;
    }
  }
  Raise(OnContentClicked, content);
}

void MainMenuControllerTiled::OpenContent(const std::string& stringContentId) {
  const auto id = GameContentIds::Parse(stringContentId);
  if (!id) return;
  for (const auto& content : contents_)
    if (content->ID() == *id) {
      // The tap's path, so that a game whose bundles are missing is not started without them.
      OnTileClick(content);
      return;
    }
}

void MainMenuControllerTiled::OnDispose() {
  if (_starter) _starter->Dispose();
  MainMenuControllerBase::OnDispose();
}

}  // namespace Velmoor::App::MainMenu
