/*
 * Fills one debug menu group with diagnostic text pages and commit tables. Initialize finds the
 * menu, builds the version and revision strings once, then registers the group with its buttons
 * and subgroups. The header buttons choose which text builder the menu's text function calls,
 * while the subgroups build a bindable list when their show callback runs. The text builders share
 * one string buffer that each clears first and returns by copy, so one must not call another. The
 * derived class supplies the config name, the bundle path and an extra line through overrides.
 */
#include "shell/app/debug/DebugSummaryInfo.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/VersionInfo.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Object.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/CustomLayout.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/debug/DebugMenuHierarchy.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App {

using Quarn::Colors;
using Quarn::LogUtil;

namespace {

// Counts characters from the start of the date marker, marker included; FillCommits' rows are cut
// into header and body at that point.
constexpr std::size_t kDateLineLength = 39;

std::string Yellow(std::string_view text) { return LogUtil::Colored(text, Colors::yellow); }

std::string RevisionText() {
  // A build without its version asset shows the empty values.
  const Platform::Ref<Quarn::Engine::VersionInfo> version = Quarn::Engine::VersionInfo::Instance();
  const Quarn::Engine::RevisionInfo revision =
      version ? version->Info.RevisionInfo : Quarn::Engine::RevisionInfo{};
  const Base::DateTime revisionUtc = revision.RevisionTimeUtc();
  // Without the version asset the build time falls back to the revision time, so both show the
  // same instant.
  const Base::DateTime buildUtc = version ? version->BuildTimeUtc() : revisionUtc;
  // The colour goes around the placeholders before formatting, so each value lands inside its
  // markup. Arguments 3 and 4 are one instant in UTC and local time, as are 6 and 7.
  const std::string pattern =
      "Branch: " + Yellow("{0}") + " Revision: " + Yellow("{1}") +
      "\r\n         (HasUncommittedChanges: {2}) RevisionTimeUtc: " +
      Yellow("{3:dd/MM/yyyy HH:mm}") +
      "\r\n         (RevisionTimeLocal: {4:dd/MM/yyyy HH:mm},  passedDaysSince: "
      "{5:dd\\.hh\\:mm\\:ss})\r\n         BuildTimeUtc: " +
      Yellow("{6:dd/MM/yyyy HH:mm}") + " (BuildTimeLocal: {7:dd/MM/yyyy HH:mm})";
  // The age is measured here, and Initialize stores the finished string, so the panel shows the
  // age at start-up and not a running one.
  return Base::Format(pattern, revision.BranchName, revision.Sha, revision.IsDirty, revisionUtc,
                      revisionUtc.ToLocalTime(), Base::DateTime::UtcNow() - revisionUtc, buildUtc,
                      buildUtc.ToLocalTime());
}

}  // namespace

void DebugSummaryInfoBase::Initialize() {
  // The menu is used straight away below, so it has to be registered among the permanent services
  // before this runs.
  _debugMenu =
      Quarn::Service::ServiceContainer::PermanentServices()->GetService<DebugMenuController>();
  const Platform::Ref<Quarn::Engine::VersionInfo> version = Quarn::Engine::VersionInfo::Instance();
  _versionText = "Version: " + LogUtil::Colored(version ? version->FullVersion() : "unknown",
                                                Platform::Color(0.0f, 1.0f, 1.0f, 1.0f));
  _revisionText = RevisionText();
  InfoStringBuilder.reserve(1000);

  _debugMenu->AddGroup(
      DebugGroup, std::string(DebugMenuController::DebugMainGroup),
      [this](DebugControlGroup& group) {
        // An open subgroup provides its own content, so the text function is left alone.
        if (group.ActiveSubgroup != nullptr) return;
        // Showing the group again restores the page chosen last; before any click the pair holds
        // no function and the info page is used.
        const TextFunction function = _infoButtonAndCall.second
                                          ? _infoButtonAndCall.second
                                          : &DebugSummaryInfoBase::CreateInfoText;
        _debugMenu->SetTextFunction([this, function] { return (this->*function)(); });
      },
      [this](DebugControlGroup&) { _debugMenu->SetTextFunction({}); });
  AddInfoButton("Info", &DebugSummaryInfoBase::CreateInfoText);
  AddInfoButton("ABTests", &DebugSummaryInfoBase::CreateABTestsText);
  AddInfoButton("AccountData", &DebugSummaryInfoBase::CreateAccountText);

  for (const auto& [name, ticketsOnly] : {std::pair{"Commits", false}, std::pair{"Asana", true}}) {
    auto layout = std::make_shared<BindableList>();
    // If the hierarchy or the named setting is absent, ContainerPrefab keeps the value the layout
    // was made with.
    if (const auto& hierarchy = _debugMenu->Hierarchy())
      if (const CustomPrefabsSetting* prefabs = hierarchy->GetCustomPrefabs("CommitsScrollView"))
        layout->ContainerPrefab = prefabs->Prefab;
    // A plain copy for the lambda, because capturing a structured binding is not allowed before
    // C++20.
    const bool tickets = ticketsOnly;
    _debugMenu->AddSubgroup(
        DebugGroup, name,
        [this, tickets](DebugControlGroup& group) { FillCommits(group, tickets); }, {}, layout);
  }

  _debugMenu->AddButton(
      DebugGroup, "Copy",
      [this](DebugButtonController&) {
        // The text is built afresh on the click, so the copy holds current values without colour
        // tags. With no text function set, the clipboard stays as it was.
        if (const auto& text = _debugMenu->TextFunction())
          Quarn::Clipboard::SetText(RemoveMarkup(text()));
      },
      true);

  // These may be null, so the text builders test each one before use.
  _authInfo = GetOrNull<Rarerar::Account::AuthInfoProvider>();
  _accountBase = GetOrNull<Rarerar::Account::AccountBase>();
  _remoteService = GetOrNull<Rarerar::Remote::RemoteService>();
}

void DebugSummaryInfoBase::AddInfoButton(const std::string& label, TextFunction function) {
  // Both lambdas need the button that AddButton has yet to return, so they share this cell, which
  // is filled afterwards. It holds a weak pointer because the button owning lambdas that own the
  // button would never be freed.
  auto button = std::make_shared<std::weak_ptr<DebugButtonController>>();
  auto added = _debugMenu->AddButton(
      DebugGroup,
      [this, label, button](DebugControlBase&) {
        // The first test matters while the cell is still empty: a null choice would otherwise
        // equal the null lock and colour an unchosen button.
        const bool chosen = _infoButtonAndCall.first && _infoButtonAndCall.first == button->lock();
        return chosen ? LogUtil::Colored(label, Colors::cyan) : label;
      },
      [this, function, button](DebugButtonController& clicked) {
        // The old choice is kept and the new one stored before either title is refreshed, since
        // the title function compares against the stored pair. The old button then loses its
        // colour and the clicked one gains it.
        const auto previous = _infoButtonAndCall.first;
        _infoButtonAndCall = {button->lock(), function};
        _debugMenu->SetTextFunction([this, function] { return (this->*function)(); });
        if (previous) previous->UpdateTitle();
        clicked.UpdateTitle();
      },
      true);
  *button = added;
}

std::string DebugSummaryInfoBase::Marked(std::string_view value) const {
  // The packed-colour form leaves the text as it is, so values keep the panel's colour.
  return LogUtil::Colored(value, _color);
}

std::string DebugSummaryInfoBase::CreateInfoText() {
  std::string& text = InfoStringBuilder;
  text.clear();
  text += _versionText + "\n";
  const std::string userId = _accountBase ? std::to_string(_accountBase->UserId()) : "0";
  const std::string deviceId = _authInfo ? _authInfo->DeviceId() : std::string();
  text += "UserId: " + Marked(userId) + " DeviceId: " + Marked(deviceId) + "\n";
  text += "Config: " + Marked(ConfigName()) +
          " Url: " + Marked(_remoteService ? _remoteService->ServerUrl() : std::string()) + "\n";
  text += "ServerSettings.BundlesUri: " + Marked(BundlePath().value_or("")) + "\n";
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string local =
      _accountBase ? _accountBase->GameLanguage().Value().value_or("") : std::string();
  text += "Language: " + Marked(language ? language->Name() : std::string()) + "[" +
          Marked(language ? language->Tag() : std::string()) + "] Local:" + Marked(local) + "\n";
  // The override appends to the same buffer, so its output lands here, before the revision lines.
  // It must not clear the buffer.
  CreateAdditionalInfoText();
  text += _revisionText + "\n";
  return text;
}

std::string DebugSummaryInfoBase::CreateABTestsText() {
  std::string& text = InfoStringBuilder;
  text.clear();
  if (!_accountBase) return text;
  if (const auto choices = _accountBase->ABTestSelectedOptions().Value())
    for (const auto& choice : *choices)
      text += choice.TestSetName + " : " + choice.SelectedOption.value_or("") + "\n";
  return text;
}

std::string DebugSummaryInfoBase::CreateAccountText() {
  std::string& text = InfoStringBuilder;
  text.clear();
  text += LogUtil::Colored("AccountV3ServerData", Colors::aqua) + "\n";
  // The stored account server data carries no project list in this build.
  text += "ActiveProjects:\n";
  return text;
}

void DebugSummaryInfoBase::CreateCommitsTable(DebugControlGroup& group) {
  FillCommits(group, false);
}

void DebugSummaryInfoBase::CreateAsanaTable(DebugControlGroup& group) { FillCommits(group, true); }

// Rebuilds the whole list on every call. Without the version asset an empty list is still bound.
void DebugSummaryInfoBase::FillCommits(DebugControlGroup& group, bool ticketsOnly) {
  auto target = UIBinding::Base::Bindit::Create<CommitsBindingTarget>();
  const Platform::Ref<Quarn::Engine::VersionInfo> version = Quarn::Engine::VersionInfo::Instance();
  if (version) {
    const auto commits = version->CommitAndTime();
    for (std::size_t i = 0; i < commits.size(); ++i) {
      // The colour follows the index in the full commit list, so a commit has the same background
      // in both tables. Commits 0 and 2 share one colour even when commit 1 is skipped for having
      // no tickets.
      const Platform::Color back = TableLinesBackgroundColors[i % 2];
      if (!ticketsOnly) {
        target->Items->Add(CreateCommitLine(commits[i], back, std::nullopt));
        continue;
      }
      std::vector<std::string> tickets =
          Quarn::Engine::VersionInfo::GetTickets(Quarn::Engine::VersionInfo::JiraTag, commits[i].B);
      if (tickets.empty()) continue;
      target->Items->Add(CreateCommitLine(commits[i], back, std::move(tickets)));
    }
  }
  _debugMenu->CreateBindableList(group, target);
}

std::shared_ptr<CommitLineItem> DebugSummaryInfoBase::CreateCommitLine(
    const Quarn::Pair<Base::DateTime, std::string>& commit, Platform::Color backcolor,
    const std::optional<std::vector<std::string>>& tickets) {
  auto item = UIBinding::Base::Bindit::Create<CommitLineItem>();
  const std::string& message = commit.B;
  const std::size_t date = message.find(Quarn::Engine::VersionInfo::GitLineDateStart());
  std::string header;
  std::string body = message;
  // The row is split only if the whole date part fits, which keeps both substr calls in range.
  // With the marker at 10 and a message of 49 characters, 10 + 39 equals 49, so the header takes
  // everything and the body is empty. Otherwise the header stays empty and the body is the full
  // message.
  if (date != std::string::npos && date + kDateLineLength <= message.size()) {
    header = message.substr(0, date + kDateLineLength);
    body = message.substr(date + kDateLineLength);
    // Each "Author" is moved to a new line. One found at 8 shifts to 9 through 14 after the
    // insert, so the search resumes at 15, which is 8 + 7; resuming at 9 would find the same word
    // forever.
    for (std::size_t at = header.find("Author"); at != std::string::npos;
         at = header.find("Author", at + 7)) {
      header.insert(at, "\n");
    }
  }
  item->Info->SetValue(header);
  item->Message->SetValue(body);
  item->Date->SetValue(commit.A);
  item->Backcolor->SetValue(backcolor);
  // No value means a plain commit row, whose ticket list is left unfilled.
  if (tickets) {
    for (const std::string& number : *tickets) {
      auto ticket = UIBinding::Base::Bindit::Create<UIBinding::Sources::TextBindit>();
      ticket->Name->SetValue(number);
      // The number is captured by value, as the click comes after the caller's vector is gone.
      ticket->Clicked.Subscribe(
          [number](UIBinding::Sources::TextBindit&, Platform::Ref<Platform::GameObject>,
                   const UIBinding::Base::BinditRef&) { Quarn::Clipboard::SetText(number); });
      item->Tickets->Add(ticket);
    }
  }
  return item;
}

std::string DebugSummaryInfoBase::GetColoredSwitch(std::string_view text, bool isOn) {
  return LogUtil::Colored(text, isOn ? Platform::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                     : Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

std::string DebugSummaryInfoBase::GetColoredBool(bool isOn) {
  return GetColoredSwitch(isOn ? "True" : "False", isOn);
}

std::string DebugSummaryInfoBase::GetColoredOnOff(bool isOn) {
  return GetColoredSwitch(isOn ? "On" : "Off", isOn);
}

// Unlike the overloads using GetColoredSwitch, the off state is returned without colour rather
// than in red.
std::string DebugSummaryInfoBase::GetColoredOnOff(bool isOn, std::string_view text,
                                                  const Platform::Color& onColor) {
  return isOn ? LogUtil::Colored(text, onColor) : std::string(text);
}

// Drops everything from a "<" to the next ">", so "<b>On</b>" gives "On". A "<" with no ">" after
// it is kept as ordinary text, as in "1 < 2".
std::string DebugSummaryInfoBase::RemoveMarkup(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    plain += text[i];
  }
  return plain;
}

void DebugSummaryInfo::Initialize() {
  // The base part runs first and registers the pages; the account is fetched after it, and the
  // overrides below accept a null account.
  DebugSummaryInfoBase::Initialize();
  _account = GetOrNull<FunvaleAccount>();
}

std::string DebugSummaryInfo::ConfigName() {
  const Platform::Ref<Config> config = Config::Instance();
  return config && config->EnvConfig() ? config->EnvConfig()->Name() : std::string();
}

std::optional<std::string> DebugSummaryInfo::BundlePath() {
  const auto settings = _account ? _account->StoredServerSettings() : nullptr;
  // No account, no stored settings or no update section all give no value, which the info page
  // shows as empty text.
  if (!settings || !settings->UpdateSettings) return std::nullopt;
  return settings->UpdateSettings->UpdateURL;
}

void DebugSummaryInfo::CreateAdditionalInfoText() {
  InfoStringBuilder +=
      "ManifestBundlesUri:" +
      (_account ? _account->RemoteBundlesUri().Value().value_or("") : std::string()) + "\n";
}

}  // namespace Velmoor::App
