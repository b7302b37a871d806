#pragma once
// The app state in which the main menu runs; the loading state hands over to it and every game
// returns to a new one. At start it reacts to actions a push or deep link left pending (the
// help-us popup, a news item, a classroom island, an open mode), loads the "main-menu" bundle
// and its configuration, builds the train or (with "TiledMenu" in the "MainMenuABTests" option)
// the tiled layout, and watches bundle errors after a tap on a game that is not on the device.
// A tapped content starts behind a full-screen fade; a content no module runs is logged, the
// screen uncovers with a "coming soon" line and the menu stays.
//
// Links out of the app open only as http(s) addresses and only behind the parental gate; pending
// actions are logged with their e-mail addresses masked. Missing pieces (the bundle, its
// configuration) are logged and the menu still runs without them.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/tween/Tween.h"
#include "shell/app/services/CallParentsReference.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {
class AppContentBase;
}

namespace Velmoor::App::Parents {
class PrintoutsView;
}
namespace Velmoor::Rarerar::Account {
struct CrossPromoApp;
}

namespace Velmoor::App::MainMenu {

class IMenuStartNeighbours;
class MainMenuConfig;
class MainMenuControllerBase;
class MenuStateContext;
class MenuTroubleReporter;

class MenuState : public AppStateBase {
 public:
  static constexpr const char* MenuBundleName = "main-menu";
  static constexpr const char* Place = "main_menu";
  static constexpr const char* CrossPromoPlace = "MainMenuIcons";
  static constexpr const char* BundleErrorMessage = "ErrorLoadingBundleInMenu:0";
  static constexpr const char* ComingSoonTid = "MainMenu_ComingSoon";
  static constexpr const char* CallParentsVoicePath =
      "Assets/AssetBundle/MainMenu/Sounds/Parents/CallParentsVoicing.asset";
  // The test setting's jump to a content waits this long, whatever the time scale.
  static constexpr float SkipToContentDelay = 0.5f;

  MenuState();
  ~MenuState() override;

  std::optional<std::string> LogName() const override;

  // One-shot flags, consumed by the next start.
  static inline bool WorksheetStartFromDeeplink = false;
  static inline bool WorksheetStartFromPush = false;
  // What the start-up queue asks of its neighbours (tests give a fake); none: the app's.
  static inline std::shared_ptr<IMenuStartNeighbours> StartNeighbours;
  // Where the worksheets open (the parents' area); none: the request is logged.
  static inline Base::Action<const std::string&> PrintoutsOpener;
  // Where the skills screen opens; none: the skills screen behind a fade.
  static inline Base::Action<> SkillsOpener;
  // Replaces the voice of the call-your-parents reminder (tests).
  static inline Base::Func<Quarn::Sound::AudioInfo> CallYourParentsVoice;

  bool ReactOnScheduledAction();
  void OpenPrintouts(const std::string& source);
  void OpenSkills();
  void OnContentClick(const Platform::Ref<AppContentBase>& content);
  // Starts the content; one no module runs is logged and the screen uncovers with a "coming
  // soon" line.
  static void StartContentOrComingSoon(const Platform::Ref<AppContentBase>& content,
                                       App::LaunchMode launchMode);
  void TurnMenuCatSounds(bool isOn);
  void UpdateContentBundleCashes();
  // Plays the call-your-parents voice of the menu's bundle; the empty handle when it is missing.
  static Quarn::Sound::AudioInfo PlayCallYourParentsVoice();
  // Whether this visit asked for the worksheets (at start or since).
  bool WorksheetsOpened() const noexcept { return worksheetsOpened_; }
  // Only an http(s) address, and with the gate only once it is solved.
  void OpenUrl(const std::string& url, bool useParentalGate, Base::Action<> onGateSolved,
               CallParentsReference callParentsReference);
  void OpenHelpUsView(const std::string& popupType, const std::string& url);
  void InstantStartNextState(const std::shared_ptr<AppStateBase>& state);
  // After the account window or the worksheets closed: a changed account restarts the menu.
  void HandleWindowWithAccountLoginClosed(bool accountChanged);
  // The parents' lectures, once the parental gate is solved.
  void HandleNestoraClicked();
  // The app's own store page, behind the gate.
  void OnOpenAppInStore();
  void ShowCrossPromoApp(const Rarerar::Account::CrossPromoApp& app);
  const Platform::Ref<Parents::PrintoutsView>& PrintoutsView() const noexcept {
    return _printoutsView;
  }
  void CreateUI();

  const std::shared_ptr<MainMenuControllerBase>& Controller() const noexcept {
    return _mainMenuController;
  }
  const std::shared_ptr<MenuStateContext>& Context() const noexcept { return _ctx; }
  const std::shared_ptr<MenuTroubleReporter>& TroubleReporter() const noexcept {
    return _troubleReporter;
  }
  // "name@example.com" → "n***@example.com", everywhere in the text.
  static std::string MaskEmails(const std::string& text);
  static bool IsWebUrl(const std::string& url);

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  using Entry = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;
  // True when the start ends here (a classroom island was scheduled).
  bool ReactOnPendingActionsAtStart();
  void OnNotLoadedContentClicked();
  void HandleBundleLoadingError(const Entry::Ptr& entry);
  void HandleBundleDownloadCompleted(const Entry::Ptr& entry);
  std::weak_ptr<MenuState> Weak();
  // Whether a late callback's state is still there and has not stopped.
  static bool Running(const std::weak_ptr<MenuState>& weak);
  void HandleAllBundleLoadingCompleted();
  void HandleRetryButtonClicked();
  void StartContent(const Platform::Ref<AppContentBase>& content);

  Entry::Ptr _menuBundleEntry;
  Platform::Ref<MainMenuConfig> _mainMenuConfig;
  std::shared_ptr<MenuTroubleReporter> _troubleReporter;
  std::shared_ptr<MenuStateContext> _ctx;
  std::shared_ptr<MainMenuControllerBase> _mainMenuController;
  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetsManager> _assetsManager;
  Brisola::Funvale::AssetBundles::AssetsManager::LoadingErrorCallback _loadingError;
  Base::Subscription _downloadCompleted;
  Base::Subscription _allLoadingCompleted;
  Base::Subscription _retry;
  Base::Subscription _gameLanguage;
  Platform::Tween _skipToContent;
  Base::Subscription _accountData;
  bool _accountDataChanged = false;
  Platform::Ref<Parents::PrintoutsView> _printoutsView;
  bool _stopped = false;
  bool worksheetsOpened_ = false;
};

}  // namespace Velmoor::App::MainMenu

namespace Velmoor::App {
// The app's states live in Velmoor::App; the menu's state is reached there too.
using MainMenu::MenuState;
}  // namespace Velmoor::App
