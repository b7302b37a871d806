// The dice: its layout of dots in groups of five, the reuse of dots, the caller's dot operations
// and the animated layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "tests/classroom/numbers/NumberWidgetsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace dice_tests {

using Platform::Vector3;

// The tests set a number on a dice and compare where its dots stand, how many are active and which
// objects are reused. DotPlaces reads the active dots in list order, and ExpectPlaces compares
// them one by one, so the order of the dots is checked as well as their places. The dice keeps
// dots it no longer shows, so the length of Items() and the count of active dots are separate
// facts here. DotPlaces follows every held reference, so it may be called only when no held dot
// has been destroyed.
std::vector<Vector3> DotPlaces(const Platform::Ref<Dice>& dice) {
  std::vector<Vector3> places;
  for (const auto& dot : dice->Items())
    if (dot->GameObject()->ActiveSelf()) places.push_back(dot->LocalPosition());
  return places;
}

// The size assertion leaves this helper at once on a mismatch, which keeps the loop from reading
// past the end of `actual`; the calling test still goes on. The x and y allow for rounding, while
// z must be exactly 0 because the layout is flat.
void ExpectPlaces(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "dot " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "dot " << i;
    EXPECT_EQ(actual[i].z, 0.0f) << "dot " << i;
  }
}

using DiceTest = NumberWidgetsTest;

TEST_F(DiceTest, DotsLieInGroupsOfFiveAlongTheAxis) {
  struct Case {
    const char* what;
    std::int32_t n;
    Dice::Type type;
    float size, spacing;
    std::vector<Vector3> places;
  };
  // The size is the distance from a group's centre to its corner dots, and the spacing is the
  // distance between group centres. Eleven dots make groups of 5, 5 and 1 with centres at x −2, 0
  // and 2; the first group's corners then lie at −2 ± 0.5. A column runs from the top down, so ten
  // dots at spacing 3 have centres at y 1.5 and −1.5.
  const std::vector<Case> cases = {
      {"one", 1, Dice::Type::Horizontal, 0.5f, 2.0f, {{0, 0, 0}}},
      {"two", 2, Dice::Type::Horizontal, 1.0f, 2.0f, {{-1, 1, 0}, {1, -1, 0}}},
      {"three",
       3,
       Dice::Type::Horizontal,
       0.5f,
       2.0f,
       {{-0.5f, 0.5f, 0}, {0, 0, 0}, {0.5f, -0.5f, 0}}},
      {"four",
       4,
       Dice::Type::Vertical,
       1.0f,
       3.0f,
       {{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}},
      {"five",
       5,
       Dice::Type::Horizontal,
       1.0f,
       2.0f,
       {{-1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {-1, -1, 0}, {1, -1, 0}}},
      {"seven in a row",
       7,
       Dice::Type::Horizontal,
       0.5f,
       2.0f,
       {{-1.5f, 0.5f, 0},
        {-0.5f, 0.5f, 0},
        {-1, 0, 0},
        {-1.5f, -0.5f, 0},
        {-0.5f, -0.5f, 0},
        {0.5f, 0.5f, 0},
        {1.5f, -0.5f, 0}}},
      {"ten in a column",
       10,
       Dice::Type::Vertical,
       1.0f,
       3.0f,
       {{-1, 2.5f, 0},
        {1, 2.5f, 0},
        {0, 1.5f, 0},
        {-1, 0.5f, 0},
        {1, 0.5f, 0},
        {-1, -0.5f, 0},
        {1, -0.5f, 0},
        {0, -1.5f, 0},
        {-1, -2.5f, 0},
        {1, -2.5f, 0}}},
      {"eleven: a lone dot in the middle of the third group",
       11,
       Dice::Type::Horizontal,
       0.5f,
       2.0f,
       {{-2.5f, 0.5f, 0},
        {-1.5f, 0.5f, 0},
        {-2, 0, 0},
        {-2.5f, -0.5f, 0},
        {-1.5f, -0.5f, 0},
        {-0.5f, 0.5f, 0},
        {0.5f, 0.5f, 0},
        {0, 0, 0},
        {-0.5f, -0.5f, 0},
        {0.5f, -0.5f, 0},
        {2, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto dice = MakeDice(c.size, c.spacing, c.type);
    dice->SetCurrentNumber(c.n);
    EXPECT_EQ(dice->CurrentNumber(), c.n);
    ExpectPlaces(DotPlaces(dice), c.places);
    std::vector<Vector3> asked;
    // The position query must agree with the layout, since callers can ask for a place without any
    // dot standing there.
    for (std::int32_t k = 0; k < c.n; ++k) asked.push_back(dice->GetLocalPositionForItem(c.n, k));
    ExpectPlaces(asked, c.places);
  }
}

TEST_F(DiceTest, NewDotsAreNamedByTheirPlaceInTheirGroupUnderTheDice) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(7);
  std::vector<std::string> names;
  for (const auto& dot : dice->Items()) {
    names.push_back(dot->Name());
    EXPECT_EQ(dot->Parent(), dice->Transform());
  }
  // Names restart with every group: the sixth dot is the first of the second group and is called
  // Dot_1 again. A name therefore does not identify a dot within the dice.
  EXPECT_EQ(names, (std::vector<std::string>{"Dot_1", "Dot_2", "Dot_3", "Dot_4", "Dot_5", "Dot_1",
                                             "Dot_2"}));
}

TEST_F(DiceTest, LoweringKeepsTheDotsAndRaisingReusesThem) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(7);
  // This is a copy of the list, so the comparison further down shows whether the same objects came
  // back in the same order.
  const auto dots = dice->Items();
  dice->SetCurrentNumber(3);
  // Lowering switches the surplus dots off and keeps them in the list, ready to be shown again.
  EXPECT_EQ(dice->Items().size(), 7u);
  EXPECT_EQ(ActiveDots(dice), 3);
  ExpectPlaces(DotPlaces(dice), {{-0.5f, 0.5f, 0}, {0, 0, 0}, {0.5f, -0.5f, 0}});

  dice->SetCurrentNumber(7);
  EXPECT_EQ(dice->Items(), dots);
  EXPECT_EQ(ActiveDots(dice), 7);
  EXPECT_EQ(ChildCount(dice->Transform()), 7);
  // The reused dot is also placed again: it is the second of the second group, at centre 1 plus
  // size 0.5.
  EXPECT_NEAR(dots[6]->LocalPosition().x, 1.5f, 1e-5f);

  dice->SetCurrentNumber(0);
  EXPECT_EQ(ActiveDots(dice), 0);
  EXPECT_EQ(ChildCount(dice->Transform()), 7);
}

TEST_F(DiceTest, ADestroyedDotIsReplacedInItsPlace) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(3);
  const auto first = dice->Items()[0];
  Platform::Object::Destroy(dice->Items()[1]->GameObject());
  Step();
  // Going to 4 needs two new dots, one for the gap at index 1 and one for index 3. The name check
  // below tells a filled gap from a list that was closed up, where index 1 would hold Dot_3.
  dice->SetCurrentNumber(4);
  ASSERT_EQ(dice->Items().size(), 4u);
  EXPECT_EQ(dice->Items()[0], first);
  ASSERT_TRUE(dice->Items()[1]);
  EXPECT_EQ(dice->Items()[1]->Name(), "Dot_2");
  ExpectPlaces(DotPlaces(dice),
               {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}});
}

TEST_F(DiceTest, PlacesOutsideALayoutAreTheCentre) {
  const auto dice = MakeDice();
  // Valid indices run from 0 to count − 1, so {5, 5} is just past the end. With a count of zero or
  // less no index is valid.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {5, 5}, {0, 0}, {3, -1}, {-2, 0}, {1, 7}};
  for (const auto& [count, index] : cases) {
    SCOPED_TRACE(std::to_string(count) + ", " + std::to_string(index));
    EXPECT_EQ(dice->GetLocalPositionForItem(count, index), Vector3(0, 0, 0));
  }
}

TEST_F(DiceTest, AddItemReusesAnInactiveDotBeforeCloningAndCountsIt) {
  const auto dice = MakeDice();
  const auto added = dice->AddItem();
  ASSERT_TRUE(added);
  // The number goes from −1, meaning nothing set yet, straight to 1, so it is not simply increased
  // by one here.
  EXPECT_EQ(dice->CurrentNumber(), 1);
  EXPECT_EQ(dice->Items().size(), 1u);

  dice->SetCurrentNumber(5);
  dice->SetCurrentNumber(2);
  const auto reused = dice->AddItem();
  // After 5 and then 2, the dots at indices 2 to 4 are inactive; the first of them is taken and
  // the list stays at five.
  EXPECT_EQ(reused, dice->Items()[2]);
  EXPECT_TRUE(reused->GameObject()->ActiveSelf());
  EXPECT_EQ(dice->CurrentNumber(), 3);
  EXPECT_EQ(dice->Items().size(), 5u);
}

TEST_F(DiceTest, RemoveItemForgetsTheDotButLeavesTheObject) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(3);
  const auto removed = dice->Items()[1];
  dice->RemoveItem(removed);
  EXPECT_EQ(dice->CurrentNumber(), 2);
  EXPECT_EQ(dice->Items().size(), 2u);
  // Removal only drops the dot from the list and lowers the number. The object stays alive and
  // active, so whoever removed it must deal with it from then on.
  EXPECT_TRUE(removed);
  EXPECT_TRUE(removed->GameObject()->ActiveSelf());

  // A dot it does not hold changes nothing.
  ClearLog();
  dice->RemoveItem(removed);
  dice->RemoveItem({});
  EXPECT_EQ(dice->CurrentNumber(), 2);
  EXPECT_EQ(dice->Items().size(), 2u);
  // One error comes from the dot already removed, the other from the empty reference.
  EXPECT_EQ(CountLog("RemoveItem of a dot it does not hold", Platform::LogType::Error), 2);
}

TEST_F(DiceTest, AnimatedLayoutMovesOldDotsOverTheDurationAndPlacesNewOnesAtOnce) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(1);
  ChangeRecorder changes(*dice);
  dice->SetNumberAnimated(2, 1.0f);
  // The number is the new one at once, while the dots are still moving, and the recorder shows
  // that the animated form raises no Changed event.
  EXPECT_EQ(dice->CurrentNumber(), 2);
  EXPECT_TRUE(changes.values.empty());
  ASSERT_EQ(dice->Items().size(), 2u);
  const auto moving = dice->Items()[0];
  // The old dot starts from the centre, its place in a layout of one, and heads for (−0.5, 0.5).
  // The new dot has no earlier place to move from, so it stands at its target immediately.
  EXPECT_EQ(moving->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(dice->Items()[1]->LocalPosition(), Vector3(0.5f, -0.5f, 0));
  StepSeconds(0.5f);
  EXPECT_LT(moving->LocalPosition().x, 0.0f);
  EXPECT_GT(moving->LocalPosition().x, -0.5f);
  // The two waits add up to 1.1 seconds, just past the duration of 1.
  StepSeconds(0.6f);
  EXPECT_NEAR(moving->LocalPosition().x, -0.5f, 1e-5f);
  EXPECT_NEAR(moving->LocalPosition().y, 0.5f, 1e-5f);

  // Re-laid after a change of spacing and size, the current number moves to its new places.
  dice->_sizeX = dice->_sizeY = 1.0f;
  // The single argument is a duration, not a number: the dice still shows two dots afterwards.
  dice->SetNumberAnimated(0.5f);
  StepSeconds(0.6f);
  ExpectPlaces(DotPlaces(dice), {{-1, 1, 0}, {1, -1, 0}});
}

TEST_F(DiceTest, ALaterLayoutWinsOverADotStillMoving) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(1);
  dice->SetNumberAnimated(2, 1.0f);
  StepSeconds(0.3f);
  dice->SetCurrentNumber(1);
  // The wait outlasts what was left of the interrupted move. Had that move gone on, the dot would
  // end at (−0.5, 0.5) instead of the centre.
  StepSeconds(1.0f);
  ExpectPlaces(DotPlaces(dice), {{0, 0, 0}});
}

TEST_F(DiceTest, WithoutADotTemplateOnlyTheDotsItHasCanBeShown) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(3);
  dice->_prefab = {};
  ClearLog();
  // A fourth dot would have to be cloned, so the whole change is refused and the number stays 3,
  // not partly applied.
  dice->SetCurrentNumber(4);
  EXPECT_EQ(dice->CurrentNumber(), 3);
  EXPECT_TRUE(ExpectLog("no dot template", Platform::LogType::Error));
  dice->SetCurrentNumber(2);
  EXPECT_EQ(dice->CurrentNumber(), 2);
  // Going back up to 3 works without a template because the third dot was only switched off.
  dice->SetCurrentNumber(3);
  EXPECT_EQ(ActiveDots(dice), 3);
  EXPECT_FALSE(dice->AddItem());
  EXPECT_EQ(dice->CurrentNumber(), 3);
  // Five would need two more clones, and −1 lies below the minimum; both leave the number and the
  // dots alone.
  dice->SetNumberAnimated(5, 0.5f);
  dice->SetNumberAnimated(-1, 0.5f);
  EXPECT_EQ(dice->CurrentNumber(), 3);
  EXPECT_EQ(ActiveDots(dice), 3);
}

TEST_F(DiceTest, AFreshDiceHasNothingToReLay) {
  const auto dice = MakeDice();
  dice->SetNumberAnimated(0.5f);
  EXPECT_EQ(dice->CurrentNumber(), -1);
  EXPECT_TRUE(dice->Items().empty());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DiceTest, ACopyOfADiceHoldsItsOwnDots) {
  const auto dice = MakeDice();
  dice->SetCurrentNumber(3);
  const auto copy = Platform::Object::Instantiate(dice);
  ASSERT_EQ(copy->Items().size(), 3u);
  for (const auto& dot : copy->Items()) EXPECT_EQ(dot->Parent(), copy->Transform());
  copy->SetCurrentNumber(5);
  // The copy reuses its three dots and adds two. If it had lost track of them it would end with
  // eight children, and if it still held the original's dots, the next check could fail.
  EXPECT_EQ(ChildCount(copy->Transform()), 5);
  EXPECT_EQ(ChildCount(dice->Transform()), 3);
}

}  // namespace dice_tests
}  // namespace Velmoor::App::Classroom::Testing
