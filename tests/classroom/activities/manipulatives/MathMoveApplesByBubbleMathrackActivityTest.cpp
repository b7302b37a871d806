// Apples to the bubble number on a scene built like its view template: one rope of ten apples at
// y 0 (rest places 0–9 on the left, 2–11 on the right), a sign with a text, ten basket points far
// up and to the left, a monkey with "Fun" and "Sad", and the mascot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathMoveApplesByBubbleMathrackActivity.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/manipulatives/AbacusFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace bubble_apples_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathMoveApplesByBubbleMathrackActivity;

// The three lesson phrases double as audio names and as the strings that Speaking() is compared
// with, so SetUp registers each of them as a clip.
constexpr const char* kBubbleApplesCount = "BubbleApples_Count";
constexpr const char* kBubbleApplesMove = "BubbleApples_Move";
constexpr const char* kBubbleApplesExcellent = "BubbleApples_Excellent";

// Idle has no transition that would use up a trigger, so Fun or Sad can still be read with GetBool
// after the answer. For the same reason the table test resets both by hand before its next case.
const char* const kBubbleApplesMonkeyController = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// The points run from x -6 to -1.5, so point 4 is at x -4. Their height of 6 keeps an apple in the
// basket apart from one resting at y 0 or fallen to y -15.
Vector3 BasketPoint(int i) { return {-6.0f + 0.5f * static_cast<float>(i), 6.0f, 0.0f}; }

// The lesson is built field by field here and stays asleep until Show. A test can therefore change
// the scene first, then play the child with TapLeft and answer through UpdateResult.
class BubbleApplesTest : public AbacusTest {
 protected:
  void SetUp() override {
    AbacusTest::SetUp();
    root = CreateObject("Bubble apples");
    // The object is inactive while its fields are filled, because the lesson checks them when it
    // wakes: a missing row is logged on activation. The first Show activates it.
    root->SetActive(false);
    lesson = root->AddComponent<Lesson>();
    lesson->_camera = camera;
    lesson->_mossel =
        Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
    lesson->_animator = Animated(CreateObject("Monkey", root->Transform()),
                                 kBubbleApplesMonkeyController, "Monkey");
    lesson->_abacusRow = MakeRow("Row", 0.0f, root->Transform());
    lesson->_appleTemplates = templates;
    for (int i = 0; i < 10; ++i) {
      auto point = CreateObject("Basket" + std::to_string(i), root->Transform());
      point->Transform()->SetPosition(BasketPoint(i));
      lesson->_appleBasketPositions.push_back(point->Transform());
    }
    auto sign = CreateObject("Sign", root->Transform());
    sign->Transform()->SetPosition({14.0f, 0.0f, 0.0f});
    lesson->_roundNumber = sign->Transform();
    lesson->_roundNumberText = CreateWith<Platform::RichTextWorld>("Text", sign->Transform());
    // The two colours differ so that a test can tell the hidden "?" from the revealed number.
    lesson->_roundNumberDefaultColor = Platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
    lesson->_roundNumberActiveColor = Platform::Color{1.0f, 0.0f, 0.0f, 1.0f};
    lesson->_letsCountApplesTogetherAudioName = kBubbleApplesCount;
    lesson->_nowLetsMoveThatAppleToTheLeftAudioName = kBubbleApplesMove;
    lesson->_excellentThisIsRightNumberOfApplesAudioName = kBubbleApplesExcellent;
    // The clip lengths matter to the hint test, which counts on 0.4 s for a sentence and 0.2 s for
    // a number.
    for (const char* name : {kBubbleApplesCount, kBubbleApplesMove, kBubbleApplesExcellent})
      Phrase(name, 0.4f);
    Phrase(config->NowTryToSolveItYourselfAudioName(), 0.4f);
    for (int n = 0; n <= 10; ++n) Phrase("classroom_number_" + std::to_string(n), 0.2f);
  }
  // May be called repeatedly in one test: a new Show puts all ten apples back on the right and
  // hides the sign again. The single Step lets the lesson run one frame before anything is
  // checked.
  void Show(int number) {
    if (!root->ActiveSelf()) root->SetActive(true);
    lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}}));
    Step();
  }
  AbacusRow& Row() { return *lesson->_abacusRow; }
  // The child taps the first apple on the right until `count` sit on the left.
  void TapLeft(int count) {
    // Left apples are numbered from 0, so the left count is also the index of the first apple on
    // the right: with 2 on the left, apple 2 is tapped. The loop ends only when the count is
    // reached, so the row must hold at least `count` apples that can move.
    while (Row().LeftCount() < count) {
      const int next = Row().LeftCount();
      TapApple(Row(), next);
      // Waits up to 120 frames, about 2 s, for the tapped apple to be counted. The 0.3 s after it
      // let the apple settle before the next tap.
      for (int i = 0; i < 120 && Row().LeftCount() == next; ++i) Step();
      StepSeconds(0.3f);
    }
  }
  std::string Sign() const { return lesson->_roundNumberText->Text(); }
  // An apple without a drag trigger counts as not grabbable, the same as one whose trigger is off.
  bool Grabbable(int i) {
    const auto trigger = Row()
                             .Items()[static_cast<std::size_t>(i)]
                             ->GetComponent<Velmoor::Lib::Util::DraggableEventTrigger>();
    return trigger && trigger->Enabled();
  }
  // Accepts and steps until the level runner's callback; the monkey's trigger is noted.
  bool Accept(float seconds, bool* fun = nullptr) {
    bool done = false;
    lesson->UpdateResult([&] { done = true; });
    // Read before any frame is stepped, so it shows what UpdateResult itself set.
    if (fun) *fun = lesson->_animator->GetBool("Fun");
    // The full time is stepped even when the callback comes early. The return value says that it
    // came within `seconds`, not when.
    StepSeconds(seconds);
    return done;
  }

  Ref<Platform::GameObject> root;
  Ref<Lesson> lesson;
};

// The cases cover an equal count, one too many, too few, and a number above ten that even a full
// row cannot meet. They share one lesson, so whatever a case leaves behind is put back before the
// next.
TEST_F(BubbleApplesTest, TheLeftCountAgainstTheBubbleNumberDecidesAndTheSignRevealsIt) {
  struct Case {
    int number;
    int left;
    ResultType result;
  };
  for (const Case c : {Case{0, 0, ResultType::Completed}, Case{3, 3, ResultType::Completed},
                       Case{3, 4, ResultType::Failed}, Case{2, 0, ResultType::Failed},
                       Case{12, 10, ResultType::Failed}}) {
    SCOPED_TRACE(testing::Message() << "number " << c.number << ", left " << c.left);
    Show(c.number);
    // A wrong answer raises the counter, so it is cleared to keep the failed cases from adding up.
    lesson->FailureCounter = 0;
    EXPECT_EQ(Row().Items().size(), 10u);
    EXPECT_EQ(Row().LeftCount(), 0) << "all apples start on the right";
    EXPECT_EQ(Sign(), "?");
    EXPECT_EQ(lesson->_roundNumberText->Color(), lesson->_roundNumberDefaultColor);
    TapLeft(c.left);
    EXPECT_EQ(Sign(), "?") << "hidden while the child works";
    EXPECT_EQ(lesson->CheckResult(), c.result);
    // Taken before the answer, these are the places where the apples on the right must still be
    // afterwards.
    std::vector<Vector3> before;
    for (const auto& apple : Row().Items()) before.push_back(apple->Transform()->Position());

    bool fun = false;
    const bool right = c.result == ResultType::Completed;
    lesson->UpdateResult({});
    fun = lesson->_animator->GetBool("Fun");
    EXPECT_EQ(fun, right);
    EXPECT_EQ(lesson->_animator->GetBool("Sad"), !right);
    lesson->_animator->ResetTrigger("Fun");
    lesson->_animator->ResetTrigger("Sad");
    StepSeconds(0.7f);
    // The sign shows what the child counted out, not the number asked for: with number 3 and four
    // apples on the left it reads "4".
    EXPECT_EQ(Sign(), std::to_string(c.left));
    EXPECT_EQ(lesson->_roundNumberText->Color(), lesson->_roundNumberActiveColor);
    EXPECT_FLOAT_EQ(lesson->_roundNumber->LocalScale().x, 1.0f) << "flipped back";
    EXPECT_EQ(lesson->Result().Result, c.result);
    // A right answer waits for the monkey, the pull to the left and the flight. A wrong one needs
    // only the fall.
    StepSeconds(right ? 8.0f : 3.0f);
    for (int i = 0; i < 10; ++i) {
      const Vector3 at = Row().Items()[static_cast<std::size_t>(i)]->Transform()->Position();
      // Apples from index c.left on were not counted. They rest under physics, hence the wider
      // tolerance of 0.05. The flown and fallen ones end on exact targets and get 1e-3.
      if (i >= c.left) {
        EXPECT_NEAR(at.x, before[static_cast<std::size_t>(i)].x, 0.05f) << "apple " << i;
        EXPECT_NEAR(at.y, 0.0f, 0.05f) << "apple " << i;
      } else if (right) {
        EXPECT_NEAR(at.x, BasketPoint(i).x, 1e-3f) << "apple " << i << " in the basket";
        EXPECT_NEAR(at.y, BasketPoint(i).y, 1e-3f) << "apple " << i << " in the basket";
      } else {
        EXPECT_NEAR(at.y, -15.0f, 1e-3f) << "apple " << i << " fell away";
      }
    }
  }
}

// Each outcome is checked on both sides of its delay. A right answer is not reported at 5.4 s but
// is at 6.4 s, and a wrong one not at 2.1 s but at 2.3 s.
TEST_F(BubbleApplesTest, TheResultReachesTheLevelAfterTheMonkeyAndTheFlight) {
  Show(2);
  TapLeft(2);
  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  StepSeconds(2.0f + 3.4f);
  EXPECT_FALSE(done) << "the flight and its 3.5 s are waited for";
  StepSeconds(1.0f);
  EXPECT_TRUE(done);

  Show(2);
  // Cleared so that the value 1 below comes from this one wrong answer, which is counted at once,
  // before any frame.
  lesson->FailureCounter = 0;
  TapLeft(1);
  done = false;
  lesson->UpdateResult([&] { done = true; });
  EXPECT_EQ(lesson->FailureCounter, 1);
  StepSeconds(2.1f);
  EXPECT_FALSE(done);
  StepSeconds(0.2f);
  EXPECT_TRUE(done);
}

TEST_F(BubbleApplesTest, SevenSpreadLeftCompletesAndIsPulledToTheEndBeforeItFlies) {
  Show(7);
  // Spread out: each apple nearly as far right as it may lie and still count.
  for (int i = 0; i < 7; ++i) Place(Row(), i, Row().GetLeftPosition(i) + 1.05f);
  // Two frames let the row notice the moved apples. The assertion then proves that the spread
  // apples really count, without which the pull would not be tested.
  Step(2);
  ASSERT_EQ(Row().GetLeftCount(), 7);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  lesson->UpdateResult({});
  // This is the eighth left place, x 7. The seventh apple was placed at 6 + 1.05 = 7.05, so
  // without the pull it would start its flight right of this line and fail the check.
  const float end = Row().GetLeftPosition(7);
  // The flight starts (simulation off, a 1 s in-out ease) from where the pull left the apple.
  float startX = 100.0f;
  bool flew = false;
  for (int frame = 0; frame < 60 * 12 && !flew; ++frame) {
    Step();
    // Simulation going off marks the first frame of the flight. The ease has hardly moved the
    // apple by then, so its x is still the place where the pull ended.
    if (!Row().RigidBodies()[6]->Simulated()) {
      flew = true;
      startX = Row().Items()[6]->Transform()->Position().x;
    }
  }
  ASSERT_TRUE(flew);
  EXPECT_LT(startX, end) << "the seventh apple was drawn left of the eighth place";
  EXPECT_GT(startX, end - 1.0f) << "it flies from the left end, not from far off";
  StepSeconds(1.2f);
  EXPECT_NEAR(Row().Items()[6]->Transform()->Position().x, BasketPoint(6).x, 1e-3f);
  EXPECT_FALSE(Row().Items()[7]->Enabled()) << "every collider is off after the flight";
}

TEST_F(BubbleApplesTest, OnlyACountRisingAboveZeroArmsTheAcceptHand) {
  Show(3);
  TapLeft(1);
  StepSeconds(10.5f);
  EXPECT_TRUE(NextHandShown()) << "0 → 1 arms the accept hand";

  Show(3);
  // One apple is dealt to the left and nine to the right, so tapping apple 0 sends it back and the
  // count falls from 1 to 0.
  Row().SetItems(templates, 1, 9);
  StepSeconds(0.5f);
  TapApple(Row(), 0);
  for (int i = 0; i < 120 && Row().LeftCount() == 1; ++i) Step();
  ASSERT_EQ(Row().LeftCount(), 0);
  // Longer than the wait that brought the hand in the first half, so a hand armed by the falling
  // count would be visible by now.
  StepSeconds(11.0f);
  EXPECT_FALSE(NextHandShown()) << "1 → 0 does not";
}

TEST_F(BubbleApplesTest, TheFirstHintOnlyRestartsTheLesson) {
  Show(3);
  TapLeft(2);
  lesson->FailureCounter = 1;
  // With one failure the reset deals the row afresh at once, before any frame. The two seconds
  // that follow must stay silent.
  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(Row().LeftCount(), 0);
  std::vector<std::string> heard;
  for (int i = 0; i < 120; ++i) {
    if (!Speaking().empty()) heard.push_back(Speaking());
    Step();
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

// Two failures start the counting hint. The test follows it from the first phrase through the
// child's three pushes, the success flight and the final reset.
TEST_F(BubbleApplesTest, TheSecondHintCountsWithTheChildOnlyTheApplesItNeeds) {
  Show(3);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_TRUE(lesson->IsWorkingOnMistakes);
  std::vector<std::string> heard;
  // Notes a phrase when it differs from the last one noted. TapLeft steps without it, so phrases
  // spoken during a tap are missing from `heard`.
  const auto listen = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      const std::string now = Speaking();
      if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
      Step();
    }
  };
  // The three phrases last 0.4 + 0.2 + 0.4 = 1.0 s, so all have begun within 1.2 s.
  listen(1.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{kBubbleApplesCount, "classroom_number_1",
                                             kBubbleApplesMove}));
  EXPECT_FALSE(ScreenLocked()) << "the child pushes apple 1";
  // For the number 3 the hint needs apples 0 to 2. The other seven cannot be dragged and, being
  // kinematic, cannot be pushed along by a neighbour.
  for (int i = 3; i < 10; ++i) {
    EXPECT_FALSE(Grabbable(i)) << "apple " << i;
    EXPECT_TRUE(Row().RigidBodies()[static_cast<std::size_t>(i)]->IsKinematic());
  }
  EXPECT_TRUE(Grabbable(0));

  // Pushed hard into apple 3, apple 2 moves nothing of the rest.
  const float third = Row().Items()[3]->Transform()->Position().x;
  Row().RigidBodies()[2]->SetVelocity({12.0f, 0.0f});
  StepSeconds(0.5f);
  EXPECT_NEAR(Row().Items()[3]->Transform()->Position().x, third, 1e-3f);

  heard.clear();
  TapLeft(1);
  listen(0.8f);
  EXPECT_EQ(heard.front(), "classroom_number_2");
  TapLeft(3);
  listen(1.5f);
  EXPECT_EQ(Sign(), "3") << "revealed by the hint";
  EXPECT_NE(std::find(heard.begin(), heard.end(), kBubbleApplesExcellent), heard.end());
  EXPECT_TRUE(ScreenLocked());

  listen(1.2f);
  EXPECT_NEAR(Row().Items()[2]->Transform()->Position().x, BasketPoint(2).x, 1e-3f)
      << "the success flight";
  listen(6.0f);
  EXPECT_NE(std::find(heard.begin(), heard.end(), config->NowTryToSolveItYourselfAudioName()),
            heard.end());
  // Gives the lesson time to rewind and deal again. Apple 9, locked during the hint, being
  // grabbable shows that the locks were lifted.
  StepSeconds(8.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(Row().LeftCount(), 0) << "rewound and reset";
  EXPECT_TRUE(Grabbable(9));
  EXPECT_EQ(Sign(), "?");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(BubbleApplesTest, TheTutorialHandRunsFromTheFirstRightAppleFourUnitsLeft) {
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  // The hand has no parent, so the "MovingHand" found under the lesson below is the lesson's own
  // copy.
  lesson->_movingHelpHand = hand;
  Show(3);
  TapLeft(1);
  const Vector3 start = Row().Items()[1]->Transform()->Position();
  StepSeconds(5.25f);
  const auto clone = lesson->Transform()->Find("MovingHand");
  ASSERT_TRUE(clone);
  EXPECT_TRUE(clone->GameObject()->ActiveSelf());
  // About 6.2 s after the tap the copy has reached the end of its run, 4 units left of apple 1,
  // the first one still on the right.
  StepSeconds(0.95f);
  EXPECT_NEAR(clone->Position().x, start.x - 4.0f, 0.05f);
  EXPECT_NEAR(clone->LocalScale().x, 0.7f, 1e-4f);

  lesson->UpdateResult({});
  EXPECT_FALSE(clone->GameObject()->ActiveSelf()) << "the answer stops the hand";
}

TEST_F(BubbleApplesTest, MissingBasketPointsAreLoggedAndTheApplesFlyToTheLastOne) {
  lesson->_appleBasketPositions.resize(2);
  Show(4);
  TapLeft(4);
  EXPECT_TRUE(Accept(8.0f));
  EXPECT_TRUE(ExpectLog("2 basket points for 4 apples"));
  // Apple 1 has its own point at x -5.5, and apples 2 and 3 share it because the list ends there.
  for (int i = 1; i < 4; ++i) {
    EXPECT_NEAR(Row().Items()[static_cast<std::size_t>(i)]->Transform()->Position().x,
                BasketPoint(1).x, 1e-3f);
  }
}

TEST_F(BubbleApplesTest, ACountedAppleThatCannotMoveEndsThePullLogged) {
  Show(2);
  TapLeft(2);
  // One unit off its place the apple still counts as left, so the answer is right. Being
  // kinematic, it then resists the pull.
  Place(Row(), 1, Row().GetLeftPosition(1) + 1.0f);
  Row().RigidBodies()[1]->SetIsKinematic(true);
  Step();
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);
  // The 16.1 s leave room for the monkey, for a pull that gives up after some ten seconds, and for
  // the flight.
  EXPECT_TRUE(Accept(2.0f + 10.5f + 3.6f));
  EXPECT_TRUE(ExpectLog("did not reach the left end"));
}

TEST_F(BubbleApplesTest, WithoutItsRowTheLessonIsLoggedAndStillEnds) {
  auto broken = CreateObject("Broken bubble apples");
  broken->SetActive(false);
  auto other = broken->AddComponent<Lesson>();
  other->_camera = camera;
  other->_mossel =
      Animated(CreateObject("Mossel", broken->Transform()), kNumberMascotController, "Mossel");
  broken->SetActive(true);
  EXPECT_TRUE(ExpectLog("abacus row is missing"));
  // With no row the left count is zero, so the number 0 is answered correctly and the success path
  // runs without apples or monkey.
  other->Show(screen, {}, DataWith({{"number", "0"}}));
  Step();
  EXPECT_EQ(other->CheckResult(), ResultType::Completed);
  bool done = false;
  other->UpdateResult([&] { done = true; });
  StepSeconds(3.0f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(ExpectLog("No monkey"));
}

TEST_F(BubbleApplesTest, ARowWithoutTemplatesOrRoomIsLoggedAndTheLessonGoesOn) {
  struct Case {
    const char* name;
    bool templates;
    float rightX;
    const char* log;
  };
  for (const Case c : {Case{"no templates", false, kRightX, "no apple template"},
                       Case{"cramped stops", true, 6.0f, "cannot hold 10 apples"}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one log, so it is emptied to keep a message of the first from satisfying
    // the second.
    ClearLog();
    if (!c.templates) lesson->_appleTemplates.clear();
    Row()._rightX = c.rightX;
    Show(3);
    EXPECT_TRUE(ExpectLog(c.log));
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    bool done = false;
    lesson->UpdateResult([&] { done = true; });
    StepSeconds(3.0f);
    EXPECT_TRUE(done);
    lesson->FailureCounter = 2;
    lesson->ResetState(ResultType::Passed);
    // The child's pushes are played where the row has apples.
    for (int i = 0; i < 40 && lesson->IsWorkingOnMistakes; ++i) {
      if (!Row().Items().empty() && Row().GetLeftCount() < 3) TapLeft(3);
      StepSeconds(0.5f);
    }
    EXPECT_FALSE(lesson->IsWorkingOnMistakes) << "the hint ends";
    // Restores both fields so that the next case has just its own defect.
    lesson->_appleTemplates = templates;
    Row()._rightX = kRightX;
  }
}

}  // namespace bubble_apples_tests
}  // namespace Velmoor::App::Classroom::Testing
