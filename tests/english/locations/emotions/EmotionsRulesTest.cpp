// The emotions game's decisions: the level, when the say stages come, what follows a choose
// stage, the order of a stage's pictures, the mistakes of wrong taps and the avatar's answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "english/learning/WordStatisticProvider.h"
#include "english/locations/emotions/EmotionsRules.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Random.h"
#include "tests/english/learning/LearningFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using namespace Emotions;
using P = WordStatisticParameterName;

// Checks the game's decisions as plain function calls, without a controller, a scene or time. Only
// the word statistics are a real service: SetUp adds the provider to the learning fixture's layer
// and initializes it, and Item writes the answers that the rules then read back. Most tests are
// tables of inputs and expected results. The random order is tested over fixed seeds, so a run
// gives the same result each time.
class EmotionsRulesTest : public LearningTest {
 protected:
  void SetUp() override {
    LearningTest::SetUp();
    stats = Add(std::make_shared<WordStatisticProvider>());
    Initialize();
  }
  // An emotion for "Say_<name>" with that many correct answers.
  EmotionItem Item(const std::string& name, int correctAnswers = 0) {
    // The word's text id and the key of the statistic are the same string, and that is how a rule
    // finds the answers belonging to an emotion.
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {"Say_" + name};
    auto item = Platform::ScriptableObject::CreateInstance<EmotionsLevelItemDescription>();
    item->SetName(name);
    item->Word = word;
    // With zero nothing is written, so the emotion stands for a word that has never been answered.
    if (correctAnswers > 0)
      stats->SetParameter("Say_" + name, P::TotalCorrectAnswers, correctAnswers);
    return item;
  }
  static Platform::Ref<EmotionsLevelDescription> Level(int maxStartCounter) {
    auto level = Platform::ScriptableObject::CreateInstance<EmotionsLevelDescription>();
    level->MaxStartCounter = maxStartCounter;
    return level;
  }
  std::shared_ptr<WordStatisticProvider> stats;
};

TEST_F(EmotionsRulesTest, TheLevelIsTheFirstAboveTheStartCounterElseTheLast) {
  const auto a = Level(1), b = Level(3), c = Level(5);
  const std::vector<Platform::Ref<EmotionsLevelDescription>> levels{a, b, c};
  struct Case {
    int start;
    Platform::Ref<EmotionsLevelDescription> level;
  };
  // The limit itself no longer belongs to a level: a start counter of 1 is not below 1, so it
  // moves on to the level with 3. At 5 and 40 no limit is higher and the last level stays.
  for (const Case& k : {Case{0, a}, Case{1, b}, Case{2, b}, Case{4, c}, Case{5, c}, Case{40, c}})
    EXPECT_EQ(EmotionsRules::ChooseLevel(levels, k.start), k.level) << "start " << k.start;
  // With no levels there is no last one to fall back on, and the result is null.
  EXPECT_FALSE(EmotionsRules::ChooseLevel({}, 0));
}

TEST_F(EmotionsRulesTest, SayStagesComeFirstOnlyForExactlyThreeKnownWordsOnline) {
  struct Case {
    std::vector<int> correct;
    bool offline;
    bool sayFirst;
  };
  // The first row is the only one that may begin with say stages, and each of the others changes
  // it in one respect.
  const std::vector<Case> cases{
      {{3, 3, 3}, false, true},      // all known, speech works
      {{3, 3, 3}, true, false},      // resting or no recognition
      {{3, 3, 2}, false, false},     // two correct answers are not enough
      {{3, 3, 3, 3}, false, false},  // four known is not "exactly three"
      {{3, 3}, false, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<EmotionItem> items;
    // The names carry the case and the position, such as "E2_0", so the answers stored for one
    // case cannot make a word known in another.
    for (std::size_t j = 0; j < cases[i].correct.size(); ++j)
      items.push_back(Item("E" + std::to_string(i) + "_" + std::to_string(j), cases[i].correct[j]));
    const bool known = EmotionsRules::AllWordsKnownAtStart(*stats, items);
    EXPECT_EQ(EmotionsRules::StartsWithSayStage(known, cases[i].offline), cases[i].sayFirst)
        << "case " << i;
  }
}

TEST_F(EmotionsRulesTest, AfterAChooseStageTheSeriesGoesOnEndsOrTurnsToSayStages) {
  using A = AfterChooseStage;
  struct Case {
    std::size_t completed;
    int mistakes;
    bool allKnown, offline;
    A next;
  };
  // Before the third completed stage the series goes on whatever the other values are. At three,
  // each of the rows that end the game breaks one condition for the say stages: a mistake, a word
  // not known at the start, or no speech.
  for (const Case& k :
       {Case{1, 0, true, false, A::NextChooseStage}, Case{2, 1, false, true, A::NextChooseStage},
        Case{3, 1, true, false, A::CompleteGame}, Case{3, 0, false, false, A::CompleteGame},
        Case{3, 0, true, true, A::CompleteGame}, Case{3, 0, true, false, A::BeginSayStages}}) {
    EXPECT_EQ(EmotionsRules::AfterChoose(k.completed, k.mistakes, k.allKnown, k.offline), k.next)
        << k.completed << " " << k.mistakes << " " << k.allKnown << " " << k.offline;
  }
}

TEST_F(EmotionsRulesTest, AStageOffersTheEmotionsNotYetCompletedFirst) {
  const auto a = Item("A"), b = Item("B"), c = Item("C");
  // The places are partly random, so the rule is checked for twenty different orders and not just
  // for a lucky one.
  for (int seed = 1; seed <= 20; ++seed) {
    Platform::Random::InitState(seed);
    // Stage 3 of a series: the one left is the correct answer, beside the two completed ones.
    auto order = EmotionsRules::OrderForChooseStage({a, b, c}, {a, c});
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], b);
    EXPECT_TRUE((order[1] == a && order[2] == c) || (order[1] == c && order[2] == a));
    // The other way round: a and c are open and share the first two places in either order, while
    // the completed b has to be last.
    order = EmotionsRules::OrderForChooseStage({a, b, c}, {b});
    EXPECT_NE(order[0], b);
    EXPECT_NE(order[1], b);
    EXPECT_EQ(order[2], b);
  }
  // Ties are in random order: over the seeds each emotion comes first.
  std::vector<EmotionItem> firsts;
  // With nothing completed all three are tied. A sort that kept the given order would return a
  // each time and fail for b and c.
  for (int seed = 1; seed <= 30; ++seed) {
    Platform::Random::InitState(seed);
    firsts.push_back(EmotionsRules::OrderForChooseStage({a, b, c}, {}).front());
  }
  for (const auto& item : {a, b, c})
    EXPECT_NE(std::find(firsts.begin(), firsts.end(), item), firsts.end()) << item->Name();
}

TEST_F(EmotionsRulesTest, TwoWrongTapsAndTheRightOneMakeOneMistake) {
  ChooseStageTaps taps;
  int mistakes = 0;
  // Wrong() is true for the first wrong tap only, so two taps add 1 + 0.
  for (int i = 0; i < 2; ++i) mistakes += taps.Wrong() ? 1 : 0;
  EXPECT_EQ(mistakes, 1);
  EXPECT_TRUE(taps.Mistaken());
  // A new object starts clean, so each stage needs its own to count its own mistake.
  EXPECT_FALSE(ChooseStageTaps().Mistaken());
}

TEST_F(EmotionsRulesTest, AKnownWordIsNeitherHintedNorNamedAgain) {
  // Two and three correct answers lie on either side of the limit. An empty reference counts as
  // not known and is not followed.
  EXPECT_FALSE(EmotionsRules::IsKnown(*stats, Item("Two", 2)));
  EXPECT_TRUE(EmotionsRules::IsKnown(*stats, Item("Three", 3)));
  EXPECT_FALSE(EmotionsRules::IsKnown(*stats, {}));
}

TEST_F(EmotionsRulesTest, TheResultTierShowsAsTheAvatarsAnswer) {
  // Each of the three tiers has its own answer, so a swapped pair would be noticed.
  EXPECT_EQ(EmotionsRules::AnswerVariantFor(MiniGameResultStatus::Excellent),
            AnswerAnimationVariant::RightAnswer1);
  EXPECT_EQ(EmotionsRules::AnswerVariantFor(MiniGameResultStatus::Good),
            AnswerAnimationVariant::NeutralAnswer);
  EXPECT_EQ(EmotionsRules::AnswerVariantFor(MiniGameResultStatus::NotBad),
            AnswerAnimationVariant::WrongAnswer);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
