// The location save: its file form ("$type" tags only where a record's kind differs from its
// place's, null lists, vectors), the reader (an unreadable file kept aside, never read again),
// the background writer (one write at a time, only the newest waiting request writes, the
// level-start copy from the same bytes) and the server copy.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "base/Json.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "games/safari/flow/SafariSave.h"
#include "games/safari/kit/ComponentData.h"
#include "games/safari/world/CargoData.h"
#include "games/safari/world/LocationData.h"
#include "tests/games/safari/flow/FlowFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

// Turns a sample state into text and back, sends it through real files, and pins down how the
// background writer orders its requests. One sample state feeds the tests of the text form, the
// reader and the server copy, while the writer tests use tiny states that differ in their level,
// so the text on disk tells which request was written. A gate in place of the file function holds
// the first write open while more requests arrive. The writer tests keep stepping frames until the
// writer is idle and then look at its counts.
constexpr const char* kModule = ", Safari_Game_Assembly";

// Binary mode keeps the bytes as they are on disk, so texts can be compared exactly. A file that
// can't be opened reads as an empty string.
std::string ReadSaveFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before the
// next line reads the file.
void WriteSaveFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The tests rely on positions in this record: object 0 is the train and object 1 the plain rock,
// and in the train component 0 is the plain one and component 1 the slot. Two calls must give
// equal text, since the server test compares a fresh sample with the saved one.
std::shared_ptr<SafariStateData> SampleState() {
  auto data = std::make_shared<SafariStateData>();
  data->StateGUID = "state-1";
  data->DifficultySetIndex = "0";
  data->CompletedLevels = std::vector<std::optional<std::string>>{"0_0"};
  // A null, a guid and an empty string stand side by side because the save must keep all three
  // apart.
  data->ReceivedCandies = std::vector<std::optional<std::string>>{std::nullopt, "apple", ""};
  data->CandiesCount = 2;
  data->CandyRewardLevel = 1;
  data->Level = "0_1";
  data->LocationData = std::make_shared<LocationData>();
  auto train = std::make_shared<TrainControllerData>();
  train->GUID = "train";
  train->Position = {1.5f, -2.0f};
  train->ColorIndex = 3;
  auto slot = std::make_shared<SlotContainerData>();
  slot->Type = "SlotContainer";
  // This component has exactly the kind its list is declared with, so it is the one that must stay
  // without a tag, next to the slot that needs one.
  auto drag = std::make_shared<SafariObjectComponentData>();
  drag->Type = "DragRigidbody2D";
  drag->enabled = true;
  train->Components = std::vector<std::shared_ptr<SafariObjectComponentData>>{drag, slot};
  auto plain = std::make_shared<SafariObjectData>();
  plain->GUID = "rock";
  data->LocationData->Objects = std::vector<std::shared_ptr<SafariObjectData>>{train, plain};
  data->LocationData->DestroyedObjectGuids = std::vector<std::string>{"tree"};
  return data;
}

class SafariSaveTest : public FlowTest {
 protected:
  std::string Path(const char* name) const { return (TempFolder() / name).string(); }
};

TEST_F(SafariSaveTest, TypeTagsNameOnlyKindsThatDifferFromTheirPlace) {
  const std::string text = SafariSaveFile::ToText(*SampleState());
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // The tag is the object's first member.
  EXPECT_NE(text.find(std::string("{\"$type\":\"Velmoor.App.Controllers.Safari.TrainControllerData") +
                      kModule + "\""),
            std::string::npos);
  EXPECT_NE(text.find(std::string("{\"$type\":\"Velmoor.App.Data.Serialization.SlotContainerData") +
                      kModule + "\""),
            std::string::npos);
  const nlohmann::json tree = nlohmann::json::parse(text);
  EXPECT_FALSE(tree.contains("$type"));
  EXPECT_FALSE(tree["LocationData"].contains("$type"));
  const nlohmann::json& objects = tree["LocationData"]["Objects"];
  EXPECT_FALSE(objects[1].contains("$type"));
  EXPECT_FALSE(objects[0]["Components"][0].contains("$type"));
  // An empty slot: no cargo and the base lists as null.
  const nlohmann::json& slot = objects[0]["Components"][1];
  EXPECT_TRUE(slot["currentCargo"].is_null());
  EXPECT_TRUE(slot["cargoThisFrame"].is_null());
  EXPECT_TRUE(slot["cargoLastFrame"].is_null());
  EXPECT_TRUE(slot["currentValidCargo"].is_null());
  // 1.5 and -2.0 are exact as floats, so they equal the doubles here; a value such as 0.1 would
  // not.
  EXPECT_EQ(objects[0]["Position"], (nlohmann::json{{"x", 1.5}, {"y", -2.0}}));
  EXPECT_TRUE(tree["ReceivedCandies"][0].is_null());
}

TEST_F(SafariSaveTest, CargoIsTaggedWithItsOwnFullName) {
  auto data = SampleState();
  auto cargo = std::make_shared<CargoData>();
  cargo->Type = "Cargo";
  (*data->LocationData->Objects)[1]->Components =
      std::vector<std::shared_ptr<SafariObjectComponentData>>{cargo};
  const std::string text = SafariSaveFile::ToText(*data);
  // Cargo's tag has a different namespace from the slot's tag, though both records come from the
  // same module.
  EXPECT_NE(text.find(std::string("\"$type\":\"Velmoor.Lib.Serialization.Data.CargoData") + kModule),
            std::string::npos);
}

TEST_F(SafariSaveTest, TheRecordReadsBackWithItsKinds) {
  const auto back = SafariSaveFile::FromText(SafariSaveFile::ToText(*SampleState()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->StateGUID, "state-1");
  EXPECT_EQ(back->Level, "0_1");
  EXPECT_EQ(back->CandyRewardLevel, 1);
  EXPECT_EQ(back->ReceivedCandies,
            (std::vector<std::optional<std::string>>{std::nullopt, "apple", ""}));
  ASSERT_TRUE(back->LocationData && back->LocationData->Objects);
  // The cast succeeds only if the reader built the record from its tag; a plain SafariObjectData
  // would give null here.
  const auto train = std::dynamic_pointer_cast<TrainControllerData>((*back->LocationData->Objects)[0]);
  ASSERT_TRUE(train);
  EXPECT_EQ(train->ColorIndex, 3);
  ASSERT_TRUE(train->Components);
  EXPECT_TRUE(std::dynamic_pointer_cast<SlotContainerData>((*train->Components)[1]));
  EXPECT_EQ(back->LocationData->DestroyedObjectGuids, std::vector<std::string>{"tree"});
}

TEST_F(SafariSaveTest, AVectorWithoutItsYReadsZero) {
  // The text also leaves out most other members of the state, and the reader accepts that as well.
  const auto back = SafariSaveFile::FromText(
      R"({"LocationData":{"Objects":[{"GUID":"a","Position":{"x":4}}]}})");
  ASSERT_TRUE(back && back->LocationData && back->LocationData->Objects);
  EXPECT_FLOAT_EQ((*back->LocationData->Objects)[0]->Position.x, 4.0f);
  EXPECT_FLOAT_EQ((*back->LocationData->Objects)[0]->Position.y, 0.0f);
}

TEST_F(SafariSaveTest, ANumberThatIsNotFiniteIsSavedAsZeroSoTheSaveReadsBack) {
  auto data = SampleState();
  (*data->LocationData->Objects)[1]->Rotation = {270.0f, std::nanf(""), 0.0f};
  // JSON has no form for NaN, so the replacement has to run before ToText. It changes the record
  // in place and returns how many numbers it replaced, here the y alone; the 270 beside it stays.
  EXPECT_EQ(SafariSaveFile::ReplaceNonFinite(*data), 1);
  const auto back = SafariSaveFile::FromText(SafariSaveFile::ToText(*data));
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ((*back->LocationData->Objects)[1]->Rotation.x, 270.0f);
  EXPECT_FLOAT_EQ((*back->LocationData->Objects)[1]->Rotation.y, 0.0f);
  EXPECT_EQ(CountLog("numbers that are not finite", Platform::LogType::Warning), 1);
}

TEST_F(SafariSaveTest, AnUnreadableSaveIsKeptAsideAndReadsAsNone) {
  // Three ways to be unreadable: text cut after 60 characters, a tag of a kind that does not
  // belong in a save, and valid JSON whose top level is a list instead of an object.
  const std::string cases[] = {
      // Truncated in the middle of a record.
      SafariSaveFile::ToText(*SampleState()).substr(0, 60),
      // A tag naming a kind that is no save record.
      std::string(R"({"LocationData":{"Objects":[{"$type":"Velmoor.App.Safari.SafariConfig)") +
          kModule + R"(","GUID":"a"}]}})",
      "[1, 2]"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    const std::string path = Path("trekwood.json");
    // Removes what the previous case set aside, so the check below can't pass on an old file.
    std::filesystem::remove(path + ".corrupt");
    WriteSaveFile(path, text);
    ClearLog();
    EXPECT_FALSE(SafariSaveFile::DeserializeFile(path));
    // The bad file is moved, not copied: its own path is free again and the bytes live on
    // unchanged under ".corrupt".
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadSaveFile(path + ".corrupt"), text);
    EXPECT_GE(CountLog("Can't read the safari save", Platform::LogType::Error), 1);
  }
  // A missing file also reads as null, so a caller can't tell it from an unreadable one by the
  // result.
  EXPECT_FALSE(SafariSaveFile::DeserializeFile(Path("missing.json")));
}

// Holds the first write until released; records every write in order.
struct GatedFiles {
  // Guards the two flags and the list, which the test thread and the writing thread share.
  std::mutex mutex;
  // Serves both directions: the writing thread reports that it has started, and the test reports
  // the release.
  std::condition_variable changed;
  bool released = false;
  bool firstStarted = false;
  std::vector<std::string> written;  // "path|text"

  // The returned function keeps a pointer to this object, so the gate has to outlive the writer.
  // The test declares the gate first, which destroys it last.
  SafariSaveWriter::FileWriter Writer() {
    return [this](const std::string& path, std::string_view text) {
      std::unique_lock lock(mutex);
      if (!firstStarted) {
        firstStarted = true;
        changed.notify_all();
        // Waiting gives up the mutex, which lets the test take it and set the release flag while
        // this write is held.
        changed.wait(lock, [this] { return released; });
      }
      written.push_back(std::filesystem::path(path).filename().string() + "|" + std::string(text));
      SafariSaveFile::WriteText(path, text);
    };
  }
};

std::shared_ptr<SafariStateData> Named(const char* level) {
  auto data = std::make_shared<SafariStateData>();
  data->Level = level;
  return data;
}

TEST_F(SafariSaveTest, OfTheSavesWaitingDuringAWriteOnlyTheNewestWrites) {
  Quarn::Threads::EngineMainThreadDispatcher::Instance();
  GatedFiles files;
  SafariSaveWriter writer(files.Writer());
  const std::string path = Path("trekwood.json");
  // Atomic, so the count holds whichever thread runs the callback.
  std::atomic<int> callbacks = 0;
  const auto count = [&callbacks](const std::shared_ptr<const SafariStateData>&) { ++callbacks; };
  writer.Save({Named("first"), path, std::nullopt, count});
  {
    std::unique_lock lock(files.mutex);
    // Without this wait the first write might not have begun when the next requests arrive, and
    // "first" itself could be replaced by a newer one.
    files.changed.wait(lock, [&files] { return files.firstStarted; });
  }
  EXPECT_TRUE(writer.SavingInProgress());
  writer.Save({Named("second"), path, std::nullopt, count});
  writer.Save({Named("third"), path, std::nullopt, count});
  writer.Save({Named("newest"), path, Path("trekwood.json_level_start.json"), count});
  // The waiting requests poll while the main thread runs its frames.
  Step(3);
  {
    const std::lock_guard lock(files.mutex);
    files.released = true;
  }
  files.changed.notify_all();
  writer.WaitIdle([this] { Step(); });
  // Three files from two requests: "first", then "newest" and its level-start copy. "second" and
  // "third" leave nothing behind.
  ASSERT_EQ(files.written.size(), 3u);
  EXPECT_NE(files.written[0].find("\"Level\":\"first\""), std::string::npos);
  EXPECT_EQ(files.written[1].substr(0, files.written[1].find('|')), "trekwood.json");
  EXPECT_NE(files.written[1].find("\"Level\":\"newest\""), std::string::npos);
  // The level-start copy holds the very text of the save.
  EXPECT_EQ(files.written[2].substr(0, files.written[2].find('|')), "trekwood.json_level_start.json");
  EXPECT_EQ(files.written[1].substr(files.written[1].find('|')),
            files.written[2].substr(files.written[2].find('|')));
  EXPECT_EQ(ReadSaveFile(path), ReadSaveFile(Path("trekwood.json_level_start.json")));
  // Counts requests, not files, so the save and its copy are one. The two replaced requests count
  // as dropped and their callbacks don't run.
  EXPECT_EQ(writer.WrittenCount(), 2);
  EXPECT_EQ(writer.DroppedCount(), 2);
  EXPECT_EQ(callbacks.load(), 2);
  EXPECT_FALSE(writer.SavingInProgress());
}

TEST_F(SafariSaveTest, AFailedWriteReleasesTheFlagAndCallsNothing) {
  SafariSaveWriter writer([](const std::string&, std::string_view) {
    // The writer has to catch this itself: the request ends with an error line, counts as dropped
    // and frees the flag for later saves.
    throw std::runtime_error("disk full");
  });
  int callbacks = 0;
  writer.Save({Named("a"), Path("x.json"), std::nullopt,
               [&callbacks](const std::shared_ptr<const SafariStateData>&) { ++callbacks; }});
  writer.WaitIdle([this] { Step(); });
  EXPECT_FALSE(writer.SavingInProgress());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(writer.DroppedCount(), 1);
  EXPECT_EQ(CountLog("Can't write the safari save", Platform::LogType::Error), 1);
}

TEST_F(SafariSaveTest, TheServerCopyIsTheSaveAsTextAndWritesBack) {
  const std::string path = Path("trekwood.json");
  SafariServerSerializableData server(path);
  // Starts filled so that the check shows a missing file clearing the text instead of leaving the
  // old value.
  std::optional<std::string> text = "stale";
  server.Serialize(text);
  EXPECT_FALSE(text);
  SafariSaveFile::WriteText(path, SafariSaveFile::ToText(*SampleState()));
  server.Serialize(text);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, SafariSaveFile::ToText(*SampleState()));
  // Writes the text over the save at the path given to the constructor, so the normal reader then
  // finds level 5_0 instead of the sample's 0_1.
  server.Deserialize(R"({"Level":"5_0"})");
  EXPECT_EQ(SafariSaveFile::DeserializeFile(path)->Level, "5_0");
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
