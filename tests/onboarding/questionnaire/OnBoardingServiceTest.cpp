// The onboarding decision: the style, status, stored type, pages and orientation each option and
// server record gives, the outcome the views report, the override, and the analytics it sends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "onboarding/questionnaire/override/OnBoardingOverrideYoutube.h"
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewController.h"
#include "tests/onboarding/questionnaire/OnBoardingTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

using Pages = std::vector<std::string>;
using Orientation = OnBoardingService::ScreenOrientation;

// A missing property and one that is not text each get their own marker. A failed comparison then
// shows which it was, and a missing property cannot pass for an empty string.
std::string Text(const std::optional<Brisola::Analytics::AnalyticValue>& value) {
  if (!value) return "<none>";
  const auto* text = std::get_if<std::string>(&*value);
  return text ? *text : "<not text>";
}

TEST_F(OnBoardingTest, EachOptionGivesItsStyleStatusTypePagesAndOrientation) {
  struct Case {
    // Without a value the account's choice is removed, which is not the same as an empty option.
    std::optional<std::string> option;
    OnBoardingStyle style;
    OnBoardingStatus status;
    OnBoardingType type;
    Pages pages;
    Orientation orientation;
    std::string welcomeSound;  // "" none
    std::string error;         // a logged error, "" none
  };
  const auto Standard = OnBoardingStyle::Standard;
  const auto Show = OnBoardingStatus::Show;
  const auto Installation = OnBoardingType::Installation;
  const auto Landscape = Orientation::Landscape;
  const auto Portrait = Orientation::Portrait;
  // The ids in braces are looked up in the app's page table, so "std_{1;2;6}" becomes Welcome,
  // Age, Ending. In "x_{0-Hello;2;99;5}" the first entry names the sound and adds no page, and 99
  // is logged and dropped. Repeats stay, and two ids may share a page: "x_{8;8;10}" gives Welcome
  // three times. Tidemark, matched in either letter case, keeps its entries as text, so
  // "TideMark_{1;2}" gives "1" and "2". The list without a closing brace is still read.
  for (const Case& c : std::vector<Case>{
           {"std_{1;2;6}",
            Standard,
            Show,
            Installation,
            {"Welcome", "Age", "Ending"},
            Landscape,
            "",
            ""},
           {"Pass",
            Standard,
            OnBoardingStatus::Pass,
            Installation,
            {},
            Landscape,
            "",
            "AbTestsHelper.GetAbTestSettings for Pass is null!"},
           {"x_{0-Hello;2;99;5}",
            Standard,
            Show,
            Installation,
            {"Age", "Apps"},
            Landscape,
            "Hello",
            "OnBoarding. Not supported PageId - 99 "},
           {"x_{8;8;10}",
            Standard,
            Show,
            Installation,
            {"Welcome", "Welcome", "Welcome"},
            Landscape,
            "",
            ""},
           {"tidemark_{a;b}",
            OnBoardingStyle::Tidemark,
            Show,
            Installation,
            {"a", "b"},
            Portrait,
            "",
            ""},
           {"TideMark_{1;2}",
            OnBoardingStyle::Tidemark,
            Show,
            Installation,
            {"1", "2"},
            Portrait,
            "",
            ""},
           {"Personalization_{41;39}",
            OnBoardingStyle::Personalization,
            Show,
            Installation,
            {"PortraitName", "PortraitAge"},
            Portrait,
            "",
            ""},
           {"PortraitStd_{37;39}",
            Standard,
            Show,
            Installation,
            {"PortraitWelcome", "PortraitAge"},
            Portrait,
            "",
            ""},
           // Malformed entries are logged and skipped; the rest still count.
           {"std_{abc;2;0;-3",
            Standard,
            Show,
            Installation,
            {"Age"},
            Landscape,
            "",
            "OnBoarding. Not supported PageId - abc "},
           // No choice at all: every page of the view's template, portrait.
           {std::nullopt,
            Standard,
            Show,
            Installation,
            {},
            Portrait,
            "",
            "AbTestsHelper.GetAbTestSettings for  is null!"},
           {"Onboarding_Tutorial",
            OnBoardingStyle::Tutorial,
            OnBoardingStatus::Pass,
            OnBoardingType::NoOnBoarding,
            {},
            Portrait,
            "",
            ""},
       }) {
    const std::string name = c.option.value_or("<none>");
    // The preferences outlive a run, so the type stored by the row before must be cleared or it
    // would decide this row.
    service->Reset();
    Choose("Onboarding", c.option);
    // Cleared after the choice is made and just before the decision, so the error count below
    // covers this decision alone.
    ClearLog();
    const auto decided = Decide();
    EXPECT_EQ(decided->Style(), c.style) << name;
    EXPECT_EQ(decided->Status(), c.status) << name;
    EXPECT_EQ(StoredType(), c.type) << name;
    EXPECT_EQ(decided->PagesOrSettings(), c.pages) << name;
    EXPECT_EQ(decided->GetOnboardingOrientation(), c.orientation) << name;
    EXPECT_EQ(decided->UsePortrait(), c.orientation == Portrait) << name;
    // There is no separate switch for the sound: it is played exactly when the option names one.
    EXPECT_EQ(decided->PlayWelcomeSound(), !c.welcomeSound.empty()) << name;
    EXPECT_EQ(decided->WelcomeSoundName(), c.welcomeSound) << name;
    // Only rows that name an error check the log. An empty text does not claim that nothing was
    // logged.
    if (!c.error.empty()) {
      EXPECT_EQ(CountLog(c.error, Platform::LogType::Error), 1) << name;
    }
    EXPECT_FALSE(decided->WasRestarted()) << name;
    // The tutorial row is left out of both analytics checks.
    if (c.style != OnBoardingStyle::Tutorial) {
      EXPECT_EQ(Text(all->Property("OnBoardingVariant")), c.option.value_or("")) << name;
      EXPECT_EQ(Text(all->Property("OnBoardingWelcomeVoiceOver")),
                c.welcomeSound.empty() ? "Disable" : "Enable")
          << name;
    }
  }
}

TEST_F(OnBoardingTest, ACompletedQuestionnaireIsOverForTheNextStarts) {
  Choose("Onboarding", "std_{1;2;6}");
  ClearLog();
  Decide();
  ASSERT_EQ(service->Status(), OnBoardingStatus::Show);
  // Each change of status or type is logged as old -> new, so these lines pin down the starting
  // value as well as the result.
  EXPECT_TRUE(ExpectLog("OnBoardingStatus Wait -> Show"));
  service->ReportCompleted();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_TRUE(ExpectLog("OnBoardingStatus Show -> Pass"));
  EXPECT_TRUE(ExpectLog("OnBoardingType Installation -> OnBoardingWithStandardOffer"));
  // Read from the preferences, so the outcome must have been written out and not only changed
  // inside the service.
  EXPECT_EQ(StoredType(), OnBoardingType::OnBoardingWithStandardOffer);
  EXPECT_EQ(Text(all->Property("OnBoardingType")), "OnBoardingWithStandardOffer");

  // The next start: over at Initialize, and the server's copy of the type agrees.
  ServerUser("OnBoardingWithStandardOffer");
  ClearLog();
  // With false the analytics hub is not started by the restart, which lets the test look at the
  // time before and after the start separately.
  Restart(false);
  // The user-load step has not run yet in this new run, so the status can only come from the
  // stored type.
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_TRUE(ExpectLog("OnBoardingStatus Wait -> Pass"));
  // The restart made a new set of loggers. Without fetching the recorder again, `all` would still
  // show what the previous run sent.
  all = hub->GetLogger<Brisola::Analytics::Testing::RecordingLogger>(
      Brisola::Analytics::AnalyticLogger::LoggerType::Brisola);
  EXPECT_FALSE(all->Property("OnBoardingType")) << "sent only once analytics has started";
  hub->Start();
  EXPECT_EQ(Text(all->Property("OnBoardingType")), "OnBoardingWithStandardOffer");
  // The decision after the user load must leave the status alone, since the server's type says the
  // same as the stored one.
  service->UpdateStatusAfterUserLoad(false);
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_TRUE(service->WasRestarted());
  EXPECT_EQ(CountLog("onboardingabtest"), 0) << "no A/B step";
}

// The next start's user record may not carry the type yet (its upload had not arrived): the
// stored outcome still holds, and only a server that says Installation opens it again.
TEST_F(OnBoardingTest, AnAnsweredQuestionnaireStaysAnsweredWhenTheServerHasNoTypeYet) {
  // Each row is two runs: the first shows the questionnaire and ends it, completed or closed, and
  // the second decides with the server's answer given in `server`.
  struct Case {
    const char* label;
    bool complete;
    std::optional<std::string> server;
    OnBoardingType stored;
    OnBoardingStatus status;
  };
  // A server without the type, or with a text such as "later" that is no type, leaves the stored
  // outcome in force. Only "Installation" overrules it, so that row alone goes back to Show.
  for (const Case& c : std::vector<Case>{
           {"completed", true, std::nullopt, OnBoardingType::OnBoardingWithStandardOffer,
            OnBoardingStatus::Pass},
           {"closed", false, std::nullopt, OnBoardingType::NoOnBoarding, OnBoardingStatus::Pass},
           {"unreadable server type", true, "later", OnBoardingType::OnBoardingWithStandardOffer,
            OnBoardingStatus::Pass},
           {"reset on the server", true, "Installation", OnBoardingType::Installation,
            OnBoardingStatus::Show},
       }) {
    SCOPED_TRACE(c.label);
    service->Reset();
    // The server record of the row before is replaced too; otherwise its type would take part in
    // this row's first decision.
    ServerUser(std::nullopt);
    Choose("Onboarding", "std_{1;2;6}");
    Decide();
    // The outcome reported below is only meaningful for a questionnaire that was really shown, so
    // a row that fails here goes no further.
    ASSERT_EQ(service->Status(), OnBoardingStatus::Show);
    if (c.complete)
      service->ReportCompleted();
    else
      service->ReportClosed();
    ServerUser(c.server);
    // Cleared between the runs, because the first decision logs an A/B step of its own that must
    // not be counted.
    ClearLog();
    Decide();
    EXPECT_EQ(service->Status(), c.status);
    EXPECT_EQ(StoredType(), c.stored);
    // The second run starts at Pass because of the stored outcome. For the reset row the step from
    // Pass to Show, and with it the A/B step, must happen exactly once; for the others not at all.
    EXPECT_EQ(CountLog("OnBoardingStatus Pass -> Show"),
              c.status == OnBoardingStatus::Show ? 1 : 0);
    EXPECT_EQ(CountLog("onboardingabtest"), c.status == OnBoardingStatus::Show ? 1 : 0);
  }
}

TEST_F(OnBoardingTest, ClosingStoresNoOnBoardingAndPassDecidesAgainNextTime) {
  Choose("Onboarding", "std_{1}");
  Decide()->ReportClosed();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(StoredType(), OnBoardingType::NoOnBoarding);

  service->Reset();
  Choose("Onboarding", "Pass");
  Decide();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  // A Pass that comes from the A/B option is not stored as an outcome: the type stays
  // Installation, which leaves the question open for the next start.
  EXPECT_EQ(StoredType(), OnBoardingType::Installation);
  // Only a restart, without the user-load step, so the Wait below is what initialising alone gives
  // for a stored Installation.
  Restart();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Wait) << "decided again at the next start";
  service->ReportCompleted();
  EXPECT_EQ(StoredType(), OnBoardingType::Installation) << "a Pass completion stores Installation";
}

TEST_F(OnBoardingTest, TheServersTypeCountsOnlyAsADefinedValue) {
  struct Case {
    std::string server;
    OnBoardingType stored;
    OnBoardingStatus status;
    bool abStep;
  };
  // A type may come as a name or as its number: "2" is read as OnBoardingWithStandardOffer. "7"
  // belongs to no type, "noonboarding" fails on its letter case, and the empty text names nothing,
  // so these three leave the stored type alone.
  for (const Case& c : std::vector<Case>{
           {"NoOnBoarding", OnBoardingType::NoOnBoarding, OnBoardingStatus::Pass, false},
           {"2", OnBoardingType::OnBoardingWithStandardOffer, OnBoardingStatus::Pass, false},
           {"Installation", OnBoardingType::Installation, OnBoardingStatus::Show, true},
           // Not ours: ignored, the stored type stays and the A/B step decides.
           {"7", OnBoardingType::Installation, OnBoardingStatus::Show, true},
           {"noonboarding", OnBoardingType::Installation, OnBoardingStatus::Show, true},
           {"", OnBoardingType::Installation, OnBoardingStatus::Show, true},
           // A repeat without an active override is closed.
           {"Repeat", OnBoardingType::NoOnBoarding, OnBoardingStatus::Pass, false},
       }) {
    // Puts the stored type back to Installation, which is what the ignored values are then
    // expected to leave in place.
    service->Reset();
    Choose("Onboarding", "std_{1;2}");
    ServerUser(c.server);
    ClearLog();
    Decide();
    EXPECT_EQ(StoredType(), c.stored) << c.server;
    EXPECT_EQ(service->Status(), c.status) << c.server;
    // Holds for the ignored values as well: a server record that carries the property at all marks
    // a restart, even with "7" or an empty text. In the table of options, where no such record is
    // set, it is false.
    EXPECT_TRUE(service->WasRestarted()) << c.server;
    // The logged line includes the chosen option, so this also shows that the A/B step used this
    // row's choice.
    EXPECT_EQ(CountLog("onboardingabtest - std_{1;2}"), c.abStep ? 1 : 0) << c.server;
  }
}

TEST_F(OnBoardingTest, OnlyTheFirstDecisionOfARunActsUnlessForced) {
  Choose("Onboarding", "std_{1}");
  Decide();
  Choose("Onboarding", "tidemark_{a}");
  // The choice has changed since the first decision, yet an unforced call in the same run keeps
  // the standard style and its Welcome page. Only the forced call further down reads the new
  // option.
  service->UpdateStatusAfterUserLoad(false);
  EXPECT_EQ(service->Style(), OnBoardingStyle::Standard);
  EXPECT_EQ(service->PagesOrSettings(), Pages{"Welcome"});
  service->UpdateStatusAfterUserLoad(true);
  EXPECT_EQ(service->Style(), OnBoardingStyle::Tidemark);
  EXPECT_EQ(service->PagesOrSettings(), Pages{"a"});
}

TEST_F(OnBoardingTest, TheVideoOverrideIsActiveForItsCampaignOnly) {
  struct Case {
    std::optional<std::string> option;
    std::string campaign;
    bool active;
  };
  // The part after the bar limits the override to one campaign: "Youtube" alone fits c1,
  // "Youtube|c1" fits c1 but not c2, and a third part is ignored. The name is case-sensitive, so
  // "youtube" is not active.
  for (const Case& c : std::vector<Case>{
           {"Youtube", "c1", true},
           {"Youtube|c1", "c1", true},
           {"Youtube|c1|later", "c1", true},
           {"Youtube|c1", "c2", false},
           {"youtube", "c1", false},
           {"Hide", "c1", false},
           {"Override_None", "c1", false},
           {"", "c1", false},
           {std::nullopt, "c1", false},
       }) {
    Choose("OnboardingOverride", c.option);
    ServerUser(std::nullopt, c.campaign);
    // A new override object answers straight from the account's current choice and user record; no
    // decision of the service is needed.
    EXPECT_EQ(OnBoardingOverrideYoutube().IsActive(), c.active) << c.option.value_or("<none>");
  }
}

TEST_F(OnBoardingTest, AnActiveOverrideShowsAtEveryStartUntilItEnds) {
  // This choice would give a portrait standard questionnaire. The landscape orientation and the
  // missing A/B log below show that the override wins before the choice is looked at.
  Choose("Onboarding", "PortraitStd_{37}");
  Choose("OnboardingOverride", "Youtube");
  ClearLog();
  Decide();
  EXPECT_EQ(service->Style(), OnBoardingStyle::Override);
  EXPECT_EQ(service->Status(), OnBoardingStatus::Show);
  EXPECT_EQ(StoredType(), OnBoardingType::Repeat);
  EXPECT_EQ(service->OnboardingOverride().Value(), OnBoardingOverrideType::Youtube);
  EXPECT_EQ(service->GetOnboardingOrientation(), Orientation::Landscape);
  EXPECT_EQ(CountLog("onboardingabtest"), 0);
  EXPECT_TRUE(std::dynamic_pointer_cast<YoutubeOnBoardingViewController>(
      service->CurrentOverrideController()));
  // Completing an override keeps Repeat and does not store OnBoardingWithStandardOffer. That
  // stored type is what lets the next start show it again.
  service->ReportCompleted();
  EXPECT_EQ(StoredType(), OnBoardingType::Repeat);
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);

  // Still active: shown again, after a restart of the onboarding.
  ServerUser("Repeat");
  Decide();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Show);
  EXPECT_TRUE(service->WasRestarted());
  // Closing keeps Repeat too, whereas closing an ordinary questionnaire stores NoOnBoarding.
  service->ReportClosed();
  EXPECT_EQ(StoredType(), OnBoardingType::Repeat);

  // The campaign is over: the repeat is closed, no questionnaire.
  Choose("OnboardingOverride", "Hide");
  // Both the stored type and the server still say Repeat, but no override is active now. The type
  // becomes NoOnBoarding, and the PortraitStd choice that is still set does not bring up a
  // questionnaire.
  Decide();
  EXPECT_EQ(service->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(StoredType(), OnBoardingType::NoOnBoarding);
  EXPECT_FALSE(service->CurrentOverride());
  EXPECT_FALSE(service->CurrentOverrideController());
  EXPECT_EQ(service->GetOnboardingOrientation(), Orientation::Portrait);
}

TEST_F(OnBoardingTest, TheAbTestNameAndTheResets) {
  // The name is what stands before the braces, without the underscore: "std_{1;2}" gives "std". An
  // option without braces is its own name, and an empty option counts as no test, just like a
  // removed one.
  for (const auto& [option, name] :
       std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>{
           {"std_{1;2}", "std"},
           {"Pass", "Pass"},
           {"", std::nullopt},
           {std::nullopt, std::nullopt}}) {
    Choose("Onboarding", option);
    EXPECT_EQ(service->GetAbTestName(), name) << option.value_or("<none>");
  }

  Choose("Onboarding", "std_{1}");
  // Completing first stores OnBoardingWithStandardOffer, so the Installation read after the reset
  // can only come from the reset.
  Decide()->ReportCompleted();
  service->Reset(std::string("tidemark_{a}"));
  EXPECT_EQ(StoredType(), OnBoardingType::Installation);

  // The override is set by hand here, with no campaign behind it, to check that a reset clears the
  // override value along with the stored type.
  service->OnboardingOverride().SetValue(OnBoardingOverrideType::Youtube);
  service->ReportClosed();
  service->Reset();
  EXPECT_EQ(StoredType(), OnBoardingType::Installation);
  EXPECT_EQ(service->OnboardingOverride().Value(), OnBoardingOverrideType::None);
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
