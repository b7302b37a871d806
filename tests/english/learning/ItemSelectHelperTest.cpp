// The word picker: new words first up to their limit, then known words round-robin with their
// skip counts; and the bathroom activities' completion and hint gating.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "english/learning/BathroomActivityBase.h"
#include "english/learning/ItemSelectHelper.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/english/learning/LearningFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using P = WordStatisticParameterName;

// Feeds the word picker small hand-made item lists and compares the names it returns. Item builds
// a level item around a word and stores a skip count when given one; Select reads those counts
// from the shared statistics and answers with the chosen, passed-over and new items, the next
// index and the lowered skips. The last test leaves the picker aside and drives a bathroom
// activity directly and through its hint controller: enabling the hierarchy opens the hints,
// completion closes them.
class TestItem final : public LevelItemWithWord {};

class ItemSelectHelperTest : public LearningTest {
 protected:
  void SetUp() override {
    LearningTest::SetUp();
    stats = Add(std::make_shared<WordStatisticProvider>());
    Initialize();
  }
  // An item for the word "Say_<name>", known with that skip count, or new without one.
  Platform::Ref<TestItem> Item(const std::string& name, std::optional<int> skip = std::nullopt) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {"Say_" + name};
    auto item = Platform::ScriptableObject::CreateInstance<TestItem>();
    item->SetName(name);
    item->Word = word;
    // Tests whether a count was given, not its value: a skip of 0 is stored too, and that record
    // is what makes the word known.
    if (skip) stats->SetParameter("Say_" + name, P::SkipCount, *skip);
    return item;
  }
  static std::vector<std::string> Names(const std::vector<Platform::Ref<TestItem>>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->Name());
    return names;
  }
  using Names_ = std::vector<std::string>;
  std::shared_ptr<WordStatisticProvider> stats;
};

TEST_F(ItemSelectHelperTest, KnownWordsAreWalkedRoundRobinLoweringTheSkipsOfThosePassed) {
  const auto a = Item("A", 0), b = Item("B", 2), c = Item("C", 1);
  // Two items needed, start index 0, at most two new. First lap: A has skip 0 and is taken, B
  // drops from 2 to 1, C from 1 to 0. Second lap: B drops to 0, then C, now at 0, is taken. The
  // walk ends after the last item, so NextIndex wraps to 0.
  const auto result = ItemSelectHelper().Select<TestItem>({a, b, c}, *stats, 2, 0, 2);
  EXPECT_EQ(Names(result.SelectedItems), (Names_{"A", "C"}));
  EXPECT_EQ(Names(result.OtherItems), (Names_{"B"}));
  EXPECT_TRUE(result.NewItems.empty());
  EXPECT_EQ(result.NewSkipValue, (std::map<std::string, std::int32_t>{{"Say_B", 0}}));
  EXPECT_EQ(result.NextIndex, 0);
  EXPECT_EQ(Names(result.UpdateSkipValueItems), (Names_{"A", "C"}));
  // Read only.
  EXPECT_EQ(stats->GetParameter("Say_B", P::SkipCount), 2);
  EXPECT_TRUE(ExpectLog("ItemSelectHelper. Add known Say_C"));
}

TEST_F(ItemSelectHelperTest, TheLimitsOnNewWordsTheStartIndexAndRepeatedWordsShapeTheTurn) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::optional<int>>> items;
    // Same order as Select's last three arguments. The last case walks four laps: K1 at 3 and K2
    // at 1 drop by one when passed, K2 goes in lap two and K1 in lap four, so they come out as K2,
    // K1, two items although five were asked for.
    int needed, lastNextIndex, maxNew;
    Names_ selected, others, fresh;
    // Counts known words alone: with K1, N1, K2 the pick of K1 gives 1, the place of K2 once N1 is
    // left out.
    int nextIndex;
  } cases[] = {
      {"five new, at most two",
       {{"N1", {}}, {"N2", {}}, {"N3", {}}, {"N4", {}}, {"N5", {}}},
       4,
       0,
       2,
       {"N1", "N2"},
       {},
       {"N3", "N4", "N5"},
       0},
      {"an index past the known words starts at 0",
       {{"K1", 0}, {"K2", 0}, {"K3", 0}},
       1,
       7,
       0,
       {"K1"},
       {"K2", "K3"},
       {},
       1},
      {"an index inside starts there",
       {{"K1", 0}, {"K2", 0}, {"K3", 0}},
       2,
       2,
       0,
       {"K3", "K1"},
       {"K2"},
       {},
       1},
      {"new first, then known",
       {{"K1", 0}, {"N1", {}}, {"K2", 0}},
       2,
       0,
       5,
       {"N1", "K1"},
       {"K2"},
       {},
       1},
      {"no new words allowed, none known",
       {{"N1", {}}, {"N2", {}}},
       2,
       0,
       0,
       {},
       {},
       {"N1", "N2"},
       0},
      {"every known word taken", {{"K1", 3}, {"K2", 1}}, 5, 0, 0, {"K2", "K1"}, {}, {}, 1},
  };
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Platform::Ref<TestItem>> items;
    // Statistics persist from case to case, so each case needs words of its own: K1 becomes K1_1,
    // K1_2 and so on, and strip cuts the names back for comparison.
    const std::string suffix = std::to_string(run++);
    for (const auto& [name, skip] : c.items) items.push_back(Item(name + "_" + suffix, skip));
    const auto result =
        ItemSelectHelper().Select<TestItem>(items, *stats, c.needed, c.lastNextIndex, c.maxNew);
    const auto strip = [](Names_ names) {
      for (auto& n : names) n = n.substr(0, n.find('_'));
      return names;
    };
    EXPECT_EQ(strip(Names(result.SelectedItems)), c.selected);
    EXPECT_EQ(strip(Names(result.OtherItems)), c.others);
    EXPECT_EQ(strip(Names(result.NewItems)), c.fresh);
    EXPECT_EQ(result.NextIndex, c.nextIndex);
  }
}

TEST_F(ItemSelectHelperTest, AnItemRepeatingAWordIsDropped) {
  const auto first = Item("Cat", 0);
  auto second = Item("Cat2", 0);
  // Two items with different names now carry one word, so the drop goes by the word. Cat2 lands in
  // neither list although two were needed.
  second->Word = first->Word;
  const auto result = ItemSelectHelper().Select<TestItem>({first, second}, *stats, 2, 0, 0);
  EXPECT_EQ(Names(result.SelectedItems), (Names_{"Cat"}));
  EXPECT_TRUE(result.OtherItems.empty());
  EXPECT_TRUE(ExpectLog("Remove duplicate Cat2"));
}

// ---- bathroom activities ------------------------------------------------------------------------

class TestActivity final : public BathroomActivityBase<BathroomActivityHierarchy> {
 public:
  using BathroomActivityBase::BathroomActivityBase;
  using BathroomActivityBase::Complete;
  int hints = 0;
  int disposals = 0;

 protected:
  void OnPlayHint() override { ++hints; }
  void OnDispose() override { ++disposals; }
};

TEST_F(ItemSelectHelperTest, ABathroomActivityHintsOnlyWhileInPlayAndCompletesOnce) {
  const auto hierarchy = CreateWith<BathroomActivityHierarchy>("Cream");
  const auto activities = std::make_shared<BathroomHintController::ActivityList>();
  auto hintController = std::make_shared<BathroomHintController>(nullptr, activities, 5.0f);
  auto activity = std::make_shared<TestActivity>(
      TestActivity::Context(hierarchy, nullptr, hintController,
                            Platform::ScriptableObject::CreateInstance<BathroomDescription>()));
  // Added after construction because the activity's context needs the controller first; the
  // controller was given the same list and so sees the late entry.
  activities->push_back(activity);
  int completions = 0;
  auto completed = activity->Completed().Subscribe([&] { ++completions; });

  EXPECT_FALSE(activity->HasHint());
  EXPECT_FALSE(activity->PlayHint());
  EXPECT_FALSE(hintController->PlayHint());
  hierarchy->SetEnabled(true);
  EXPECT_TRUE(activity->HasHint());
  EXPECT_TRUE(hintController->PlayHint());
  EXPECT_EQ(activity->hints, 1);

  activity->Complete();
  EXPECT_TRUE(activity->IsCompleted());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(activity->HasHint());
  EXPECT_FALSE(activity->PlayHint());
  // Still 1: the refused call after completion did not reach OnPlayHint.
  EXPECT_EQ(activity->hints, 1);
  activity->Dispose();
  EXPECT_EQ(activity->disposals, 1);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
