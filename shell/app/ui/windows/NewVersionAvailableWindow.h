#pragma once
// The optional window that invites parents to the store when a newer version is there. It decides
// itself whether to show (ShowIfNeeded): the server's window settings enable it, the store's
// version is newer than the running one, and the app's session counter has reached the stored
// "Account.NextSessionToShowNewVersionAvailableWindow"; showing it moves that session on by
// SessionsBetweenShow. The store button opens the account's UpdateUrl only after the parental
// gate was solved (through ExternalLinks and its allow-list), reports
// "NewVersionAvailableBtnClicked" and closes the window; otherwise the window stays.
//
// A malformed store version (a negative part) or running version, a missing account, analytics
// hub, root UI or window template: logged, and no window.

#include <memory>
#include <string>
#include <vector>

#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Velmoor::Rarerar::Account {
struct VersionSettings;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

// A store's badge; Store is the store's name as StoreBuild gives it ("GooglePlay", "AmazonApps").
struct StoreData {
  std::string Store;
  Platform::Ref<Platform::Sprite> Icon;
};

// An app's icon; AppId in lower case.
struct AppData {
  std::string AppId;
  Platform::Ref<Platform::Sprite> Icon;
};

class NewVersionAvailableViewController;

class NewVersionAvailableViewInformer final
    : public WindowInformer<NewVersionAvailableViewController> {
 public:
  static constexpr const char* Path = "Prefabs/UI/NewVersionAvailableView";

  NewVersionAvailableViewInformer() = default;

  // The badge of the store the build is made for and the icon of the app (its id in any case);
  // none for either without an entry.
  void Init(const std::string& appId);
  // The store button's target.
  void OnStoreBtnClockedHandler();

  const Platform::Ref<Platform::Image>& IconImage() const noexcept { return _icon; }
  const Platform::Ref<Platform::Image>& StoreIconImage() const noexcept { return _storeIcon; }

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Image> _icon;
  Platform::Ref<Platform::Image> _storeIcon;
  std::vector<StoreData> _storeDatas;
  std::vector<AppData> _appDatas;
};

class NewVersionAvailableViewController final
    : public WindowController<NewVersionAvailableViewInformer, NewVersionAvailableViewController> {
 public:
  // The open window (made during the call), or none when it is not due or cannot open.
  static std::shared_ptr<NewVersionAvailableViewController> ShowIfNeeded(const std::string& appId);
  // The store version is given and newer than the running app's version.
  static bool CurrentVersionIsOld(
      const std::shared_ptr<Rarerar::Account::VersionSettings>& storeVersion);

  void Init(const std::string& appId) { informer_->Init(appId); }
  void CommandStoreBtnClocked();

  // Where the window's template is (tests point it elsewhere).
  static inline std::string TemplatePath = NewVersionAvailableViewInformer::Path;

 private:
  friend struct ControllerFactory;
  explicit NewVersionAvailableViewController(
      Platform::Ref<NewVersionAvailableViewInformer> informer)
      : WindowController(std::move(informer)) {}
};

}  // namespace Velmoor::App
