/*
 * Checks the pointing hand of the tutorials at two levels: the static Tutorial helpers and the
 * TimedTutorialHand component. The helpers keep no state here; the caller owns a hand slot and a
 * delay slot and passes both in, and the helpers fill, reuse or empty them. Showing makes a copy
 * of an inactive template or moves the one already there, waiting runs a callback after a delay,
 * and a coroutine on a host component watches for inactivity. The component tests reuse the same
 * template and add a target to point at. Time moves only when a test steps the engine, so each
 * delay is checked by stepping short of it or past it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "onboarding/tutorial/TimedTutorialHand.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/testing/SetField.h"
#include "tests/onboarding/tutorial/TutorialFixture.h"

namespace Velmoor::Onboarding::Testing {
namespace {

// The single state has no transition that uses the trigger, so a fired Show stays set and the
// tests can read it back with GetBool.
constexpr const char* kHandAnimator = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// Hosts the inactivity watch, as a game's component does.
class Host final : public Platform::MonoBehaviour {};

// A hand template (inactive, with its animator on a child) and two parents.
class TutorialHandTest : public TutorialFixture {
 protected:
  void SetUp() override {
    TutorialFixture::SetUp();
    handTemplate = CreateObject("Hand");
    const auto picture = CreateObject("Picture", handTemplate->Transform());
    picture->AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(nlohmann::json::parse(kHandAnimator), "Hand"));
    // Inactive like a stored template, so an active hand later proves that showing switched on the
    // copy.
    handTemplate->SetActive(false);
    first = CreateObject("First")->Transform();
    second = CreateObject("Second")->Transform();
  }
  // Searches the children because the animator sits on Picture, not on the hand's root.
  static Ref<Platform::Animator> AnimatorOf(const Ref<Platform::GameObject>& hand) {
    return hand->GetComponentInChildren<Platform::Animator>();
  }

  Ref<Platform::GameObject> handTemplate;
  Ref<Platform::Transform> first, second;
  // The two slots the helpers work on, passed by reference; an empty hand means that none is
  // shown.
  Ref<Platform::GameObject> hand;
  Platform::Tween delay;
};

TEST_F(TutorialHandTest, ASecondShowMovesTheSameHandAndFiresShowAgain) {
  Tutorial::ShowTutorialHand(hand, handTemplate, Vector3(1, 2, 0), first);
  ASSERT_TRUE(hand);
  // A second reference to the same object, to tell a moved hand from a new copy.
  const Ref<Platform::GameObject> shown = hand;
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(hand->Transform()->Parent(), first);
  EXPECT_TRUE(AnimatorOf(hand)->GetBool("Show"));
  // Cleared by hand, otherwise the check after the second show would still see the first one's
  // trigger.
  AnimatorOf(hand)->ResetTrigger("Show");

  Tutorial::ShowTutorialHand(hand, handTemplate, Vector3(5, -1, 0), second, 0.5f);
  EXPECT_EQ(hand, shown);
  EXPECT_EQ(hand->Transform()->Parent(), second);
  // The hand has left its first parent, so it was moved and not copied.
  EXPECT_EQ(first->ChildCount(), 0);
  EXPECT_EQ(hand->Transform()->Position(), Vector3(5, -1, 0));
  EXPECT_EQ(hand->Transform()->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(AnimatorOf(hand)->GetBool("Show"));
  EXPECT_FALSE(handTemplate->ActiveSelf());
}

TEST_F(TutorialHandTest, AHandDestroyedElsewhereIsReplacedAndHideEmptiesBothSlots) {
  Tutorial::ShowTutorialHand(hand, handTemplate, Vector3(1, 0, 0), first);
  Platform::Object::Destroy(hand);
  // Destruction takes effect with the next frame; until then the slot would still refer to a
  // living hand.
  Step();
  Tutorial::ShowTutorialHand(hand, handTemplate, Vector3(2, 0, 0), first);
  ASSERT_TRUE(hand);
  EXPECT_EQ(first->ChildCount(), 1);

  int shows = 0;
  Tutorial::StartWaiting(
      delay, [&] { ++shows; }, 1.0f);
  // Hiding empties the slot at once, while the object itself goes during the following frames;
  // this reference lets the test see that it is really destroyed.
  const Ref<Platform::GameObject> shown = hand;
  Tutorial::HideHand(hand, delay);
  EXPECT_FALSE(hand);
  // Twice the pending wait, so the callback would have run had hiding not cancelled it.
  StepSeconds(2.0f);
  EXPECT_FALSE(shown);
  EXPECT_EQ(shows, 0);
  Tutorial::HideHand(hand, delay);  // both slots empty: nothing to do
  EXPECT_FALSE(hand);
}

TEST_F(TutorialHandTest, ARestartedWaitRunsOnlyTheLastCallbackFromTheRestart) {
  std::vector<std::pair<int, float>> calls;
  Tutorial::StartWaiting(
      delay, [&] { calls.emplace_back(1, Platform::Time::UnscaledTime()); }, 4.0f);
  StepSeconds(3.0f);
  const float restartedAt = Platform::Time::UnscaledTime();
  Tutorial::StartWaiting(
      delay, [&] { calls.emplace_back(2, Platform::Time::UnscaledTime()); }, 4.0f);
  // The clock reaches 9 s: the first wait would have ended at 4 s and the restarted one ends at 3
  // + 4 = 7 s. One call at 7 s shows that the restart drops the old callback and counts from zero.
  StepSeconds(6.0f);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, 2);
  EXPECT_NEAR(calls[0].second, restartedAt + 4.0f, 0.05f);
  EXPECT_NEAR(calls[0].second, 7.0f, 0.05f);
}

// The hint waits on real time; the inactivity watch on game time.
TEST_F(TutorialHandTest, AtTimeScaleZeroTheWaitFiresAndTheWatchNeverReports) {
  Platform::Time::SetTimeScale(0.0f);
  int shows = 0, inactive = 0;
  Tutorial::StartWaiting(
      delay, [&] { ++shows; }, 1.0f);
  const auto host = CreateWith<Host>("Host");
  // The arguments are the delay, the activity check, the inactivity report, the activity report
  // and the stop check. An empty function is accepted for the three not needed here.
  host->StartCoroutine(Tutorial::WaitInactivity(1.0f, {}, [&] { ++inactive; }, {}, {}));
  StepSeconds(3.0f);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(inactive, 0);
  // Game time runs again, and 1.5 s exceeds the 1 s delay. The 3 s spent at scale zero have
  // neither reported nor ended the watch.
  Platform::Time::SetTimeScale(1.0f);
  StepSeconds(1.5f);
  EXPECT_EQ(inactive, 1);
}

TEST_F(TutorialHandTest, TheWatchReportsQuietPeriodsActivityAndItsStop) {
  struct Case {
    const char* name;
    std::vector<bool> activity;  // per checked frame; the last value holds afterwards
    std::optional<int> stopAtFrame;
    int inactivity;
    int activityCalls;
    bool ended;
  };
  // Frames of 0.25 s, a delay of 1 s, 12 checked frames.
  const Case cases[] = {
      {"quiet", {false}, std::nullopt, 1, 0, false},
      {"always active", {true}, std::nullopt, 0, 12, false},
      {"active once, then quiet twice as long",
       {false, false, false, false, false, true, false},
       std::nullopt,
       2,
       1,
       false},
      {"stopped on the first frame", {false}, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at -1 because the activity check counts up before it reads, so the first check uses
    // entry 0.
    int frame = -1, inactivity = 0, activityCalls = 0;
    bool ended = false;
    auto flag = [&c](const std::vector<bool>& v, int i) {
      // Clamps the index to the last entry. The list must not be empty, as size() - 1 would wrap
      // around.
      return v[std::min<std::size_t>(static_cast<std::size_t>(i), v.size() - 1)];
    };
    const auto host = CreateWith<Host>(c.name);
    host->StartCoroutine(Tutorial::WaitInactivity(
        1.0f,
        [&] {
          ++frame;
          return flag(c.activity, frame);
        },
        [&] { ++inactivity; }, [&] { ++activityCalls; },
        [&] {
          ended = c.stopAtFrame && frame >= *c.stopAtFrame;
          return ended;
        }));
    Step(12, 0.25f);
    EXPECT_EQ(inactivity, c.inactivity);
    EXPECT_EQ(activityCalls, c.activityCalls);
    EXPECT_EQ(ended, c.ended);
    // Ends the coroutine before the next case; its callbacks hold references to this round's
    // variables, which are about to go out of scope.
    Platform::Object::Destroy(host->GameObject());
    Step();
  }
}

// Adds the component under test, given the base fixture's template and a target away from the
// origin, so a hand left at the default position would show.
class TimedTutorialHandTest : public TutorialHandTest {
 protected:
  void SetUp() override {
    TutorialHandTest::SetUp();
    timed = CreateWith<TimedTutorialHand>("Timed");
    // Sets the component's prefab field by name, as loaded content would.
    Platform::Testing::SetField(*timed, "_helpHandPrefab", Base::Any::From(handTemplate));
    target = CreateObject("Target")->Transform();
    target->SetPosition(Vector3(3, 4, 0));
    timed->SetTarget(target);
  }
  Ref<TimedTutorialHand> timed;
  Ref<Platform::Transform> target;
};

TEST_F(TimedTutorialHandTest, TheDelayedHandAppearsAtTheTargetAndFollowsIt) {
  timed->ShowWithDelay(2.0f);
  StepSeconds(1.5f);
  EXPECT_FALSE(timed->Hand());
  StepSeconds(1.0f);
  ASSERT_TRUE(timed->Hand());
  EXPECT_EQ(timed->Hand()->Transform()->Parent(), timed->Transform());
  EXPECT_EQ(timed->Hand()->Transform()->Position(), Vector3(3, 4, 0));
  target->SetPosition(Vector3(-1, 0, 0));
  // The hand moves within this call, with no frame stepped in between.
  timed->SetTarget(target);
  EXPECT_EQ(timed->Hand()->Transform()->Position(), Vector3(-1, 0, 0));

  timed->HideAndShowWithDelay(1.0f);
  EXPECT_FALSE(timed->Hand());
  StepSeconds(1.2f);
  EXPECT_TRUE(timed->Hand());
}

TEST_F(TimedTutorialHandTest, ATemporaryHideBringsBackOnlyAHandThatWasShowing) {
  timed->ShowWithDelay(0.0f);
  // Even a zero delay needs frames to run before the hand exists.
  Step(2);
  ASSERT_TRUE(timed->Hand());
  timed->HideTemporary();
  EXPECT_FALSE(timed->Hand()->ActiveSelf());
  timed->ShowIfWasShowed();
  EXPECT_TRUE(timed->Hand()->ActiveSelf());

  timed->HideTemporary();
  // Each hide records whether the hand was active at that moment, so the second overwrites the
  // first's answer and nothing is brought back.
  timed->HideTemporary();  // now remembered as not showing
  timed->ShowIfWasShowed();
  EXPECT_FALSE(timed->Hand()->ActiveSelf());
}

TEST_F(TimedTutorialHandTest, ADelayedShowAfterTheComponentIsGoneDoesNothing) {
  timed->ShowWithDelay(1.0f);
  // Destroyed while the delay is pending; the callback must not touch the component when its time
  // comes.
  Platform::Object::Destroy(timed->GameObject());
  StepSeconds(2.0f);
  EXPECT_FALSE(timed);
  EXPECT_EQ(CountLog("", Platform::LogType::Error), 0);
  // The template has this name as well but is inactive, so the search passes over it and would
  // find only a shown copy.
  EXPECT_FALSE(Platform::GameObject::Find("Hand")) << "no hand was made";
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
