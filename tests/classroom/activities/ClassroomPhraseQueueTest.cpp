// The shared phrase queue: one phrase at a time, later requests in order, repeats dropped,
// interrupts cut, the stop fades and drops completions, and the success and failure phrases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using PhraseBase = ClassroomActivityBase;

// Three one-second phrases are ready for each test, and ends records completion callbacks in the
// order they run. Comparing it with what Speaking reports shows both which phrase was heard and
// whose end was dropped.
class PhraseQueueTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    Phrase("A", 1.0f);
    Phrase("B", 1.0f);
    Phrase("C", 1.0f);
  }
  // The name is captured by value because the callback runs long after the argument is gone. It
  // also captures this, so it must not run after the fixture is destroyed.
  PhraseCallback Ends(std::string name) {
    return [this, name] { ends.push_back(name); };
  }
  // Which phrase speaks after each of these moments (seconds from now).
  std::vector<std::string> SpeakingAt(const std::vector<float>& moments) {
    std::vector<std::string> heard;
    float elapsed = 0.0f;
    for (float at : moments) {
      // Moments must ascend, since each step covers only the difference from the one before: {0.5,
      // 1.5, 2.5} steps 0.5, 1.0 and 1.0 seconds.
      StepSeconds(at - elapsed);
      elapsed = at;
      heard.push_back(Speaking());
    }
    return heard;
  }
  std::vector<std::string> ends;
};

TEST_F(PhraseQueueTest, LaterRequestsPlayInOrderEachAfterTheEndOfTheOneBefore) {
  PhraseBase::PlayLocalizedSound("A", Ends("A"));
  PhraseBase::PlayLocalizedSound("B", [this] {
    ends.push_back("B");
    EXPECT_EQ(Speaking(), "") << "B's end runs before C starts";
  });
  PhraseBase::PlayLocalizedSound("C", Ends("C"));
  EXPECT_EQ(Speaking(), "A");
  // The phrases fill seconds 0 to 1, 1 to 2 and 2 to 3. Sampling at the half seconds keeps a frame
  // of delay at a handover from changing the answer.
  EXPECT_EQ(SpeakingAt({0.5f, 1.5f, 2.5f, 3.5f}), (std::vector<std::string>{"A", "B", "C", ""}));
  EXPECT_EQ(ends, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(PhraseQueueTest, ARepeatOfThePlayingPhraseIsDroppedWithoutItsCallback) {
  // The second request for A is accepted only in the case with repeat set, which therefore sees
  // two ends. The interrupt flag alone does not restart a phrase that is already speaking.
  struct Case {
    const char* name;
    bool interrupt;
    bool repeat;
    std::vector<std::string> expectedEnds;
  };
  const std::vector<Case> cases = {
      {"queued", false, false, {"A"}},
      {"interrupting", true, false, {"A"}},
      {"repeat", false, true, {"A", "A again"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ends.clear();
    PhraseBase::PlayLocalizedSound("A", Ends("A"));
    Step();
    PhraseBase::PlayLocalizedSound("A", Ends("A again"), false, c.interrupt, c.repeat);
    // Long enough for A to play twice, so an accepted copy would show its end, and each case
    // leaves silence for the next.
    StepSeconds(2.5f);
    EXPECT_EQ(ends, c.expectedEnds);
    EXPECT_EQ(Speaking(), "");
  }
}

TEST_F(PhraseQueueTest, AWaitingPairIsQueuedOnceButDifferentCallbacksQueueTwice) {
  // One callback object is passed twice because a waiting request is matched on phrase and
  // callback together. The second half differs in the callback alone, and both requests survive.
  const PhraseCallback sameEnd = Ends("B");
  PhraseBase::PlayLocalizedSound("A");
  PhraseBase::PlayLocalizedSound("B", sameEnd);
  PhraseBase::PlayLocalizedSound("B", sameEnd);
  // A and two plays of B would take three seconds, so a duplicate B would have ended by now.
  StepSeconds(3.5f);
  EXPECT_EQ(ends, (std::vector<std::string>{"B"}));

  ends.clear();
  PhraseBase::PlayLocalizedSound("A");
  PhraseBase::PlayLocalizedSound("B", Ends("B1"));
  PhraseBase::PlayLocalizedSound("B", Ends("B2"));
  StepSeconds(3.5f);
  EXPECT_EQ(ends, (std::vector<std::string>{"B1", "B2"}));
}

TEST_F(PhraseQueueTest, AnInterruptCutsThePhraseAndDropsTheWaitingOnesSilently) {
  Phrase("D", 1.0f);
  PhraseBase::PlayLocalizedSound("A", Ends("A"));
  PhraseBase::PlayLocalizedSound("B", Ends("B"));
  PhraseBase::PlayLocalizedSound("C", Ends("C"));
  Step();
  PhraseBase::PlayLocalizedSound("D", Ends("D"), false, true);
  // No step lies between the request and this check: the interrupting phrase takes over within the
  // call.
  EXPECT_EQ(Speaking(), "D");
  StepSeconds(3.0f);
  EXPECT_EQ(ends, (std::vector<std::string>{"D"}));
}

TEST_F(PhraseQueueTest, StopFadesThePhraseOutWithoutCompletionsAndDropsTheQueue) {
  PhraseBase::PlayLocalizedSound("A", Ends("A"));
  PhraseBase::PlayLocalizedSound("B", Ends("B"));
  Step();
  // The handle is taken before the stop. Afterwards the current info reports nothing playing,
  // while this handle still shows the fade, which ends between 0.5 and 0.8 seconds.
  const auto playing = PhraseBase::CurrentAudioInfo();
  PhraseBase::StopPlayingAllPhrases();
  EXPECT_FALSE(PhraseBase::CurrentAudioInfoIsPlaying());
  StepSeconds(0.5f);
  EXPECT_TRUE(playing.IsPlaying()) << "still fading";
  StepSeconds(0.3f);
  EXPECT_FALSE(playing.IsPlaying());
  StepSeconds(2.0f);
  EXPECT_TRUE(ends.empty());
}

TEST_F(PhraseQueueTest, AMissingOrEmptyPhraseEndsAtOnce) {
  PhraseBase::PlayLocalizedSound("", Ends("empty"));
  PhraseBase::PlayLocalizedSound("Unknown", Ends("unknown"));
  // Nothing is stepped first, so both callbacks have run inside the calls themselves. A caller
  // must expect its callback before PlayLocalizedSound returns.
  EXPECT_EQ(ends, (std::vector<std::string>{"empty", "unknown"}));
}

TEST_F(PhraseQueueTest, AQueueStartedWhileAChainedPhrasePlaysRunsOneChainOnly) {
  // B is started by the chain; C and D are asked for while B speaks: one at a time after it.
  Phrase("D", 1.0f);
  PhraseBase::PlayLocalizedSound("A");
  PhraseBase::PlayLocalizedSound("B", Ends("B"));
  StepSeconds(1.5f);
  ASSERT_EQ(Speaking(), "B");
  PhraseBase::PlayLocalizedSound("C", Ends("C"));
  PhraseBase::PlayLocalizedSound("D", Ends("D"));
  // B has half a second left here, so C speaks from about 0.5 to 1.5 and D from 1.5 to 2.5. A
  // second chain would start D too early.
  EXPECT_EQ(SpeakingAt({1.0f, 2.0f, 3.0f}), (std::vector<std::string>{"C", "D", ""}));
  EXPECT_EQ(ends, (std::vector<std::string>{"B", "C", "D"}));
}

TEST_F(PhraseQueueTest, ARoutineOnADroppedRepeatEndsWithThePlayingCopy) {
  const auto activity = MakeActivity<ProbeActivity>();
  bool done = false;
  PhraseBase::PlayLocalizedSound("A");
  Step();
  // The lambda captures nothing and takes its state as parameters, because a coroutine would
  // outlive the captures of a temporary lambda. The references are kept in the coroutine, so
  // activity and done must outlast it.
  activity->StartCoroutine([](ProbeActivity& a, bool& finished) -> Platform::Routine {
    Platform::Routine phrase = a.PlayLocalizedSoundRoutine("A");
    co_await std::move(phrase);
    finished = true;
  }(*activity, done));
  StepSeconds(0.5f);
  EXPECT_FALSE(done);
  // About 1.2 seconds after A began, past its one-second length: the wait follows the copy already
  // playing, though the request itself was dropped.
  StepSeconds(0.7f);
  EXPECT_TRUE(done);
}

// ---- the success and failure phrases --------------------------------------------------------

class ResultPhraseTest : public PhraseQueueTest {
 protected:
  // CompletedPhrase stays unset here, so a test that needs one sets it before asking for the
  // result phrase.
  void SetUp() override {
    PhraseQueueTest::SetUp();
    Phrase("Done", 1.0f);
    Phrase("Bye", 1.0f);
    Phrase("Oops", 1.0f);
    activity = MakeActivity<ProbeActivity>();
    activity->GoodbyePhraseSuccess = "Bye";
    activity->GoodbyePhraseFail = "Oops";
  }
  Platform::Ref<ProbeActivity> activity;
};

TEST_F(ResultPhraseTest, WithoutACompletedPhraseOnlyTheGoodbyePlays) {
  activity->PlayResultPhrase(ClassroomActivityResult::ResultType::Completed);
  Step(2);
  EXPECT_EQ(Speaking(), "Bye");
}

TEST_F(ResultPhraseTest, TheCompletedPhraseWaitsItsDelayAndTheGoodbyeFollowsAfterAPause) {
  activity->CompletedPhrase = "Done";
  activity->CompletedPhraseDelay = 1.5f;
  activity->PlayResultPhrase(ClassroomActivityResult::ResultType::Completed);
  // With the 1.5 second delay, Done speaks from about 1.5 to 2.5. The silence at 2.7 and Bye at
  // 3.0 place the pause between 0.2 and 0.5 seconds.
  EXPECT_EQ(SpeakingAt({1.4f, 1.6f, 2.7f, 3.0f}),
            (std::vector<std::string>{"", "Done", "", "Bye"}));
}

TEST_F(ResultPhraseTest, ACompletedPhraseWithoutDelayQueuesBehindTheFadingOne) {
  activity->CompletedPhrase = "Done";
  PhraseBase::PlayLocalizedSound("A", Ends("A"));
  Step();
  activity->PlayResultPhrase(ClassroomActivityResult::ResultType::Completed);
  // A is still fading at 0.5 and Done has started by 0.75. A's callback stays unused because the
  // fade drops it.
  EXPECT_EQ(SpeakingAt({0.5f, 0.75f}), (std::vector<std::string>{"A", "Done"}));
  EXPECT_TRUE(ends.empty());
}

TEST_F(ResultPhraseTest, TheFailureGoodbyeFollowsTheFadeAndThenRunsTheRestart) {
  // PlayGoodbyePhrase takes no result type and reads the stored one, so it must be set before the
  // call.
  activity->Result().Result = ClassroomActivityResult::ResultType::Failed;
  PhraseBase::PlayLocalizedSound("A");
  Step();
  activity->PlayGoodbyePhrase([this] { ends.push_back("restart"); });
  EXPECT_EQ(SpeakingAt({0.5f, 0.75f}), (std::vector<std::string>{"A", "Oops"}));
  EXPECT_TRUE(ends.empty());
  // Oops starts between 0.5 and 0.75 and lasts a second, so it is over by 1.85. The restart waits
  // for that end and not for the fade.
  StepSeconds(1.1f);
  EXPECT_EQ(ends, (std::vector<std::string>{"restart"}));
}

TEST_F(ResultPhraseTest, NoGoodbyeAndNoCallbackUnlessTheResultFailed) {
  // The result was never set to Failed, so the callback is dropped rather than run at once. A
  // caller cannot rely on it for other results.
  activity->PlayGoodbyePhrase([this] { ends.push_back("restart"); });
  StepSeconds(2.0f);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(Speaking(), "");
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
