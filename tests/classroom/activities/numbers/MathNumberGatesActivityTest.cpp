// The number activity base and the number gates, on a gates lesson built in code.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Any.h"
#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/testing/SetField.h"
#include "platform/tween/TweenShortcuts.h"
#include "tests/classroom/activities/numbers/NumberGatesFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace number_gates_tests {

using Platform::Coroutine;
using Platform::Ref;
using Platform::Tween;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Properties = std::vector<std::pair<std::string, std::string>>;

// Journals each LateUpdate with its frame.
class LateUpdateProbe : public Platform::MonoBehaviour {
 public:
  // Borrowed from the test and set right after the probe is created; while it is null, LateUpdate
  // records nothing.
  std::vector<std::string>* journal = nullptr;
  void LateUpdate() override {
    if (journal) journal->push_back("late " + std::to_string(Platform::Time::FrameCount()));
  }
};

// Accepts either sign, the raised "Sad" parameter or the "Sad_no_cycle" state already playing, so
// a caller need not know how far the animator has got from the one to the other.
bool MascotSad(const Ref<Platform::Animator>& mascot) {
  return mascot->GetBool("Sad") || mascot->GetCurrentAnimatorStateInfo(0).IsName("Sad_no_cycle");
}

// Missing and unreadable values both become 0 without a log line, while a readable target outside
// 0..99 is moved to the nearer limit and logged as an error. The largest number is not held to
// that range, since 100 stays 100, and the target is not compared with it: 99 is kept beside a
// largest number of 0.
TEST_F(NumberGatesTest, ReadsTheTargetAndTheLargestNumberAndClampsAStrayTarget) {
  struct Case {
    Properties properties;
    int target;
    int max;
    const char* logged;  // the error line, when one is expected
  };
  const std::vector<Case> cases = {
      {{}, 0, 0, nullptr},
      {{{"number", "4"}, {"maxNumber", "10"}}, 4, 10, nullptr},
      {{{"number", "four"}, {"maxNumber", "ten"}}, 0, 0, nullptr},
      {{{"number", "0"}}, 0, 0, nullptr},
      {{{"number", "99"}}, 99, 0, nullptr},
      {{{"number", "-1"}, {"maxNumber", "5"}}, 0, 5, "The number -1 is outside 0..99; 0 is used."},
      {{{"number", "100"}, {"maxNumber", "100"}},
       99,
       100,
       "The number 100 is outside 0..99; 99 is used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ClearLog();
    Show(c.properties);
    EXPECT_EQ(gates->CurrentNumber(), c.target);
    EXPECT_EQ(gates->MaxNumber(), c.max);
    if (c.logged != nullptr) {
      EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
    } else {
      EXPECT_EQ(CountLog("is outside"), 0);
    }
  }
}

// SelectedNumber() is -1 while nothing is picked, and 0 is a real answer, so the first two rows
// differ by the pick alone. The third row shows why a stray target has to be clamped: a target
// left at -1 would equal the empty pick, and an untouched lesson would be Completed.
TEST_F(NumberGatesTest, OnlyAPickOfTheTargetCompletes) {
  struct Case {
    Properties properties;
    std::optional<int> pick;  // none: nothing picked
    ResultType result;
  };
  const std::vector<Case> cases = {
      {{}, 0, ResultType::Completed},
      {{}, std::nullopt, ResultType::Failed},
      {{{"number", "-1"}}, std::nullopt, ResultType::Failed},
      {{{"number", "3"}}, 3, ResultType::Completed},
      {{{"number", "3"}}, 2, ResultType::Failed},
      {{{"number", "3"}}, 4, ResultType::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick.value_or(-1));
    Show(c.properties);
    EXPECT_EQ(gates->SelectedNumber(), -1);
    if (c.pick) gates->Pick(*c.pick);
    EXPECT_EQ(gates->CheckResult(), c.result);
  }
}

TEST_F(NumberGatesTest, CheckResultChangesNothing) {
  Show({{"number", "2"}});
  // Showing the lesson leaves "Idle" raised; still in place, it would fail the trigger checks at
  // the end of the test.
  ClearGatesTriggers();
  const auto journal = ActivityJournal();
  for (const int pick : {2, 1}) {
    gates->Pick(pick);
    const ResultType expected = pick == 2 ? ResultType::Completed : ResultType::Failed;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(gates->CheckResult(), expected);
      Step(1);
    }
    // The verdict is returned, not stored: the result stays Passed until UpdateResult writes it,
    // and the mistake counter stays at 0.
    EXPECT_EQ(gates->Result().Result, ResultType::Passed);
    EXPECT_EQ(gates->FailureCounter, 0);
    EXPECT_EQ(gates->SelectedNumber(), pick);
  }
  EXPECT_TRUE(gates->seen.empty()) << "no animation";
  for (const char* trigger : {"Idle", "Right", "Wrong"}) EXPECT_FALSE(GatesTrigger(trigger));
  EXPECT_TRUE(gates->_mossel->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(ActivityJournal(), journal);
}

TEST_F(NumberGatesTest, EveryResetClearsThePickAndClosesTheGates) {
  Show({{"number", "2"}});
  EXPECT_EQ(gates->SelectedNumber(), -1);
  EXPECT_TRUE(GatesTrigger("Idle"));
  ClearGatesTriggers();
  gates->Pick(2);
  gates->ResetState(ResultType::Passed);
  EXPECT_EQ(gates->SelectedNumber(), -1);
  EXPECT_TRUE(GatesTrigger("Idle"));
  EXPECT_FALSE(GatesTrigger("Right"));
}

TEST_F(NumberGatesTest, ARightAnswerIsCompletedBeforeTheGatesOpenAndEndsWithTheMascot) {
  Show({{"number", "3"}});
  gates->Pick(3);
  bool ended = false;
  gates->UpdateResult([&] { ended = true; });
  EXPECT_EQ(gates->Result().Result, ResultType::Completed);
  // One entry: the success step ran once, and its text shows that the result was already Completed
  // while the gates were still closed.
  EXPECT_EQ(gates->seen, std::vector<std::string>{"success: Completed, gates closed"});
  EXPECT_TRUE(GatesTrigger("Right"));
  EXPECT_TRUE(Playing("GatesOpen"));
  EXPECT_FALSE(Playing("GatesTremble"));
  EXPECT_EQ(gates->FailureCounter, 0);
  // A quarter of a second brings the mascot into "Fun" but is shorter than its animation, so the
  // callback must still be waiting.
  StepSeconds(0.25f);
  EXPECT_TRUE(gates->_mossel->GetCurrentAnimatorStateInfo(0).IsName("Fun"));
  EXPECT_FALSE(ended) << "the mascot's animation runs first";
  StepSeconds(kMascotSeconds);
  EXPECT_TRUE(ended);
  EXPECT_EQ(gates->Result().Result, ResultType::Completed);
}

TEST_F(NumberGatesTest, AWrongAnswerCountsTheMistakeBeforeTheGatesTrembleAndTheMascotIsSadAtOnce) {
  Show({{"number", "3"}});
  gates->Pick(1);
  bool ended = false;
  gates->UpdateResult([&] { ended = true; });
  // The 1 in the entry is the mistake counter: the step after the gates already sees the mistake
  // counted and the result Failed, but the mascot not yet started.
  EXPECT_EQ(gates->seen,
            std::vector<std::string>{"after gate: 1 Failed, gates tremble, mascot waits"});
  EXPECT_TRUE(gates->_mossel->GetBool("Sad")) << "in the same frame as the gates";
  EXPECT_TRUE(Playing("GatesTremble"));
  EXPECT_FALSE(Playing("GatesOpen"));
  EXPECT_FALSE(GatesTrigger("Right"));
  StepSeconds(0.25f);
  EXPECT_FALSE(ended);
  StepSeconds(kMascotSeconds);
  EXPECT_TRUE(ended);
  EXPECT_EQ(gates->Result().Result, ResultType::Failed);
  EXPECT_EQ(gates->FailureCounter, 1);

  // The runner's restart: the pick is cleared and the gates close again.
  ClearGatesTriggers();
  gates->ResetState(ResultType::Passed);
  EXPECT_EQ(gates->SelectedNumber(), -1);
  EXPECT_TRUE(GatesTrigger("Idle"));
}

// Nothing is picked, which is a wrong answer. The routine lasts 0.5 s, so the mascot is not yet
// sad at 0.4 s and is sad at 0.6 s; without such a routine it is sad in the same frame, as the
// test before this one shows.
TEST_F(NumberGatesTest, ARoutineAfterTheTremblingGatesRunsBeforeTheMascot) {
  Show({{"number", "3"}});
  gates->afterGateSeconds = 0.5f;
  bool ended = false;
  gates->UpdateResult([&] { ended = true; });
  StepSeconds(0.4f);
  EXPECT_FALSE(MascotSad(gates->_mossel));
  StepSeconds(0.2f);
  EXPECT_EQ(gates->seen.back(), "after gate end");
  EXPECT_TRUE(MascotSad(gates->_mossel));
  StepSeconds(kMascotSeconds + 0.1f);
  EXPECT_TRUE(ended);
}

TEST_F(NumberGatesTest, AcceptStopsTheLessonsRoutinesButNotTheirTweensUntilTheResetStopsThem) {
  Show({{"number", "2"}});
  const Ref<Platform::Transform> box = CreateObject("Box")->Transform();
  std::vector<Tween> tweens(1);
  std::vector<Coroutine> routines(1);
  bool arrived = false;
  // The box needs 2 s for its 8 units. The answer comes at 0.5 s and the stop at 1 s, so the box
  // is caught on its way and can be told from one that never started and one that arrived.
  routines[0] = gates->StartCoroutine(
      gates->Move(box, 0, tweens, {8.0f, 0.0f, 0.0f}, false, {}, 2.0f, [&] { arrived = true; }));
  StepSeconds(0.5f);
  gates->UpdateResult({});  // nothing picked: a wrong answer without a callback
  StepSeconds(0.5f);
  EXPECT_TRUE(tweens[0].IsActive()) << "the move's tween goes on";
  // Stopping a routine does not empty the handle the lesson holds, so the check for a routine
  // passes and StopMove goes on to kill the tween. Were the handle emptied by the answer, this
  // call would return false and the box would slide on.
  EXPECT_TRUE(gates->StopMove(0, routines, tweens, true)) << "the stopped routine is still set";
  EXPECT_FALSE(routines[0]);
  EXPECT_FALSE(tweens[0]);
  const float stoppedAt = box->Position().x;
  EXPECT_GT(stoppedAt, 0.0f);
  EXPECT_LT(stoppedAt, 8.0f);
  StepSeconds(2.0f);
  EXPECT_FALSE(arrived);
  EXPECT_FLOAT_EQ(box->Position().x, stoppedAt);
  EXPECT_EQ(gates->FailureCounter, 1);
}

TEST_F(NumberGatesTest, StopMoveStopsTheRoutineAndKillsTheTweenUnlessAskedToCheckForARoutine) {
  struct Case {
    bool withRoutine;
    bool checkCoroutine;
    bool returns;
    bool tweenRuns;
  };
  // The check refuses in one case, when it is asked for and the routine handle is empty: the tween
  // is left running and false is returned. In the three others the tween is killed and true is
  // returned, even with no routine to stop.
  const std::vector<Case> cases = {
      {false, true, false, true},
      {false, false, true, false},
      {true, true, true, false},
      {true, false, true, false},
  };
  for (const bool arrays : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(arrays ? "arrays, " : "") + (c.withRoutine ? "routine, " : "") +
                   (c.checkCoroutine ? "check" : "no check"));
      const Ref<Platform::Transform> box = CreateObject("Box")->Transform();
      std::vector<Tween> tweens(1);
      std::vector<Coroutine> routines(1);
      bool arrived = false;
      if (c.withRoutine) {
        routines[0] = gates->StartCoroutine(gates->Move(box, 0, tweens, {5.0f, 0.0f, 0.0f}, false,
                                                        {}, 1.0f, [&] { arrived = true; }));
      } else {
        tweens[0] = Platform::Tweens::Move(box, {5.0f, 0.0f, 0.0f}, 1.0f);
      }
      // A copy of the handle, because StopMove empties the one in the array; the copy can still
      // tell whether the tween itself is running.
      const Tween tween = tweens[0];
      Step(2);
      const bool result = arrays ? gates->StopMove(0, routines, tweens, c.checkCoroutine)
                                 : gates->StopMove(routines[0], tweens[0], c.checkCoroutine);
      EXPECT_EQ(result, c.returns);
      EXPECT_EQ(tween.IsActive(), c.tweenRuns);
      EXPECT_EQ(static_cast<bool>(tweens[0]), c.tweenRuns) << "cleared when killed";
      EXPECT_FALSE(routines[0]);
      StepSeconds(1.2f);
      EXPECT_FALSE(arrived);
    }
  }
}

TEST_F(NumberGatesTest, TheViewTemplateSetsTheGatesAndTheirSounds) {
  const Ref<Platform::Animator> animator = gates->_gates;
  // Emptied first, because the fixture has filled these fields already and the checks below would
  // pass without a single SetField.
  gates->_gates = {};
  gates->_gatesOpenSound = {};
  gates->_gatesTrembleFailSound = {};
  Platform::Testing::SetField(*gates, "_gates", Base::Any::From(animator));
  Platform::Testing::SetField(*gates, "_gatesOpenSound",
                              Base::Any::From(Ref<Quarn::Sound::Sound>(openSound)));
  Platform::Testing::SetField(*gates, "_gatesTrembleFailSound",
                              Base::Any::From(Ref<Quarn::Sound::Sound>(trembleSound)));
  EXPECT_EQ(gates->_gates, animator);
  EXPECT_EQ(gates->_gatesOpenSound, openSound);
  EXPECT_EQ(gates->_gatesTrembleFailSound, trembleSound);
}

// Place 0 of empty arrays counts as an entry with no routine and no tween, and is not an error:
// false with the check, true without it. A place past the end of a filled array also gives true
// without the check, but logs an error.
TEST_F(NumberGatesTest, MovesWithoutArraysOrOutsideThemCountAnEmptyEntry) {
  EXPECT_FALSE(gates->StopMove(0, {}, {}, true));
  EXPECT_TRUE(gates->StopMove(0, {}, {}, false));
  EXPECT_TRUE(ExpectNoErrors());

  const Ref<Platform::Transform> box = CreateObject("Box")->Transform();
  std::vector<Tween> tweens{Platform::Tweens::Move(box, {5.0f, 0.0f, 0.0f}, 1.0f)};
  std::vector<Coroutine> routines(1);
  EXPECT_TRUE(gates->StopMove(3, routines, tweens, false));
  EXPECT_TRUE(ExpectLog("No move place 3 of 1.", Platform::LogType::Error));
  EXPECT_TRUE(tweens[0].IsActive()) << "the tween at another place is not touched";

  bool arrived = false;
  gates->StartCoroutine(
      gates->Move(box, 2, {}, {1.0f, 0.0f, 0.0f}, false, {}, 0.25f, [&] { arrived = true; }));
  EXPECT_TRUE(ExpectLog("No move tween place 2 of 0.", Platform::LogType::Error));
  StepSeconds(0.3f);
  EXPECT_TRUE(arrived) << "the move goes on without its handle";
}

TEST_F(NumberGatesTest, MoveArrivesAndPlaysItsDropSoundAtTheEndOfTheFrameOfItsDuration) {
  struct Case {
    bool localMove;
    Vector3 worldEnd;
  };
  const Ref<Platform::Transform> parent = CreateObject("Shelf")->Transform();
  parent->SetPosition({5.0f, 0.0f, 0.0f});
  const auto putSound = ClipSound("Put");
  std::vector<std::string> journal;
  CreateWith<LateUpdateProbe>("LateUpdates")->journal = &journal;
  // The end point is (1, 2, 0) in both cases. The box hangs on a shelf at x 5, so as a local
  // position it is (6, 2, 0) in the world, and as a world position it stays (1, 2, 0).
  for (const Case c : {Case{false, {1.0f, 2.0f, 0.0f}}, Case{true, {6.0f, 2.0f, 0.0f}}}) {
    SCOPED_TRACE(c.localMove);
    const Ref<Platform::Transform> box = CreateObject("Box", parent)->Transform();
    std::vector<Tween> tweens(2);
    gates->StartCoroutine(
        gates->Move(box, 1, tweens, {1.0f, 2.0f, 0.0f}, c.localMove, putSound, 0.5f, [&, box] {
          journal.push_back("arrived " + std::to_string(Platform::Time::FrameCount()) +
                            (Playing("Put") ? " with its sound" : " silent"));
          EXPECT_EQ(box->Position(), c.worldEnd);
        }));
    EXPECT_TRUE(tweens[1].IsActive()) << "stored at its place at once";
    EXPECT_FALSE(tweens[0]);
    journal.clear();
    // Three steps of 0.125 s make 0.375 s, short of the 0.5 s duration, and the fourth reaches it
    // exactly: 0.125 has an exact binary form, so no rounding shifts the arrival to a fifth frame.
    Step(3, 0.125f);
    EXPECT_EQ(journal.size(), 3u) << "not arrived yet";
    Step(1, 0.125f);
    const std::string frame = std::to_string(Platform::Time::FrameCount());
    // The last two entries carry the same frame number, the LateUpdate first: the arrival comes
    // after the probe's LateUpdate of that frame, and by then the drop sound is already playing.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"late " + std::to_string(Platform::Time::FrameCount() - 3),
                                        "late " + std::to_string(Platform::Time::FrameCount() - 2),
                                        "late " + std::to_string(Platform::Time::FrameCount() - 1),
                                        "late " + frame, "arrived " + frame + " with its sound"}));
  }
}

TEST_F(NumberGatesTest, ALessonWithoutGatesOrTheirSoundsStillEndsItsResult) {
  struct Case {
    bool withGates;
    bool withSounds;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.withGates ? "gates" : "no gates") +
                 (c.withSounds ? ", sounds" : ", no sounds"));
    ClearLog();
    // The gates are not put back, so the row without them has to stay last.
    if (!c.withGates) gates->_gates = {};
    gates->_gatesOpenSound = c.withSounds ? openSound : Ref<Quarn::Sound::AudioClipSound>{};
    gates->_gatesTrembleFailSound =
        c.withSounds ? trembleSound : Ref<Quarn::Sound::AudioClipSound>{};
    Show({{"number", "1"}});
    for (const int pick : {1, 2}) {
      gates->Pick(pick);
      bool ended = false;
      gates->UpdateResult([&] { ended = true; });
      StepSeconds(kMascotSeconds + 0.3f);
      EXPECT_TRUE(ended) << pick;
      EXPECT_EQ(Playing("GatesOpen"), c.withSounds && pick == 1);
      EXPECT_EQ(Playing("GatesTremble"), c.withSounds && pick == 2);
      gates->ResetState(ResultType::Passed);
    }
    if (c.withGates) {
      EXPECT_TRUE(ExpectNoErrors());
    } else {
      // One line for each trigger that was asked for: "Idle" by showing and resetting, "Right" by
      // the pick of 1, "Wrong" by the pick of 2.
      for (const char* line : {"The gates are missing for their \"Idle\".",
                               "The gates are missing for their \"Right\".",
                               "The gates are missing for their \"Wrong\"."}) {
        EXPECT_TRUE(ExpectLog(line, Platform::LogType::Error));
      }
    }
  }
}

}  // namespace number_gates_tests
}  // namespace Velmoor::App::Classroom::Testing
