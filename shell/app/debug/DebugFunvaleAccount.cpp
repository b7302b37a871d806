/*
 * Fills the reset group and the test group of the debug menu and swaps their pages in place. A
 * page is built by emptying its group and adding buttons again, so moving between pages is just a
 * click handler that calls another page's builder. Buttons pass through Keep, whose list lets the
 * disposal step take them out of the menu. The account, the remote service and the other services
 * may be missing, and a click that needs one then does nothing or logs an empty value. Initialize
 * must run first, since the builders work through the menu pointer it sets.
 */
#include "shell/app/debug/DebugFunvaleAccount.h"

#include <cstdlib>
#include <stdexcept>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/device/Vibration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/BrisolaUserPropertiesTracker.h"
#include "shell/analytics/rateus/RateUsService.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/Config.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugABTests.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/DeviceIdHelper.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/backend/remote/RemoteCommandConnectionTimeout.h"
#include "shell/content/GameContentBase.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/skills/SkillsService.h"

namespace Velmoor::App {

using Quarn::Colors;
using Quarn::LogUtil;

namespace {

constexpr const char* kReset = DebugMenuController::DebugResetGroup;

std::string Back() { return LogUtil::BoldColored("<", Colors::yellow); }
std::string BoldYellow(std::string_view text) { return LogUtil::BoldColored(text, Colors::yellow); }

}  // namespace

DebugFunvaleAccount::~DebugFunvaleAccount() = default;

// The menu is required here, while the account and the remote service may be null and are tested
// where they are used. The reset group is expected to exist already, as the menu's own Initialize
// adds it. The test group is added here, and that must come before CreateTestButtons, because
// adding a button to an unknown group throws.
void DebugFunvaleAccount::Initialize() {
  _debugMenu =
      Quarn::Service::ServiceContainer::PermanentServices()->GetService<DebugMenuController>();
  _account = GetOrNull<FunvaleAccount>();
  _remoteService = GetOrNull<FunvaleRemoteService>();
  // The list still holds buttons of pages that have since been cleared. RemoveButton copes with
  // them: its erase finds nothing in the group's lists, and a group that has gone is not followed.
  AddDisposable([this] {
    for (const auto& button : buttons_)
      if (_debugMenu) _debugMenu->RemoveButton(button);
    buttons_.clear();
  });
  CreateResetButtons();
  _debugMenu->AddGroup(DebugTestGroup, std::string(DebugMenuController::DebugMainGroup));
  CreateTestButtons();
}

// A button added to the menu without passing through here would not be removed together with this
// service.
std::shared_ptr<DebugButtonController> DebugFunvaleAccount::Keep(
    std::shared_ptr<DebugButtonController> button) {
  buttons_.push_back(button);
  return button;
}

std::shared_ptr<DebugButtonController> DebugFunvaleAccount::AddResetButton(
    const std::string& buttonName, Base::Action<> action) {
  return Keep(_debugMenu->AddButton(kReset, buttonName,
                                    [action = std::move(action)](DebugButtonController&) {
                                      // A copy: the action may rebuild the page this button is on.
                                      const Base::Action<> run = action;
                                      // An empty action leaves a button that can be clicked
                                      // without effect.
                                      if (run) run();
                                    }));
}

// Wraps the fixed text in a function, so fixed and computed titles share one path.
std::shared_ptr<DebugButtonController> DebugFunvaleAccount::AddTestButton(
    const std::string& buttonName, ButtonAction action) {
  return AddTestButton([buttonName] { return buttonName; }, std::move(action));
}

// Adapts a title function without parameters to the menu's signature. The title is computed again
// at each UpdateTitle, so it can show live state such as the time scale.
std::shared_ptr<DebugButtonController> DebugFunvaleAccount::AddTestButton(
    Base::Func<std::string> title, ButtonAction action) {
  return Keep(_debugMenu->AddButton(
      DebugTestGroup, [title = std::move(title)](DebugControlBase&) { return title(); },
      [action = std::move(action)](DebugButtonController& button) {
        // Copied for the same reason as in AddResetButton: OpenSubmenu, for one, clears the page
        // whose button is being clicked.
        const ButtonAction run = action;
        if (run) run(button);
      }));
}

// Root of the reset pages, reached again by the back buttons of the content and develop pages.
// ClearButtons empties only the ordinary controls, so header controls of the group survive a
// rebuild. The Creating and Created calls enclose the additions and carry the path of the page,
// here just the group name.
void DebugFunvaleAccount::CreateResetButtons() {
  _debugMenu->ClearButtons(kReset);
  _debugMenu->ChangeButtonsGridCellsSizes(300.0f, 200.0f);
  _debugMenu->OnOnMainGroupCreating(kReset);
  AddResetButton(BoldYellow("Content"), [this] { CreateContentPage(); });
  // The A/B page is given two callbacks instead of the menu. The first adds a button through
  // AddResetButton, so it lands in the reset group and in the kept list; the second rebuilds this
  // root page.
  AddResetButton(BoldYellow("ABTest"), [this] {
    DebugABTests::CreateABTestDebugGroup(
        [this](const std::string& title, Base::Action<> action) {
          return AddResetButton(title, std::move(action));
        },
        [this] { CreateResetButtons(); });
  });
  AddResetButton(LogUtil::BoldColored("Develop", Colors::purple),
                 [this] { AddDevelopResetButtons(); });
  // The service is looked up at each click and not when the page is built, so one registered later
  // still works.
  AddResetButton("R: RateUs", [] {
    if (auto rateUs = Quarn::Service::IService::GetOrNull<Rarerar::RateUs::RateUsService>())
      rateUs->Reset();
  });
  AddResetButton("R: Touchpoints", [] {
    if (auto touchPoints =
            Quarn::Service::IService::GetOrNull<Rarerar::TouchPoints::TouchPointsService>())
      touchPoints->Reset();
  });
  if (auto skills = GetOrNull<Skills::SkillsService>()) skills->AddDebugButtons();
  _debugMenu->OnOnMainGroupCreated(kReset);
}

// Without a game configuration the loop has nothing to add, and the page holds just the back
// button and Remote.
void DebugFunvaleAccount::CreateContentPage() {
  _debugMenu->OnOnMainGroupCreating("Reset/Content");
  _debugMenu->ClearButtons(kReset);
  AddResetButton(Back(), [this] { CreateResetButtons(); });
  AddResetButton(BoldYellow("Remote"), [this] { CreateRemotePage(); });
  for (const auto& content : GetGameContents<AppContentBase>()) CreateContentResetButton(content);
  _debugMenu->OnOnMainGroupCreated("Reset/Content");
}

// The title is rebuilt when the saved state flips, not at every run of the title function. A
// content named Abc shows as Abc without saved data and as R:Abc(S) in cyan with it. The cache
// sits behind a shared pointer so that copies of the title function share it and the const lambda
// can still write to it.
void DebugFunvaleAccount::CreateContentResetButton(const Platform::Ref<AppContentBase>& content) {
  struct Cache {
    std::optional<std::string> title;
    bool withSave = false;
  };
  auto cache = std::make_shared<Cache>();
  const auto title = [content, cache](DebugControlBase&) {
    const bool withSave = content && content->HasSavedData();
    // The unset title forces a build on the first run, when withSave is still false and would
    // match a content without saves.
    if (!cache->title || cache->withSave != withSave) {
      const std::string name =
          content ? std::string(GameContentIds::Name(content->ID())) : std::string();
      cache->withSave = withSave;
      cache->title = withSave ? LogUtil::Colored(Base::Format("R:{0}(S)", name),
                                                 Platform::Color(0.0f, 1.0f, 1.0f, 1.0f))
                              : name;
    }
    return *cache->title;
  };
  Keep(_debugMenu->AddButton(kReset, title, [this, content](DebugButtonController& button) {
    if (content && _account) content->ClearSavedData(*_account);
    // Comes after the clearing because the title function asks HasSavedData again. Without an
    // account nothing is cleared and the title stays as it was.
    button.UpdateTitle();
  }));
}

// One level below the content page, so its back button leads there and not to the root. The
// buttons appear even when there is no remote service, since that is checked at click time.
void DebugFunvaleAccount::CreateRemotePage() {
  _debugMenu->OnOnMainGroupCreating("Reset/Content/Remote");
  _debugMenu->ClearButtons(kReset);
  AddResetButton(Back(), [this] { CreateContentPage(); });
  AddResetButton("Upload All Saves", [this] {
    if (_remoteService) _remoteService->SavesUpdate({});
  });
  AddResetButton("Download All Saves", [this] {
    if (_remoteService) _remoteService->CustomPropertiesLoad({});
  });
  AddResetButton("Clear All Saves", [this] {
    if (_remoteService) _remoteService->SaveClear(nullptr, {});
  });
  // GetGameContents filters the configured contents by type, so an entry that is not a
  // GameContentBase gets no button here although it has one on the content page.
  for (const auto& game : GetGameContents<GameContentBase>())
    AddResetButton(game->ServerSaveName(), [this, game] {
      if (_remoteService && game) _remoteService->SaveClear(game.Get(), {});
    });
  _debugMenu->OnOnMainGroupCreated("Reset/Content/Remote");
}

void DebugFunvaleAccount::AddDevelopResetButtons() {
  _debugMenu->ClearButtons(kReset);
  AddResetButton(Back(), [this] { CreateResetButtons(); });
  AddResetButton("R:IdfvKeyChain", [] { Rarerar::Account::DeviceIdHelper::SetIdfvInKeyChain(""); });
  AddResetButton("R:AllBundles", [] {
    if (auto manager =
            Quarn::Service::IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>())
      manager->DeleteAllBundlesAndQuit();
  });
  AddResetButton("R:Clear cashed settings", [this] {
    if (_account) _account->ResetSettings();
  });
}

// The limits lie between the steps, so a slightly inexact float still finds its successor. 1 is
// above 0.9 and gives 2; 2 is above 1.9 but not above 4 and gives 5; 5 gives 0.25; 0.25 fails both
// tests and gives 1. A scale set elsewhere joins the cycle too: 0 gives 1 and 3 gives 5.
float DebugFunvaleAccount::NextTimeScale(float scale) {
  if (scale > 1.9f) return scale > 4.0f ? 0.25f : 5.0f;
  return scale > 0.9f ? 2.0f : 1.0f;
}

// Replaces the test page with a back button and the given entries. Each action is copied into its
// button, so the caller's list, a temporary in the calls below, need not outlive the call.
void DebugFunvaleAccount::OpenSubmenu(
    const std::vector<std::pair<std::string, Base::Action<>>>& buttons) {
  _debugMenu->ClearButtons(DebugTestGroup);
  AddTestButton(Back(), [this](DebugButtonController&) { CreateTestButtons(); });
  for (const auto& [title, action] : buttons)
    AddTestButton(title, [action](DebugButtonController&) {
      if (action) action();
    });
}

void DebugFunvaleAccount::CreateTestButtons() {
  _debugMenu->ClearButtons(DebugTestGroup);
  AddTestButton(BoldYellow("Test"), [this](DebugButtonController&) {
    OpenSubmenu({{"R:Crash",
                  [] {
                    Platform::Debug::LogError("R:Crash: the app stops here on purpose");
                    std::abort();
                  }},
                 {"R:ThrowNonFatal", [] {
                    // The exception is wrapped and logged, not thrown, so nothing unwinds and the
                    // app goes on.
                    Platform::Debug::LogException(
                        std::make_exception_ptr(std::runtime_error("Test Exception")));
                  }}});
  });
  AddTestButton(
      [] {
        return "Time:x" + LogUtil::Orange(Base::Format("{0:F1}", Platform::Time::TimeScale()));
      },
      [](DebugButtonController& button) {
        const float scale = NextTimeScale(Platform::Time::TimeScale());
        // Set before the title is updated, because the title function reads the scale back from
        // the engine. The sound pitch gets the same factor, 2 at double speed.
        Platform::Time::SetTimeScale(scale);
        button.UpdateTitle();
        Quarn::Sound::SoundUtil::SetGlobalPitch(scale);
      });
  // Read before the button is added, since its title function looks at this member and not at the
  // configuration.
  _isTestServer = Config::IsTestServer();
  AddTestButton(
      [this] { return "Server:[" + LogUtil::Bold(_isTestServer ? "TEST" : "LIVE") + "]"; },
      [this](DebugButtonController&) {
        AppContext::SwitchServer();
        // Read again instead of inverted, so the member follows what the configuration reports
        // after the switch.
        _isTestServer = Config::IsTestServer();
      });
  AddTestButton(LogUtil::BoldColored("DELETE USER", Colors::purple),
                [this](DebugButtonController&) { ShowDeleteUserWindow(); });
  AddTestButton("Log: analytic", [](DebugButtonController&) {
    if (auto analytics = Quarn::Service::IService::GetOrNull<Brisola::Analytics::AnalyticService>())
      analytics->LogLoggersInfo();
  });
  AddTestButton("Log: accountId", [](DebugButtonController&) {
    // A missing provider and a missing id both log an empty value after the prefix.
    const auto auth = Quarn::Service::IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
    Platform::Debug::Log("AccountId: " +
                         (auth ? auth->GetAccountId().value_or("") : std::string()));
  });
  AddTestButton("Show Login", [](DebugButtonController&) {
    Platform::Debug::LogWarning("Show Login: this build has no login window");
  });
  AddTestButton("UpdateConversionValue", [](DebugButtonController&) {
    Platform::Debug::Log(
        Base::Format("UpdateConversionValue result = {0}",
                     Brisola::Analytics::BrisolaIOSPlugin::InvokeUpdateConversionValue(1)));
  });
  AddTestButton("GetAttributionToken", [](DebugButtonController&) {
    Platform::Debug::LogWarning("GetAttributionToken " +
                                Brisola::Analytics::BrisolaIOSPlugin::GetAppleAttributionToken());
  });
  AddTestButton(BoldYellow("OnboaringViews"), [this](DebugButtonController&) {
    OpenSubmenu(
        {{"Show Portrait OnBoarding",
          [this] {
            Preview(PreviewStyle::Portrait,
                    {"PortraitWelcomeMarwenWithLogin2", "PortraitAge", "PortraitSelectLanguage",
                     "PortraitName", "PortraitTopicsV1", "PortraitTopicsV2", "PortraitTopics8",
                     "PortraitGoals", "PortraitSkills", "PortraitSelfPacedCourses",
                     "PortraitLeadOnlineLessons", "PortraitPersonalizingExperience"});
          }},
         {"Show Portrait ShortOnBoarding",
          [this] {
            Preview(PreviewStyle::Portrait, {"PortraitShortWelcome", "PortraitShortAge"});
          }},
         {"Show Portrait TidemarkOnBoarding", [this] { Preview(PreviewStyle::Tidemark, {""}); }},
         {"Show Portrait PersonalizationOnBoarding", [this] {
            Preview(PreviewStyle::Personalization,
                    {"PortraitWelcome", "PortraitAge", "LearningPlanIntro", "PortraitTopics",
                     "PortraitSkills", "PortraitFrequency", "CreatingLearningPlanPage"});
          }}});
  });
  AddTestButton("Em. connection timeout", [this](DebugButtonController&) {
    if (_remoteService)
      Rarerar::Remote::RemoteCommandConnectionTimeout::StartAtTestGateway(*_remoteService);
  });
  // Makes two buttons, N first and then E. The flag is captured by value, as the loop variable is
  // gone by the time of a click.
  for (const bool isError : {false, true})
    AddTestButton(isError ? "Notification:E" : "Notification:N", [isError](DebugButtonController&) {
      if (auto notifications = Quarn::Service::IService::GetOrNull<UiNotificationService>())
        notifications->CreateNotification("EducationPrintables_Page3_Title", isError);
    });
  AddTestButton("RateUs: Show", [](DebugButtonController&) {
    if (auto rateUs = Quarn::Service::IService::GetOrNull<Rarerar::RateUs::RateUsService>())
      rateUs->ForceOpen();
  });
  AddResetButton("Vibration", [] { Platform::Device::Vibration::Vibrate(); });
}

// The page ids are handed on by reference to a list that the callers below build for this call, so
// a handler that shows pages later has to copy them.
void DebugFunvaleAccount::Preview(PreviewStyle style, const std::vector<std::string>& pageIds) {
  if (!OnboardingPreview) {
    Platform::Debug::LogWarning("Onboarding preview: this build has no onboarding views");
    return;
  }
  OnboardingPreview(style, pageIds);
}

void DebugFunvaleAccount::ShowDeleteUserWindow() {
  const auto ui = AppContext::UI();
  if (!ui) return;
  // Static because the window receives a pointer to the list, which then stays valid after this
  // method returns.
  static const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Confirm,
                                                        ConfirmWindowButton::Cancel};
  ui->BeginShowModal(
      Account_DeleteAccount_Tid, std::nullopt, &buttons,
      [this](std::shared_ptr<ConfirmWindowController> window) {
        // The handlers are stored in the window's own events. A shared pointer captured there
        // would make the window keep itself alive, so they hold a weak one and skip the closing if
        // the window has gone.
        std::weak_ptr<ConfirmWindowController> weak = window;
        window->Cancelled().Subscribe([weak](ConfirmWindowController&) {
          if (auto open = weak.lock()) open->Close();
        });
        window->Confirmed().Subscribe([this, weak](ConfirmWindowController&) {
          // The window closes right after the request is made and does not look at its outcome.
          ConfirmDeleteUser();
          if (auto open = weak.lock()) open->Close();
        });
      },
      std::nullopt, WindowIconType::None, nullptr);
}

// Asks nothing itself: the question belongs to ShowDeleteUserWindow, and a direct call deletes at
// once. Without a remote service nothing is sent.
void DebugFunvaleAccount::ConfirmDeleteUser() {
  // The deletion goes out with the account's tokens; its reply resets the services.
  if (_remoteService) _remoteService->DeleteUser();
}

}  // namespace Velmoor::App
