#pragma once
// The contract of the menu's two layouts (train and tiles). The menu state makes one at start,
// sets its callbacks (unset ones are not raised), calls Init, later CreateUI when the start-up
// queue asks for the window, any of OpenContent, TurnMenuSounds, UpdateContentBundleCashes and
// OnApplicationFocus, and disposes it when the menu ends. IsStartCompleted turns true once the
// start-up queue has finished (only the train sets it).

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/Object.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Brisola::Funvale::AssetBundles {
class AssetsManager;
}

namespace Velmoor::Rarerar::Account {
struct CrossPromoApp;
}

namespace Velmoor::App {
class AppContentBase;
class FunvaleAccount;
class UIController;
}  // namespace Velmoor::App

namespace Velmoor::App::MainMenu {

class MainMenuConfig;
class MainMenuStarter;
class MenuStateContext;

class MainMenuControllerBase : public Quarn::Disposable::DisposableBase {
 public:
  using BundleEntry = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  MainMenuControllerBase(BundleEntry bundle, Platform::Ref<MainMenuConfig> config,
                         std::shared_ptr<MenuStateContext> ctx);
  ~MainMenuControllerBase() override;

  Base::Action<const Platform::Ref<AppContentBase>&> OnContentClicked;
  Base::Action<> OnOpenAppInStore;
  Base::Action<const Rarerar::Account::CrossPromoApp&> OnShowCrossPromoApp;
  Base::Action<> OnNotLoadedContentClicked;
  Base::Action<bool> OnAccountWindowClosed;
  Base::Action<> OnNestoraClicked;
  Base::Action<> OnPrintoutsClicked;
  Base::Action<> OnSkillsClicked;

  bool IsStartCompleted() const noexcept { return isStartCompleted_; }
  const std::shared_ptr<MainMenuStarter>& Starter() const noexcept { return _starter; }

  virtual void Init() = 0;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
  virtual void UpdateContentBundleCashes() = 0;
  virtual void CreateUI(Base::Action<> completeAction) = 0;
  virtual void OpenContent(const std::string& stringContentId) = 0;
  virtual void TurnMenuSounds(bool isOn);

 protected:
  void SetStartCompleted(bool value) noexcept { isStartCompleted_ = value; }
  template <class... A, class F>
  static void Raise(const F& callback, A&&... args) {
    if (callback) callback(std::forward<A>(args)...);
  }

  std::shared_ptr<MenuStateContext> _ctx;
  BundleEntry _bundle;
  Platform::Ref<MainMenuConfig> _config;
  std::shared_ptr<MainMenuStarter> _starter;
  std::shared_ptr<FunvaleAccount> _account;
  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetsManager> _assetsManager;
  std::shared_ptr<UIController> _uiController;

 private:
  bool isStartCompleted_ = false;
};

}  // namespace Velmoor::App::MainMenu
