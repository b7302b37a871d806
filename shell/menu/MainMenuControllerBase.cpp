/*
 * Gathers what the menu's layouts share: the bundle, config and context handed in, and the
 * account, assets manager and UI controller looked up once at construction. A service registered
 * later is not picked up by these fields, and the account or assets manager may be null. The
 * starter is left empty for a derived class to make.
 */
#include "shell/menu/MainMenuControllerBase.h"

#include "framework/core/services/IService.h"
#include "shell/app/context/AppContext.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MainMenuConfig.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuStateContext.h"

namespace Velmoor::App::MainMenu {

MainMenuControllerBase::MainMenuControllerBase(BundleEntry bundle,
                                               Platform::Ref<MainMenuConfig> config,
                                               std::shared_ptr<MenuStateContext> ctx)
    : _ctx(std::move(ctx)),
      _bundle(std::move(bundle)),
      _config(std::move(config)),
      _account(Quarn::Service::IService::GetOrNull<FunvaleAccount>()),
      _assetsManager(
          Quarn::Service::IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>()),
      _uiController(AppContext::UI()) {}

MainMenuControllerBase::~MainMenuControllerBase() = default;

// Does nothing by default, so a layout without menu sounds need not override it.
void MainMenuControllerBase::TurnMenuSounds(bool /*isOn*/) {}

}  // namespace Velmoor::App::MainMenu
