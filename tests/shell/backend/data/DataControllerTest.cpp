/*
 * Exercises the data controllers on real files in the test's temporary folder: what stays in
 * memory, what reaches the disk and when. Make binds a controller to a named file and counts its
 * Flushed events in a counter shared by the fixture. Making a second controller on the same name
 * reads the file as a new start would. The data types have to be in the global registry before a
 * controller loads them, which SetUp takes care of.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "platform/testing/EngineTest.h"
#include "shell/ShellTypes.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/backend/data/LevelDataController.h"
#include "shell/backend/data/LevelDataTypes.h"
#include "shell/backend/data/LeveledDataController.h"

namespace Velmoor::Rarerar::Data::Testing {
namespace {

using nlohmann::json;

struct StarLevel : LevelDataBase {
  std::int32_t Stars = 0;
};

// The default name "fresh" lets a test tell newly made data from data read out of a file or sent
// by the server.
struct Progress {
  std::string Name = "fresh";
  std::int32_t Coins = 0;
};

struct Picture {
  std::string Colour;
};

// Adds a field of its own beside the keyed entries, so the tests can see that it is kept when
// entries come and go.
struct Colouring : LevelListDataContainer<Picture, std::string> {
  std::string LastPicture;
};

void RegisterTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  Velmoor::RegisterShellTypes(registry);
  // Only the test module is guarded, because adding it belongs to the first SetUp in the process.
  // The shell types come before it, since the module refers to their assembly and StarLevel to
  // their base class.
  if (registry.FindModule("Tests.Data") != nullptr) return;
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "Tests.Data", .references = {"App_Assembly"}});
  m.Class<StarLevel>("Tests.Data.StarLevel")
      .Base<LevelDataBase>()
      .DefaultConstructor()
      .Field("Stars", &StarLevel::Stars);
  m.Class<Progress>("Tests.Data.Progress")
      .DefaultConstructor()
      .Field("Name", &Progress::Name)
      .Field("Coins", &Progress::Coins);
  m.Class<Picture>("Tests.Data.Picture").DefaultConstructor().Field("Colour", &Picture::Colour);
  RegisterLevelDataTypes<StarLevel>(m);
  RegisterLevelListDataTypes<Picture, std::string>(m);
  RegisterLeveledContainer<Colouring, Picture, std::string>(m, "Tests.Data.Colouring")
      .Field("LastPicture", &Colouring::LastPicture);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DataControllerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTypes();
  }

  template <class C>
  std::shared_ptr<C> Make(const std::string& name) {
    auto controller = std::make_shared<C>();
    controller->Initialize((TempFolder() / name).string(),
                           std::make_shared<Quarn::Serialization::JsonSerializer>());
    // The count starts after loading, so it covers only later writes. It is shared: a second Make
    // sets it back to 0, and an earlier controller that is still alive goes on adding to it.
    flushes = 0;
    controller->Flushed().Subscribe([this] { ++flushes; });
    return controller;
  }

  int flushes = 0;
};

TEST_F(DataControllerTest, ALevelFileRoundTripsAndAMissingLevelIsAddedInMemoryOnly) {
  auto levels = Make<LevelDataController<StarLevel>>("levels.json");
  const std::filesystem::path file = TempFolder() / "levels.json";
  // Asking for an unknown level adds a record with default values to the cache. The missing file
  // afterwards shows that reading alone writes nothing.
  std::shared_ptr<StarLevel> seven = levels->Get(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_FALSE(seven->Complited);
  EXPECT_EQ(seven->LevelStartCount, 0u);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(levels->Levels().size(), 1u);

  levels->FlushBuffers();
  EXPECT_EQ(flushes, 1);
  // Both sides are parsed before they are compared, so the order of the keys and the spacing in
  // the file do not matter.
  EXPECT_EQ(json::parse(ReadFile(file)),
            json::parse(R"({"Rows":[{"LevelId":7,"Data":{"Stars":0,"Complited":false,)"
                        R"("LevelStartCount":0,"LevelSeen":false}}]})"));

  // Get hands out the cached record itself, so these changes need no call to set them. The save
  // made for level 8 below writes the whole cache and takes level 7's three stars along.
  seven->Stars = 3;
  seven->Complited = true;
  levels->GetLevelDataAndSave(8, [](const std::shared_ptr<StarLevel>& l) { ++l->LevelStartCount; });
  EXPECT_EQ(flushes, 2);
  // Through the records' common base, as a content asks: a missing level is added the same way.
  ILevelDataBaseController& records = *levels;
  EXPECT_FALSE(records.GetLevelDataBase(9)->LevelSeen);
  EXPECT_EQ(records.GetLevelDataBase(7), seven);
  // Levels 7, 8 and 9 are cached now, but 9 was added after the last flush and is not in the file.
  EXPECT_EQ(levels->Levels().size(), 3u);
  EXPECT_TRUE(records.HasStartedLevels());
  // This controller knows only what the file holds, so finding 3 stars on level 7 proves they were
  // saved together with level 8.
  auto again = Make<LevelDataController<StarLevel>>("levels.json");
  EXPECT_EQ(again->Get(7)->Stars, 3);
  ASSERT_EQ(again->GetCompetedLevels().size(), 1u);
  EXPECT_EQ(again->GetCompetedLevels()[0].LevelId, 7);
  EXPECT_TRUE(again->HasStartedLevels());
}

TEST_F(DataControllerTest, TheFirstOfTwoRowsIsReadAndChanged) {
  // The stream is a temporary that closes at the end of the statement, so the text is fully on
  // disk before the controller opens the file.
  std::ofstream(TempFolder() / "twice.json")
      << R"({"Rows":[{"LevelId":1,"Data":{"Stars":1}},{"LevelId":1,"Data":{"Stars":2}},)"
         R"({"LevelId":2,"Data":null}]})";
  auto levels = Make<LevelDataController<StarLevel>>("twice.json");
  EXPECT_EQ(levels->Get(1)->Stars, 1);
  // Level 1 has two rows, with 1 and 2 stars. The change to 5 goes to the first, which Get finds,
  // and the second keeps its 2.
  levels->Get(1)->Stars = 5;
  EXPECT_EQ(levels->Levels()[1].Data->Stars, 2);
  // A row without data counts as neither completed nor started.
  EXPECT_EQ(levels->Get(2), nullptr);
  EXPECT_TRUE(levels->GetCompetedLevels().empty());
  EXPECT_FALSE(levels->HasStartedLevels());
}

TEST_F(DataControllerTest, SerializeIsNoneWithoutAFileAndDeserializeWritesAtOnce) {
  auto progress = Make<ContentDataController<Progress>>("progress.json");
  EXPECT_FALSE(progress->HasSavedData());
  progress->Data()->Coins = 4;
  // The old text must be replaced by none: Serialize goes by the saved file, and the 4 coins are
  // so far only in memory.
  std::optional<std::string> text = "stale";
  progress->Serialize(text);
  EXPECT_EQ(text, std::nullopt);

  progress->FlushBuffers();
  progress->Serialize(text);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(json::parse(*text), (json{{"Name", "fresh"}, {"Coins", 4}}));

  progress->Deserialize(R"({"Name":"server","Coins":9})");
  // One write came from FlushBuffers and the second from Deserialize itself, with no flush in
  // between.
  EXPECT_EQ(flushes, 2);
  EXPECT_EQ(progress->Data()->Name, "server");
  EXPECT_EQ(json::parse(ReadFile(TempFolder() / "progress.json"))["Coins"], 9);

  // Unreadable text, or text without data: nothing changes, the caller hears of it.
  for (const char* bad : {"<html>", "null", R"({"Coins":"many"})"}) {
    EXPECT_ANY_THROW(progress->Deserialize(bad)) << bad;
    EXPECT_EQ(progress->Data()->Coins, 9) << bad;
  }
  // The count still being 2 shows that the failed attempts wrote nothing.
  EXPECT_EQ(flushes, 2);
  EXPECT_EQ(json::parse(ReadFile(TempFolder() / "progress.json"))["Name"], "server");
}

TEST_F(DataControllerTest, AMalformedFileIsKeptAsideAndTheControllerStartsFresh) {
  const std::filesystem::path file = TempFolder() / "broken.json";
  // The text breaks off before the value of Coins, so it cannot be parsed although the name in it
  // is readable.
  std::ofstream(file) << R"({"Name":"kept","Coins":)";
  auto progress = Make<ContentDataController<Progress>>("broken.json");
  EXPECT_EQ(progress->Data()->Name, "fresh");
  EXPECT_EQ(CountLog("Error create from file " + file.string()), 1);
  EXPECT_EQ(ReadFile(file.string() + ".corrupt"), R"({"Name":"kept","Coins":)");

  // The fresh data takes over the original file name. The copy set aside must not change with it,
  // as it holds the only record of the old text.
  progress->FlushBuffers();
  EXPECT_EQ(json::parse(ReadFile(file))["Name"], "fresh");
  EXPECT_EQ(ReadFile(file.string() + ".corrupt"), R"({"Name":"kept","Coins":)");
  // The write goes through a temporary file: nothing but the save and the kept copy remain.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(TempFolder()))
    ++files;
  EXPECT_EQ(files, 2);
}

TEST_F(DataControllerTest, ClearDeletesTheFileAndAReloadDropsUnflushedChanges) {
  auto progress = Make<ContentDataController<Progress>>("clear.json");
  progress->Data()->Coins = 2;
  progress->FlushBuffers();
  progress->Data()->Coins = 7;
  // The reload goes back to the file's 2 coins and drops the 7 that were never flushed. Data() is
  // asked again afterwards, not held across the reload.
  progress->LoadDataToCache();
  EXPECT_EQ(progress->Data()->Coins, 2);

  progress->Clear();
  EXPECT_FALSE(progress->HasSavedData());
  EXPECT_EQ(progress->Data()->Coins, 0);
  // Clear puts the default values in the cache without raising Flushed, so the file stays away
  // until the next flush writes those defaults.
  EXPECT_EQ(flushes, 1);
  progress->FlushBuffers();
  EXPECT_EQ(flushes, 2);
  EXPECT_EQ(json::parse(ReadFile(TempFolder() / "clear.json")),
            (json{{"Name", "fresh"}, {"Coins", 0}}));
}

TEST_F(DataControllerTest, LeveledEntriesByKey) {
  std::ofstream(TempFolder() / "colouring.json")
      << R"({"LastPicture":"cat","LevelsData":[{"Data":{"Colour":"red"},"Index":"cat"}]})";
  auto colouring = Make<LeveledDataController<Colouring, Picture, std::string>>("colouring.json");
  EXPECT_EQ(colouring->Data()->LastPicture, "cat");
  EXPECT_EQ(colouring->Get("cat")->Colour, "red");
  // An unknown key is added with default data, as a level is, which makes two entries out of the
  // one in the file.
  EXPECT_EQ(colouring->Get("dog")->Colour, "");
  EXPECT_EQ(colouring->Data()->LevelsData.size(), 2u);

  // Setting null has two outcomes: on "cat", which has an entry, it removes it; on "owl", which
  // has none, it adds a row whose data is null, and Get then returns null for it.
  colouring->Set("cat", nullptr);  // removes the entry
  EXPECT_EQ(colouring->Data()->LevelsData.size(), 1u);
  colouring->Set("owl", nullptr);  // appends one without data
  EXPECT_EQ(colouring->Get("owl"), nullptr);
  colouring->FlushBuffers();
  // Entries keep the order in which they were added, dog before owl. LastPicture still says "cat",
  // since removing an entry does not touch the container's other fields.
  EXPECT_EQ(json::parse(ReadFile(TempFolder() / "colouring.json")),
            json::parse(R"({"LevelsData":[{"Data":{"Colour":""},"Index":"dog"},)"
                        R"({"Data":null,"Index":"owl"}],"LastPicture":"cat"})"));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Data::Testing
