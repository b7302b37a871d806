// The hide-and-seek abacus on a scene built like its view template: two ropes of ten apples
// (upper at y 3, lower at y -3), a sign with a text beside each, three monkeys and the mascot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathHideAndSickMathrack5Activity.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/manipulatives/AbacusFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace hide_and_seek_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathHideAndSickMathrack5Activity;

// Length of each hint phrase in seconds. The waits in the hint tests add up these lengths and the
// 0.2 s number clips, so changing it means changing those waits.
constexpr float kHideAndSeekPhraseSeconds = 0.4f;

// Only "Tap" drives a transition: Idle goes to Tap, and Tap returns when its 0.3 s clip ends. No
// transition uses "Action" or "Idle", so those triggers stay set until a test reads or resets
// them.
const char* const kHideAndSeekMonkeyController = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Tap", "type": "Trigger"},
                 {"name": "Action", "type": "Trigger"}, {"name": "Right", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Tap", "length": 0.3}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Tap", "conditions": [{"mode": "If", "parameter": "Tap"}]}]},
    {"name": "Tap", "motion": "Tap", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// Builds the lesson under an inactive root and activates it last, then offers helpers that act as
// the child on either rope.
class HideAndSeekTest : public AbacusTest {
 protected:
  void SetUp() override {
    AbacusTest::SetUp();
    auto root = CreateObject("Hide and seek");
    // The missing ropes are logged when a root is activated, so the fields have to be filled
    // before that happens.
    root->SetActive(false);
    lesson = root->AddComponent<Lesson>();
    lesson->_camera = camera;
    lesson->_mossel = Animated(CreateObject("Mossel", root->Transform()),
                               kNumberMascotController, "Mossel");
    for (int i = 0; i < 3; ++i) {
      lesson->_monkeys.push_back(Animated(CreateObject("Monkey", root->Transform()),
                                          kHideAndSeekMonkeyController, "Monkey"));
    }
    lesson->_abacusRowUpper = MakeRow("Upper", 3.0f, root->Transform());
    lesson->_abacusRowLower = MakeRow("Lower", -3.0f, root->Transform());
    lesson->_apples = templates;
    // Makes one sign with its label and returns the sign's transform. The label goes out through
    // the reference, because the lesson keeps the two in separate fields.
    const auto sign = [&](const char* name, float y, Ref<Platform::RichTextLabel>& text) {
      auto object = CreateObject(name, root->Transform());
      object->Transform()->SetPosition({14.0f, y, 0.0f});
      text = CreateWith<Platform::RichTextWorld>("Text", object->Transform());
      return object->Transform();
    };
    lesson->_roundNumberUpper = sign("UpperSign", 3.0f, lesson->_roundNumberTextUpper);
    lesson->_roundNumberLower = sign("LowerSign", -3.0f, lesson->_roundNumberTextLower);
    // The two colours differ so that a test can tell a revealed sign from a hidden one.
    lesson->_roundNumberDefaultColor = Platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
    lesson->_roundNumberActiveColor = Platform::Color{1.0f, 0.0f, 0.0f, 1.0f};
    lesson->_firstFailExplanationPhrase1 = "HideSeek_Mis1";
    Phrase("HideSeek_Mis1", kHideAndSeekPhraseSeconds);
    // The hint picks its phrases by index, and the tests below expect indexes 0 to 9 in their
    // places, so the order of this list matters.
    for (int i = 0; i < 10; ++i) {
      const std::string name = "HideSeek_Mis2_" + std::to_string(i);
      lesson->_secondFailExplanationPhrases.push_back(name);
      Phrase(name, kHideAndSeekPhraseSeconds);
    }
    for (int n = 0; n <= 10; ++n) Phrase("classroom_number_" + std::to_string(n), 0.2f);
    root->SetActive(true);
  }
  // The number is passed as text in the lesson data. The step afterwards lets the lesson run one
  // frame before the test looks at it.
  void Show(int number) {
    lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}}));
    Step();
  }
  AbacusRow& Upper() { return *lesson->_abacusRowUpper; }
  AbacusRow& Lower() { return *lesson->_abacusRowLower; }
  // The child taps the first apple on the right until `count` sit on the left.
  void TapLeft(AbacusRow& row, int count) {
    // Apples on the left are the first ones in the row, so the left count is also the index of the
    // next apple to tap. With three on the left, item 3 is next.
    while (row.LeftCount() < count) {
      const int next = row.LeftCount();
      TapApple(row, next);
      // Waits up to 120 frames for the count to change, then 0.2 s more so that the apple can
      // settle before the next tap. The row must accept the taps, or the outer loop does not end.
      for (int i = 0; i < 120 && row.LeftCount() == next; ++i) Step();
      StepSeconds(0.2f);
    }
  }
  std::string Sign(const Ref<Platform::RichTextLabel>& text) const { return text->Text(); }
  // Shows the lesson with a 1 s explanation and steps 5.5 s past its end.
  void StartTutorial(bool applesFirst) {
    // The hand is created outside the lesson and left inactive, so MovingHands, which looks below
    // the lesson, does not count this object itself.
    auto hand = CreateObject("MovingHand");
    hand->SetActive(false);
    lesson->_movingHelpHand = hand;
    lesson->TaskExplanationPhrase = "HideSeek_Task";
    Phrase("HideSeek_Task", 1.0f);
    Show(5);
    if (applesFirst) TapLeft(Upper(), 1);
    // The 1.2 s cover the explanation of 1 s, and the next 5.5 s cover the tutorial's wait after
    // it.
    StepSeconds(1.2f);
    StepSeconds(5.5f);
  }
  // Counts the hands below the lesson. The tests expect 1 while the tutorial moves one and 0
  // otherwise.
  int MovingHands() const {
    int hands = 0;
    for (const auto& child : lesson->Transform()->GetComponentsInChildren<Platform::Transform>())
      if (child->GameObject()->Name() == "MovingHand") ++hands;
    return hands;
  }

  Ref<Lesson> lesson;
};

TEST_F(HideAndSeekTest, TheRopesTogetherMakeTheNumberAndTheSignsRevealTheirCounts) {
  struct Case {
    int upper;
    int lower;
    ResultType result;
  };
  // The sum over both ropes decides, not the split: 3 + 2, 5 + 0 and 0 + 5 are all right for 5,
  // while 4 + 0 is short and 3 + 3 is one too many.
  for (const Case c : {Case{3, 2, ResultType::Completed}, Case{5, 0, ResultType::Completed},
                       Case{0, 5, ResultType::Completed}, Case{4, 0, ResultType::Failed},
                       Case{3, 3, ResultType::Failed}}) {
    SCOPED_TRACE(testing::Message() << c.upper << " + " << c.lower);
    Show(5);
    // One lesson object serves all the cases, so the failure of one case must not carry over into
    // the next.
    lesson->FailureCounter = 0;
    EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "?");
    EXPECT_EQ(Upper().LeftCount(), 0);
    EXPECT_EQ(Upper().Items().size(), 10u);
    TapLeft(Upper(), c.upper);
    TapLeft(Lower(), c.lower);
    EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "?") << "hidden while the child works";
    EXPECT_EQ(lesson->CheckResult(), c.result);
    bool done = false;
    lesson->UpdateResult([&] { done = true; });
    const bool right = c.result == ResultType::Completed;
    for (const auto& monkey : lesson->_monkeys) {
      EXPECT_EQ(monkey->GetBool("Right"), right);
      EXPECT_TRUE(monkey->GetBool("Action"));
      // The test controller has no transition that uses up "Action". Without this reset the
      // trigger would still be set in the next case and its check would prove nothing.
      monkey->ResetTrigger("Action");
    }
    StepSeconds(0.7f);
    // A right answer turns both signs over to their counts. After a wrong one they stay "?", so
    // the child gets no help from them.
    EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), right ? std::to_string(c.upper) : "?");
    EXPECT_EQ(Sign(lesson->_roundNumberTextLower), right ? std::to_string(c.lower) : "?");
    if (right) {
      EXPECT_EQ(lesson->_roundNumberTextUpper->Color(), lesson->_roundNumberActiveColor);
      EXPECT_FLOAT_EQ(lesson->_roundNumberUpper->LocalScale().x, 1.0f) << "flipped back";
    }
    StepSeconds(6.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(lesson->Result().Result, c.result);
  }
}

TEST_F(HideAndSeekTest, AResetEmptiesTheLeftSidesHidesTheSignsAndCallsTheMonkeysBack) {
  Show(5);
  TapLeft(Upper(), 2);
  // Reveals the sign directly, without an answer, so that the reset has a shown number and an
  // active colour to undo.
  lesson->ShowNumberUpper();
  StepSeconds(0.7f);
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "2");
  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(Upper().LeftCount(), 0);
  EXPECT_EQ(Upper().GetRightCount(), 10);
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "?");
  EXPECT_EQ(lesson->_roundNumberTextUpper->Color(), lesson->_roundNumberDefaultColor);
  // "Idle" can be read here because the test controller never uses the trigger up.
  for (const auto& monkey : lesson->_monkeys) EXPECT_TRUE(monkey->GetBool("Idle"));
}

TEST_F(HideAndSeekTest, ATappedMonkeyPlaysOnlyFromIdle) {
  Show(5);
  lesson->PlayMonkeyInteraction(1);
  EXPECT_TRUE(lesson->_monkeys[1]->GetBool("Tap"));
  // Two frames let the animator enter the Tap state, whose clip lasts 0.3 s. The trigger is then
  // cleared by hand so that a second one would show.
  Step(2);
  lesson->_monkeys[1]->ResetTrigger("Tap");
  lesson->PlayMonkeyInteraction(1);
  EXPECT_FALSE(lesson->_monkeys[1]->GetBool("Tap")) << "still tapping";
  // There are three monkeys, so index 7 has no monkey. The call must simply return.
  lesson->PlayMonkeyInteraction(7);
}

TEST_F(HideAndSeekTest, TheFirstHintSpeaksItsPhrase) {
  Show(5);
  // Setting the counter and resetting starts the hint for that many failures, without giving wrong
  // answers first.
  lesson->FailureCounter = 1;
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_EQ(Speaking(), "HideSeek_Mis1");
}

// Walks through the whole hint for 5: five apples on the upper rope, one sent back to leave four,
// then one on the lower rope. The screen is unlocked only during the child's steps.
TEST_F(HideAndSeekTest, TheSecondHintMakesFiveThenFourAndOneWithTheChild) {
  Show(5);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_TRUE(lesson->IsWorkingOnMistakes);
  std::vector<std::string> heard;
  // Steps one frame of 1/60 s at a time and notes each change of the spoken clip. A clip repeated
  // directly after itself shows up once.
  const auto listen = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      const std::string now = Speaking();
      if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
      Step();
    }
  };
  listen(5.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"HideSeek_Mis2_0", "classroom_number_1",
                                             "classroom_number_2", "classroom_number_3",
                                             "HideSeek_Mis2_1", "HideSeek_Mis2_2",
                                             "HideSeek_Mis2_3"}));
  EXPECT_FALSE(ScreenLocked()) << "the child's step";
  // During the hint the sign follows the count openly, instead of staying "?" as in normal play.
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "0");
  const auto grabbable = [](AbacusRow& row, int i) {
    return row.Items()[static_cast<std::size_t>(i)]
        ->GetComponent<Velmoor::Lib::Util::DraggableEventTrigger>()
        ->Enabled();
  };
  // Only the apples needed for the step can be taken: items 0 to 4 make five, so item 5 and the
  // lower rope stay fixed.
  EXPECT_TRUE(grabbable(Upper(), 4));
  EXPECT_FALSE(grabbable(Upper(), 5));
  EXPECT_FALSE(grabbable(Lower(), 0));

  // Three apples at once: counted one, two, three.
  heard.clear();
  // No frame passes between the three, so the lesson sees the count jump from 0 to 3 and has to
  // catch up.
  for (int i = 0; i < 3; ++i) Place(Upper(), i, Upper().GetLeftPosition(i));
  Step(2);
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "3");
  EXPECT_EQ(Speaking(), "classroom_number_3");
  EXPECT_FALSE(grabbable(Upper(), 0)) << "fixed once counted";
  EXPECT_FALSE(grabbable(Upper(), 2));
  // Continues from three, so it taps items 3 and 4. The fifth apple completes the step, and the
  // screen locks again.
  TapLeft(Upper(), 5);
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "5");
  EXPECT_TRUE(ScreenLocked());

  heard.clear();
  listen(2.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"classroom_number_5", "HideSeek_Mis2_4",
                                             "HideSeek_Mis2_5", "HideSeek_Mis2_6"}));
  EXPECT_TRUE(grabbable(Upper(), 4));
  EXPECT_FALSE(ScreenLocked());
  TapApple(Upper(), 4);  // a left apple: sent right
  // A tap on an apple that is already on the left sends it back. The loop ends when the count
  // drops below 5, or after 120 frames.
  for (int i = 0; i < 120 && Upper().GetLeftCount() == 5; ++i) Step();
  Step();
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "4");
  EXPECT_EQ(Speaking(), "classroom_number_4");
  StepSeconds(1.2f);
  EXPECT_NEAR(At(Upper(), 4).x, Upper().GetRightPosition(4), 1e-3f) << "fixed at its rest";
  EXPECT_FALSE(grabbable(Upper(), 4));

  // Four are left above, so one apple on the lower rope makes 4 + 1 = 5.
  listen(0.5f);
  EXPECT_TRUE(grabbable(Lower(), 0));
  TapLeft(Lower(), 1);
  EXPECT_EQ(Sign(lesson->_roundNumberTextLower), "1");
  heard.clear();
  listen(2.0f);
  EXPECT_EQ(heard.front(), "classroom_number_1");
  EXPECT_NE(std::find(heard.begin(), heard.end(), "HideSeek_Mis2_8"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "HideSeek_Mis2_9"), heard.end())
      << "the try-it-yourself phrase";
  StepSeconds(8.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(Upper().LeftCount(), 0) << "rewound and reset";
  EXPECT_EQ(Lower().LeftCount(), 0);
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "?");
  EXPECT_FALSE(ScreenLocked());
}

TEST_F(HideAndSeekTest, TheSecondHintMakesTheLessonsOwnNumber) {
  // With 3 the steps become three on the upper rope, one back to leave two, and one on the lower
  // rope: 2 + 1 = 3.
  Show(3);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  StepSeconds(5.5f);
  ASSERT_FALSE(ScreenLocked()) << "the child's first step";
  const auto grabbable = [](AbacusRow& row, int i) {
    return row.Items()[static_cast<std::size_t>(i)]
        ->GetComponent<Velmoor::Lib::Util::DraggableEventTrigger>()
        ->Enabled();
  };
  EXPECT_TRUE(grabbable(Upper(), 2));
  EXPECT_FALSE(grabbable(Upper(), 3)) << "three on the upper rope, not five";
  TapLeft(Upper(), 3);
  EXPECT_TRUE(ScreenLocked()) << "three was the step";
  StepSeconds(2.5f);
  ASSERT_FALSE(ScreenLocked());
  EXPECT_TRUE(grabbable(Upper(), 2));
  // Item 2 is the third and last apple on the left, so sending it back leaves two.
  TapApple(Upper(), 2);
  for (int i = 0; i < 120 && Upper().GetLeftCount() == 3; ++i) Step();
  Step();
  EXPECT_EQ(Sign(lesson->_roundNumberTextUpper), "2");
  StepSeconds(1.7f);
  ASSERT_FALSE(ScreenLocked());
  TapLeft(Lower(), 1);
  StepSeconds(12.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes) << "two and one make the three: the hint ended";
}

TEST_F(HideAndSeekTest, WithBothRopesEmptyTheTutorialMovesTheHandAcrossTheSigns) {
  StartTutorial(false);
  EXPECT_EQ(MovingHands(), 1);
  // One apple on the left is enough to end the moving hand. The 3.5 s give a move that has already
  // begun time to finish.
  TapLeft(Upper(), 1);
  StepSeconds(3.5f);
  EXPECT_EQ(MovingHands(), 0) << "an apple on the left ends it";
}

TEST_F(HideAndSeekTest, WithApplesOnTheLeftTheTutorialShowsOnlyTheAcceptHand) {
  StartTutorial(true);
  EXPECT_EQ(MovingHands(), 0);
  // Together with the 6.7 s inside StartTutorial this makes 11.7 s since the apple was moved, past
  // the 10 s after which the accept hand appears.
  StepSeconds(5.0f);
  EXPECT_TRUE(NextHandShown()) << "10 s without a grab";
}

TEST_F(HideAndSeekTest, WithoutItsRopesTheLessonIsLoggedAndStillEnds) {
  // A second lesson is made with only a camera and a mascot, because the one from SetUp already
  // has its ropes.
  auto root = CreateObject("Broken hide and seek");
  root->SetActive(false);
  auto broken = root->AddComponent<Lesson>();
  broken->_camera = camera;
  broken->_mossel = Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController,
                             "Mossel");
  root->SetActive(true);
  EXPECT_TRUE(ExpectLog("abacus row is missing"));
  // Without ropes the count is 0, so the number 0 counts as right. This takes the lesson through
  // its success path with no rope, sign or monkey.
  broken->Show(screen, {}, DataWith({{"number", "0"}}));
  Step();
  EXPECT_EQ(broken->CheckResult(), ResultType::Completed);
  bool done = false;
  broken->UpdateResult([&] { done = true; });
  StepSeconds(6.0f);
  EXPECT_TRUE(done);
}

}  // namespace hide_and_seek_tests
}  // namespace Velmoor::App::Classroom::Testing
