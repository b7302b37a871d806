/*
 * Plays the lesson in which two trays with the same count have to be put on two places, and checks
 * its deal, verdict, monkey reactions, hints and tutorial. A test deals with Show, drops trays,
 * lets simulated time pass and compares what is visible, spoken or logged. Dealt values and trays
 * share one index, which is how Pair and Other find trays in a random deal. A dropped tray takes
 * the first empty place, and dropping it again takes it off, so the order of drops matters. The
 * closing test binds the lesson from a JSON template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/MathChooseTraysEqual.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/manipulatives/TraysFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Equal = MathChooseTraysEqual;
using ResultType = ClassroomActivityBase::ResultType;

class TraysEqualTest : public TraysTest {
 protected:
  // Kept apart from SetUp so that a derived fixture can choose another tray count. The root is
  // activated last, after the references and phrase names are in place.
  void Build(int trays) {
    lesson = MakeLesson<Equal>(trays);
    lesson->_monkey1 = Monkey("MonkeyLeft");
    lesson->_monkey2 = Monkey("MonkeyRight");
    lesson->_trayPlace1 = Place("TrayPlace1", {-2.0f, 2.0f, 0.0f});
    lesson->_trayPlace2 = Place("TrayPlace2", {2.0f, 2.0f, 0.0f});
    lesson->_equalSign = CreateObject("Equal", root->Transform());
    // Makes a hidden outline under root and returns its renderer; the tests read visibility from
    // the renderer's GameObject.
    const auto outline = [this](const char* name) {
      const auto object = CreateObject(name, root->Transform());
      object->SetActive(false);
      return object->AddComponent<Platform::SpriteRenderer>();
    };
    lesson->_leftPlaceOutline = outline("LeftOutline");
    lesson->_rightPlaceOutline = outline("RightOutline");
    lesson->_findTwoTraysWithEqualCountAudioName = "Trays_Equal_Mis1";
    Phrases({lesson->_findTwoTraysWithEqualCountAudioName,
             lesson->_letsCountApplesTogetherAudioName, lesson->_hereTheyAreAudioName,
             lesson->_onTheseTraysApplesAreEqualAudioName});
    root->SetActive(true);
  }
  void SetUp() override {
    TraysTest::SetUp();
    Build(4);
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  // The trays with the answer, and one without.
  std::vector<Ref<Equal::Draggable>> Pair() const {
    std::vector<Ref<Equal::Draggable>> pair;
    const auto& values = lesson->Choice().ChoiceVariants;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i] == lesson->CorrectAnswer()) pair.push_back(lesson->Trays()[i]);
    return pair;
  }
  // Returns tray number skip, counted from 0, among those without the answer, or null when there
  // are too few. The && leaves skip alone at answer trays: for 5, 5, 7, 3 with answer 5, skip 0
  // gives tray 2 and skip 1 gives tray 3.
  Ref<Equal::Draggable> Other(int skip = 0) const {
    const auto& values = lesson->Choice().ChoiceVariants;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i] != lesson->CorrectAnswer() && skip-- == 0) return lesson->Trays()[i];
    return nullptr;
  }
  void AcceptAndRestart() {
    ClassroomActivityBase::StopPlayingAllPhrases();
    const bool right = lesson->CheckResult() == ResultType::Completed;
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    // A success runs a little over 5 seconds and a failure ends within 0.25; the callback must
    // arrive in this time because it writes to a local.
    StepSeconds(right ? 5.5f : 0.3f);
    EXPECT_TRUE(ended);
    if (!right) lesson->ResetState(ResultType::Passed);
  }
  bool EqualShown() const { return lesson->_equalSign->ActiveSelf(); }

  Ref<Equal> lesson;
};

// With no bounds given, the expected ranges reach 2 to either side of the number and stop at 1 and
// 10: 5 gives 3 to 7, 1 gives 1 to 3, 9 gives 7 to 10.
TEST_F(TraysEqualTest, TwoTraysHoldTheNumberAndTheOthersComeFromTheDefaultRange) {
  struct Case {
    int number, min, max;
  };
  for (const Case& c : std::vector<Case>{{1, 1, 3}, {9, 7, 10}, {5, 3, 7}}) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(c.number * 10 + round);
      Show({{"number", std::to_string(c.number)}});
      EXPECT_EQ(lesson->MinNumber(), c.min);
      EXPECT_EQ(lesson->MaxNumber(), c.max);
      const auto& values = lesson->Choice().ChoiceVariants;
      ASSERT_EQ(values.size(), 4u);
      EXPECT_EQ(std::count(values.begin(), values.end(), c.number), 2);
      std::set<int> others;
      for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(lesson->TrayWidget(static_cast<int>(i))->CurrentNumber(), values[i]);
        EXPECT_EQ(TextOf(lesson->Trays()[i]), std::to_string(values[i]));
        if (values[i] == c.number) continue;
        EXPECT_TRUE(values[i] >= c.min && values[i] <= c.max) << values[i];
        others.insert(values[i]);
      }
      EXPECT_EQ(others.size(), 2u) << "distinct";
      // The range 1 to 3 without the answer leaves exactly 2 and 3, so the random draw has one
      // possible outcome.
      if (c.number == 1) {
        EXPECT_EQ(others, (std::set<int>{2, 3}));
      }
      EXPECT_FALSE(EqualShown());
      EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    }
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TraysEqualTest, ARangeTooNarrowKeepsTheOtherTraysValuesAndIsLogged) {
  Show({{"number", "4"}, {"minNumber", "3"}, {"maxNumber", "5"}});
  const auto before = lesson->Choice().ChoiceVariants;
  // The range holds 4 alone and the pair already uses it, so neither of the two other trays can
  // draw a value, and a message is expected for each.
  Show({{"number", "4"}, {"minNumber", "4"}, {"maxNumber", "4"}});
  const auto& values = lesson->Choice().ChoiceVariants;
  EXPECT_EQ(std::count(values.begin(), values.end(), 4), 2);
  EXPECT_GE(CountLog("No free value from 4 to 4"), 2) << "each unserved tray, after 100 draws";
}

// The pair may be placed in either order: pair[1] is dropped first and lands on place 1, then
// pair[0] fills place 2.
TEST_F(TraysEqualTest, ThePairOnThePlacesSucceedsAndBothMonkeysCheer) {
  Show({{"number", "6"}});
  const auto pair = Pair();
  ASSERT_EQ(pair.size(), 2u);
  Drop(pair[1]);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "one tray is not a pair";
  EXPECT_FALSE(NextHandShown());
  Drop(pair[0]);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_TRUE(NearPosition(pair[1]->Transform()->Position(), lesson->_trayPlace1->Position()));
  EXPECT_TRUE(NearPosition(pair[0]->Transform()->Position(), lesson->_trayPlace2->Position()));
  StepSeconds(10.1f);
  EXPECT_TRUE(NextHandShown());
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  EXPECT_TRUE(EqualShown());
  // Counted from UpdateResult, the right monkey cheers by 1.1 seconds, the left one between 1.1
  // and 1.4, and the callback comes between 5.2 and 5.4.
  StepSeconds(1.1f);
  EXPECT_TRUE(lesson->_monkey2->GetBool("Fun"));
  EXPECT_FALSE(lesson->_monkey1->GetBool("Fun"));
  StepSeconds(0.3f);
  EXPECT_TRUE(lesson->_monkey1->GetBool("Fun"));
  StepSeconds(3.8f);
  EXPECT_FALSE(ended);
  StepSeconds(0.2f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

// A failed answer is judged by comparing the two places, with an empty place ranking below a
// filled one: the monkey with more cheers and the other is sad. With both places empty both are
// sad.
TEST_F(TraysEqualTest, AWrongAnswerCheersTheMonkeyOfTheLargerTray) {
  struct Case {
    const char* name;
    int left, right;  // which tray goes to place 1 and place 2: 0 pair, 1 the other; -1 none
    bool leftFun, leftSad, rightFun, rightSad;
  };
  // Values: one tray of the pair holds 5, the other holds Other() which we pin to 7.
  const std::vector<Case> cases = {
      {"smaller left", 0, 1, false, true, true, false},
      {"larger left", 1, 0, true, false, false, true},
      {"left only", 0, -1, true, false, false, true},
      {"right only", -1, 0, false, true, true, false},
      {"none", -1, -1, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pair at trays 0 and 1, then the others 7 and 3.
    Platform::Random::Script({0, 1, 7, 3});
    // The bounds 3 to 7 matter here, since the scripted draws 7 and 3 must lie inside them.
    Show({{"number", "5"}, {"minNumber", "3"}, {"maxNumber", "7"}});
    // Stops the test if the scripted draws are used in another order, because the lines below take
    // tray 0 as the five and tray 2 as the seven.
    ASSERT_EQ(lesson->Choice().ChoiceVariants, (std::vector<int>{5, 5, 7, 3}));
    const auto five = lesson->Trays()[0];
    const auto seven = lesson->Trays()[2];
    // Place 1 is filled first: a right-only case fills both, then takes place 1's tray back.
    if (c.left >= 0) Drop(c.left == 0 ? five : seven);
    // The five dropped alone would land on place 1. So seven takes place 1, five then takes place
    // 2, and seven dropped again leaves place 1 empty.
    if (c.left < 0 && c.right >= 0) {
      Drop(seven);
      Drop(c.right == 0 ? five : seven);
      StepSeconds(0.5f);
      Drop(seven);
    } else if (c.right >= 0) {
      Drop(c.right == 0 ? five : seven);
    }
    StepSeconds(0.5f);
    // Checks that the drops gave the layout the case asks for; drop point 0 is place 1.
    ASSERT_EQ(lesson->Choice().IsValueSelectedForDropPoint(0), c.left >= 0);
    ASSERT_EQ(lesson->Choice().IsValueSelectedForDropPoint(1), c.right >= 0);
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    // Read without a step in between, so the failure reaction has to set the triggers inside
    // UpdateResult.
    EXPECT_EQ(lesson->_monkey1->GetBool("Fun"), c.leftFun);
    EXPECT_EQ(lesson->_monkey1->GetBool("Sad"), c.leftSad);
    EXPECT_EQ(lesson->_monkey2->GetBool("Fun"), c.rightFun);
    EXPECT_EQ(lesson->_monkey2->GetBool("Sad"), c.rightSad);
    StepSeconds(0.25f);
    EXPECT_TRUE(ended);
    for (const auto& monkey : {lesson->_monkey1, lesson->_monkey2}) {
      // Triggers stay set until reset, and the next case checks for unset ones as well.
      monkey->ResetTrigger("Fun");
      monkey->ResetTrigger("Sad");
    }
    // Lets the next case start as a first failure again.
    lesson->FailureCounter = 0;
  }
}

TEST_F(TraysEqualTest, TheFirstHintGlowsThePlacesAndShowsTheEqualSignForTwoSeconds) {
  Show({{"number", "5"}});
  StepSeconds(kTraysPhraseSeconds + 0.1f);
  Drop(Other());
  StepSeconds(0.5f);
  AcceptAndRestart();
  ASSERT_EQ(lesson->FailureCounter, 1);
  Step(2);
  EXPECT_TRUE(lesson->_monkey1->GetBool("WantEat"));
  EXPECT_TRUE(lesson->_monkey2->GetBool("WantEat"));
  const auto heard = Listen(5.0f, [this] { return EqualShown(); });
  EXPECT_NE(std::find(heard.begin(), heard.end(), lesson->_findTwoTraysWithEqualCountAudioName),
            heard.end());
  ASSERT_TRUE(EqualShown());
  Step();
  EXPECT_TRUE(lesson->_leftPlaceOutline->GameObject()->ActiveSelf());
  EXPECT_TRUE(lesson->_rightPlaceOutline->GameObject()->ActiveSelf());
  // Brackets the 2 seconds: the sign is still shown after 1.8 and hidden after 2.1, together with
  // both outlines.
  StepSeconds(1.8f);
  EXPECT_TRUE(EqualShown());
  StepSeconds(0.3f);
  EXPECT_FALSE(EqualShown());
  EXPECT_FALSE(lesson->_leftPlaceOutline->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->_rightPlaceOutline->GameObject()->ActiveSelf());
}

TEST_F(TraysEqualTest, TheSecondHintCountsWaitsForThePairAndRewinds) {
  Show({{"number", "2"}});
  for (int i = 0; i < 2; ++i) {
    // Long enough for three phrases and the 2 seconds of the equal sign, so in the second round
    // the first hint is over before the tray is dropped.
    StepSeconds(kTraysPhraseSeconds * 3 + 2.5f);
    Drop(Other());
    StepSeconds(0.5f);
    AcceptAndRestart();
  }
  ASSERT_EQ(lesson->FailureCounter, 2);
  // The screen stays locked while the hint counts; the unlock marks the start of its wait for the
  // pair.
  const auto heard = Listen(20.0f, [this] { return !ScreenLocked(); });
  const std::vector<std::string> expected = {lesson->_letsCountApplesTogetherAudioName,
                                             TraysNumber(1), TraysNumber(2),
                                             lesson->_hereTheyAreAudioName};
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(lesson->_monkey1->GetBool("Sad"));
  EXPECT_TRUE(lesson->_monkey2->GetBool("Sad"));
  EXPECT_TRUE(lesson->_mathPath->IsHighlighted(1));
  EXPECT_FALSE(EqualShown());

  StepSeconds(15.0f);
  EXPECT_FALSE(ScreenLocked()) << "still waiting for the pair";
  const auto pair = Pair();
  lesson->_mossel->ResetTrigger("Nonono");
  Drop(pair[0]);
  StepSeconds(0.5f);
  EXPECT_FALSE(lesson->_mossel->GetBool("Nonono")) << "one right tray is no mistake";
  // Place 1 already holds half of the pair, so this tray lands on place 2 and completes a wrong
  // pair.
  Drop(Other());
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->_mossel->GetBool("Nonono")) << "a wrong tray is refused";
  lesson->_mossel->ResetTrigger("Nonono");
  // A refused tray stays where it landed, and place 2 must be free before the second right tray
  // can take it. Other returns the same tray as before, since nothing was dealt in between.
  Drop(Other());  // taken back off place 2
  StepSeconds(0.5f);
  Drop(pair[1]);
  StepSeconds(0.1f);
  EXPECT_FALSE(lesson->_mossel->GetBool("Nonono"));
  Step(2);
  EXPECT_TRUE(EqualShown());
  const auto after = Listen(3.0f);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), lesson->_onTheseTraysApplesAreEqualAudioName);
  StepSeconds(8.0f);
  EXPECT_FALSE(EqualShown()) << "the rewind hides it";
  EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf());
  for (int j = 0; j < 4; ++j)
    for (const auto& apple : lesson->TrayWidget(j)->Items()) EXPECT_FALSE(OutlineShown(apple));
  // The complete pair was on the places a moment ago, so a failed verdict shows that the rewind
  // emptied them.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "dealt anew";
}

// The tutorial follows the state of the places: the left start serves place 1, the right start
// place 2, and with both filled it gives way to the accept hand.
TEST_F(TraysEqualTest, TheTutorialPointsAtTheFirstEmptyPlace) {
  Show({{"number", "5"}});
  StepSeconds(0.1f);
  EXPECT_TRUE(lesson->_trayPlace1->Find("Glow")->GameObject()->ActiveSelf());
  StepSeconds(0.2f);
  ASSERT_TRUE(MovingHandShown(*lesson));
  EXPECT_LT(MovingHandPosition(*lesson).x, -2.0f) << "from the left start to place 1";
  Drop(Pair()[0]);
  StepSeconds(10.0f);
  ASSERT_TRUE(MovingHandShown(*lesson));
  EXPECT_TRUE(lesson->_trayPlace2->Find("Glow")->GameObject()->ActiveSelf());
  EXPECT_GT(MovingHandPosition(*lesson).x, 2.0f) << "from the right start to place 2";
  Drop(Pair()[1]);
  StepSeconds(0.2f);
  EXPECT_FALSE(MovingHandShown(*lesson)) << "both places are filled";
  StepSeconds(10.1f);
  EXPECT_TRUE(NextHandShown()) << "then the accept button";
}

// Reruns the fixture with a single tray, too few for a pair.
class TraysEqualOneTrayTest : public TraysEqualTest {
 protected:
  void SetUp() override {
    // Calls the base of TraysEqualTest directly, because TraysEqualTest::SetUp would already build
    // four trays.
    TraysTest::SetUp();
    Build(1);
  }
};

// The one tray gets the answer, yet a single filled place is not a pair, so the lesson fails. The
// second hint must end by itself, since the pair it would wait for cannot be made.
TEST_F(TraysEqualOneTrayTest, OneTrayCannotMakeAPairFailsAndTheSecondHintEnds) {
  Show({{"number", "3"}});
  EXPECT_GE(CountLog("need two trays, not 1"), 1);
  EXPECT_GE(CountLog("cannot hold an equal pair"), 1);
  EXPECT_EQ(lesson->Choice().ChoiceVariants, std::vector<int>{3});
  Drop(lesson->Trays()[0]);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  for (int i = 0; i < 2; ++i) {
    StepSeconds(kTraysPhraseSeconds * 3 + 2.5f);
    AcceptAndRestart();
  }
  StepSeconds(25.0f);
  EXPECT_FALSE(ScreenLocked()) << "the second hint ended instead of waiting for ever";
  EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf());
}

// The lesson's _tray points into the inactive Templates branch, and the tray's own _prefab points
// to the apple beside it. The two outlines are both called Glow, so they are addressed by path,
// Place1/Glow and Place2/Glow. _letsCountApplesTogetherAudioName is left out, which leaves its
// default in force.
constexpr const char* kEqualTraysTemplate = R"({
  "name": "EqualTrays",
  "components": [{"type": "Velmoor.App.Classroom.MathChooseTraysEqual", "fields": {
    "_tray": {"ref": "Templates/Tray", "component": "Velmoor.App.Classroom.Dice"},
    "_trayPlaces": [{"ref": "Start0", "component": "Platform.Transform"},
                    {"ref": "Start1", "component": "Platform.Transform"},
                    {"ref": "Start2", "component": "Platform.Transform"}],
    "_mathPath": {"ref": "Mathpath", "component": "Velmoor.App.Classroom.Mathpath"},
    "_handStartLeft": {"ref": "HandLeft", "component": "Platform.Transform"},
    "_handStartRight": {"ref": "HandRight", "component": "Platform.Transform"},
    "_monkey1": {"ref": "Monkey", "component": "Platform.Animator"},
    "_monkey2": {"ref": "Monkey2", "component": "Platform.Animator"},
    "_equalSign": {"ref": "Equal"},
    "_trayPlace1": {"ref": "Place1", "component": "Platform.Transform"},
    "_trayPlace2": {"ref": "Place2", "component": "Platform.Transform"},
    "_leftPlaceOutline": {"ref": "Place1/Glow", "component": "Platform.SpriteRenderer"},
    "_rightPlaceOutline": {"ref": "Place2/Glow", "component": "Platform.SpriteRenderer"},
    "_findTwoTraysWithEqualCountAudioName": "Find_Two",
    "_hereTheyAreAudioName": "Here_They_Are"}}],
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
    {"name": "Equal"},
    {"name": "Place1", "children": [{"name": "Glow", "components": [{"type": "Platform.SpriteRenderer"}]}]},
    {"name": "Place2", "children": [{"name": "Glow", "components": [{"type": "Platform.SpriteRenderer"}]}]}
  ]
})";

using TraysEqualTemplateTest = TraysTest;

TEST_F(TraysEqualTemplateTest, TheViewTemplateSetsEveryField) {
  const auto holder = Platform::DocumentLoader::LoadTemplate(
      kEqualTraysTemplate, "EqualTrays.prefab.json", "EqualTrays");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  const auto lesson = copy->GetComponent<Equal>();
  ASSERT_TRUE(lesson);
  EXPECT_TRUE(lesson->_tray && lesson->_tray->_prefab);
  EXPECT_EQ(lesson->_trayPlaces.size(), 3u);
  EXPECT_TRUE(lesson->_mathPath && lesson->_handStartLeft && lesson->_handStartRight);
  EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf()) << "hidden when created";
  EXPECT_TRUE(lesson->_monkey1 && lesson->_monkey2 && lesson->_equalSign);
  EXPECT_EQ(lesson->_trayPlace2->GameObject()->Name(), "Place2");
  // Both outlines share the name Glow, so the parent is compared to tell them apart.
  EXPECT_EQ(lesson->_rightPlaceOutline->Transform()->Parent(), lesson->_trayPlace2);
  EXPECT_TRUE(lesson->_leftPlaceOutline);
  EXPECT_EQ(lesson->_findTwoTraysWithEqualCountAudioName, "Find_Two");
  EXPECT_EQ(lesson->_hereTheyAreAudioName, "Here_They_Are");
  EXPECT_EQ(lesson->_letsCountApplesTogetherAudioName,
            "Classroom_Math_Block1_Choose_Trays_Equal_Mis2")
      << "an absent id keeps its default";
  lesson->_camera = camera;
  lesson->Show(screen, {}, DataWith({{"number", "4"}}));
  // Three starts give three trays; the dealt pair takes two of them.
  ASSERT_EQ(lesson->Trays().size(), 3u);
  EXPECT_EQ(TextOf(lesson->Trays()[1]), std::to_string(lesson->Choice().ChoiceVariants[1]));
  EXPECT_TRUE(NearPosition(lesson->Trays()[2]->Transform()->Position(), {3.0f, -3.0f, 0.0f}));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
