/*
 * Exercises JSON conversion that finds a record's members through runtime reflection. Each of the
 * two fixtures registers its record types in the global registry before its first test, because
 * the conversions look the types up there; the tests then write, read or fill records and compare
 * the text, the values or the error message. The second fixture's records carry hooks that run
 * before writing and after reading. The JsonParse tests use no registered types and hold
 * Json::Parse to the behaviour of nlohmann's own parser.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "base/reflection/Builder.h"

namespace JsonTest {
namespace {

using Base::FormatException;
using nlohmann::json;
namespace Json = Base::Json;

enum class Mood { Calm = 0, Happy = 1, Sad = 2 };
// The values combine as bits, so 3 means Loud and Fast together although no enumerator has that
// value.
enum class Flags : std::uint8_t { None = 0, Loud = 1, Fast = 2 };

struct Point {  // converted by a converter, not by fields
  int x = 0;
  int y = 0;
};

struct Address {
  std::string street;
  int number = 0;
};

class Animal {
 public:
  // Makes the class polymorphic, which the dynamic_cast in the test of pets needs, and lets a Dog
  // be destroyed through a pointer to Animal.
  virtual ~Animal() = default;
  std::string name;
};
class Dog : public Animal {
 public:
  int barks = 0;
};

// Holds one member for each kind of conversion under test. The initial values matter too: a key
// missing from the text must leave them alone, so tests expect age 0 and grade C after reading a
// text without those keys.
class Person {
 public:
  std::string name;
  int age = 0;
  std::optional<int> height;
  std::vector<Address> addresses;
  std::map<std::string, int> scores;
  std::map<int, std::string> byId;
  Mood mood = Mood::Calm;
  Flags flags = Flags::None;
  std::shared_ptr<Person> partner;
  std::vector<std::shared_ptr<Animal>> pets;
  Address home;
  Point spot;
  float ratio = 0.5f;
  double precise = 0;
  bool active = false;
  char grade = 'C';
  std::uint8_t level = 0;
  std::int64_t big = 0;
  int hidden = 0;  // not public: not converted

  const std::string& Nickname() const { return nickname_; }
  void SetNickname(std::string value) { nickname_ = std::move(value); }
  int Computed() const { return age * 2; }  // read-only: not converted

 private:
  std::string nickname_;
};

class JsonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    using namespace Base::Reflection;
    Registry& registry = Registry::Global();
    // The registry is global and outlives the suite, so a repeated run in the same process, as
    // with --gtest_repeat, must not add the module again. The converter below was registered along
    // with it, so returning early skips both.
    if (registry.FindModule("Funvale.Tests.Json") != nullptr) return;
    ModuleBuilder m = registry.AddModule({.fullName = "Funvale.Tests.Json"});
    m.Enum<Mood>("JsonTests.Mood")
        .Value(Mood::Calm, "Calm")
        .Value(Mood::Happy, "Happy")
        .Value(Mood::Sad, "Sad");
    m.Enum<Flags>("JsonTests.Flags")
        .Flags()
        .Value(Flags::None, "None")
        .Value(Flags::Loud, "Loud")
        .Value(Flags::Fast, "Fast");
    m.Struct<Address>("JsonTests.Address")
        .Field("street", &Address::street)
        .Field("number", &Address::number);
    m.Class<Animal>("JsonTests.Animal").DefaultConstructor().Field("name", &Animal::name);
    m.Class<Dog>("JsonTests.Dog").Base<Animal>().DefaultConstructor().Field("barks", &Dog::barks);
    // Private() applies to the field declared just before it, here hidden, and keeps that field
    // out of the JSON. Computed is given a getter but no setter, which leaves it out as well.
    m.Class<Person>("JsonTests.Person")
        .DefaultConstructor()
        .Field("name", &Person::name)
        .Field("age", &Person::age)
        .Field("height", &Person::height)
        .Field("addresses", &Person::addresses)
        .Field("scores", &Person::scores)
        .Field("byId", &Person::byId)
        .Field("mood", &Person::mood)
        .Field("flags", &Person::flags)
        .Field("partner", &Person::partner)
        .Field("pets", &Person::pets)
        .Field("home", &Person::home)
        .Field("spot", &Person::spot)
        .Field("ratio", &Person::ratio)
        .Field("precise", &Person::precise)
        .Field("active", &Person::active)
        .Field("grade", &Person::grade)
        .Field("level", &Person::level)
        .Field("big", &Person::big)
        .Field("hidden", &Person::hidden)
        .Private()
        .Property("Nickname", &Person::Nickname, &Person::SetNickname)
        .Property("Computed", &Person::Computed);
    // Point is not described to the registry; these two functions are its whole conversion, so {2,
    // -3} is written as [2,-3].
    Json::RegisterConverter<Point>(
        [](const Point& p) {
          return json::array({p.x, p.y});
        },
        [](const json& j) {
          // The size has to be checked before indexing. The conversion that calls this adds the
          // path to the message, giving "Invalid value at $.spot: A point is [x, y]."
          if (!j.is_array() || j.size() != 2) throw FormatException("A point is [x, y].");
          return Point{j[0].get<int>(), j[1].get<int>()};
        });
  }
};

TEST_F(JsonTest, WritesFieldsAndReadWritePropertiesByName) {
  Address address{"Main", 5};
  // Comparing json values ignores the order of members; the next test checks the order in the text
  // itself.
  EXPECT_EQ(json(Json::ToJson(address)), json::parse(R"({"street":"Main","number":5})"));

  Person person;
  person.hidden = 3;
  person.SetNickname("Al");
  json j = Json::ToJson(person);
  EXPECT_EQ(j["Nickname"], "Al");
  EXPECT_FALSE(j.contains("Computed"));
  EXPECT_FALSE(j.contains("hidden"));
  EXPECT_EQ(j["height"], nullptr);
  EXPECT_EQ(j["partner"], nullptr);
  EXPECT_EQ(j["ratio"].dump(), "0.5");
  EXPECT_EQ(j["grade"], "C");
  // Enums are written as numbers, and a char such as grade as a string of one character.
  EXPECT_EQ(j["mood"], 0);
  EXPECT_EQ(j["spot"], json::array({0, 0}));
}

// Members come out in the order the record declares them (a base class's first, properties
// where they were declared), maps with their keys sorted; reading takes any order, so texts
// written before still read.
TEST_F(JsonTest, WritesMembersInDeclarationOrderAndReadsThemInAnyOrder) {
  EXPECT_EQ(Json::Serialize(Address{"Main", 5}), R"({"street":"Main","number":5})");
  Dog dog;
  dog.name = "Rex";
  dog.barks = 3;
  EXPECT_EQ(Json::Serialize(dog), R"({"name":"Rex","barks":3})");
  Person person;
  person.SetNickname("Al");
  person.scores = {{"b", 2}, {"a", 1}};
  // Integer keys are sorted as text once they become JSON keys: the map holds 2 before 10, but
  // "10" is written before "2".
  person.byId = {{10, "ten"}, {2, "two"}};
  const std::string text = Json::Serialize(person);
  std::vector<std::size_t> places;
  // The quotes keep a key from matching inside a longer one, and only the first match of each
  // counts. The positions must then rise in the order in which the members were registered.
  for (const char* key : {"\"name\"", "\"age\"", "\"height\"", "\"scores\"", "\"byId\"",
                          "\"home\"", "\"big\"", "\"Nickname\""})
    places.push_back(text.find(key));
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << text;
  EXPECT_NE(text.find(R"("scores":{"a":1,"b":2})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("byId":{"10":"ten","2":"two"})"), std::string::npos) << text;

  const Address back = Json::Deserialize<Address>(R"({"number":7,"street":"Side"})");
  EXPECT_EQ(back.street, "Side");
  EXPECT_EQ(back.number, 7);
  EXPECT_EQ(Json::Deserialize<Person>(text).Nickname(), "Al");
}

TEST_F(JsonTest, RoundTripsNestedRecordsContainersOptionalsAndEnums) {
  Person person;
  person.name = "Ann";
  person.age = 31;
  person.height = 170;
  person.addresses = {{"High", 1}, {"Low", 22}};
  person.scores = {{"math", 9}, {"art", 7}};
  // A negative key must survive being turned into text and back.
  person.byId = {{3, "three"}, {-1, "minus"}};
  person.mood = Mood::Sad;
  // The combined value has no enumerator of its own and must still come through unchanged.
  person.flags = static_cast<Flags>(3);
  person.partner = std::make_shared<Person>();
  person.partner->name = "Bob";
  person.home = {"Elm", 4};
  person.spot = {2, -3};
  // Widened to double, 0.1f would print as 0.10000000149011612, so the writer has to format it as
  // a float to get 0.1.
  person.ratio = 0.1f;
  person.precise = 1.0 / 3.0;
  person.active = true;
  person.grade = 'A';
  // Above 127, so the byte must be handled as unsigned.
  person.level = 250;
  // The magnitude is 2^53 + 1, the first integer that a double cannot hold. A conversion passing
  // through double would come back as -9007199254740992.
  person.big = -9007199254740993LL;
  person.SetNickname("Annie");

  const std::string text = Json::Serialize(person);
  EXPECT_NE(text.find("\"ratio\":0.1,"), std::string::npos);  // the float's own digits
  EXPECT_NE(text.find("\"byId\":{\"-1\":\"minus\",\"3\":\"three\"}"), std::string::npos);
  Person back = Json::Deserialize<Person>(text);
  EXPECT_EQ(back.name, "Ann");
  EXPECT_EQ(back.age, 31);
  EXPECT_EQ(back.height, 170);
  // ASSERT ends the test on a wrong size, since the indexing that follows would then be out of
  // range; the null check on partner below serves the same purpose.
  ASSERT_EQ(back.addresses.size(), 2u);
  EXPECT_EQ(back.addresses[1].street, "Low");
  EXPECT_EQ(back.addresses[1].number, 22);
  EXPECT_EQ(back.scores, person.scores);
  EXPECT_EQ(back.byId, person.byId);
  EXPECT_EQ(back.mood, Mood::Sad);
  EXPECT_EQ(back.flags, static_cast<Flags>(3));
  ASSERT_NE(back.partner, nullptr);
  EXPECT_EQ(back.partner->name, "Bob");
  EXPECT_EQ(back.partner->partner, nullptr);
  EXPECT_EQ(back.home.street, "Elm");
  EXPECT_EQ(back.spot.y, -3);
  EXPECT_EQ(back.ratio, 0.1f);
  EXPECT_EQ(back.precise, 1.0 / 3.0);
  EXPECT_TRUE(back.active);
  EXPECT_EQ(back.grade, 'A');
  EXPECT_EQ(back.level, 250);
  EXPECT_EQ(back.big, -9007199254740993LL);
  EXPECT_EQ(back.Nickname(), "Annie");
}

TEST_F(JsonTest, ContainersAndPrimitivesConvertOnTheirOwn) {
  EXPECT_EQ(Json::Serialize(std::vector<int>{1, 2}), "[1,2]");
  EXPECT_EQ(Json::Deserialize<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
  using Table = std::map<std::string, std::vector<std::optional<double>>>;
  Table table = Json::Deserialize<Table>(R"({"a":[1.5,null]})");
  ASSERT_EQ(table["a"].size(), 2u);
  EXPECT_EQ(table["a"][0], 1.5);
  EXPECT_EQ(table["a"][1], std::nullopt);
  EXPECT_EQ(Json::Serialize(table), R"({"a":[1.5,null]})");
  EXPECT_EQ(Json::FromJson<std::shared_ptr<Address>>(json(nullptr)), nullptr);
  EXPECT_EQ(Json::FromJson<std::optional<int>>(json(4)), 4);
  // Any carries the runtime type of its value, so a Mood inside it is written as its number, while
  // an empty Any becomes null.
  EXPECT_EQ(Json::ToJson(Base::Any::From(Mood::Happy)), 1);
  EXPECT_EQ(Json::ToJson(Base::Any()), nullptr);
}

TEST_F(JsonTest, UnknownKeysAreIgnoredAndMissingKeysKeepTheirValues) {
  // The unknown value is itself nested, so all of it has to be skipped and not just a single
  // token.
  Person person = Json::Deserialize<Person>(R"({"name":"Cy","unknown":[1,2,{"x":1}]})");
  EXPECT_EQ(person.name, "Cy");
  EXPECT_EQ(person.age, 0);
  EXPECT_EQ(person.grade, 'C');

  person.age = 40;
  person.home = {"Oak", 9};
  // The reference is to person itself, so Populate writes into the existing object. The text names
  // only home.number, which goes from 9 to 10 while everything else stays.
  Json::Populate(Base::Reflection::ObjectRef::Of(&person),
                 json::parse(R"({"home":{"number":10}})"));
  EXPECT_EQ(person.age, 40);
  EXPECT_EQ(person.home.street, "Oak");  // a nested record is filled in place
  EXPECT_EQ(person.home.number, 10);
}

// Null resets members that have an empty state: the optional, the pointer, the vector and the
// string. An int has none, and the error table further down expects null to be refused for age.
TEST_F(JsonTest, NullReadsAsNoneOrEmpty) {
  Person person;
  person.height = 3;
  person.partner = std::make_shared<Person>();
  person.addresses = {{"x", 1}};
  person.name = "n";
  Json::Populate(Base::Reflection::ObjectRef::Of(&person),
                 json::parse(R"({"height":null,"partner":null,"addresses":null,"name":null})"));
  EXPECT_EQ(person.height, std::nullopt);
  EXPECT_EQ(person.partner, nullptr);
  EXPECT_TRUE(person.addresses.empty());
  EXPECT_EQ(person.name, "");
}

TEST_F(JsonTest, ObjectsAreWrittenWithTheFieldsOfTheirActualType) {
  Person person;
  auto dog = std::make_shared<Dog>();
  dog->name = "Rex";
  dog->barks = 3;
  // The elements are declared as pointers to Animal, yet barks must appear in the output, so the
  // writer goes by the runtime type. A null element keeps its place in the array.
  person.pets = {dog, nullptr};
  json j = Json::ToJson(person);
  EXPECT_EQ(j["pets"], json::parse(R"([{"name":"Rex","barks":3},null])"));

  // Reading makes the declared type; filling an existing object keeps its type.
  Person back = Json::FromJson<Person>(j);
  ASSERT_EQ(back.pets.size(), 2u);
  EXPECT_EQ(back.pets[0]->name, "Rex");
  // The text carries no type name, so a plain Animal is created and barks is passed over like any
  // other unknown key.
  EXPECT_EQ(dynamic_cast<Dog*>(back.pets[0].get()), nullptr);
  EXPECT_EQ(back.pets[1], nullptr);

  auto existing = std::make_shared<Dog>();
  // Although the reference is made from a pointer to Animal, the members are looked up on the
  // object's runtime type, so barks is filled.
  Json::Populate(Base::Reflection::ObjectRef::Of(std::shared_ptr<Animal>(existing)),
                 json::parse(R"({"name":"Max","barks":7})"));
  EXPECT_EQ(existing->name, "Max");
  EXPECT_EQ(existing->barks, 7);
}

TEST_F(JsonTest, EnumNamesAreReadWhenAsked) {
  Json::Options names{.enumNames = true};
  // A comma-separated list of names is combined bit by bit: Loud is 1 and Fast is 2, giving 3.
  EXPECT_EQ(Json::Deserialize<Person>(R"({"mood":"Happy","flags":"Loud, Fast"})", names).flags,
            static_cast<Flags>(3));
  EXPECT_EQ(Json::Deserialize<Person>(R"({"mood":"Happy"})", names).mood, Mood::Happy);
  // Numbers are still accepted with the option on; it adds names and takes nothing away. Without
  // it, the last check expects a name to be refused.
  EXPECT_EQ(Json::Deserialize<Person>(R"({"mood":2})", names).mood, Mood::Sad);
  EXPECT_THROW(Json::Deserialize<Person>(R"({"mood":"Happy"})"), FormatException);
}

TEST_F(JsonTest, ErrorsNameTheJsonPath) {
  struct Case {
    const char* text;
    // Matched as a substring, so a row may give only the part that matters, such as the path, and
    // leave out parser details.
    const char* message;
    Json::Options options = {};
  };
  // Paths start at $ for the root, then add .name for a member or map key, [2] for an element, and
  // ['two words'] for a key with a space. For malformed text the path names the place reached when
  // parsing failed: in {"a":[1,2 that is the second element, $.a[1].
  const Case cases[] = {
      {R"({"addresses":[{"street":"a"},{"street":"b"},{"street":3}]})",
       "Expected a string at $.addresses[2].street, found a number."},
      {R"({"age":"x"})", "Expected an integer at $.age, found a string."},
      {R"({"age":1.5})", "Expected an integer at $.age, found a number."},
      {R"({"age":null})", "Expected an integer at $.age, found null."},
      {R"({"level":300})", "Value 300 at $.level is out of range for System.Byte."},
      {R"({"level":-1})", "Value -1 at $.level is out of range for System.Byte."},
      {R"({"age":3000000000})", "Value 3000000000 at $.age is out of range for System.Int32."},
      {R"({"scores":{"a":"x"}})", "Expected an integer at $.scores.a, found a string."},
      {R"({"scores":{"two words":"x"}})", "Expected an integer at $.scores['two words'], found"},
      {R"({"scores":[]})", "Expected an object at $.scores, found an array."},
      {R"({"byId":{"x":"a"}})", "Key 'x' at $.byId.x is not a valid System.Int32."},
      {R"({"grade":"AB"})", "Expected a one-character string at $.grade, found a string."},
      {R"({"active":1})", "Expected a boolean at $.active, found a number."},
      {R"({"partner":{"partner":{"age":true}}})", "at $.partner.partner.age"},
      {R"({"pets":[{"name":1}]})", "Expected a string at $.pets[0].name"},
      {R"({"home":[]})", "Expected an object at $.home, found an array."},
      {R"({"spot":[1]})", "Invalid value at $.spot: A point is [x, y]."},
      {R"({"mood":"Happy"})", "Expected an enum number at $.mood, found a string."},
      {R"({"mood":"Nope"})",
       "Requested value 'Nope' was not found. At $.mood.",
       {.enumNames = true}},
      {R"([1])", "Expected an object at $, found an array."},
      {R"({"addresses":[{},{},{"street": }]})", "Malformed JSON at $.addresses[2].street: "},
      {R"({"name":"x",})", "Malformed JSON at $.name: "},
      {R"({"a":[1,2)", "Malformed JSON at $.a[1]: "},
      {"", "Malformed JSON at $: "},
  };
  // Each row is read as a Person, so a path follows that record's members and the element types of
  // its containers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Json::Deserialize<Person>(c.text, c.options);
      ADD_FAILURE() << "no error";
    } catch (const FormatException& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}

TEST_F(JsonTest, HostileInputIsRefusedWithoutCrashing) {
  std::string deep;
  // Builds 5000 partner objects inside one another. This must end in an exception and not exhaust
  // the stack by recursion.
  for (int i = 0; i < 5000; ++i) deep += R"({"partner":)";
  deep += "{}";
  for (int i = 0; i < 5000; ++i) deep += "}";
  EXPECT_THROW(Json::Deserialize<Person>(deep), FormatException);

  // A reference cycle cannot be written.
  auto person = std::make_shared<Person>();
  // The person now owns itself, so a writer that simply followed pointers would never finish.
  person->partner = person;
  EXPECT_THROW(Json::ToJson(person), Base::InvalidOperationException);
  // Breaks the cycle; otherwise the object would keep itself alive after the test and leak.
  person->partner = nullptr;

  // The bytes FF and FE never occur in UTF-8, so this string has no valid JSON form.
  Address address{"\xff\xfe", 1};
  EXPECT_THROW(Json::Serialize(address), FormatException);
}

// Parse reads every text exactly as nlohmann's parser does: the same values with the same number
// kinds (unsigned, signed, floating), the last of repeated keys, and the same refusals.
TEST(JsonParse, ReadsEveryTextAsNlohmannDoes) {
  // Unlike the nested records above, this depth has to be accepted, because nlohmann's parser
  // reads it.
  const std::string deep = std::string(3000, '[') + std::string(3000, ']');
  // The integers sit at the limits: 18446744073709551615 is the largest unsigned 64-bit value and
  // -9223372036854775808 the smallest signed one, and the next row goes one step beyond each,
  // where nlohmann switches to floating point. The text with a trailing zero byte is given its
  // length of 4, since building it from a plain C string would drop that byte; nlohmann treats the
  // zero as the end of input.
  const std::string texts[] = {
      R"({"b":[1,-2,3.5,-0.0,1e5,true,false,null],"a":{"z":"x","y":""}})",
      R"([0, -0, 0.0, -1, 18446744073709551615, -9223372036854775808])",
      R"([18446744073709551616, -9223372036854775809, 123456789012345678901234567890])",
      R"([4.9e-325, 2.2250738585072011e-308, 0.1, 1E-2])",
      R"({"k":1,"k":2,"j":{"k":3},"k":4})",
      R"({"x": "-0", "y":-0 })",
      R"(["a\u0000b", "\ud83d\ude00", "\/", "\u00e9", "\u00c9"])",
      "[\"\xc3\xa9\"]",
      "\xef\xbb\xbf{\"bom\":1}",
      std::string("[1]\0", 4),
      deep,
      " \t\r\n[]",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    const json expected = json::parse(text.begin(), text.end());
    const json parsed = Json::Parse(text);
    EXPECT_EQ(parsed, expected);
    // Comparing with == treats -0.0 and 0.0 as equal, while the dumped text tells them apart.
    EXPECT_EQ(parsed.dump(), expected.dump());
    // Number kinds, which == does not compare.
    std::vector<const json*> a{&parsed}, b{&expected};
    // Walks both trees in step, using explicit stacks so that the 3000 nested arrays need no
    // recursion. Children are pushed in the same order on both sides, so the two tops stay paired
    // as long as the trees have the same shape.
    while (!a.empty()) {
      const json* x = a.back();
      const json* y = b.back();
      a.pop_back();
      b.pop_back();
      ASSERT_EQ(x->type(), y->type());
      if (x->is_structured()) {
        for (const auto& item : x->items()) a.push_back(&item.value());
        for (const auto& item : y->items()) b.push_back(&item.value());
      }
    }
  }
}

TEST(JsonParse, RefusesWhatNlohmannRefuses) {
  const std::string texts[] = {"",          "  ",
                               "[1,]",      "{\"a\" 1}",
                               "1e400",     "[1 2]",
                               "01",        "\"\\ud800\"",
                               "\"\xff\"",  "tru",
                               "{} {}",     "\f[]",
                               "\"a\x01\"", std::string("[1\0]", 4)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // Confirms that nlohmann refuses the row as well, so the table cannot demand more strictness
    // than the parser it is compared with.
    EXPECT_THROW(json::parse(text.begin(), text.end()), json::exception);
    EXPECT_THROW(Json::Parse(text), FormatException);
  }
}

TEST_F(JsonTest, TypesWithoutConversionAreRefused) {
  // Neither registered nor given a converter, so both directions have nothing to work with and
  // must say so by throwing.
  struct Unknown {
    int x = 0;
  };
  EXPECT_THROW(Json::ToJson(Unknown{}), Base::NotSupportedException);
  EXPECT_THROW(Json::FromJson<Unknown>(json::object()), Base::NotSupportedException);
}

}  // namespace
}  // namespace JsonTest

// ---- a record with a stored form -----------------------------------------------------------

namespace JsonHooksTest {
namespace {

namespace Json = Base::Json;
using nlohmann::json;

// Keeps its numbers as text in the file; `items` is the working form.
struct Tally {
  // Fills only the working form; stored stays empty until BeforeWrite runs.
  static Tally Of(std::vector<int> items) {
    Tally tally;
    tally.items = std::move(items);
    return tally;
  }

  std::vector<int> items;
  std::string stored;
  // Counts the AfterRead calls, so a test can tell that the hook ran exactly once for a record.
  int reads = 0;

  // Rebuilds stored from items, with a semicolon after each number: {1, 2} gives "1;2;" and an
  // empty list gives an empty text. Clearing first keeps a second write from appending to the
  // result of the first.
  void BeforeWrite() {
    stored.clear();
    for (int item : items) stored += std::to_string(item) + ";";
  }
  void AfterRead() {
    ++reads;
    // Without a stored form, items stays as it was read, which is how a text that holds only items
    // still works.
    if (stored.empty()) return;
    items.clear();
    // Takes the piece before each semicolon: in "1;2;" they are found at 1 and 3, giving 1 and 2,
    // and the search from 4 finds none and ends the loop. Each number therefore needs its closing
    // semicolon, and std::stoi throws if a piece does not start with a number.
    for (std::size_t at = 0, end; (end = stored.find(';', at)) != std::string::npos; at = end + 1)
      items.push_back(std::stoi(stored.substr(at, end - at)));
  }
};

class Shelf {
 public:
  std::vector<Tally> byValue;
  std::shared_ptr<Tally> shared;
  std::string log;

  // Records the element count at the moment the hook runs, so the log shows whether byValue had
  // been filled by then.
  void AfterRead() { log = "shelf after " + std::to_string(byValue.size()) + " tallies"; }
};

class JsonHooksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    using namespace Base::Reflection;
    Registry& registry = Registry::Global();
    if (registry.FindModule("Funvale.Tests.JsonHooks") != nullptr) return;
    ModuleBuilder m = registry.AddModule({.fullName = "Funvale.Tests.JsonHooks"});
    // Attr applies to whatever was declared just before it: the hooks belong to the struct, and
    // NotWrittenAttribute to items alone. That attribute affects writing only.
    m.Struct<Tally>("JsonHooksTests.Tally")
        .Attr<Json::Hooks>(Json::Hooks::Of(&Tally::BeforeWrite, &Tally::AfterRead))
        .DefaultConstructor()
        .Field("items", &Tally::items)
        .Attr<Json::NotWrittenAttribute>()
        .Field("stored", &Tally::stored);
    // The null pointer means that nothing runs before writing. The class is named explicitly
    // because a null pointer gives nothing to deduce it from.
    m.Class<Shelf>("JsonHooksTests.Shelf")
        .Attr<Json::Hooks>(Json::Hooks::Of<Shelf>(nullptr, &Shelf::AfterRead))
        .DefaultConstructor()
        .Field("byValue", &Shelf::byValue)
        .Field("shared", &Shelf::shared);
  }
};

TEST_F(JsonHooksTest, WritingRunsTheHookFirstAndLeavesOutWhatIsNotWritten) {
  Shelf shelf;
  shelf.byValue = {Tally::Of({1, 2}), Tally::Of({})};
  shelf.shared = std::make_shared<Tally>(Tally::Of({7}));
  const json written = Json::ToJson(shelf);
  EXPECT_EQ(written, json::parse(R"({"byValue": [{"stored": "1;2;"}, {"stored": ""}],
                                     "shared": {"stored": "7;"}})"));
  // BeforeWrite runs on the shared record itself and not on a copy, so writing has a visible
  // effect on the caller's object.
  EXPECT_EQ(shelf.shared->stored, "7;") << "the hook changed the record it wrote";
  EXPECT_EQ(Json::ToJson(Tally::Of({3})), json::parse(R"({"stored": "3;"})"))
      << "a top-level record";
}

TEST_F(JsonHooksTest, ReadingRunsTheHookAfterTheMembersInnerRecordsFirst) {
  // The first tally has both forms, so its hook replaces the 5 with 1 and 2. The second has no
  // stored text and keeps its 5.
  const auto shelf = Json::FromJson<std::shared_ptr<Shelf>>(json::parse(
      R"({"byValue": [{"items": [5], "stored": "1;2;"}, {"items": [5]}],
          "shared": {"stored": "9;"}})"));
  ASSERT_TRUE(shelf);
  ASSERT_EQ(shelf->byValue.size(), 2u);
  EXPECT_EQ(shelf->byValue[0].items, (std::vector<int>{1, 2})) << "the stored form wins";
  EXPECT_EQ(shelf->byValue[1].items, (std::vector<int>{5})) << "an unwritten member is still read";
  EXPECT_EQ(shelf->byValue[0].reads, 1);
  ASSERT_TRUE(shelf->shared);
  EXPECT_EQ(shelf->shared->items, (std::vector<int>{9}));
  EXPECT_EQ(shelf->log, "shelf after 2 tallies");

  // Populate works on an object the caller already owns, a separate route from FromJson that must
  // also end with the hook.
  Tally existing;
  Json::Populate(Base::Reflection::ObjectRef::Of(&existing), json::parse(R"({"stored": "4;"})"));
  EXPECT_EQ(existing.items, (std::vector<int>{4})) << "filling in place runs it too";
}

}  // namespace
}  // namespace JsonHooksTest
