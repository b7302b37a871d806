// The configuration's lookups: growth-plan positions past the plan, the weighted idle pick, kinds
// and bodies past the last entry, and the voice-over table's language fallback.

#include <gtest/gtest.h>

#include <vector>

#include "games/dino/DinoConfig.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Dino {
namespace {

using DinoConfigTest = Platform::Testing::EngineTest;

// Builds a kind whose items carry their own index as Bonuses, so a lookup's result shows which
// item was found.
Platform::Ref<DinoLifeLineConfig> Plan(int size, int cycle) {
  auto kind = Platform::ScriptableObject::CreateInstance<DinoLifeLineConfig>();
  for (int i = 0; i < size; ++i)
    kind->_growthPlan.push_back({static_cast<float>(i), GrowthTargetType::ToEat, i});
  kind->_growthPlanCycleLastItemCount = cycle;
  return kind;
}

// The item's position in the plan (its Bonuses), -1 for none.
int ItemAt(const DinoLifeLineConfig& kind, int position) {
  // The lookup gives a null pointer when the plan has no item for the position, and −1 cannot be
  // confused with an index.
  const DinoGrowthPlanItem* item = kind.GetGrowthPlanItem(position);
  return item ? item->Bonuses : -1;
}

// Past the end the index is size − cycle + (position − size) % cycle. With size 10 and cycle 2,
// position 10 gives 8 + 0 = 8, position 11 gives 9, and position 12 is back at 8.
TEST_F(DinoConfigTest, GrowthPlanPositionsPastTheEndRepeatTheLastItems) {
  struct Case {
    int size, cycle;
    std::vector<int> positions, items;
  };
  // `items` holds the expected index for each entry of `positions`, in the same order. An empty
  // plan has nothing to repeat, so it gives no item even with a cycle.
  const Case cases[] = {
      {10, 2, {9, 10, 11, 12, 13}, {9, 8, 9, 8, 9}},
      {5, 2, {5, 6, 7, 8}, {3, 4, 3, 4}},
      // A cycle longer than the plan repeats the whole plan.
      {3, 7, {3, 4, 5, 6}, {0, 1, 2, 0}},
      // Without a cycle the plan ends.
      {3, 0, {2, 3, 50}, {2, -1, -1}},
      // Saved positions below 0 read the first item.
      {3, 2, {-1, -40}, {0, 0}},
      {0, 2, {0, 3}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << ", cycle " << c.cycle);
    const auto kind = Plan(c.size, c.cycle);
    std::vector<int> items;
    for (int position : c.positions) items.push_back(ItemAt(*kind, position));
    EXPECT_EQ(items, c.items);
  }
  // Whether a plan is endless depends on its cycle: the two plans here have the same size.
  EXPECT_TRUE(Plan(3, 2)->IsGrowthPlanEndless());
  EXPECT_FALSE(Plan(3, 0)->IsGrowthPlanEndless());
}

// The weights add up to 4 and r runs along them: below 1 is Dance, from 1 on is Bored. Sleep has
// no width, so r = 1 passes over it.
TEST_F(DinoConfigTest, TheWeightedPickSkipsZeroWeightsAndGivesTheLastTheRest) {
  const std::vector<DinoActivityWeight> weights{
      {DinoActivity::Dance, 1.0f}, {DinoActivity::Sleep, 0.0f}, {DinoActivity::Bored, 3.0f}};
  struct Case {
    float r;
    DinoActivity picked;
  };
  // The last value equals the whole sum, which lies past every range, and must still give the last
  // entry.
  for (const Case& c : {Case{0.0f, DinoActivity::Dance}, Case{0.999f, DinoActivity::Dance},
                        Case{1.0f, DinoActivity::Bored}, Case{3.5f, DinoActivity::Bored},
                        Case{4.0f, DinoActivity::Bored}}) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(DinoActivityWeight::Pick(weights, c.r), c.picked);
  }
  // With no weights there is nothing to draw from, and the result is Stay.
  EXPECT_EQ(DinoActivityWeight::GetRandom({}), DinoActivity::Stay);
  // The draws are random, so the test only claims what must hold for each of them: a weight of
  // zero is never picked.
  for (int draw = 0; draw < 50; ++draw)
    EXPECT_NE(DinoActivityWeight::GetRandom(weights), DinoActivity::Sleep);
}

TEST_F(DinoConfigTest, KindsAndBodiesPastTheLastEntryGiveTheLast) {
  auto config = Platform::ScriptableObject::CreateInstance<DinoConfig>();
  // With an empty list there is no last entry to fall back on, so the result is an empty reference
  // that callers have to check.
  EXPECT_FALSE(config->GetDinoKind(0)) << "no kinds";
  auto first = Plan(1, 0), second = Plan(1, 0), old = Plan(1, 0);
  first->SetName("DinoLifeLineConfig1");
  second->SetName("DinoLifeLineConfig2");
  old->SetName("Retired");
  config->_dinos = {first, second};
  // Old kinds can be found by name only. Position 2 below still gives the second kind and does not
  // run on into this list.
  config->_oldDinoList = {old};
  EXPECT_EQ(config->GetDinoKind(1), second);
  EXPECT_EQ(config->GetDinoKind(2), second);
  EXPECT_EQ(config->GetDinoKind(9), second);
  EXPECT_EQ(config->FindDinoKind("DinoLifeLineConfig1"), first);
  EXPECT_EQ(config->FindDinoKind("Retired"), old);
  // An unknown name gives nothing; the fallback to the last entry applies to positions alone.
  EXPECT_FALSE(config->FindDinoKind("DinoLifeLineConfig3"));

  auto body = Platform::ScriptableObject::CreateInstance<DinoBodyConfig>();
  // Sized before any lookup, because the checks compare addresses of elements and a later resize
  // could move them.
  body->Bodies.resize(2);
  first->_body = body;
  EXPECT_EQ(first->GetBody(1), &body->Bodies[1]);
  EXPECT_EQ(first->GetBody(5), &body->Bodies[1]);
  // Positions are limited at both ends: below 0 gives the first body, past the end the last.
  EXPECT_EQ(first->GetBody(-1), &body->Bodies[0]);
  EXPECT_EQ(second->GetBody(0), nullptr) << "a kind without bodies";
  EXPECT_FLOAT_EQ(first->GetMass(3), 53.0f);
}

TEST_F(DinoConfigTest, TheVoiceOverItemFallsBackToEnglishAndNumbersEndWithTheList) {
  auto table = Platform::ScriptableObject::CreateInstance<DinoLocalizationConfig>();
  // Without an English entry the fallback has nothing to return either, so the result is null.
  EXPECT_EQ(table->Find("English"), nullptr);
  table->_items.resize(3);
  // German is entered twice, and the first match wins.
  table->_items[0].Language = "German";
  table->_items[1].Language = "English";
  table->_items[2].Language = "German";
  table->_items[1].Numbers.resize(3);
  EXPECT_EQ(table->Find("German"), &table->_items[0]);
  // English stands at index 1, so this shows that the fallback goes by the language and not by the
  // first place.
  EXPECT_EQ(table->Find("French"), &table->_items[1]);
  EXPECT_EQ(table->_items[1].GetNumber(2), &table->_items[1].Numbers[2]);
  // Numbers count from 0, so three entries end at 2. Outside that range the result is null, not
  // the nearest entry as with bodies.
  EXPECT_EQ(table->_items[1].GetNumber(3), nullptr);
  EXPECT_EQ(table->_items[1].GetNumber(-1), nullptr);
}

TEST_F(DinoConfigTest, ARecordLeftOutByTheDocumentHasItsDefaults) {
  // A const object without an initialiser compiles only if the type provides its own starting
  // values, so dropping a field's default may already fail here.
  const DinoPlayerLevel level;
  EXPECT_EQ(level.Expirience, 100);
  EXPECT_EQ(level.Award, DinoPlayerLevelAward::None);
  const DinoGrowthPlanItem item;
  EXPECT_FLOAT_EQ(item.StartAfterSec, 10.0f);
  EXPECT_EQ(item.GrowthTarget, GrowthTargetType::ToEat);
  const auto config = Platform::ScriptableObject::CreateInstance<DinoConfig>();
  EXPECT_EQ(config->DinoBirthExpirience(), 20);
  EXPECT_EQ(config->OfflineTimeSlowRatio(), 250);
  EXPECT_EQ(config->ExamplesPerCookingMiniGame(), 2);
}

}  // namespace
}  // namespace Velmoor::App::Dino
