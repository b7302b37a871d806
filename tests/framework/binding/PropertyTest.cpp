/*
 * Checks how a property compares, stores, converts and announces its value, and how a PropertyID
 * prints and compares. Many of the tests take the same path: they build a property, subscribe a
 * listener that counts or records, write through a setter, then check the events and the stored
 * value. The typed setter takes the value type itself, while the untyped one takes an Any and
 * throws when the content does not fit. Text conversion depends on the current culture, which one
 * test switches and then sets to the invariant one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "framework/binding/Property.h"
#include "framework/binding/PropertyID.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::Property;
using Base::PropertyID;

enum class Mood { Calm = 0, Happy = 1 };

// NaN is unequal to itself under ==, so it reveals whether a comparison is a plain == or counts
// two NaNs as the same value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The events raised by a typed set of `value` on a property holding `start`.
template <class T>
int EventsOnSet(T start, T value) {
  // The start value goes in through the constructor, before a listener exists, so the count covers
  // nothing but the SetValue below.
  Property<T> property(start);
  int events = 0;
  property.OnValueChanged.Subscribe([&](Property<>&) { ++events; });
  property.SetValue(value);
  return events;
}

class PropertyTest : public BindingTest {};

TEST_F(PropertyTest, EqualValuesRaiseNothing) {
  EXPECT_EQ(EventsOnSet(true, true), 0);
  EXPECT_EQ(EventsOnSet(4, 4), 0);
  // A plain == would see a change here and raise one event; zero events means that two NaNs count
  // as equal for a float.
  EXPECT_EQ(EventsOnSet(kNaN, kNaN), 0);
  EXPECT_EQ(EventsOnSet(0.0f, -0.0f), 0);
  EXPECT_EQ(EventsOnSet(Mood::Happy, Mood::Happy), 0);
  // Colours follow the same rule for each component: a NaN in red matches a NaN in red.
  EXPECT_EQ(EventsOnSet(Platform::Color(kNaN, 0, 0, 1), Platform::Color(kNaN, 0, 0, 1)), 0);
  // Both dates are the same day and differ in their kind alone, so the kind takes no part in the
  // comparison.
  EXPECT_EQ(EventsOnSet(::Base::DateTime(2024, 3, 5, ::Base::DateTimeKind::Utc),
                        ::Base::DateTime(2024, 3, 5, ::Base::DateTimeKind::Local)),
            0);
  EXPECT_EQ(EventsOnSet<Text>(std::nullopt, std::nullopt), 0);
  EXPECT_EQ(EventsOnSet<Text>("a", "a"), 0);
  auto shared = std::make_shared<int>(1);
  EXPECT_EQ(EventsOnSet(shared, shared), 0);
}

TEST_F(PropertyTest, DifferentValuesRaiseOnce) {
  EXPECT_EQ(EventsOnSet(4, 5), 1);
  EXPECT_EQ(EventsOnSet(0.0f, kNaN), 1);
  // A step of 0.00001 in blue is already a change, so colours are compared without a tolerance.
  EXPECT_EQ(EventsOnSet(Platform::Color(0, 0, 0, 1), Platform::Color(0, 0, 0.00001f, 1)), 1);
  // Absent and empty texts differ; equal contents in two objects differ by identity.
  EXPECT_EQ(EventsOnSet<Text>(std::nullopt, ""), 1);
  EXPECT_EQ(EventsOnSet<Text>("", std::nullopt), 1);
  EXPECT_EQ(EventsOnSet(std::make_shared<int>(1), std::make_shared<int>(1)), 1);
  EXPECT_EQ(EventsOnSet<std::shared_ptr<int>>(std::make_shared<int>(1), nullptr), 1);
  // A tiny vector step the engine's own == would call equal is a change here.
  EXPECT_EQ(EventsOnSet(Platform::Vector2(1, 1), Platform::Vector2(1, 1.000001f)), 1);
}

TEST_F(PropertyTest, AVectorWithANaNComponentNotifiesOnEverySet) {
  Property<Platform::Vector2> property;
  int events = 0;
  property.OnValueChanged.Subscribe([&](Property<>&) { ++events; });
  // The typed setter compares vectors so that NaN differs from NaN. The first set changes the
  // default vector, and the second writes the same pair yet raises again, which gives 2.
  property.SetValue({kNaN, 1});
  property.SetValue({kNaN, 1});
  EXPECT_EQ(events, 2);
  // The untyped setter uses the value's own Equals, under which NaN equals NaN.
  property.SetValue(::Base::Any::From(Platform::Vector2(kNaN, 1)));
  EXPECT_EQ(events, 2);
}

TEST_F(PropertyTest, TheListenerSeesTheNewValueAndTheProperty) {
  Property<bool> property(true);
  std::vector<bool> seen;
  const Property<>* sender = nullptr;
  property.OnValueChanged.Subscribe([&](Property<>& p) {
    sender = &p;
    // Reading the property inside the callback proves that the new value is stored before the
    // listeners run.
    seen.push_back(property.Value());
  });
  // The property already holds true, so this set raises nothing and the list ends up with the
  // single false.
  property.SetValue(true);
  property.SetValue(false);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_EQ(sender, &property);
}

TEST_F(PropertyTest, ATypedSetInsideItsOwnNotificationIsIgnoredWhileAnUntypedOneNests) {
  Property<int> typed(0);
  std::vector<int> typedSeen;
  typed.OnValueChanged.Subscribe([&](Property<>&) {
    typedSeen.push_back(typed.Value());
    // This set arrives while the property is still notifying, so it is dropped whole: 99 is
    // neither stored nor announced, and the listener runs once.
    typed.SetValue(99);
  });
  typed.SetValue(1);
  EXPECT_EQ(typed.Value(), 1);
  EXPECT_EQ(typedSeen, std::vector<int>{1});

  Property<int> untyped(0);
  std::vector<int> untypedSeen;
  untyped.OnValueChanged.Subscribe([&](Property<>&) {
    untypedSeen.push_back(untyped.Value());
    // The untyped setter has no such block. Setting 1 calls the listener, which stores 2 and
    // starts a second notification inside the first, so the values seen are 1 and then 2.
    if (untyped.Value() == 1) untyped.SetValue(::Base::Any::From(2));
  });
  untyped.SetValue(1);
  EXPECT_EQ(untyped.Value(), 2);
  EXPECT_EQ(untypedSeen, (std::vector<int>{1, 2}));
}

TEST_F(PropertyTest, AFailingListenerEndsTheNotificationAndLaterSetsStillWork) {
  Property<int> property(0);
  int later = 0;
  property.OnValueChanged.Subscribe([](Property<>&) { throw std::runtime_error("listener"); });
  property.OnValueChanged.Subscribe([&](Property<>&) { ++later; });
  // The value is stored before the listeners are called, so it stays at 1 although the exception
  // leaves SetValue. The second listener is never reached.
  EXPECT_THROW(property.SetValue(1), std::runtime_error);
  EXPECT_EQ(property.Value(), 1);
  EXPECT_EQ(later, 0);
  // A second throw shows that the failed notification has ended. If the property still counted as
  // notifying, this typed set would be ignored and the value would stay 1.
  EXPECT_THROW(property.SetValue(2), std::runtime_error);
  EXPECT_EQ(property.Value(), 2);
}

TEST_F(PropertyTest, TheUntypedSetterAcceptsOnlyTheValueType) {
  Property<int> number(3);
  // Nothing is converted on this route: 2.5 is not cut to 2 and an empty Any is not read as 0. A
  // refused value leaves the old 3 in place.
  EXPECT_THROW(number.SetValue(::Base::Any::From(2.5f)), ::Base::InvalidCastException);
  EXPECT_THROW(number.SetValue(::Base::Any()), ::Base::InvalidCastException);
  EXPECT_EQ(number.Value(), 3);
  // An enumeration and a 32-bit integer count as one type.
  number.SetValue(::Base::Any::From(Mood::Happy));
  EXPECT_EQ(number.Value(), 1);
  Property<Mood> mood;
  mood.SetValue(::Base::Any::From(1));
  EXPECT_EQ(mood.Value(), Mood::Happy);

  Property<Text> text("a");
  // For a text property an empty Any is a legal value and means absent text, whereas the integer
  // property above refuses it.
  text.SetValue(::Base::Any());
  EXPECT_EQ(text.Value(), std::nullopt);
  EXPECT_THROW(text.SetValue(::Base::Any::From(1)), ::Base::InvalidCastException);
}

TEST_F(PropertyTest, TextIsConvertedInTheCurrentCulture) {
  Property<int> number;
  EXPECT_TRUE(number.TrySetAsString("12"));
  EXPECT_EQ(number.Value(), 12);
  // Bad text is reported by an exception, not by a false result: unreadable text and absent text
  // throw different types, and 12 survives both.
  EXPECT_THROW(number.TrySetAsString("abc"), ::Base::FormatException);
  EXPECT_THROW(number.TrySetAsString(std::nullopt), ::Base::InvalidCastException);
  EXPECT_EQ(number.Value(), 12);

  Property<bool> flag;
  EXPECT_TRUE(flag.TrySetAsString(" TRUE "));
  EXPECT_TRUE(flag.Value());

  Property<Mood> mood;
  // Even the exact name of an enumerator is refused, so enumerations cannot be set from text.
  EXPECT_THROW(mood.TrySetAsString("Happy"), ::Base::InvalidCastException);

  ::Base::CultureInfo::SetCurrentCulture(::Base::CultureInfo::Get("ru"));
  Property<float> amount;
  // In Russian the comma is the decimal separator, so "2,5" reads as 2.5 and is printed the same
  // way. A failed EXPECT does not end the test, so the culture is still set back below.
  amount.TrySetAsString("2,5");
  EXPECT_EQ(amount.Value(), 2.5f);
  EXPECT_EQ(amount.ValueToString(), "2,5");
  ::Base::CultureInfo::SetCurrentCulture(::Base::CultureInfo::InvariantCulture());
}

TEST_F(PropertyTest, TextsOfValues) {
  EXPECT_EQ(Property<bool>(true).ValueToString(), "True");
  EXPECT_EQ(Property<int>(-7).ValueToString(), "-7");
  EXPECT_EQ(Property<float>(2.5f).ValueToString("{0:F2}"), "2.50");
  EXPECT_EQ(Property<float>(2.5f).ValueToString(std::nullopt), "2.5");
  // Absent text stays absent in ValueToString, while ToString gives a printable "null" instead.
  EXPECT_EQ(Property<Text>().ValueToString(), std::nullopt);
  EXPECT_EQ(Property<Text>().ToString(), "null");
  EXPECT_EQ(Property<Text>("x").ValueToString("<{0}>"), "<x>");
  // Without a property to read from, ValueOf falls back to the default of the type.
  EXPECT_EQ(Property<int>::ValueOf(nullptr), 0);
}

TEST_F(PropertyTest, NumericReadings) {
  Property<Platform::Ref<Platform::Sprite>> sprite;
  // An asset reference reads as a number by its presence: 0 when empty, 1 when set.
  EXPECT_EQ(sprite.ValueToFloat(), 0.0f);
  sprite.SetValue(Platform::Object::CreateAsset<Platform::Sprite>());
  EXPECT_EQ(sprite.ValueToFloat(), 1.0f);
  // A type with no numeric meaning gives an empty optional, which IntOrZero turns into 0.
  EXPECT_EQ(Property<Platform::Color>().ValueToFloat(), std::nullopt);
  EXPECT_EQ(Property<Platform::Color>().ValueToInt(), std::nullopt);
  EXPECT_EQ(Property<Platform::Color>().IntOrZero(), 0);
  EXPECT_EQ(Property<bool>(true).ValueToFloat(), 1.0f);
  EXPECT_EQ(Property<Mood>(Mood::Happy).ValueToFloat(), 1.0f);
  // Blanks around the number and the group separator are accepted, so " 1,500.5 " is 1500.5.
  // Absent text counts as 0, unlike unreadable text, which gives no number.
  EXPECT_EQ(Property<Text>(" 1,500.5 ").ValueToFloat(), 1500.5f);
  EXPECT_EQ(Property<Text>().ValueToFloat(), 0.0f);
  // Fractions are cut toward zero, not rounded down: -2.9 becomes -2, not -3.
  EXPECT_EQ(Property<float>(2.9f).ValueToInt(), 2);
  EXPECT_EQ(Property<float>(-2.9f).ValueToInt(), -2);
  EXPECT_EQ(Property<float>(kNaN).ValueToInt(), std::nullopt);
  // A value beyond the 32-bit range is clamped to its limit, while NaN gives no integer at all.
  EXPECT_EQ(Property<float>(1e20f).ValueToInt(), std::numeric_limits<std::int32_t>::max());

  Property<Text> letters("abc");
  EXPECT_EQ(letters.ValueToFloat(), std::nullopt);
  // Text that is not a number is an ordinary case and logs no error, in contrast to a date.
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(PropertyTest, ADateTimeHasNoNumberAndLogsIt) {
  Property<::Base::DateTime> date(::Base::DateTime(2024, 3, 5));
  date.SetName("Born");
  EXPECT_EQ(date.ValueToFloat(), std::nullopt);
  // The bracket holds the text of the id. With no custom id that is the name and a blank, hence
  // the space before the closing bracket.
  EXPECT_TRUE(ExpectLog("[Born ] Can not convert " + *date.ValueToString() + " to float!",
                        Platform::LogType::Error));
}

TEST(PropertyID, TextIsTheNameABlankAndTheCustomId) {
  PropertyID id("Score");
  EXPECT_EQ(id.ToString(), "Score ");
  id.SetCustomID(3);
  EXPECT_EQ(id.ToString(), "Score :3");
  EXPECT_TRUE(id.IsByIndex());
  // A negative id is stored as -1, which stands for no custom id. Zero is a real one, so IsByIndex
  // has to accept it.
  id.SetCustomID(-5);
  EXPECT_FALSE(id.IsByIndex());
  EXPECT_EQ(id.CustomID(), -1);
  id.SetCustomID(0);
  EXPECT_TRUE(id.IsByIndex());
  EXPECT_EQ(id.ToString(), "Score :0");
  EXPECT_FALSE(PropertyID().IsValid());
  // A custom id from 0 up makes an id valid without a name, and a name does so without a custom
  // id.
  EXPECT_TRUE(PropertyID("", 0).IsValid());
  EXPECT_TRUE(PropertyID("x").IsValid());
}

TEST(PropertyID, EqualByNameOrBySharedCustomId) {
  struct Case {
    PropertyID a, b;
    bool equal;
  };
  // Two ids are equal when their names match exactly or when both carry the same custom id. So
  // "Score" equals "Score" with 3, and two empty names match even with ids 1 and 2, but a missing
  // custom id never matches 3.
  const Case cases[] = {
      {PropertyID("Score"), PropertyID("Points", 3), false},
      {PropertyID("Score", 3), PropertyID("Points", 3), true},
      {PropertyID("Score"), PropertyID("Score", 3), true},
      {PropertyID("", 1), PropertyID("", 2), true},
      {PropertyID("Score", 1), PropertyID("Points", 2), false},
      {PropertyID("score"), PropertyID("Score"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " / " << c.b.ToString();
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST_F(PropertyTest, ThePropertyLogsUnderItsId) {
  Property<int> property;
  property.SetName("Score");
  property.SetCustomID(3);
  EXPECT_EQ(property.LogName(), "Score :3");
  EXPECT_EQ(property.LogColor(), Platform::Color(0.3f, 1, 1, 1));
}

}  // namespace
}  // namespace UIBinding::Tests
