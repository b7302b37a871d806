/*
 * Connects the Marwen edition to the surrounding app: settings, resource packs, windows, sound,
 * progress uploads and the connection error window. The UI controller, account and sound player
 * may be absent, and the methods using them test for that first. Packs and their subscriptions are
 * handed to AddDisposable, tying them to this context's lifetime. Results of asynchronous work
 * come back through events or the caller's action.
 */
#include "edition/host/FunvaleMarwenApplicationSpecificContext.h"

#include <utility>

#include "base/Text.h"
#include "edition/core/MarwenGameState.h"
#include "edition/core/data/AssetBundlesPack.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/loading/TroubleReporter.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::FV::Marwen {

namespace {

using Quarn::LogUtil;
using Quarn::Service::IService;

}  // namespace

// ---- MarwenSettingsAccessor -------------------------------------------------------------------

MarwenSettingsAccessor::MarwenSettingsAccessor()
    : _account(Velmoor::App::AppContentBase::Account()) {}

// Looks the settings up again on each call, so a later change in the stored settings is picked up.
// An absent account, settings object or Marwen section gives an empty string.
std::string MarwenSettingsAccessor::VideoUrl() const {
  if (!_account) return {};
  const std::shared_ptr<Velmoor::App::ServerSettings> settings = _account->StoredServerSettings();
  if (!settings || !settings->MarwenSettings) return {};
  return settings->MarwenSettings->VideoUrl;
}

// ---- FunvaleMarwenApplicationSpecificContext --------------------------------------------------

FunvaleMarwenApplicationSpecificContext::FunvaleMarwenApplicationSpecificContext()
    : clock_([] { return std::chrono::steady_clock::now(); }),
      _stopwatch(clock_()),
      _uiController(IService::GetOrNull<Velmoor::App::IUIController>()),
      _account(Velmoor::App::AppContentBase::Account()),
      _remoteService(IService::GetOrNull<Velmoor::App::FunvaleRemoteService>()),
      _troubleReporter(std::make_shared<Velmoor::App::TroubleReporter>(0.0f)),
      settingsAccessor_(std::make_shared<MarwenSettingsAccessor>()) {
  // Captures the shared pointer by value, so the clean-up needs neither this object nor its
  // member.
  AddDisposable([reporter = _troubleReporter] { reporter->Dispose(); });
  AddDisposable(settingsAccessor_);
  // The game state is looked up when an upload is due, not here, so the context can be built
  // before a state exists; without one the upload does nothing.
  uploader_ = [] {
    if (auto* state = Velmoor::Marwen::Core::MarwenGameState::Instance())
      state->SendSaveToServerIfNeeded();
  };
}

FunvaleMarwenApplicationSpecificContext::~FunvaleMarwenApplicationSpecificContext() {
  if (!IsDisposed()) Dispose();
}

// The stopwatch restarts on the new clock, because subtracting a time point of the old clock from
// one of the new would give a meaningless interval.
void FunvaleMarwenApplicationSpecificContext::SetClock(Clock clock) {
  clock_ = std::move(clock);
  _stopwatch = clock_();
}

std::shared_ptr<Velmoor::Marwen::Core::IResourcePack>
FunvaleMarwenApplicationSpecificContext::CreateResourcesPack(
    const std::vector<std::string>& bundleNames) {
  return std::make_shared<AssetBundlesPack>(bundleNames);
}

void FunvaleMarwenApplicationSpecificContext::DownloadCommonResources(
    const std::vector<std::string>& bundleNames) {
  // Owned here (and so unloaded when the edition ends) rather than left to nobody: an unowned
  // pack kept itself alive through its own handlers for the rest of the process.
  const std::shared_ptr<Velmoor::Marwen::Core::IResourcePack> pack =
      AddDisposable(CreateResourcesPack(bundleNames));
  if (!pack) return;
  // The handler is kept by the pack's own event, so a strong pointer in it would make the pack own
  // itself.
  const std::weak_ptr<Velmoor::Marwen::Core::IResourcePack> weakPack = pack;
  AddDisposable(pack->Downloaded().Subscribe([this, weakPack] {
    if (IsDisposed()) return;
    // Load is called before the event is raised, so listeners run after loading has been
    // requested.
    if (const auto held = weakPack.lock()) held->Load();
    commonResourcesDownloaded_.Raise();
  }));
  AddDisposable(pack->DownloadError().Subscribe([this] {
    if (!IsDisposed()) commonResourcesDownloadError_.Raise();
  }));
  // Started only after both subscriptions are in place, so an outcome reported during the call
  // itself still reaches the handlers.
  pack->Download();
}

// Looks for the window in the packs first and falls back to the app's resources only when no
// bundle lists the path. On the failures handled here the action receives null, so a caller
// waiting for a window still gets an answer.
void FunvaleMarwenApplicationSpecificContext::BeginCreateFormObject(
    Base::Action<Platform::Ref<Platform::GameObject>> action, FormShowParams formShowParams,
    const std::shared_ptr<IResourcePack>& commonResources, const std::string& windowPath) {
  // A null pointer or another kind of resource pack makes the cast yield null, which then counts
  // as "not in the packs".
  const auto* pack = dynamic_cast<const AssetBundlesPack*>(commonResources.get());
  const auto entry = pack ? pack->GetBundleWithAsset(windowPath) : nullptr;
  Platform::Ref<Platform::GameObject> windowTemplate;
  if (entry) {
    windowTemplate = entry->LoadAsset<Platform::GameObject>(windowPath, true, true, false);
    // Second attempt with the path in lower case: "UI/Main.prefab" is retried as "ui/main.prefab".
    if (!windowTemplate)
      windowTemplate = entry->LoadAsset<Platform::GameObject>(
          Base::Text::ToLowerInvariant(windowPath), true, true, false);
  }
  if (!_uiController) {
    LogUtil::LogError("[FunvaleMarwenApplicationSpecificContext] No root UI: no window " +
                      windowPath);
    if (action) action(nullptr);
    return;
  }
  if (!windowTemplate) {
    // A bundle that lists the path but yields no template is an error, not a reason to try the
    // app's resources; an empty path has nothing to look up there either.
    if (entry || windowPath.empty()) {
      LogUtil::LogError("[FunvaleMarwenApplicationSpecificContext] No window template at \"" +
                        windowPath + "\"");
      if (action) action(nullptr);
      return;
    }
    // Not in the packs: from the app's resources.
    try {
      _uiController->BeginCreateForm<Platform::Component>(
          [action](const Platform::Ref<Platform::Component>& form) {
            if (action) action(form ? form->GameObject() : Platform::Ref<Platform::GameObject>());
          },
          formShowParams, windowPath);
    } catch (const std::exception& error) {
      LogUtil::LogError(std::string("[FunvaleMarwenApplicationSpecificContext] ") + error.what());
      if (action) action(nullptr);
    }
    return;
  }
  _uiController->BeginCreateForm<Platform::Component>(
      [action](const Platform::Ref<Platform::Component>& form) {
        if (action) action(form ? form->GameObject() : Platform::Ref<Platform::GameObject>());
      },
      formShowParams, windowTemplate);
}

void FunvaleMarwenApplicationSpecificContext::DisableMusic() {
  if (const auto player = Quarn::Sound::SoundPlayer::Instance()) player->SetMusicEnabled(false);
}

// Music follows the account's sound setting; with no account it is switched on.
void FunvaleMarwenApplicationSpecificContext::RestoreMusic() {
  if (const auto player = Quarn::Sound::SoundPlayer::Instance())
    player->SetMusicEnabled(!_account || _account->IsSoundEnabled().Value());
}

void FunvaleMarwenApplicationSpecificContext::DisableBackgroundSound() {
  if (_uiController) _uiController->DisableBackgroundSound();
}

void FunvaleMarwenApplicationSpecificContext::EnableBackgroundSound() {
  if (_uiController) _uiController->EnableBackgroundSound(1.0f);
}

// Limits uploads to one per interval, counted from construction, the last upload or a clock
// change. The comparison is strict on whole milliseconds: with a minimum of 5000, an elapsed 5000
// returns and 5001 uploads. A refused call leaves the stopwatch alone, so frequent calls cannot
// keep postponing the upload.
void FunvaleMarwenApplicationSpecificContext::SaveProgressToServerIfNeeded(
    std::int64_t minTimeoutMs) {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - _stopwatch).count();
  if (elapsed <= minTimeoutMs) return;
  if (uploader_) uploader_();
  _stopwatch = clock_();
}

void FunvaleMarwenApplicationSpecificContext::OpenTroubleReporter(const std::string& errorMessage,
                                                                  Base::Action<> onRetry) {
  // After disposal the reporter has been disposed too, so no window is shown and the retry is
  // dropped.
  if (IsDisposed()) return;
  _troubleReporter->ShowConnectionError(0, errorMessage);
  // One handler per call: the window's retry runs every one so far, in subscription order.
  auto subscription = std::make_shared<Base::Subscription>();
  *subscription = _troubleReporter->RetryButtonClicked().Subscribe(
      [reporter = std::weak_ptr<Velmoor::App::TroubleReporter>(_troubleReporter), subscription,
       onRetry = std::move(onRetry)] {
        // The reporter is held weakly because its own event stores this handler.
        if (const auto held = reporter.lock()) held->HideConnectionError();
        // Copied to the stack first: disposing the subscription may destroy this lambda along with
        // its captured onRetry.
        const Base::Action<> retry = onRetry;
        // Ends the subscription before retrying, so if the retry fails at once and opens the
        // window again, the next click runs the new handler and not this one as well.
        subscription->Dispose();
        if (retry) retry();
      });
}

}  // namespace Velmoor::FV::Marwen
