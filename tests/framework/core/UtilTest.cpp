#include "framework/core/utilities/Util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "framework/core/utilities/Clipboard.h"
#include "framework/core/utilities/PropertiesDictionaryUtils.h"

namespace Quarn {
namespace {

using ::testing::ElementsAre;

// ---- flag checks and swaps --------------------------------------------------------------------

TEST(Util, CheckIsTrueOnceAfterEachSet) {
  bool flag = true;
  EXPECT_TRUE(Util::Check(flag));
  EXPECT_FALSE(Util::Check(flag));
  EXPECT_FALSE(flag);
}

TEST(Util, CheckFalseIsARunOnceGuard) {
  bool flag = false;
  EXPECT_TRUE(Util::CheckFalse(flag));
  EXPECT_FALSE(Util::CheckFalse(flag));
  EXPECT_TRUE(flag);
}

TEST(Util, CheckSwitchReportsEdges) {
  bool flag = false;
  EXPECT_EQ(Util::CheckSwitch(true, flag), Util::Switch::On);
  EXPECT_EQ(Util::CheckSwitch(true, flag), Util::Switch::Pass);
  EXPECT_EQ(Util::CheckSwitch(false, flag), Util::Switch::Off);
  EXPECT_EQ(Util::CheckSwitch(false, flag), Util::Switch::Pass);
  EXPECT_FALSE(flag);
  EXPECT_EQ(static_cast<int>(Util::Switch::On), 1);
  EXPECT_EQ(static_cast<int>(Util::Switch::Off), 2);
}

TEST(Util, SwapsValuesAndArrayElements) {
  int a = 1, b = 2;
  Util::Swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);

  std::vector<std::string> array = {"x", "y", "z"};
  Util::Swap(array, 0, 2);
  EXPECT_THAT(array, ElementsAre("z", "y", "x"));
  Util::Swap(array, 1, 1);
  EXPECT_THAT(array, ElementsAre("z", "y", "x"));
  EXPECT_THROW(Util::Swap(array, 0, 3), Base::IndexOutOfRangeException);
  EXPECT_THROW(Util::Swap(array, -1, 0), Base::IndexOutOfRangeException);
  EXPECT_THAT(array, ElementsAre("z", "y", "x"));
}

// ---- by-name member access --------------------------------------------------------------------

struct Record {
  int Count = 0;
  std::string Name;
  int secret = 0;
  static inline int Shared = 0;
  int Size() const { return size; }
  void SetSize(int value) { size = value; }
  int Fixed() const { return 9; }
  int size = 0;
};
struct SubRecord : Record {
  int Extra = 0;
};

void RegisterRecords() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  if (registry.FindModule("Quarn.Tests.Records") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn.Tests.Records"});
  m.Class<Record>("Quarn.Tests.Record")
      .DefaultConstructor()
      .Field("Count", &Record::Count)
      .Field("Name", &Record::Name)
      .Field("secret", &Record::secret)
      .Private()
      .StaticField("Shared", &Record::Shared)
      .Property("Size", &Record::Size, &Record::SetSize)
      .Property("Fixed", &Record::Fixed);
  m.Class<SubRecord>("Quarn.Tests.SubRecord")
      .Base<Record>()
      .DefaultConstructor()
      .Field("Extra", &SubRecord::Extra);
}

class UtilMembersTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterRecords(); }
};

TEST_F(UtilMembersTest, GetFieldReadsPublicFieldsOfTheObjectsType) {
  SubRecord record;
  record.Count = 3;
  record.Name = "box";
  Record::Shared = 11;
  const auto ref = Base::Reflection::ObjectRef::Of(&record);
  EXPECT_EQ(Util::GetField(ref, "Count").Cast<int>(), 3);
  EXPECT_EQ(Util::GetField(ref, "Name").Cast<std::string>(), "box");
  Record plain;
  EXPECT_EQ(Util::GetField(Base::Reflection::ObjectRef::Of(&plain), "Shared").Cast<int>(), 11);
  EXPECT_THROW(Util::GetField(ref, "Shared"), Base::ArgumentException);  // a base's static
  EXPECT_THROW(Util::GetField(ref, "secret"), Base::ArgumentException);  // not public
  EXPECT_THROW(Util::GetField(ref, "Size"), Base::ArgumentException);    // a property
  EXPECT_THROW(
      Util::GetField(Base::Reflection::ObjectRef::Of(static_cast<Record*>(nullptr)), "Count"),
      Base::ArgumentNullException);
}

TEST_F(UtilMembersTest, CopyFieldOrPropertyCopiesTheFieldElseTheProperty) {
  Record target;
  Record source;
  source.Count = 5;
  source.SetSize(7);
  source.secret = 8;
  const auto to = Base::Reflection::ObjectRef::Of(&target);
  const auto from = Base::Reflection::ObjectRef::Of(&source);
  Util::CopyFieldOrProperty(to, from, "Count");
  Util::CopyFieldOrProperty(to, from, "Size");
  Util::CopyFieldOrProperty(to, from, "secret");   // not public: nothing
  Util::CopyFieldOrProperty(to, from, "Missing");  // nothing
  EXPECT_EQ(target.Count, 5);
  EXPECT_EQ(target.Size(), 7);
  EXPECT_EQ(target.secret, 0);
  EXPECT_THROW(Util::CopyFieldOrProperty(to, from, "Fixed"), Base::ArgumentException);  // read-only

  SubRecord derived;
  derived.Count = 2;
  Util::CopyFieldOrProperty(to, Base::Reflection::ObjectRef::Of(&derived), "Count");
  EXPECT_EQ(target.Count, 2);
}

// ---- property bags ----------------------------------------------------------------------------

PropertiesDictionary Bag() {
  return {
      {"number", Base::Any::From(std::string(" -12 "))},
      {"SPEED", Base::Any::From(std::string("2.5"))},
      {"count", Base::Any::From(5)},  // not a string
      {"COUNT", Base::Any::From(std::string("6"))},
      {"big", Base::Any::From(std::string("1,000.5"))},
      {"exp", Base::Any::From(std::string("2e3"))},
      {"flag", Base::Any::From(std::string(" tRUE "))},
      {"list", Base::Any::From(std::string(" a,,b "))},
      {"word", Base::Any::From(std::string("abc"))},
      {"huge", Base::Any::From(std::string("99999999999"))},
      {"none", Base::Any()},
  };
}

TEST(PropertiesDictionaryUtils, TryGetPropertyFallsBackToTheUpperCaseName) {
  const PropertiesDictionary bag = Bag();
  std::string value = "stale";
  EXPECT_TRUE(PropertiesDictionaryUtils::TryGetProperty(&bag, "speed", value));
  EXPECT_EQ(value, "2.5");
  // A value under the exact name that is not a string ends the search.
  EXPECT_FALSE(PropertiesDictionaryUtils::TryGetProperty(&bag, "count", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(PropertiesDictionaryUtils::TryGetProperty(&bag, "none", value));
  EXPECT_FALSE(PropertiesDictionaryUtils::TryGetProperty(&bag, "absent", value));
  EXPECT_FALSE(PropertiesDictionaryUtils::TryGetProperty(nullptr, "speed", value));
}

TEST(PropertiesDictionaryUtils, TypedGettersParseOrGiveTheirDefault) {
  const PropertiesDictionary bag = Bag();
  const PropertiesDictionary* p = &bag;
  using U = PropertiesDictionaryUtils;

  EXPECT_EQ(U::GetProperty(p, "word", "d"), "abc");
  EXPECT_EQ(U::GetProperty(p, "count", "d"), "d");
  EXPECT_EQ(U::GetProperty(nullptr, "word", "d"), "d");

  EXPECT_EQ(U::GetPropertyInt(p, "number", 1), -12);
  EXPECT_EQ(U::GetPropertyInt(p, "speed", 1), 1);  // not an integer
  EXPECT_EQ(U::GetPropertyInt(p, "huge", 1), 1);   // out of range
  EXPECT_EQ(U::GetPropertyInt(p, "absent", 1), 1);
  EXPECT_EQ(U::GetPropertyIntNullable(p, "number"), -12);
  EXPECT_EQ(U::GetPropertyIntNullable(p, "word"), std::nullopt);
  EXPECT_EQ(U::GetPropertyIntNullable(nullptr, "number"), std::nullopt);

  EXPECT_FLOAT_EQ(U::GetPropertyFloat(p, "speed", 0), 2.5f);
  EXPECT_FLOAT_EQ(U::GetPropertyFloat(p, "big", 0), 1000.5f);
  EXPECT_FLOAT_EQ(U::GetPropertyFloat(p, "exp", 0), 2000.0f);
  EXPECT_FLOAT_EQ(U::GetPropertyFloat(p, "word", -1), -1.0f);
  {
    // Authored numbers read the same on a comma-decimal device.
    Base::CultureScope russian("ru");
    EXPECT_FLOAT_EQ(U::GetPropertyFloat(p, "speed", 0), 2.5f);
  }

  EXPECT_TRUE(U::GetPropertyBool(p, "flag", false));
  EXPECT_FALSE(U::GetPropertyBool(p, "word", false));
  EXPECT_TRUE(U::GetPropertyBool(nullptr, "flag", true));

  EXPECT_THAT(U::GetPropertyStringArray(p, "list"), ElementsAre(" a", "", "b "));
  EXPECT_TRUE(U::GetPropertyStringArray(p, "absent").empty());
  EXPECT_TRUE(U::GetPropertyStringArray(nullptr, "list").empty());
}

// ---- clipboard --------------------------------------------------------------------------------

TEST(Clipboard, KeepsTheTextAndPassesItToTheHook) {
  std::vector<std::string> copied;
  Clipboard::SetHook([&copied](std::string_view text) { copied.emplace_back(text); });
  Clipboard::SetText("summary");
  EXPECT_EQ(Clipboard::Text(), "summary");
  Clipboard::SetHook({});
  Clipboard::SetText("second");
  EXPECT_EQ(Clipboard::Text(), "second");
  EXPECT_THAT(copied, ElementsAre("summary"));
}

}  // namespace
}  // namespace Quarn
