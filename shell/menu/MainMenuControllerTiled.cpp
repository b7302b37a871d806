/*
 * Runs the tiled menu: picks the contents that get a tile, makes the window and passes the tile
 * controller's callbacks on to the menu state. Init starts the start-up queue; CreateUI later
 * fills contents_ and wires _controller. OpenContent searches contents_, so it finds nothing
 * before CreateUI has run. When no window could be made _controller stays null, and a click is
 * then decided here by the content's missing bundles.
 */
#include "shell/menu/MainMenuControllerTiled.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/FunvaleDebugFlags.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuAnalytics.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/menu/MenuStateHelper.h"
#include "shell/menu/TiledMainMenuInformer.h"

namespace Velmoor::App::MainMenu {

MainMenuControllerTiled::MainMenuControllerTiled(BundleEntry bundle,
                                                 Platform::Ref<MainMenuConfig> config,
                                                 std::shared_ptr<MenuStateContext> ctx,
                                                 std::shared_ptr<IMenuStartNeighbours> neighbours)
    : MainMenuControllerBase(std::move(bundle), std::move(config), std::move(ctx)),
      neighbours_(std::move(neighbours)) {}

MainMenuControllerTiled::~MainMenuControllerTiled() = default;

// The option's order decides the order of the result, and ids absent from `supported` are dropped:
// an option naming A, B, C with just C and A supported gives A, C.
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
  // Both hold the contents that have a tile icon, the first one winning when an id repeats. The
  // map serves the lookup by id, while `all` keeps the config's order, which the map would lose.
  std::map<GameContentId, Platform::Ref<AppContentBase>> supported;
  std::vector<Platform::Ref<AppContentBase>> all;
  if (const auto config = FunvaleConfig::Instance())
    for (const auto& content : config->AppContents())
      if (content && content->TiledItemData().Icon && !supported.contains(content->ID())) {
        supported.emplace(content->ID(), content);
        all.push_back(content);
      }
  // With the flag set every content gathered above gets a tile; otherwise the test option chooses
  // among them.
  contents_ =
      FunvaleDebugFlags::OmitMainMenuABTest
          ? all
          : TiledContents(MenuStateHelper::Option(MenuStateHelper::MainMenuABTests), supported);
  Platform::Ref<TiledMainMenuInformer> view;
  if (const auto ui = AppContext::UI()) {
    // A failure here is logged and leaves `view` empty, and the menu goes on without its window.
    try {
      // The callback writes to a local captured by reference, which is read right after the call,
      // so it has to run before BeginCreateForm returns.
      ui->BeginCreateForm<TiledMainMenuInformer>(
          [&view](const Platform::Ref<TiledMainMenuInformer>& made) { view = made; },
          FormShowParams{}, std::string(ViewPath));
    } catch (const Base::Exception& error) {
      Quarn::LogUtil::LogError(std::string("The tiled menu window cannot be made: ") +
                               error.what());
    }
  }
  if (view) {
    _ctx->MainMenuInformer = view;
    _controller = std::make_shared<TiledMainMenuController>(view);
    _controller->Initialize();
    // Raise looks at the menu state's callback at the moment of the click, so one set or replaced
    // after this wiring still counts. The lambdas hold a bare `this` and must not be called once
    // this object is gone.
    _controller->ItemClicked = [this](const Platform::Ref<AppContentBase>& content) {
      Raise(OnContentClicked, content);
    };
    _controller->OnNotLoadedContentClicked = [this] { Raise(OnNotLoadedContentClicked); };
    _controller->OnNestoraClicked = [this] { Raise(OnNestoraClicked); };
    _controller->OnPrintoutsClicked = [this] { Raise(OnPrintoutsClicked); };
    _controller->AccountWindowClosed = [this](bool changed) {
      Raise(OnAccountWindowClosed, changed);
    };
    _controller->Init(contents_);
  }
  // Called with or without a window, so a caller waiting for it hears back after a failure too.
  if (completeAction) completeAction();
}

// With a window the click goes to the matching tile's own handler, so a call from OpenContent acts
// like a tap on that tile.
void MainMenuControllerTiled::OnTileClick(const Platform::Ref<AppContentBase>& content) {
  if (!content) return;
  if (_controller)
    for (const auto& item : _controller->Items())
      if (item->Content() == content) {
        _controller->OnItemClicked(*item);
        return;
      }
  // Without the window (its template missing) the menu still opens or fetches the game.
  if (const auto query = TiledMainMenuController::MissingBundles(content)) {
    // The menu state hears of the missing bundles before the download is queued, and
    // OnContentClicked is not raised on this path.
    Raise(OnNotLoadedContentClicked);
    TiledMainMenuController::QueueDownload(content, *query);
    return;
  }
  Raise(OnContentClicked, content);
}

// Text that parses to no id, or an id that has no entry in contents_, is ignored.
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

// The controller is closed while it is still held and dropped afterwards. Either member may be
// null, since disposal can come before CreateUI or even before Init; the base's own disposal runs
// last.
void MainMenuControllerTiled::OnDispose() {
  if (_controller) _controller->CommandClose();
  _controller = nullptr;
  if (_starter) _starter->Dispose();
  MainMenuControllerBase::OnDispose();
}

}  // namespace Velmoor::App::MainMenu
