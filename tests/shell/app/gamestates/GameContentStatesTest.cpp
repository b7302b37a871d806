// The game content states on the sample module: a visit's steps in order, leaving for the menu,
// the server-save rule against the loopback backend (the weekly start-up upload included), the
// bundles of a visit, the debug group's level switches and the game's main controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/TimeSpan.h"
#include "framework/core/services/IService.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugControlGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/gamestates/GameControllerBase.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/backend/remote/LoadingRemoteDataContext.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/gamestates/GameKitFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Quarn::Service::IService;
using Strings = std::vector<std::string>;

// An empty behaviour, needed only as an object that can run a coroutine: the weekly upload test
// starts ApplySaves on it.
class StartUpRunner final : public Platform::MonoBehaviour {};
// Declared ahead because the informer's base takes the controller type and the controller's base
// takes the informer type.
class SampleController;
class SampleInformer final : public MonoControllerInformerBase<SampleController> {};
class SampleController final
    : public GameControllerBase<SampleInformer, SampleController, SampleState, SampleContent> {
 public:
  using GameControllerBase::GameControllerBase;
};

class GameContentStatesTest : public GameKitTest {
 protected:
  std::shared_ptr<FunvaleAccount> Account() const { return IService::Get<FunvaleAccount>(); }
  // Works on the account service, so it has to follow Start. The tests call it before Visit,
  // because the debug group is set up while the visit starts.
  void MakeTester() {
    Account()->AddUserTag(Rarerar::Account::UserTags::internal_tester);
    Account()->UpdateInternalTesterState();
  }
  // Steps until the uploads reach `count` (a few seconds at most).
  bool UploadsReach(std::size_t count) {
    // Compares with >= because several uploads may arrive within the frames of one step.
    return StepUntil([&] { return Uploads().size() >= count; });
  }
  // Enough frames for an upload to have gone, had it been sent.
  void Settle() {
    // Nothing signals that an upload was not sent, so the tests that expect none let these frames
    // pass and then look at the list.
    for (int frame = 0; frame < 40; ++frame) Step();
  }
  // A visit that saved `text` and whose upload the server refused; the uploads so far (none when
  // the upload did not even go).
  std::size_t FailAnUpload(const std::string& text) {
    // The 500 becomes the scripted answer to the POST of user 77's properties, so the upload is
    // received and counted but never accepted.
    Start({.shipped = {"sample-content"}}, 500);
    const auto state = Visit();
    if (!state) return 0;
    state->Save()->SetText(text);
    // The flush is what marks the visit as having a new save; setting the text alone would not be
    // the event the state listens for.
    state->Save()->FlushBuffers();
    Leave();
    if (!UploadsReach(1)) return 0;
    // Gives any repeat of the refused upload time to arrive before the count is taken. The callers
    // wait for one more than this count, so a late repeat must not be mistaken for their new
    // upload.
    Settle();
    // Zero is the value before any upload succeeded, so the save still counts as different from
    // the server's.
    EXPECT_EQ(Account()->ServerSaves.GetServerSaveHash(*Content()), 0) << "the hash stays";
    return Uploads().size();
  }
};

TEST_F(GameContentStatesTest, FromTheMenuAVisitRunsItsStepsInOrderAndExitReturnsToANewMenu) {
  Start({.shipped = {"sample-content"}});
  // The menu's music and the close sound, with something to play.
  const auto sounds = AppContext::UI()->Informer();
  // 441000 samples at 44100 a second make a ten-second mono clip. It outlasts the 3.5 seconds
  // stepped below, so the music cannot have stopped merely by reaching its end.
  const auto tone = Platform::AudioClip::Create("tone", 44100 * 10, 1, 44100);
  sounds->BackgroundSound()->SetClip(tone);
  sounds->CloseSound()->SetClip(tone);
  // The visit has to start from a running menu, or there would be no menu music to fade out.
  AppContext::SM()->ScheduleState(std::make_shared<MainMenu::MenuState>(), true);
  Step();
  ASSERT_TRUE(std::dynamic_pointer_cast<MainMenu::MenuState>(Current()));
  sounds->BackgroundSound()->SetVolume(1);
  sounds->BackgroundSound()->Play();
  const auto state = Visit();
  ASSERT_TRUE(state);
  // The subscription is held until the end of the test. The zero count in the last check therefore
  // comes from the state dropping its subscribers, not from this handle going away.
  auto listener = state->AllPremiumLoaded().Subscribe([] {});
  // The ordinary start and the bundles fall between "start" and "module start" because the base's
  // OnStart runs between those two entries. No "debug menu" appears, since this account is not a
  // tester.
  EXPECT_EQ(SampleState::Journal(),
            (Strings{"start", "ordinary start: landscape, time set, language " + state->Language,
                     "bundles", "module start: landscape, uncovered", "active"}));
  // Exact equality is possible because the fixture overrides the clock, which moves only when a
  // test advances it.
  EXPECT_EQ(state->StartTime, Base::DateTime::Now());
  EXPECT_TRUE(state->ContentBundle) << "the content's own bundle is loaded";
  EXPECT_EQ(SampleState::Instance(), state.get());
  StepSeconds(3.5f);
  EXPECT_FALSE(sounds->BackgroundSound()->IsPlaying()) << "the menu music faded out";

  // Checked before Exit so that the sound found playing afterwards can only have been started by
  // it.
  EXPECT_FALSE(sounds->CloseSound()->IsPlaying());
  state->Exit();
  EXPECT_TRUE(sounds->CloseSound()->IsPlaying());
  EXPECT_TRUE(StepUntil(
      [&] { return std::dynamic_pointer_cast<MainMenu::MenuState>(Current()) != nullptr; }));
  EXPECT_EQ(SampleState::Journal().back(), "stop");
  EXPECT_EQ(AppContext::PreviousContentState, std::dynamic_pointer_cast<IContentState>(state));
  // The test still owns the stopped state and its save, so it can flush once more and see whether
  // the state still reacts.
  state->Save()->FlushBuffers();
  EXPECT_FALSE(state->HasNewSaveForServer) << "the flush handler went with the visit";
  EXPECT_EQ(state->AllPremiumLoaded().SubscriberCount(), 0u);
}

TEST_F(GameContentStatesTest, InternalTestersGetTheDebugGroupWhichGoesOnStop) {
  Start({.shipped = {"sample-content"}});
  MakeTester();
  const auto state = Visit();
  ASSERT_TRUE(state);
  EXPECT_EQ(SampleState::Journal().back(), "active");
  // The entry just before "active" shows that the group is built after the module's own start has
  // finished and before the base's OnActive returns.
  EXPECT_EQ(SampleState::Journal()[SampleState::Journal().size() - 2], "debug menu");
  ASSERT_TRUE(state->ContentDebugMenuGroup());
  EXPECT_EQ(state->ContentDebugMenuGroup()->GroupName(), "Sample");
  Leave();
  // The test still holds the state, so the group was disposed by the stop and not by the state's
  // destruction.
  EXPECT_TRUE(state->ContentDebugMenuGroup()->IsDisposed());
}

TEST_F(GameContentStatesTest, ALearningPlanVisitRunsItsHookTwiceAndIsNotRecordedAsPrevious) {
  Start({.shipped = {"sample-content"}});
  MakeTester();
  const auto state = Visit(LaunchMode::LearningPlan);
  ASSERT_TRUE(state);
  // Counts the entries instead of comparing the whole journal, because only the number of hook
  // calls matters here: two within a single visit.
  EXPECT_EQ(std::count(SampleState::Journal().begin(), SampleState::Journal().end(),
                       "learning-plan start"),
            2);
  EXPECT_FALSE(state->ContentDebugMenuGroup()) << "no debug group in the learning plan";
  Leave();
  // SetUp cleared this static, so null means that the visit left nothing behind.
  EXPECT_EQ(AppContext::PreviousContentState, nullptr);
}

// ---- the server save ---------------------------------------------------------------------

struct SaveCase {
  const char* name;
  bool disabled;
  // Seconds a visit must last before an unflushed save is considered. With -1 the length of the
  // visit does not count and only a flush makes the save due.
  float trigger;
  bool flush;
  // How far the overridden clock is moved between the start of the visit and its end.
  int seconds;
  bool hashRecorded;  // the server's hash is the save's own
  bool sent;
};

class ServerSaveRuleTest : public GameContentStatesTest,
                           public ::testing::WithParamInterface<SaveCase> {};

// A flush during the visit makes the save due, and so does a visit that reaches the trigger time
// while the server's hash differs from the save's. A disabled server save overrules both.
TEST_P(ServerSaveRuleTest, TheSaveGoesUpOnlyWhenDue) {
  const SaveCase& c = GetParam();
  Start({.shipped = {"sample-content"}});
  // Needs the account service from Start, and must come before the visit so that the rule sees
  // these settings.
  SetServerSave(c.disabled, c.trigger);
  // The save changed outside the visit.
  Content()->Controller()->SetText("level 4");
  // This flush happens before the visit has its handler in place, so the visit can notice the
  // change only by comparing hashes.
  Content()->Controller()->FlushBuffers();
  // Makes the server appear to hold exactly this save. Without it the recorded hash differs from
  // the one of "level 4".
  if (c.hashRecorded)
    Account()->ServerSaves.SetServerSaveHash(*Content(),
                                             Content()->GetSaveContainer()->GetSaveHash());
  const auto state = Visit();
  ASSERT_TRUE(state);
  if (c.flush) {
    state->Save()->SetText("level 5");
    state->Save()->FlushBuffers();
  }
  // No real waiting: against a trigger of 30, advancing by 31 gives a long visit and by 29 a short
  // one.
  clock.Advance(Base::TimeSpan::FromSeconds(c.seconds));
  Leave();
  if (c.sent) {
    ASSERT_TRUE(UploadsReach(1));
    EXPECT_NE(Uploads()[0].find("Save_Sample"), std::string::npos) << Uploads()[0];
  } else {
    Settle();
    EXPECT_TRUE(Uploads().empty());
  }
}

// The rows differ in one condition at a time where they can. LongVisitOtherHash (31 of 30 seconds,
// hash not recorded) is sent; recording the hash or shortening the visit to 29 seconds stops it.
// DefaultWithFlush is sent after one second, and the same visit with the server save disabled is
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerSaveRuleTest,
    ::testing::Values(SaveCase{"DefaultWithoutFlush", false, -1, false, 31, false, false},
                      SaveCase{"DefaultWithFlush", false, -1, true, 1, false, true},
                      SaveCase{"LongVisitSameHash", false, 30, false, 31, true, false},
                      SaveCase{"LongVisitOtherHash", false, 30, false, 31, false, true},
                      SaveCase{"ShortVisitOtherHash", false, 30, false, 29, false, false},
                      SaveCase{"DisabledWithFlush", true, -1, true, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameContentStatesTest, AFailedUploadKeepsTheHashSoTheNextFlushedVisitSendsAgain) {
  const std::size_t failed = FailAnUpload("level 2");
  ASSERT_GT(failed, 0u);
  const auto state = Visit();
  ASSERT_TRUE(state);
  // The text stays "level 2". A flush of an unchanged save is enough, because the refused upload
  // never recorded its hash.
  state->Save()->FlushBuffers();
  Leave();
  // Only the sending is checked, so one upload beyond the earlier count is enough whatever the
  // server answers.
  EXPECT_TRUE(UploadsReach(failed + 1));
}

TEST_F(GameContentStatesTest, AfterAFailedUploadTheWeeklyStartUpUploadSendsTheSaveAgain) {
  const std::size_t failed = FailAnUpload("level 3");
  ASSERT_GT(failed, 0u);

  // The next start-up, a week after the last upload of every save.
  server.Script("POST", kProperties, {Platform::Testing::ScriptedReply::Answer(200, "{}")});
  // Eight days back is more than a week, which makes the start-up upload due.
  Account()->CustomPropertiesLastServerTime().SetValue(Base::DateTime::UtcNow().AddDays(-8));
  const auto remote = IService::Get<FunvaleRemoteService>();
  auto context = std::make_shared<Rarerar::Remote::LoadingRemoteDataContext>();
  // No visit takes part here: ApplySaves alone has to find the save and send it, driven frame by
  // frame as a coroutine.
  CreateWith<StartUpRunner>("Start-up")->StartCoroutine(remote->ApplySaves(context));
  ASSERT_TRUE(UploadsReach(failed + 1));
  // The last body must carry the text of the refused visit, which shows that the current save was
  // sent and not an older one.
  EXPECT_NE(Uploads().back().find("level 3"), std::string::npos) << Uploads().back();
  // The property was set eight days back, so it can equal the present only if the accepted upload
  // wrote it. The standing clock makes the comparison exact.
  EXPECT_TRUE(StepUntil([&] {
    return Account()->CustomPropertiesLastServerTime().Value() == Base::DateTime::UtcNow();
  }));
}

// ---- bundles -------------------------------------------------------------------------------

TEST_F(GameContentStatesTest, AdditionalBundlesOnTheDeviceAreLoadedAtOnceWithoutAnEvent) {
  Start({.shipped = {"sample-content", "sample-extra-a", "sample-extra-b"},
         .additional = {"sample-extra-a", "sample-extra-b"}});
  // Started directly and not through Visit, which steps frames until the state runs. The
  // subscription below has to be in place before the first of them.
  AppContext::StartContent(Content(), LaunchMode::GameIcon);
  // The instance is already there before a frame has passed, which is what makes the early
  // subscription possible.
  ASSERT_NE(SampleState::Instance(), nullptr);
  int raised = 0;
  auto counted = SampleState::Instance()->AllPremiumLoaded().Subscribe([&] { ++raised; });
  Step();
  ASSERT_TRUE(std::dynamic_pointer_cast<SampleState>(Current()));
  EXPECT_TRUE(SampleState::Instance()->IsAllPremiumLoaded);
  // The listener was there from the beginning, so zero means that no event was raised, not that it
  // was missed.
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(Manager()->GetEntry("sample-extra-b")->IsLoaded());
}

// The language bundles are content bundles without a level header, which the game's own
// bundle pass leaves alone: only the expanded names load them.
TEST_F(GameContentStatesTest, AdditionalBundleNamesTakeTheContentLanguageAndPatterns) {
  // "sample-content-extra-{il}" becomes "sample-content-extra-english" for the content's language,
  // and "sample-level-*" matches "sample-level-1" on the device as well as "sample-level-2" on the
  // server.
  Start({.shipped = {"sample-content", "sample-content-extra-english",
                     "sample-content-extra-french", "sample-level-1"},
         .served = {"sample-level-2"},
         .additional = {"sample-content-extra-{il}", "sample-level-*"}});
  const auto state = Visit();
  ASSERT_TRUE(state);
  // One match has to be downloaded, so the flag turns true only some frames after the visit has
  // begun.
  ASSERT_TRUE(StepUntil([&] { return state->IsAllPremiumLoaded; }));
  for (const char* name : {"sample-content-extra-english", "sample-level-1", "sample-level-2"})
    EXPECT_TRUE(Manager()->GetEntry(name)->IsLoaded()) << name;
  // The French bundle is on the device too, so only the language keeps it from being loaded.
  EXPECT_FALSE(Manager()->GetEntry("sample-content-extra-french")->IsLoaded());
}

TEST_F(GameContentStatesTest, TwoDownloadingBundlesRaiseOneEventAfterTheSecond) {
  Start({.shipped = {"sample-content"},
         .served = {"sample-extra-a", "sample-extra-b"},
         .additional = {"sample-extra-a", "sample-extra-b"}});
  const auto state = Visit();
  ASSERT_TRUE(state);
  // The visit becomes the current state without waiting for the additional downloads.
  EXPECT_FALSE(state->IsAllPremiumLoaded);
  int raised = 0;
  bool bothThere = false;
  auto counted = state->AllPremiumLoaded().Subscribe([&] {
    ++raised;
    // Looked up inside the handler, because after the wait both bundles would be loaded whenever
    // the event had come.
    bothThere = Manager()->GetEntry("sample-extra-a")->IsLoaded() &&
                Manager()->GetEntry("sample-extra-b")->IsLoaded();
  });
  ASSERT_TRUE(StepUntil([&] { return state->IsAllPremiumLoaded; }));
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(bothThere);
  // The visit is still running here, so the handler is removed once the last bundle is there and
  // not only at the stop.
  EXPECT_EQ(Manager()->OnBundleDownloadCompleted().SubscriberCount(), 0u) << "the handler is gone";
}

TEST_F(GameContentStatesTest, CachedVoiceOversGoToLocaleAudioFullThenBasic) {
  Start({.shipped = {"sample-content", "sample-voice-full-english", "sample-voice-basic-english"},
         .requiresLocalization = true});
  const auto state = Visit();
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->AllLocalizedBundlesLoaded);
  // A single call with the full bundle first: the journal line keeps the order of the entries, so
  // swapped bundles would fail here.
  EXPECT_EQ(audio->Calls, (Strings{"pair: sample-voice-full-english sample-voice-basic-english"}));
}

TEST_F(GameContentStatesTest,
       AMissingFullVoiceOverStartsOnTheBasicOneWhenBackgroundLoadingIsAllowed) {
  Start({.shipped = {"sample-content", "sample-voice-basic-english"},
         .served = {"sample-voice-full-english"},
         .requiresLocalization = true,
         .allowBackground = true});
  const auto state = Visit();
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->AllLocalizedBundlesLoaded);
  // With the full bundle still on its way, the service first gets the basic one alone.
  EXPECT_EQ(audio->Calls, (Strings{"single: sample-voice-basic-english"}));
  int raised = 0;
  auto counted = state->LocalizedBundlesLoaded().Subscribe([&] { ++raised; });
  ASSERT_TRUE(StepUntil([&] { return state->AllLocalizedBundlesLoaded; }));
  EXPECT_EQ(raised, 1);
  // The first call stays in the list, and the finished download adds a second one that hands over
  // both bundles.
  EXPECT_EQ(audio->Calls, (Strings{"single: sample-voice-basic-english",
                                   "pair: sample-voice-full-english sample-voice-basic-english"}));
}

TEST_F(GameContentStatesTest, AMissingContentBundleIsLoggedAndThePlayGoesOn) {
  // Ships no sample bundle at all, while the content's description still names "sample-content".
  Start({});
  const auto state = Visit();
  ASSERT_TRUE(state);
  EXPECT_TRUE(ExpectLog("Content bundle sample-content is null!"));
  EXPECT_FALSE(state->ContentBundle);
  // No additional names are set, so there is nothing to wait for and the flag is true despite the
  // missing content bundle.
  EXPECT_TRUE(state->IsAllPremiumLoaded);
}

// ---- the debug group's level switches ----------------------------------------------------

TEST_F(GameContentStatesTest, LevelSwitchesShowColouredFlagsAndCompleteAll) {
  Start({.shipped = {"sample-content"}});
  MakeTester();
  const auto state = Visit();
  ASSERT_TRUE(state && state->ContentDebugMenuGroup());
  std::vector<Platform::Ref<SelectableLevel>> levels;
  for (const char* name : {"One", "Two"}) {
    auto level = Platform::ScriptableObject::CreateInstance<SelectableLevel>();
    // The analytics name is the key in the map below and the first line of the level's button.
    level->_analyticsName = name;
    levels.push_back(level);
  }
  // Looking up an unknown name inserts false, so both levels begin as not completed without being
  // filled in.
  std::map<std::string, bool> completed;
  int completeAll = 0;
  // The group keeps no progress of its own in this test: it reads through the first callback,
  // writes through the second and reports "Complete All" through the third.
  state->CreateDebugMenu<SelectableLevel>(
      levels, state->Save(),
      [&](const SelectableLevel& level) { return completed[level.AnalyticsName()]; },
      [&](const SelectableLevel& level, bool value) { completed[level.AnalyticsName()] = value; },
      [&] { ++completeAll; });
  const auto menu = IService::Get<DebugMenuController>();
  // The group's buttons in order: "Complete All", then one per level.
  ASSERT_TRUE(menu->Groups().count("Sample"));
  std::vector<std::shared_ptr<DebugButtonController>> buttons;
  // The group may hold controls other than buttons; the cast skips them, so the indexes below
  // count buttons only.
  for (const auto& control : menu->Groups().at("Sample")->Controls)
    if (auto button = std::dynamic_pointer_cast<DebugButtonController>(control))
      buttons.push_back(button);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->Text->Value(), "Complete All");
  EXPECT_EQ(buttons[1]->Text->Value(), "One\n<color=#FF0000>False</color>");
  // The click writes the opposite value through the setter and refreshes the label, from a red
  // False to a green True.
  buttons[1]->HandleButtonClick();
  EXPECT_EQ(buttons[1]->Text->Value(), "One\n<color=#00FF00>True</color>");
  EXPECT_EQ(buttons[2]->Text->Value(), "Two\n<color=#FF0000>False</color>");
  buttons[0]->HandleButtonClick();
  EXPECT_EQ(completeAll, 1);
  // The third callback only counts, so this True was written by the group itself through the
  // setter for each level.
  EXPECT_EQ(buttons[2]->Text->Value(), "Two\n<color=#00FF00>True</color>");
}

// ---- the game's main controller ----------------------------------------------------------

TEST_F(GameContentStatesTest, TheMainControllerReachesTheVisitThroughItsStateWhileItLives) {
  // Added before Start, which loads the entry scene, so that the service is already there when the
  // controller asks for it.
  const auto actions = std::make_shared<Rarerar::ScheduledActions::ScheduledActionsService>();
  PermanentServicesCreator::Add(actions);
  Start({.shipped = {"sample-content"}});
  // Built by hand and not through Visit, because the state machine would also hold a running state
  // and the reset below could not end it.
  auto state = std::make_shared<SampleState>();
  state->Init(Content());
  const auto informer = CreateObject("Game", {}, true)->AddComponent<SampleInformer>();
  auto controller = std::make_shared<SampleController>(informer, state);
  controller->Initialize();
  EXPECT_EQ(informer->Controller(), controller) << "the view is bound to its controller";
  EXPECT_EQ(controller->GameContent(), Content());
  EXPECT_EQ(controller->Account(), Account());
  EXPECT_EQ(controller->UI(), AppContext::UI());
  EXPECT_EQ(controller->ScheduledActionsService(), actions);
  EXPECT_EQ(state->Account(), Account());

  // Gives up the test's reference, the one keeping the state alive. The content and the account
  // are reached through the state, so they become null with it.
  state.reset();
  EXPECT_FALSE(controller->GameState()) << "the view does not keep the visit alive";
  EXPECT_FALSE(controller->GameContent());
  EXPECT_EQ(controller->Account(), nullptr);
}

}  // namespace
}  // namespace Velmoor::App::Testing
