// The ten frame with colours and its guided help, on a scene built in code.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/MathMakeTenFrameWithColorsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace coloured_ten_frame_tests {

using Platform::Ref;
using Platform::Vector3;

// The tolerance of 0.05 leaves room for rounding at the end of a flight.
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 0.05f; }

// Per equation term, how many times its alpha dipped below half, and the order of the dips.
struct BlinkRecord {
  // Keyed by term index. A term that never dipped has no entry, so comparing the whole map also
  // proves that no other term blinked.
  std::map<int, int> dips;
  // Repeated dips of one term are stored once, but a term that returns after another is stored
  // again. Groups that overlap would therefore show up as a longer list.
  std::vector<int> order;
  std::vector<bool> low;

  // Counts the falls below half, not the low samples: FF, 33, 33, FF, 33 makes two dips. It has to
  // be called on every step, because a dip that begins and ends between two calls is missed.
  void Sample(const std::vector<std::string>& alphas) {
    // New terms start as not low, while the states of known terms are kept between calls.
    low.resize(alphas.size(), false);
    for (std::size_t term = 0; term < alphas.size(); ++term) {
      // The alphas are two hex digits: 33 is 51 and counts as low, 80 is exactly 128 and does not.
      const bool isLow = std::stoi(alphas[term], nullptr, 16) < 0x80;
      if (isLow && !low[term]) {
        ++dips[static_cast<int>(term)];
        if (order.empty() || order.back() != static_cast<int>(term))
          order.push_back(static_cast<int>(term));
      }
      low[term] = isLow;
    }
  }
};

TEST_F(TenFrameWithColorsTest, EveryPlateFilledSucceedsWhateverTheColoursAndWritesTheEquation) {
  struct Case {
    int baskets;
    std::vector<int> taps;
    const char* equation;
  };
  // Tap numbers are basket indices. With two baskets index 1 is yellow; with three it is green and
  // yellow moves to 2. A colour that was not used still keeps its 0 in the equation.
  const std::vector<Case> cases = {
      {2, {0, 0, 0, 0}, "4 + 0 = 4"},
      {2, {1, 1, 1, 1}, "0 + 4 = 4"},
      {3, {1, 1, 1, 1}, "0 + 4 + 0 = 4"},
      {3, {0, 2, 1, 2}, "1 + 1 + 2 = 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    Build(c.baskets, 4);
    Show();
    // Leaves out the last tap, so that one empty plate alone is shown to fail the check before the
    // final tap completes it.
    FillWith({c.taps.begin(), c.taps.end() - 1});
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    TapBasket(c.taps.back());
    EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
    EXPECT_EQ(Accept(), ResultType::Completed);
    EXPECT_EQ(Numbers(text->Text()), c.equation);
  }
  // Still the text of the last case. `Numbers` drops the markup, so the colours are checked here:
  // each count has its basket's colour and the total has no tag.
  EXPECT_EQ(text->Text(),
            "<color=#DC0434>1</color> + <color=#BDFC3E>1</color> + <color=#FFD10D>2</color> = 4");
}

TEST_F(TenFrameWithColorsTest, ATappedBasketFillsTheFirstFreePlateAndNothingOnceAllAreFull) {
  Build(2, 4);
  Show();
  TapBasket(1);
  // One letter per plate: the colour of its apple, or an underscore when it is empty.
  EXPECT_EQ(Plates(), "Y___");
  EXPECT_TRUE(Near(plates[0]->Transform()->Position(), plates[0]->DefaultPosition()));
  TapBasket(0);
  TapPlate(0);
  EXPECT_EQ(Plates(), "_R__");
  // Plate 0 was emptied after plate 1 was filled, so the apple must go back to plate 0 and not on
  // to plate 2.
  TapBasket(1);
  EXPECT_EQ(Plates(), "YR__");
  FillWith({0, 0});
  EXPECT_EQ(lesson->AppleCounter(), 4);
  TapBasket(1);
  EXPECT_EQ(Plates(), "YRRR");
  EXPECT_EQ(lesson->AppleCounter(), 4);
  EXPECT_EQ(lesson->YellowApplesCount(), 1);
}

TEST_F(TenFrameWithColorsTest, ADroppedBasketAppleIsRefusedOnItsColourAndReplacesAnother) {
  Build(2, 4);
  Show();
  TapBasket(0);
  const Vector3 redHome = baskets[0]->DefaultPosition();
  const Vector3 yellowHome = baskets[1]->DefaultPosition();

  DropBasketApple(0, 0);  // red on red
  EXPECT_EQ(Plates(), "R___");
  EXPECT_TRUE(Near(baskets[0]->Transform()->Position(), redHome));

  // Yellow on red: the plate turns yellow and the red apple flies from it to its basket.
  const Ref<Velmoor::Lib::Util::BaseDraggableObject> yellow = baskets[1]->DraggableObject();
  // The drag is played by hand so that the test can stop as soon as the plate changes colour and
  // catch the red apple before it gets home.
  yellow->CallBeginDrag(::Base::DateTime::Now());
  yellow->Transform()->SetPosition(plates[0]->DefaultPosition());
  yellow->CallEndDrag(::Base::DateTime::Now());
  ASSERT_TRUE(StepUntil([&] { return Plates() == "Y___"; }, 1.0f));
  // The refused red apple is shown by basket 0's own apple, which is put at the height of the
  // plates and flies down from there.
  EXPECT_NEAR(baskets[0]->Transform()->Position().y, kPlatesY, 0.5f);
  EXPECT_TRUE(Near(baskets[1]->Transform()->Position(), yellowHome));
  StepSeconds(0.4f);
  EXPECT_TRUE(Near(baskets[0]->Transform()->Position(), redHome));
  // A replacement takes one apple and adds one, so the count stays at 1.
  EXPECT_EQ(lesson->AppleCounter(), 1);

  // A dropped apple goes to the plate it is released over, here plate 2, although plate 1 is the
  // first free one.
  DropBasketApple(1, 2);
  EXPECT_EQ(Plates(), "Y_Y_");
  EXPECT_EQ(lesson->AppleCounter(), 2);
}

TEST_F(TenFrameWithColorsTest,
       APlateAppleSwapsWithAFilledPlateMovesToAnEmptyOneAndNeverToItsColour) {
  Build(3, 4);
  Show();
  FillWith({0, 2});
  EXPECT_EQ(Plates(), "RY__");

  // The arguments are the plate it comes from and the plate it is dropped on. A filled target of
  // another colour swaps, an empty one takes the apple and leaves the source empty.
  DropPlateApple(0, 1);
  EXPECT_EQ(Plates(), "YR__");
  DropPlateApple(1, 3);
  EXPECT_EQ(Plates(), "Y__R");
  TapBasket(0);
  EXPECT_EQ(Plates(), "YR_R");
  DropPlateApple(1, 3);  // red on red
  EXPECT_EQ(Plates(), "YR_R");
  DropPlateApple(1, 1);  // its own plate
  EXPECT_EQ(Plates(), "YR_R");
  // An empty plate's hidden apple carries nothing.
  DropPlateApple(2, 0);
  EXPECT_EQ(Plates(), "YR_R");
  // Two red apples and one yellow: swaps, moves and refused drops leave the count alone, only the
  // basket taps raised it.
  EXPECT_EQ(lesson->AppleCounter(), 3);
  // Taken or refused, a drop must leave the dragged apple back on its own plate's position.
  for (const Ref<Apple>& plate : plates)
    EXPECT_TRUE(Near(plate->Transform()->Position(), plate->DefaultPosition()));
}

TEST_F(TenFrameWithColorsTest, ATappedPlateSendsItsAppleHomeAndAnEmptyPlateCountsNothing) {
  Build(2, 4);
  Show();
  FillWith({0, 1});
  TapPlate(1);
  EXPECT_EQ(Plates(), "R___");
  EXPECT_EQ(lesson->AppleCounter(), 1);
  EXPECT_EQ(lesson->YellowApplesCount(), 0);
  // Neither the plate that was never filled nor the one just emptied may lower the count a second
  // time.
  TapPlate(2);
  TapPlate(1);
  EXPECT_EQ(lesson->AppleCounter(), 1);
  StepSeconds(0.3f);
  EXPECT_TRUE(Near(baskets[1]->Transform()->Position(), baskets[1]->DefaultPosition()));
}

TEST_F(TenFrameWithColorsTest, TheSuccessSortsThePlatesRedGreenYellowAndTheMonkeysCheer) {
  struct Case {
    int baskets;
    std::vector<int> taps;
    const char* before;
    const char* after;
  };
  // The order is that of the baskets. YGRYG holds one red, two green and two yellow apples and
  // becomes RGGYY; RYY is already sorted and must stay as it is.
  const std::vector<Case> cases = {
      {3, {0, 2, 0, 1}, "RYRG", "RRGY"},
      {3, {2, 1, 0, 2, 1}, "YGRYG", "RGGYY"},
      {2, {1, 0, 1, 0}, "YRYR", "RRYY"},
      {2, {0, 1, 1}, "RYY", "RYY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Build(c.baskets, static_cast<int>(c.taps.size()));
    Show();
    FillWith(c.taps);
    ASSERT_EQ(Plates(), c.before);
    EXPECT_EQ(Accept(), ResultType::Completed);
    EXPECT_EQ(Plates(), c.after);
    // After the sorting each plate's apple must also stand on its plate, not somewhere on the way.
    for (const Ref<Apple>& plate : plates)
      EXPECT_TRUE(Near(plate->Transform()->Position(), plate->DefaultPosition()));
    for (const Ref<Platform::Animator>& monkey : monkeys) {
      EXPECT_TRUE(monkey->GetBool("Right"));
      EXPECT_TRUE(monkey->GetBool("Result"));
    }
  }
}

TEST_F(TenFrameWithColorsTest, AWrongAnswerSaddensTheMonkeysAndTheFirstHintSpeaksOnAnOpenScreen) {
  Build(2, 4);
  Show();
  TapBasket(0);
  EXPECT_EQ(Accept(), ResultType::Failed);
  // `Result` is set after a right and a wrong answer alike; `Right` is what tells the two apart.
  for (const Ref<Platform::Animator>& monkey : monkeys) {
    EXPECT_FALSE(monkey->GetBool("Right"));
    EXPECT_TRUE(monkey->GetBool("Result"));
  }
  EXPECT_EQ(lesson->FailureCounter, 1);
  EXPECT_EQ(Plates(), "____");
  EXPECT_EQ(Speaking(), "Colours_Mis1");
  // The first hint leaves the screen open, unlike the second one, so the child can fill the plates
  // again while it is speaking.
  EXPECT_FALSE(ScreenLocked());
  FillWith({1, 1, 1, 1});
  EXPECT_EQ(Accept(), ResultType::Completed);
}

TEST_F(TenFrameWithColorsTest, TheEquationTermOfAColourIndexTakesTheAlphaAndTheOthersFF) {
  Build(3, 4);
  Show();
  FillWith({0, 1, 1, 2});
  const std::string three =
      "<color=#DC0434{0}>1</color> + <color=#BDFC3E{1}>2</color> + "
      "<color=#FFD10D{2}>1</color> = <color=#FFFFFF{3}>4</color>";
  struct Case {
    int colorIndex;
    int alpha;
    std::vector<std::string> alphas;
  };
  // The index counts the terms from the left, so with three baskets 3 is the total and -1 dims
  // nothing. The alpha is written as two hex digits: 51 is 33, 10 is padded to 0A, and 300 comes
  // out as FF, not as three digits.
  const std::vector<Case> cases = {
      {-1, 7, {"FF", "FF", "FF", "FF"}},  {0, 51, {"33", "FF", "FF", "FF"}},
      {1, 10, {"FF", "0A", "FF", "FF"}},  {3, 0, {"FF", "FF", "FF", "00"}},
      {2, 300, {"FF", "FF", "FF", "FF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colorIndex);
    lesson->SetTutorialText(c.colorIndex, c.alpha);
    EXPECT_EQ(TermAlphas(tutorialText->Text()), c.alphas);
    EXPECT_EQ(Numbers(tutorialText->Text()), "1 + 2 + 1 = 4");
  }
  // The raw text shows where the alpha goes: right after the six colour digits, in capitals.
  lesson->SetTutorialText(1, 0xAB);
  EXPECT_EQ(tutorialText->Text(),
            "<color=#DC0434FF>1</color> + <color=#BDFC3EAB>2</color> + "
            "<color=#FFD10DFF>1</color> = <color=#FFFFFFFF>4</color>");

  Build(2, 3);
  Show();
  FillWith({0, 1, 1});
  // With two baskets there is no green term, so index 1 is now yellow and the total moves to index
  // 2.
  lesson->SetTutorialText(1, 0x80);
  EXPECT_EQ(tutorialText->Text(),
            "<color=#DC0434FF>1</color> + <color=#FFD10D80>2</color> = "
            "<color=#FFFFFFFF>3</color>");
}

// The scripted child of the second hint: two baskets, four plates.
TEST_F(TenFrameWithColorsTest, TheGuidedHelpLightsOneRedPlateThenTheRestThenTwoRedPlates) {
  Build(2, 4);
  Show();
  EXPECT_EQ(Accept(), ResultType::Failed);
  StepSeconds(1.5f);
  // The second failure starts the guided help, which locks the screen during its opening phrase.
  EXPECT_EQ(Accept(), ResultType::Failed);
  EXPECT_TRUE(lesson->IsInTutorialHelpMode());
  EXPECT_EQ(Speaking(), "Colours_Mis2_1_0");
  EXPECT_TRUE(ScreenLocked());

  // First cycle, red: one plate.
  ASSERT_TRUE(StepUntil([&] { return baskets[0]->Lit(); }, 5.0f));
  EXPECT_EQ(Speaking(), "Colours_Mis2_1_2");
  EXPECT_FALSE(ScreenLocked());
  EXPECT_TRUE(tutorial->ActiveSelf());
  EXPECT_EQ(tutorialText->Text(),
            "<color=#DC0434FF>0</color> + <color=#FFD10DFF>0</color> = "
            "<color=#FFFFFFFF>0</color>");
  for (const Ref<Platform::SpriteRenderer>& dot : dots)
    EXPECT_FALSE(dot->GameObject()->ActiveSelf());
  // Only the lit basket and the plates of its group are open. In the first cycle the red group is
  // plate 0 alone.
  EXPECT_TRUE(baskets[1]->Blocked());
  EXPECT_FALSE(plates[0]->Blocked());
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(plates[static_cast<std::size_t>(i)]->Blocked());
  TapBasket(1);           // not lit
  DropBasketApple(0, 1);  // not a lit plate
  EXPECT_EQ(Plates(), "____");
  TapBasket(0);
  EXPECT_EQ(Plates(), "R___");
  // A filled plate is locked at once, so the child cannot take the apple back during the help.
  EXPECT_TRUE(plates[0]->Blocked());
  // Dots are numbered like the plates and coloured like the baskets, so plate 0 lights dot 0 in
  // the first colour.
  EXPECT_TRUE(dots[0]->GameObject()->ActiveSelf());
  EXPECT_EQ(dots[0]->Color(), dotColours[0]);
  EXPECT_EQ(Numbers(tutorialText->Text()), "1 + 0 = 1");

  // Then yellow: every other plate.
  ASSERT_TRUE(StepUntil([&] { return baskets[1]->Lit(); }, 1.0f));
  EXPECT_FALSE(baskets[0]->Lit());
  EXPECT_TRUE(baskets[0]->Blocked());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(plates[static_cast<std::size_t>(i)]->Blocked());
  TapPlate(0);  // locked
  // Fills plate 2 out of turn; the two taps that follow then have to find plates 1 and 3.
  DropBasketApple(1, 2);
  FillWith({1, 1});
  EXPECT_EQ(Plates(), "RYYY");
  EXPECT_EQ(dots[3]->Color(), dotColours[1]);
  EXPECT_EQ(Numbers(tutorialText->Text()), "1 + 3 = 4");

  // The groups blink in colour order, the total five times; accepting never succeeds.
  BlinkRecord blinks;
  float plate0Lowest = 1.0f;
  float plate1Lowest = 1.0f;
  // The condition runs on each step and doubles as the probe: it samples the blinking and the
  // lowest plate alphas until the plates are cleared. `CheckResult` must fail throughout, although
  // all four plates are full for most of that time.
  ASSERT_TRUE(StepUntil(
      [&] {
        EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
        blinks.Sample(TermAlphas(tutorialText->Text()));
        plate0Lowest = std::min(plate0Lowest, plates[0]->SpriteRenderer()->Color().a);
        plate1Lowest = std::min(plate1Lowest, plates[1]->SpriteRenderer()->Color().a);
        return Plates() == "____";
      },
      15.0f));
  EXPECT_EQ(blinks.order, (std::vector<int>{0, 1, 2}));
  // Red and yellow dip three times each, and term 2, the total, five times.
  EXPECT_EQ(blinks.dips, (std::map<int, int>{{0, 3}, {1, 3}, {2, 5}}));
  Step(2);  // the reset after the last apple's take-off
  // The plates of a group fade along with its term, down to about 0.2, and must be fully opaque
  // again afterwards.
  EXPECT_NEAR(plate0Lowest, 0.2f, 0.05f);
  EXPECT_NEAR(plate1Lowest, 0.2f, 0.05f);
  EXPECT_FLOAT_EQ(plates[0]->SpriteRenderer()->Color().a, 1.0f);
  for (const Ref<Apple>& basket : baskets)
    EXPECT_TRUE(Near(basket->Transform()->Position(), basket->DefaultPosition()));

  // Second cycle, red: two plates.
  ASSERT_TRUE(StepUntil([&] { return baskets[0]->Lit(); }, 8.0f));
  // The next cycle starts from zero, or the new apples would be added to the old ones.
  EXPECT_EQ(lesson->AppleCounter(), 0);
  EXPECT_FALSE(plates[0]->Blocked());
  EXPECT_FALSE(plates[1]->Blocked());
  EXPECT_TRUE(plates[2]->Blocked());
  EXPECT_TRUE(plates[3]->Blocked());
  FillWith({0, 0});
  ASSERT_TRUE(StepUntil([&] { return baskets[1]->Lit(); }, 1.0f));
  FillWith({1, 1});
  EXPECT_EQ(Plates(), "RRYY");
  EXPECT_EQ(Numbers(tutorialText->Text()), "2 + 2 = 4");

  // Then the closing phrase, and the lesson is the child's again.
  ASSERT_TRUE(StepUntil([&] { return !lesson->IsInTutorialHelpMode(); }, 15.0f));
  EXPECT_EQ(Speaking(), "Colours_Mis2_2_2");
  ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 3.0f));
  EXPECT_FALSE(ScreenLocked());
  EXPECT_EQ(Plates(), "____");
  // An alternating order shows that the groups no longer bind the child.
  FillWith({0, 1, 0, 1});
  EXPECT_EQ(Accept(), ResultType::Completed);
}

TEST_F(TenFrameWithColorsTest, WithThreeBasketsTheGuidedHelpGivesEachColourButTheLastItsGroup) {
  Build(3, 5);
  Show();
  Accept();
  StepSeconds(1.5f);
  Accept();
  ASSERT_TRUE(StepUntil([&] { return baskets[0]->Lit(); }, 5.0f));
  TapBasket(0);
  ASSERT_TRUE(StepUntil([&] { return baskets[1]->Lit(); }, 1.0f));
  // Plate 0 belongs to red, so green gets plate 1 alone. The last colour takes whatever is left,
  // here plates 2 to 4.
  EXPECT_FALSE(plates[1]->Blocked());
  EXPECT_TRUE(plates[2]->Blocked());
  TapBasket(1);
  ASSERT_TRUE(StepUntil([&] { return baskets[2]->Lit(); }, 1.0f));
  FillWith({2, 2, 2});
  EXPECT_EQ(Plates(), "RGYYY");
  EXPECT_EQ(Numbers(tutorialText->Text()), "1 + 1 + 3 = 5");
  BlinkRecord blinks;
  ASSERT_TRUE(StepUntil(
      [&] {
        blinks.Sample(TermAlphas(tutorialText->Text()));
        return Plates() == "_____";
      },
      15.0f));
  EXPECT_EQ(blinks.order, (std::vector<int>{0, 1, 2, 3}));
  // A third colour shifts the total to index 3; it still blinks five times and the colours three.
  EXPECT_EQ(blinks.dips, (std::map<int, int>{{0, 3}, {1, 3}, {2, 3}, {3, 5}}));
}

TEST_F(TenFrameWithColorsTest, AnAcceptDuringTheGuidedHelpFailsAndTheNextShowingIsFree) {
  Build(2, 4);
  Show();
  Accept();
  StepSeconds(1.5f);
  Accept();
  ASSERT_TRUE(StepUntil([&] { return baskets[0]->Lit(); }, 5.0f));
  TapBasket(0);
  ASSERT_TRUE(StepUntil([&] { return baskets[1]->Lit(); }, 1.0f));
  FillWith({1, 1, 1});
  // Stops in the middle of a blink, with plate 0 half faded, so that the accept interrupts the
  // help at its most awkward moment.
  ASSERT_TRUE(StepUntil([&] { return plates[0]->SpriteRenderer()->Color().a < 0.5f; }, 5.0f));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_EQ(Accept(), ResultType::Failed);
  EXPECT_TRUE(lesson->CanBeFailedComplete());

  // The level's next lesson of this kind reuses the object.
  Show();
  // `Show` has to undo what the interrupted help left behind: the mode, the visible panel and the
  // faded plates. Otherwise the reused lesson could not be completed.
  EXPECT_FALSE(lesson->IsInTutorialHelpMode());
  EXPECT_FALSE(tutorial->ActiveSelf());
  EXPECT_FLOAT_EQ(plates[0]->SpriteRenderer()->Color().a, 1.0f);
  FillWith({0, 0, 1, 1});
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(TenFrameWithColorsTest, TheMovingHandPointsFromTheBasketsToThePlatesUntilAllAreFull) {
  Build(2, 4);
  // Set before `Show`, because the hand's waiting time is measured from the end of this phrase.
  lesson->TaskExplanationPhrase = "Colours_Task";
  Phrase("Colours_Task", kPhraseSeconds);
  Show();
  // The hand comes about 5 s after the phrase: not yet at 4.8 s, but there at 5.1 s.
  StepSeconds(kPhraseSeconds + 4.8f);
  // The hand may not exist yet, so it is tested before its state is read.
  EXPECT_FALSE(MovingHand() && MovingHand()->ActiveSelf());
  StepSeconds(0.3f);
  ASSERT_TRUE(MovingHand());
  EXPECT_TRUE(MovingHand()->ActiveSelf());
  EXPECT_NEAR(MovingHand()->Transform()->Position().x, baskets[0]->DefaultPosition().x, 0.5f);
  // The middle of the plate row. Two seconds later the hand must be more than one unit closer to
  // it.
  const Vector3 middle = (plates[0]->DefaultPosition() + plates[3]->DefaultPosition()) * 0.5f;
  const float before = Vector3::Distance(MovingHand()->Transform()->Position(), middle);
  StepSeconds(2.0f);
  EXPECT_LT(Vector3::Distance(MovingHand()->Transform()->Position(), middle), before - 1.0f);

  // A tap hides the hand and starts the wait again: still hidden after 4.5 s, back after 5.5 s.
  TapBasket(0);
  EXPECT_FALSE(MovingHand()->ActiveSelf());
  StepSeconds(4.5f);
  EXPECT_FALSE(MovingHand()->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_TRUE(MovingHand()->ActiveSelf());

  FillWith({0, 1, 1});
  EXPECT_FALSE(MovingHand()->ActiveSelf());
  // Once all plates are full the moving hand stays away, and the hand for the next step appears
  // between 9 and 10.5 s later.
  StepSeconds(9.0f);
  EXPECT_FALSE(NextHandShown());
  EXPECT_FALSE(MovingHand()->ActiveSelf());
  StepSeconds(1.5f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(TenFrameWithColorsTest, ATappedWaitingMonkeyPlaysAndAnUnknownOneIsIgnored) {
  Build(2, 4);
  Show();
  // Indices beyond either end of the monkey list must neither play the sound nor stop the lesson.
  lesson->PlayMonkeyInteraction(7);
  lesson->PlayMonkeyInteraction(-1);
  EXPECT_FALSE(Playing("MonkeyTap"));
  lesson->PlayMonkeyInteraction(1);
  EXPECT_TRUE(monkeys[1]->GetBool("Tap"));
  EXPECT_FALSE(monkeys[0]->GetBool("Tap"));
  EXPECT_TRUE(Playing("MonkeyTap"));
}

TEST_F(TenFrameWithColorsTest, AViewWithoutTheBasketsOrPlatesItNeedsIsLoggedAndNeverRight) {
  struct Case {
    int baskets;
    int plates;
  };
  for (const Case& c : std::vector<Case>{{1, 4}, {4, 4}, {2, 0}}) {
    SCOPED_TRACE(std::to_string(c.baskets) + " baskets, " + std::to_string(c.plates) + " plates");
    // Emptied for each case, so an error logged by the case before cannot satisfy the check.
    ClearLog();
    Build(c.baskets, c.plates);
    EXPECT_TRUE(ExpectLog(Base::Format("needs two or three baskets and at least one plate, not "
                                       "{0} and {1}.",
                                       c.baskets, c.plates),
                          Platform::LogType::Error));
    Show();
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    FillWith({0, 0, 0, 0});
    // A wrong number of baskets is only logged: four apples from basket 0 still complete four
    // plates. With no plates at all the answer stays wrong, so nothing filled out of nothing does
    // not count as full.
    EXPECT_EQ(lesson->CheckResult(), c.plates > 0 ? ResultType::Completed : ResultType::Failed);
  }
}

TEST_F(TenFrameWithColorsTest, MissingPartsAreSkippedAndTheGuidedHelpStillEnds) {
  // Leaves out plate 1, which stays in the list as an empty reference and is shown as a question
  // mark.
  Build(2, 4, {1});
  EXPECT_TRUE(ExpectLog("Plate apple 1 is missing.", Platform::LogType::Error));
  lesson->_text = {};
  lesson->_tutorialText = {};
  lesson->_tutorial = {};
  lesson->_tutorialPoints = {};
  lesson->_tutorialPointColors = {};
  lesson->_monkeys = {};
  lesson->_monkeySounds = {};
  lesson->_appleTakeSound = {};
  lesson->_applePutSound = {};
  // One phrase for the first cycle and none for the second, so the help has to go on past phrases
  // it cannot find.
  lesson->_secondFailExplanationPhrase1 = {"Colours_Mis2_1_0"};
  lesson->_secondFailExplanationPhrase2 = {};
  for (const Ref<Apple>& apple : baskets) apple->_light = {};
  for (const Ref<Apple>& apple : plates) {
    if (apple) apple->_light = {};
  }
  Show();
  // Three taps fill the three plates there are: the second one passes over the gap to plate 2, and
  // the lesson counts as complete.
  FillWith({0, 1, 0});
  EXPECT_EQ(Plates(), "R?YR");
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  // Frees one plate, as the accept would succeed otherwise and the help could not be reached.
  TapPlate(3);
  EXPECT_EQ(Accept(), ResultType::Failed);
  StepSeconds(1.5f);
  EXPECT_EQ(Accept(), ResultType::Failed);

  // Both cycles take the same taps. The second red group would be plates 0 and 1, but plate 1 is
  // missing, so one red apple is enough again.
  for (const std::vector<int>& cycle : {std::vector<int>{0, 1, 1}, std::vector<int>{0, 1, 1}}) {
    // The lights were removed, so the turn is read from the locks: plate 0 open and plate 2 locked
    // means red, plate 2 open means yellow.
    ASSERT_TRUE(StepUntil([&] { return !plates[0]->Blocked() && plates[2]->Blocked(); }, 10.0f));
    TapBasket(cycle[0]);
    ASSERT_TRUE(StepUntil([&] { return !plates[2]->Blocked(); }, 1.0f));
    FillWith({cycle.begin() + 1, cycle.end()});
    EXPECT_EQ(Plates(), "R?YY");
    ASSERT_TRUE(StepUntil([&] { return Plates() == "_?__"; }, 15.0f));
  }
  EXPECT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 10.0f));
  EXPECT_FALSE(lesson->IsInTutorialHelpMode());
  EXPECT_GT(CountLog("No guided-help phrase"), 0);

  // The success counts the plates there are.
  lesson->_text = text->GameObject()->GetComponent<Platform::RichTextLabel>();
  FillWith({0, 1, 1});
  EXPECT_EQ(Accept(), ResultType::Completed);
  EXPECT_EQ(Numbers(text->Text()), "1 + 2 = 3");
}

}  // namespace coloured_ten_frame_tests
}  // namespace Velmoor::App::Classroom::Testing
