/*
 * Builds Animators from small JSON controllers, steps them in quarter-second frames and checks
 * states, parameters, hooks and logged messages. Calls such as SetTrigger or Play only leave a
 * request, and the next Step or Update acts on it, so the tests follow a rhythm of request, step
 * and query. Behaviours and event scripts write to a log that TakeLog hands over, while engine
 * messages are checked separately through ExpectLog and CountLog. The last part feeds faulty
 * documents to the controller loader and checks the error text.
 */
#include <gtest/gtest.h>

#include <utility>

#include "base/Errors.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace Platform::Testing {
namespace {

using namespace AnimationSupport;

using Log = std::vector<std::string>;
// Exact in binary, so the normalized times below are reached without rounding: two frames are
// exactly 0.5 of a 1 s clip.
constexpr float kFrame = 0.25f;

// Idle (1 s, looping) -> Jump on the trigger; Jump (0.5 s) -> Idle at its end.
constexpr const char* kJump = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Jump", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "tag": "Calm", "motion": "Idle",
     "transitions": [{"to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
    {"name": "Jump", "motion": "Jump", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

TEST(AnimatorHash, IsCrc32OfTheName) {
  // This is the standard CRC-32 check value. It does not fit a positive 32-bit int, so the hash
  // comes out negative (-873187034); code that stores hashes must not treat negative values as
  // errors.
  EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
  EXPECT_EQ(Animator::StringToHash(""), 0);
  EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), Animator::StringToHash("Base Layer.Idle"));
  EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}

TEST_F(AnimationTest, TriggerStartsTransitionAndIsConsumedOnce) {
  Ref<Animator> animator = MakeAnimator(Controller(kJump));
  // The start state can already be queried before the first update, at time 0.
  AnimatorStateInfo before = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(before.IsName("Idle"));
  EXPECT_FLOAT_EQ(before.NormalizedTime(), 0.0f);

  Step(1, kFrame);
  AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(idle.IsName("Idle"));
  // IsName accepts both the short name and the path with the layer name in front; the two have
  // different hashes, checked below.
  EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
  EXPECT_FALSE(idle.IsName("Jump"));
  EXPECT_TRUE(idle.IsTag("Calm"));
  EXPECT_TRUE(idle.Loop());
  EXPECT_FLOAT_EQ(idle.Length(), 1.0f);
  EXPECT_FLOAT_EQ(idle.NormalizedTime(), 0.25f);
  EXPECT_EQ(idle.FullPathHash(), Animator::StringToHash("Base Layer.Idle"));
  EXPECT_EQ(idle.ShortNameHash(), Animator::StringToHash("Idle"));

  animator->SetTrigger("Jump");
  // GetBool also reads triggers, which is how the tests see whether one is still pending.
  EXPECT_TRUE(animator->GetBool("Jump"));
  Step(1, kFrame);
  EXPECT_FALSE(animator->GetBool("Jump"));
  AnimatorStateInfo jump = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(jump.IsName("Jump"));
  EXPECT_FALSE(jump.Loop());
  // A transition without a duration switches within one update, and the new state starts at 0: the
  // frame's 0.25 s went to Idle and is not carried over.
  EXPECT_FLOAT_EQ(jump.NormalizedTime(), 0.0f);

  Step(1, kFrame);
  // Normalized time is relative to the clip: 0.25 s of the 0.5 s Jump is 0.5.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  Step(1, kFrame);  // reaches 1: the exit-time transition goes back
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Step(4, kFrame);  // the consumed trigger does not fire again
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Idle was re-entered at 0, so four frames give 1.0. Normalized time counts passes of a looping
  // state and does not wrap.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.0f);
}

TEST_F(AnimationTest, UnconsumedTriggerStaysUntilReset) {
  Ref<Animator> animator = MakeAnimator(Controller(kJump));
  Step(1, kFrame);
  animator->SetTrigger("Jump");
  Step(1, kFrame);  // to Jump
  // Jump has no transition that reads the trigger, so it stays pending until Idle is current
  // again.
  animator->SetTrigger("Jump");
  Step(2, kFrame);  // back to Idle at the end of Jump, which the trigger then leaves at once
  Step(1, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // Set by hash and reset by name: both address the same parameter.
  animator->SetTrigger(Animator::StringToHash("Jump"));
  animator->ResetTrigger("Jump");
  // Two frames finish Jump and the third updates Idle. A trigger still pending would have sent it
  // to Jump again in that third frame.
  Step(3, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Idle loops; the Wave transition needs Happy and an exit time.
std::string ExitTimeController(float exitTime) {
  // The exit time is spliced in as text between two raw strings. With no duration the switch is
  // immediate, and Wave has no way out, so a test can tell for good whether the transition was
  // taken.
  return R"({"parameters": [{"name": "Happy", "type": "Bool"}],
    "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Wave", "length": 1}],
    "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "motion": "Idle", "transitions": [{"to": "Wave", "exitTime": )" +
         Num(exitTime) + R"(, "conditions": [{"mode": "If", "parameter": "Happy"}]}]},
      {"name": "Wave", "motion": "Wave"}]}]})";
}

TEST_F(AnimationTest, ExitTimeBelowOneIsTriedInEveryPass) {
  Ref<Animator> animator = MakeAnimator(Controller(ExitTimeController(0.5f)));
  Step(3, kFrame);  // 0.5 passed while Happy was false
  animator->SetBool("Happy", true);
  // Neither step passes a point at .5, so Happy alone does not start the transition: the condition
  // counts only in the update in which the exit point is passed.
  Step(2, kFrame);  // 1.0, 1.25
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.25f);
  Step(1, kFrame);  // passes 1.5
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
}

TEST_F(AnimationTest, ExitTimeFromOneOnIsTriedOnce) {
  Ref<Animator> animator = MakeAnimator(Controller(ExitTimeController(1.5f)));
  Step(7, kFrame);  // 1.75: the point went by without Happy
  animator->SetBool("Happy", true);
  // These frames run on to 3.75, past 2.5 and 3.5. Happy is true at both, yet Idle stays, since an
  // exit time of 1.5 does not recur in later loops.
  Step(8, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 3.75f);
}

// Idle and Walk (1 s each, looping, with logging behaviours); the trigger cross-fades in 0.5 s.
constexpr const char* kWalk = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "Walk", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle",
     "behaviours": [{"type": "Tests.Animation.StateLogBehaviour", "fields": {"label": "Idle"}}],
     "transitions": [{"to": "Walk", "duration": 0.5,
                      "conditions": [{"mode": "If", "parameter": "Go"}]}]},
    {"name": "Walk", "motion": "Walk",
     "behaviours": [{"type": "StateLogBehaviour", "fields": {"label": "Walk"}}]},
    {"name": "Hit", "behaviours": [{"type": "StateLogBehaviour", "fields": {"label": "Hit"}}]}],
   "anyStateTransitions": [{"to": "Hit", "canTransitionToSelf": false,
                            "conditions": [{"mode": "If", "parameter": "Hit"}]}]}]})";

TEST_F(AnimationTest, TransitionReportsTheSourceUntilItEnds) {
  Ref<Animator> animator = MakeAnimator(Controller(kWalk));
  Step(1, kFrame);
  animator->SetTrigger("Go");
  // The update moves Idle to 0.5 first and then starts the transition, so Walk is still at 0 after
  // this step.
  Step(1, kFrame);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).NormalizedTime(), 0.0f);

  Step(1, kFrame);
  EXPECT_TRUE(animator->IsInTransition(0));
  // One frame of 0.25 s out of the 0.5 s transition. Both states advance while it runs, Idle to
  // 0.75 and Walk to 0.25.
  EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.75f);
  EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).NormalizedTime(), 0.25f);

  Step(1, kFrame);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  // Walk keeps the time it gathered during the fade and does not restart when it becomes current.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
  // Outside a transition the next state's info is blank: it matches no state name here and its
  // hash is 0.
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).FullPathHash(), 0);
}

TEST_F(AnimationTest, BehavioursHearEnterUpdateAndExitAtTheirTimes) {
  Ref<Animator> animator = MakeAnimator(Controller(kWalk));
  Step(1, kFrame);
  animator->SetTrigger("Go");
  // The first of these frames starts the fade, the second is its middle and the third ends it.
  Step(3, kFrame);
  // Idle is updated before Walk is entered, and Walk gets no Update in its entering frame. In the
  // last frame Idle gets Exit at 1 in place of an Update.
  EXPECT_EQ(TakeLog(),
            (Log{"Idle.Enter@0", "Idle.Update@0.25", "Idle.Update@0.5", "Walk.Enter@0",
                 "Idle.Update@0.75", "Walk.Update@0.25", "Idle.Exit@1", "Walk.Update@0.5"}));
}

TEST_F(AnimationTest, AnyStateTransitionsComeFirstAndMayExcludeTheirOwnState) {
  Ref<Animator> animator = MakeAnimator(Controller(kWalk));
  Step(1, kFrame);
  // Both triggers are pending in the same update, so the order in which transitions are tried
  // decides the result.
  animator->SetTrigger("Go");
  animator->SetTrigger("Hit");
  Step(1, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  EXPECT_TRUE(animator->GetBool("Go"));  // the state's own transition was not taken
  EXPECT_FALSE(animator->GetBool("Hit"));
  TakeLog();
  animator->SetTrigger("Hit");
  Step(2, kFrame);
  // Hit has no motion, yet its time advances by 0.25 a frame, as a 1 s clip would. A restart would
  // have shown as Exit and Enter.
  EXPECT_EQ(TakeLog(), (Log{"Hit.Update@0.25", "Hit.Update@0.5"}));
  // The refused transition does not consume its trigger.
  EXPECT_TRUE(animator->GetBool("Hit"));
}

TEST_F(AnimationTest, EachAnimatorHasItsOwnBehaviourInstances) {
  Ref<AnimatorController> controller = Controller(kWalk);
  Ref<Animator> a = MakeAnimator(controller, "A");
  Ref<Animator> b = MakeAnimator(controller, "B");
  auto first = a->GetBehaviours<StateLogBehaviour>();
  // An assertion that stops the test, because the lines below index the list.
  ASSERT_EQ(first.size(), 3u);
  // The instances come in the order of the states in the document, and GetBehaviour returns the
  // first match.
  EXPECT_EQ(first[0]->label, "Idle");
  EXPECT_EQ(first[1]->label, "Walk");
  // Awakened exactly once, at a point when no frame has been run yet.
  EXPECT_EQ(first[0]->awakened, 1);
  EXPECT_NE(a->GetBehaviour<StateLogBehaviour>(), b->GetBehaviour<StateLogBehaviour>());
  EXPECT_EQ(a->GetBehaviour<StateLogBehaviour>(), first[0]);
  a->GameObject()->SetActive(false);  // a reset keeps the instances
  a->GameObject()->SetActive(true);
  EXPECT_EQ(a->GetBehaviour<StateLogBehaviour>(), first[0]);
}

TEST_F(AnimationTest, HooksMayReplayDisableOrStripTheAnimator) {
  Ref<Animator> animator = MakeAnimator(Controller(kWalk));
  auto behaviours = animator->GetBehaviours<StateLogBehaviour>();
  bool replayed = false;
  behaviours[0]->onEnter = [&](Animator& a) {  // restarts Idle halfway, once
    // std::exchange returns the old flag, so only the first Enter asks for a replay. Without the
    // flag the replay's own Enter would ask again, in every frame.
    if (!std::exchange(replayed, true)) a.Play(Animator::StringToHash("Base Layer.Idle"), 0, 0.5f);
  };
  Step(2, kFrame);
  EXPECT_EQ(TakeLog(), (Log{"Idle.Enter@0", "Idle.Update@0.25", "Idle.Exit@0.25", "Idle.Enter@0.5",
                            "Idle.Update@0.75"}));

  // The hook deactivates its own object while the animator is in the middle of an update.
  behaviours[0]->onUpdate = [](Animator& a) { a.GameObject()->SetActive(false); };
  Step(1, kFrame);
  // Deactivation resets the state machine without sending Exit to the behaviours.
  EXPECT_EQ(TakeLog(), (Log{"Idle.Update@1"}));
  EXPECT_FALSE(animator->IsActiveAndEnabled());
  // This hook removes the controller that the running update is working on.
  behaviours[0]->onUpdate = [](Animator& a) { a.SetRuntimeAnimatorController(nullptr); };
  animator->GameObject()->SetActive(true);
  Step(1, kFrame);
  // Reactivating starts over with Enter at 0. The onEnter hook is still installed, but its flag is
  // already set, so it asks for no replay.
  EXPECT_EQ(TakeLog(), (Log{"Idle.Enter@0", "Idle.Update@0.25"}));
  EXPECT_EQ(animator->LayerCount(), 0);
  // An animator left without a controller must get through a further frame.
  Step(1, kFrame);
}

// A looping 1 s clip whose events call the script's methods.
constexpr const char* kEvents = R"({
  "clips": [{"name": "Walk", "length": 1, "wrapMode": "Loop", "events": [
    {"time": 0, "function": "OnStart"}, {"time": 0.5, "function": "Step", "int": 3},
    {"time": 0.5, "function": "Say", "string": "hi"}, {"time": 0.75, "function": "Whole"},
    {"time": 0.9, "function": "Nobody"}]}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Walk", "motion": "Walk"}]}]})";

TEST_F(AnimationTest, AnimationEventsCallMethodsByNameAndWrapWithTheLoop) {
  Ref<Animator> animator = MakeAnimator(Controller(kEvents));
  animator->GameObject()->AddComponent<AnimationEventScript>();
  Step(1, kFrame);
  // An event at time 0 fires in the first frame, so the start of the very first interval counts as
  // passed.
  EXPECT_EQ(TakeLog(), (Log{"OnStart"}));
  Step(2, kFrame);
  // Two frames cover 0.25 to 0.75. Events that share the time 0.5 run in document order, and Whole
  // receives the event itself, from which it logs the name and the time.
  EXPECT_EQ(TakeLog(), (Log{"Step 3", "Say hi", "Whole Whole 0.75"}));
  EXPECT_EQ(CountLog("AnimationEvent"), 0);
  // The frame from 0.75 to 1.0 passes Nobody at 0.9 and also wraps, which fires the event at time
  // 0 of the next pass.
  Step(1, kFrame);
  EXPECT_EQ(TakeLog(), (Log{"OnStart"}));
  // A missing receiver is only logged: OnStart, later in the same frame, still ran.
  EXPECT_TRUE(ExpectLog(
      "AnimationEvent 'Nobody' on animation 'Walk' has no receiver! Are you missing a component?",
      LogType::Error));
}

TEST_F(AnimationTest, AnimationEventWithoutAnyScriptLogsTheMissingReceiver) {
  // No script is added to the object. One frame reaches only the event at 0, so exactly one error
  // is expected.
  MakeAnimator(Controller(kEvents));
  Step(1, kFrame);
  EXPECT_EQ(
      CountLog("AnimationEvent 'OnStart' on animation 'Walk' has no receiver!", LogType::Error), 1);
}

TEST_F(AnimationTest, FailingReceiverIsLoggedAndTheAnimatorGoesOn) {
  Ref<Animator> animator = MakeAnimator(Controller(R"({
    "clips": [{"name": "A", "length": 1, "events": [{"time": 0.1, "function": "Fail"},
                                                    {"time": 0.2, "function": "OnStart"}]}],
    "layers": [{"name": "Base Layer", "states": [{"name": "A", "motion": "A"}]}]})"));
  animator->GameObject()->AddComponent<AnimationEventScript>();
  // Both events, at 0.1 and 0.2, fall into this single frame. The first one's receiver throws; the
  // second must still be called.
  Step(1, kFrame);
  EXPECT_TRUE(ExpectLog("receiver failed"));
  EXPECT_EQ(TakeLog(), (Log{"OnStart"}));
}

TEST_F(AnimationTest, SpeedScalesTimeAndUnscaledModeIgnoresTheTimeScale) {
  Ref<Animator> normal = MakeAnimator(Controller(kJump), "Normal");
  Ref<Animator> unscaled = MakeAnimator(Controller(kJump), "Unscaled");
  unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // The speed multiplies the frame time: 0.25 s at speed 2 takes the 1 s Idle to 0.5.
  normal->SetSpeed(2);
  Step(1, kFrame);
  EXPECT_FLOAT_EQ(normal->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  // From here on scaled time stands still: normal stays at 0.5 while unscaled moves from 0.25 to
  // 0.5.
  Time::SetTimeScale(0);
  Step(1, kFrame);
  EXPECT_FLOAT_EQ(normal->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);

  normal->SetEnabled(false);
  normal->SetKeepAnimatorStateOnDisable(true);  // too late: disabling has reset it already
  normal->Update(0.125f);  // manual steps work on a disabled animator and use the speed
  // Counted from the reset state at 0: 0.125 s times speed 2 is 0.25. The time scale is still 0,
  // so it does not touch a step passed in by hand.
  EXPECT_FLOAT_EQ(normal->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  EXPECT_THROW(normal->Update(std::nanf("")), Base::ArgumentOutOfRangeException);
}

TEST_F(AnimationTest, DisablingResetsParametersAndStateUnlessKept) {
  Ref<AnimatorController> controller = Controller(ExitTimeController(0.5f));
  Ref<Animator> reset = MakeAnimator(controller, "Reset");
  Ref<Animator> kept = MakeAnimator(controller, "Kept");
  kept->SetKeepAnimatorStateOnDisable(true);
  for (const Ref<Animator>& a : {reset, kept}) a->SetBool("Happy", true);
  // Idle reaches the exit point at 0.5 in the second frame and switches to Wave, which the third
  // frame moves to 0.25.
  Step(3, kFrame);
  for (const Ref<Animator>& a : {reset, kept}) {
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    // The two animators differ only in the keep flag, so what differs after this call comes from
    // that flag.
    a->GameObject()->SetActive(false);
  }
  Step(2, kFrame);  // inactive objects do not update
  EXPECT_FLOAT_EQ(kept->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  for (const Ref<Animator>& a : {reset, kept}) a->GameObject()->SetActive(true);
  EXPECT_FALSE(reset->GetBool("Happy"));
  EXPECT_TRUE(reset->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(kept->GetBool("Happy"));
  EXPECT_TRUE(kept->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
  // The reset animator starts again from 0 with Happy false, and the kept one goes on from 0.25.
  Step(1, kFrame);
  EXPECT_FLOAT_EQ(reset->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(kept->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
}

TEST_F(AnimationTest, PlayTakesEffectAtTheNextUpdate) {
  Ref<Animator> animator = MakeAnimator(Controller(kWalk));
  Step(1, kFrame);
  TakeLog();
  animator->Play("Walk");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // A step of 0 carries out pending requests without moving time, so the exact start times can be
  // read.
  animator->Update(0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
  // Even a zero step sends Update to the state that has just been entered.
  EXPECT_EQ(TakeLog(), (Log{"Idle.Exit@0.25", "Walk.Enter@0", "Walk.Update@0"}));

  Step(1, kFrame);
  // Without a start time, Play on the current state does nothing; with one, as below, it jumps to
  // that time.
  animator->Play("Walk");  // already playing: stays where it is
  animator->Update(0);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  animator->Play("Base Layer.Walk", 0, 0.5f);
  animator->Update(0);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
}

TEST_F(AnimationTest, CrossFadeBlendsOverTheGivenPartOfTheCurrentState) {
  Ref<Animator> animator = MakeAnimator(Controller(kWalk));
  Step(1, kFrame);
  // The 0.5 is a fraction of the current state's length; Idle lasts 1 s, so the fade takes 0.5 s.
  animator->CrossFade("Walk", 0.5f);
  Step(1, kFrame);
  EXPECT_TRUE(animator->IsInTransition(0));
  // A requested fade starts at the beginning of the update and advances within it, so one frame is
  // already half of it. A transition started by a condition would still be at 0 here.
  EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).NormalizedTime(), 0.5f);
  EXPECT_FALSE(animator->GetAnimatorTransitionInfo(0).HasFixedDuration());
  Step(1, kFrame);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);

  // Here the duration is in seconds, so a single 0.25 s frame completes the whole fade.
  animator->CrossFadeInFixedTime("Idle", 0.25f);
  Step(1, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimationTest, EntryTransitionsPickTheStartAndTheExitStartsAgain) {
  Ref<Animator> animator = MakeAnimator(Controller(R"({
    "parameters": [{"name": "Mood", "type": "Int"}, {"name": "Leave", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Happy", "transitions": [{"exit": true,
                                        "conditions": [{"mode": "If", "parameter": "Leave"}]}]},
      {"name": "Idle"}],
     "entryTransitions": [{"to": "Happy",
                           "conditions": [{"mode": "Equals", "parameter": "Mood",
                                           "threshold": 2}]}]}]})"));
  // Mood is 0, so no entry transition matches and the layer falls back to defaultState, which is
  // not the first state listed.
  Step(1, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->SetInteger("Mood", 2);
  animator->Rebind();
  EXPECT_EQ(animator->GetInteger("Mood"), 0);  // Rebind resets the parameters too
  // Setting Mood after Rebind still affects the start, because entry transitions are evaluated in
  // the next update and not inside Rebind.
  animator->SetInteger("Mood", 2);
  Step(1, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Happy"));
  // Leave takes the exit, which runs the entry transitions again. With Mood no longer 2, they lead
  // to the default state.
  animator->SetInteger("Mood", 1);
  animator->SetTrigger("Leave");
  Step(1, kFrame);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimationTest, LayersAndParametersAreReported) {
  Ref<Animator> animator = MakeAnimator(Controller(R"({
    "parameters": [{"name": "Speed", "type": "Float", "default": 2},
                   {"name": "On", "type": "Bool", "default": true}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "speedParameter": "Speed"}]},
               {"name": "Face", "defaultWeight": 0.5, "states": [{"name": "Blink"}]}]})"));
  ASSERT_EQ(animator->ParameterCount(), 2);
  EXPECT_EQ(animator->GetParameter(0).name, "Speed");
  EXPECT_EQ(animator->GetParameter(1).type, AnimatorControllerParameterType::Bool);
  // The index runs from 0 to ParameterCount() - 1, and a wrong one throws instead of being logged.
  EXPECT_THROW(animator->GetParameter(2), Base::IndexOutOfRangeException);
  EXPECT_TRUE(animator->GetBool("On"));
  EXPECT_EQ(animator->LayerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Face"), 1);
  EXPECT_EQ(animator->GetLayerName(1), "Face");
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
  // Weights above 1 are clamped to 1.
  animator->SetLayerWeight(1, 3);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  // A state is found by the hash of its short name or of its layer path, but only within the given
  // layer.
  EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Blink")));
  EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Face.Blink")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Blink")));
  Step(1, kFrame);
  // Speed's default of 2 multiplies the state's time: 0.25 s times 2 is 0.5, for a state that has
  // no motion and counts as 1 s long.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).SpeedMultiplier(), 2.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
}

TEST_F(AnimationTest, BadCallsAreLoggedAndChangeNothing) {
  Ref<Animator> animator = MakeAnimator(Controller(kJump));
  animator->SetFloat("Nope", 1);
  EXPECT_TRUE(ExpectLog("Parameter 'Nope' does not exist.", LogType::Warning));
  // Jump is a trigger, so SetFloat must neither set nor convert it.
  animator->SetFloat("Jump", 1);
  EXPECT_TRUE(ExpectLog("Parameter type 'Jump' does not match.", LogType::Warning));
  EXPECT_FALSE(animator->GetBool("Jump"));
  // The unknown name is reported by the call itself, with no update in between.
  animator->Play("Nowhere");
  EXPECT_TRUE(ExpectLog("Animator.GotoState: State could not be found", LogType::Warning));
  // A bad layer index still returns an info object, one that matches no name, and the fault is
  // logged as an error.
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(3).IsName("Idle"));
  EXPECT_TRUE(ExpectLog("Invalid Layer Index '3'", LogType::Error));

  // With no controller, calls warn or return empty results, and the frame below must pass as well.
  Ref<Animator> empty = CreateWith<Animator>("Empty");
  empty->SetTrigger("Jump");
  EXPECT_TRUE(ExpectLog("Animator is not playing an AnimatorController", LogType::Warning));
  EXPECT_EQ(empty->ParameterCount(), 0);
  EXPECT_EQ(empty->GetBehaviour<StateLogBehaviour>(), nullptr);
  Step(1, kFrame);
}

// One faulty controller document and a fragment that the resulting error message must contain.
struct BadController {
  const char* document;
  const char* message;
};

// Takes the Controller helper from the shared fixture and adds one parameter per faulty document.
class AnimatorControllerErrors : public AnimationTest,
                                 public ::testing::WithParamInterface<BadController> {};

// Uses try and catch because the message has to be examined too. Faults must surface while the
// controller is being built, before any Animator uses it. Only the fragment is compared, so the
// text around it may change.
TEST_P(AnimatorControllerErrors, NameThePlaceAndTheFault) {
  try {
    Controller(GetParam().document);
    FAIL() << "expected a FormatException";
  } catch (const Base::FormatException& e) {
    EXPECT_NE(e.Message().find(GetParam().message), std::string::npos) << e.Message();
  }
}

// Keep a new document valid in all other respects, so that the fault under test is the one
// reported. The transition to the missing state B, for example, has an exit time; without it the
// rule about a condition or an exit time would be broken as well. The misspelt "layer" shows that
// an unknown key is reported ahead of the missing layers. Nested faults name the path to the
// place, as in layer 'L': state 'A': transition.
INSTANTIATE_TEST_SUITE_P(
    Documents, AnimatorControllerErrors,
    ::testing::Values(
        BadController{R"({"layers": []})", "a controller needs at least one layer"},
        BadController{R"({"layer": []})", "unknown key 'layer'"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A",
                        "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
                      "layer 'L': state 'A': transition: no state 'B' in this layer"},
        BadController{R"({"parameters": [{"name": "P", "type": "Bool"}],
                        "layers": [{"name": "L", "states": [{"name": "A", "transitions": [
                        {"to": "A", "conditions": [{"mode": "Greater", "parameter": "P"}]}]}]}]})",
                      "mode 'Greater' does not apply to parameter 'P'"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A",
                        "transitions": [{"to": "A"}]}]}]})",
                      "a transition needs a condition or an exit time"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A", "motion": "M"}]}]})",
                      "no clip 'M' in 'clips'"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A",
                        "behaviours": [{"type": "NoSuchBehaviour"}]}]}]})",
                      "'NoSuchBehaviour' is not a registered state behaviour"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A",
                        "behaviours": [{"type": "StateLogBehaviour", "fields": {"lable": "x"}}]}]}]})",
                      "has no field 'lable'"},
        BadController{R"({"layers": [{"name": "L", "states": [{"name": "A",
                        "behaviours": [{"type": "StateLogBehaviour", "fields": {"label": 3}}]}]}]})",
                      "field 'label'"},
        BadController{R"({"parameters": [{"name": "P", "type": "Vector"}],
                        "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                      "'type' must be Float, Int, Bool or Trigger"},
        BadController{R"({"layers": [{"name": "L", "blending": "Additive",
                        "states": [{"name": "A"}]}]})",
                      "only Override blending is supported"}));

}  // namespace
}  // namespace Platform::Testing
