// The edition's progress store: records made on first read and kept in memory until a flush, one
// record object per level, the completed and started queries, the stored form, and a corrupt
// file set aside rather than overwritten unread.

#include "edition/core/data/MarwenLevelDataController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/storage/serialization/JsonSerializer.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

// Works on a real file in the temporary folder, so what a test reads back has been through the
// serializer and the disk.
class MarwenLevelDataControllerTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  std::filesystem::path File() const { return TempFolder() / "marwen.json"; }
  // Each call makes a new store over the same file, which is how a restart is played out. The
  // handler holds the fixture by plain pointer and adds to one counter for all stores opened in
  // the test.
  std::shared_ptr<MarwenLevelDataController> Open() {
    auto store = std::make_shared<MarwenLevelDataController>();
    store->Initialize(File().string(), std::make_shared<Quarn::Serialization::JsonSerializer>());
    store->Flushed().Subscribe([this] { ++flushes; });
    return store;
  }
  // Reads the raw bytes without going through the store. A missing file gives an empty string.
  std::string Stored() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int flushes = 0;
};

TEST_F(MarwenLevelDataControllerTest, AnUnknownLevelIsMadeInMemoryAndWrittenOnlyByAFlush) {
  auto store = Open();
  const std::shared_ptr<MarwenLevelData> record = (*store)["numbers_1"];
  ASSERT_TRUE(record);
  EXPECT_EQ(record->LevelId, "numbers_1");
  EXPECT_FALSE(record->Complited);
  EXPECT_FALSE(record->LevelSeen);
  EXPECT_EQ(record->LevelStartCount, 0u);
  EXPECT_EQ(record->ActivitiesCompleted, 0);
  EXPECT_EQ((*store)["numbers_1"], record) << "the same record object";
  // This read makes a record of its own for "Numbers_1". It is the second entry, which is why
  // three are stored below and "numbers_2" sits at index 2.
  EXPECT_NE((*store)["Numbers_1"], record) << "ids are case-sensitive";
  // Three reads and a new record have not touched the disk yet.
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(flushes, 0);

  // Changed through the shared pointer only, with no call to the store. The flush below must still
  // write these values, since the store holds the same object.
  record->LevelSeen = true;
  record->LevelStartCount = 2;
  // The callback edits the record, then the store flushes once. That one flush writes all the
  // records in memory, not just the one edited.
  store->GetLevelDataAndSave("numbers_2", [](MarwenLevelData& level) {
    level.Complited = true;
    level.ActivitiesCompleted = 3;
  });
  EXPECT_EQ(flushes, 1);
  const auto stored = nlohmann::json::parse(Stored());
  ASSERT_EQ(stored["LevelsData"].size(), 3u) << Stored();
  EXPECT_EQ(stored["LevelsData"][0]["Index"], "numbers_1");
  EXPECT_EQ(stored["LevelsData"][0]["Data"]["LevelStartCount"], 2);
  EXPECT_EQ(stored["LevelsData"][0]["Data"]["LevelSeen"], true);
  EXPECT_EQ(stored["LevelsData"][2]["Index"], "numbers_2");
  EXPECT_EQ(stored["LevelsData"][2]["Data"]["Complited"], true);
  EXPECT_EQ(stored["LevelsData"][2]["Data"]["LevelId"], "numbers_2");
  EXPECT_EQ(stored["LevelsData"][2]["Data"]["ActivitiesCompleted"], 3);

  // A second store has nothing in memory, so these values can only come from the file.
  auto again = Open();
  EXPECT_EQ((*again)["numbers_2"]->ActivitiesCompleted, 3);
  EXPECT_EQ((*again)["numbers_1"]->LevelStartCount, 2u);
}

TEST_F(MarwenLevelDataControllerTest, CompletedAndStartedLevelsInStoredOrder) {
  auto store = Open();
  EXPECT_TRUE(store->GetCompetedLevels().empty());
  // Reading an id adds its entry, so the stored order becomes c, b, a. The completed list below
  // must give c before a, which an alphabetical sort would not.
  EXPECT_FALSE(store->HasStartedLevels());
  (*store)["c"]->Complited = true;
  (*store)["b"]->LevelSeen = true;
  (*store)["a"]->Complited = true;
  EXPECT_FALSE(store->HasStartedLevels()) << "seen is not started";
  (*store)["b"]->LevelStartCount = 1;
  EXPECT_TRUE(store->HasStartedLevels());
  const auto completed = store->GetCompetedLevels();
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_EQ(completed[0].Index, "c");
  EXPECT_EQ(completed[1].Index, "a");
  // The indexer's write replaces the record of an entry in its place.
  auto replaced = std::make_shared<MarwenLevelData>();
  // The new record has Complited unset, so c drops out of the completed levels and their number
  // goes from two to one.
  replaced->LevelId = "c";
  store->Set("c", replaced);
  EXPECT_EQ((*store)["c"], replaced);
  EXPECT_EQ(store->GetCompetedLevels().size(), 1u);
  EXPECT_EQ(store->GetLevelDataBase("a")->Complited, true);
}

TEST_F(MarwenLevelDataControllerTest,
       ACorruptFileIsSetAsideAndAStoredEntryWithoutARecordReadsAsNew) {
  struct Case {
    const char* what;
    const char* text;
    bool setAside;
  };
  const std::vector<Case> cases = {
      {"torn", R"({"LevelsData": [{"Data": {"Complited": tr)", true},
      {"not JSON", "garbage", true},
      {"an entry without its record", R"({"LevelsData": [{"Index": "x"}]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is shared by the cases, so a copy left by the previous one would make the check
    // below pass or fail wrongly.
    std::filesystem::remove(TempFolder() / "marwen.json.corrupt");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // Open reads it. It also replaces what the previous case flushed.
    std::ofstream(File(), std::ios::binary) << c.text;
    auto store = Open();
    // In the last case the file parses and has an entry for "x" with no record, so the read must
    // supply a new one. In the other two the store starts empty and "x" is made from nothing.
    const auto record = (*store)["x"];
    ASSERT_TRUE(record);
    EXPECT_EQ(record->LevelId, "x");
    EXPECT_FALSE(record->Complited);
    EXPECT_EQ(std::filesystem::exists(TempFolder() / "marwen.json.corrupt"), c.setAside);
    // Flushed before the copy is compared, to show that writing the new file leaves the bytes set
    // aside as they were.
    store->FlushBuffers();
    if (c.setAside) {
      std::ifstream kept(TempFolder() / "marwen.json.corrupt", std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text) << "kept unread";
    }
    // One entry in each case. For the last one this also shows that the new record filled the
    // existing entry instead of adding a second "x".
    EXPECT_EQ(nlohmann::json::parse(Stored())["LevelsData"].size(), 1u);
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
