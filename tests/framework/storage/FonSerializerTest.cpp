/*
 * Feeds short texts to a `FonSerializer` and checks the objects it builds, the errors it reports
 * and the exceptions it passes on. The fixture makes a new serializer for each test and subscribes
 * a handler that stores each error twice, as an object and as a message. Both lists grow over the
 * reads of one test until the test clears them, so an expected count can include errors from an
 * earlier read. Later tests give the serializer a callback of their own for setting fields, and
 * call its array helper directly.
 */
#include "framework/storage/serialization/FonSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/storage/serialization/DefaultNamedTypeCreator.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {
namespace {

using Serialization::PropertyReader;
using Serialization::Fon::FonSerializer;

class FonSerializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration comes before any read because the default creator finds classes by their
    // registered names.
    Register();
    serializer_ =
        std::make_unique<FonSerializer>(std::make_shared<Serialization::DefaultNamedTypeCreator>());
    serializer_->OnError.Subscribe(
        [this](FonSerializer& s, const std::shared_ptr<PropertyReader::ReaderError>& error) {
          errors_.push_back(error);
          // The message is built while the error is being raised, as it needs the text that the
          // serializer holds at that moment.
          messages_.push_back(error->ToMessage(s.Text()).value_or("<none>"));
        });
  }

  std::unique_ptr<FonSerializer> serializer_;
  std::vector<std::shared_ptr<PropertyReader::ReaderError>> errors_;
  std::vector<std::string> messages_;
};

TEST_F(FonSerializerTest, ReadsTheWorkedExample) {
  // `;` separates the two statements and `>` puts the exit into the contents of the level before
  // it. The unnamed 7 in the second level is accepted because it stands before the named
  // parameter.
  auto levels = serializer_->ReadObjects<Level>(
      "Level(Name = Forest, Enemies = [Bat(Speed = 2), Bat(Speed = 3)], Tags = [day, calm]) > "
      "Exit(Door = 2); Level(7, Name = Cave)");
  ASSERT_TRUE(levels.has_value());
  ASSERT_EQ(levels->size(), 2u);
  const Level& forest = *(*levels)[0];
  EXPECT_EQ(forest.Name, "Forest");
  ASSERT_EQ(forest.Enemies.size(), 2u);
  EXPECT_EQ(forest.Enemies[0]->Speed, 2);
  EXPECT_EQ(forest.Enemies[1]->Speed, 3);
  // List elements keep the space after the comma, while the single value `Name = Forest` arrives
  // without its leading space.
  EXPECT_EQ(forest.Tags, (std::vector<std::string>{"day", " calm"}));
  ASSERT_EQ(forest.Contents.size(), 1u);
  // `std::get` throws if the entry holds something other than an object, and the cast then checks
  // the class of that object.
  auto exit =
      std::dynamic_pointer_cast<Exit>(std::get<PropertyReader::ObjectPointer>(forest.Contents[0]));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->Door, 2);
  EXPECT_EQ((*levels)[1]->Name, "Cave");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(FonSerializerTest, EmptyTextsGiveNothing) {
  // An empty text and an absent one are treated alike: no list at all, rather than an empty list,
  // and a null object.
  EXPECT_FALSE(serializer_->ReadObjects<Bat>("").has_value());
  EXPECT_FALSE(serializer_->ReadObjects<Bat>(std::nullopt).has_value());
  EXPECT_EQ(serializer_->ReadObject<Bat>(""), nullptr);
  EXPECT_EQ(serializer_->ReadObject<Bat>(std::nullopt), nullptr);
}

TEST_F(FonSerializerTest, StatementsAndArrows) {
  // Commas and semicolons both separate objects here. Reading through the base interface lets bats
  // and exits share one list.
  auto many = serializer_->ReadObjects<Serialization::INamedSerializable>("Bat, Exit; Bat");
  ASSERT_TRUE(many.has_value());
  EXPECT_EQ(many->size(), 3u);

  auto chain = serializer_->ReadObject<Level>("Exit < Level(Name = a) < Level(Name = b)");
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->Name, "b");  // both levels receive the exit; the result is the last

  errors_.clear();
  // `>` and `<` in one chain are reported as an error, yet the last level is still returned.
  auto mixed = serializer_->ReadObject<Level>("Level(Name = a) > Level(Name = b) < Exit");
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->Name, "b");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<PropertyReader::EnterAndExitError>(errors_[0]), nullptr);
}

TEST_F(FonSerializerTest, ProblemsAreReportedAndReadingGoesOn) {
  // An unknown type costs its whole chain: the exit after `Nope >` is a known class but is not
  // returned either, so the bat is the single result.
  auto read = serializer_->ReadObjects<Serialization::INamedSerializable>(
      "Ghost(Speed = 1), Bat(Speed = 4); Nope > Exit(Door = 5)");
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<Bat>((*read)[0])->Speed, 4);
  EXPECT_EQ(messages_,
            (std::vector<std::string>{"Can not find type Ghost", "Can not find type Nope"}));

  messages_.clear();
  auto bat = serializer_->ReadObject<Bat>("Bat(Speed = 1, 2)");
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->Speed, 1);
  // Only the messages were cleared above, so the two unknown types still count: 2 + 1 = 3, and the
  // new error has index 2. It is raised because the unnamed 2 follows a named parameter.
  ASSERT_EQ(errors_.size(), 3u);
  EXPECT_NE(std::dynamic_pointer_cast<PropertyReader::WrongOrderParameterError>(errors_[2]),
            nullptr);

  messages_.clear();
  EXPECT_NE(serializer_->ReadObject<Bat>("Bat(Speed = )"), nullptr);
  // A parameter without a value is reported, but the bat is still created. The two spaces before
  // `=` match the one typed after `Speed` plus the one in the message.
  EXPECT_EQ(messages_, (std::vector<std::string>{"Error setting named parameter Bat.Speed  = !"}));

  messages_.clear();
  auto slow = serializer_->ReadObject<Bat>("Bat(Speed = fast)");
  EXPECT_EQ(slow->Speed, 0);
  EXPECT_EQ(messages_,
            (std::vector<std::string>{"Error setting named parameter Bat.Speed  =  fast!"}));

  // A list given to a number does not stop the read either; the bat comes back with its speed at
  // 0.
  auto failing = serializer_->ReadObject<Bat>("Bat(Speed = [1, 2])");
  EXPECT_EQ(failing->Speed, 0);
}

TEST_F(FonSerializerTest, ArraysOfTextsAndOfObjects) {
  auto texts = serializer_->ReadObject<Level>("Level(Tags = [A, B])");
  EXPECT_EQ(texts->Tags, (std::vector<std::string>{"A", " B"}));
  auto objects = serializer_->ReadObject<Level>("Level(Enemies = [Bat(), Bat()])");
  EXPECT_EQ(objects->Enemies.size(), 2u);
  EXPECT_EQ(serializer_->ReadObject<Level>("Level[1, 2]"), nullptr);  // the array is the result
  // A second group of parameters does not override the first, so the speed stays 1.
  auto second = serializer_->ReadObject<Bat>("Bat(Speed = 1)(Speed = 2)");
  EXPECT_EQ(second->Speed, 1);
}

TEST_F(FonSerializerTest, ReadFieldCallbacksTakeTextFirst) {
  auto callback = std::make_shared<FonSerializer::DefaultLexerCallback>(*serializer_);
  callback->SetContentsCallback = std::make_shared<
      Serialization::NamedSerializerReadCallback>([](Serialization::NamedSerializer&,
                                                     Serialization::INamedSerializable& object,
                                                     std::string_view name,
                                                     const std::optional<std::string>& value) {
    if (name != "Speed") return Serialization::ReadFieldResult{};
    // Stores the length of the text as the speed. The expected 4 for `abcd` shows that the space
    // after `=` is gone before the callback sees the value.
    dynamic_cast<Bat&>(object).Speed = static_cast<std::int32_t>(value->size());
    return Serialization::ReadFieldResult{true, Serialization::NamedSerializer::ErrorCode::None};
  });
  auto bat = serializer_->ReadObject<Bat>("Bat(Speed = abcd)", callback);
  EXPECT_EQ(bat->Speed, 4);

  std::vector<std::string> exceptions;
  serializer_->OnException.Subscribe(
      [&](FonSerializer&, std::exception_ptr, const std::string& message) {
        exceptions.push_back(message);
      });
  // An exception during the read does not reach the caller: it goes to `OnException` and the
  // result is empty.
  EXPECT_FALSE(serializer_->ReadObjects<Level>("Level(Enemies = [Bat()])", callback).has_value());
  ASSERT_EQ(exceptions.size(), 1u);
  // `rfind` with position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(
      exceptions[0].rfind("Exception reading text! Text: Level(Enemies = [Bat()]) Error: ", 0), 0u);

  exceptions.clear();
  // Nesting 300 deep makes the parser throw. That is reported with a different prefix from a
  // failure while reading.
  EXPECT_FALSE(
      serializer_->ReadObjects<Level>(std::string(300, '[') + std::string(300, ']')).has_value());
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].rfind("Exception parsing text!", 0), 0u);
}

TEST_F(FonSerializerTest, ContainersPickTheirContent) {
  auto bat = std::make_shared<Bat>();
  // The cast to the base interface gives the pointer the type that the value stores for a single
  // object.
  const PropertyReader::Value one =
      std::static_pointer_cast<Serialization::INamedSerializable>(bat);
  EXPECT_EQ(serializer_->TryGetValidArrayContents<Bat>(one)->size(), 1u);
  const PropertyReader::Value list = std::vector<PropertyReader::ObjectPointer>{
      bat, std::make_shared<Exit>(), std::make_shared<Bat>()};
  // Objects of another class are left out without failing the call: of bat, exit and bat, two
  // remain.
  EXPECT_EQ(serializer_->TryGetValidArrayContents<Bat>(list)->size(), 2u);
  // An empty value gives no list and sets the error code, which tells it apart from a list without
  // matches.
  EXPECT_FALSE(serializer_->TryGetValidArrayContents<Bat>(PropertyReader::Value()).has_value());
  EXPECT_EQ(serializer_->Error(), Serialization::NamedSerializer::ErrorCode::WrongValue);
}

}  // namespace
}  // namespace Quarn::StorageTests
