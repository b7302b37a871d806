// The two-rope abacus on a scene built like its view template: two ropes of ten apples (upper at
// y 3, lower at y -3), a sign with a text beside each, a monkey, ten basket points, a bubble
// point, a pattern card template and the level screen's bubble.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathMoveApplesTwoRopes.h"
#include "classroom/activities/numbers/Card.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/manipulatives/AbacusFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace two_ropes_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathMoveApplesTwoRopes;

// Shared by all sentences, while numbers last 0.2 s. The listening times in the tests are chosen
// to outlast the sums of these.
constexpr float kTwoRopesPhraseSeconds = 0.3f;

// Idle is the single state and has no transition, so a trigger set by the answer stays readable
// through GetBool.
const char* const kTwoRopesMonkeyController = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// Left of the ropes, as the monkey sits: apples flying there stay counted on the left.
Vector3 TwoRopesBasketPoint(int i) { return {-12.0f + static_cast<float>(i), 8.0f, 0.0f}; }

// Phrases are collected in `heard` by Listen and by the helpers built on it, while Step and
// StepSeconds advance time without recording. Tests clear `heard` before a stage whose exact order
// of phrases they compare.
class TwoRopesTest : public AbacusTest {
 protected:
  void SetUp() override {
    AbacusTest::SetUp();
    root = CreateObject("Two ropes");
    // Kept inactive until the fields are complete, since a waking lesson logs missing rows, apples
    // and basket points. It is activated near the end of SetUp, so a test body works with a lesson
    // that is already awake.
    root->SetActive(false);
    lesson = root->AddComponent<Lesson>();
    lesson->_camera = camera;
    lesson->_mossel =
        Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
    lesson->_animator =
        Animated(CreateObject("Monkey", root->Transform()), kTwoRopesMonkeyController, "Monkey");
    lesson->_abacusRowUpper = MakeRow("Upper", 3.0f, root->Transform());
    lesson->_abacusRowLower = MakeRow("Lower", -3.0f, root->Transform());
    lesson->_apples = templates;
    // Builds one sign: returns its transform and hands the text out through the reference. The
    // child must be called "Outline", because the lesson looks for it by that name and logs when
    // it is absent.
    const auto sign = [&](const char* name, float y, Ref<Platform::RichTextLabel>& text) {
      auto object = CreateObject(name, root->Transform());
      object->Transform()->SetPosition({14.0f, y, 0.0f});
      text = CreateWith<Platform::RichTextWorld>("Text", object->Transform());
      auto outline = CreateObject("Outline", object->Transform());
      outline->AddComponent<Platform::SpriteRenderer>();
      outline->SetActive(false);
      return object->Transform();
    };
    lesson->_roundNumberUpper = sign("UpperSign", 3.0f, lesson->_roundNumberTextUpper);
    lesson->_roundNumberLower = sign("LowerSign", -3.0f, lesson->_roundNumberTextLower);
    lesson->_roundNumberActiveColor = Platform::Color{1.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 10; ++i) {
      auto point = CreateObject("Basket" + std::to_string(i), root->Transform());
      point->Transform()->SetPosition(TwoRopesBasketPoint(i));
      lesson->_appleBasketPositions.push_back(point->Transform());
    }
    lesson->_bubblePoint = CreateObject("BubblePoint", root->Transform())->Transform();
    lesson->_handStart = CreateObject("HandStart", root->Transform())->Transform();
    lesson->_handTarget = CreateObject("HandTarget", root->Transform())->Transform();
    lesson->_cardTemplate = MakeCard();
    patterns = Platform::ScriptableObject::CreateInstance<NumbersPattern>();
    // The entry at index n - 1 holds n dollar signs: the fourth has two rows of two, the fifth 2 +
    // 1 + 2.
    patterns->pattern = {{"$"}, {"$\n$"}, {"$\n$\n$"}, {"$-$\n$-$"}, {"$-$\n-$-\n$-$"}};
    lesson->_patterns = patterns;
    // The clips are registered under the names the lesson's own fields hold. The tests compare
    // against the same fields, so a changed phrase name needs no change here.
    for (const std::string* name : {&lesson->_moveHowManyApplesMoneyWantsAudioName,
                                    &lesson->_howDoYouThinkAudioName,
                                    &lesson->_letsUseBothRopesAudioName,
                                    &lesson->_monkeyNeedsApplesAudioName,
                                    &lesson->_moveApplesToTheLeftAudioName,
                                    &lesson->_moveApplesToTheRightAudioName,
                                    &lesson->_excellentThisIsRightNumberOfApplesAudioName,
                                    &lesson->_fourPlusOneIsFiveAudioName,
                                    &lesson->_twoPlusThreeIsFiveAudioName,
                                    &lesson->_canWeRemoveFromUpperAudioName,
                                    &lesson->_ofCourseWeCanAudioName,
                                    &lesson->_goodJobNowAddOnLowerRopeAudioName,
                                    &lesson->_thatAllSimpleNowTryWithoutMeAudioName,
                                    &lesson->_letsCountApplesTogetherAudioName,
                                    &lesson->_howManyApplesTillFiveAudioName,
                                    &lesson->_lessThanFiveAudioName,
                                    &lesson->_moreThanFiveRemoveByOneAudioName,
                                    &lesson->_letsAddApplesOnAnyRopeOneAudioName,
                                    &lesson->_letsCountHowManyApplesWeAddedAudioName,
                                    &lesson->_howManyApplesWereAtBeginningAudioName,
                                    &lesson->_howManyApplesWeAddedAudioName,
                                    &lesson->_andTogetherTheyAreFiveAudioName}) {
      Phrase(*name, kTwoRopesPhraseSeconds);
    }
    // Numbers go up to 20 because the total of two ropes of ten can be spoken.
    for (int n = 0; n <= 20; ++n) Phrase("classroom_number_" + std::to_string(n), 0.2f);
    root->SetActive(true);

    // The bubble belongs to the level screen, not to the lesson's object. It starts hidden so that
    // a test can see the lesson show it.
    auto bubble = CreateObject("Bubble", screenView->Transform());
    bubble->SetActive(false);
    screenView->_bubble = bubble->AddComponent<ClassroomLevelBubbleInformer>();
    screenView->_bubble->_text =
        CreateObject("Text", bubble->Transform())->AddComponent<Platform::RichTextUI>();
  }
  void TearDown() override {
    // The scripted random values are shared by the whole program. Values left over here would
    // otherwise steer the draws of the next test.
    Platform::Random::ClearScript();
    AbacusTest::TearDown();
  }
  // The card is a template: it stays inactive, and a plain number object stands in for each of its
  // four forms.
  Ref<Card> MakeCard() {
    auto object = CreateObject("Card");
    object->SetActive(false);
    auto card = object->AddComponent<Card>();
    const auto form = [&](const char* formName) -> Ref<NumberBase> {
      return CreateWith<DropPointNumber>(formName, object->Transform());
    };
    card->_tenFrame = form("TenFrame");
    card->_hands = form("Hands");
    card->_dice = form("Dice");
    card->_simpleNumber = form("Number");
    return card;
  }
  // Takes the lesson's settings as name and value texts, then steps one frame so that the dealt
  // apples can be checked right away.
  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    lesson->Show(screen, {}, DataWith(std::move(properties)));
    Step();
  }
  AbacusRow& Upper() { return *lesson->_abacusRowUpper; }
  AbacusRow& Lower() { return *lesson->_abacusRowLower; }
  // Puts apples 0 to count − 1 of the row on their left rest places.
  void PutLeft(AbacusRow& row, int count) {
    // Sets the apples down without a tap, so no drag or screen lock is involved. Apples from index
    // `count` on are left where they are: a smaller count than before does not send any back.
    for (int i = 0; i < count; ++i) Place(row, i, row.GetLeftPosition(i));
    Step(2);
  }
  // The child taps the first apple on the right until `count` sit on the left.
  void TapLeft(AbacusRow& row, int count) {
    // Like the child, this needs the next apple to be free and the screen unlocked. Waiting
    // through Listen keeps the phrases spoken during the taps in `heard`.
    while (row.GetLeftCount() < count) {
      const int next = row.GetLeftCount();
      TapApple(row, next);
      for (int i = 0; i < 120 && row.GetLeftCount() == next; ++i) Listen(1.0f / 60.0f);
      // A failed assertion leaves this helper but not the calling test. It stops the loop from
      // tapping a stuck apple for ever.
      ASSERT_GT(row.GetLeftCount(), next) << "apple " << next << " did not move";
      Listen(0.2f);
    }
  }
  // The child taps the right-most apple on the left, sending it back.
  void TapBack(AbacusRow& row) {
    // Left apples are numbered from 0, so with 3 on the left apple 2 is tapped. At least one must
    // be there. The wait ends after about 2 s even if the count has not changed, so callers check
    // the result.
    const int before = row.GetLeftCount();
    TapApple(row, before - 1);
    for (int i = 0; i < 120 && row.GetLeftCount() == before; ++i) Listen(1.0f / 60.0f);
    Listen(0.3f);
  }
  static bool Grabbable(AbacusRow& row, int i) {
    return row.Items()[static_cast<std::size_t>(i)]
        ->GetComponent<Velmoor::Lib::Util::DraggableEventTrigger>()
        ->Enabled();
  }
  // Returns the indexes in rising order, so a test can compare the whole row at once. An empty
  // list means that the row is locked.
  static std::vector<int> GrabbableApples(AbacusRow& row) {
    std::vector<int> apples;
    for (int i = 0; i < static_cast<int>(row.Items().size()); ++i) {
      if (Grabbable(row, i)) apples.push_back(i);
    }
    return apples;
  }
  // The glow is a child object of the apple that is switched on and off, so its active state is
  // the highlight.
  static bool Outlined(AbacusRow& row, int i) {
    return row.Items()[static_cast<std::size_t>(i)]
        ->Transform()
        ->Find("Outline")
        ->GameObject()
        ->ActiveSelf();
  }
  // Steps `seconds`, recording each phrase once when it starts.
  void Listen(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      const std::string now = Speaking();
      // Silence is remembered too, so a phrase repeated after a pause is noted again, as the
      // reminder test needs. `lastSpoken` outlives both the call and heard.clear(), so a phrase
      // still running is not noted twice.
      if (!now.empty() && now != lastSpoken) heard.push_back(now);
      lastSpoken = now;
      Step();
    }
  }
  // Steps until the screen unlocks for the child (at most `seconds`).
  bool ListenUntilUnlocked(float seconds) {
    // The lock is tested before the first frame, so an unlocked screen returns at once without
    // passing any time.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      if (!ScreenLocked()) return true;
      Listen(1.0f / 60.0f);
    }
    return !ScreenLocked();
  }
  void StartSecondHint() {
    // Two failures choose the demonstration, where one gives the short first hint. The reset
    // starts it, and the assertion ends the helper early if no demonstration is running one frame
    // later.
    lesson->FailureCounter = 2;
    lesson->ResetState(ResultType::Passed);
    Step();
    ASSERT_TRUE(lesson->IsWorkingOnMistakes);
  }
  // Tells whether the phrase was noted since `heard` was last cleared, whatever its place in the
  // order.
  bool Heard(const std::string& phrase) const {
    return std::find(heard.begin(), heard.end(), phrase) != heard.end();
  }
  static std::string Number(int n) { return "classroom_number_" + std::to_string(n); }
  std::string UpperSign() const { return lesson->_roundNumberTextUpper->Text(); }
  std::string LowerSign() const { return lesson->_roundNumberTextLower->Text(); }

  Ref<Platform::GameObject> root;
  Ref<Lesson> lesson;
  Ref<NumbersPattern> patterns;
  std::vector<std::string> heard;
  std::string lastSpoken;
};

// With both ropes asked for, 5 + 0 and 0 + 5 fail although the sum is right, while 4 + 1 passes.
// Without that setting 5 + 0 is enough, and 3 + 3 fails because it makes 6.
TEST_F(TwoRopesTest, TheLeftApplesOfBothRopesMakeTheNumberAndBothRopesCountWhenAsked) {
  struct Case {
    const char* number;
    const char* bothRopes;
    int upper;
    int lower;
    ResultType result;
  };
  for (const Case c :
       {Case{"5", "true", 5, 0, ResultType::Failed}, Case{"5", "true", 0, 5, ResultType::Failed},
        Case{"5", "true", 4, 1, ResultType::Completed},
        Case{"5", "false", 5, 0, ResultType::Completed},
        Case{"5", "false", 3, 3, ResultType::Failed},
        Case{"0", "false", 0, 0, ResultType::Completed}}) {
    SCOPED_TRACE(testing::Message()
                 << c.number << " both " << c.bothRopes << ": " << c.upper << " + " << c.lower);
    Show({{"number", c.number}, {"useBothRopes", c.bothRopes}});
    EXPECT_EQ(Upper().Items().size(), 10u);
    EXPECT_EQ(Lower().GetRightCount(), 10);
    PutLeft(Upper(), c.upper);
    PutLeft(Lower(), c.lower);
    EXPECT_EQ(lesson->CheckResult(), c.result);
    // Gives the signs time to flip to their new numbers and back to full width. Unlike a hidden
    // answer, these numbers are visible before the child accepts.
    StepSeconds(0.5f);
    EXPECT_EQ(UpperSign(), std::to_string(c.upper)) << "the sign follows its rope";
    EXPECT_EQ(LowerSign(), std::to_string(c.lower));
    EXPECT_EQ(lesson->_roundNumberTextUpper->Color(), lesson->_roundNumberActiveColor);
    EXPECT_FLOAT_EQ(lesson->_roundNumberUpper->LocalScale().x, 1.0f) << "flipped back";
  }
}

TEST_F(TwoRopesTest, ThreeAndTwoFlyToBasketPointsZeroToFourAndCompleteThreeAndAHalfSecondsOn) {
  Show({{"number", "5"}, {"useBothRopes", "true"}});
  PutLeft(Upper(), 3);
  PutLeft(Lower(), 2);
  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  EXPECT_TRUE(lesson->_animator->GetBool("Fun"));
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  StepSeconds(1.1f);
  // The upper rope is served first: its three apples take points 0 to 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR((At(Upper(), i) - TwoRopesBasketPoint(i)).Magnitude(), 0.0f, 1e-3f) << i;
  }
  // The lower rope goes on where the upper one stopped, so its apple 0 flies to point 3 and apple
  // 1 to point 4.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR((At(Lower(), i) - TwoRopesBasketPoint(3 + i)).Magnitude(), 0.0f, 1e-3f) << i;
  }
  EXPECT_NEAR(At(Upper(), 3).y, 3.0f, 1e-3f) << "apples on the right stay";
  // The colliders go off for the whole rope, including the seven apples that did not fly.
  for (const auto& apple : Upper().Items()) EXPECT_FALSE(apple->Enabled());
  // Now 1.1 + 2.3 = 3.4 s have passed, and after the next step 3.6 s. The completion at 3.5 s must
  // fall between the two.
  StepSeconds(2.3f);
  EXPECT_FALSE(done) << "3.4 s";
  StepSeconds(0.2f);
  EXPECT_TRUE(done);
}

TEST_F(TwoRopesTest, CountedApplesBeyondTheBasketPointsFlyToTheLastOne) {
  // Shortened after the lesson woke, which works because the points are read again when the apples
  // fly. Apple 2 has no point of its own and lands on point 1 with apple 1.
  lesson->_appleBasketPositions.resize(2);
  Show({{"number", "3"}});
  PutLeft(Upper(), 3);
  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  StepSeconds(1.1f);
  EXPECT_TRUE(ExpectLog("basket points"));
  EXPECT_NEAR((At(Upper(), 1) - TwoRopesBasketPoint(1)).Magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR((At(Upper(), 2) - TwoRopesBasketPoint(1)).Magnitude(), 0.0f, 1e-3f);
  // At 3.6 s the lesson has finished as usual, so the shortage does not delay it.
  StepSeconds(2.5f);
  EXPECT_TRUE(done);
}

// Two and one make 3 instead of 5. The level hears of it within 0.25 s, before the fall is over,
// so the positions are checked a second later.
TEST_F(TwoRopesTest, AWrongAnswerDropsTheLeftApplesFifteenUnits) {
  Show({{"number", "5"}});
  PutLeft(Upper(), 2);
  PutLeft(Lower(), 1);
  bool done = false;
  lesson->UpdateResult([&] { done = true; });
  EXPECT_TRUE(lesson->_animator->GetBool("Sad"));
  EXPECT_EQ(lesson->FailureCounter, 1);
  StepSeconds(0.25f);
  EXPECT_TRUE(done);
  StepSeconds(1.0f);
  // Each apple falls 15 units from its own rope: the upper one ends at y -12 and the lower one at
  // y -18.
  EXPECT_NEAR(At(Upper(), 1).y, 3.0f - 15.0f, 1e-3f);
  EXPECT_NEAR(At(Lower(), 0).y, -3.0f - 15.0f, 1e-3f);
  EXPECT_NEAR(At(Upper(), 2).y, 3.0f, 1e-3f) << "the right ones stay";
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
}

TEST_F(TwoRopesTest, GivenApplesAreSplitAtRandomAndTheSignsShowThem) {
  for (const int upper : {0, 2, 3}) {
    SCOPED_TRACE(upper);
    // The second value is the upper rope's share of the three given apples. With 2 above, 1 is
    // left for below.
    Platform::Random::Script({0, upper});
    Show({{"number", "5"}, {"leftSideStartMax", "3"}});
    EXPECT_EQ(Upper().GetLeftCount(), upper);
    EXPECT_EQ(Lower().GetLeftCount(), 3 - upper);
    StepSeconds(0.5f);
    EXPECT_EQ(UpperSign(), std::to_string(upper));
    EXPECT_EQ(LowerSign(), std::to_string(3 - upper));
  }
  // More than a rope holds: the rest goes on the other rope.
  Platform::Random::Script({0, 2});
  Show({{"number", "5"}, {"leftSideStartMax", "15"}});
  EXPECT_EQ(Upper().GetLeftCount(), 5);
  EXPECT_EQ(Lower().GetLeftCount(), 10);
  EXPECT_EQ(Lower().Items().size(), 10u);
}

// With a minimum of 4 and a maximum of 2 there is no range to draw from, so the lesson logs it and
// asks for 4.
TEST_F(TwoRopesTest, APatternRangeUpsideDownIsLoggedAndTakesItsMinimum) {
  Show({{"useNumberPatterns", "true"}, {"minNumber", "4"}, {"maxNumber", "2"}});
  EXPECT_TRUE(ExpectLog("is below minNumber"));
  EXPECT_EQ(lesson->CorrectAnswer(), 4);
}

TEST_F(TwoRopesTest, TheFirstHintCountsTheGivenApplesOrAsksForBothRopes) {
  // The last two values are equal so that the two given apples lie on the upper rope again if the
  // reset deals them anew.
  Platform::Random::Script({0, 2, 2});
  Show({{"number", "5"}, {"leftSideStartMax", "2"}});
  lesson->FailureCounter = 1;
  lesson->ResetState(ResultType::Passed);
  Step();
  EXPECT_TRUE(GrabbableApples(Upper()).empty()) << "nothing moves while counting";
  // The five phrases take 0.3 + 0.2 + 0.2 + 0.3 + 0.3 = 1.3 s, so the hint is long over and the
  // apples are free again.
  Listen(4.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_letsCountApplesTogetherAudioName, Number(1),
                                             Number(2), lesson->_howManyApplesTillFiveAudioName,
                                             lesson->_lessThanFiveAudioName}));
  EXPECT_EQ(GrabbableApples(Upper()).size(), 10u);
  EXPECT_FALSE(Outlined(Upper(), 0)) << "the counted outlines go";

  heard.clear();
  // Nothing is given this time and both ropes are asked for, so the hint is a single sentence. It
  // is caught within 0.2 s, while it is still being spoken.
  Show({{"number", "5"}, {"useBothRopes", "true"}});
  lesson->FailureCounter = 1;
  lesson->ResetState(ResultType::Passed);
  Listen(0.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_letsUseBothRopesAudioName}));
  // A move during the hint ends it and arms the accept-button hand.
  TapLeft(Upper(), 1);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  StepSeconds(10.2f);
  EXPECT_TRUE(NextHandShown());
}

// Follows the whole demonstration for 3: three apples on the upper rope, one taken away, one added
// below. At each stage the lists of free apples prove that the child can make just the expected
// move.
TEST_F(TwoRopesTest, TheNumberDemonstrationGuidesTheChildApppleByApple) {
  Platform::Random::Script({1});
  // Equal limits fix the number at 3, so the random draw cannot change it.
  Show({{"useNumberPatterns", "true"}, {"minNumber", "3"}, {"maxNumber", "3"}});
  ASSERT_EQ(lesson->CorrectAnswer(), 3);
  StartSecondHint();
  ASSERT_TRUE(ListenUntilUnlocked(10.0f));
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_moveHowManyApplesMoneyWantsAudioName,
                                             Number(3), lesson->_howDoYouThinkAudioName,
                                             lesson->_ofCourseWeCanAudioName}));
  EXPECT_EQ(lesson->Dices().size(), 1u) << "the bubble shows the card";
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{0});
  EXPECT_TRUE(GrabbableApples(Lower()).empty());
  EXPECT_TRUE(Outlined(Upper(), 0));

  // No move for 5 s: the reminder, and again 5 s later.
  heard.clear();
  // The reminder comes after 5 s without a move, so 5.1 s contain one. The next 5 s bring the
  // second but not a third.
  Listen(5.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_moveApplesToTheLeftAudioName}));
  heard.clear();
  Listen(5.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_moveApplesToTheLeftAudioName}));

  heard.clear();
  TapLeft(Upper(), 1);
  EXPECT_TRUE(Heard(Number(1))) << "the total";
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{1});
  EXPECT_FALSE(Outlined(Upper(), 0));
  // Taps apples 1 and 2 one after the other. The second tap works only if the lesson frees apple 2
  // as soon as apple 1 has arrived.
  TapLeft(Upper(), 3);
  EXPECT_TRUE(ScreenLocked()) << "three: the step ends";
  heard.clear();
  ASSERT_TRUE(ListenUntilUnlocked(5.0f));
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_excellentThisIsRightNumberOfApplesAudioName,
                                             lesson->_canWeRemoveFromUpperAudioName,
                                             lesson->_ofCourseWeCanAudioName}));
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{2}) << "the right-most on the left";

  heard.clear();
  // Goes from three apples to two above. The lesson then locks the upper rope and frees one apple
  // below, so the single move left makes 2 + 1 = 3.
  TapBack(Upper());
  EXPECT_EQ(Upper().GetLeftCount(), 2);
  Listen(0.1f);
  EXPECT_TRUE(Heard(Number(2)));
  EXPECT_TRUE(GrabbableApples(Upper()).empty());
  EXPECT_EQ(GrabbableApples(Lower()), std::vector<int>{0});
  TapLeft(Lower(), 1);
  EXPECT_TRUE(ScreenLocked());
  StepSeconds(1.0f);
  EXPECT_EQ(LowerSign(), "1");
  heard.clear();
  // Long enough for the closing phrases, the rewind and the fresh deal. Afterwards the bubble must
  // hold one card again, not the old one plus a new one.
  Listen(20.0f);
  EXPECT_TRUE(Heard(lesson->_thatAllSimpleNowTryWithoutMeAudioName));
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(Upper().GetLeftCount(), 0) << "rewound and reset";
  EXPECT_EQ(Lower().GetLeftCount(), 0);
  EXPECT_EQ(lesson->Dices().size(), 1u) << "the bubble again, one card";
}

// The two settings together rule out the demonstration on a single rope. The lesson logs that and
// goes straight on, so the first phrase heard already belongs to the next demonstration.
TEST_F(TwoRopesTest, BothRopesWithNumberPatternsSkipsTheNumberDemonstrationLogged) {
  Platform::Random::Script({0});
  Show({{"useNumberPatterns", "true"},
        {"useBothRopes", "true"},
        {"minNumber", "5"},
        {"maxNumber", "5"}});
  StartSecondHint();
  Listen(0.5f);
  EXPECT_TRUE(ExpectLog("number demonstration is skipped"));
  EXPECT_EQ(heard.front(), lesson->_monkeyNeedsApplesAudioName) << "the next one runs at once";
}

// The ropes go from 4 + 1 through 3 + 1 to 3 + 2. In contrast to the number demonstration, all
// apples of the first step are free at once, so the child may choose the order.
TEST_F(TwoRopesTest, TheDifferentOptionsDemonstrationMakesFourAndOneThenTwoAndThree) {
  Show({{"number", "5"}, {"useBothRopes", "true"}});
  StartSecondHint();
  ASSERT_TRUE(ListenUntilUnlocked(5.0f));
  EXPECT_EQ(GrabbableApples(Upper()), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(GrabbableApples(Lower()), std::vector<int>{0});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Outlined(Upper(), i)) << i;

  TapLeft(Upper(), 3);
  // The glow follows the place of the apple rather than the tap: it goes out on the left and comes
  // back when the apple returns.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Outlined(Upper(), i)) << "reached the left " << i;
  EXPECT_TRUE(Outlined(Upper(), 3));
  TapBack(Upper());
  EXPECT_TRUE(Outlined(Upper(), 2)) << "moved back: glows again";
  TapLeft(Upper(), 4);
  heard.clear();
  // The fifth apple completes 4 + 1 and locks the screen, so the child cannot disturb the counting
  // that follows.
  TapLeft(Lower(), 1);
  EXPECT_TRUE(ScreenLocked());
  ASSERT_TRUE(ListenUntilUnlocked(15.0f));
  // Listen looks at the speech before it steps, so a phrase that begins in the last frame is noted
  // only by a further call.
  Listen(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{Number(1), Number(2), Number(3), Number(4), Number(5),
                                             lesson->_excellentThisIsRightNumberOfApplesAudioName,
                                             lesson->_fourPlusOneIsFiveAudioName,
                                             lesson->_canWeRemoveFromUpperAudioName,
                                             lesson->_ofCourseWeCanAudioName}));
  // Of the four apples above, the right-most is free for taking away. The lower rope stays locked
  // until that is done.
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{3});
  EXPECT_TRUE(GrabbableApples(Lower()).empty());
  TapBack(Upper());
  ASSERT_TRUE(ListenUntilUnlocked(2.0f));
  EXPECT_EQ(GrabbableApples(Lower()), std::vector<int>{1});
  TapLeft(Lower(), 2);
  heard.clear();
  Listen(20.0f);
  EXPECT_TRUE(Heard(lesson->_twoPlusThreeIsFiveAudioName));
  EXPECT_TRUE(Heard(lesson->_thatAllSimpleNowTryWithoutMeAudioName));
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(Upper().GetLeftCount(), 0);
}

TEST_F(TwoRopesTest, SignsWithoutAnOutlineAreLoggedAndTheDemonstrationGoesOn) {
  for (const auto& sign : {lesson->_roundNumberUpper, lesson->_roundNumberLower}) {
    // Renaming the child makes the search for "Outline" fail, while the rest of the sign stays
    // whole.
    sign->Find("Outline")->GameObject()->SetName("Shine");
  }
  Show({{"number", "5"}, {"useBothRopes", "true"}});
  StartSecondHint();
  ASSERT_TRUE(ListenUntilUnlocked(5.0f));
  // Setting the apples down directly is enough to end the step, because the lesson watches the
  // counts and not the taps.
  PutLeft(Upper(), 4);
  PutLeft(Lower(), 1);
  ASSERT_TRUE(ListenUntilUnlocked(15.0f));
  EXPECT_TRUE(ExpectLog("has no \"Outline\" sprite"));
  TapBack(Upper());
  ASSERT_TRUE(ListenUntilUnlocked(2.0f));
  TapLeft(Lower(), 2);
  Listen(20.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(TwoRopesTest, ADemonstrationThatCannotMakeTheNumberIsSkippedLogged) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> properties;
    const char* log;
  };
  // Twelve is more than the ten apples of one rope, and seven is not the five that the steps 4 + 1
  // and 3 + 2 make.
  const std::vector<Case> cases = {
      {{{"useNumberPatterns", "true"}, {"minNumber", "12"}, {"maxNumber", "12"}},
       "number demonstration cannot make 12"},
      {{{"number", "7"}, {"useBothRopes", "true"}},
       "different-options demonstration cannot make 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    Platform::Random::Script({0});
    Show(c.properties);
    // Done by hand because StartSecondHint demands a running hint one frame later, while here the
    // hint may be over by then.
    lesson->FailureCounter = 2;
    lesson->ResetState(ResultType::Passed);
    Listen(0.5f);
    EXPECT_TRUE(ExpectLog(c.log));
    EXPECT_FALSE(lesson->IsWorkingOnMistakes) << "the hint is over, the screen free";
    EXPECT_FALSE(ScreenLocked());
  }
}

// Four given apples, two on each rope, against the number 3: there is one too many, although four
// is below five. The phrase for removing is used all the same, and one tap leaves 2 + 1.
TEST_F(TwoRopesTest, GivenApplesAboveTheNumberAreRemovedEvenBelowFive) {
  Platform::Random::Script({0, 2, 2});
  Show({{"number", "3"}, {"leftSideStartMax", "4"}});
  StartSecondHint();
  ASSERT_TRUE(ListenUntilUnlocked(10.0f));
  EXPECT_EQ(heard.back(), lesson->_moreThanFiveRemoveByOneAudioName);
  TapBack(Lower());
  Listen(15.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(TwoRopesTest, TheGivenApplesDemonstrationAddsAndCountsTheAddedApples) {
  Platform::Random::Script({0, 2, 2});
  Show({{"number", "5"}, {"leftSideStartMax", "3"}});
  StartSecondHint();
  ASSERT_TRUE(ListenUntilUnlocked(10.0f));
  EXPECT_EQ(heard, (std::vector<std::string>{lesson->_letsCountApplesTogetherAudioName, Number(1),
                                             Number(2), Number(3),
                                             lesson->_letsAddApplesOnAnyRopeOneAudioName,
                                             lesson->_moveApplesToTheLeftAudioName}));
  // Two apples lie above and one below, so the next free ones are apple 2 and apple 1. Either rope
  // may be used, and the free apple moves on by one after each tap.
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{2});
  EXPECT_EQ(GrabbableApples(Lower()), std::vector<int>{1});
  TapLeft(Upper(), 3);
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{3});
  // Cleared before the last tap so that the new total, 5, comes first in the list. The lesson then
  // counts the two added apples, names the three from the beginning, and joins them to five.
  heard.clear();
  TapLeft(Lower(), 2);
  Listen(6.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       Number(5), lesson->_letsCountHowManyApplesWeAddedAudioName, Number(1),
                       Number(2), lesson->_howManyApplesWereAtBeginningAudioName, Number(3),
                       lesson->_howManyApplesWeAddedAudioName, Number(2),
                       lesson->_andTogetherTheyAreFiveAudioName}));
  Listen(15.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(TwoRopesTest, TheGivenApplesDemonstrationRemovesFromSevenOneByOne) {
  Platform::Random::Script({0, 4, 4});
  Show({{"number", "5"}, {"leftSideStartMax", "7"}});
  StartSecondHint();
  ASSERT_TRUE(ListenUntilUnlocked(10.0f));
  EXPECT_EQ(heard.back(), lesson->_moreThanFiveRemoveByOneAudioName);
  // Seven are split into 4 + 3, so the right-most left apples are 3 and 2. Taking one from each
  // rope gives 3 + 3 = 6 and then 3 + 2 = 5, where the screen locks.
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{3});
  EXPECT_EQ(GrabbableApples(Lower()), std::vector<int>{2});
  heard.clear();
  TapBack(Upper());
  EXPECT_TRUE(Heard(Number(6)));
  EXPECT_EQ(GrabbableApples(Upper()), std::vector<int>{2}) << "highlighted again";
  TapBack(Lower());
  Listen(0.1f);
  EXPECT_TRUE(Heard(Number(5)));
  EXPECT_TRUE(ScreenLocked());
  Listen(15.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
}

TEST_F(TwoRopesTest, ThePatternCardSitsInTheBubbleAndASecondBubbleReplacesIt) {
  // The first value picks the card's form, here the dice, and the second the number 4 from the
  // range 2 to 6.
  Platform::Random::Script({2, 4});
  Show({{"useNumberPatterns", "true"}, {"minNumber", "2"}, {"maxNumber", "6"}});
  EXPECT_EQ(lesson->CorrectAnswer(), 4);
  EXPECT_EQ(lesson->PattenType(), MixedNumber::Type::Dice);
  lesson->ShowBubble();
  // Called twice on purpose: the second card must replace the first, or the list below would hold
  // two.
  lesson->ShowBubble();
  ASSERT_EQ(lesson->Dices().size(), 1u);
  const Ref<Card> card = lesson->Dices()[0];
  EXPECT_EQ(card->CurrentNumber(), 4);
  EXPECT_EQ(card->CurrentType(), MixedNumber::Type::Dice);
  EXPECT_EQ(card->Transform()->Parent(), screenView->_bubble->_text->Transform());
  std::vector<Vector3> holders;
  const auto& text = screenView->_bubble->_text;
  // The bubble text keeps room for the card with ten "o" characters. The middle of each one's box
  // is turned from the text's own space into world space, and the card must sit halfway between
  // the fifth and the sixth.
  for (const auto& info : text->TextInfo().characterInfo) {
    if (info.character == U'o') {
      holders.push_back(
          text->Transform()->TransformPoint((info.bottomLeft + info.topRight) * 0.5f));
    }
  }
  ASSERT_EQ(holders.size(), 10u);
  EXPECT_NEAR((card->Transform()->Position() - (holders[4] + holders[5]) * 0.5f).Magnitude(), 0.0f,
              1e-3f);
  lesson->HideBubble();
  EXPECT_TRUE(lesson->Dices().empty());
}

// The card is drawn with the scene, under the level screen's overlay: on a card stage its
// camera films it, and the bubble shows the picture between the fifth and sixth holders.
TEST_F(TwoRopesTest, OnACardStageTheBubbleShowsTheFilmedCard) {
  auto stage = CreateObject("CardStage", lesson->Transform());
  lesson->_cardStage = stage->Transform();
  lesson->_cardCamera = CreateObject("CardCamera", stage->Transform())->AddComponent<Platform::Camera>();
  // Camera and picture both start switched off, so the checks below prove that showing the bubble
  // turns them on.
  lesson->_cardCamera->SetEnabled(false);
  auto picture = CreateObject("Picture", screenView->_bubble->Transform());
  screenView->_bubble->_picture = picture->AddComponent<Platform::RawImage>();
  picture->SetActive(false);
  Platform::Random::Script({2, 4});
  Show({{"useNumberPatterns", "true"}, {"minNumber", "2"}, {"maxNumber", "6"}});
  lesson->ShowBubble();
  ASSERT_EQ(lesson->Dices().size(), 1u);
  const Ref<Card> card = lesson->Dices()[0];
  // With a stage the card hangs there instead of under the bubble's text, and what the bubble
  // shows is the camera's picture.
  EXPECT_EQ(card->Transform()->Parent(), stage->Transform());
  EXPECT_EQ(card->CurrentNumber(), 4);
  EXPECT_TRUE(lesson->_cardCamera->Enabled());
  ASSERT_TRUE(lesson->_cardCamera->TargetTexture());
  EXPECT_TRUE(picture->ActiveSelf());
  // Both sides are compared as plain texture pointers, so this holds only if the picture shows the
  // very texture the camera draws into.
  EXPECT_EQ(screenView->_bubble->_picture->Texture().Get(),
            static_cast<Platform::Texture*>(lesson->_cardCamera->TargetTexture().Get()));
  std::vector<Vector3> holders;
  const auto& text = screenView->_bubble->_text;
  for (const auto& info : text->TextInfo().characterInfo) {
    if (info.character == U'o') {
      holders.push_back(
          text->Transform()->TransformPoint((info.bottomLeft + info.topRight) * 0.5f));
    }
  }
  ASSERT_EQ(holders.size(), 10u);
  // The picture takes the place that the card itself has without a stage.
  EXPECT_NEAR((picture->Transform()->Position() - (holders[4] + holders[5]) * 0.5f).Magnitude(),
              0.0f, 1e-3f);
  // Hiding must undo all of it: the card is gone, the picture is hidden and the camera no longer
  // draws.
  lesson->HideBubble();
  EXPECT_TRUE(lesson->Dices().empty());
  EXPECT_FALSE(picture->ActiveSelf());
  EXPECT_FALSE(lesson->_cardCamera->Enabled());
}

TEST_F(TwoRopesTest, FiveSecondsWithoutATapMoveTheHandOnceATapEndsTheTutorial) {
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;
  lesson->TaskExplanationPhrase = "TwoRopes_Task";
  Phrase("TwoRopes_Task", 1.0f);
  // The target is moved away from the start point, which is still at the origin, so that the hand
  // has a way to go.
  lesson->_handTarget->SetPosition({5.0f, 0.0f, 0.0f});
  Show({{"number", "3"}});
  // The explanation lasts 1 s, so 0.2 s later the bubble with the number must be up. The hand's 5
  // s wait is covered by the next 5.2 s.
  StepSeconds(1.2f);
  EXPECT_TRUE(screenView->_bubble->GameObject()->ActiveSelf()) << "shown after the explanation";
  EXPECT_EQ(screenView->_bubble->_text->Text(), "3");
  StepSeconds(5.2f);
  // Searches below the lesson, where its copy of the hand is put. The template hand has no parent
  // and is not found.
  const auto handShown = [&] {
    for (const auto& child : lesson->Transform()->GetComponentsInChildren<Platform::Transform>()) {
      if (child->GameObject()->Name() == "MovingHand") return true;
    }
    return false;
  };
  EXPECT_TRUE(handShown());
  Tap();
  // Longer than the 5 s that brought the hand the first time, so a tutorial still running would
  // have shown it again.
  StepSeconds(7.0f);
  EXPECT_FALSE(handShown()) << "the tap ended the tutorial";
}

TEST_F(TwoRopesTest, ATemplateWithoutRopesApplesOrBasketIsLoggedAndTheLevelGoesOn) {
  auto broken = CreateObject("Broken two ropes");
  broken->SetActive(false);
  auto empty = broken->AddComponent<Lesson>();
  empty->_camera = camera;
  empty->_mossel =
      Animated(CreateObject("Mossel", broken->Transform()), kNumberMascotController, "Mossel");
  broken->SetActive(true);
  EXPECT_TRUE(ExpectLog("abacus row is missing"));
  EXPECT_TRUE(ExpectLog("apple templates are missing"));
  EXPECT_TRUE(ExpectLog("basket has no points"));
  // Missing rows count as zero apples, so the number 0 is a right answer and the success path runs
  // with nothing to fly.
  empty->Show(screen, {}, DataWith({{"number", "0"}}));
  Step();
  EXPECT_EQ(empty->CheckResult(), ResultType::Completed);
  bool done = false;
  empty->UpdateResult([&] { done = true; });
  StepSeconds(3.6f);
  EXPECT_TRUE(done);

  // Ropes but no basket: the apples stay, the lesson still ends.
  lesson->_appleBasketPositions.clear();
  Show({{"number", "2"}});
  PutLeft(Upper(), 2);
  // Both callbacks write to this one flag, so it has to be cleared before the second answer.
  done = false;
  lesson->UpdateResult([&] { done = true; });
  StepSeconds(3.6f);
  EXPECT_TRUE(done);
  // With no point to fly to, the apple is still on its rope at y 3, and the result was reported in
  // the usual time.
  EXPECT_NEAR(At(Upper(), 1).y, 3.0f, 1e-3f);
}

}  // namespace two_ropes_tests
}  // namespace Velmoor::App::Classroom::Testing
