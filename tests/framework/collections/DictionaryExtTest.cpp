/*
 * Pins down how DictionaryExt reads, converts, builds and dumps maps, mostly over string keys with
 * boxed values. The getters differ mainly in three cases: the key is missing, the key holds none,
 * or the value has another type; the tests set these side by side because a caller cannot swap one
 * getter for another without changing them. The last tests cover building a map from a sequence
 * and writing nested maps and lists as indented text. The culture test changes the current culture
 * and puts it back, and the enum tests need their fixture to register Colour first.
 */
#include "framework/collections/DictionaryExt.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"

namespace Quarn::Collections {
namespace {

using Base::Any;
using Loose = std::unordered_map<std::string, Any>;

// The values are separate bits with 2 left unnamed, so 5 is Red and Blue together while 7 includes
// a bit that has no name.
enum class Colour : std::int32_t { Red = 1, Blue = 4 };

TEST(DictionaryExt, AddValueCountsAndWraps) {
  std::map<std::string, std::int32_t> counts;
  // A missing key counts from zero, so the first call stores 3 and the second makes it 5.
  DictionaryExt::AddValue(counts, "a", 3);
  DictionaryExt::AddValue(counts, "a", 2);
  EXPECT_EQ(counts.at("a"), 5);
  counts["max"] = INT_MAX;
  // The sum wraps around: INT_MAX plus 1 is stored as INT_MIN instead of throwing.
  DictionaryExt::AddValue(counts, "max", 1);
  EXPECT_EQ(counts.at("max"), INT_MIN);
}

TEST(DictionaryExt, GetValueOrDefaultTreatsNoneAsMissing) {
  std::map<std::string, std::shared_ptr<std::string>> refs{
      {"none", nullptr}, {"set", std::make_shared<std::string>("x")}};
  // A stored null pointer and an absent key give the same result: the fallback if there is one,
  // otherwise null.
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(refs, "none"), nullptr);
  EXPECT_EQ(*DictionaryExt::GetValueOrDefault(refs, "set"), "x");
  auto fallback = std::make_shared<std::string>("d");
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(refs, "none", fallback), fallback);
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(refs, "missing", fallback), fallback);
  const std::map<std::string, int> numbers{{"one", 1}};
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(numbers, "two"), 0);
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(numbers, "two", 7), 7);
  const std::map<std::string, std::string> texts{{"empty", ""}};  // a value is never none
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(texts, "empty", std::string("d")), "");
}

TEST(DictionaryExt, ConverterGetters) {
  const Loose json{{"none", Any()}, {"n", Any::From(4)}};
  int calls = 0;
  auto convert = [&calls](const Any& value) {
    ++calls;
    return value.HasValue() ? value.Cast<int>() : -1;
  };
  // The converter runs for a key that is present even when its value is none, so it must cope with
  // an empty Any. For a missing key it is skipped and the result is 0, which is why calls ends at
  // 1.
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(json, "none", convert), -1);  // called with none
  EXPECT_EQ(DictionaryExt::GetValueOrDefault(json, "missing", convert), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DictionaryExt::Get(json, "n", convert), 4);
  EXPECT_THROW(DictionaryExt::Get(json, "missing", convert), Base::KeyNotFoundException);
  EXPECT_EQ(DictionaryExt::Get<int>(json, "n"), 4);
  EXPECT_THROW(DictionaryExt::Get<std::string>(json, "n"), Base::InvalidCastException);
  // A none value can be read as a pointer, giving null, but not as an int, which has no null
  // state. A value of the wrong type fails with a different exception than none does.
  EXPECT_THROW(DictionaryExt::Get<int>(json, "none"), Base::NullReferenceException);
  EXPECT_EQ(DictionaryExt::Get<std::shared_ptr<std::string>>(json, "none"), nullptr);
}

TEST(DictionaryExt, NumericConversions) {
  const Loose json{{"2.5", Any::From(2.5)},
                   {"3.5", Any::From(3.5)},
                   {"-2.5", Any::From(-2.5)},
                   {"text", Any::From(std::string(" -12 "))},
                   {"decimal", Any::From(std::string("1.5"))},
                   {"true", Any::From(true)},
                   {"none", Any()},
                   {"big", Any::From(std::int64_t{1} << 40)},
                   {"char", Any::From('A')},
                   {"huge", Any::From(3e10)},
                   {"list", Any::From(std::vector<int>{1})},
                   {"u64", Any::From(std::uint64_t{7})}};
  struct Case {
    const char* key;
    std::int32_t expected;
  };
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text may have
  // spaces around it, a char gives its code, and none counts as 0.
  for (const Case& c : {Case{"2.5", 2},
                        {"3.5", 4},
                        {"-2.5", -2},
                        {"text", -12},
                        {"true", 1},
                        {"none", 0},
                        {"char", 65},
                        {"u64", 7}}) {
    EXPECT_EQ(DictionaryExt::GetNumeric(json, c.key), c.expected) << c.key;
  }
  // Text must hold a whole number; "1.5" is rejected although the boxed double 2.5 is rounded.
  EXPECT_THROW(DictionaryExt::GetNumeric(json, "decimal"), Base::FormatException);
  // Values outside the 32-bit range throw instead of being cut off: 1 << 40 is 1099511627776 and
  // 3e10 is 30000000000, while the largest int32 is 2147483647.
  EXPECT_THROW(DictionaryExt::GetNumeric(json, "big"), Base::OverflowException);
  EXPECT_THROW(DictionaryExt::GetNumeric(json, "huge"), Base::OverflowException);
  EXPECT_THROW(DictionaryExt::GetNumeric(json, "list"), Base::InvalidCastException);
  EXPECT_THROW(DictionaryExt::GetNumeric(json, "missing"), Base::KeyNotFoundException);
  EXPECT_EQ(DictionaryExt::GetNumericOrDefault(json, "missing"), 0);
  // This getter returns 64 bits, so the value that overflowed GetNumeric comes through whole.
  EXPECT_EQ(DictionaryExt::GetOrDefaultTime(json, "big"), std::int64_t{1} << 40);
  EXPECT_EQ(DictionaryExt::GetOrDefaultTime(json, "text"), -12);
  EXPECT_EQ(DictionaryExt::GetOrDefaultTime(json, "missing"), 0);
}

TEST(DictionaryExt, LongsAndScalarsReadTheInvariantCulture) {
  const auto& before = Base::CultureInfo::CurrentCulture();
  // German number format uses the comma for decimals and the dot for groups. Reading "1,234.5" as
  // 1234.5 therefore shows that the getters do not follow the current culture.
  Base::CultureInfo::SetCurrentCulture(Base::CultureInfo::Get("de-DE"));
  const Loose json{{"long", Any::From(std::string("42"))},
                   {"none", Any()},
                   {"int", Any::From(-7)},
                   {"grouped", Any::From(std::string("1,234.5"))},
                   {"half", Any::From(std::string("0.5"))},
                   {"flag", Any::From(true)},
                   {"bad", Any::From(std::string("x"))},
                   {"double", Any::From(0.25)}};
  EXPECT_EQ(DictionaryExt::GetLong(json, "long"), 42);
  EXPECT_EQ(DictionaryExt::GetLong(json, "int"), -7);
  // GetLong gives 0 for a missing key but throws for a key holding none, whereas GetScalar gives 0
  // in both cases.
  EXPECT_EQ(DictionaryExt::GetLong(json, "missing"), 0);
  EXPECT_THROW(DictionaryExt::GetLong(json, "none"), Base::NullReferenceException);
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalar(json, "grouped"), 1234.5f);
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalar(json, "half"), 0.5f);
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalar(json, "flag"), 1.0f);
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalar(json, "double"), 0.25f);
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalar(json, "none"), 0.0f);
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalar(json, "missing"), 0.0f);
  // The fallback replaces the 0 that GetScalar would return for the absent key.
  EXPECT_FLOAT_EQ(DictionaryExt::GetScalarOrDefault(json, "missing", 3.0f), 3.0f);
  EXPECT_THROW(DictionaryExt::GetScalar(json, "bad"), Base::FormatException);
  // The checks above are EXPECT, which lets the test go on after a failure and reach this line. A
  // failing ASSERT would return early and leave the German culture set for later tests.
  Base::CultureInfo::SetCurrentCulture(before);
}

class DictionaryExtEnums : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global and outlives the suite, while this setup can run again in the same
    // process, for example with --gtest_repeat. The lookup keeps the enum from being registered
    // twice.
    if (registry.FindType("Quarn.Tests.Colour") == nullptr) {
      auto module = registry.AddModule({.fullName = "Quarn.CollectionsTests"});
      module.Enum<Colour>("Quarn.Tests.Colour")
          .Flags()
          .Value(Colour::Red, "Red")
          .Value(Colour::Blue, "Blue");
    }
  }
};

TEST_F(DictionaryExtEnums, EnumsParseNamesAndNumbers) {
  const Loose json{{"both", Any::From(std::string("Red, Blue"))},
                   {"lower", Any::From(std::string("red"))},
                   {"number", Any::From(std::string("7"))},
                   {"int", Any::From(4)},
                   {"none", Any()}};
  // Names separated by commas are combined bit by bit: 1 | 4 is 5.
  EXPECT_EQ(static_cast<int>(DictionaryExt::GetEnum<Colour>(json, "both")), 5);
  // Names are matched with their case, so "red" is not Red.
  EXPECT_THROW(DictionaryExt::GetEnum<Colour>(json, "lower"), Base::ArgumentException);
  // Text holding a number is accepted even if no combination of names makes it up.
  EXPECT_EQ(static_cast<int>(DictionaryExt::GetEnum<Colour>(json, "number")), 7);
  // GetEnum accepts only boxed text, so a boxed int fails here, while GetEnumOrDefault below goes
  // through the text of the value and accepts the same entry.
  EXPECT_THROW(DictionaryExt::GetEnum<Colour>(json, "int"), Base::InvalidCastException);
  EXPECT_THROW(DictionaryExt::GetEnum<Colour>(json, "none"), Base::ArgumentException);
  EXPECT_THROW(DictionaryExt::GetEnum<Colour>(json, "missing"), Base::KeyNotFoundException);
  EXPECT_EQ(DictionaryExt::GetEnumOrDefault<Colour>(json, "int"), Colour::Blue);  // its text "4"
  // The default is the zero value, which is neither Red nor Blue, so callers must expect a Colour
  // without a name.
  EXPECT_EQ(static_cast<int>(DictionaryExt::GetEnumOrDefault<Colour>(json, "missing")), 0);
  // Only a missing key gets the default. None still throws, and with another exception type than
  // GetEnum uses.
  EXPECT_THROW(DictionaryExt::GetEnumOrDefault<Colour>(json, "none"), Base::NullReferenceException);
}

TEST(DictionaryExt, GetInteger2) {
  const Loose json{{"pos", Any::From(std::string("3|-2"))}, {"num", Any::From(3)}, {"none", Any()}};
  // The two parts are separated by a bar and each may carry a sign.
  EXPECT_EQ(DictionaryExt::GetInteger2(json, "pos"), Integer2(3, -2));
  EXPECT_THROW(DictionaryExt::GetInteger2(json, "num"), Base::InvalidCastException);
  EXPECT_THROW(DictionaryExt::GetInteger2(json, "none"), Base::NullReferenceException);
  EXPECT_THROW(DictionaryExt::GetInteger2(json, "missing"), Base::KeyNotFoundException);
}

TEST(DictionaryExt, BuildingMaps) {
  const std::vector<std::string> words{"apple", "avocado", "banana"};
  auto byWord = DictionaryExt::ToDictionary(
      words, [](const std::string& w) { return std::pair(w, w.size()); });
  EXPECT_EQ(byWord.at("banana"), 6u);
  // Keying by first letter gives 'a' for both apple and avocado. A repeated key throws; the later
  // entry does not replace the earlier one.
  EXPECT_THROW(
      DictionaryExt::ToDictionary(words, [](const std::string& w) { return std::pair(w[0], w); }),
      Base::ArgumentException);
  // A map can be the source too, its elements being the key and value pairs. Swapping them works
  // here because the lengths 5, 7 and 6 are distinct.
  auto lengths = DictionaryExt::ToDictionary(
      byWord, [](const auto& entry) { return std::pair(entry.second, entry.first); });
  EXPECT_EQ(lengths.at(5u), "apple");

  std::vector<std::string> seen;
  // This form takes a key function and a merge function, so repeated keys are allowed. The merge
  // also runs for the first element of a key, with an empty value in the pair: "" gives apple,
  // then apple gives apple+avocado, then 'b' starts from "" again. That is why it tests for empty
  // before adding the plus sign.
  auto grouped = DictionaryExt::ToDictionary(
      words, [](const std::string& w) { return w[0]; },
      [&seen](const std::string& w, const std::pair<char, std::string>& existing) -> std::string {
        seen.push_back(existing.second);
        return existing.second.empty() ? w : existing.second + "+" + w;
      });
  EXPECT_EQ(grouped.at('a'), "apple+avocado");
  EXPECT_EQ(seen, (std::vector<std::string>{"", "apple", ""}));
}

TEST(DictionaryExt, DumpWritesIndentedLines) {
  // Pairs in a vector keep the order of the example.
  const std::vector<std::pair<std::string, Any>> map{
      {"name", Any::From(std::string("Ann"))},
      {"tags", Any::From(std::vector<int>{3, 4})},
      {"pos", Any::From(std::map<std::string, int>{{"x", 1}})}};
  const auto all = [](const Any&, const Any&) { return true; };
  // A simple value follows its key on the same line. A list goes between brackets with one element
  // per line at the same indent, and a nested map is written one space deeper, hence " x:1".
  EXPECT_EQ(DictionaryExt::ToLogString(map, all, 0), "name:Ann\ntags:\n[\n3\n4\n]\npos:\n x:1\n");
  // The last argument is the starting indent in spaces, applied to every line of the outer map.
  EXPECT_EQ(DictionaryExt::ToLogString(map, all, 2).substr(0, 12), "  name:Ann\n ");
  EXPECT_THROW(DictionaryExt::ToLogString(map, all, -1), Base::ArgumentOutOfRangeException);
}

// Rejecting an entry ends the map it belongs to, not just that entry, so "z" is never written
// although the filter would accept it. The outer map carries on with "b" and "c".
TEST(DictionaryExt, DumpStopsOneMapAtTheFirstRejectedEntry) {
  using Inner = std::map<std::string, Any>;
  const std::vector<std::pair<std::string, Any>> map{
      {"a", Any::From(Inner{{"keep", Any::From(1)}, {"stop", Any::From(2)}, {"z", Any::From(3)}})},
      {"b", Any()},
      {"c", Any::From(std::vector<Inner>{Inner{{"k", Any::From(true)}}})}};
  std::string text = "start\n";
  // This overload appends to the given string, so "start\n" stays in front.
  DictionaryExt::ToLogString(
      map, text, [](const Any& key, const Any&) { return key.Cast<std::string>() != "stop"; }, 0);
  // A none value leaves nothing after the colon, as in "b:".
  EXPECT_EQ(text.substr(0, 25), "start\na:\n keep:1\nb:\nc:\n[\n");
  EXPECT_NE(text.find(" k:True\n"), std::string::npos);  // the map element, one deeper
  EXPECT_TRUE(text.ends_with("\n]\n"));
  std::function<bool(const Any&, const Any&)> none;
  // An empty filter goes unnoticed while there are no entries to ask it about; with entries it
  // fails on the call.
  EXPECT_EQ(DictionaryExt::ToLogString(std::vector<std::pair<std::string, Any>>{}, none, 0), "");
  EXPECT_THROW(DictionaryExt::ToLogString(map, none, 0), Base::NullReferenceException);
}

}  // namespace
}  // namespace Quarn::Collections
