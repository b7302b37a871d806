// Two coconuts that make the sum, on a lesson built in code (BondPairsFixture).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/bonds/BondPairsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace bond_pairs_coconut_tests {

using Platform::LogType;
using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Numbers = std::vector<std::int32_t>;

// Plays the coconut lesson through its buttons. The coconuts are shuffled, so tests find one by
// its number using With and do not rely on the order of the numbers parameter.
class TwoCoconutsTest : public BondPairsTest {
 protected:
  // Builds a new lesson and lets the first second pass. Each call needs the old root gone, which
  // is why the loops below destroy it at the end of a round.
  void ShowQuiet(Properties properties = {}) {
    BuildCoconuts();
    Show(std::move(properties));
    StepSeconds(1.0f);
  }
  void TapCoconut(std::int32_t k) {
    coconuts->_palmCoconuts[static_cast<std::size_t>(k)]->CallClicked();
  }
  // The outline is the visible sign of a pressed coconut, checked apart from the lesson's own
  // SelectedCoconuts flags.
  bool OutlineShown(std::int32_t k) const {
    return coconuts->_palmCoconuts[static_cast<std::size_t>(k)]
        ->Transform()
        ->Find("Outline")
        ->GameObject()
        ->ActiveSelf();
  }
  // Passing true includes inactive children in the search, so the text is found even while it is
  // hidden.
  std::string Shown(std::int32_t k) const {
    return coconuts->_palmCoconuts[static_cast<std::size_t>(k)]
        ->GetComponentInChildren<Platform::RichTextWorld>(true)
        ->Text();
  }
  // The first coconut showing n that is not pressed; -1 when none.
  std::int32_t With(std::int32_t n) const {
    const Numbers& numbers = coconuts->CoconutsNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // Skipping pressed coconuts matters when a number occurs twice: after one 3 is pressed,
      // With(3) gives the other.
      if (numbers[i] == n && !coconuts->SelectedCoconuts()[i]) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
  // Every coconut has a partner that makes the sum.
  bool AllPaired() const {
    const Numbers& numbers = coconuts->CoconutsNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      bool found = false;
      for (std::size_t j = 0; j < numbers.size(); ++j) {
        // i != j keeps a coconut from being its own partner. With a sum of 4, a single 2 does not
        // count as paired, but two of them do.
        found = found || (i != j && numbers[i] + numbers[j] == coconuts->CorrectAnswer());
      }
      if (!found) return false;
    }
    return true;
  }
  static Numbers Sorted(Numbers numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

// A sum of 5 gives 1, 4, 2, 3 and a repeat of one of them. A sum of 4 has just 1 + 3 and 2 + 2, so
// there are three different numbers.
TEST_F(TwoCoconutsTest, GeneratedNumbersAreTwoDifferentPairsOfTheSumAndOneRepeat) {
  for (const int sum : {5, 4, 6, 9}) {
    SCOPED_TRACE(sum);
    ShowQuiet({{"number", std::to_string(sum)}});
    // The rounds test the reshuffling, not new draws: the numbers are generated by the show and
    // kept through each reset.
    for (int round = 0; round < 20; ++round) {
      // Taken as a copy, because the reset below changes the order and the two lists are compared
      // afterwards.
      const Numbers numbers = coconuts->CoconutsNumbers();
      ASSERT_EQ(numbers.size(), 5u);
      EXPECT_TRUE(AllPaired());
      std::set<std::int32_t> distinct(numbers.begin(), numbers.end());
      // Two different pairs: four different numbers, or three when one pair is the half twice.
      EXPECT_EQ(distinct.size(),
                sum % 2 == 0 && std::count(numbers.begin(), numbers.end(), sum / 2) >= 2 ? 3u : 4u);
      for (const std::int32_t n : numbers) {
        // Terms run from 1 to sum - 1, so neither 0 nor the sum itself appears on a coconut here.
        EXPECT_GE(n, 1);
        EXPECT_LE(n, sum - 1);
      }
      if (sum == 5) {
        EXPECT_EQ(distinct, (std::set<std::int32_t>{1, 2, 3, 4}));
      }
      if (sum == 4) {
        EXPECT_GE(std::count(numbers.begin(), numbers.end(), 2), 2) << "2 + 2 is a pair";
      }
      for (std::int32_t k = 0; k < 5; ++k) {
        // The text on each palm must follow the shuffled list; otherwise the child would press a
        // number other than the one that is checked.
        EXPECT_EQ(Shown(k), std::to_string(numbers[static_cast<std::size_t>(k)]));
      }
      // The cast selects the base class's ResetState without arguments; other tests call the one
      // that takes a result type.
      static_cast<ClassroomActivityBase&>(*coconuts).ResetState();
      // The same numbers, reshuffled, until the next show.
      EXPECT_EQ(Sorted(coconuts->CoconutsNumbers()), Sorted(numbers));
    }
    Platform::Object::DestroyImmediate(root);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TwoCoconutsTest, DrawsThatFindNoSecondPairGiveUpAfterAThousandAndOneAndSayWhy) {
  // Sum 4: the first term 1, then only 3s, which 1 + 3 already uses.
  Platform::Random::Script({1});
  // Scripted values queue up: one 1 and a thousand 3s are 1001 values, the number that the warning
  // names.
  for (int i = 0; i < 1000; ++i) Platform::Random::Script({3});
  ShowQuiet({{"number", "4"}});
  // Cleared at once, so that no scripted value is left over for later draws or other tests.
  Platform::Random::ClearScript();
  EXPECT_TRUE(ExpectLog("No second pair of 4 after 1001 draws", LogType::Warning));
  const Numbers numbers = coconuts->CoconutsNumbers();
  ASSERT_EQ(numbers.size(), 5u);
  // After giving up, the second pair starts from the term 2, so 2 + 2 joins 1 + 3 and each coconut
  // still has a partner.
  EXPECT_GE(std::count(numbers.begin(), numbers.end(), 2), 2) << "the lowest allowed term, 2";
  EXPECT_TRUE(AllPaired());
}

TEST_F(TwoCoconutsTest, ASumBelowFourIsLoggedAndTheCoconutsRepeatThePairsThereAre) {
  struct Case {
    int sum;
    std::set<std::int32_t> numbers;
  };
  // Sums this small have one pair: 1 + 2 for 3, 1 + 1 for 2, 0 + 1 for 1 and 0 + 0 for 0. A term
  // of 0 is allowed here, unlike for sums from 4 up.
  for (const Case& c : {Case{3, {1, 2}}, Case{2, {1}}, Case{1, {0, 1}}, Case{0, {0}}}) {
    SCOPED_TRACE(c.sum);
    // Each case must produce its own warning; an entry left from the sum before would make the
    // check pass wrongly.
    ClearLog();
    ShowQuiet({{"number", std::to_string(c.sum)}});
    const Numbers& numbers = coconuts->CoconutsNumbers();
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_EQ(std::set<std::int32_t>(numbers.begin(), numbers.end()), c.numbers);
    EXPECT_TRUE(AllPaired()) << "the hint still finds pairs";
    EXPECT_TRUE(ExpectLog("has fewer than two different pairs", LogType::Warning));
    Platform::Object::DestroyImmediate(root);
  }
}

TEST_F(TwoCoconutsTest, ParametersGiveTheSumAndTheNumbersOrTheirDefaults) {
  struct Case {
    Properties properties;
    std::int32_t sum;
    Numbers numbers;  // empty: generated
  };
  // A list is used just when it has five readable numbers. With four entries, or with an x among
  // them, the whole list is dropped and new numbers are generated for the sum of 7.
  const std::vector<Case> cases = {
      {{}, 5, {}},
      {{{"number", "five"}}, 5, {}},
      {{{"number", "7"}, {"numbers", "1,6,2,5,5"}}, 7, {1, 2, 5, 5, 6}},
      {{{"number", "7"}, {"numbers", "1,6,2,5"}}, 7, {}},
      {{{"number", "7"}, {"numbers", "1,6,x,5,5"}}, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    ShowQuiet(c.properties);
    EXPECT_EQ(coconuts->CorrectAnswer(), c.sum);
    EXPECT_EQ(coconuts->_stoneText->Text(), std::to_string(c.sum));
    if (!c.numbers.empty()) {
      // Sorted before comparing, since given numbers are shuffled too.
      EXPECT_EQ(Sorted(coconuts->CoconutsNumbers()), c.numbers);
    } else {
      EXPECT_EQ(coconuts->CoconutsNumbers().size(), 5u);
      EXPECT_TRUE(AllPaired());
    }
    EXPECT_FALSE(coconuts->_plusText.As<Platform::Component>()->GameObject()->ActiveSelf());
    Platform::Object::DestroyImmediate(root);
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TwoCoconutsTest, TapsPressAtMostTwoCoconutsAndAPressedOneUnpresses) {
  // No sum is passed, so it is the default of 5.
  ShowQuiet({{"numbers", "1,4,2,3,3"}});
  const std::int32_t one = With(1);
  const std::int32_t two = With(2);
  const std::int32_t three = With(3);
  // The trace: 1 is pressed, 2 is pressed, the tap on 3 is refused, 1 is released, and then 3 can
  // be pressed, which leaves 2 + 3 = 5.
  TapCoconut(one);
  EXPECT_EQ(coconuts->PressedCoconutsCount(), 1);
  EXPECT_TRUE(OutlineShown(one));
  EXPECT_EQ(coconuts->CheckResult(), ResultType::Failed);
  TapCoconut(two);
  EXPECT_EQ(coconuts->PressedCoconutsCount(), 2);
  TapCoconut(three);
  EXPECT_EQ(coconuts->PressedCoconutsCount(), 2) << "a third tap changes nothing";
  EXPECT_FALSE(coconuts->SelectedCoconuts()[static_cast<std::size_t>(three)]);
  EXPECT_FALSE(OutlineShown(three));
  TapCoconut(one);
  EXPECT_EQ(coconuts->PressedCoconutsCount(), 1);
  EXPECT_FALSE(OutlineShown(one));
  TapCoconut(three);
  EXPECT_EQ(coconuts->CheckResult(), ResultType::Completed) << "2 + 3";
  EXPECT_TRUE(ExpectNoErrors());
}

// The check adds up the pressed numbers and does not ask for two of them, so a lone 5 fits the sum
// of 5.
TEST_F(TwoCoconutsTest, OneCoconutThatAloneShowsTheSumCountsAsRight) {
  ShowQuiet({{"numbers", "5,1,1,2,2"}});
  TapCoconut(With(5));
  EXPECT_EQ(coconuts->CheckResult(), ResultType::Completed);
}

TEST_F(TwoCoconutsTest, TheResultDropsThePressedCoconutsOnTheBridgeAndOnlySuccessShowsThePlus) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    ShowQuiet({{"numbers", "1,4,2,3,3"}});
    const std::int32_t first = With(1);
    // 1 + 4 is right and 1 + 2 = 3 is wrong; both cases press two coconuts, so the movement is the
    // same and the plus is the difference.
    const std::int32_t second = right ? With(4) : With(2);
    TapCoconut(first);
    TapCoconut(second);
    // The places on the bridge go by the coconut's index, not by the order of the taps. If the 1
    // is coconut 3 and the 4 is coconut 0, the 4 lies on the first place.
    const auto lower = std::min(first, second);
    const auto upper = std::max(first, second);
    ASSERT_TRUE(Accept());
    EXPECT_EQ(coconuts->_mossel->GetBool("Right"), right);
    const auto at = [&](std::int32_t k) {
      return coconuts->_palmCoconuts[static_cast<std::size_t>(k)]->Transform()->Position();
    };
    EXPECT_EQ(at(lower), coconuts->_termsPosition[0]->Position()) << "in coconut order";
    EXPECT_EQ(at(upper), coconuts->_termsPosition[1]->Position());
    EXPECT_EQ(coconuts->_plusText.As<Platform::Component>()->GameObject()->ActiveSelf(), right);
    EXPECT_EQ(coconuts->Result().Result, right ? ResultType::Completed : ResultType::Failed);
    Platform::Object::DestroyImmediate(root);
  }
}

TEST_F(TwoCoconutsTest, AcceptingWithNothingPressedMovesNothingAndStillWaits) {
  ShowQuiet();
  bool ended = false;
  // Calls UpdateResult directly to time its callback: 0.5 s and 3 s make 3.5 s, which falls
  // between the checks at 3.3 s and 3.7 s.
  coconuts->UpdateResult([&ended] { ended = true; });
  StepSeconds(3.3f);
  EXPECT_FALSE(ended) << "0.5 s throw and 3 s";
  StepSeconds(0.4f);
  EXPECT_TRUE(ended);
  for (std::int32_t k = 0; k < 5; ++k) {
    EXPECT_NE(coconuts->_palmCoconuts[static_cast<std::size_t>(k)]->Transform()->Position(),
              coconuts->_termsPosition[0]->Position());
  }
}

TEST_F(TwoCoconutsTest, AWrongAnswerIsRepeatedUntilTheThirdFailure) {
  ShowQuiet({{"numbers", "1,4,2,3,3"}});
  for (int failure = 1; failure <= 3; ++failure) {
    TapCoconut(With(1));
    TapCoconut(With(2));
    ASSERT_TRUE(Accept());
    EXPECT_EQ(coconuts->FailureCounter, failure);
    EXPECT_EQ(coconuts->CanBeFailedComplete(), failure >= 3);
    // The restart releases the coconuts for the next round. The hint it starts is stopped again
    // after 0.1 s, so it cannot hold up the next taps.
    coconuts->ResetState(ResultType::Passed);
    StepSeconds(0.1f);
    coconuts->StopWorkOnMistake();
  }
}

TEST_F(TwoCoconutsTest, TheFirstMistakeRepeatsTheInstruction) {
  ShowQuiet({{"numbers", "1,4,2,3,3"}});
  FailAndRestart();
  // FailAndRestart has already returned when the list is cleared, so the phrase expected below is
  // spoken during the following 2 seconds.
  recorder->spoken.clear();
  StepSeconds(2.0f);
  EXPECT_EQ(
      recorder->spoken,
      (std::vector<std::string>{"Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis1"}));
  EXPECT_FALSE(ScreenLocked());
}

TEST_F(TwoCoconutsTest, TheSecondMistakeCountsTwoPairsOnTheStripWaitsForAPairAndRewinds) {
  ShowQuiet({{"numbers", "1,4,2,3,3"}});
  FailAndRestart();
  // Lets the first hint run out before the next failure, which then opens the longer one.
  StepSeconds(2.0f);
  FailAndRestart();
  recorder->spoken.clear();
  EXPECT_TRUE(ScreenLocked());
  // Returns coconut indexes, not numbers, and they depend on the shuffle. The expected phrases are
  // therefore built from these results instead of fixed numbers.
  const auto [l0, r0] = coconuts->GetCorrectTermsIndexes(0);
  const auto [l1, r1] = coconuts->GetCorrectTermsIndexes(1);
  ASSERT_GE(l0, 0);
  ASSERT_GE(l1, 0);
  EXPECT_NE(l0, l1);
  const auto number = [this](std::int32_t k) {
    return Number(coconuts->CoconutsNumbers()[static_cast<std::size_t>(k)]);
  };
  const std::string prefix = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_";
  ASSERT_TRUE(StepUntilSpoken(prefix + "Mis2_5"));
  // Each of the two pairs is spoken as Mis2_2, left number, Mis2_4, right number, Mis2_3. One
  // opening precedes them, and Mis2_5 then asks for an answer.
  EXPECT_EQ(recorder->spoken,
            (std::vector<std::string>{prefix + "Mis2", prefix + "Mis2_1", prefix + "Mis2_2",
                                      number(l0), prefix + "Mis2_4", number(r0), prefix + "Mis2_3",
                                      prefix + "Mis2_2", number(l1), prefix + "Mis2_4", number(r1),
                                      prefix + "Mis2_3", prefix + "Mis2_5"}));
  EXPECT_TRUE(coconuts->_mathpath->GameObject()->ActiveSelf());
  StepSeconds(0.6f);
  EXPECT_FALSE(ScreenLocked()) << "the child presses a pair";
  // The screen is free, but the hint is still running: it waits for the pressed coconuts and goes
  // on after them.
  EXPECT_TRUE(coconuts->IsWorkingOnMistakes);
  TapCoconut(With(2));
  TapCoconut(With(3));
  StepSeconds(0.2f);
  EXPECT_EQ(recorder->spoken.back(), "TryYourself");
  StepSeconds(8.0f);
  EXPECT_FALSE(coconuts->IsWorkingOnMistakes);
  EXPECT_FALSE(coconuts->_mathpath->GameObject()->ActiveSelf());
  // The pair pressed during the hint must not stay as the answer, or the child could accept it
  // without trying again.
  EXPECT_EQ(coconuts->PressedCoconutsCount(), 0) << "rewound";
  EXPECT_EQ(coconuts->CheckResult(), ResultType::Failed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TwoCoconutsTest, APartnerThatIsTheNextCoconutShowsTheSamePairTwiceSwapped) {
  // Only 1 and 4 make 5 here, as a 3 would need a 2. Pair 1 is therefore pair 0 with its sides
  // swapped, and asking for a third gives -1 twice.
  ShowQuiet({{"numbers", "1,4,3,3,3"}});
  const auto [l0, r0] = coconuts->GetCorrectTermsIndexes(0);
  const auto [l1, r1] = coconuts->GetCorrectTermsIndexes(1);
  EXPECT_EQ(l0, r1);
  EXPECT_EQ(r0, l1);
  EXPECT_EQ(coconuts->GetCorrectTermsIndexes(2), std::make_pair(-1, -1));
}

TEST_F(TwoCoconutsTest, NumbersWithoutPairsAreLoggedAndTheHintGoesOn) {
  // The 5 would need a 0 and each 1 a 4, so both lookups fail. Each logs a warning and its pair's
  // phrases are skipped, hence the count of 2.
  ShowQuiet({{"numbers", "5,1,1,1,1"}});
  FailAndRestart();
  StepSeconds(2.0f);
  FailAndRestart();
  recorder->spoken.clear();
  const std::string prefix = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_";
  ASSERT_TRUE(StepUntilSpoken(prefix + "Mis2_5"));
  EXPECT_EQ(recorder->spoken,
            (std::vector<std::string>{prefix + "Mis2", prefix + "Mis2_1", prefix + "Mis2_5"}));
  EXPECT_EQ(CountLog("coconuts makes 5", LogType::Warning), 2);
  StepSeconds(0.6f);
  // The lone 5 already equals the sum, which is enough to end the wait; the hint does not insist
  // on two coconuts.
  TapCoconut(With(5));
  StepSeconds(0.2f);
  EXPECT_EQ(recorder->spoken.back(), "TryYourself");
}

TEST_F(TwoCoconutsTest, AMissingCoconutIsLoggedAndTheLessonAndItsHintStillRun) {
  BuildCoconuts();
  // Destroyed after the build but before the show, so the list keeps five places and the one at
  // index 2 is empty.
  Platform::Object::DestroyImmediate(coconuts->_palmCoconuts[2]->GameObject());
  Show({{"numbers", "1,4,2,3,3"}});
  StepSeconds(1.0f);
  EXPECT_TRUE(ExpectLog("Coconut 2 is missing.", LogType::Error));
  FailAndRestart();
  StepSeconds(2.0f);
  FailAndRestart();
  ASSERT_TRUE(StepUntilSpoken("Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_5"));
  StepSeconds(0.6f);
  // The shuffle may have put any number at the empty place 2, but it can spoil just one of the
  // pairs 1 + 4 and 2 + 3. The loop presses the first pair that avoids it.
  for (const auto& [a, b] : {std::make_pair(1, 4), std::make_pair(2, 3)}) {
    if (With(a) >= 0 && With(a) != 2 && With(b) >= 0 && With(b) != 2) {
      TapCoconut(With(a));
      TapCoconut(With(b));
      break;
    }
  }
  ASSERT_TRUE(StepUntilSpoken("TryYourself", 2.0f));
  StepSeconds(8.0f);
  EXPECT_FALSE(coconuts->IsWorkingOnMistakes);
}

TEST_F(TwoCoconutsTest, TheTutorialPointsAtTheHandPlaceEveryFiveSecondsUntilACoconutIsPressed) {
  BuildCoconuts();
  Show({{"numbers", "1,4,2,3,3"}});
  // The hand is seen from 5.0 s to 6.5 s and again from 10 s. The checks fall at 4.9, 5.1, 6.5,
  // 9.8 and 10.2 s.
  StepSeconds(4.9f);
  EXPECT_FALSE(HandShown("HelpHand")) << "it does not wait for the explanation, but for 5 s";
  StepSeconds(0.2f);
  ASSERT_TRUE(HandShown("HelpHand"));
  EXPECT_EQ(HandClone("HelpHand")->Transform()->Position(), coconuts->_handPosition->Position());
  StepSeconds(1.4f);
  EXPECT_FALSE(HandShown("HelpHand")) << "shown for 1.5 s";
  StepSeconds(3.3f);
  EXPECT_FALSE(HandShown("HelpHand"));
  StepSeconds(0.4f);
  EXPECT_TRUE(HandShown("HelpHand")) << "again 5 s later";
  // One press ends this part of the tutorial, even though the answer needs a second coconut; the
  // 10 quiet seconds prove that the hand does not return.
  TapCoconut(With(1));
  StepSeconds(0.2f);
  EXPECT_FALSE(HandShown("HelpHand"));
  StepSeconds(10.0f);
  EXPECT_FALSE(HandShown("HelpHand")) << "one pressed coconut ends it";

  // The second press starts the wait for the accept hand: nothing at 9.9 s, shown at 10.1 s, gone
  // again at 11.6 s.
  TapCoconut(With(4));
  StepSeconds(9.9f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(0.2f);
  EXPECT_TRUE(NextHandShown()) << "two pressed: the accept hand after 10 s";
  StepSeconds(1.5f);
  EXPECT_FALSE(NextHandShown()) << "for 1.5 s";
}

TEST_F(TwoCoconutsTest, TheViewTemplateFieldsAreRegistered) {
  const auto* type =
      Base::Reflection::Registry::Global().TypeOf<MathNumberBondsChooseTermsWithSum>();
  ASSERT_NE(type, nullptr);
  // View documents name fields by these strings, so renaming a member without its registered name
  // would leave it unfilled. GetField gives null for an unknown name, and the message tells which
  // one.
  for (const char* field :
       {"_palmCoconuts", "_termsPosition", "_stoneText", "_plusText", "_handPosition", "_mathpath",
        "_coconutTapSound", "_boomerangFlightSound", "_coconutFall1Sound", "_coconutFall2Sound",
        "_chooseTwoCoconutsAudioName", "_thisTaskCanBeSolvedInManyWaysAudioName",
        "_letSeeWhichCoconutsAudioName", "_lookAtTheNumbersOnThisCoconutsAudioName",
        "_thisNumbersJoinedGives5AudioName", "_aaandAudioName",
        "_andNowPressAnyPairOfCoconutsAudioName"}) {
    EXPECT_NE(type->GetField(field), nullptr) << field;
  }
}

}  // namespace bond_pairs_coconut_tests
}  // namespace Velmoor::App::Classroom::Testing
