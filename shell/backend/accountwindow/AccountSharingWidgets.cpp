/*
 * Connects the buttons of three account-tab widgets to their actions: sharing a link, opening a
 * survey and opening a support page. Each OnViewObjectCreated looks up its hierarchy component and
 * adds a listener that captures nothing, so a click does not depend on the presenter still being
 * alive. The actions fetch their services anew on every click, and a missing service leads to a
 * fallback or a skipped step. The link goes from the account settings to the share menu, then to
 * the clipboard.
 */
#include "shell/backend/accountwindow/AccountSharingWidgets.h"

#include <algorithm>
#include <cctype>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/utilities/Clipboard.h"
#include "platform/device/SendIntents.h"
#include "platform/engine/Application.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/touchpoints/TouchPointPopupBaseCostdev.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/accountwindow/AccountWindowLinks.h"

namespace Velmoor::Rarerar::Account {

namespace {

using Quarn::Service::IService;

void Track(const std::string& name) {
  Brisola::Analytics::AnalyticTracker::TrackEvent(name, Brisola::Analytics::MakeProperties());
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <class F>
void OnClick(const Platform::Ref<AdvancedButton>& button, F action) {
  if (button) button->OnClick().AddListener(std::move(action));
}

// Returns null when the service is absent, or when the popup is missing or of another type, since
// dynamic_cast yields null for both. The pointer carries no ownership: callers use it at once and
// do not keep it.
TouchPoints::TouchPointPopupBaseCostdev* Survey() {
  const auto points = IService::GetOrNull<TouchPoints::TouchPointsService>();
  if (!points) return nullptr;
  return dynamic_cast<TouchPoints::TouchPointPopupBaseCostdev*>(
      points->GetPopup(TouchPoints::TouchPointPopupType::user_interview_invitation));
}

}  // namespace

void ShareMenu::Show(const std::string& text) {
  using namespace Platform::Device;
  SendIntent send{
      "android.intent.action.SEND", 1, "text/plain", {{"android.intent.extra.TEXT", text}}, {}};
  const std::string title = Platform::Application::ProductName();
  std::vector<ShareTarget> remaining = SendIntents().QueryIntentActivities(send);
  if (remaining.empty()) {
    Quarn::LogUtil::Log("ShowSharingMenuAndroid Could not find any app for sharing.");
    return;
  }
  std::string found;
  for (const ShareTarget& target : remaining)
    found += "\n" + target.Name + ":" + target.PackageName;
  Quarn::LogUtil::Log(Base::Format("ShowSharingMenuAndroid Found apps for sharing:{0}", found));
  std::vector<SendIntent> extra;
  auto aimed = [&send](const ShareTarget& target) {
    SendIntent copy = send;
    copy.Package = target.PackageName;
    return copy;
  };
  // The first match for each key moves from remaining to extra, so one entry is not added twice
  // even if it matches both keys. Further matches stay among the others. Package and name are both
  // tried in lower case, so a name such as "WhatsApp" is found.
  for (const char* key : {"whatsapp", "facebook"}) {
    const auto match = std::find_if(remaining.begin(), remaining.end(), [key](const auto& target) {
      return Lower(target.PackageName).find(key) != std::string::npos ||
             Lower(target.Name).find(key) != std::string::npos;
    });
    if (match == remaining.end()) continue;
    extra.push_back(aimed(*match));
    remaining.erase(match);
  }
  // The last app left becomes the target of the base intent, the others become extra intents. With
  // mail, WhatsApp and notes found, extra holds WhatsApp then mail, and send is aimed at notes.
  for (std::size_t i = 0; i < remaining.size(); ++i) {
    if (i + 1 == remaining.size())
      send.Package = remaining[i].PackageName;
    else
      extra.push_back(aimed(remaining[i]));
  }
  if (extra.empty()) {
    Quarn::LogUtil::Log("ShowSharingMenuAndroid Could not find any app for sharing.");
    return;
  }
  Quarn::LogUtil::Log("ShowSharingMenuAndroid proxy.StartActivityForResult");
  SendIntents().StartChooser(send, title, extra);
}

void AccountSharingWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  const auto view = created->GetComponent<AccountSharingWidgetHierarchy>();
  if (view) OnClick(view->CopyLinkButton, [] { CopyShareLink(); });
}

void AccountSharingWidgetPresenter::CopyShareLink() {
  const auto account = IService::GetOrNull<AccountBase>();
  const auto settings = account ? account->GetAccountViewSettings() : nullptr;
  const std::string link =
      settings && settings->ShareAppLinks ? settings->ShareAppLinks->AppUri() : std::string();
  Quarn::LogUtil::Log("Url have copied " + link);
  ShareMenu::Show(link);
  // The clipboard is filled even when Show returned early for want of an app.
  Quarn::Clipboard::SetText(link);
  Track("CopyLinkButtonClicked");
}

bool AccountSurveyWidgetPresenter::IsSurveyEnabled() {
  auto* survey = Survey();
  return survey && survey->Enabled();
}

void AccountSurveyWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  const auto view = created->GetComponent<AccountSurveyWidgetHierarchy>();
  if (!view) return;
  OnClick(view->SurveyButton, [] {
    // Looked up again at click time; the event is reported even if the popup is gone by then.
    if (auto* survey = Survey()) survey->OpenCostDevUrl(false);
    Track("profile_clicked_start_user_research_survey");
  });
}

void AccountSupportWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  const auto view = created->GetComponent<AccountSupportWidgetHierarchy>();
  if (view) OnClick(view->Button, [] { OpenSupport(); });
}

void AccountSupportWidgetPresenter::OpenSupport() {
  Track("support_button_clicked");
  const auto account = IService::GetOrNull<AccountBase>();
  const auto settings = account ? account->GetAccountViewSettings() : nullptr;
  const std::string url = settings && !settings->SupportUrl.empty()
                              ? settings->SupportUrl
                              : std::string(AccountWindowLinks::DefaultSupportUrl);
  AccountWindowLinks::Open(url);
}

}  // namespace Velmoor::Rarerar::Account
