/*
 * Runs the main menu as an app state, from building its layout to tearing it down. OnStart first
 * lets pending push or link actions decide what happens, then loads the menu bundle, picks the
 * tiled or train controller, wires its callbacks and subscribes to services. The UI follows when
 * the start-up queue calls CreateUiAndFadeOut on the shared context. Clicks lead through fades or
 * the parental gate to a view, a link or the next state. Click and fade callbacks check Running
 * through a weak pointer, and OnStop sets `_stopped` before it releases anything.
 */
#include "shell/menu/MenuState.h"

#include <regex>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/services/FunvaleNavigationService.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/states/TransitionState.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/CrossPromoApp.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MainMenuConfig.h"
#include "shell/menu/MainMenuControllerTiled.h"
#include "shell/menu/MainMenuControllerTrain.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/menu/MenuStateHelper.h"
#include "shell/menu/MenuTroubleReporter.h"
#include "shell/parents/NestoraState.h"
#include "shell/parents/PrintoutsView.h"
#include "shell/skills/SkillsView.h"

namespace Velmoor::App::MainMenu {

using Quarn::LogUtil;
using Quarn::Service::IService;
using Rarerar::ScheduledActions::NotificationAction;
using Rarerar::ScheduledActions::ScheduledActionsService;

MenuState::MenuState() = default;
MenuState::~MenuState() = default;

std::optional<std::string> MenuState::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("MenuState");
  return name;
}

// Keeps the first character of the part before the @ and the whole domain: a local part "parent"
// becomes "p***", and a single "p" becomes "p***" too, so the length is not given away. Text
// without an address comes back unchanged.
std::string MenuState::MaskEmails(const std::string& text) {
  static const std::regex email(R"(([A-Za-z0-9._%+\-])[A-Za-z0-9._%+\-]*@([A-Za-z0-9.\-]+))");
  return std::regex_replace(text, email, "$1***@$2");
}

// Accepts http and https in any letter case, with at least one host character and no whitespace
// anywhere. Other schemes, and a host part that starts with a slash, "?" or "#", are refused.
bool MenuState::IsWebUrl(const std::string& url) {
  static const std::regex web(R"(^https?://[^\s/?#]+[^\s]*$)", std::regex::icase);
  return std::regex_match(url, web);
}

// Needs the state to be owned by a shared_ptr already, so it cannot be used in the constructor.
std::weak_ptr<MenuState> MenuState::Weak() {
  return std::dynamic_pointer_cast<MenuState>(shared_from_this());
}

// Both tests are needed: the state may have been destroyed, or it may have stopped while something
// still holds it.
bool MenuState::Running(const std::weak_ptr<MenuState>& weak) {
  const auto state = weak.lock();
  return state && !state->_stopped;
}

void MenuState::OnStart() {
  Platform::Resources::UnloadUnusedAssets();
  if (auto orientation = IService::GetOrNull<UiOrientationService>())
    orientation->SwitchOrientation(UiOrientationService::Orientation::Landscape);
  // Created before the pending actions are handled, because an "open_news" action writes its id
  // into it.
  _ctx = std::make_shared<MenuStateContext>();
  const std::weak_ptr<MenuState> alive = Weak();
  _ctx->CreateUiAndFadeOut = [this, alive] {
    if (Running(alive)) CreateUI();
  };

  // Another state has been scheduled, so the rest of the menu is not built. The controller, assets
  // manager and trouble reporter stay null, which is why OnStop tests them.
  if (ReactOnPendingActionsAtStart()) return;

  _assetsManager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  if (_assetsManager) {
    _menuBundleEntry = _assetsManager->GetLastCachedBundleAndLoadIfNeeded(MenuBundleName, false);
    if (_menuBundleEntry)
      _mainMenuConfig = _menuBundleEntry->LoadAsset<MainMenuConfig>(MainMenuConfig::AssetPath);
  }
  // A missing configuration is logged but does not stop the start: the controller is built with an
  // empty one.
  if (!_mainMenuConfig)
    LogUtil::LogError(*this, std::string("No menu configuration ") + MainMenuConfig::AssetPath +
                                 " in the bundle " + MenuBundleName);
  _troubleReporter = std::make_shared<MenuTroubleReporter>();
  if (const auto skipTo = FunvaleConfig::SkipToContent()) {
    _skipToContent = Platform::Tweens::DelayedCall(SkipToContentDelay, [this, alive, skipTo] {
                       if (Running(alive)) OnContentClick(skipTo);
                     }).SetUpdate(true);
  }

  // The option only has to contain "TiledMenu", so "TiledMenu_B" also picks the tiled layout. Any
  // other value falls back to the train, the one layout that is handed StartNeighbours.
  const std::string layout = MenuStateHelper::Option(MenuStateHelper::MainMenuABTests);
  if (layout.find("TiledMenu") != std::string::npos)
    _mainMenuController =
        std::make_shared<MainMenuControllerTiled>(_menuBundleEntry, _mainMenuConfig, _ctx);
  else
    _mainMenuController = std::make_shared<MainMenuControllerTrain>(
        _menuBundleEntry, _mainMenuConfig, _ctx, StartNeighbours);

  // The callbacks are wired before Init, so whatever Init sets going finds them in place.
  auto& c = *_mainMenuController;
  c.OnContentClicked = [this, alive](const Platform::Ref<AppContentBase>& content) {
    if (Running(alive)) OnContentClick(content);
  };
  c.OnNotLoadedContentClicked = [this, alive] {
    if (Running(alive)) OnNotLoadedContentClicked();
  };
  c.OnAccountWindowClosed = [this, alive](bool changed) {
    if (Running(alive)) HandleWindowWithAccountLoginClosed(changed);
  };
  c.OnOpenAppInStore = [this, alive] {
    if (Running(alive)) OnOpenAppInStore();
  };
  c.OnShowCrossPromoApp = [this, alive](const Rarerar::Account::CrossPromoApp& app) {
    if (Running(alive)) ShowCrossPromoApp(app);
  };
  c.OnNestoraClicked = [this, alive] {
    if (Running(alive)) HandleNestoraClicked();
  };
  c.OnPrintoutsClicked = [this, alive] {
    if (Running(alive)) OpenPrintouts("mainMenu");
  };
  c.OnSkillsClicked = [this, alive] {
    if (Running(alive)) OpenSkills();
  };
  c.Init();

  // These handlers use `this` without asking Running. They rely on OnStop disposing each
  // subscription, so a new one added here needs its Dispose there.
  if (_assetsManager) {
    _downloadCompleted = _assetsManager->OnBundleDownloadCompleted().Subscribe(
        [this](const Entry::Ptr& entry) { HandleBundleDownloadCompleted(entry); });
    _allLoadingCompleted = _assetsManager->OnAllLoadingCompleted().Subscribe(
        [this] { HandleAllBundleLoadingCompleted(); });
  }
  _retry = _troubleReporter->RetryButtonClicked().Subscribe([this] { HandleRetryButtonClicked(); });
  if (auto accountV3 = IService::GetOrNull<Rarerar::Account::AccountV3>())
    _accountData = accountV3->ServerDataChanged().Subscribe(
        [this](auto&, const auto&) { _accountDataChanged = true; });
  if (auto account = IService::GetOrNull<FunvaleAccount>())
    _gameLanguage = account->GameLanguage().OnChanged().Subscribe(
        [this](auto&, const auto&) { UpdateContentBundleCashes(); });

  // exchange clears the flags as it reads them, so a request opens the worksheets on one menu
  // visit only. When both are set "push" wins, as it is written last. The starter's
  // ShowPrintoutsIfNeeded reads the reference when its turn comes.
  const bool fromDeeplink = std::exchange(WorksheetStartFromDeeplink, false);
  const bool fromPush = std::exchange(WorksheetStartFromPush, false);
  if (fromDeeplink) _ctx->AutoOpenPrintoutsReference = "email";
  if (fromPush) _ctx->AutoOpenPrintoutsReference = "push";
  if (!_ctx->AutoOpenPrintoutsReference.empty()) worksheetsOpened_ = true;
}

// Returns true only when the "open_island" state has been scheduled, which makes OnStart leave
// early. In the other cases OnStart goes on to build the menu.
bool MenuState::ReactOnPendingActionsAtStart() {
  const auto actions = IService::GetOrNull<ScheduledActionsService>();
  if (!actions || !actions->HasActions()) return false;
  std::string listed;
  for (const NotificationAction& action : actions->GetActions()) {
    if (!listed.empty()) listed += ",";
    listed += "Action:" + action.Action + " Parameter:" + action.Parameter.value_or("");
  }
  LogUtil::Log(*this, MaskEmails("ScheduledActionsService.Notifications on start: " + listed));

  NotificationAction popup, type, link;
  // The chain stops at the first action that is absent, so "open_link" is not asked for when
  // "type" is missing. The parameter is compared last: a popup other than "custdev" falls through
  // to the checks below.
  if (actions->GetActionAndProcess("open_popup", Place, popup) &&
      actions->GetActionAndProcess("type", Place, type) &&
      actions->GetActionAndProcess("open_link", Place, link) &&
      popup.Parameter.value_or("") == "custdev") {
    OpenHelpUsView(type.Parameter.value_or(""), link.Parameter.value_or(""));
    return false;
  }
  NotificationAction found;
  // Does not return: the id waits in the context, and an "open_island" or "open_mode" action can
  // still be handled in the same start.
  if (actions->GetActionAndProcess("open_news", Place, found))
    _ctx->AutoOpenNewsId = found.Parameter.value_or("");
  if (actions->GetActionAndProcess("open_island", Place, found)) {
    const auto config = FunvaleConfig::Instance();
    const auto classroom = config ? config->GetContentById(GameContentId::Classroom) : nullptr;
    std::shared_ptr<IContentState> created;
    try {
      created = AppContext::CreateStateForContent(classroom);
    } catch (const Base::KeyNotFoundException&) {
      // No game module for the classroom is treated like a missing state: it is logged below and
      // the menu opens instead.
      created = nullptr;
    }
    if (auto state = std::dynamic_pointer_cast<AppStateBase>(created)) {
      created->Init(classroom);
      InstantStartNextState(state);
      return true;
    }
    LogUtil::LogError(*this, "No classroom state for the \"open_island\" action: the menu opens");
    return false;
  }
  // An "open_mode" action: the navigation service names the state it asks for.
  NotificationAction mode;
  // GetAction is used here because ReactOnScheduledAction asks for the same action again with
  // GetActionAndProcess and has to find it still there.
  if (!actions->GetAction("open_mode", Place, mode)) return false;
  const auto navigation = IService::GetOrNull<FunvaleNavigationService>();
  if (!navigation) {
    // Without the navigation service "worksheets" is the one mode the menu can serve by itself.
    if (mode.Parameter.value_or("") == "worksheets") ReactOnScheduledAction();
    return false;
  }
  const std::shared_ptr<AppStateBase> next = navigation->GetStateForOpenMode(Place);
  if (!next) return false;
  // "worksheets" answers with a menu: this one takes the action itself.
  if (next.get() == this || std::dynamic_pointer_cast<MenuState>(next))
    ReactOnScheduledAction();
  else
    InstantStartNextState(next);
  return false;
}

bool MenuState::ReactOnScheduledAction() {
  const auto actions = IService::GetOrNull<ScheduledActionsService>();
  NotificationAction mode;
  if (!actions || !actions->GetActionAndProcess("open_mode", Place, mode) ||
      mode.Parameter.value_or("") != "worksheets")
    return false;
  // During OnStart there is no controller yet, so the request is left in WorksheetStartFromPush,
  // which OnStart takes further down and turns into the "push" reference. Once the start-up has
  // completed nothing would read that flag on this visit, so the worksheets open directly.
  if (_mainMenuController && _mainMenuController->IsStartCompleted())
    OpenPrintouts("push");
  else
    WorksheetStartFromPush = true;
  return true;
}

void MenuState::OpenPrintouts(const std::string& source) {
  worksheetsOpened_ = true;
  if (PrintoutsOpener) {
    PrintoutsOpener(source);
    return;
  }
  // Reset here so that only account changes made while the worksheets are open count. The Closed
  // handler below passes the flag on, and the menu restarts if it has become true.
  _accountDataChanged = false;
  const auto ui = AppContext::UI();
  if (!ui) {
    LogUtil::LogError(*this, "No root UI: the worksheets are not opened");
    return;
  }
  const std::weak_ptr<MenuState> alive = Weak();
  ui->FadeInAll([this, alive, source] {
    if (!Running(alive)) return;
    // Fetched again because the fade ends later, when the root UI may have gone.
    const auto ui = AppContext::UI();
    if (!ui) return;
    try {
      _printoutsView = ui->CreatePrintoutsView(source);
    } catch (const Base::Exception& error) {
      LogUtil::LogError(*this, std::string("The worksheets cannot be made: ") + error.what());
    }
    if (_printoutsView) {
      _printoutsView->Closed().Subscribe([this, alive](ViewInformer&) {
        if (!Running(alive)) return;
        // Cleared before the change is handled, so that OnStop does not try to close a view that
        // has closed already.
        _printoutsView = {};
        HandleWindowWithAccountLoginClosed(_accountDataChanged);
      });
    }
    // Runs whether or not the view was made; otherwise a failure would leave the screen faded.
    ui->FadeOutAll();
  });
}

// An account change restarts the menu with a new MenuState, so content and layout are built afresh
// from the new account data. Without a change the current menu simply stays.
void MenuState::HandleWindowWithAccountLoginClosed(bool accountChanged) {
  if (!accountChanged) return;
  FadeInAndStartNextState(std::make_shared<TransitionState>(std::make_shared<MenuState>()));
}

// Without a gate service the section stays closed: it is not opened ungated. The next state starts
// only from the gate's first callback, and only if the menu is still running by then.
void MenuState::HandleNestoraClicked() {
  const auto gate = IService::GetOrNull<IParentalGate>();
  if (!gate) {
    LogUtil::LogError(*this, "No parental gate: the lectures do not open");
    return;
  }
  const std::weak_ptr<MenuState> alive = Weak();
  gate->ShowParentalGate(
      [this, alive] {
        if (Running(alive)) FadeInAndStartNextState(std::make_shared<Parents::NestoraState>());
      },
      {}, {}, CallParentsReference::Nestora);
}

void MenuState::OnOpenAppInStore() {
  const auto account = IService::GetOrNull<FunvaleAccount>();
  const std::string url = account ? account->UpdateUrl() : std::string();
  if (url.empty()) {
    LogUtil::LogError(*this, "No store page of the app in the server settings");
    return;
  }
  ExternalLinks::OpenAfterGate(url, CallParentsReference::Settings);
}

void MenuState::ShowCrossPromoApp(const Rarerar::Account::CrossPromoApp& app) {
  using Brisola::Analytics::StandardAnalyticTracker;
  StandardAnalyticTracker::TrackCrossPromoAppButtonClicked(CrossPromoPlace, app.AppId, "default");
  // Copied because `app` is a reference that may be gone when the gate is solved. The click is
  // tracked at once, the opening only from the callback.
  const std::string appId = app.AppId;
  ExternalLinks::OpenAfterGate(app.GetUrl(), CallParentsReference::CrossApp, [appId] {
    StandardAnalyticTracker::TrackCrossPromoAppOpened(CrossPromoPlace, appId, "default");
  });
}

// A set SkillsOpener replaces the whole screen creation, as PrintoutsOpener does for the
// worksheets.
void MenuState::OpenSkills() {
  if (SkillsOpener) {
    SkillsOpener();
    return;
  }
  const auto ui = AppContext::UI();
  if (!ui) return;
  const std::weak_ptr<MenuState> alive = Weak();
  ui->FadeInAndOut(
      [this, alive] {
        if (!Running(alive)) return;
        const auto ui = AppContext::UI();
        if (!ui) return;
        try {
          ui->BeginCreateForm<Skills::SkillsView>({}, FormShowParams{FormShowMode::Foreground},
                                                  std::string(Skills::SkillsView::ResourcePath));
        } catch (const Base::Exception& error) {
          LogUtil::LogError(*this,
                            std::string("The skills screen cannot be made: ") + error.what());
        }
      },
      {}, true);
}

void MenuState::OnContentClick(const Platform::Ref<AppContentBase>& content) {
  const std::weak_ptr<MenuState> alive = Weak();
  if (auto ui = AppContext::UI()) {
    ui->FadeInAll([this, alive, content] {
      if (Running(alive)) StartContent(content);
    });
  } else {
    // With no root UI there is nothing to fade, so the content starts at once.
    StartContent(content);
  }
}

void MenuState::StartContent(const Platform::Ref<AppContentBase>& content) {
  StartContentOrComingSoon(content, LaunchMode::GameIcon);
}

// Catches only the error for content that no game module runs; other exceptions pass on to the
// caller. Null content is logged as "none".
void MenuState::StartContentOrComingSoon(const Platform::Ref<AppContentBase>& content,
                                         App::LaunchMode launchMode) {
  try {
    AppContext::StartContent(content, launchMode);
  } catch (const Base::KeyNotFoundException&) {
    const std::string name =
        content ? std::string(GameContentIds::Name(content->ID())) : std::string("none");
    LogUtil::LogError("[MenuState] No game module runs the content " + name + ": coming soon");
    if (auto notifications = IService::GetOrNull<UiNotificationService>())
      notifications->CreateNotification(ComingSoonTid, false);
    // OnContentClick has faded the screen in and no new state will take over, so the menu has to
    // be uncovered here.
    if (auto ui = AppContext::UI()) ui->FadeOutAll();
  }
}

void MenuState::TurnMenuCatSounds(bool isOn) {
  if (_mainMenuController) _mainMenuController->TurnMenuSounds(isOn);
}

void MenuState::UpdateContentBundleCashes() {
  if (_mainMenuController) _mainMenuController->UpdateContentBundleCashes();
}

// A set CallYourParentsVoice takes precedence. If the manager, the bundle or the clip is missing,
// the result is an empty AudioInfo and nothing plays.
Quarn::Sound::AudioInfo MenuState::PlayCallYourParentsVoice() {
  if (CallYourParentsVoice) return CallYourParentsVoice();
  const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  const auto bundle =
      manager ? manager->GetLastCachedBundleAndLoadIfNeeded(MenuBundleName, true) : nullptr;
  if (!bundle) return {};
  const auto voice =
      bundle->LoadAsset<Quarn::Sound::LocalizedAudioClipSound>(CallParentsVoicePath, true);
  if (!voice) return {};
  return Quarn::Sound::SoundUtil::PlayInstance(voice, {}, 0.0f, std::nullopt, 1.0f);
}

void MenuState::OpenUrl(const std::string& url, bool useParentalGate, Base::Action<> onGateSolved,
                        CallParentsReference callParentsReference) {
  // Checked before either way of opening, so a bad address never brings up the gate. The log gets
  // the masked text, since a link may carry an e-mail address.
  if (!IsWebUrl(url)) {
    LogUtil::LogError(*this, "Not opened, no web address: " + MaskEmails(url));
    return;
  }
  if (!useParentalGate) {
    Platform::Application::OpenURL(url);
    return;
  }
  const auto gate = IService::GetOrNull<IParentalGate>();
  if (!gate) {
    LogUtil::LogError(*this, "No parental gate: the link is not opened");
    return;
  }
  gate->ShowParentalGate(
      [url, onGateSolved] {
        // Runs before the link opens, and only on the gated path: a call without the gate returns
        // above and leaves `onGateSolved` unused.
        if (onGateSolved) onGateSolved();
        Platform::Application::OpenURL(url);
      },
      {}, {}, callParentsReference);
}

void MenuState::OpenHelpUsView(const std::string& popupType, const std::string& url) {
  LogUtil::Log(*this, "Help-us popup " + popupType);
  OpenUrl(url, true, {}, CallParentsReference::Popup_FB);
}

void MenuState::InstantStartNextState(const std::shared_ptr<AppStateBase>& state) {
  if (auto sm = AppContext::SM()) sm->ScheduleState(state, true);
}

void MenuState::CreateUI() {
  // The UI is asked for by the start-up queue, some time after OnStart, and the screen is
  // uncovered only when the controller reports that it is ready.
  if (!_mainMenuController) return;
  const std::weak_ptr<MenuState> alive = Weak();
  _mainMenuController->CreateUI([this, alive] {
    if (!Running(alive)) return;
    if (auto ui = AppContext::UI()) ui->FadeOutAll();
    // A game a push or link asked for opens once the menu is there.
    NotificationAction wagon;
    if (const auto actions = IService::GetOrNull<ScheduledActionsService>();
        actions && actions->GetActionAndProcess("open_wagon", Place, wagon) && wagon.Parameter)
      _mainMenuController->OpenContent(*wagon.Parameter);
  });
}

void MenuState::OnNotLoadedContentClicked() {
  if (!_assetsManager) return;
  // One registration for the menu, however often a wagon is tapped.
  if (_loadingError) _assetsManager->UnsubscribeLoadingError(_loadingError);
  const std::weak_ptr<MenuState> alive = Weak();
  // The stored delegate is what unsubscribing needs, so the old one is removed above before this
  // assignment replaces it.
  _loadingError = [this, alive](const Entry::Ptr& entry) {
    if (Running(alive)) HandleBundleLoadingError(entry);
  };
  _assetsManager->SubscribeLoadingError(_loadingError);
}

void MenuState::HandleBundleLoadingError(const Entry::Ptr&) {
  if (_troubleReporter) _troubleReporter->ShowConnectionError(0, BundleErrorMessage);
}

void MenuState::HandleBundleDownloadCompleted(const Entry::Ptr&) {
  if (_troubleReporter) _troubleReporter->HideConnectionError();
}

// Errors are listened to from a tap on content that is not loaded, or a retry, until all loading
// has ended.
void MenuState::HandleAllBundleLoadingCompleted() {
  if (_assetsManager && _loadingError) _assetsManager->UnsubscribeLoadingError(_loadingError);
}

void MenuState::HandleRetryButtonClicked() {
  // Subscribes before the downloads restart, so an error that comes straight away is still shown.
  OnNotLoadedContentClicked();
  if (_assetsManager) _assetsManager->StartDownloadingBundles();
}

void MenuState::OnStop() {
  // Set before anything is released, because the closing below can fire callbacks. The worksheets'
  // Closed handler, for one, then finds Running false and does not restart the menu that is being
  // left.
  _stopped = true;
  _accountData.Dispose();
  _skipToContent.Kill();
  if (auto ui = AppContext::UI()) ui->SetAudioListenerTarget({});
  Brisola::Analytics::NewBrisolaAnalyticTracker::TrackMainMenuSpentTime();
  _gameLanguage.Dispose();
  if (_ctx) _ctx->Dispose();
  if (_mainMenuController) _mainMenuController->Dispose();
  // exchange empties the field before the view closes, so nothing called during the close finds
  // the old view there.
  if (_printoutsView) InformerUtil::SafeClose(std::exchange(_printoutsView, {}));
  _downloadCompleted.Dispose();
  _allLoadingCompleted.Dispose();
  if (_assetsManager && _loadingError) _assetsManager->UnsubscribeLoadingError(_loadingError);
  if (_troubleReporter) {
    _retry.Dispose();
    _troubleReporter->Dispose();
  }
}

}  // namespace Velmoor::App::MainMenu
