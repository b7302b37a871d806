/*
 * Saves a small object graph through the JSON and binary serializers and checks what comes back,
 * what the file holds and what is logged. Both work through ISerializer, whose Serialize and
 * Deserialize carry a text and a bytes slot, with each serializer filling just one of them.
 * MakeFarm supplies the graph, and Write plants damaged files by hand. The serializers part ways
 * on a damaged file: both move it to a ".corrupt" name, but JSON logs an error and returns the
 * default, while binary throws.
 */
#include "framework/storage/serialization/BinarySerializer.h"
#include "framework/storage/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "base/File.h"
#include "tests/framework/storage/StorageTestSupport.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {
namespace {

namespace fs = std::filesystem;
using Serialization::BinarySerializer;
using Serialization::ISerializer;
using Serialization::JsonSerializer;
using FarmPtr = std::shared_ptr<Farm>;

class FileSerializersTest : public StorageTest {
 protected:
  std::string Path(const std::string& name) const { return (TempFolder() / name).string(); }
  static std::string Read(const std::string& file) { return Base::File::ReadAllText(file).value(); }
  // Binary mode keeps the bytes as given on every platform. The stream is a temporary, so the file
  // is flushed and closed when the statement ends and can be read at once.
  static void Write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // Covers the pointer cases that matter: derived classes behind base pointers, an object of
  // exactly the base class, a null list element, and one dog reachable from both Keeper and ByPen.
  static FarmPtr MakeFarm() {
    auto farm = std::make_shared<Farm>();
    auto dog = std::make_shared<Dog>();
    dog->Name = "Rex";
    dog->Tricks = 3;
    auto cat = std::make_shared<Cat>();
    cat->Name = "Tom";
    cat->Indoor = true;
    auto plain = std::make_shared<Animal>();
    plain->Name = "Cow";
    farm->Keeper = dog;
    farm->Animals = {cat, plain, nullptr};
    farm->ByPen = {{"north", dog}};
    farm->Level = 4;
    farm->Paint = Platform::Color(1.0f, 0.5f, 0.25f, 1.0f);
    farm->Gate = Platform::Vector2(2.5f, -1.0f);
    return farm;
  }
};

TEST_F(FileSerializersTest, AMissingFileGivesTheDefaultAndCreatesNothing) {
  JsonSerializer json;
  BinarySerializer binary;
  // The casts give both addresses one common type, which the braced list needs for its element
  // type to be deduced.
  for (ISerializer* serializer :
       {static_cast<ISerializer*>(&json), static_cast<ISerializer*>(&binary)}) {
    // The default follows the requested type: null for a pointer, 0 for an integer. Neither
    // reading nor clearing a missing file creates it or logs an error.
    EXPECT_EQ(serializer->CreateFromFile<FarmPtr>(Path("none.json")), nullptr);
    EXPECT_EQ(serializer->CreateFromFile<std::int32_t>(Path("none.json")), 0);
    serializer->Clear(Path("none.json"));
    EXPECT_FALSE(fs::exists(Path("none.json")));
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(FileSerializersTest, DerivedClassesInBaseMembersAreNamedAndReadBack) {
  JsonSerializer serializer;
  const std::string file = Path("farm.json");
  serializer.Save(file, MakeFarm());
  const std::string text = Read(file);
  EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
  // The type name is written first in the object, and only where the actual class differs from the
  // declared one. The Cow is a plain Animal and gets none.
  EXPECT_NE(text.find(R"("Keeper":{"$type":"Quarn.Tests.Storage.Dog, Quarn.Tests.Storage")"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"({"$type":"Quarn.Tests.Storage.Cat, Quarn.Tests.Storage")"),
            std::string::npos);
  EXPECT_NE(text.find(R"({"Name":"Cow"})"), std::string::npos) << "the declared class: no name";

  const FarmPtr farm = serializer.CreateFromFile<FarmPtr>(file);
  ASSERT_NE(farm, nullptr);
  const auto* keeper = dynamic_cast<const Dog*>(farm->Keeper.get());
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->Tricks, 3);
  ASSERT_EQ(farm->Animals.size(), 3u);
  ASSERT_NE(dynamic_cast<const Cat*>(farm->Animals[0].get()), nullptr);
  EXPECT_TRUE(dynamic_cast<const Cat*>(farm->Animals[0].get())->Indoor);
  // typeid compares the exact class; a dynamic_cast to Animal would succeed for a Dog or Cat as
  // well.
  EXPECT_EQ(typeid(*farm->Animals[1]), typeid(Animal));
  EXPECT_EQ(farm->Animals[2], nullptr);
  EXPECT_NE(dynamic_cast<const Dog*>(farm->ByPen.at("north").get()), nullptr);
  EXPECT_EQ(farm->Level, 4);
  EXPECT_EQ(farm->Paint, Platform::Color(1.0f, 0.5f, 0.25f, 1.0f));
  EXPECT_EQ(farm->Gate, Platform::Vector2(2.5f, -1.0f));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(FileSerializersTest, AnUnreadableSaveIsKeptAsideAndGivesTheDefault) {
  JsonSerializer serializer;
  // The cases run from broken syntax to a type name that is well formed but cannot be used where
  // it stands, such as Dog for the integer Level. All of them must end the same way.
  const struct {
    const char* text;
  } cases[] = {
      {R"({"Level": 4, "Keeper": {"Na)"},                                   // truncated
      {R"({"Level": "four"})"},                                             // does not fit the type
      {R"({"Keeper": {"$type": "Quarn.Storage.StorageService, Quarn"}})"},  // not an Animal
      {R"({"Keeper": {"$type": "Nowhere.Evil, Evil"}})"},                   // not registered
      {R"({"Keeper": {"$type": 5}})"},
      {R"({"Level": {"$type": "Quarn.Tests.Storage.Dog, Quarn.Tests.Storage"}})"},
  };
  const std::string file = Path("save.json");
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The log is emptied for each case so that the counts of 1 below refer to this case alone.
    ClearLog();
    Write(file, c.text);
    EXPECT_EQ(serializer.CreateFromFile<FarmPtr>(file), nullptr);
    EXPECT_EQ(CountLog("Error create from file " + file + " ", Platform::LogType::Error), 1);
    // The empty text matches any message, so this rules out a second error of another kind.
    EXPECT_EQ(CountLog("", Platform::LogType::Error), 1);
    // Earlier copies are never overwritten: the first becomes "save.json.corrupt", the next
    // "save.json.1.corrupt", then "save.json.2.corrupt".
    const std::string kept =
        n == 0 ? file + ".corrupt" : file + "." + std::to_string(n) + ".corrupt";
    ++n;
    EXPECT_EQ(Read(kept), c.text);
    EXPECT_FALSE(fs::exists(file));
    // Reading moved the damaged file away, so this save creates a new one and must leave the copy
    // alone. The save of the last round is also what the final check reads.
    serializer.Save(file, MakeFarm());
    EXPECT_EQ(Read(kept), c.text);
  }
  EXPECT_EQ(serializer.CreateFromFile<FarmPtr>(file)->Level, 4);
}

TEST_F(FileSerializersTest, TextFormsTravelAndFailLoudly) {
  JsonSerializer serializer;
  ISerializer::Text text;
  // Starts with a value to show that the JSON serializer empties the slot it does not use.
  ISerializer::Bytes bytes = std::vector<std::uint8_t>{1};
  serializer.Serialize(MakeFarm(), text, bytes);
  ASSERT_TRUE(text.has_value());
  EXPECT_FALSE(bytes.has_value());
  const FarmPtr copy = serializer.Deserialize<FarmPtr>(text, std::nullopt);
  EXPECT_EQ(copy->Gate, Platform::Vector2(2.5f, -1.0f));
  EXPECT_NE(dynamic_cast<const Dog*>(copy->Keeper.get()), nullptr);
  // With text there is no file to set aside, so bad input throws instead of giving a default.
  // Missing text is a different error from malformed text.
  EXPECT_THROW(serializer.Deserialize<FarmPtr>(std::string(R"({"Keeper": {"$type": "X, Y"}})"),
                                               std::nullopt),
               Base::FormatException);
  EXPECT_THROW(serializer.Deserialize<FarmPtr>(std::string("{"), std::nullopt),
               Base::FormatException);
  EXPECT_THROW(serializer.Deserialize<FarmPtr>(std::nullopt, std::nullopt),
               Base::ArgumentNullException);
}

TEST_F(FileSerializersTest, BinaryFilesRoundTripAndKeepDamagedOnes) {
  BinarySerializer serializer;
  const std::string file = Path("farm.bin");
  serializer.Save(file, MakeFarm());
  const FarmPtr farm = serializer.CreateFromFile<FarmPtr>(file);
  ASSERT_NE(dynamic_cast<const Dog*>(farm->Keeper.get()), nullptr);
  EXPECT_EQ(farm->Paint, Platform::Color(1.0f, 0.5f, 0.25f, 1.0f));

  // The counterpart of the JSON case: the binary serializer has to clear this stale text and fill
  // only the bytes.
  ISerializer::Text text = std::string("stale");
  ISerializer::Bytes bytes;
  serializer.Serialize(MakeFarm(), text, bytes);
  EXPECT_FALSE(text.has_value());
  EXPECT_EQ(serializer.Deserialize<FarmPtr>(std::nullopt, bytes)->Level, 4);

  // The hexadecimal escape ends at "g", which is no hexadecimal digit, so the file starts with the
  // bytes FF and 01 followed by the word.
  Write(file, "\xff\x01garbage");
  EXPECT_THROW(serializer.CreateFromFile<FarmPtr>(file), Base::FormatException);
  EXPECT_TRUE(fs::exists(file + ".corrupt"));
  EXPECT_FALSE(fs::exists(file));
  // Clear deletes the file under the exact name it is given, here the copy that was set aside.
  serializer.Clear(file + ".corrupt");
  EXPECT_FALSE(fs::exists(file + ".corrupt"));
}

}  // namespace
}  // namespace Quarn::StorageTests
