// Touch points and the user-interview invitation: place and popup cooldowns, debug minutes, the
// view by show count, the snooze and never captions, the survey address and the gated main menu.
#include <gtest/gtest.h>

#include "base/Clock.h"

#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/touchpoints/TouchPointPopupBaseCostdev.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/menu/MenuStartNeighbours.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using TouchPoints::TouchPointPopupBaseCostdev;
using TouchPoints::TouchPointPopupType;
using TouchPoints::TouchPointType;

// Each test installs its own settings and then works through the touchPoints service. A place and
// a popup keep separate next times: showing sets the place's, the snooze button the popup's.
class TouchPointsTest : public ParentsTest {
 protected:
  // Stopped: cooldowns compare with the time they were set at.
  Base::ClockOverride clock{Base::DateTime::UtcNow()};

  // Gives two places the same popup list and a three-day cooldown; other places stay unlisted. The
  // settings object is new on each call and replaces the account's. The invitation argument holds
  // the popup's own properties, and global the flags shared by places and popups.
  void Configure(std::vector<std::string> popups, Account::JsonProperties invitation,
                 Account::JsonProperties global = {}) {
    auto settings = std::make_shared<Account::TouchPointsSettings>();
    for (const char* place : {"parenting_on_entrance", "mainmenu_after_game_progress"})
      settings->Places[place] = Account::TouchPointPlace{popups, {{"cooldown_days", 3}}};
    settings->Popups["user_interview_invitation"] = std::move(invitation);
    settings->Settings = std::move(global);
    account->touchPoints = settings;
  }
  // Needs Configure first: without settings GetPopup returns null, and this would dereference it.
  // The cast is unchecked as well.
  TouchPointPopupBaseCostdev& Invitation() {
    return static_cast<TouchPointPopupBaseCostdev&>(
        *touchPoints->GetPopup(TouchPointPopupType::user_interview_invitation));
  }
  double DaysTo(const Base::DateTime& time) {
    return (time - Base::DateTime::UtcNow()).TotalDays();
  }
  // Reads the caption only while the label and its parents are active; otherwise it returns a
  // marker text, which tells a hidden button from an empty caption. The label must exist in the
  // view even then, since the result of Find is used unchecked.
  std::string OkCaption() {
    auto informer = Invitation().Window()->Informer();
    auto label = informer->Transform()->Find("Panel/CustomConfirm/Label");
    return label->GameObject()->ActiveInHierarchy()
               ? label->GameObject()->GetComponent<Platform::RichTextUI>()->Text()
               : std::string("<none>");
  }
  int Count(const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
};

TEST_F(TouchPointsTest, AShownPlaceWaitsItsCooldownAndReportsItsUseOnce) {
  Configure({"user_interview_invitation"}, {{"show_option", "enabled"}});
  EXPECT_TRUE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
  ASSERT_TRUE(Invitation().Window());
  EXPECT_EQ(Invitation().Window()->Informer()->GameObject()->Name(), "SurveyCustdevView");
  EXPECT_EQ(OkCaption(), "<none>");
  EXPECT_NEAR(DaysTo(touchPoints->GetTouchPoint(TouchPointType::parenting_on_entrance)
                         ->NextTimeToShow()
                         ->Value()),
              3.0, 1e-4);
  // Closed before the second try, so the refusal comes from the three-day cooldown and not from an
  // open window. The refused try adds no line to the journal: two calls, one report.
  Invitation().Window()->Close();
  EXPECT_FALSE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
  EXPECT_EQ(Count("iam_placement_used parenting_on_entrance user_interview_invitation popup "
                  "user_research"),
            1);
  EXPECT_FALSE(touchPoints->CheckAndShow(TouchPointType::profile_on_entrance))
      << "a place the settings do not list never shows";
}

TEST_F(TouchPointsTest, AListStartingWithNoneShowsNothing) {
  // The enabled invitation stands second and is not reached: a leading none ends the search
  // instead of being skipped.
  Configure({"none", "user_interview_invitation"}, {{"show_option", "enabled"}});
  EXPECT_FALSE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
  EXPECT_FALSE(Invitation().Window());
}

TEST_F(TouchPointsTest, TheShowOptionEnablesTheInvitation) {
  struct Case {
    std::optional<std::string> showOption;
    std::optional<std::string> abOption;
    bool enabled;
  };
  // The value enabled decides by itself, abtest hands the decision to the selected test option,
  // and a missing value or one such as off counts as disabled. With abtest, having no selected
  // option also means disabled.
  for (const Case& c :
       {Case{"enabled", std::nullopt, true}, Case{"abtest", "enabled_1", true},
        Case{"abtest", "disabled_2", false}, Case{"abtest", std::nullopt, false},
        Case{std::nullopt, std::nullopt, false}, Case{"off", std::nullopt, false}}) {
    account->SetAbTestSelectedOptionBySetName("UserInterviewInvitation", c.abOption);
    // Built by hand so that each case starts from a fresh popup. The invitation gets a pointer to
    // these settings; declared before it, they outlive it.
    Account::TouchPointsSettings settings;
    settings.Popups["user_interview_invitation"] = {};
    if (c.showOption) settings.Popups["user_interview_invitation"]["show_option"] = *c.showOption;
    TouchPointPopupBaseCostdev invitation(
        &settings, account->GetAbTestSelectedOptionBySetName("UserInterviewInvitation"));
    EXPECT_EQ(invitation.Enabled(), c.enabled)
        << c.showOption.value_or("<none>") << " " << c.abOption.value_or("<none>");
  }
}

TEST_F(TouchPointsTest, LaterShowingsOfferToSnoozeThenNeverToAskAgain) {
  using Quarn::Engine::Localization::Localizator;
  // The captions are localized texts, so a language has to be loaded before they are compared.
  Localizator::Initialize("English");
  Localizator::LoadLanguage(Localizator::CurrentLanguage());
  Configure({"user_interview_invitation"},
            {{"show_option", "enabled"}, {"cooldown_snooze_days", 7}, {"reward", 20}});
  touchPoints->ShowPopup(TouchPointPopupType::user_interview_invitation,
                         TouchPointType::parenting_on_entrance);
  EXPECT_EQ(Invitation().ShowTimes().Value(), 1);
  Invitation().Window()->Close();

  touchPoints->ShowPopup(TouchPointPopupType::user_interview_invitation,
                         TouchPointType::parenting_on_entrance);
  EXPECT_EQ(Invitation().Window()->Informer()->GameObject()->Name(), "SurveyCustdev2ButtonsView");
  // The caption follows cooldown_snooze_days: 7 days is worded as a week, and the click moves the
  // popup's next time by those same 7 days.
  EXPECT_EQ(OkCaption(), "Remind me in a week");
  Invitation().Window()->CommandMessageClick();
  EXPECT_NEAR(DaysTo(Invitation().NextTimeToShow().Value()), 7.0, 1e-4);

  Invitation().OpenCostDevUrl(false);
  touchPoints->ShowPopup(TouchPointPopupType::user_interview_invitation,
                         TouchPointType::parenting_on_entrance);
  EXPECT_EQ(OkCaption(), "Never show this");
  Invitation().Window()->CommandMessageClick();
  // Never is stored as a date, not as a flag: 666666 days is about 1825 years ahead.
  EXPECT_NEAR(DaysTo(Invitation().NextTimeToShow().Value()), 666666.0, 1e-2);
}

TEST_F(TouchPointsTest, DebugFlagsCountMinutes) {
  // With both flags on, the same numbers count as minutes: the place's 3 from Configure and the
  // invitation's snooze of 7.
  Configure({"user_interview_invitation"},
            {{"show_option", "enabled"}, {"cooldown_snooze_days", 7}},
            {{"cooldown_popups_debug", true}, {"cooldown_touchpoints_debug", true}});
  EXPECT_TRUE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
  EXPECT_NEAR((touchPoints->GetTouchPoint(TouchPointType::parenting_on_entrance)
                   ->NextTimeToShow()
                   ->Value() -
               Base::DateTime::UtcNow())
                  .TotalMinutes(),
              3.0, 1e-3);
  Invitation().Window()->CommandMessageClick();
  EXPECT_NEAR((Invitation().NextTimeToShow().Value() - Base::DateTime::UtcNow()).TotalMinutes(),
              7.0, 1e-3);
}

TEST_F(TouchPointsTest, TheSurveyAddressCarriesTheAccountIdThenTheDeviceIdEncoded) {
  struct Case {
    const char* format;
    std::optional<std::string> url;
  };
  // In "acc &1" the space becomes %20 and the ampersand %26, giving acc%20%261, so the id cannot
  // start a new query parameter. {0} is the account id and {1} the device id, in whatever order
  // the format has them; {2} has no value and stays as it is. The last two cases do not come out
  // as a web address and give no result: one has a script scheme, the other is a bare id with no
  // scheme.
  for (const Case& c :
       {Case{"https://s.invalid/?a={0}&d={1}", "https://s.invalid/?a=acc%20%261&d=dev-2"},
        Case{"https://s.invalid/{1}/{0}/{2}", "https://s.invalid/dev-2/acc%20%261/{2}"},
        Case{"javascript:alert({0})", std::nullopt}, Case{"{0}", std::nullopt}})
    EXPECT_EQ(TouchPointPopupBaseCostdev::SurveyUrl(c.format, "acc &1", "dev-2"), c.url)
        << c.format;

  Configure({"user_interview_invitation"},
            {{"show_option", "enabled"}, {"url", "https://s.invalid/?a={0}&d={1}"}});
  touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance);
  auto auth = Quarn::Service::IService::GetOrNull<Account::AuthInfoProvider>();
  ClearLog();
  Invitation().Window()->CommandConfirm();
  // Joined without encoding, which matches only because the ids in this fixture have no characters
  // that need it.
  const std::string expected =
      "https://s.invalid/?a=" + auth->GetAccountId().value_or("") + "&d=" + auth->DeviceId();
  EXPECT_EQ(Platform::Application::OpenedUrls().back(), expected);
  EXPECT_EQ(CountLog("[Log] URL: " + expected), 1);
  EXPECT_TRUE(Invitation().UrlOpened().Value());
  EXPECT_EQ(journal.back(),
            "iam_placement_clicked parenting_on_entrance "
            "user_interview_invitation popup user_research");
}

TEST_F(TouchPointsTest, TheMainMenuInvitationOpensTheSurveyOnlyOnceTheGateIsSolved) {
  Configure({"user_interview_invitation"}, {{"show_option", "enabled"}});
  EXPECT_TRUE(touchPoints->CheckAndShow(TouchPointType::mainmenu_after_game_progress));
  // Read after showing and before the click, so the comparison covers the whole round through the
  // gate. Closing the gate unsolved leaves things as they were: no address opened, no mark that
  // the survey was opened, the same next time.
  const Base::DateTime next = Invitation().NextTimeToShow().Value();
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  Invitation().Window()->CommandConfirm();
  ASSERT_TRUE(callParents->Gate());
  callParents->CloseParentalGate();
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened);
  EXPECT_FALSE(Invitation().UrlOpened().Value());
  EXPECT_EQ(Invitation().NextTimeToShow().Value(), next) << "no cooldown of its own";
}

TEST_F(TouchPointsTest, WithoutSettingsNothingIsBuiltAndResetClearsEverything) {
  EXPECT_FALSE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
  EXPECT_EQ(touchPoints->GetPopup(TouchPointPopupType::user_interview_invitation), nullptr);
  Configure({"user_interview_invitation"}, {{"show_option", "enabled"}});
  EXPECT_TRUE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
  Invitation().Window()->Close();
  // The clock has not moved, so the place would still be waiting out its three days. The reset
  // lets it show again, and the count of showings goes back to 0.
  touchPoints->Reset();
  EXPECT_EQ(Invitation().ShowTimes().Value(), 0);
  EXPECT_TRUE(touchPoints->CheckAndShow(TouchPointType::parenting_on_entrance));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing

namespace Velmoor::Rarerar::Testing {
namespace {

TEST_F(TouchPointsTest, TheMenuStartAsksThePlaceByItsNameAndTheRateUsPromptThroughTheServices) {
  Configure({"user_interview_invitation"}, {{"show_option", "enabled"}});
  App::MainMenu::MenuStartNeighbours neighbours;
  // Places are asked for by text here, and an unknown name gives false rather than an error.
  EXPECT_FALSE(neighbours.ShowTouchPoint("no_such_place"));
  EXPECT_TRUE(neighbours.ShowTouchPoint("mainmenu_after_game_progress"));
  ASSERT_TRUE(Invitation().Window());
  Invitation().Window()->Close();
  account->rateUs = std::make_shared<Account::RateUsSettings>(
      Account::RateUsSettings{Account::RateUsMode::Native, {{"any", 1}}});
  // The popup has already written to the journal, so its last line alone would prove nothing;
  // growth shows that the line checked below came from TryOpenRateUs.
  const std::size_t before = journal.size();
  neighbours.TryOpenRateUs();
  ASSERT_GT(journal.size(), before);
  EXPECT_EQ(journal.back(), "rate_us_try_to_show_native_view");
  neighbours.CloseRateUs();
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
