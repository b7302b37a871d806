// The activity base: the order of Show, the parameter getters, the FAQ and accept-button hands
// of the inactivity tutorial, the mistake flow and the rewind's timing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace activity_base_tests {

using ResultType = ClassroomActivityResult::ResultType;

// A level-descriptor event that journals its runs.
class JournalDescriptorEvent final : public LevelDescriptorEvent {
 public:
  // Runs are written to the same journal as the probe activity's own hooks, so a test can check
  // where the event falls among them.
  void Invoke(ClassroomActivityBase&) override { ActivityJournal().push_back("Descriptor event"); }
};

// Holds an activity that is built but not yet shown, so a test can set phrases, counters and hint
// times first and then call Show. The descriptor carries a single event, which therefore leaves
// one journal line per run.
class ActivityBaseTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global and outlives a test, so only the first SetUp adds the module and
    // later ones find the type already there.
    if (registry.FindType(typeid(JournalDescriptorEvent)) == nullptr) {
      Base::Reflection::ModuleBuilder m = registry.AddModule(
          {.fullName = "Tests.ClassroomActivityBase", .references = {"Classroom_Game_Assembly"}});
      m.Class<JournalDescriptorEvent>("Tests.ClassroomActivityBase.JournalDescriptorEvent")
          .Base<LevelDescriptorEvent>()
          .DefaultConstructor();
    }
    descriptor = Platform::ScriptableObject::CreateInstance<ClassroomActivityDescriptor>();
    descriptor->_levelDescriptorsEvents.SetItems(
        std::vector<Platform::Ref<Platform::ScriptableObject>>{
            Platform::ScriptableObject::CreateInstance<JournalDescriptorEvent>()});
    activity = MakeActivity<ProbeActivity>();
  }
  // The default record is built anew by DataWith at each call, so one Show can't pass changed data
  // on to the next.
  void Show(ClassroomActivityData data = DataWith()) { activity->Show(screen, descriptor, data); }
  // Steps until the queue is silent; the time it took.
  float StepUntilSilent() {
    float elapsed = 0.0f;
    // The 30 s limit keeps a phrase that never ends from hanging the run; the caller's check on
    // the returned time or on later steps then fails instead. Each Step counts as 1/60 s, so a
    // phrase of 1 s takes about 60 rounds.
    while (!Speaking().empty() && elapsed < 30.0f) {
      Step();
      elapsed += 1.0f / 60.0f;
    }
    return elapsed;
  }
  // The runner's accept and restart after a wrong answer.
  void FailAndRestart() {
    // The pair raises FailureCounter by one. The first call leads to OnFirstFail and the second to
    // OnSecondFail, as long as the probe's answer has not been set to a right one.
    activity->UpdateResult({});
    activity->ResetState(ResultType::Passed);
  }
  // Takes the lines by value, so the journal itself keeps them. With position 0, rfind matches
  // only at the start of a line: the cut "Load" drops "Load Welcome" but leaves "FadeInAll
  // unscaled". An empty cut would drop every line.
  static std::vector<std::string> Without(std::vector<std::string> lines, const std::string& cut) {
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(cut, 0) == 0; }),
                lines.end());
    return lines;
  }
  // The rewind overlay is seen as a child of the effect node, so 1 means it is on and 0 that it is
  // gone.
  std::size_t EffectCount() const {
    return static_cast<std::size_t>(screenView->_additionalEffect->ChildCount());
  }

  Platform::Ref<ClassroomActivityDescriptor> descriptor;
  Platform::Ref<ProbeActivity> activity;
};

// ---- life cycle ------------------------------------------------------------------------------

TEST_F(ActivityBaseTest, ShowRunsItsStepsInOrder) {
  activity->WelcomingPhrase = "Welcome";
  // The object starts inactive, so the journal's "OnShow active" can only come from Show switching
  // it on before its hook runs.
  activity->GameObject()->SetActive(false);
  // Leftovers of an earlier play: Show has to bring the counter back to 0 and the result back to
  // Passed, which the checks below confirm.
  activity->FailureCounter = 2;
  activity->Result().Result = ResultType::Completed;
  Show();
  EXPECT_EQ(ActivityJournal(),
            (std::vector<std::string>{"Activate", "OnShow active", "FadeOutAll unscaled",
                                      "Descriptor event", "ResetStateInternal", "Load Welcome",
                                      "OnTaskExplanationCompleted", "OnFirstPlay"}))
      << "a missing welcome and an empty explanation end at once";
  EXPECT_EQ(activity->FailureCounter, 0);
  EXPECT_EQ(activity->Result().Result, ResultType::Passed);
  EXPECT_EQ(activity->Data().Id, "activity-1");
  EXPECT_EQ(activity->ViewController(), screen);
}

TEST_F(ActivityBaseTest, AShownAgainObjectActivatesAgainButWelcomesOnce) {
  activity->WelcomingPhrase = "Welcome";
  activity->TaskExplanationPhrase = "Explain";
  Show();
  Show();
  EXPECT_EQ(std::count(ActivityJournal().begin(), ActivityJournal().end(), "Activate"), 1)
      << "no second Activate without Hide";
  activity->Hide([] { ActivityJournal().push_back("covered"); });
  // Cleared after Hide, so that the counts below belong to the third Show alone.
  ActivityJournal().clear();
  activity->FailureCounter = 1;
  Show();
  EXPECT_EQ(activity->FailureCounter, 0);
  const auto& journal = ActivityJournal();
  // Hide ended the active state, so this Show activates once more. The welcome was already given
  // and stays out, while the explanation is loaded again.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Activate"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Load Welcome"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Load Explain"), 1);
}

TEST_F(ActivityBaseTest, HideDeactivatesAndCoversTheScreenBeforeItsCallback) {
  Show();
  ActivityJournal().clear();
  activity->Hide([] { ActivityJournal().push_back("covered"); });
  EXPECT_EQ(ActivityJournal(),
            (std::vector<std::string>{"Deactivate", "FadeInAll unscaled", "covered"}));
  // Hide calls the Deactivate hook and covers the screen, but it doesn't switch the game object
  // off.
  EXPECT_TRUE(activity->GameObject()->ActiveSelf());
}

TEST_F(ActivityBaseTest, CloseAndDestroyStopsThePhrasesAndDestroysTheObject) {
  // Two seconds of speech, so the phrase is still running when the activity is closed.
  Phrase("Explain", 2.0f);
  activity->TaskExplanationPhrase = "Explain";
  Show();
  ASSERT_EQ(Speaking(), "Explain");
  // A handle of its own, taken while the activity still exists; it turns false once the object is
  // destroyed.
  const Platform::Ref<Platform::GameObject> object = activity->GameObject();
  activity->CloseAndDestroy();
  EXPECT_EQ(Speaking(), "");
  // The silence is expected at once, but the object is looked at only after a step, which gives
  // the destruction time to take effect.
  Step();
  EXPECT_FALSE(object);
  EXPECT_NE(std::find(ActivityJournal().begin(), ActivityJournal().end(), "OnCloseAndDestroy"),
            ActivityJournal().end());
}

TEST_F(ActivityBaseTest, HandsFromHiddenTemplatesShowWhenAsked) {
  // View templates keep their hands hidden until an activity points with them.
  const auto hiddenTemplate = [](const char* name) {
    // The hidden state is the point of the test: showing a hand must switch its object on and not
    // merely place it.
    Platform::Ref<Platform::GameObject> hand = Platform::GameObject::Create(name);
    hand->SetActive(false);
    return hand;
  };
  activity->_helpHand = hiddenTemplate("Hand");
  activity->_movingHelpHand = hiddenTemplate("MovingHand");
  Show();

  activity->ShowHelpHand(Platform::Vector3(1.0f, 2.0f, 0.0f));
  // Find goes by name, so the hand shown must be a child of the activity and bear its template's
  // name exactly.
  const Platform::Ref<Platform::Transform> hand = activity->Transform()->Find("Hand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->GameObject()->ActiveSelf());
  activity->StopHelpHand();
  EXPECT_FALSE(hand->GameObject()->ActiveSelf());

  activity->StartWaitingMovingHand(Platform::Vector3(0.0f, 0.0f, 0.0f),
                                   Platform::Vector3(3.0f, 0.0f, 0.0f), 0.0f, 1.0f, 1.0f, 1.0f);
  // The moving hand is run over time, so it is checked after a step. Stopping it hides it without
  // one.
  Step();
  const Platform::Ref<Platform::Transform> moving =
      activity->Transform()->Find("MovingHand");
  ASSERT_TRUE(moving);
  EXPECT_TRUE(moving->GameObject()->ActiveSelf());
  activity->StopMovingHand();
  EXPECT_FALSE(moving->GameObject()->ActiveSelf());
}

TEST_F(ActivityBaseTest, AnEmptyExplanationCountsAsCompletedAtOnce) {
  // No step is run between Show and the check, so the explanation has to complete inside Show
  // itself.
  Show();
  EXPECT_NE(
      std::find(ActivityJournal().begin(), ActivityJournal().end(), "OnTaskExplanationCompleted"),
      ActivityJournal().end());
}

// ---- parameters ------------------------------------------------------------------------------

TEST_F(ActivityBaseTest, ParameterGettersReadTextWithTheirDefaults) {
  Show(DataWith({{"spaced", "1, 2, 3"},
                 {"doubled", "1,,2"},
                 {"trailing", "1,2,"},
                 {"UPPER", "7"},
                 {"word", "seven"},
                 {"signed", " -12 "},
                 {"half", "0.5"},
                 {"yes", "TRUE"},
                 {"no", " false "},
                 {"maybe", "yes"}}));
  // Read through a const reference, so the getters must stay callable without changing the
  // activity.
  const ClassroomActivityBase& a = *activity;
  EXPECT_EQ(a.GetPropertyIntArray("spaced"), (std::vector<std::int32_t>{1, 2, 3}));
  // One empty part voids the whole list: "1,,2" gives nothing rather than {1, 2}, and the trailing
  // comma of "1,2," does the same.
  EXPECT_TRUE(a.GetPropertyIntArray("doubled").empty());
  EXPECT_TRUE(a.GetPropertyIntArray("trailing").empty());
  EXPECT_TRUE(a.GetPropertyIntArray("missing").empty());
  EXPECT_EQ(a.GetPropertyInt("upper", 0), 7) << "found under the upper-case name";
  EXPECT_EQ(a.GetProperty("upper", "none"), "7");
  // Text that is no number falls back to the caller's default. The nullable getter below returns
  // nothing instead, which lets a caller tell a bad value from a real 5.
  EXPECT_EQ(a.GetPropertyInt("word", 5), 5);
  EXPECT_EQ(a.GetPropertyIntNullable("word"), std::nullopt);
  // Blanks around the number are dropped and the sign is kept.
  EXPECT_EQ(a.GetPropertyInt("signed", 0), -12);
  EXPECT_EQ(a.GetPropertyInt("missing", 3), 3);
  EXPECT_FLOAT_EQ(a.GetPropertyFloat("half", 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(a.GetPropertyFloat("word", 4.0f), 4.0f);
  // The default is the opposite of the expected value here and on the next line, so the result
  // must come from the text, whatever its case or blanks.
  EXPECT_TRUE(a.GetPropertyBool("yes", false));
  EXPECT_FALSE(a.GetPropertyBool("no", true));
  EXPECT_TRUE(a.GetPropertyBool("maybe", true));
  EXPECT_EQ(a.GetProperty("missing", "fallback"), "fallback");
}

TEST_F(ActivityBaseTest, DecimalParametersReadTheSameWhateverTheDeviceCulture) {
  // Russian writes a decimal comma, so a parser that followed the current culture would not read
  // "0.5" as one half. The scope holds until the test ends.
  const ::Base::CultureScope russian(::Base::CultureInfo::Get("ru-RU"));
  Show(DataWith({{"half", "0.5"}}));
  EXPECT_FLOAT_EQ(activity->GetPropertyFloat("half", 0.0f), 0.5f);
}

// ---- the inactivity tutorial -----------------------------------------------------------------

class TutorialTest : public ActivityBaseTest {
 protected:
  // Leaves the clock at the end of the one-second explanation, and the times in these tests count
  // from there. Their margins of 0.1 s or more absorb the single steps by which the start can
  // differ.
  void SetUp() override {
    ActivityBaseTest::SetUp();
    Phrase("Explain", 1.0f);
    activity->TaskExplanationPhrase = "Explain";
    Show();
    StepUntilSilent();  // the tutorial starts when the explanation has ended
  }
};

TEST_F(TutorialTest, WithoutTapsTheFaqHandShowsEveryFiveSecondsAndNeverHandsOver) {
  StepSeconds(4.9f);
  EXPECT_FALSE(FaqHandShown());
  StepSeconds(0.2f);
  EXPECT_TRUE(FaqHandShown()) << "at 5 s";
  // The clock is now at 6.6 s. The hand was up from 5 to 6.5 s, and the next five seconds count
  // from its hiding, so it returns at 11.5 s; the next check falls at 11.6 s.
  StepSeconds(1.5f);
  EXPECT_FALSE(FaqHandShown()) << "for 1.5 s";
  StepSeconds(5.0f);
  EXPECT_TRUE(FaqHandShown()) << "at 11.5 s";
  // By now 41.6 s have passed without a tap, and time alone must not bring up the accept hand.
  StepSeconds(30.0f);
  EXPECT_FALSE(NextHandShown());
}

TEST_F(TutorialTest, AfterThreeShowingsTheThirdTapHandsOverToTheAcceptHand) {
  // The showings run 5 to 6.5, 11.5 to 13 and 18 to 19.5 s, so at 19.8 s the third has ended
  // before the first tap.
  StepSeconds(19.8f);  // three showings: 5, 11.5 and 18 s
  Tap();
  Tap();
  EXPECT_FALSE(NextHandShown());
  Tap();
  // The ten seconds count from the third tap: the check here is at 9.8 s and the one after the
  // next step at 10.2 s.
  StepSeconds(9.8f);
  EXPECT_FALSE(NextHandShown());
  EXPECT_FALSE(FaqHandShown());
  StepSeconds(0.4f);
  EXPECT_TRUE(NextHandShown()) << "10 s after the third tap";
  // Long enough for three more rounds of 6.5 s, had the FAQ hand still been running.
  StepSeconds(20.0f);
  EXPECT_FALSE(FaqHandShown()) << "the FAQ hand is done";
}

TEST_F(TutorialTest, ATapWhileTheFaqHandShowsHidesItAndCountsTheShowing) {
  // Within the first showing, which lasts from 5 to 6.5 s.
  StepSeconds(5.2f);
  ASSERT_TRUE(FaqHandShown());
  Tap();
  // No step lies between the tap and this check, so the tap itself must hide the hand.
  EXPECT_FALSE(FaqHandShown());
}

TEST_F(ActivityBaseTest, WithoutWelcomeOrExplanationPhrasesTheTutorialStillStarts) {
  activity->WelcomingPhrase = "";
  activity->TaskExplanationPhrase = "";
  Show();
  // With nothing to speak, the five seconds count from Show. A tutorial that began to wait for the
  // explanation's end only after it had passed would wait for good.
  StepSeconds(5.2f);
  EXPECT_TRUE(FaqHandShown()) << "the empty explanation ended before the tutorial waited for it";
}

// ---- mistakes ------------------------------------------------------------------------------

TEST_F(ActivityBaseTest, TheFirstMistakeHintsUnlockedWithTheTutorialBesideIt) {
  activity->WelcomingPhrase = "Welcome";
  Show();
  // Drops the lines of the first play, so the list below starts with the mistake.
  ActivityJournal().clear();
  FailAndRestart();
  EXPECT_EQ(activity->Result().Result, ResultType::Passed);
  EXPECT_EQ(activity->FailureCounter, 1);
  EXPECT_EQ(Without(ActivityJournal(), "Load"),
            (std::vector<std::string>{"UpdateResult", "ResetStateInternal", "OnFirstFail"}))
      << "no welcome or explanation";
  EXPECT_FALSE(ScreenLocked());
  EXPECT_FALSE(activity->IsWorkingOnMistakes);
  StepSeconds(5.2f);
  EXPECT_TRUE(FaqHandShown()) << "the tutorial ran from the restart";
}

TEST_F(ActivityBaseTest, WithTutorialAfterTheHintTheTutorialStartsWhenTheHintEnds) {
  activity->tutorialAfterWorkOnMistakes = true;
  // The hint runs from 0 to 2 s and the tutorial waits for it, so the hand is due at 7 s: not yet
  // at 5.2 s, but up at 7.2 s.
  activity->hintSeconds = 2.0f;
  Show();
  FailAndRestart();
  StepSeconds(5.2f);
  EXPECT_FALSE(FaqHandShown());
  StepSeconds(2.0f);
  EXPECT_TRUE(FaqHandShown()) << "5 s after the hint's end";
}

TEST_F(ActivityBaseTest, TheSecondMistakeLocksTheScreenDuringTheHintAndStartsNoTutorial) {
  Show();
  FailAndRestart();
  FailAndRestart();
  EXPECT_EQ(activity->FailureCounter, 2);
  EXPECT_EQ(ActivityJournal().back(), "OnSecondFail");
  EXPECT_TRUE(ScreenLocked());
  EXPECT_TRUE(activity->IsWorkingOnMistakes);
  // Outlasts the probe's default hint, after which both the lock and the working flag must be
  // released.
  StepSeconds(0.6f);
  EXPECT_EQ(ActivityJournal().back(), "OnSecondFail end");
  EXPECT_FALSE(ScreenLocked());
  EXPECT_FALSE(activity->IsWorkingOnMistakes);
  // The first restart had begun a tutorial of its own, so this also checks that the second mistake
  // ends that one.
  StepSeconds(20.0f);
  EXPECT_FALSE(FaqHandShown());
}

TEST_F(ActivityBaseTest, InsideALockedHintTheWaitForTheRightAnswerUnlocksTheScreenUntilItComes) {
  // The lock must still be on after both rounds below, which take about 1.2 s together, so the
  // hint is made far longer than that.
  activity->hintSeconds = 30.0f;
  Show();
  FailAndRestart();
  FailAndRestart();
  ASSERT_TRUE(ScreenLocked());
  for (const bool withUpdate : {false, true}) {
    // Set back to a wrong answer, because the round before left it Completed and the wait would
    // end at once.
    activity->answer = ResultType::Failed;
    int updates = 0;
    bool ended = false;
    // The lambda captures nothing and gets its state as parameters: the lambda object is gone
    // after this statement, while the coroutine's frame keeps its parameters. The locals they
    // refer to outlive the wait, which ends within the same round.
    activity->StartCoroutine([](ProbeActivity& a, bool update, int& calls,
                                bool& done) -> Platform::Routine {
      Platform::Routine wait = update ? a.WaitingForPlayerCorrectActionRoutine([&calls] { ++calls; })
                                      : a.WaitingForPlayerCorrectActionRoutine();
      co_await std::move(wait);
      done = true;
    }(*activity, withUpdate, updates, ended));
    StepSeconds(0.5f);
    EXPECT_FALSE(ScreenLocked()) << withUpdate;
    EXPECT_FALSE(ended);
    activity->answer = ResultType::Completed;
    StepSeconds(0.1f);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(ScreenLocked()) << "locked again for the rest of the hint";
    // The callback belongs to the overload that takes one and must have run while waiting; in the
    // first round the count stays 0.
    EXPECT_EQ(updates > 0, withUpdate);
  }
}

TEST_F(ActivityBaseTest, ThePhraseSpeakingNowIsKnownByItsIdAlsoWhenItsClipCarriesTheLanguage) {
  Show();
  // The clip's name differs from the id it is stored under, as the name also carries the language.
  service->phrases["Task"] = Platform::AudioClip::Create("Task_english", 1000, 1, 1000);
  Phrase("Plain", 1.0f);
  EXPECT_FALSE(activity->IsCurrentPhrase("Task")) << "nothing started yet";
  ClassroomActivityBase::PlayLocalizedSound("Task");
  Step();
  // Both the bare id and the full clip name match. "Tas" guards against a plain prefix comparison,
  // "Task_2" against ignoring whatever follows the underscore, and the empty id must never match.
  for (const auto& [id, current] : std::vector<std::pair<std::string, bool>>{
           {"Task", true}, {"Task_english", true}, {"Tas", false}, {"Task_2", false}, {"", false}})
    EXPECT_EQ(activity->IsCurrentPhrase(id), current) << id;
  ClassroomActivityBase::PlayLocalizedSound("Plain", {}, false, true);
  Step();
  EXPECT_TRUE(activity->IsCurrentPhrase("Plain"));
  EXPECT_FALSE(activity->IsCurrentPhrase("Task"));
}

TEST_F(ActivityBaseTest, WithoutAMascotTheReactionToTheAnswerIsLoggedAndTheLessonGoesOn) {
  Show();
  for (const bool success : {true, false}) {
    // Both callbacks capture this flag by reference, so the reaction has to finish before the
    // round ends; the step and the check below see to that.
    bool ended = false;
    Platform::Routine reaction =
        success ? activity->AfterCompletedCoroutine({}, [&ended] { ended = true; })
                : activity->AfterFailedCoroutineWithReset({}, [&ended] { ended = true; });
    activity->StartCoroutine(std::move(reaction));
    StepSeconds(0.1f);
    EXPECT_TRUE(ended) << success;
  }
  // One error from each of the two paths, so neither passes silently.
  EXPECT_EQ(CountLog("No mascot to react to the answer.", Platform::LogType::Error), 2);
}

TEST_F(ActivityBaseTest, TheThirdMistakeIsFinalAndArmsTheTutorialVideo) {
  Show();
  FailAndRestart();
  FailAndRestart();
  // Two mistakes are still open to another try, and the video action stays unset until the third.
  EXPECT_FALSE(activity->CanBeFailedComplete());
  EXPECT_FALSE(screen->OnPlayTutorialVideoAction);
  // No ResetState follows, because the checks concern the state between the final answer and any
  // restart.
  activity->UpdateResult({});
  EXPECT_EQ(activity->Result().Result, ResultType::Failed);
  EXPECT_TRUE(activity->CanBeFailedComplete());
  // Ends the test here if the action is unset, since the next line calls it.
  ASSERT_TRUE(screen->OnPlayTutorialVideoAction);
  screen->OnPlayTutorialVideoAction();
  ASSERT_EQ(service->tutorialVideos.size(), 1u);
  EXPECT_EQ(service->tutorialVideos[0], activity);
}

TEST_F(ActivityBaseTest, WithoutWorkOnMistakesARestartStartsAfresh) {
  // With this refused, the restart after a mistake must clear the counter and journal OnFirstPlay,
  // where it would otherwise take the OnFirstFail path.
  service->canStartWorkOnMistakes = false;
  Show();
  activity->UpdateResult({});
  ActivityJournal().clear();
  activity->ResetState(ResultType::Passed);
  EXPECT_EQ(activity->FailureCounter, 0);
  EXPECT_EQ(ActivityJournal().back(), "OnFirstPlay");
}

TEST_F(ActivityBaseTest, TheRewindShowsItsOverlayResetsTheSceneAndEndsOnTime) {
  Phrase("classroom_nowTryToSolveItYourself", 1.0f);
  Show();
  bool ended = false;
  // As in the waiting test, the state goes in as parameters and not as captures, because the
  // coroutine outlives the lambda object.
  activity->StartCoroutine([](ProbeActivity& a, bool& done) -> Platform::Routine {
    Platform::Routine rewind = a.TryWithoutMeAndRewind(a.DuringRewindRoutine());
    co_await std::move(rewind);
    done = true;
  }(*activity, ended));
  // The rewind's clock starts when the phrase ends, so everything below counts from here.
  const float spoken = StepUntilSilent();
  EXPECT_NEAR(spoken, 1.0f, 0.05f);
  ActivityJournal().clear();
  // The checks fall just before and just after each event: 0.33 and 0.45 s around the overlay's
  // start, 1.35 and 1.45 s around the reset, 2.85 and 2.95 s around the overlay's end, 3.15 and
  // 3.25 s around the finish.
  StepSeconds(0.33f);
  EXPECT_EQ(EffectCount(), 0u);
  StepSeconds(0.12f);
  EXPECT_EQ(EffectCount(), 1u) << "overlay on at 0.4 s";
  StepSeconds(0.9f);
  EXPECT_TRUE(ActivityJournal().empty());
  StepSeconds(0.1f);
  EXPECT_EQ(ActivityJournal(), (std::vector<std::string>{"ResetStateInternal"}))
      << "reset at 1.4 s";
  StepSeconds(1.4f);
  EXPECT_EQ(EffectCount(), 1u);
  StepSeconds(0.1f);
  EXPECT_EQ(EffectCount(), 0u) << "overlay off at 2.9 s";
  StepSeconds(0.2f);
  EXPECT_FALSE(ended);
  StepSeconds(0.1f);
  EXPECT_TRUE(ended) << "ends at 3.2 s";
}

}  // namespace activity_base_tests
}  // namespace Velmoor::App::Classroom::Testing
