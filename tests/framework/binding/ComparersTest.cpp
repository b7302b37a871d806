/*
 * Tests the comparers that turn property values into a pass or a fail, for numbers, booleans and
 * texts. Each comparer holds a list of expected values and a flag that inverts the result; the
 * number and boolean ones also have a mode that decides how the list is used. The tests go from
 * single values to lists of properties, then to the setters and the descriptions built for
 * display. Just the enumeration test needs the engine fixture, because member names come from the
 * registered Size type.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/binding/CompareBoolValues.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/CompareStringValues.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::CompareBoolValues;
using Base::CompareNumberValues;
using Base::CompareStringValues;
using Base::NumericCheck;

TEST(CompareNumberValues, SingleValues) {
  struct Case {
    NumericCheck mode;
    std::vector<float> values;
    float value;
    bool passes;
  };
  // Equal passes when one of the numbers matches, and 2.0000001f already rounds to 2 as a float.
  // NotEqual passes when one of them differs: 1 passes against {1, 2} because of the 2, but fails
  // against {1}. Numbers left out default to 0 for the first and 1 for the second, so Greater with
  // an empty list compares with 0.
  const Case cases[] = {
      {NumericCheck::Equal, {1, 2}, 2.0000001f, true},
      {NumericCheck::Equal, {1, 2}, 3, false},
      {NumericCheck::Equal, {}, 0, true},
      {NumericCheck::NotEqual, {1, 2}, 1, true},
      {NumericCheck::NotEqual, {1}, 1, false},
      {NumericCheck::NotEqual, {1}, 1.5f, true},
      {NumericCheck::InRange, {5}, 3, false},  // the range is 5 to 1
      {NumericCheck::InRange, {5}, 6, false},
      {NumericCheck::InRange, {1, 3}, 3, true},
      {NumericCheck::Greater, {}, 0.5f, true},
      {NumericCheck::Greater, {}, 0, false},
      {NumericCheck::Less, {2}, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareNumberValues(c.mode, c.values).Check(c.value), c.passes)
        << static_cast<int>(c.mode) << " " << c.value;
    // Each row runs a second time with the inverting flag, which must flip its result.
    EXPECT_EQ(CompareNumberValues(c.mode, c.values, true).Check(c.value), !c.passes);
  }
  EXPECT_FALSE(CompareNumberValues(NumericCheck::Equal, {}, true).Check(std::nullopt));
  EXPECT_TRUE(CompareNumberValues(static_cast<NumericCheck>(9), {}, true).Check(1.0f));
  EXPECT_FALSE(CompareNumberValues::Approximately(std::numeric_limits<float>::quiet_NaN(), 0));
}

TEST(CompareNumberValues, SeveralProperties) {
  // Over several properties, Equal pairs each property with the number at the same position. In
  // the first list 1 meets 1, and the text property at the second position is passed over instead
  // of failing.
  const CompareNumberValues equal(NumericCheck::Equal, {1, 2});
  // The third property sits past the numbers: the check ends as passed.
  EXPECT_TRUE(
      equal.Check(Base::PropertyList{MakeProperty(1), MakeProperty<Text>("x"), MakeProperty(5)}));
  // The second property is 3 and the second number is 2, so the check fails although the first
  // pair matches.
  EXPECT_FALSE(equal.Check(Base::PropertyList{MakeProperty(1), MakeProperty(3)}));
  // A null entry is passed over and does not fail the check.
  EXPECT_TRUE(equal.Check(Base::PropertyList{MakeProperty(1), nullptr}));
  EXPECT_TRUE(CompareNumberValues(NumericCheck::Greater, {1})
                  .Check(Base::PropertyList{MakeProperty(2), MakeProperty(3)}));
  EXPECT_TRUE(CompareNumberValues(NumericCheck::Greater, {1}).Check(Base::PropertyList{}));
  // One failing property fails the whole check: 0 is less than 1, but 3 is not.
  EXPECT_FALSE(CompareNumberValues(NumericCheck::Less, {1})
                   .Check(Base::PropertyList{MakeProperty(0), MakeProperty(3)}));
  // A first property equal to the number does not decide the result: 1 and 2 together pass against
  // {1}, while 1 alone fails in the next check.
  EXPECT_TRUE(CompareNumberValues(NumericCheck::NotEqual, {1})
                  .Check(Base::PropertyList{MakeProperty(1), MakeProperty(2)}));
  EXPECT_FALSE(
      CompareNumberValues(NumericCheck::NotEqual, {1}).Check(Base::PropertyList{MakeProperty(1)}));
  EXPECT_TRUE(CompareNumberValues(NumericCheck::InRange, {0, 9}, true)
                  .Check(Base::PropertyList{MakeProperty(1)}));
  EXPECT_FALSE(CompareNumberValues(NumericCheck::InRange, {0, 9})
                   .Check(Base::PropertyList{MakeProperty(1)}));
}

TEST(CompareNumberValues, AuthoringSetters) {
  CompareNumberValues values;
  // The getters answer with the defaults 0 and 1 while the list is still empty.
  EXPECT_EQ(values.GetOne(), 0.0f);
  EXPECT_EQ(values.GetTwo(), 1.0f);
  // Setting the second number of an empty list also creates the first one, filled with 0.
  values.SetTwo(4);
  EXPECT_EQ(values.Values(), (std::vector<float>{0, 4}));
  values.SetOne(3);
  // Index 3 lies past the end of {3, 4}, so the list grows to four numbers and the gap at index 2
  // becomes 0.
  values.Set(3, 7);
  EXPECT_EQ(values.Values(), (std::vector<float>{3, 4, 0, 7}));
  CompareNumberValues one(NumericCheck::Equal, {2});
  one.SetTwo(5);
  EXPECT_EQ(one.Values(), (std::vector<float>{2, 5}));
}

TEST(CompareNumberValues, Descriptions) {
  // In the descriptions the mode is shown in yellow and the numbers in white, as rich text tags.
  const std::string yellow = "<b><color=#FFEB04>";
  const std::string white = "<b><color=#FFFFFF>";
  const std::string end = "</color></b>";
  EXPECT_EQ(CompareNumberValues(NumericCheck::Equal, {1, 2}).GetInfo(nullptr),
            yellow + "Equal" + end + " to " + white + "1, 2" + end);
  EXPECT_EQ(CompareNumberValues(NumericCheck::Greater, {1.5f}, true).GetInfo(nullptr),
            "not " + yellow + "Greater" + end + " than " + white + "1.5" + end);
  // With no numbers given, the description shows the same defaults that the check uses, 0 and 1.
  EXPECT_EQ(CompareNumberValues(NumericCheck::InRange, {}).GetInfo(nullptr),
            yellow + "InRange" + end + " of " + white + "0 - 1" + end);
  // An inverted NotEqual is described as a plain Equal, so the text never reads as a double
  // negative.
  EXPECT_EQ(CompareNumberValues(NumericCheck::NotEqual, {}, true).GetInfo(nullptr),
            yellow + "Equal" + end + " to " + white + "0" + end);
  // The overload without an argument words the check over several properties, where the numbers
  // belong to positions. Less has no such wording and gives a fixed text.
  EXPECT_EQ(CompareNumberValues(NumericCheck::Equal, {1, 2}).GetInfo(),
            "property values are [1, 2]");
  EXPECT_EQ(CompareNumberValues(NumericCheck::Less, {}).GetInfo(), "error!");
}

class ComparersTest : public BindingTest {};

TEST_F(ComparersTest, AnEnumerationPropertyIsDescribedByMemberNames) {
  const auto size = MakeProperty(Size::Small);
  const std::string white = "<b><color=#FFFFFF>";
  // Names are chosen by value and not by order of declaration: 1 is Medium, although it is
  // declared last. The number 7 is above the largest member value, 2, and is shown as Large.
  EXPECT_EQ(CompareNumberValues(NumericCheck::Equal, {1, 7}).GetInfo(size.get()),
            "<b><color=#FFEB04>Equal</color></b> to " + white + "Medium, Large</color></b>");
  EXPECT_EQ(CompareNumberValues(NumericCheck::Equal, {}).GetInfo(size.get()),
            "<b><color=#FFEB04>Equal</color></b> to " + white + "Small</color></b>");
}

TEST(CompareBoolValues, ModesOverProperties) {
  using Check = CompareBoolValues::CheckType;
  const std::vector<Base::Property<bool>*> none;
  // With no properties to look at, All and Exact pass and Any fails; the inverting flag then flips
  // each of the three.
  EXPECT_TRUE(CompareBoolValues(Check::All, {}).Check(none));
  EXPECT_FALSE(CompareBoolValues(Check::Any, {}).Check(none));
  EXPECT_TRUE(CompareBoolValues(Check::Exact, {}).Check(none));
  EXPECT_FALSE(CompareBoolValues(Check::All, {}, true).Check(none));
  EXPECT_TRUE(CompareBoolValues(Check::Any, {}, true).Check(none));
  EXPECT_FALSE(CompareBoolValues(Check::Exact, {}, true).Check(none));

  const auto t = MakeProperty(true), f = MakeProperty(false), t2 = MakeProperty(true);
  const std::vector<PropertyOf<bool>> mixed{t, f, t2};
  EXPECT_FALSE(CompareBoolValues(Check::All, {}).Check(mixed));
  EXPECT_TRUE(CompareBoolValues(Check::Any, {}).Check(mixed));
  // Exact compares by position and stops after the expected values: true and false match the first
  // two, and the third property is not compared.
  EXPECT_TRUE(CompareBoolValues(Check::Exact, {true, false}).Check(mixed));
  // Here the second property is true where false is expected.
  EXPECT_FALSE(CompareBoolValues(Check::Exact, {true, false}).Check(std::vector{t, t2}));
  EXPECT_EQ(CompareBoolValues(static_cast<Check>(5), {}, true).Check(mixed), true);

  CompareBoolValues exact(Check::Exact, {});
  // Setting index 2 of an empty list fills the two places before it with false.
  exact.Set(2, true);
  EXPECT_EQ(exact.Values(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(exact.GetInfo(), "property values are [False, False, True]");
  EXPECT_EQ(CompareBoolValues(Check::All, {}).GetInfo(),
            "<b><color=#FFEB04>All</color></b> are <b><color=#00FF00>True</color></b>");
  EXPECT_EQ(CompareBoolValues(Check::Any, {}).GetInfo(),
            "<b><color=#FFEB04>Any</color></b> is <b><color=#00FF00>True</color></b>");
}

TEST(CompareStringValues, CaseSensitiveTextsAndNoText) {
  EXPECT_FALSE(CompareStringValues({"on"}).Check("On"));
  EXPECT_TRUE(CompareStringValues({"off", "on"}).Check("on"));
  // A missing text fails even when inverted. It does not equal "on", so inversion alone would have
  // let it pass.
  EXPECT_FALSE(CompareStringValues({"on"}, true).Check(std::nullopt));
  // An empty list accepts no text, so its inverted form accepts this one.
  EXPECT_TRUE(CompareStringValues(std::vector<std::string>{}, true).Check("x"));
  EXPECT_FALSE(CompareStringValues(std::vector<std::string>{}).Check(""));
  EXPECT_TRUE(CompareStringValues({""}).Check(""));
}

}  // namespace
}  // namespace UIBinding::Tests
