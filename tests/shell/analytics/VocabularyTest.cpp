// The event vocabularies: names, snake-case own copies, property keys, their types on the
// all-loggers path and their texts in the own queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "framework/core/services/ServiceContainer.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/backend/account/AccountV3.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Core::Analytic::FunvaleAnalyticTracker;
using NewTracker = NewBrisolaAnalyticTracker;
using Standard = StandardAnalyticTracker;
using Telvane = TelvaneAnalyticTracker;
using Texts = std::vector<std::pair<std::string, std::string>>;
// (key, kind, text) of an all-loggers property.
using Typed = std::vector<std::tuple<std::string, std::string, std::string>>;

// The fixture shared by every suite here. It puts a recording logger on the hub beside the own
// tracker, so a test can make one tracker call and then read both sides: what the loggers
// received, through all, and what the own queue gained, through NewRecords. The derived
// parameterized classes add nothing but their row type.
class VocabularyTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // The base SetUp must run first, because the hub is built from what it prepares. The returned
    // logger keeps each call it receives, which is how the tests see the all-loggers path.
    all = MakeRecordedHub();
    // Taken after the hub exists, so records logged while it started are not counted as the result
    // of the call under test. Moving this line above MakeRecordedHub would let such records into
    // every exact size check below.
    startQueued = own->LoggedEvents().size();
  }
  // The own records logged since the start.
  std::vector<AnalyticEvent> NewRecords() const {
    // The start mark is an index into a list that is expected only to grow. If own is replaced by
    // another logger, the mark has to be taken again, otherwise the begin iterator could lie past
    // the end.
    const auto& events = own->LoggedEvents();
    return {events.begin() + static_cast<std::ptrdiff_t>(startQueued), events.end()};
  }
  // Flattens a property set into comparable triples. The kind is kept beside the text because the
  // loggers receive typed values: an int 12 and a text "12" would look the same as text but give
  // ("int", "12") and ("text", "12") here.
  static Typed TypedOf(const PropertiesRef& properties) {
    Typed typed;
    // Null properties yield an empty list, so a row with no properties matches both a null set and
    // an empty one. The order of iteration is kept, so the comparison also fixes the order of the
    // keys.
    if (properties)
      for (const auto& [key, value] : *properties)
        typed.emplace_back(key, KindOf(value), ToText(value));
    return typed;
  }

  // Reads of this logger are valid for the hub it was taken from. Tests that call Restart fetch it
  // again from the hub before they look at its calls.
  Platform::Ref<RecordingLogger> all;
  // Index in the own logger's list where the records of interest begin. Tests move it forward to
  // ignore what their own preparation logged.
  std::size_t startQueued = 0;
};

// ---- the own tracker
// -------------------------------------------------------------------------------

struct OwnRow {
  // Becomes the last part of the generated test name, so it may hold only letters, digits and
  // underscores and must be unique within its suite.
  const char* name;
  // Stored and run inside the test body rather than evaluated in the table, because the trackers
  // need the services that SetUp creates for each test.
  std::function<void()> call;
  std::string event;
  // The order counts, since the comparison is between vectors of pairs. An empty list has two
  // readings: OwnEvents still expects the tester flag, while TelvaneEvents expects no properties
  // at all.
  Texts properties;  // without the tester flag, which comes last
};

class OwnEvents : public VocabularyTest, public ::testing::WithParamInterface<OwnRow> {};

// Runs one row and checks the whole record: name, type, property order and texts. It also proves
// that an own event stays off the hub's loggers.
TEST_P(OwnEvents, ReachTheQueueAsTheVocabularySays) {
  GetParam().call();
  const auto records = NewRecords();
  // An assertion rather than an expectation, because the next lines index the first record. It
  // also catches a call that logs twice or logs an extra property update.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Name, GetParam().event);
  EXPECT_EQ(records[0]->Type, "client");
  Texts expected = GetParam().properties;
  // The fixture's account is no tester unless a test says so, hence "False". The flag is appended
  // to a copy of the row's list, because the tracker puts it after the event's own properties.
  expected.emplace_back("is_testing", "False");
  // Properties is an optional, so a record without any properties fails this comparison even when
  // the row lists none; the flag alone must be there.
  EXPECT_EQ(records[0]->Properties, expected);
  // The own tracker writes to its own queue and bypasses the hub. An event found here would mean
  // that an own-only event leaks to the other loggers.
  EXPECT_TRUE(all->Events().empty());
}

// One row for each own event, with values chosen to show the conversions. A ping of 0.25 s is sent
// as "250", in milliseconds; 10485760 bytes become 10485760 / 1024 = "10240"; a float without a
// fraction, 2.0f, is written "2", while 1.5f stays "1.5".
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, OwnEvents,
    ::testing::Values(
        OwnRow{"Ping", [] { NewTracker::TrackPing(0.25f); }, "ping", {{"request_duration", "250"}}},
        OwnRow{"BundleDownloaded",
               [] { NewTracker::TrackBundleDownloaded("main", 10485760, 2.0f); },
               "bundle_downloaded",
               {{"name", "main"}, {"kbites", "10240"}, {"duration_in_seconds", "2"}}},
        OwnRow{"LoadingStage",
               [] { NewTracker::TrackLoadingStageCompleted("logo", 1.5f); },
               "loading_stage_completed",
               {{"stage", "logo"}, {"elapsed_seconds", "1.5"}}},
        OwnRow{"LoadingFinished",
               [] { NewTracker::TrackLoadingFinished(12); },
               "loading_finished",
               {{"elapsed_seconds", "12"}}},
        OwnRow{"LoadingError",
               [] { NewTracker::TrackLoadingError(3, "timeout"); },
               "loading_error",
               {{"elapsed_seconds", "3"}, {"error", "timeout"}}},
        OwnRow{"Freeze",
               [] { NewTracker::TrackFreezeTaskDetected("Bundles", 4.5f); },
               "freeze_detected",
               {{"stage", "Bundles"}, {"elapsed_seconds", "4.5"}}},
        OwnRow{"MainMenu", [] { NewTracker::TrackMainMenuOpened(); }, "main_menu_opened", {}},
        OwnRow{"Home",
               [] { NewTracker::TrackHomeButtonClicked("game"); },
               "home_button_clicked",
               {{"reference", "game"}}},
        OwnRow{"ConnectionError",
               [] { NewTracker::TrackConnectionError("Login", "500", "down"); },
               "connection_error",
               {{"command", "Login"}, {"code", "500"}, {"message", "down"}}},
        OwnRow{"ConnectionTimeout",
               [] { NewTracker::TrackConnectionTimeout("Login"); },
               "connection_timeout",
               {{"command", "Login"}}},
        OwnRow{"AutoLogged",
               [] { NewTracker::TrackUserAutoLoggedAccount("web", "a@b.cd"); },
               "client_logged_into_account_by_server",
               {{"source", "web"}, {"email", "a@b.cd"}}},
        OwnRow{"Support", [] { NewTracker::TrackSupportClicked(); }, "support_button_clicked", {}},
        OwnRow{"Survey",
               [] { NewTracker::TrackCostDevProfileClicked(); },
               "profile_clicked_start_user_research_survey",
               {}},
        OwnRow{"Section",
               [] { NewTracker::TrackGameSectionClicked("Dino"); },
               "game_section_clicked",
               {{"game", "Dino"}}},
        OwnRow{"DownloadStarted",
               [] { NewTracker::TrackGameSectionDownloadStarted("Dino"); },
               "game_section_download_started",
               {{"game", "Dino"}}},
        OwnRow{"DownloadEnded",
               [] { NewTracker::TrackGameSectionDownloadEnded("Dino", 12); },
               "game_section_download_finished",
               {{"game", "Dino"}, {"duration_in_seconds", "12"}}},
        OwnRow{"Printouts",
               [] { NewTracker::TrackPrintoutsViewShowed("menu"); },
               "printouts_opened",
               {{"source", "menu"}}},
        OwnRow{"PrintoutButton",
               [] { NewTracker::TrackPrintoutsDownloadButtonClicked("pack", 4); },
               "download_button_clicked",
               {{"pack_name", "pack"}, {"page_id", "4"}}},
        OwnRow{"GalleryGranted",
               [] { NewTracker::TrackPrintoutsGalleryPermissionGranted(); },
               "gallery_permission_granted",
               {}},
        OwnRow{"GalleryClosed",
               [] { NewTracker::TrackPrintoutsGalleryPermissionClosed(); },
               "gallery_permission_closed",
               {}},
        OwnRow{"Worksheet",
               [] { NewTracker::TrackPrintoutDownloadSuccessful(); },
               "download_worksheet_successful",
               {}},
        OwnRow{"NestoraMenu", [] { NewTracker::TrackNestoraMenuView(); }, "nestora_menu_view", {}},
        OwnRow{"NestoraClicked",
               [] { NewTracker::TrackNestoraVideoClicked("v1"); },
               "nestora_video_clicked",
               {{"video_id", "v1"}}},
        OwnRow{"NestoraPlayed",
               [] { NewTracker::TrackNestoraVideoPlayed("v1", 80); },
               "nestora_video_played",
               {{"video_id", "v1"}, {"video_percent", "80"}}},
        OwnRow{"Skills", [] { NewTracker::TrackSkillsMenuEnter(); }, "skills_menu_enter", {}},
        OwnRow{"SkillBar",
               [] { NewTracker::TrackSkillBarTap("math"); },
               "skill_bar_tap",
               {{"skill", "math"}}},
        OwnRow{"Banner",
               [] { NewTracker::TrackBannerClicked("b1"); },
               "banner_clicked",
               {{"banner_name", "b1"}}},
        OwnRow{"Chemistry",
               [] { NewTracker::TrackChemistryNextClicked("H"); },
               "chemistry_next_button_clicked",
               {{"element", "H"}}},
        OwnRow{"TutorialShow",
               [] { NewTracker::TrackTutorial_PageShow("p"); },
               "tutorial_stage_shown",
               {{"screen", "p"}}},
        OwnRow{"TutorialNext",
               [] { NewTracker::TrackTutorial_NextClicked("p"); },
               "tutorial_stage_continue_clicked",
               {{"screen", "p"}}},
        OwnRow{"TutorialBack",
               [] { NewTracker::TrackTutorial_BackClicked("p"); },
               "tutorial_stage_back_clicked",
               {{"screen", "p"}}},
        OwnRow{"TutorialSkip",
               [] { NewTracker::TrackTutorial_SkipClicked("p"); },
               "tutorial_skip_clicked",
               {{"screen", "p"}}},
        OwnRow{"TutorialDone",
               [] { NewTracker::TrackTutorial_CompleteClicked("p"); },
               "tutorial_completed",
               {{"screen", "p"}}},
        OwnRow{"RateUsNative",
               [] { NewTracker::TrackRateUsNativeViewTryToShow(); },
               "rate_us_try_to_show_native_view",
               {}},
        OwnRow{"RateUsButton",
               [] { NewTracker::TrackRateUsCustomViewClicked("later"); },
               "rate_us_custom_view_button_clicked",
               {{"button", "later"}}},
        OwnRow{"PopupShow",
               [] { NewTracker::TrackTouchPointPopupShow("menu", "c", "t", "g"); },
               "iam_placement_used",
               {{"iam_placement_name", "menu"},
                {"iam_content", "c"},
                {"iam_content_type", "t"},
                {"iam_goal", "g"}}},
        OwnRow{"PopupClicked",
               [] { NewTracker::TrackTouchPointPopupClicked("menu", "c", "t", "g"); },
               "iam_placement_clicked",
               {{"iam_placement_name", "menu"},
                {"iam_content", "c"},
                {"iam_content_type", "t"},
                {"iam_goal", "g"}}},
        OwnRow{"OnBoardingEvent",
               [] {
                 // The event name and the property keys are converted, OnBoardingPageShown to
                 // on_boarding_page_shown and PageName to page_name, but values such as "Age" pass
                 // through untouched. The two onboarding fields are added after the caller's
                 // properties and before the tester flag.
                 NewTracker::TrackOnBoardingEvent(
                     "OnBoardingPageShown", MakeProperties({{"PageName", std::string("Age")}}));
               },
               "on_boarding_page_shown",
               {{"page_name", "Age"}, {"was_restarted", "False"}, {"onboarding_name", ""}}},
        OwnRow{"Paused",
               [] {
                 // The pause event takes its reference from this stored place, not from an
                 // argument, so the place has to be set before the call.
                 NewTracker::SetAppPauseCloseRef("main_menu");
                 NewTracker::TrackApplicationPaused();
                 // The place is static state that outlives the call. Clearing it keeps it from
                 // reaching a later test; OwnEventsFollowTheirGuards, for one, needs it unset for
                 // its quit event to be withheld.
                 NewTracker::SetAppPauseCloseRef(std::nullopt);
               },
               "app_paused",
               {{"reference", "main_menu"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Collects the cases in which an own call must stay silent. Nine tracking calls are made and three
// records may come out: the saved push try, the typed event and the flagged event.
TEST_F(VocabularyTest, OwnEventsFollowTheirGuards) {
  // Turns the tester flag to "True" for the records below, the counterpart of the "False" that the
  // row-driven tests expect.
  account->tester = true;
  NewTracker::TrackApplicationQuit();  // no place set
  // One byte under the threshold. 10 * 1024 * 1024 is 10485760, and the BundleDownloaded row shows
  // that exactly this size is reported, so the limit is inclusive.
  NewTracker::TrackBundleDownloaded("small", 10485759, 2.0f);
  NewTracker::TrackMainMenuSpentTime();  // never started: zero
  NewTracker::TrackPushRequestTry();     // no saved try
  // Saving logs nothing itself. It keeps the place and the test variant until the next
  // TrackPushRequestTry, which sends them and uses them up, so the second try after it finds
  // nothing to send.
  NewTracker::SavePushRequestTry("MainMenu", "OnBoardingB");
  NewTracker::TrackPushRequestTry();
  NewTracker::TrackPushRequestTry();  // sent once
  // This overload takes the record type as its second argument. With null properties the record
  // keeps them absent, and not even the tester flag is added, which the check on the second record
  // confirms.
  NewTracker::TrackEvent("typed", "telvane", nullptr);
  // The caller supplies the reserved key with a value of its own. The tracker's value must win:
  // the record below holds a single is_testing pair, "True", and no trace of "maybe".
  const PropertiesRef caller = MakeProperties({{"is_testing", std::string("maybe")}});
  NewTracker::TrackEvent("flagged", caller);
  const auto records = NewRecords();
  // Guards the indexed reads below. The quit, the small bundle, the zero menu time, the try before
  // the save and the repeated try account for the five calls that leave no record.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->Name, "push_notification_consent_clicked");
  // The push result is "True" here although the test never passes a result; only the place and the
  // variant come from SavePushRequestTry.
  EXPECT_EQ(records[0]->Properties, (Texts{{"place", "MainMenu"},
                                           {"abtest", "OnBoardingB"},
                                           {"result", "True"},
                                           {"is_testing", "True"}}));
  EXPECT_EQ(records[1]->Type, "telvane");
  EXPECT_FALSE(records[1]->Properties.has_value());
  EXPECT_EQ(records[2]->Properties, (Texts{{"is_testing", "True"}}));
}

// Checks both trackers, since each has its own ping call and the limit has to hold for both. The
// first session is covered by the Ping rows of the two tables.
TEST_F(VocabularyTest, PingIsSentOnlyInTheFirstThreeSessions) {
  // The fixture starts in session 1, as the standard Ping row shows with its Session value. Three
  // restarts, for 2, 3 and 4, therefore leave the test in the fourth session, the first one
  // without pings.
  for (int session = 2; session <= 4; ++session) Restart();
  // The logger is taken again from the hub as it stands after the restarts. The cast relies on the
  // recording logger being the first in the hub's list.
  all = hub->Loggers()[0].As<RecordingLogger>();
  // The restarts may have logged records of their own, so the mark moves past them before the
  // pings are tried. The next line clears the recording logger for the same reason.
  startQueued = own->LoggedEvents().size();
  all->calls.clear();
  NewTracker::TrackPing(0.5f);
  Standard::TrackPing(0.5f);
  EXPECT_TRUE(NewRecords().empty());
  EXPECT_TRUE(all->Events().empty());
}

// Walks through the life of the identity properties: nothing before the user id is known, the full
// set once it is, and afterwards only the differences.
TEST_F(VocabularyTest, UserIdentityPropertiesFollowTheAccountOnceTheUserIsKnown) {
  // Every change refreshes the push information (time zone, push status) through the standard
  // tracker; the identity properties wait for the user id.
  const auto identity = [this] {
    // Rebuilt on each use, so moving startQueued forward is enough to make the lambda report only
    // later updates.
    Texts properties;
    // Each update record carries its changed property as the first pair, which is why only that
    // pair is read. Updates whose first key is push_status are skipped, because they accompany
    // every account change and say nothing about identity.
    for (const auto& record : NewRecords())
      if (record->Name == "update_user_properties" &&
          record->Properties->at(0).first != "push_status")
        properties.push_back(record->Properties->at(0));
    return properties;
  };
  // A change event with no user id set. The account already has other data the tracker could
  // report, yet nothing about identity may go out.
  account->RaiseChanged();
  EXPECT_TRUE(identity().empty());
  // From here on the account has an id, but assigning fields on the fake account sends nothing;
  // the tracker reads them when RaiseChanged is called.
  account->userId = 42;
  // Several tags are sent as one text joined with a comma and a space, in the order given:
  // "internal_tester, vip".
  account->tags = {"internal_tester", "vip"};
  account->country = "DE";
  account->countryName = "Germany";
  Standard::SetActiveMarwen(true);
  account->RaiseChanged();
  // Changes the value without raising a change event, so no record appears yet and the list below
  // still ends with "True". The switch to "False" is reported by the next RaiseChanged. It also
  // leaves the static setting off for later tests.
  Standard::SetActiveMarwen(false);
  // The whole sequence is compared, so the order of the updates is fixed along with their values.
  // One record goes out per property, not one record holding all of them.
  EXPECT_EQ(identity(), (Texts{{"device_language", "English"},
                               {"user_id", "42"},
                               {"user_tags", "internal_tester, vip"},
                               {"country", "DE"},
                               {"country_name", "Germany"},
                               {"active_marwen", "True"}}));
  // Only what changed goes out again; a pre-landing id once it is known.
  startQueued = own->LoggedEvents().size();
  // A value that was not known at the first report. It goes out as soon as a change event finds it
  // present, under the key prelandId, which is not in snake case like the others.
  account->preland = "pl-7";
  account->RaiseChanged();
  // Two differences since the last report: active_marwen went from "True" to "False", and the
  // pre-landing id appeared. The user id, tags, country and language are unchanged and must not be
  // repeated.
  EXPECT_EQ(identity(), (Texts{{"active_marwen", "False"}, {"prelandId", "pl-7"}}));
}

// Shows that signing out triggers the same comparison as a change event. No RaiseChanged follows
// the new country, so the update can come only from the sign-out.
TEST_F(VocabularyTest, ASignOutReportsTheIdentityAgainWithoutAChangeEvent) {
  account->userId = 42;
  account->country = "DE";
  // Establishes what was last reported, user 42 in "DE". Without this first report everything
  // would count as new after the sign-out.
  account->RaiseChanged();
  // The account changed behind the tracker's back; signing out refreshes what it reports.
  account->country = "FR";
  // Leaves the records of that first report out of the check.
  startQueued = own->LoggedEvents().size();
  // The sign-out runs on a separately built account object, while the identity is still read from
  // the fixture's account. The refresh therefore depends on the shared analytics services being up
  // at this moment.
  Velmoor::Rarerar::Account::AccountV3("funvale").Logout();
  Texts properties;
  for (const auto& record : NewRecords())
    if (record->Name == "update_user_properties") properties.push_back(record->Properties->at(0));
  // Only the country differs from the last report, "DE" to "FR", so one update is expected. Push
  // status updates are not filtered here, so one of those would fail the test as well.
  EXPECT_EQ(properties, (Texts{{"country", "FR"}}));
}

// Five calls give five records, though not one each: the onboarding call sends two and the missing
// option sends none.
TEST_F(VocabularyTest, OwnUserPropertiesGoOutAsTheirUpdateEvents) {
  // Ab-test options are looked up by name on the account. The value is later sent as it stands,
  // "B_2", with no part cut off.
  account->options["Login"] = "B_2";
  NewTracker::TrackLoginABTests("");
  // One call, two properties: the variant and the voice-over choice go out as separate updates, in
  // this order.
  NewTracker::TrackOnBoardingABTests("A", "voice");
  // The first argument is the property key to send and the second the option to look up. In the
  // next line the option "Missing" has no value, so no update goes out, not even an empty one.
  NewTracker::TrackAbTestsDetails("login_option", "Login");
  NewTracker::TrackAbTestsDetails("missing_option", "Missing");
  // The key is converted to snake case as event names are: AbTestMainMenu becomes
  // ab_test_main_menu. The value is left alone.
  NewTracker::SetAndConvertUserProperty("AbTestMainMenu", "x");
  Texts properties;
  // No filter by name, so any record beyond the expected updates would show up in the list and
  // fail the comparison.
  for (const auto& record : NewRecords()) properties.push_back(record->Properties->at(0));
  EXPECT_EQ(properties, (Texts{{"login_variant", "Standard"},
                               {"on_boarding_variant", "A"},
                               {"on_boarding_welcome_voice_over", "voice"},
                               {"login_option", "B_2"},
                               {"ab_test_main_menu", "x"}}));
}

// ---- the standard tracker
// ------------------------------------------------------------------------

struct StandardRow {
  // Serves as the test name suffix for both suites that use this row type, StandardEvents and
  // AppEvents, so the same naming rule applies as for OwnRow.
  const char* name;
  std::function<void()> call;
  std::string event;     // to every logger; empty: none
  // Triples in the order the tracker adds them. The kind belongs to the contract with the loggers:
  // a bundle size is a "long", elapsed time may be an "int" or a "float", and the ping duration is
  // a "text" although it is a number.
  Typed properties;      // of that event
  std::string own;       // the own copy; empty: none
  // Expected texts in the own queue. Keys here need not be the converted logger keys: Task becomes
  // stage, and secondsToDownload becomes duration_in_seconds.
  Texts ownProperties;   // without the tester flag
  // Differs from an empty ownProperties, which still expects the tester flag. The default keeps
  // the flag expected, so only rows such as Retry and News need to set it. AppEvents does not read
  // it.
  bool ownBare = false;  // the own copy has no properties at all (not even the flag)
};

class StandardEvents : public VocabularyTest, public ::testing::WithParamInterface<StandardRow> {};

// Checks both paths of one call. A row can name either path alone or both, or neither, as
// SmallBundle does, in which case the call must leave no event anywhere.
TEST_P(StandardEvents, GoToEveryLoggerAndAsOwnCopyAsTheVocabularySays) {
  GetParam().call();
  const auto events = all->Events();
  // An empty name is a real expectation, not a skipped check: the loggers must have received no
  // event.
  if (GetParam().event.empty()) {
    EXPECT_TRUE(events.empty());
  } else {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, GetParam().event);
    EXPECT_EQ(TypedOf(events[0].properties), GetParam().properties);
  }
  // This local list hides the fixture's logger of the same name. NewRecords is a member of the
  // fixture and still reads that logger.
  std::vector<AnalyticEvent> own;
  // User property updates are left out, so a call that also sets a property, as
  // TrackPushRequestResult does with PushRequest, is judged by its event copy alone.
  for (const auto& record : NewRecords())
    if (record->Name != "update_user_properties") own.push_back(record);
  // A row without an own name demands that no copy was made. The return keeps the code below from
  // indexing an empty list.
  if (GetParam().own.empty()) {
    EXPECT_TRUE(own.empty());
    return;
  }
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]->Name, GetParam().own);
  // The copy must carry no properties at all. This has to be settled before the flag is appended
  // below, since the flag would otherwise be expected here too.
  if (GetParam().ownBare) {
    EXPECT_FALSE(own[0]->Properties.has_value());
    return;
  }
  Texts expected = GetParam().ownProperties;
  expected.emplace_back("is_testing", "False");
  // Onboarding copies carry the onboarding fields before the flag.
  EXPECT_EQ(own[0]->Properties, expected);
}

// The two fields that close an onboarding copy when no onboarding service reports a restart. Their
// order matters, and they stand after the event's own properties and before the tester flag.
const Texts kOnboarding{{"was_restarted", "False"}, {"onboarding_name", ""}};

// Takes the first list by value and appends to that copy, so neither argument is changed and
// kOnboarding can be shared by many rows. With({a}, {b, c}) gives a, b, c in that order.
Texts With(Texts texts, const Texts& more) {
  texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

// Each row pairs the typed logger event with its own copy. A ping of 0.2345 s is 234.5 ms and goes
// out as "234", without a fraction. The bundle rows stand on both sides of the 10485760-byte
// limit: one byte less sends nothing on either path. The rate-us rows go to the own queue only,
// while Localization and Video go to the loggers only.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, StandardEvents,
    ::testing::Values(
        StandardRow{"PushRequest", [] { Standard::TrackPushRequestResult(true); }, "PushRequest",
                    {{"Answer", "text", "Yes"}}, "", {}},
        StandardRow{"PushOpened", [] { Standard::TrackPushOpened("a1"); }, "PushOpened",
                    {{"AnalyticId", "text", "a1"}}, "push_opened", {{"analytic_id", "a1"}}},
        StandardRow{"OpenPopup", [] { Standard::TrackOpenPopUpOpened("custdev"); }, "open_popup",
                    {{"push_type", "text", "custdev"}}, "open_popup", {{"push_type", "custdev"}}},
        StandardRow{"FbChat", [] { Standard::TrackOpenPopUpGoToFacebook("p"); }, "go_to_fbchat",
                    {{"push_type", "text", "p"}}, "go_to_fbchat", {{"push_type", "p"}}},
        StandardRow{"Stage", [] { Standard::TrackLoadingStageCompleted("logo", 1.5f); },
                    "LoadingStageCompleted",
                    {{"Name", "text", "logo"}, {"ElapsedSeconds", "float", "1.5"}},
                    "loading_stage_completed", {{"stage", "logo"}, {"elapsed_seconds", "1.5"}}},
        StandardRow{"Loaded", [] { Standard::TrackLoadingEnd(true, 12, ""); }, "LoadingFinished",
                    {{"ElapsedSeconds", "int", "12"}}, "loading_finished",
                    {{"elapsed_seconds", "12"}}},
        StandardRow{"LoadFailed", [] { Standard::TrackLoadingEnd(false, 3, "down"); },
                    "LoadingError", {{"ElapsedSeconds", "int", "3"}, {"Error", "text", "down"}},
                    "loading_error", {{"elapsed_seconds", "3"}, {"error", "down"}}},
        StandardRow{"Freeze", [] { Standard::TrackFreezeTaskDetected("Bundles", 4.5f); },
                    "FreezeDetected",
                    {{"Task", "text", "Bundles"}, {"ElapsedSeconds", "float", "4.5"}},
                    "freeze_detected", {{"stage", "Bundles"}, {"elapsed_seconds", "4.5"}}},
        StandardRow{"ShowLoading", [] { Standard::TrackShowLoading("B"); }, "ShowLoading",
                    {{"Variant", "text", "B"}}, "show_loading", {{"variant", "B"}}},
        StandardRow{"Ping", [] { Standard::TrackPing(0.2345f); }, "Ping",
                    {{"Session", "int", "1"}, {"RequestDuration", "text", "234"}}, "ping",
                    {{"request_duration", "234"}}},
        StandardRow{"LowMemory", [] { Standard::Application_lowMemory(); }, "LowMemory", {},
                    "low_memory", {{"elapsed_seconds", "0"}}},
        StandardRow{"SmallBundle", [] { Standard::TrackBundleDownloaded("b", 10485759, 3.0f); },
                    "", {}, "", {}},
        StandardRow{"BigBundle", [] { Standard::TrackBundleDownloaded("b", 10485760, 3.0f); },
                    "BundleDownloaded",
                    {{"BundleName", "text", "b"},
                     {"downloadedKBites", "long", "10240"},
                     {"secondsToDownload", "float", "3"}},
                    "bundle_downloaded",
                    {{"name", "b"}, {"kbites", "10240"}, {"duration_in_seconds", "3"}}},
        StandardRow{"Localization", [] { Standard::TrackLocalizationUpdateError("Menu"); },
                    "LocalizationUpdateError", {{"Name", "text", "Menu"}}, "", {}},
        StandardRow{"Video", [] { Standard::TrackVideoWatched("Cartoons", 3, 50, "HD"); },
                    "VideoWatched",
                    {{"MiniGame", "text", "Cartoons"},
                     {"Episode", "int", "3"},
                     {"Stage", "int", "50"},
                     {"Quality", "text", "HD"}},
                    "", {}},
        StandardRow{"NewVersion", [] { Standard::TrackNewVersionAvailableBtnClicked(); },
                    "NewVersionAvailableBtnClicked", {}, "", {}},
        StandardRow{"Retry", [] { Standard::TrackConnectionRetryClick(); }, "ConnectionRetryClick",
                    {}, "connection_retry_click", {}, true},
        StandardRow{"CopyLink", [] { Standard::CopyLinkButtonClicked(); }, "CopyLinkButtonClicked",
                    {}, "", {}},
        StandardRow{"News", [] { Standard::TrackNewsWindowOpened(); }, "NewsWindowOpened", {},
                    "news_window_opened", {}, true},
        StandardRow{"Playtime",
                    [] {
                      // The caller's extra properties follow the two fixed ones and keep their
                      // kinds. This event has no own copy, so the extras appear on the logger side
                      // alone.
                      Standard::TrackPlaytime("Dino", 12,
                                              MakeProperties({{"Sound", std::string("Enabled")}}));
                    },
                    "Playtime",
                    {{"PlaytimeInSeconds", "int", "12"},
                     {"Where", "text", "Dino"},
                     {"Sound", "text", "Enabled"}},
                    "", {}},
        StandardRow{"CrossPromoView", [] { Standard::TrackCrossPromoView("menu", "Stars", "A"); },
                    "CrossPromoView",
                    {{"Where", "text", "menu"}, {"App", "text", "Stars"}, {"Variant", "text", "A"}},
                    "cross_promo_view", {{"where", "menu"}, {"app", "Stars"}, {"variant", "A"}}},
        StandardRow{"CrossPromoButton",
                    [] { Standard::TrackCrossPromoAppButtonClicked("menu", "Stars", "A"); },
                    "CrossPromoApButtonClicked",
                    {{"Where", "text", "menu"}, {"App", "text", "Stars"}, {"Variant", "text", "A"}},
                    "cross_promo_app_button_clicked",
                    {{"where", "menu"}, {"app", "Stars"}, {"variant", "A"}}},
        StandardRow{"CrossPromoOpened",
                    [] { Standard::TrackCrossPromoAppOpened("menu", "Stars", "A"); },
                    "CrossPromoAppOpened",
                    {{"Where", "text", "menu"}, {"App", "text", "Stars"}, {"Variant", "text", "A"}},
                    "cross_promo_app_opened",
                    {{"where", "menu"}, {"app", "Stars"}, {"variant", "A"}}},
        StandardRow{"CrossPromoClose",
                    [] { Standard::TrackCrossPromoCloseClicked("menu", "Stars", "A"); },
                    "CrossPromoCloseClicked",
                    {{"Where", "text", "menu"}, {"App", "text", "Stars"}, {"Variant", "text", "A"}},
                    "cross_promo_close_clicked",
                    {{"where", "menu"}, {"app", "Stars"}, {"variant", "A"}}},
        StandardRow{"LoginShown", [] { Standard::TrackLoginViewShown("menu"); }, "LoginViewShown",
                    {{"Reference", "text", "menu"}}, "login_view_shown", {{"reference", "menu"}}},
        StandardRow{"LoginClicked", [] { Standard::TrackLoginViewLoginClicked("menu", "code"); },
                    "LoginViewLoginClicked",
                    {{"Reference", "text", "menu"}, {"ActionType", "text", "code"}},
                    "login_view_login_clicked", {{"reference", "menu"}, {"action_type", "code"}}},
        StandardRow{"LoginAnswerError",
                    [] { Standard::TrackLoginViewRequestAnswerErrorOccurred("menu", "code", "e"); },
                    "LoginViewRequestAnswerErrorOccurred",
                    {{"Reference", "text", "menu"},
                     {"ActionType", "text", "code"},
                     {"Error", "text", "e"}},
                    "login_view_request_answer_error_occurred",
                    {{"reference", "menu"}, {"action_type", "code"}, {"error", "e"}}},
        StandardRow{"SendCode", [] { Standard::TrackLoginViewSendCodeClicked("menu", "code"); },
                    "LoginViewSendCodeClicked",
                    {{"Reference", "text", "menu"}, {"ActionType", "text", "code"}},
                    "login_view_send_code_clicked", {{"reference", "menu"}, {"action_type", "code"}}},
        StandardRow{"SendCodeError",
                    [] { Standard::TrackLoginViewSendCodeErrorOccurred("menu", "code", "e"); },
                    "LoginViewSendCodeErrorOccurred",
                    {{"Reference", "text", "menu"},
                     {"ActionType", "text", "code"},
                     {"Error", "text", "e"}},
                    "login_view_send_code_error_occurred",
                    {{"reference", "menu"}, {"action_type", "code"}, {"error", "e"}}},
        StandardRow{"LoggedIn", [] { Standard::TrackLoginViewLoggedIn("menu", "code"); },
                    "LoginViewLoggedIn",
                    {{"Reference", "text", "menu"}, {"ActionType", "text", "code"}},
                    "login_view_logged_in", {{"reference", "menu"}, {"action_type", "code"}}},
        StandardRow{"LoginClosed", [] { Standard::TrackLoginViewClosed("menu", "back"); },
                    "LoginViewClosed", {{"Reference", "text", "menu"}, {"Reason", "text", "back"}},
                    "login_view_closed", {{"reference", "menu"}, {"reason", "back"}}},
        StandardRow{"EmailCollected", [] { Standard::TrackEmailCollected("onboarding"); },
                    "EmailCollected", {{"Reference", "text", "onboarding"}}, "email_collected",
                    {{"reference", "onboarding"}}},
        StandardRow{"GateError",
                    [] {
                      // An extra given as an int stays an int for the loggers and becomes the text
                      // "2" in the own copy, with its key converted from Tries to tries. The other
                      // gate rows pass null, which simply adds nothing.
                      Standard::TrackParentalGateError("Settings",
                                                       MakeProperties({{"Tries", 2}}));
                    },
                    "ParentalGateError", {{"Where", "text", "Settings"}, {"Tries", "int", "2"}},
                    "parental_gate_error", {{"where", "Settings"}, {"tries", "2"}}},
        StandardRow{"GateClosed", [] { Standard::TrackParentalGateClosed("RateUs", nullptr); },
                    "ParentalGateClosed", {{"Where", "text", "RateUs"}}, "parental_gate_closed",
                    {{"where", "RateUs"}}},
        StandardRow{"GateDone",
                    [] { Standard::TrackParentalGateCompleted("NetworkError", nullptr); },
                    "ParentalGateCompleted", {{"Where", "text", "NetworkError"}},
                    "parental_gate_completed", {{"where", "NetworkError"}}},
        StandardRow{"RateUsView", [] { Standard::TrackRateUsOpened(std::nullopt); }, "", {},
                    "rate_us_view", {}},
        StandardRow{"RateUsViewFrom", [] { Standard::TrackRateUsOpened("menu"); }, "", {},
                    "rate_us_view", {{"source", "menu"}}},
        StandardRow{"RateUsClosed", [] { Standard::TrackRateUsClosed(); }, "", {},
                    "rate_us_closed", {}},
        StandardRow{"RateUsSubmit", [] { Standard::TrackRateUsSubmit(4); }, "", {},
                    "rate_us_submit", {{"stars", "4"}}},
        StandardRow{"RateUsStore", [] { Standard::TrackRateUsStoreShareSubmit(5); }, "", {},
                    "rate_us_store_share_submit", {{"stars", "5"}}},
        StandardRow{"FeedbackView", [] { Standard::TrackRateUsFeedbackOpened(2); }, "", {},
                    "rate_us_provide_feedback_view", {{"stars", "2"}}},
        StandardRow{"Feedback", [] { Standard::TrackRateUsFeedbackSubmit(2, "slow"); }, "", {},
                    "rate_us_provide_feedback_submit", {{"stars", "2"}, {"text", "slow"}}},
        StandardRow{"OnboardingStarted", [] { Standard::TrackOnBoardingStarted("Welcome"); },
                    "OnBoardingStarted", {{"Stage", "text", "Welcome"}}, "onboarding_started",
                    With({{"stage", "Welcome"}}, kOnboarding)},
        StandardRow{"StageShown", [] { Standard::TrackOnBoardingStageShown("Age"); },
                    "OnBoardingStageShown", {{"Stage", "text", "Age"}}, "onboarding_stage_shown",
                    With({{"stage", "Age"}}, kOnboarding)},
        StandardRow{"StageCompleted",
                    [] {
                      // The extra property lands between the fixed ones and the onboarding fields:
                      // stage, seconds_to_complete, child_age, was_restarted, onboarding_name,
                      // then the flag.
                      Standard::TrackOnBoardingStageCompleted(
                          "Age", 7, MakeProperties({{"ChildAge", 5}}));
                    },
                    "OnBoardingStageCompleted",
                    {{"Stage", "text", "Age"},
                     {"SecondsToComplete", "int", "7"},
                     {"ChildAge", "int", "5"}},
                    "onboarding_stage_completed",
                    With({{"stage", "Age"}, {"seconds_to_complete", "7"}, {"child_age", "5"}},
                         kOnboarding)},
        StandardRow{"StageContinue",
                    [] { Standard::TrackOnBoardingStageContinueClicked("Age", 7, true, false); },
                    "OnBoardingStageContinueClicked",
                    {{"Stage", "text", "Age"},
                     {"SecondsToComplete", "int", "7"},
                     {"Success", "bool", "True"},
                     {"Skip", "bool", "False"}},
                    "onboarding_stage_continue_clicked",
                    With({{"stage", "Age"},
                          {"seconds_to_complete", "7"},
                          {"success", "True"},
                          {"skip", "False"}},
                         kOnboarding)},
        StandardRow{"StageBack", [] { Standard::TrackOnBoardingStageBackClicked("Age", 3); },
                    "OnBoardingStageBackClicked",
                    {{"Stage", "text", "Age"}, {"SecondsToComplete", "int", "3"}},
                    "onboarding_stage_back_clicked",
                    With({{"stage", "Age"}, {"seconds_to_complete", "3"}}, kOnboarding)},
        StandardRow{"OnboardingClose", [] { Standard::TrackOnBoardingCloseClicked(); },
                    "OnBoardingCloseClicked", {}, "onboarding_close_clicked", kOnboarding},
        StandardRow{"VideoSkip", [] { Standard::TrackOnBoardingSkipClicked(); }, "", {},
                    "onboarding_video_skip", kOnboarding},
        StandardRow{"OnboardingLogin", [] { Standard::TrackOnBoardingLoginClicked("Email", 2); },
                    "", {}, "onboarding_login_clicked",
                    With({{"stage", "Email"}, {"state", "2"}}, kOnboarding)},
        StandardRow{"Question",
                    [] { Standard::TrackOnBoardingQuestionAnswered("Skill", "reads", true); }, "",
                    {}, "onboarding_question_answered",
                    With({{"stage", "Skill"}, {"question", "reads"}, {"answer", "Yes"}},
                         kOnboarding)}),
    [](const auto& info) { return std::string(info.param.name); });

// The guard is kept per event and stage, so a second "Age" is swallowed while "Name" still passes.
// It covers events without a stage as well, as the repeated skip shows.
TEST_F(VocabularyTest, GuardedOnboardingEventsGoOutOncePerRun) {
  Standard::TrackOnBoardingStageShown("Age");
  Standard::TrackOnBoardingStageShown("Age");
  Standard::TrackOnBoardingStageShown("Name");
  Standard::TrackOnBoardingSkipClicked();
  Standard::TrackOnBoardingSkipClicked();
  // The loggers see two events, for "Age" and "Name"; the skip event has no logger side.
  EXPECT_EQ(all->EventNames(),
            (std::vector<std::string>{"OnBoardingStageShown", "OnBoardingStageShown"}));
  // Two stage copies plus one skip copy. Without the guard there would be five records.
  EXPECT_EQ(NewRecords().size(), 3u);
  // A new run forgets what was already sent. Only the logger side is checked afterwards, so the
  // start mark of the own queue can stay where it is.
  Restart();
  all = hub->Loggers()[0].As<RecordingLogger>();
  // Drops the calls the hub made while starting, so the list below holds nothing but the stage
  // event.
  all->calls.clear();
  Standard::TrackOnBoardingStageShown("Age");
  EXPECT_EQ(all->EventNames(), (std::vector<std::string>{"OnBoardingStageShown"}));
}

// The guard for this event treats the outcome as part of what was sent. With the stage alone as
// the key, the first refusal would block the later success, which is the record that matters most.
TEST_F(VocabularyTest, ARefusedContinueDoesNotSwallowTheSuccessAfterIt) {
  // Four clicks on one stage: refused at 2 and 3 seconds, accepted at 5 and 6. The first of each
  // outcome is sent, so the refusal at 3 and the success at 6 are dropped.
  Standard::TrackOnBoardingStageContinueClicked("Email", 2, false, false);
  Standard::TrackOnBoardingStageContinueClicked("Email", 3, false, false);
  Standard::TrackOnBoardingStageContinueClicked("Email", 5, true, false);
  Standard::TrackOnBoardingStageContinueClicked("Email", 6, true, false);
  // Each sent event is reduced to its seconds and outcome, for example "2 False". The seconds tell
  // which of the two equal calls got through.
  std::vector<std::string> sent;
  // The raw call list also holds calls that are not events, such as property updates, hence the
  // test on the kind of call. Both properties are dereferenced without a check, so an event
  // lacking either one is not a handled case.
  for (const auto& call : all->calls)
    if (call.what == "LogEvent" && call.name == "OnBoardingStageContinueClicked")
      sent.push_back(ToText(*call.properties->Find("SecondsToComplete")) + " " +
                     ToText(*call.properties->Find("Success")));
  EXPECT_EQ(sent, (std::vector<std::string>{"2 False", "5 True"}));
}

// The calls build on one another within one hub, and each property is read back right after the
// call that sets it. The values are typed, so a text is compared with a text value and not with a
// bare string.
TEST_F(VocabularyTest, StandardUserPropertiesGoToEveryLogger) {
  Standard::TrackFirebaseTokenUpdate("");
  EXPECT_FALSE(all->Property("FCMToken").has_value());
  // Only its presence is checked, so the test does not depend on a particular time zone. The time
  // zone and push status are refreshed even though this call left FCMToken unset.
  EXPECT_TRUE(all->Property("TimeZone").has_value());
  EXPECT_EQ(all->Property("PushStatus"), AnalyticValue(std::string("Yes")));
  Standard::TrackFirebaseTokenUpdate("token-1");
  EXPECT_EQ(all->Property("FCMToken"), AnalyticValue(std::string("token-1")));
  // The refusal is stored as "Decline", not as "No". The accepted answer in the event table is
  // "Yes", so the two outcomes do not form a plain yes and no pair.
  Standard::TrackPushRequestResult(false);
  EXPECT_EQ(all->Property("PushRequest"), AnalyticValue(std::string("Decline")));
  // The property name is the prefix ABTest followed by the test's name, so "Menu" is stored under
  // ABTestMenu.
  Standard::SetAbTestValue("Menu", "B");
  EXPECT_EQ(all->Property("ABTestMenu"), AnalyticValue(std::string("B")));
  // Written in capitals, "NO", unlike the "Yes" of the push status above. Reports that match on
  // the text depend on the exact case.
  Standard::TrackIdfaAvailable(false);
  EXPECT_EQ(all->Property("IdfaAvailable"), AnalyticValue(std::string("NO")));
  Standard::TrackLanguageChange("German");
  EXPECT_EQ(all->Property("Language"), AnalyticValue(std::string("German")));
  Standard::TrackShowAccountLoginInMainMenuAbTest("On");
  EXPECT_EQ(all->Property("ShowAccountLoginInMainMenuAbTest"), AnalyticValue(std::string("On")));
  // Besides its event, the click adds to a counter property. Reading the last call fixes the
  // order: the counter follows the event. It has to be an add, because setting a value would lose
  // the earlier clicks.
  Standard::TrackCrossPromoAppButtonClicked("menu", "Stars", "A");
  EXPECT_EQ(all->calls.back().what, "AddUserProperty");
  EXPECT_EQ(all->calls.back().name, "CrossPromoAppClickedCount");
  // The source and the sub become user properties of every logger, while the e-mail address is
  // checked only in the own queue, in the typed record read below.
  Standard::TrackReceivedWeb2AppDeepLink("web", "7", "parent@example.com");
  EXPECT_EQ(all->Property("link_source"), AnalyticValue(std::string("web")));
  EXPECT_EQ(all->Property("link_sub"), AnalyticValue(std::string("7")));
  const auto telvane = Queued("client_link_data_received_telvane");
  // Must stop the test here, since the following lines dereference the result.
  ASSERT_TRUE(telvane.has_value());
  EXPECT_EQ((*telvane)->Type, "telvane");
  // The address is the third pair, after two others. The position is part of the check, so a
  // property inserted before it would fail the test.
  EXPECT_EQ((*telvane)->Properties->at(2),
            (std::pair<std::string, std::string>{"email", "parent@example.com"}));
}

// ---- the app vocabulary
// ---------------------------------------------------------------------------

class AppEvents : public VocabularyTest, public ::testing::WithParamInterface<StandardRow> {};

// Stricter than StandardEvents on the own side: every row must leave exactly one own record,
// property updates are not filtered out, and a bare copy is not provided for. The logger side may
// still be empty.
TEST_P(AppEvents, GoWhereTheVocabularySays) {
  GetParam().call();
  const auto events = all->Events();
  if (GetParam().event.empty()) {
    EXPECT_TRUE(events.empty());
  } else {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, GetParam().event);
    EXPECT_EQ(TypedOf(events[0].properties), GetParam().properties);
  }
  // Taken unfiltered, so an app call that also updated a user property would fail the size check.
  const auto records = NewRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Name, GetParam().own);
  Texts expected = GetParam().ownProperties;
  // Added for every row, as each app event carries the flag in its own copy, whether or not the
  // loggers received the event.
  expected.emplace_back("is_testing", "False");
  EXPECT_EQ(records[0]->Properties, expected);
}

// The rows up to QuestSound go to both sides; the game level, story and art rows go only to the
// own queue. Own keys are not always conversions: the home event sends "from" to the loggers and
// "reference" to the queue, under a different event name too. Numbers and bools arrive as text
// there, so level 3 is "3" and true is "True".
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, AppEvents,
    ::testing::Values(
        StandardRow{"EnterMode",
                    [] { FunvaleAnalyticTracker::TrackEnterMode("classroom"); },
                    "StartMode",
                    {{"mode", "text", "classroom"}},
                    "start_mode",
                    {{"mode", "classroom"}}},
        StandardRow{"Home",
                    [] { FunvaleAnalyticTracker::TrackReturnToHomePageClicked("game"); },
                    "ReturnToHomePageClicked",
                    {{"from", "text", "game"}},
                    "home_button_clicked",
                    {{"reference", "game"}}},
        StandardRow{
            "QuestsEntered",
            [] { FunvaleAnalyticTracker::TrackDailyQuestsEntered("tap", "stars", "menu", true); },
            "DailyQuestsEntered",
            {{"EntryType", "text", "tap"},
             {"CurrentQuestName", "text", "stars"},
             {"From ", "text", "menu"},
             {"IsQuestCompleted", "bool", "True"}},
            "daily_quests_entered",
            {{"entry_type", "tap"},
             {"current_quest_name", "stars"},
             {"from", "menu"},
             {"is_quest_completed", "True"}}},
        StandardRow{"QuestDone",
                    [] { FunvaleAnalyticTracker::TrackDailyQuestCompleted("stars"); },
                    "DailyQuestCompleted",
                    {{"CurrentQuestName", "text", "stars"}},
                    "daily_quest_completed",
                    {{"current_quest_name", "stars"}}},
        StandardRow{
            "Customization",
            [] { FunvaleAnalyticTracker::TrackDailyQuestsCustomizationClicked("hat", true, 3); },
            "DailyQuestsCustomizationClicked",
            {{"Position", "text", "hat"}, {"Available", "bool", "True"}, {"index ", "int", "3"}},
            "daily_quests_customization_clicked",
            {{"position", "hat"}, {"available", "True"}, {"index", "3"}}},
        StandardRow{"QuestSound",
                    [] { FunvaleAnalyticTracker::TrackDailyQuestsSoundClicked("on"); },
                    "DailyQuestsSoundClicked",
                    {{"Sound", "text", "on"}},
                    "daily_quests_sound_clicked",
                    {{"sound", "on"}}},
        StandardRow{"Artgame",
                    [] { FunvaleAnalyticTracker::TrackArtgameLevelStarted(3); },
                    "",
                    {},
                    "artgame_level_started",
                    {{"level_id", "3"}}},
        StandardRow{"Zorbit",
                    [] { FunvaleAnalyticTracker::TrackZorbitLevelCompleted(2); },
                    "",
                    {},
                    "zorbit_level_completed",
                    {{"level_id", "2"}}},
        StandardRow{"Alphabet",
                    [] { FunvaleAnalyticTracker::TrackAlphabetLevelCompleted("English", 1, "B"); },
                    "",
                    {},
                    "alphabet_level_completed",
                    {{"language", "English"}, {"index", "1"}, {"letter", "B"}}},
        StandardRow{"Cafe",
                    [] { FunvaleAnalyticTracker::TrackCafeLevelCompleted("soup"); },
                    "",
                    {},
                    "cafe_level_completed",
                    {{"meal_id", "soup"}}},
        StandardRow{"Citylife",
                    [] { FunvaleAnalyticTracker::TrackCitylifeLevelCompleted("crane", 4); },
                    "",
                    {},
                    "citylife_level_completed",
                    {{"minigame_name", "crane"}, {"placement_id", "4"}}},
        StandardRow{"NumbersEnter",
                    [] { FunvaleAnalyticTracker::TrackNumbersLevelEnter(5); },
                    "",
                    {},
                    "numbers_level_enter",
                    {{"level_id", "5"}}},
        StandardRow{"NumbersQuit",
                    [] { FunvaleAnalyticTracker::TrackNumbersLevelQuit(5); },
                    "",
                    {},
                    "numbers_level_quit",
                    {{"level_id", "5"}}},
        StandardRow{"Puzzle",
                    [] { FunvaleAnalyticTracker::TrackPuzzleLevelStarted(1); },
                    "",
                    {},
                    "puzzle_level_started",
                    {{"level_id", "1"}}},
        StandardRow{"Rockband",
                    [] { FunvaleAnalyticTracker::TrackRockbandLevelQuit("r2"); },
                    "",
                    {},
                    "rockband_level_quit",
                    {{"level_id", "r2"}}},
        StandardRow{"Safari",
                    [] { FunvaleAnalyticTracker::TrackSafariLevelCompleted("l", "s"); },
                    "",
                    {},
                    "safari_level_completed",
                    {{"level_id", "l"}, {"set_id", "s"}}},
        StandardRow{"Story",
                    [] { FunvaleAnalyticTracker::TrackArtgameStoryClicked(9); },
                    "",
                    {},
                    "artgame_story_clicked",
                    {{"level_id", "9"}}},
        StandardRow{"Art",
                    [] { FunvaleAnalyticTracker::TrackArtgameArtCompleted(9, "cat"); },
                    "",
                    {},
                    "artgame_art_completed",
                    {{"level_id", "9"}, {"art_id", "cat"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the push-CRM tracker
// --------------------------------------------------------------------------

class TelvaneEvents : public VocabularyTest, public ::testing::WithParamInterface<OwnRow> {};

// Checks that each call leaves one record of type "telvane" in the own queue, which is what sets
// these records apart from the "client" ones in OwnEvents.
TEST_P(TelvaneEvents, GoToTheOwnBackendAsTelvaneEvents) {
  // Needed by the Delete row, which sends "42" as user_id. No change event is raised, so no
  // identity updates join the single record expected below.
  account->userId = 42;
  // The two push rows read this token from the account; the callers pass only the interaction id.
  account->token = "push-token";
  GetParam().call();
  const auto records = NewRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Name, GetParam().event);
  EXPECT_EQ(records[0]->Type, "telvane");
  // For this tracker an event without properties has none at all, as with the app-paused row. In
  // OwnEvents the same empty list would still call for the tester flag.
  if (GetParam().properties.empty()) {
    EXPECT_FALSE(records[0]->Properties.has_value());
    return;
  }
  Texts expected = GetParam().properties;
  // As soon as an event has one property, the flag is added at the end, as it is for own events.
  expected.emplace_back("is_testing", "False");
  EXPECT_EQ(records[0]->Properties, expected);
}

// The two logged-in rows show that a default-constructed e-mail leaves out the whole pair instead
// of sending it blank. TrackPlayOnce puts its argument into the event name in lower case,
// client_user_played_dino_telvane, but keeps "Dino" as the value. The last row has no telvane
// suffix in its name, though its type is still "telvane".
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, TelvaneEvents,
    ::testing::Values(
        OwnRow{"LoggedIn",
               [] { Telvane::TrackUserLoggedAccount("web", "7", std::string()); },
               "client_user_logged_in_account_telvane",
               {{"source", "web"}, {"sub", "7"}}},
        OwnRow{"LoggedInWithEmail",
               [] { Telvane::TrackUserLoggedAccount("web", "7", std::string("a@b.cd")); },
               "client_user_logged_in_account_telvane",
               {{"source", "web"}, {"sub", "7"}, {"email", "a@b.cd"}}},
        OwnRow{"Played",
               [] { Telvane::TrackPlayOnce("Dino"); },
               "client_user_played_dino_telvane",
               {{"where", "Dino"}}},
        OwnRow{"Clicked",
               [] { Telvane::TrackPushClicked("i-1"); },
               "client_user_push_clicked_telvane",
               {{"interaction_id", "i-1"}, {"token", "push-token"}}},
        OwnRow{"Delivered",
               [] { Telvane::TrackPushDelivered("i-1"); },
               "client_user_push_delivered_telvane",
               {{"interaction_id", "i-1"}, {"token", "push-token"}}},
        OwnRow{"Paused", [] { Telvane::TrackAppPaused(); }, "client_user_app_paused_telvane", {}},
        OwnRow{"Email",
               [] { Telvane::TrackOnboardingEmailShared("a@b.cd"); },
               "client_user_shared_email_ob_telvane",
               {{"email", "a@b.cd"}}},
        OwnRow{"AutoLogged",
               [] { Telvane::TrackUserAutoLoggedAccount("server", "a@b.cd"); },
               "client_logged_into_account_by_server_telvane",
               {{"source", "server"}, {"email", "a@b.cd"}}},
        OwnRow{"ChildName",
               [] { Telvane::TrackOnboardingChildNameShared("Mila"); },
               "client_user_shared_child_name_ob_telvane",
               {{"name", "Mila"}}},
        OwnRow{"Delete",
               [] { Telvane::TrackDeleteAccountRequest("a@b.cd"); },
               "client_user_delete_account_request_telvane",
               {{"email", "a@b.cd"}, {"user_id", "42"}}},
        OwnRow{"Worksheets",
               [] { Telvane::TrackEnteredFreeWorksheets(3); },
               "client_user_entered_free_worksheets",
               {{"day", "3"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds a real onboarding service to the fixture. The other suites run without one and see
// was_restarted as "False".
class OnboardingVocabularyTest : public VocabularyTest {
 protected:
  // A hook of the base fixture. It is overridden instead of adding the service in a test body, so
  // that the service belongs to the fixture's own preparation.
  void AddServices() override {
    auto onboarding = std::make_shared<Velmoor::Onboarding::OnBoardingService>();
    onboarding->SetWasRestarted(true);
    // Registered under the interface the trackers ask for, not under its concrete class; a lookup
    // by the interface would not find it otherwise. The container shares ownership through the
    // shared pointer, so the service outlives this function.
    Quarn::Service::ServiceContainer::PermanentServices()->Add<IOnboardingAnalytics>(onboarding);
  }
};

// Covers both trackers: the standard one through its own copy and the own tracker directly. Both
// must append the same onboarding fields.
TEST_F(OnboardingVocabularyTest, OnboardingCopiesNameTheOnboardingTestAndItsRestart) {
  // The option carries a parameter part after the name. Only the name is reported: "Video_{3;4}"
  // gives "Video", with everything from the underscore on left out.
  account->options["Onboarding"] = "Video_{3;4}";
  Standard::TrackOnBoardingStarted("Welcome");
  // Changed between two events on purpose. The second record must show "Short", which proves that
  // the option is read for each event and not remembered from the first.
  account->options["Onboarding"] = "Short";
  // With null properties the onboarding fields are the first ones in the record, so
  // onboarding_name stands at index 1 in the check below.
  NewTracker::TrackOnBoardingEvent("OnBoardingPageShown", nullptr);
  const auto records = NewRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->Properties, (Texts{{"stage", "Welcome"},
                                           {"was_restarted", "True"},
                                           {"onboarding_name", "Video"},
                                           {"is_testing", "False"}}));
  EXPECT_EQ(records[1]->Properties->at(1),
            (std::pair<std::string, std::string>{"onboarding_name", "Short"}));
}

// Reads the shipped configuration itself, not a copy made for the test. Names are compared
// exactly, so a new event with private values is covered only after it has been added to this set.
TEST_F(VocabularyTest, TheShippedVendorListsNameNoEventThatCarriesPrivateValues) {
  // The events whose values are e-mail addresses, names, feedback texts or tokens; none of them
  // goes through the hub today, and none may be listed for a vendor.
  const std::set<std::string> privateEvents{
      "EmailCollected",  // its reference only, but the collection itself is private
      "client_user_shared_email_ob_telvane",
      "client_user_shared_child_name_ob_telvane",
      "client_user_delete_account_request_telvane",
      "client_user_logged_in_account_telvane",
      "client_logged_into_account_by_server",
      "client_logged_into_account_by_server_telvane",
      "client_link_data_received",
      "client_link_data_received_telvane",
      "rate_us_provide_feedback_submit",
      "client_user_push_clicked_telvane",
      "client_user_push_delivered_telvane"};
  // Both lists are checked in turn. The asset name is attached to each failure message, so it is
  // clear which file is at fault.
  for (const char* asset : {"FirebaseAnalyticLogger", "AppsflyerAnalyticLogger"}) {
    // The directory comes from a macro that the build must define for this test. The file name is
    // the asset name followed by .asset.json.
    std::ifstream in(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources/Analytic/Loggers" /
                     (std::string(asset) + ".asset.json"));
    // The last argument turns exceptions off. A file that cannot be opened or parsed then gives a
    // discarded value, which is no object, and the next line reports it together with the asset
    // name.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(document.is_object()) << asset;
    const auto& events = document["fields"]["_events"];
    // Without this check a renamed or mistyped field could leave the loop with nothing to visit,
    // and the test would pass without having compared a single name.
    ASSERT_TRUE(events.is_array()) << asset;
    // Each entry has to be a string, as get throws on another type and the test then fails. An
    // empty list passes, since a vendor that is sent nothing receives nothing private.
    for (const auto& name : events)
      EXPECT_FALSE(privateEvents.contains(name.get<std::string>())) << asset << ": " << name;
  }
}

// Silent has two sides here: the calls must return normally without a hub, and the events must not
// be kept and sent once a hub exists.
TEST_F(VocabularyTest, AnEventBeforeTheHubStartedIsDroppedSilently) {
  // SetUp has already started a hub, so it has to be taken down first to reach the state before
  // the start.
  EndServices();
  NewTracker::TrackMainMenuOpened();
  Standard::TrackPushOpened("a1");
  // Builds the services again with the own logger only, after the two calls. If the trackers had
  // stored the early events, this is where they would appear.
  MakeServices({OwnLogger()}, {}, false);
  // Looks at the complete list instead of NewRecords, because the start mark was taken before the
  // services were rebuilt and no longer applies.
  EXPECT_TRUE(own->LoggedEvents().empty());
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
