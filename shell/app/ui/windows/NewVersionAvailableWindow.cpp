/*
 * Decides whether the new-version window is due, opens it and handles its store button.
 * ShowIfNeeded runs through the checks in turn, from the analytics hub and the account to the
 * settings, the versions and the session count, and the first one that fails returns null. Only
 * then is the form created, with the controller made inside the creation callback. The button
 * later goes through the parental gate, and the window closes only from the gate's callback.
 */
#include "shell/app/ui/windows/NewVersionAvailableWindow.h"

#include <algorithm>
#include <cctype>

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Application.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/StoreBuild.h"
#include "shell/backend/account/VersionSettings.h"

namespace Velmoor::App {

namespace {

using Rarerar::Account::VersionSettings;

constexpr std::string_view kLogPrefix = "[NewVersionAvailableViewController] ";

void LogError(const std::string& text) { Quarn::LogUtil::LogError(std::string(kLogPrefix) + text); }

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Printable(const VersionSettings& version) {
  return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
         std::to_string(version.Patch);
}

// One to four dot-separated numbers: anything else would compare as zeros and make every store
// version look newer.
bool IsVersionText(const std::string& text) {
  const std::vector<std::string> parts = Base::Text::Split(text, U'.');
  if (parts.empty() || parts.size() > 4) return false;
  return std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
    // Nine digits at most keep a part within 32 bits: 999999999 fits, while a ten-digit number may
    // exceed 2147483647. So "2.10.3" passes and "2.10b" does not, because of the letter.
    return !part.empty() && part.size() <= 9 &&
           std::all_of(part.begin(), part.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  });
}

// The icon of the first entry whose key is `value`; none without one.
template <class Entry>
Platform::Ref<Platform::Sprite> IconOf(const std::vector<Entry>& entries, std::string Entry::*key,
                                       const std::string& value) {
  // With duplicate keys the first entry wins.
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return entry.*key == value; });
  return found == entries.end() ? Platform::Ref<Platform::Sprite>() : found->Icon;
}

}  // namespace

void NewVersionAvailableViewInformer::Init(const std::string& appId) {
  if (_storeIcon)
    _storeIcon->SetSprite(
        IconOf(_storeDatas, &StoreData::Store, Rarerar::Account::StoreBuild::StoreName()));
  // The id is lowered before the lookup because the comparison is exact and the table holds
  // lower-case ids.
  if (_icon) _icon->SetSprite(IconOf(_appDatas, &AppData::AppId, Lower(appId)));
}

void NewVersionAvailableViewInformer::OnStoreBtnClockedHandler() {
  if (auto controller = Controller()) controller->CommandStoreBtnClocked();
}

bool NewVersionAvailableViewController::CurrentVersionIsOld(
    const std::shared_ptr<VersionSettings>& storeVersion) {
  if (!storeVersion) return false;
  // A negative part rejects the whole store version before any comparison.
  if (storeVersion->Major < 0 || storeVersion->Minor < 0 || storeVersion->Patch < 0) {
    LogError("the store version " + Printable(*storeVersion) + " is malformed");
    return false;
  }
  const std::string running = Platform::Application::Version();
  if (!IsVersionText(running)) {
    LogError("the running version '" + running + "' is malformed");
    return false;
  }
  // Strictly greater, so a store version equal to the running one does not count as newer.
  return storeVersion->CompareToVersion(running) > 0;
}

std::shared_ptr<NewVersionAvailableViewController> NewVersionAvailableViewController::ShowIfNeeded(
    const std::string& appId) {
  using Quarn::Service::IService;
  // The session counter is the analytics hub's, one per process; without a hub (its object gone,
  // or a start without analytics) there is nothing to go by.
  if (!Brisola::Analytics::AnalyticService::IsInstantiated()) return nullptr;
  const Platform::Ref<Brisola::Analytics::AnalyticService> analytics =
      Brisola::Analytics::AnalyticService::Instance();
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  if (!account) {
    LogError("no account in the Permanent layer: the new-version window is not shown");
    return nullptr;
  }

  const auto settings = account->NewVersionAvailableWindowSettings();
  if (!settings || !settings->Enabled) return nullptr;
  if (!CurrentVersionIsOld(account->LastVersionAvailableInAppStore())) return nullptr;
  const std::int32_t session = analytics->SessionCounter().Value();
  auto& nextSession = account->NextSessionToShowNewVersionAvailableWindow();
  // With a stored session of 10 and SessionsBetweenShow of 5, session 9 stops here. Session 12
  // goes on and stores 17, so sessions 13 to 16 stop here again.
  if (session < nextSession.Value()) return nullptr;
  nextSession.SetValue(session + settings->SessionsBetweenShow);

  const auto ui = AppContext::UI();
  if (!ui) {
    LogError("no root UI: the new-version window is not shown");
    return nullptr;
  }
  std::shared_ptr<NewVersionAvailableViewController> controller;
  try {
    // The callback captures locals by reference, which works because it runs during this call. It
    // fills in the controller returned below.
    ui->BeginCreateForm<NewVersionAvailableViewInformer>(
        [&](const Platform::Ref<NewVersionAvailableViewInformer>& informer) {
          controller = ControllerFactory::Create<NewVersionAvailableViewController>(informer);
          // Initialize comes before Init, so the base set-up is done by the time the icons are
          // chosen.
          controller->Initialize();
          controller->Init(appId);
        },
        FormShowParams{FormShowMode::Foreground}, TemplatePath);
  } catch (const Base::Exception& error) {
    LogError("the window's template '" + TemplatePath + "' cannot be shown: " + error.Message());
    return nullptr;
  }
  return controller;
}

void NewVersionAvailableViewController::CommandStoreBtnClocked() {
  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
  // The address is read at the click, not when the window opens, and is empty without an account.
  const std::string url = account ? account->UpdateUrl() : std::string();
  // A weak pointer, because the window may be gone by the time the gate is solved. The click is
  // still tracked then, and only the closing is skipped.
  std::weak_ptr<NewVersionAvailableViewController> weak =
      std::static_pointer_cast<NewVersionAvailableViewController>(shared_from_this());
  ExternalLinks::OpenAfterGate(url, CallParentsReference::NewVersionAvailableWindow, [weak] {
    Brisola::Analytics::StandardAnalyticTracker::TrackNewVersionAvailableBtnClicked();
    if (auto self = weak.lock()) self->CommandClose();
  });
}

}  // namespace Velmoor::App
