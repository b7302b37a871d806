/*
 * Runs the application's start: a queue of loading tasks works through account, settings, saves,
 * localization and bundles while background routines handle the logo, the onboarding pages and the
 * move to the menu. OnStart prepares the services and the queue, AddTasks fills it, and the
 * queue's events feed the progress bar and the stall watcher. No single event ends the state;
 * WaitingForInitialization polls IsStartFinished each frame until logo, queue, account and
 * onboarding are all done. Callbacks and routines can outlive the state, so those that use it hold
 * a weak pointer to lifetime_ and check it first.
 */
#include "shell/app/states/LoadingState.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/runtime/VersionInfo.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/tasks/ProgressQueue.h"
#include "framework/core/tasks/SimpleActionTask.h"
#include "framework/core/tasks/SimpleIEnumeratorTask.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/app/loading/LoadAccountV3DataTask.h"
#include "shell/app/loading/LoadBundleManifestTask.h"
#include "shell/app/loading/LoadBundlesTask.h"
#include "shell/app/loading/LoadLocalizationTask.h"
#include "shell/app/loading/LoadingStageWatcher.h"
#include "shell/app/loading/NetworkTaskContext.h"
#include "shell/app/loading/SendCampaignIdFromDynamicLinkTask.h"
#include "shell/app/loading/TroubleReporter.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/LogoPresenter.h"
#include "shell/app/ui/windows/NeedUpdateWindow.h"
#include "shell/app/ui/windows/ProgressBarView.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/GlobalPlatformSettings.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/bundles/WagonAutoLoader.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App {

namespace {

using Quarn::Engine::Localization::Localizator;
using Quarn::Engine::Tasks::ProgressQueue;
using Quarn::Engine::Tasks::ProgressReportEventArgs;
using Quarn::Engine::Tasks::SimpleActionTask;
using Quarn::Engine::Tasks::SimpleIEnumeratorTask;
using Quarn::Service::IService;
using Orientation = UiOrientationService::Orientation;

// When the configuration asset is missing.
constexpr float kLogoDuration = 1.5f;

float LogoDuration() {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  return config ? config->LogoDuration() : kLogoDuration;
}

// Gives null when the server settings, their platform part or the update part is missing;
// CheckApplicationVersion takes null as no update required.
std::shared_ptr<UpdatePlatformSettings> UpdateSettingsOf(FunvaleAccount& account) {
  const auto settings = account.StoredServerSettings();
  return settings && settings->PlatformSettings ? settings->PlatformSettings->UpdatePlatformSettings
                                                : nullptr;
}

// The query parameters of an absolute address ("?" trimmed, split on "&" and ";", each at its
// first "="); none for anything that is not an absolute address with a query.
std::optional<std::map<std::string, std::string>> QueryParameters(const std::string& link) {
  const std::size_t scheme = link.find("://");
  // Text without "://", or with nothing before it, is not an address and gives nullopt; an address
  // without "?" gives an empty map instead.
  if (scheme == std::string::npos || scheme == 0) return std::nullopt;
  std::map<std::string, std::string> parameters;
  const std::size_t query = link.find('?');
  if (query == std::string::npos) return parameters;
  std::string rest = link.substr(query + 1);
  // Cuts off the fragment, so "a=1#top" is read as "a=1"; without a "#" the whole text stays.
  rest = rest.substr(0, rest.find('#'));
  std::size_t start = 0;
  // The start may equal the size: after "a=1&" it is 4, the last part is empty and skipped, and
  // the missing separator ends the loop.
  while (start <= rest.size()) {
    const std::size_t end = rest.find_first_of("&;", start);
    const std::string part = rest.substr(start, end == std::string::npos ? end : end - start);
    if (!part.empty()) {
      // Only the first "=" splits, so "a=b=c" gives key "a" with value "b=c", and "flag" alone
      // gives key "flag" with an empty value.
      const std::size_t equals = part.find('=');
      const std::string key = part.substr(0, equals);
      const std::string value = equals == std::string::npos ? "" : part.substr(equals + 1);
      // A repeated key keeps all its values in order, joined with commas: "sub=x&sub=y" gives
      // "x,y" for "sub".
      auto [found, added] = parameters.try_emplace(key, value);
      if (!added) found->second += "," + value;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parameters;
}

// The link for the log: an "email" parameter's value masked.
std::string MaskedLink(const std::string& link) {
  std::string masked = link;
  for (std::size_t at = masked.find("email="); at != std::string::npos;
       at = masked.find("email=", at + 1)) {
    // Only a match at the start of the text or right after a separator is a parameter of that
    // name; in "?useremail=x" the match follows an "r" and is left as it is.
    if (at > 0 && masked[at - 1] != '?' && masked[at - 1] != '&' && masked[at - 1] != ';') continue;
    // 6 is the length of "email=". The value runs to the next separator, the fragment or the end,
    // so "?email=abc&sub=x" becomes "?email=***&sub=x".
    const std::size_t start = at + 6;
    const std::size_t end = masked.find_first_of("&;#", start);
    masked.replace(start, (end == std::string::npos ? masked.size() : end) - start, "***");
  }
  return masked;
}

}  // namespace

LoadingState::LoadingState() = default;

LoadingState::~LoadingState() {
  // LoadingQueueFinished also disposes the watcher but leaves the pointer set, so after a
  // completed queue this is a second Dispose of the same object.
  if (_loadingStageWatcher) _loadingStageWatcher->Dispose();
}

// A user id of 0 means that no user is known yet, the same test
// WaitingForUserInitializedAndShowUserId waits on.
bool LoadingState::NotFirstStart() const { return _account && _account->UserId() != 0; }

// An offline start needs both a known user and server settings stored on the account; tasks given
// allowOffline ask this when they need the answer, so settings stored earlier in the same queue
// count too.
bool LoadingState::CanStartInOffline() const {
  return NotFirstStart() && _account->StoredServerSettings() != nullptr;
}

bool LoadingState::OnboardingMode() const {
  return _onBoardingService && _onBoardingService->Status() == OnBoardingStatus::Show;
}

// A missing service counts as Pass, so the start is not held up. Wait is never complete, Pass
// always is, and Show is complete once the bar's controller reports its pages finished; with Show
// and no controller yet the answer is false, which holds the start until the bar exists.
bool LoadingState::OnboardingComplete() const {
  const OnBoardingStatus status =
      _onBoardingService ? _onBoardingService->Status() : OnBoardingStatus::Pass;
  if (status == OnBoardingStatus::Wait) return false;
  if (status != OnBoardingStatus::Show) return true;
  return _pbController && _pbController->OnBoardingFinished();
}

// The conditions may come true in any order, which is why this is polled. With onboarding shown,
// the answer falls back to false once StartNextState drops the controller, so it must not be used
// later as a record that loading has ended.
bool LoadingState::IsStartFinished() const {
  return _logoPresenter && _logoPresenter->IsExited() && _startApplicationFinished && _account &&
         _account->IsLoaded() && OnboardingComplete();
}

// The routine belongs to the dispatcher, not to this state, and goes on when the state is gone. A
// routine passed here must check lifetime_ after each wait before it touches a member.
void LoadingState::StartBackground(Platform::Routine routine) {
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(std::move(routine));
}

void LoadingState::OnStart() {
  Quarn::LogUtil::Log(*this, "started");
  _account = IService::Get<FunvaleAccount>();
  const auto version = Quarn::Engine::VersionInfo::Instance();
  const std::string fullVersion = version ? version->FullVersion() : std::string();
  // The stored version is overwritten at once, so the flag is set just on the first start of a
  // version: with A stored and B running it is set, and the next start of B finds them equal and
  // leaves it alone.
  if (_account->LastLaunchedVersion().Value() != fullVersion) {
    IsFirstRunOrAfterUpdate = true;
    _account->LastLaunchedVersion().SetValue(fullVersion);
  }

  _remoteService = IService::Get<FunvaleRemoteService>();
  _uiOrientationService = IService::GetOrNull<UiOrientationService>();
  _onBoardingService = IService::GetOrNull<IOnboardingFlow>();
  // Sets the orientation before the ShowLogo task, which picks its landscape or portrait logo from
  // the current orientation.
  if (_uiOrientationService && _onBoardingService)
    _uiOrientationService->SwitchOrientation(
        _onBoardingService->UsePortrait() ? Orientation::Portrait : Orientation::Landscape);

  _loadingStageWatcher = std::make_shared<LoadingStageWatcher>(StallSeconds);
  _loadingTroubleReporter = std::make_shared<LoadingTroubleReporter>(_loadingStageWatcher);
  _loadingContext = std::make_shared<NetworkTaskContext>();
  _loadingContext->LoadingTroubleReporter = _loadingTroubleReporter;

  // AddTasks hands _loadingContext and _remoteService to the tasks as it creates them, so both
  // must be set before this point. The subscriptions below come before Process so that the events
  // of the first task are not missed.
  _queue = std::make_shared<ProgressQueue>("Loading", 1.0f);
  AddTasks();

  std::weak_ptr<int> alive = lifetime_;
  _queue->Started().Subscribe([this, alive](ProgressReportEventArgs& args) {
    if (!alive.expired() && _loadingStageWatcher) _loadingStageWatcher->TaskStarted(args);
  });
  _queue->Finished().Subscribe([this, alive](ProgressReportEventArgs& args) {
    // The queue can appear as the task of its own event; that one is not a loading stage and would
    // otherwise be tracked as one.
    if (alive.expired() || args.Task == _queue.get()) return;
    if (_loadingStageWatcher) _loadingStageWatcher->TaskFinished(args);
    Brisola::Analytics::StandardAnalyticTracker::TrackLoadingStageCompleted(
        args.FullName, args.Task ? args.Task->TotalDuration() : 0.0f);
  });
  _queue->ProgressChanged().Subscribe([this, alive](float progress) {
    if (alive.expired()) return;
    // Progress inside a long task counts as activity for the watcher, not just the start and end
    // of tasks.
    if (_loadingStageWatcher) _loadingStageWatcher->ReportAction();
    ChangeProgress(progress);
  });
  _queue->Completed().Subscribe([this, alive] {
    if (!alive.expired()) LoadingQueueFinished();
  });
  StartBackground(_queue->Process());
}

// The order of the calls is the loading order, and later tasks rely on earlier ones: the account
// must have its data before the language, deep link and sound tasks read it. The small helpers
// wrap each body so that it does nothing once the state is gone.
void LoadingState::AddTasks() {
  std::weak_ptr<int> alive = lifetime_;
  const auto action = [this, alive](std::string name, std::function<void(LoadingState&)> body) {
    _queue->Add(std::make_shared<SimpleActionTask>(std::move(name), [this, alive, body] {
      if (!alive.expired()) body(*this);
    }));
  };
  const auto allowOffline = [this, alive] { return !alive.expired() && CanStartInOffline(); };
  // The task holds the service weakly and looks it up when its body runs; a service that is gone
  // by then gives an empty routine. The member pointer selects which service call the task makes.
  const auto remoteTask = [this, allowOffline](std::string name, float weight,
                                               Platform::Routine (FunvaleRemoteService::*body)(
                                                   FunvaleRemoteService::Context)) {
    auto context = std::make_shared<LoadingRemoteDataTask::LoadingRemoteDataTaskContext>();
    std::weak_ptr<FunvaleRemoteService> remote = _remoteService;
    context->Body = [remote, body](LoadingRemoteDataTask::RunContext run) -> Platform::Routine {
      if (auto service = remote.lock()) return ((*service).*body)(std::move(run));
      return {};
    };
    context->NetworkTaskContext = _loadingContext;
    context->AllowStartOffline = allowOffline;
    _queue->Add(std::make_shared<LoadingRemoteDataTask>(std::move(name), context, weight));
  };
  const auto routine = [this, alive](std::string name, float weight,
                                     Platform::Routine (LoadingState::*body)()) {
    _queue->Add(std::make_shared<SimpleIEnumeratorTask>(
        std::move(name),
        [this, alive, body]() -> Platform::Routine {
          if (alive.expired()) return {};
          return (this->*body)();
        },
        weight));
  };

  // Applies what the account already holds, so that the logo and the first screens have the right
  // sound and language. Both steps are repeated further down, after the saves and the localization
  // have been loaded and may have changed them.
  action("SetLanguage", [](LoadingState& s) {
    s.SetMusicFromAccount();
    s.RecoverGameLanguage();
  });
  action("StartAnalytic", [](LoadingState&) {
    if (Brisola::Analytics::AnalyticService::IsInstantiated())
      if (auto hub = Brisola::Analytics::AnalyticService::Instance()) hub->Start();
  });
  action("ShowLogo", [](LoadingState& s) { s.ShowLogo(); });
  action("StartWagonLoader", [](LoadingState&) {
    if (auto loader = IService::GetOrNull<Brisola::Funvale::AssetBundles::WagonAutoLoader>())
      loader->Start();
  });
  // Started long before the queue ends, yet it cannot activate the next state early, because
  // IsStartFinished also needs the flag set in LoadingQueueFinished.
  action("StartWaitForInitialization",
         [](LoadingState& s) { s.StartBackground(s.WaitingForInitialization()); });
  action("StartWaitForOnBoardingCompletedIfNeeded", [](LoadingState& s) {
    if (s._onBoardingService && s._onBoardingService->Status() == OnBoardingStatus::Wait)
      s.StartBackground(s.WaitingForOnBoardingStatus());
  });
  action("StartShowUserId",
         [](LoadingState& s) { s.StartBackground(s.WaitingForUserInitializedAndShowUserId()); });
  remoteTask("LoadSettingsAndUserData", 5.0f, &FunvaleRemoteService::DoStartup);
  remoteTask("LoadCustomProperties", 10.0f, &FunvaleRemoteService::LoadCustomProperties);
  action("StartUploadUserDataProcess",
         [](LoadingState& s) { s._remoteService->ProcessUploadToServerUserDataAsync(); });
  remoteTask("ApplySaves", 5.0f, &FunvaleRemoteService::ApplySaves);
  _queue->Add(std::make_shared<LoadAccountV3DataTask>(_loadingContext));
  action("InitDataServiceLayer", [](LoadingState& s) { s.InitDataServiceLayer(); });
  _queue->Add(std::make_shared<LoadLocalizationTask>(_loadingContext, allowOffline));
  action("RecoverGameLanguage", [](LoadingState& s) { s.RecoverGameLanguage(); });
  action("PushNotificationsRequest", [](LoadingState& s) {
    s.StartBackground(s.WaitingForUserInitializedAndShowPushRequest());
  });
  // Stands ahead of the bundle tasks, so a build that must be updated stops here and does not go
  // on to load them.
  routine("CheckApplicationVersion", 0.1f, &LoadingState::CheckApplicationVersion);
  _queue->Add(std::make_shared<SendCampaignIdFromDynamicLinkTask>(_loadingContext,
                                                                  "SendCampaignIdFromDynamicLink"));
  action("ReceivedDeeplink", [](LoadingState& s) { s.ReceivedDeepLink(); });
  action("ReceivedPushNotifications", [](LoadingState& s) { s.ReceivedPushNotifications(); });
  action("SetSound", [](LoadingState& s) { s.SetMusicFromAccount(); });
  _queue->Add(std::make_shared<LoadBundleManifestTask>(_loadingContext, allowOffline));
  _queue->Add(std::make_shared<LoadBundlesTask>(_loadingContext, allowOffline));
  // Keeps the queue, and with it the completed report, open while the user is still on the
  // onboarding pages.
  routine("WaitLastOnBoardingPage", 5.0f, &LoadingState::WaitForLastOnBoardingPage);
  action("HideProgressBar", [](LoadingState& s) {
    if (s._pbController) s._pbController->SetProgressBarVisible(false);
  });
  action("ShowProgressBar", [](LoadingState& s) {
    if (s._pbController) s._pbController->SetProgressBarVisible(true);
  });
}

void LoadingState::SetMusicFromAccount() {
  if (Quarn::Sound::SoundPlayer::IsInstantiated())
    if (auto player = Quarn::Sound::SoundPlayer::Instance())
      player->SetMusicEnabled(_account->IsSoundEnabled().Value());
}

void LoadingState::RecoverGameLanguage() {
  const std::optional<std::string> language = _account->GameLanguage().Value();
  // With no stored language, or one that is not available, the localizator keeps its present
  // language.
  if (language && Localizator::IsAvailable(*language)) Localizator::Initialize(*language);
}

void LoadingState::ChangeProgress(float progress) {
  // The queue fills just the ProgressBarShare part of the bar; LoadingQueueFinished reports
  // completion separately. Progress that arrives before the bar is created is dropped.
  if (_pbController) _pbController->SetProgress(progress * ProgressBarShare);
}

void LoadingState::ShowLogo() {
  // Without an orientation service the screen is taken as landscape, here as in the onboarding
  // wait.
  const bool landscape = !_uiOrientationService ||
                         _uiOrientationService->CurrentOrientation() == Orientation::Landscape;
  _logoPresenter = std::make_shared<App::LogoPresenter>(
      landscape ? "UI/Logo/LogoLandscape" : "UI/Logo/LogoPortrait", LogoDuration());
  std::weak_ptr<int> alive = lifetime_;
  _logoPresenter->Exited().Subscribe([this, alive] {
    if (!alive.expired()) HandleLogoExited();
  });
  _logoPresenter->Show();
  if (const auto ui = AppContext::UI()) ui->SetUserIdVisible(true);
  Brisola::Analytics::StandardAnalyticTracker::TrackShowLoading(_logoPresenter->AnalyticName());
}

void LoadingState::HandleLogoExited() {
  // When everything is already loaded no progress bar is needed, and WaitingForInitialization
  // takes the state onward.
  if (IsStartFinished() || _isBadConnectionOrOffline) return;
  const auto ui = AppContext::UI();
  if (!ui) return;
  std::weak_ptr<int> alive = lifetime_;
  // The turn of the screen and the change from logo to bar happen in the callback, behind the
  // cover; ShowProgressBar then uncovers the screen. The orientation is set again because the
  // onboarding service may answer UsePortrait differently than at the start.
  ui->FadeInAll([this, alive] {
    if (alive.expired()) return;
    if (_uiOrientationService && _onBoardingService)
      _uiOrientationService->SwitchOrientation(
          _onBoardingService->UsePortrait() ? Orientation::Portrait : Orientation::Landscape);
    ShowProgressBar();
  });
}

void LoadingState::ShowProgressBar() {
  // Loading may have finished during the fade; then the screen stays covered for the move to the
  // next state.
  if (IsStartFinished()) return;
  const auto ui = AppContext::UI();
  if (!ui) return;
  const bool portrait =
      _uiOrientationService && _uiOrientationService->CurrentOrientation() == Orientation::Portrait;
  std::weak_ptr<int> alive = lifetime_;
  // The controller is set when the form has been created, not on return, so _pbController can
  // still be null after this call and other methods check it. OnboardingMode is read at that
  // moment: a status already at Show opens the pages directly, while one still at Wait is left to
  // WaitingForOnBoardingStatus.
  ui->BeginCreateForm<ProgressBarViewInformer>(
      [this, alive](const Platform::Ref<ProgressBarViewInformer>& informer) {
        if (alive.expired()) return;
        auto controller = ControllerFactory::Create<ProgressBarViewController>(informer);
        controller->Initialize();
        _pbController = controller;
        controller->Init(OnboardingMode());
        if (const auto root = AppContext::UI()) root->SetUserIdVisible(true);
      },
      FormShowParams{FormShowMode::Usual},
      std::string(portrait ? ProgressBarViewInformer::PortraitPath
                           : ProgressBarViewInformer::DefaultPath));
  ui->FadeOutAll();
}

// Sets the flag without changing state itself; the polling routine sees it at the end of a frame.
// The total time is read before the watcher is disposed.
void LoadingState::LoadingQueueFinished() {
  _startApplicationFinished = true;
  if (_pbController) _pbController->ReportLoadingComplete();
  Brisola::Analytics::StandardAnalyticTracker::TrackLoadingEnd(
      true, _loadingStageWatcher ? _loadingStageWatcher->GetTotalSeconds() : 0, {});
  if (_loadingStageWatcher) _loadingStageWatcher->Dispose();
}

void LoadingState::InitDataServiceLayer() {
  const auto layer = Quarn::Service::ServiceContainer::DataServices();
  // A second loading of the same run finds the layer made and started.
  if (!layer->IsInitialized())
    layer->Add(std::make_shared<Rarerar::News::NewsProvider>(
        Rarerar::News::NewsProvider::DefaultStorageKey));
  Quarn::Service::ServiceContainer::InitializeLayer(Quarn::Service::ServiceContainer::DataLayerId);
}

Platform::Routine LoadingState::CheckApplicationVersion() {
  const auto settings = UpdateSettingsOf(*_account);
  const auto version = Quarn::Engine::VersionInfo::Instance();
  // Missing version info counts as build 0, which is below any positive limit. With a limit of
  // 120, build 119 is stopped and build 120 goes on.
  const int build = version ? version->Info.BuildNumber : 0;
  if (!settings || build >= settings->UpdateRequiredForBuildLessThan) co_return;
  // The wait that follows has no end on purpose of the queue: the tasks behind it do not run,
  // _startApplicationFinished stays false and the menu is not reached while the window is up.
  ShowNeedUpdateForm();
  while (true) co_await Platform::WaitSeconds{1.0f};
}

void LoadingState::ShowNeedUpdateForm() {
  const auto ui = AppContext::UI();
  if (!ui) return;
  std::weak_ptr<int> alive = lifetime_;
  ui->BeginCreateForm<NeedUpdateWindowInformer>(
      [this, alive](const Platform::Ref<NeedUpdateWindowInformer>& informer) {
        if (alive.expired()) return;
        auto controller = std::make_shared<NeedUpdateWindowController>(informer);
        informer->Initialize(controller);
        _needUpdateController = controller;
        // The click handler holds the account itself rather than the state, so it needs no
        // lifetime check, and it reads the store address at the time of the click.
        std::shared_ptr<FunvaleAccount> account = _account;
        controller->GoToShopClicked().Subscribe([account](NeedUpdateWindowController&) {
          const auto settings = UpdateSettingsOf(*account);
          // A refused address opens nothing and the window stays.
          ExternalLinks::OpenAfterGate(settings ? settings->AppUriInStore() : std::string(),
                                       CallParentsReference::NewVersionAvailableWindow);
        });
      },
      FormShowParams{FormShowMode::Foreground}, std::string(NeedUpdateWindowInformer::Path));
}

void LoadingState::ReceivedDeepLink() {
  const std::optional<std::string> link = _account->DynamicLink().Value();
  if (!link || link->empty()) return;
  Quarn::LogUtil::Log(*this, "ReceivedDeepLink: " + MaskedLink(*link));
  const auto parameters = QueryParameters(*link);
  if (!parameters) return;
  const auto source = parameters->find("source");
  const auto sub = parameters->find("sub");
  // Both parameters are needed; a link with "source" but no "sub" stores and tracks nothing. The
  // email is optional: it stays empty in the stored data and is passed to analytics as nullopt.
  if (source != parameters->end() && sub != parameters->end()) {
    auto data = std::make_shared<Rarerar::Account::LinkSourceData>();
    data->Source = source->second;
    data->Sub = sub->second;
    if (const auto email = parameters->find("email"); email != parameters->end())
      data->Email = email->second;
    _account->LinkSourceData().SetValue(data);
    Brisola::Analytics::StandardAnalyticTracker::TrackReceivedWeb2AppDeepLink(
        data->Source, data->Sub, data->Email.empty() ? std::nullopt : std::optional(data->Email));
  }
  // Independent of the source data above, so a link with just "?open_mode=worksheets" still sets
  // the flag for the menu.
  if (const auto mode = parameters->find("open_mode");
      mode != parameters->end() && mode->second == "worksheets")
    MenuState::WorksheetStartFromDeeplink = true;
}

void LoadingState::ReceivedPushNotifications() {
  // A reference to the shared static text, so the clear below empties it for everyone, even when
  // there is no service to parse it. BeginActivateNextState therefore finds only an action that
  // came in after this task.
  std::string& pending = FunvaleNotificationService::LastReceivedActionInNotification;
  if (pending.empty()) return;
  if (auto actions = IService::GetOrNull<Rarerar::ScheduledActions::ScheduledActionsService>())
    actions->ParseActions(pending);
  pending.clear();
}

Platform::Routine LoadingState::WaitForLastOnBoardingPage() {
  std::weak_ptr<int> alive = lifetime_;
  while (!alive.expired() && !OnboardingComplete()) co_await Platform::NextFrame{};
}

Platform::Routine LoadingState::WaitingForInitialization() {
  std::weak_ptr<int> alive = lifetime_;
  while (true) {
    // Waits before the first check, so activation never happens inside the queue task that started
    // this routine. The lifetime check must follow each wait, since the state can go away during
    // it.
    co_await Platform::EndOfFrame{};
    if (alive.expired()) co_return;
    if (IsStartFinished()) {
      BeginActivateNextState();
      co_return;
    }
  }
}

Platform::Routine LoadingState::WaitingForOnBoardingStatus() {
  std::weak_ptr<int> alive = lifetime_;
  while (!alive.expired() && _onBoardingService->Status() == OnBoardingStatus::Wait)
    co_await Platform::EndOfFrame{};
  if (alive.expired()) co_return;
  const OnBoardingStatus status = _onBoardingService->Status();
  Quarn::LogUtil::LogWarning(*this,
                             Base::Format("WaitingForOnBoardingStatus {0}",
                                          status == OnBoardingStatus::Show ? "Show" : "Pass"));
  // Without a bar there is nothing to switch over: ShowProgressBar reads the status when it
  // creates the bar and opens it with the pages.
  if (!_pbController || status != OnBoardingStatus::Show) co_return;
  const bool landscape = !_uiOrientationService ||
                         _uiOrientationService->CurrentOrientation() == Orientation::Landscape;
  // The existing bar can show the pages if the screen is landscape or the pages are meant for
  // portrait. What remains is a portrait screen with landscape pages: the screen is covered and
  // turned, the portrait bar closed, and a new bar created from the form for the new orientation.
  if (landscape || _onBoardingService->UsePortrait()) {
    _pbController->ShowOnBoarding();
    co_return;
  }
  const auto ui = AppContext::UI();
  ui->FadeInAll([this, alive] {
    if (alive.expired()) return;
    if (_uiOrientationService) _uiOrientationService->SwitchOrientation(Orientation::Landscape);
    if (_pbController) _pbController->CommandClose();
    _pbController = nullptr;
    ShowProgressBar();
  });
}

Platform::Routine LoadingState::WaitingForUserInitializedAndShowUserId() {
  // The user-id label belongs to the account views; the wait keeps its place in the order.
  std::weak_ptr<int> alive = lifetime_;
  while (!alive.expired() && _account->UserId() == 0) co_await Platform::NextFrame{};
  // With no bar yet the label is not touched here; ShowProgressBar turns it on when the bar is
  // created.
  if (!alive.expired() && _pbController)
    if (const auto ui = AppContext::UI()) ui->SetUserIdVisible(true);
}

// Waits for the test service to be initialized, not for a user id. It uses services and no
// members, so it needs no lifetime check and may finish after the state has gone.
Platform::Routine LoadingState::WaitingForUserInitializedAndShowPushRequest() {
  const auto pushRequest =
      IService::GetOrNull<RareRar::Code::Notification::PushRequestABTestService>();
  if (!pushRequest) co_return;
  while (!pushRequest->Initialized()) co_await Platform::NextFrame{};
  if (auto firebase = IService::GetOrNull<Rarerar::Firebase::FirebaseService>())
    firebase->ShowPushRequestIfNeeded(Rarerar::Firebase::PushRequestSource::Loading, false);
}

// Reads the answers from the bar's controller, so it must run before StartNextState closes and
// drops it. An answer that is absent or of an unexpected type is skipped and leaves the account's
// value alone.
void LoadingState::StoreOnboardingAnswers() {
  if (!_pbController || !_pbController->IsOnBoardingPresent()) return;
  const std::map<std::string, Base::Any> answers = _pbController->OnBoardingCollectedData();
  if (const auto age = answers.find("ChildAge"); age != answers.end() && age->second.Is<int>())
    _account->CommandSetChildAge(static_cast<float>(age->second.Cast<int>()), true);
  // A name page left blank gave no name: it neither replaces a name already kept nor counts as
  // one shared.
  if (const auto name = answers.find("ChildName");
      name != answers.end() && name->second.Is<std::string>() &&
      !Base::Text::Trim(name->second.Cast<std::string>()).empty()) {
    // The name stays on the device and with the account; analytics only hears that it was given.
    _account->CommandSetChildName(name->second.Cast<std::string>());
    Brisola::Analytics::TelvaneAnalyticTracker::TrackOnboardingChildNameShared();
  }
}

void LoadingState::BeginActivateNextState() {
  // Lets the move to the next state happen once, however often this is called.
  if (_activating) return;
  _activating = true;
  Quarn::LogUtil::Log(*this, "BeginActivateNextState");
  Brisola::Analytics::NewBrisolaAnalyticTracker::TrackPushRequestTry();
  StoreOnboardingAnswers();
  if (const auto ui = AppContext::UI()) ui->SetUserIdVisible(false);
  if (!FunvaleNotificationService::LastReceivedActionInNotification.empty())
    if (auto actions = IService::GetOrNull<Rarerar::ScheduledActions::ScheduledActionsService>())
      actions->ParseActions(FunvaleNotificationService::LastReceivedActionInNotification);
  StartNextState();
}

void LoadingState::StartNextState() {
  const auto ui = AppContext::UI();
  // The bar is closed behind the cover, so the user does not see it vanish. Clearing the pointer
  // makes late progress reports do nothing. The lambda uses this, so the fade callback below
  // checks lifetime_ before calling it; without a root UI it runs at once.
  const auto next = [this] {
    if (_pbController) _pbController->CommandClose();
    _pbController = nullptr;
    if (auto root = AppContext::UI()) root->EnableBackgroundSound(1.0f);
    if (auto machine = AppContext::SM())
      machine->ScheduleState(std::make_shared<MenuState>(), true);
  };
  if (!ui) {
    next();
    return;
  }
  std::weak_ptr<int> alive = lifetime_;
  ui->FadeInAll([alive, next] {
    if (!alive.expired()) next();
  });
}

}  // namespace Velmoor::App
