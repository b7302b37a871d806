/*
 * Supplies a fixture whose services write down the calls they get. The recorders share the
 * fixture's one journal by reference, so lines from different services stand in the order the
 * calls were made, and a test can compare the whole list or clear it between rounds. The account
 * hands out plain fields where the app would use server settings. A derived fixture adds its own
 * services through two hooks that SetUp arranges, one run before the entry loads and one while it
 * does.
 */
#pragma once
// The parents' views' fixture: the app shell loaded from the entry scene (content, UI, services)
// with, added before it, an account whose user id the test sets, a call-parents service and
// analytics that journal what they are asked, in order.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/crosspromo/CrossPromoAnalytics.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/rateus/RateUsAnalytics.h"
#include "shell/analytics/rateus/RateUsService.h"
#include "shell/analytics/touchpoints/TouchPointsAnalytics.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/backend/gate/CallParentsService.h"
#include "shell/backend/gate/GateAnalytics.h"
#include "shell/backend/login/LoginAnalytics.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/backend/ClientServices.h"

namespace Velmoor::Rarerar::Testing {

using Journal = std::vector<std::string>;

// The app's account with the server settings the parents' prompts read set by the test.
class ParentsAccount final : public App::FunvaleAccount {
 public:
  // This getter and the settings getters below read their field at each call, so a test can change
  // a value after the shell has loaded; what a view has already shown is not refreshed by that.
  std::int64_t UserId() const override { return userId; }
  std::optional<std::vector<Account::CrossPromoSettings>> GetCrossPromoSettings() override {
    return crossPromoSettings;
  }
  std::shared_ptr<Account::CrossPromoAppsWindowSettings> GetCrossPromoAppsWindowSettings()
      override {
    return crossPromoWindow;
  }
  std::shared_ptr<Account::RateUsSettings> GetRateUsSettings() override { return rateUs; }
  std::shared_ptr<Account::TouchPointsSettings> GetTouchPointsSettings() override {
    return touchPoints;
  }
  // Fixed addresses under a reserved name that never resolves. The login test compares the opened
  // page with the policy one, so the two have to change together.
  std::string UpdateUrl() override { return "https://store.invalid/funvale"; }
  std::string PrivacyPolicyUrl() override { return "https://funvale.invalid/privacy"; }

  // The default for tests that don't care about the id; the gate tests set their own before they
  // open a gate.
  std::int64_t userId = 42;
  // Starts with no value, which is not the same as a list without entries: a test can set up
  // either case.
  std::optional<std::vector<Account::CrossPromoSettings>> crossPromoSettings;
  // This pointer and the two below are null until a test fills them, so by default the app sees an
  // account without these settings.
  std::shared_ptr<Account::CrossPromoAppsWindowSettings> crossPromoWindow;
  std::shared_ptr<Account::RateUsSettings> rateUs;
  std::shared_ptr<Account::TouchPointsSettings> touchPoints;
};

// Replaces just the two hooks around a gate. Opening, tracking and closing gates stay with the
// real service, so the tests exercise that code.
class RecordingCallParents final : public CallParents::CallParentsService {
 public:
  // Keeps a reference, so the journal has to outlive the service; here it belongs to the fixture.
  explicit RecordingCallParents(Journal& journal) : journal_(journal) {}

 protected:
  // Writes the place in its text form, for example "start RateUs".
  void CallParentStart(CallParents::CallParentsReference reference) override {
    journal_.push_back("start " + CallParents::ToString(reference));
  }
  // The hook isn't told the place, so the line is the bare word. Which gate it belongs to follows
  // from the lines around it.
  void CallParentStop() override { journal_.push_back("stop"); }

 private:
  Journal& journal_;
};

// One object implements both interfaces and is registered under both, so gate and login events
// reach the same recorder. The methods only choose a line name and pass their arguments on, and
// Gate and Add build the text.
class RecordingParentsAnalytics final : public Quarn::Service::ServiceBase,
                                        public CallParents::IGateAnalytics,
                                        public Account::ILoginAnalytics {
 public:
  explicit RecordingParentsAnalytics(Journal& journal) : journal_(journal) {}

  void TrackParentalGateCompleted(CallParents::CallParentsReference reference,
                                  const CallParents::AnalyticProperties& properties) override {
    Gate("gate_completed", reference, properties);
  }
  void TrackParentalGateError(CallParents::CallParentsReference reference,
                              const CallParents::AnalyticProperties& properties) override {
    Gate("gate_error", reference, properties);
  }
  void TrackParentalGateClosed(CallParents::CallParentsReference reference,
                               const CallParents::AnalyticProperties& properties) override {
    Gate("gate_closed", reference, properties);
  }

  void TrackLoginABTests(const std::string& option) override { Add({"login_ab", option}); }
  void TrackLoginViewShown(const std::string& reference) override {
    Add({"login_shown", reference});
  }
  void TrackLoginViewLoginClicked(const std::string& reference,
                                  const std::string& actionType) override {
    Add({"login_clicked", reference, actionType});
  }
  // The error goes last, after the place and the kind of action, in the same order as for the code
  // errors below, so the two lines differ only in their name.
  void TrackLoginViewRequestAnswerErrorOccurred(const std::string& reference,
                                                const std::string& actionType,
                                                const std::string& error) override {
    Add({"login_request_error", reference, actionType, error});
  }
  void TrackEmailCollected(const std::string& source) override { Add({"email_collected", source}); }
  void TrackLoginViewSendCodeClicked(const std::string& reference,
                                     const std::string& actionType) override {
    Add({"code_clicked", reference, actionType});
  }
  void TrackLoginViewSendCodeErrorOccurred(const std::string& reference,
                                           const std::string& actionType,
                                           const std::string& error) override {
    Add({"code_error", reference, actionType, error});
  }
  void TrackLoginViewLoggedIn(const std::string& reference,
                              const std::string& actionType) override {
    Add({"logged_in", reference, actionType});
  }
  // The last two arguments are left unnamed and out of the line, so tests see just the source.
  void TrackUserLoggedAccount(const std::string& source, const std::string&,
                              const std::string&) override {
    Add({"user_logged_account", source});
  }
  void TrackLoginViewClosed(const std::string& reference, const std::string& how) override {
    Add({"login_closed", reference, how});
  }

 private:
  // Writes the event and the place, then one key=value pair for each property. Without properties
  // the line ends after the place, as in "gate_error Settings"; a property a with value 1 would
  // make it "gate_error Settings a=1".
  void Gate(const char* name, CallParents::CallParentsReference reference,
            const CallParents::AnalyticProperties& properties) {
    std::string line = std::string(name) + " " + CallParents::ToString(reference);
    for (const auto& [key, value] : properties) line += " " + key + "=" + value;
    journal_.push_back(line);
  }
  // Joins the parts with single spaces. The separator depends on whether the line has text yet,
  // not on the part, so an empty part after the name still adds its space: "login_ab" with an
  // empty option becomes "login_ab " with a space at the end. Tests that compare whole lines have
  // to include it.
  void Add(std::initializer_list<std::string> parts) {
    std::string line;
    for (const std::string& part : parts) line += (line.empty() ? "" : " ") + part;
    journal_.push_back(line);
  }
  Journal& journal_;
};

// The prompts' analytics (rate-us, touch points, cross-promotion) as journal lines.
class RecordingPromptsAnalytics final : public Quarn::Service::ServiceBase,
                                        public RateUs::IRateUsAnalytics,
                                        public TouchPoints::ITouchPointsAnalytics {
 public:
  // Shares the journal with the other recorders, so a prompt's lines can be compared in order with
  // those of the gate it raises.
  explicit RecordingPromptsAnalytics(Journal& journal) : journal_(journal) {}
  void TrackRateUsCustomViewClicked(const std::string& button) override {
    journal_.push_back("rate_us_custom_view_button_clicked " + button);
  }
  void TrackRateUsNativeViewTryToShow() override {
    journal_.push_back("rate_us_try_to_show_native_view");
  }
  void TrackRateUsOpened() override { journal_.push_back("rate_us_view"); }
  void TrackRateUsClosed() override { journal_.push_back("rate_us_closed"); }
  // The stars follow the name as a plain number, so four stars give "rate_us_submit 4". The store
  // and feedback lines below do the same under their own names.
  void TrackRateUsSubmit(int stars) override {
    journal_.push_back("rate_us_submit " + std::to_string(stars));
  }
  void TrackRateUsStoreShareSubmit(int stars) override {
    journal_.push_back("rate_us_store_share_submit " + std::to_string(stars));
  }
  void TrackRateUsFeedbackOpened(int stars) override {
    journal_.push_back("rate_us_provide_feedback_view " + std::to_string(stars));
  }
  // The user's text goes last and unchanged. It may hold spaces itself, so whatever follows the
  // number belongs to it.
  void TrackRateUsFeedbackSubmit(int stars, const std::string& text) override {
    journal_.push_back("rate_us_provide_feedback_submit " + std::to_string(stars) + " " + text);
  }
  // The four values follow in the order of the parameters: placement, content, content type, goal.
  // The click below uses the same order, so a shown line and its click differ only in the first
  // word.
  void TrackTouchPointPopupShow(const std::string& placement, const std::string& content,
                                const std::string& contentType, const std::string& goal) override {
    journal_.push_back("iam_placement_used " + placement + " " + content + " " + contentType + " " +
                       goal);
  }
  void TrackTouchPointPopupClicked(const std::string& placement, const std::string& content,
                                   const std::string& contentType,
                                   const std::string& goal) override {
    journal_.push_back("iam_placement_clicked " + placement + " " + content + " " + contentType +
                       " " + goal);
  }

 private:
  Journal& journal_;
};

// TrackEvent takes events by name and writes them as they come, while the two button methods write
// lines with names of their own.
class RecordingCrossPromoAnalytics final : public Quarn::Service::ServiceBase,
                                           public CrossPromo::ICrossPromoAnalytics {
 public:
  explicit RecordingCrossPromoAnalytics(Journal& journal) : journal_(journal) {}
  void TrackEvent(const std::string& name,
                  const std::map<std::string, std::string>& properties) override {
    std::string line = name;
    // A std::map is walked in key order, so the line doesn't depend on the order in which the
    // caller filled it: b=2 put in before a=1 still gives "a=1 b=2".
    for (const auto& [key, value] : properties) line += " " + key + "=" + value;
    journal_.push_back(line);
  }
  // The values keep the order reference, app id, variant, here and in the opened line below, so a
  // click and the opening that follows it can be compared side by side.
  void TrackCrossPromoAppButtonClicked(const std::string& reference, const std::string& appId,
                                       const std::string& variant) override {
    journal_.push_back("top_bar_clicked " + reference + " " + appId + " " + variant);
  }
  void TrackCrossPromoAppOpened(const std::string& reference, const std::string& appId,
                                const std::string& variant) override {
    journal_.push_back("top_bar_opened " + reference + " " + appId + " " + variant);
  }

 private:
  Journal& journal_;
};

// The app's touch points: the main menu's place besides the two entrance places.
class MenuTouchPointsService final : public TouchPoints::TouchPointsService {
 protected:
  // The base version runs first and its places stay, as this only adds one more entry. An entry
  // already stored under the same type would be replaced. The settings are dereferenced here, so
  // they have to be loaded before this is called.
  void InitTouchPointsAndPopups() override {
    TouchPointsService::InitTouchPointsAndPopups();
    const auto type = TouchPoints::TouchPointType::mainmenu_after_game_progress;
    touchPoints_[type] = std::make_unique<TouchPoints::TouchPointBase>(type, *settings_);
  }
};

// A derived fixture that overrides SetUp has to call this one first, since the services, the
// account and the views exist only after it returns. What must be there before the entry starts
// goes into the hooks instead.
class ParentsTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Adds what the test needs to the permanent layer before the entry scene fills and starts it.
  virtual void AddServices() {}
  // The same, for services whose stored settings need the storage service: added while the
  // entry fills the layer, right after the credentials.
  virtual void AddServicesWithStorage() {}
  // Picks the open gate's right answer and lets its animation end.
  void SolveGate();
  // Steps frames until `done` holds, at most about 30 s of frames; false when it never did.
  // Each frame gives the loopback server's threads a moment.
  bool StepUntil(const std::function<bool()>& done);

  // Declared ahead of the recorders, which hold references to it. Members are destroyed in reverse
  // order, so it goes after these pointers have let go.
  Journal journal;
  // Null until the entry calls the account factory. It can be used in AddServicesWithStorage and
  // after SetUp, but not yet in AddServices.
  std::shared_ptr<ParentsAccount> account;
  // These pointers keep the concrete types, so a test can reach the very objects the permanent
  // layer holds without looking them up by interface.
  std::shared_ptr<RecordingCallParents> callParents;
  std::shared_ptr<RecordingParentsAnalytics> analytics;
  std::shared_ptr<RecordingPromptsAnalytics> promptsAnalytics;
  std::shared_ptr<RecordingCrossPromoAnalytics> crossPromoAnalytics;
  // The real service, not a recorder: its behaviour is under test, and what it does shows through
  // the prompts' analytics.
  std::shared_ptr<RateUs::RateUsService> rateUs;
  std::shared_ptr<MenuTouchPointsService> touchPoints;
  std::shared_ptr<CrossPromo::CrossPromoAppsService> crossPromo;
};

}  // namespace Velmoor::Rarerar::Testing
