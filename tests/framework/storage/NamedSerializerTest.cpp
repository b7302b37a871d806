/*
 * Checks how named members are filled from texts and objects, and how classes are created from
 * their names. A serializer holds one current value; the receiving object looks up the member by
 * name, takes the value from the serializer and leaves an error code there. The serializer can
 * also set a member directly, without converting the value. The last tests cover the two type
 * creators, where an unknown name gives null but an object of the wrong class throws.
 */
#include "framework/storage/serialization/NamedStringValueSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/storage/ScriptableDataBase.h"
#include "framework/storage/serialization/DefaultNamedTypeCreator.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {
namespace {

using Serialization::NamedSerializer;
using Serialization::NamedStringValueSerializer;
using Code = NamedSerializer::ErrorCode;

class NamedSerializerTest : public ::testing::Test {
 protected:
  void SetUp() override { Register(); }

  // Sets one member of a fresh sample from a text.
  Code Set(Sample& sample, std::string_view name, std::optional<std::string> text) {
    // The value has to be in place before `SetParameter`, since the sample reads it from the
    // serializer. The code returned belongs to that last call.
    serializer_.SetCurrentStringValue(std::move(text));
    sample.SetParameter(name, serializer_);
    return serializer_.Error();
  }

  // One serializer serves all the cases of a test, so every call must replace the error code that
  // the call before it left.
  NamedStringValueSerializer serializer_;
};

// One row of the table: the member to set, the text, the expected code, and a check on the sample
// afterwards. For a failed row that check can show that the old value survived, such as -1 for
// `Speed`.
struct TextCase {
  const char* member;
  std::optional<std::string> text;
  Code error;
  std::function<bool(const Sample&)> holds;
};

TEST_F(NamedSerializerTest, ConvertsEveryTextFormOrLeavesTheMember) {
  // Member names are case-sensitive, so `speed` is a wrong name, while enum names are not, so
  // `happy` is found. A comma inside a decimal number is skipped, which turns `1,5` into 15. Enums
  // also accept their number, and `|` joins flags: `Read|Run` gives 5. In a pair such as `2.5|4`
  // the same sign separates the minimum from the maximum.
  const std::vector<TextCase> cases = {
      {"Speed", "7", Code::None, [](const Sample& s) { return s.Speed == 7; }},
      {"Speed", " -12 ", Code::None, [](const Sample& s) { return s.Speed == -12; }},
      {"Speed", "7.5", Code::WrongValue, [](const Sample& s) { return s.Speed == -1; }},
      {"Speed", std::nullopt, Code::WrongValue, [](const Sample& s) { return s.Speed == -1; }},
      {"speed", "7", Code::WrongName, [](const Sample& s) { return s.Speed == -1; }},
      {"Total", "7", Code::CanNotWrite, [](const Sample&) { return true; }},
      {"Fixed", "7", Code::CanNotWrite, [](const Sample& s) { return s.Fixed == 3; }},
      {"Level", "3", Code::None, [](const Sample& s) { return s.Level() == 3; }},
      {"Weight", "2.5", Code::None, [](const Sample& s) { return s.Weight == 2.5f; }},
      {"Weight", "1,5", Code::None, [](const Sample& s) { return s.Weight == 15.0f; }},
      {"Weight", "1e2", Code::None, [](const Sample& s) { return s.Weight == 100.0f; }},
      {"Weight", "heavy", Code::WrongValue, [](const Sample& s) { return s.Weight == 0.0f; }},
      {"Flag", "", Code::None, [](const Sample& s) { return !s.Flag; }},
      {"Flag", " TRUE ", Code::None, [](const Sample& s) { return s.Flag; }},
      {"Small", "200", Code::None, [](const Sample& s) { return s.Small == 200; }},
      {"Medium", "+65535", Code::None, [](const Sample& s) { return s.Medium == 65535; }},
      {"Big", "-9000000000", Code::None, [](const Sample& s) { return s.Big == -9000000000; }},
      {"Name", "Forest", Code::None, [](const Sample& s) { return s.Name == "Forest"; }},
      {"Numbers", "1,2,3", Code::None,
       [](const Sample& s) {
         // The text is split at the commas and each part is converted. One bad part, as in `1,x`,
         // rejects the whole list, and the old {9} stays.
         return s.Numbers == std::vector<std::int32_t>{1, 2, 3};
       }},
      {"Numbers", "", Code::WrongValue,
       [](const Sample& s) { return s.Numbers == std::vector<std::int32_t>{9}; }},
      {"Numbers", "1,x", Code::WrongValue,
       [](const Sample& s) { return s.Numbers == std::vector<std::int32_t>{9}; }},
      {"Words", "a, b,", Code::None,
       [](const Sample& s) {
         // Text elements are not trimmed, and the trailing comma adds an empty third element.
         return s.Words == std::vector<std::string>{"a", " b", ""};
       }},
      {"Feeling", "", Code::None, [](const Sample& s) { return s.Feeling == Mood::Calm; }},
      {"Weather", "", Code::None, [](const Sample& s) { return s.Weather == Cold::Frozen; }},
      {"Feeling", "happy", Code::None, [](const Sample& s) { return s.Feeling == Mood::Happy; }},
      {"Feeling", "5", Code::None, [](const Sample& s) { return s.Feeling == Mood::Happy; }},
      {"Rights", "Read|Run", Code::None,
       [](const Sample& s) { return static_cast<int>(s.Rights) == 5; }},
      {"Range", "2.5|4", Code::None,
       [](const Sample& s) { return s.Range.Min == 2.5f && s.Range.Max == 4.0f; }},
      {"Range", "junk", Code::WrongValue, [](const Sample& s) { return s.Range.Max == 0.0f; }},
      {"Steps", "2|6", Code::None,
       [](const Sample& s) { return s.Steps.Min == 2 && s.Steps.Max == 6; }},
      {"Scalar", "0.1", Code::None, [](const Sample& s) { return s.Scalar.RawValue == 3277; }},
      {"Cell", "3|-2", Code::None, [](const Sample& s) { return s.Cell == Integer2(3, -2); }},
      {"Point", "1|0.5", Code::None,
       [](const Sample& s) { return s.Point == Scalar2(FInt::One, FInt::Half); }},
      {"Checker", "1|0.5", Code::None,
       [](const Sample& s) {
         return s.Checker.Delta == FInt::One && s.Checker.Value == FInt::Half;
       }},
      {"Id", "{00112233-4455-6677-8899-AABBCCDDEEFF}", Code::None,
       [](const Sample& s) {
         // Braces, dashes and letter case do not matter: both spellings give the same id.
         return s.Id == Base::Guid::Parse("00112233445566778899aabbccddeeff");
       }},
      {"Maybe", "4", Code::None, [](const Sample& s) { return s.Maybe == 4; }},
      {"Ranged", "5", Code::None,
       [](const Sample& s) {
         // A single number fills the value and both limits, and leaves the modifier of the maximum
         // at zero.
         return s.Ranged.Value.Value == FInt(5) && s.Ranged.Min.Value == FInt(5) &&
                s.Ranged.Max.Value == FInt(5) && s.Ranged.Max.Modifier == FInt(0);
       }},
      {"Ranged", "5|9", Code::None,
       [](const Sample& s) {
         // With two numbers the first is the minimum and the second the maximum. The value starts
         // at the minimum, here 5.
         return s.Ranged.Value.Value == FInt(5) && s.Ranged.Min.Value == FInt(5) &&
                s.Ranged.Max.Value == FInt(9);
       }},
      {"Modified", "2:0.5", Code::None,
       [](const Sample& s) {
         // The part after the colon is a relative change: 2 + 2 * 0.5 = 3.
         return s.Modified.Initial == FInt(2) && s.Modified.Modifier == FInt::Half &&
                s.Modified.Value == FInt(3);
       }},
  };
  for (const TextCase& c : cases) {
    // A new sample for each row keeps one row's value from satisfying the check of the next.
    Sample sample;
    EXPECT_EQ(Set(sample, c.member, c.text), c.error)
        << c.member << " = " << c.text.value_or("<none>");
    EXPECT_TRUE(c.holds(sample)) << c.member << " = " << c.text.value_or("<none>");
  }
}

TEST_F(NamedSerializerTest, SomeTextFormsRaise) {
  // These texts throw instead of setting an error code. They cover numbers out of range (`Small`
  // accepts 200 but not 300), pairs with one half missing, unknown enum names and a flag list that
  // ends in `|`. Callers must therefore handle both kinds of failure.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Flag", "yes"},      {"Small", "300"},     {"Medium", "-1"},
      {"Scalar", "abc"},    {"Cell", "3"},        {"Point", "1"},
      {"Id", "not-a-guid"}, {"Feeling", "Angry"}, {"Rights", "Read|"},
  };
  for (const auto& [member, text] : cases) {
    Sample sample;
    EXPECT_THROW(Set(sample, member, std::string(text)), Base::Exception)
        << member << " = " << text;
  }
  Sample sample;
  // An absent text throws for a list, whereas for the plain number `Speed` it only gives
  // `WrongValue`.
  EXPECT_THROW(Set(sample, "Numbers", std::nullopt), Base::NullReferenceException);
}

TEST_F(NamedSerializerTest, SetsValuesWithoutConversion) {
  Sample sample;
  // The code is set to an error first, so that `None` afterwards proves the call resets it.
  serializer_.SetError(Code::WrongName);
  serializer_.SetParameter(sample, "Speed", Base::Any::From(std::int32_t{5}));
  EXPECT_EQ(serializer_.Error(), Code::None);
  EXPECT_EQ(sample.Speed, 5);
  // This path does not convert: the text "6" is refused for a number and the 5 stays.
  serializer_.SetParameter(sample, "Speed", Base::Any::From(std::string("6")));
  EXPECT_EQ(serializer_.Error(), Code::WrongValue);
  EXPECT_EQ(sample.Speed, 5);
  serializer_.SetParameter(sample, "Nope", Base::Any::From(1));
  EXPECT_EQ(serializer_.Error(), Code::WrongName);
  // The type is right this time, so the refusal comes from the member not being writable.
  serializer_.SetParameter(sample, "Fixed", Base::Any::From(std::int32_t{9}));
  EXPECT_EQ(serializer_.Error(), Code::CanNotWrite);
  EXPECT_EQ(sample.Fixed, 3);
  serializer_.SetParameter(sample, "Total", Base::Any::From(std::int32_t{9}));
  EXPECT_EQ(serializer_.Error(), Code::CanNotWrite);
}

TEST_F(NamedSerializerTest, CurrentObjectsReachTheirMembers) {
  auto bat = std::make_shared<Bat>();
  Level level;
  // The bat is stored as a pointer to the base interface, so the reads below must recover the real
  // class from the object.
  serializer_.SetCurrentObjectValue(
      Base::Any::From(std::static_pointer_cast<Serialization::INamedSerializable>(bat)));
  EXPECT_EQ(serializer_.ReadObject<Bat>(), bat);
  // Asking for another class gives null here rather than an exception.
  EXPECT_EQ(serializer_.ReadObject<Exit>(), nullptr);
  level.SetParameter("Enemies", serializer_);  // one object becomes a one-element array
  EXPECT_EQ(serializer_.Error(), Code::None);
  EXPECT_EQ(level.Enemies, (std::vector<std::shared_ptr<Bat>>{bat}));

  const std::vector<std::shared_ptr<Serialization::INamedSerializable>> list = {
      bat, std::make_shared<Bat>()};
  // The list holds base pointers while the member holds bats, so each element has to be cast on
  // the way.
  serializer_.SetCurrentObjectValue(Base::Any::From(list));
  level.SetParameter("Enemies", serializer_);
  EXPECT_EQ(level.Enemies.size(), 2u);

  serializer_.SetCurrentObjectValue(Base::Any::From(std::vector<std::string>{"day", " calm"}));
  level.SetParameter("Tags", serializer_);
  EXPECT_EQ(level.Tags, (std::vector<std::string>{"day", " calm"}));

  Sample sample;
  // A list of texts can also fill a list of numbers: each element is converted, and the space in "
  // 5" does no harm.
  serializer_.SetCurrentObjectValue(Base::Any::From(std::vector<std::string>{"4", " 5"}));
  sample.SetParameter("Numbers", serializer_);
  EXPECT_EQ(sample.Numbers, (std::vector<std::int32_t>{4, 5}));
  // Only object values were set in this test, so there is no current text.
  EXPECT_FALSE(serializer_.CurrentStringValue().has_value());
}

TEST_F(NamedSerializerTest, DataRecordsAreNeverWritten) {
  Sample sample;
  // Reading is the only supported direction for these classes, so writing throws instead of
  // producing nothing.
  EXPECT_THROW(sample.WriteParameters(serializer_), Base::NotImplementedException);
  Data::ScriptableDataBase asset;
  EXPECT_THROW(asset.WriteParameters(serializer_), Base::NotImplementedException);
  asset.Initialize();
  sample.Initialize();
}

TEST_F(NamedSerializerTest, DefaultCreatorMakesRegisteredClassesByName) {
  Serialization::DefaultNamedTypeCreator creator;
  // The creator reports the class it found through this pointer, and sets it back to null when the
  // name is unknown.
  const Base::Reflection::Type* type = nullptr;
  EXPECT_NE(creator.Create<Bat>("Bat", type), nullptr);
  EXPECT_EQ(type->FullName(), "Quarn.Tests.Storage.Bat");
  EXPECT_EQ(creator.Create<Bat>("Nope", type), nullptr);
  EXPECT_EQ(type, nullptr);
  // `Bat` exists but is not an `Exit`. That is an exception, unlike an unknown name, which gives
  // null.
  EXPECT_THROW(creator.Create<Exit>("Bat", type), Base::InvalidCastException);
  EXPECT_THROW(creator.GetName(type), Base::NotImplementedException);

  std::vector<std::int32_t> attempts;
  // Asked for another name when the given one is not found. The attempt number is passed by
  // reference, and the callback advances it itself. Here attempt 0 offers `Missing`, which also
  // fails, and attempt 1 offers `Exit`, which succeeds.
  creator.AdditionalNameCheck = [&](std::string_view,
                                    std::int32_t& attempt) -> std::optional<std::string> {
    attempts.push_back(attempt);
    return attempt++ == 0 ? std::optional<std::string>("Missing")
                          : std::optional<std::string>("Exit");
  };
  EXPECT_NE(creator.Create<Exit>("Door", type), nullptr);
  EXPECT_EQ(attempts, (std::vector<std::int32_t>{0, 1}));
  // Returning no name ends the search, so creation gives null instead of asking again.
  creator.AdditionalNameCheck = [](std::string_view, std::int32_t&) { return std::nullopt; };
  EXPECT_EQ(creator.Create<Exit>("Door", type), nullptr);

  std::string reported;
  // The handler gets a null exception pointer because nothing was thrown; the text alone explains
  // the problem.
  creator.SetCreationError([&](std::exception_ptr error, const std::string& text) {
    EXPECT_EQ(error, nullptr);
    reported = text;
  });
  // The class is known but can't be built without a size, so the result is null and the message
  // lists the constructors that exist.
  EXPECT_EQ(creator.Create<NoDefault>("NoDefault", type), nullptr);
  EXPECT_EQ(reported,
            "Type NoDefault doesn't have default constructor with no arguments!\n"
            "Existing constructors:NoDefault(Int32 size)");
}

TEST_F(NamedSerializerTest, CallbackCreatorGivesItsObjectsAsRequested) {
  // The lambda may return null for a name it does not know, and it leaves the type pointer alone.
  // `Create` then casts what it gets: null stays null, and the wrong class throws.
  Serialization::CallbackNamedTypeCreator creator(
      [](std::string_view name,
         const Base::Reflection::Type*&) -> std::shared_ptr<Serialization::INamedSerializable> {
        if (name == "bat") return std::make_shared<Bat>();
        return nullptr;
      });
  const Base::Reflection::Type* type = nullptr;
  EXPECT_NE(creator.Create<Bat>("bat", type), nullptr);
  EXPECT_EQ(creator.Create<Bat>("cat", type), nullptr);
  EXPECT_THROW(creator.Create<Exit>("bat", type), Base::InvalidCastException);
  EXPECT_FALSE(creator.CreationError());
}

}  // namespace
}  // namespace Quarn::StorageTests
