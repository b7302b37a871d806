/*
 * Plays a four-tray lesson in simulated time and checks how it deals counts, picks its mode,
 * judges the tray on its one answer place and gives hints. A test deals with Show, moves trays
 * with Drop and lets animations and phrases run with StepSeconds, then reads the verdict,
 * triggers, phrases or log. Trays are found through the dealt answer, so it does not matter where
 * it lands. Hints need a failed UpdateResult followed by ResetState, which AcceptAndRestart does
 * in that order. The closing test binds a lesson from a JSON template instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/MathChooseTraysBiggestSmallest.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/activities/manipulatives/TraysFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Biggest = MathChooseTraysBiggestSmallest;
using ResultType = ClassroomActivityBase::ResultType;

// Wires one lesson by hand to two monkeys and a single answer place. The biggest-mode phrase names
// stay at the lesson's defaults.
class TraysBiggestTest : public TraysTest {
 protected:
  void SetUp() override {
    TraysTest::SetUp();
    lesson = MakeLesson<Biggest>(4);
    lesson->_monkey1 = Monkey("Monkey");
    lesson->_monkeyThin = Monkey("MonkeyThin");
    lesson->_trayPlace1 = Place("TrayPlace", {0.0f, 2.0f, 0.0f});
    lesson->_handTargetLeft = Point("HandLeft", {-8.0f, 0.0f, 0.0f});
    lesson->_handTargetRight = Point("HandRight", {8.0f, 0.0f, 0.0f});
    lesson->_placeTrayWithSmallestNumberAudioName = "Trays_Smallest_Mis1";
    lesson->_lookTrayWithSmallestNumberAudioName = "Trays_Smallest_Mis2";
    Phrases(
        {lesson->_placeTrayWithBiggestNumberAudioName,
         lesson->_placeTrayWithSmallestNumberAudioName, lesson->_lookTrayWithBiggestNumberAudioName,
         lesson->_lookTrayWithSmallestNumberAudioName, lesson->_letsCountApplesTogetherAudioName});
    root->SetActive(true);
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  // Searches the current deal at the time of the call. A reference kept over a later Show points
  // to a tray that has since been replaced, so ask again after dealing.
  Ref<Biggest::Draggable> Right() const { return TrayWith(*lesson, lesson->CorrectAnswer()); }
  Ref<Biggest::Draggable> Wrong() const {
    return TrayWith(*lesson, lesson->CorrectAnswer(), false);
  }
  // The runner's accept, then (after a wrong answer) its restart.
  void AcceptAndRestart() {
    ClassroomActivityBase::StopPlayingAllPhrases();
    // The verdict is read before UpdateResult because it sets the wait: a success ends after about
    // 5 seconds and a failure between 1.1 and 1.5 seconds, as the two monkey tests below measure.
    const bool right = lesson->CheckResult() == ResultType::Completed;
    bool ended = false;
    // The callback writes to a local, so it has to arrive during the wait that follows; the check
    // after the wait catches an end that comes late.
    lesson->UpdateResult([&ended] { ended = true; });
    StepSeconds(right ? 5.1f : 1.5f);
    EXPECT_TRUE(ended);
    if (!right) lesson->ResetState(ResultType::Passed);
  }
  // Leaves FailureCounter at 2 with the second hint just starting. After the first failure the
  // extra wait lets the first hint's two phrases finish; after the second there is no wait, so the
  // caller can listen to the second hint from its first phrase.
  void FailTwice() {
    for (int i = 0; i < 2; ++i) {
      StepSeconds(kTraysPhraseSeconds + 0.1f);
      Drop(Wrong());
      StepSeconds(0.5f);
      AcceptAndRestart();
      if (i == 0) StepSeconds(kTraysPhraseSeconds * 2 + 0.2f);
    }
  }

  Ref<Biggest> lesson;
};

// A minNumber selects the biggest mode, even when maxNumber is given too, and a maxNumber alone
// selects the smallest mode. Each case is dealt three times because the other trays' counts are
// drawn at random.
TEST_F(TraysBiggestTest, TheBoundsChooseTheModeAndTheOtherTraysCounts) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> parameters;
    bool biggest;
    int low, high;
  };
  // With number 5 and minNumber 1 the other trays draw from 1 to 4, and with number 3 and
  // maxNumber 9 from 4 to 9. With both bounds the whole 1 to 9 is open apart from the answer
  // itself, so counts above 5 are accepted too.
  const std::vector<Case> cases = {
      {{{"number", "5"}, {"minNumber", "1"}}, true, 1, 4},
      {{{"number", "3"}, {"maxNumber", "9"}}, false, 4, 9},
      {{{"number", "5"}, {"minNumber", "1"}, {"maxNumber", "9"}}, true, 1, 9},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(c.parameters.size() * 10 + static_cast<std::size_t>(round));
      Show(c.parameters);
      const int number = lesson->CorrectAnswer();
      EXPECT_EQ(lesson->IsBiggest(), c.biggest);
      EXPECT_EQ(lesson->CurrentMonkey(), c.biggest ? lesson->_monkey1 : lesson->_monkeyThin);
      EXPECT_TRUE(lesson->_monkey1->GameObject()->ActiveSelf() == c.biggest);
      EXPECT_TRUE(lesson->_monkeyThin->GameObject()->ActiveSelf() == !c.biggest);
      ASSERT_EQ(lesson->Trays().size(), 4u);
      const auto& values = lesson->Choice().ChoiceVariants;
      EXPECT_EQ(std::count(values.begin(), values.end(), number), 1);
      EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 4u) << "distinct counts";
      for (std::size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v != number) {
          EXPECT_TRUE(v >= c.low && v <= c.high) << v;
        }
        EXPECT_EQ(lesson->TrayWidget(static_cast<int>(i))->CurrentNumber(), v);
        EXPECT_EQ(TextOf(lesson->Trays()[i]), std::to_string(v));
        EXPECT_TRUE(NearPosition(lesson->Trays()[i]->Transform()->Position(),
                                 lesson->_trayPlaces[i]->Position()));
      }
      EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the place is empty";
    }
  }
  // Expected from the third case, whose maxNumber 9 lies above the answer 5 while the mode is
  // biggest.
  EXPECT_GE(CountLog("other trays may hold up to 9"), 1) << "a biggest task above its answer";
}

// There is one place, so a second tray sends the first back to its start instead of being turned
// away. A tray dropped while it is on the place is taken off again, which leaves the place empty
// and the answer failed.
TEST_F(TraysBiggestTest, TheTrayOnThePlaceIsTheAnswerAndFillingItArmsTheAcceptHand) {
  Show({{"number", "5"}, {"minNumber", "2"}});
  const auto right = Right();
  const auto wrong = Wrong();
  Drop(wrong);
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(wrong->Transform()->Position(), lesson->_trayPlace1->Position()));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  Drop(right);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed) << "the new tray takes the place";
  const auto wrongIndex = static_cast<std::size_t>(
      std::find(lesson->Trays().begin(), lesson->Trays().end(), wrong) - lesson->Trays().begin());
  EXPECT_TRUE(
      NearPosition(wrong->Transform()->Position(), lesson->_trayPlaces[wrongIndex]->Position()))
      << "the first went back to its start";
  EXPECT_FALSE(NextHandShown());
  StepSeconds(10.2f);
  EXPECT_TRUE(NextHandShown()) << "the place is filled: the accept button is pointed at";
  Drop(right);
  StepSeconds(0.5f);
  EXPECT_FALSE(NextHandShown()) << "a tray taken back stops the hand";
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
}

TEST_F(TraysBiggestTest, TheRightTrayMakesTheMonkeyHappy) {
  Show({{"number", "4"}, {"maxNumber", "8"}});
  Drop(Right());
  StepSeconds(0.5f);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  StepSeconds(0.9f);
  EXPECT_FALSE(lesson->_monkeyThin->GetBool("Fun"));
  StepSeconds(0.2f);
  EXPECT_TRUE(lesson->_monkeyThin->GetBool("Fun")) << "the smallest mode's monkey";
  StepSeconds(3.8f);
  EXPECT_FALSE(ended);
  StepSeconds(0.2f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->FailureCounter, 0);
}

// An empty place and a wrong tray count as the same failure: Sad is set within 1.1 seconds and the
// callback follows before 1.5.
TEST_F(TraysBiggestTest, AWrongOrMissingTrayMakesTheMonkeySad) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty);
    Show({{"number", "5"}, {"minNumber", "2"}});
    if (!empty) Drop(Wrong());
    StepSeconds(0.5f);
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    // Expected to be 1 in both rounds, so a new Show has to start the count again.
    EXPECT_EQ(lesson->FailureCounter, 1);
    StepSeconds(1.1f);
    EXPECT_TRUE(lesson->_monkey1->GetBool("Sad"));
    EXPECT_FALSE(ended);
    StepSeconds(0.4f);
    EXPECT_TRUE(ended);
    // The trigger stays set until it is reset; without this the second round would pass on the
    // first round's Sad.
    lesson->_monkey1->ResetTrigger("Sad");
  }
}

TEST_F(TraysBiggestTest, TheFirstHintRepeatsTheTaskOfItsMode) {
  for (const bool biggest : {true, false}) {
    SCOPED_TRACE(biggest);
    if (biggest) {
      Show({{"number", "5"}, {"minNumber", "2"}});
    } else {
      Show({{"number", "2"}, {"maxNumber", "6"}});
    }
    StepSeconds(kTraysPhraseSeconds + 0.1f);
    Drop(Wrong());
    StepSeconds(0.5f);
    AcceptAndRestart();
    ASSERT_EQ(lesson->FailureCounter, 1);
    const auto heard = Listen(3.0f);
    const std::string task = biggest ? lesson->_placeTrayWithBiggestNumberAudioName
                                     : lesson->_placeTrayWithSmallestNumberAudioName;
    EXPECT_NE(std::find(heard.begin(), heard.end(), task), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), kTraysTask), heard.end())
        << "the task is explained again after the first failure";
    EXPECT_TRUE(lesson->CurrentMonkey()->GetBool("WantEat"));
  }
}

// The second hint counts up to the answer, unlocks the screen, waits for the right tray, then
// clears up and deals again. The stages are checked in that order.
TEST_F(TraysBiggestTest, TheSecondHintCountsWaitsForTheRightTrayAndRewinds) {
  Show({{"number", "3"}, {"minNumber", "1"}});
  FailTwice();
  ASSERT_EQ(lesson->FailureCounter, 2);
  const auto right = Right();
  // Stops listening as soon as the right tray is outlined and the screen is unlocked, the point
  // where the hint starts to wait. The 20 seconds are an upper limit.
  const std::vector<std::string> heard = Listen(
      20.0f, Base::Func<bool>([&] { return OutlineShown(right->Transform()) && !ScreenLocked(); }));
  const std::vector<std::string> expected = {lesson->_letsCountApplesTogetherAudioName,
                                             TraysNumber(1), TraysNumber(2), TraysNumber(3),
                                             lesson->_lookTrayWithBiggestNumberAudioName};
  EXPECT_EQ(heard, expected);
  EXPECT_FALSE(std::find(heard.begin(), heard.end(), kTraysTask) != heard.end())
      << "no task explanation from the second failure on";
  EXPECT_TRUE(lesson->_monkey1->GetBool("Sad"));
  EXPECT_TRUE(lesson->_mathPath->GameObject()->ActiveSelf());
  // Path steps count from 0, so index 2 stands for the number 3.
  EXPECT_TRUE(lesson->_mathPath->IsHighlighted(2));
  // Every tray's apples up to 3 were outlined.
  for (int j = 0; j < 4; ++j) {
    const auto& items = lesson->TrayWidget(j)->Items();
    for (std::size_t i = 0; i < std::min<std::size_t>(3, items.size()); ++i)
      EXPECT_TRUE(OutlineShown(items[i])) << j << ":" << i;
  }

  StepSeconds(15.0f);
  EXPECT_TRUE(OutlineShown(right->Transform())) << "the hint does not go on without the tray";
  EXPECT_FALSE(ScreenLocked());
  // Cleared before the drop so that a set trigger can come from this drop alone.
  lesson->_mossel->ResetTrigger("Nonono");
  Drop(Wrong());
  Step();
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->_mossel->GetBool("Nonono")) << "a wrong tray is refused";
  lesson->_mossel->ResetTrigger("Nonono");
  Drop(right);
  StepSeconds(0.5f);
  EXPECT_FALSE(lesson->_mossel->GetBool("Nonono"));
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.0f);
  EXPECT_FALSE(OutlineShown(right->Transform()));
  StepSeconds(8.0f);
  EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf());
  for (int j = 0; j < 4; ++j)
    for (const auto& apple : lesson->TrayWidget(j)->Items()) EXPECT_FALSE(OutlineShown(apple));
  // The right tray was just placed, so a failed verdict here shows that the new deal emptied the
  // place.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the rewind dealt anew";
}

// Glow and hand follow a schedule counted from Show: the glow appears between 4.9 and 5.1 seconds,
// the hand is visible at 5.25, and at 10.35 the next run is under way from the other side.
TEST_F(TraysBiggestTest, TheTutorialGlowsThePlaceAndMovesTheHandFromEitherSide) {
  Show({{"number", "5"}, {"minNumber", "2"}});
  const auto glow = lesson->_trayPlace1->Find("Glow")->GameObject();
  StepSeconds(4.9f);
  EXPECT_FALSE(glow->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(glow->ActiveSelf());
  StepSeconds(0.15f);
  ASSERT_TRUE(MovingHandShown(*lesson));
  EXPECT_LT(MovingHandPosition(*lesson).x, -7.0f) << "the first run starts on the left";
  StepSeconds(5.1f);
  ASSERT_TRUE(MovingHandShown(*lesson));
  EXPECT_GT(MovingHandPosition(*lesson).x, 7.0f) << "then on the right";
  Tap();
  EXPECT_FALSE(MovingHandShown(*lesson)) << "a tap ends the tutorial";
}

TEST_F(TraysBiggestTest, AShowInTheOtherModeBringsItsMonkeyBack) {
  Show({{"number", "5"}, {"minNumber", "2"}});
  EXPECT_FALSE(lesson->_monkeyThin->GameObject()->ActiveSelf());
  Show({{"number", "2"}, {"maxNumber", "6"}});
  EXPECT_TRUE(lesson->_monkeyThin->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->_monkey1->GameObject()->ActiveSelf());
  EXPECT_EQ(lesson->Trays().size(), 4u) << "the earlier trays were replaced";
  // One frame passes before the count, so that trays removed by the second Show are gone from the
  // hierarchy.
  Step();
  int trays = 0;
  for (const auto& child : lesson->GetComponentsInChildren<Dice>(true)) trays += child ? 1 : 0;
  EXPECT_EQ(trays, 4);
}

// With neither bound the mode is smallest and the range shrinks to 5 to 5. The answer already uses
// that value, so the three other trays keep the counts they have, and the lesson can still be
// solved.
TEST_F(TraysBiggestTest, WithoutBoundsTheOtherTraysKeepTheirCountsAfterBoundedDraws) {
  Show({{"number", "5"}});
  EXPECT_FALSE(lesson->IsBiggest());
  const auto& values = lesson->Choice().ChoiceVariants;
  EXPECT_EQ(std::count(values.begin(), values.end(), 5), 1);
  EXPECT_EQ(CountLog("No free value from 5 to 5"), 3) << "one message per unserved tray";
  Drop(Right());
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

// Covers a lesson that cannot be solved: it has to log the problem, fail normally and let the
// second hint finish, since there is no right tray to wait for.
TEST_F(TraysBiggestTest, ALessonWithoutTraysIsLoggedAndItsSecondHintEnds) {
  lesson->_tray = nullptr;
  // An animator without a controller has no Sad trigger, so the failure reaction must log that and
  // still reach its end.
  lesson->_monkey1->SetRuntimeAnimatorController({});
  Show({{"number", "5"}, {"minNumber", "2"}});
  EXPECT_GE(CountLog("no tray template"), 1);
  EXPECT_GE(CountLog("cannot be solved"), 1);
  EXPECT_TRUE(lesson->Trays().empty());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  // FailTwice is no use here because it drops a wrong tray and none exists.
  for (int i = 0; i < 2; ++i) {
    StepSeconds(kTraysPhraseSeconds + 0.1f);
    AcceptAndRestart();
  }
  EXPECT_GE(CountLog("has no trigger \"Sad\""), 1);
  StepSeconds(20.0f);
  EXPECT_FALSE(ScreenLocked()) << "the second hint ended instead of waiting for ever";
  EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf());
}

// Each key under fields names a lesson field, and ref gives an object's name or its path.
// Templates is inactive, so the originals of tray and apple stay hidden. HandLeft and HandRight
// serve as both start and target of the hand.
constexpr const char* kBiggestTraysTemplate = R"({
  "name": "BiggestTray",
  "components": [{"type": "Velmoor.App.Classroom.MathChooseTraysBiggestSmallest", "fields": {
    "_tray": {"ref": "Templates/Tray", "component": "Velmoor.App.Classroom.Dice"},
    "_trayPlaces": [{"ref": "Start0", "component": "Platform.Transform"},
                    {"ref": "Start1", "component": "Platform.Transform"},
                    {"ref": "Start2", "component": "Platform.Transform"}],
    "_mathPath": {"ref": "Mathpath", "component": "Velmoor.App.Classroom.Mathpath"},
    "_handStartLeft": {"ref": "HandLeft", "component": "Platform.Transform"},
    "_handStartRight": {"ref": "HandRight", "component": "Platform.Transform"},
    "_monkey1": {"ref": "Monkey", "component": "Platform.Animator"},
    "_monkeyThin": {"ref": "Monkey2", "component": "Platform.Animator"},
    "_trayPlace1": {"ref": "Place1", "component": "Platform.Transform"},
    "_handTargetLeft": {"ref": "HandLeft", "component": "Platform.Transform"},
    "_handTargetRight": {"ref": "HandRight", "component": "Platform.Transform"},
    "_placeTrayWithSmallestNumberAudioName": "Smallest_Mis1",
    "_lookTrayWithSmallestNumberAudioName": "Smallest_Mis2"}}],
  "children": [
    {"name": "Templates", "active": false, "children": [
      {"name": "Apple", "components": [{"type": "Platform.SpriteRenderer"}], "children": [
        {"name": "Outline", "active": false, "components": [{"type": "Platform.SpriteRenderer"}]}]},
      {"name": "Tray", "components": [
        {"type": "Velmoor.App.Classroom.Dice", "fields": {"_prefab": {"ref": "Templates/Apple"}}},
        {"type": "Velmoor.Lib.Util.DraggableObject"}, {"type": "Platform.SpriteRenderer"}],
       "children": [
        {"name": "Outline", "active": false, "components": [{"type": "Platform.SpriteRenderer"}]},
        {"name": "Text", "components": [{"type": "Platform.TextMesh"}]}]}]},
    {"name": "Start0", "transform": {"position": [-3, -3, 0]}},
    {"name": "Start1", "transform": {"position": [0, -3, 0]}},
    {"name": "Start2", "transform": {"position": [3, -3, 0]}},
    {"name": "HandLeft"}, {"name": "HandRight"},
    {"name": "Mathpath", "components": [{"type": "Velmoor.App.Classroom.Mathpath"}]},
    {"name": "Monkey", "components": [{"type": "Platform.Animator"}]},
    {"name": "Monkey2", "components": [{"type": "Platform.Animator"}]},
    {"name": "Place1", "children": [{"name": "Glow", "components": [{"type": "Platform.SpriteRenderer"}]}]}
  ]
})";

using TraysBiggestTemplateTest = TraysTest;

TEST_F(TraysBiggestTemplateTest, TheViewTemplateSetsEveryField) {
  const auto holder = Platform::DocumentLoader::LoadTemplate(
      kBiggestTraysTemplate, "BiggestTray.prefab.json", "BiggestTray");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  const auto lesson = copy->GetComponent<Biggest>();
  ASSERT_TRUE(lesson);
  EXPECT_TRUE(lesson->_tray && lesson->_mathPath && lesson->_handStartLeft);
  EXPECT_EQ(lesson->_trayPlaces.size(), 3u);
  EXPECT_TRUE(lesson->_monkey1 && lesson->_monkeyThin);
  EXPECT_EQ(lesson->_trayPlace1->GameObject()->Name(), "Place1");
  EXPECT_EQ(lesson->_handTargetLeft->GameObject()->Name(), "HandLeft");
  EXPECT_EQ(lesson->_handTargetRight->GameObject()->Name(), "HandRight");
  EXPECT_EQ(lesson->_placeTrayWithSmallestNumberAudioName, "Smallest_Mis1");
  EXPECT_EQ(lesson->_lookTrayWithSmallestNumberAudioName, "Smallest_Mis2");
  // Absent from the JSON, so the lesson's own default has to remain.
  EXPECT_EQ(lesson->_placeTrayWithBiggestNumberAudioName,
            "Classroom_Math_Block1_Choose_Tray_Biggest_Mis1");
  lesson->_camera = camera;
  lesson->Show(screen, {}, DataWith({{"number", "2"}, {"maxNumber", "6"}}));
  ASSERT_EQ(lesson->Trays().size(), 3u);
  EXPECT_EQ(lesson->CurrentMonkey(), lesson->_monkeyThin);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
