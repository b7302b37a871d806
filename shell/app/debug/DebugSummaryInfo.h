#pragma once
// The debug menu's "Info" group: header buttons choose what the text panel shows (build, device
// and server info; the stored A/B choices; the account's server data), two subgroups list the
// build's commits ("Commits"; "Asana": those naming "jira:" tickets), and "Copy" puts the shown
// text, without markup, on the clipboard. The chosen text stays chosen while the group is closed
// and reopened; the first opening shows the info text. DebugSummaryInfoBase is the framework's
// part; DebugSummaryInfo adds the app's configuration, bundle address and manifest address.
// Every text is built in one reused builder. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/Property.h"
#include "framework/binding/lists/ListContainerSource.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/binding/sources/TextBindit.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/utilities/Pair.h"
#include "platform/engine/math/Color.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
class AuthInfoProvider;
}  // namespace Velmoor::Rarerar::Account
namespace Velmoor::Rarerar::Remote {
class RemoteService;
}

namespace Velmoor::App {

class DebugButtonController;
class DebugControlGroup;
class DebugMenuController;
class FunvaleAccount;

class CommitLineItem final : public UIBinding::Base::Bindit {
 public:
  template <class T>
  using Prop = std::shared_ptr<UIBinding::Base::Property<T>>;

  const Prop<Base::DateTime> Date = std::make_shared<UIBinding::Base::Property<Base::DateTime>>();
  const Prop<Platform::Color> Backcolor =
      std::make_shared<UIBinding::Base::Property<Platform::Color>>();
  // The commit's header (its author and date lines).
  const Prop<std::string> Info = std::make_shared<UIBinding::Base::Property<std::string>>();
  const Prop<std::string> Message = std::make_shared<UIBinding::Base::Property<std::string>>();
  const std::shared_ptr<UIBinding::Lists::ListProperty<UIBinding::Sources::TextBindit>> Tickets =
      std::make_shared<UIBinding::Lists::ListProperty<UIBinding::Sources::TextBindit>>();
};

class CommitsBindingTarget final : public UIBinding::Lists::ListContainerSource<CommitLineItem> {};

class DebugSummaryInfoBase : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* DebugGroup = "Info";
  static inline const Platform::Color TableLinesBackgroundColors[2] = {
      Platform::Color(0.1f, 0.1f, 0.1f, 0.7f), Platform::Color(0.0f, 0.0f, 0.0f, 0.7f)};

  void Initialize() override;

  std::string CreateInfoText();
  std::string CreateABTestsText();
  std::string CreateAccountText();
  void CreateCommitsTable(DebugControlGroup& group);
  void CreateAsanaTable(DebugControlGroup& group);
  // The header up to the date line ("Date:" + 39 characters), every "Author" on a line of its
  // own; the rest is the message. A message without "Date:", or shorter than the cut, is all
  // message and no header.
  static std::shared_ptr<CommitLineItem> CreateCommitLine(
      const Quarn::Pair<Base::DateTime, std::string>& commit, Platform::Color backcolor,
      const std::optional<std::vector<std::string>>& tickets);

  static std::string GetColoredSwitch(std::string_view text, bool isOn);
  static std::string GetColoredBool(bool isOn);
  static std::string GetColoredOnOff(bool isOn);
  static std::string GetColoredOnOff(bool isOn, std::string_view text,
                                     const Platform::Color& onColor);
  // Every shortest span from "<" to ">" removed.
  static std::string RemoveMarkup(std::string_view text);

  // The text function of the header button chosen last; none before the first click.
  const std::shared_ptr<DebugButtonController>& ChosenButton() const noexcept {
    return _infoButtonAndCall.first;
  }

 protected:
  DebugSummaryInfoBase() = default;

  virtual void CreateAdditionalInfoText() = 0;
  virtual std::string ConfigName() = 0;
  virtual std::optional<std::string> BundlePath() = 0;

  std::string InfoStringBuilder;
  std::shared_ptr<Rarerar::Account::AccountBase> _accountBase;

 private:
  using TextFunction = std::string (DebugSummaryInfoBase::*)();
  void AddInfoButton(const std::string& label, TextFunction function);
  void FillCommits(DebugControlGroup& group, bool ticketsOnly);
  std::string Marked(std::string_view value) const;

  std::shared_ptr<DebugMenuController> _debugMenu;
  std::string _versionText;
  std::string _revisionText;
  std::shared_ptr<Rarerar::Account::AuthInfoProvider> _authInfo;
  std::shared_ptr<Rarerar::Remote::RemoteService> _remoteService;
  std::uint32_t _color = 0xFFA500FFu;
  std::pair<std::shared_ptr<DebugButtonController>, TextFunction> _infoButtonAndCall{nullptr,
                                                                                     nullptr};
};

class DebugSummaryInfo final : public DebugSummaryInfoBase {
 public:
  DebugSummaryInfo() = default;
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "DebugSummaryInfo"; }

 protected:
  void CreateAdditionalInfoText() override;
  std::string ConfigName() override;
  std::optional<std::string> BundlePath() override;

 private:
  std::shared_ptr<FunvaleAccount> _account;
};

}  // namespace Velmoor::App
