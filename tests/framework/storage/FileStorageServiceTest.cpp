/*
 * Checks the key-value store that keeps its entries in memory and writes them to one JSON file on
 * Save(), along with the file and name helpers around it. The store tests write or inspect files
 * in the persistent data folder and open a second store on the same name to see what was really
 * saved. Damaged content and refused names show up as log errors and an empty store, not as
 * exceptions. The remaining tests cover whole-file replacement, file name patterns and relative
 * paths.
 */
#include "framework/storage/FileStorageService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/File.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/FileNamesUtil.h"
#include "platform/engine/Application.h"
#include "tests/framework/storage/StorageTestSupport.h"

namespace Quarn::StorageTests {
namespace {

namespace fs = std::filesystem;
using Code::Lib::Quarn::Storage::FileStorageService;

class FileStorageTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // The folder has to exist first: an ofstream creates no folders, and directory_iterator throws
    // when its folder is missing.
    fs::create_directories(Folder());
  }
  static fs::path Folder() { return Platform::Application::PersistentDataPath(); }
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(Folder() / name, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& file) { return Base::File::ReadAllText(file).value(); }
  static std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder()))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order, so the names are sorted to make them
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileStorageTest, KeepsEntriesInMemoryUntilSaveThenWritesOneIndentedObject) {
  FileStorageService store("classroom.json");
  EXPECT_EQ(store.Get("missing"), "");
  EXPECT_FALSE(store.Exists("missing"));
  store.Set("Classroom.Progress", "{\"level\":2}");
  store.SetInt("count", 3);
  store.SetFloat("speed", 0.1f);
  store.SetBool("sound", true);
  // Setting values does not touch the disk; the file appears with Save().
  EXPECT_FALSE(fs::exists(Folder() / "classroom.json"));
  store.Save();
  // Keys come out sorted, not in the order they were set: "sound" precedes "speed". The JSON text
  // stored as a string is escaped and stays a string, and the float 0.1f is written as 0.1 without
  // the digits of its double value.
  EXPECT_EQ(Read(Folder() / "classroom.json"),
            "{\n  \"Classroom.Progress\": \"{\\\"level\\\":2}\",\n  \"count\": 3,\n  \"sound\": "
            "true,\n  \"speed\": 0.1\n}");
  EXPECT_EQ(Files(), std::vector<std::string>{"classroom.json"});  // no temporary file left

  FileStorageService reread("classroom.json");
  EXPECT_EQ(reread.Get("Classroom.Progress"), "{\"level\":2}");
  EXPECT_EQ(reread.GetInt("count"), 3);
  EXPECT_EQ(reread.GetFloat("speed"), 0.1f);
  // An integer may be read as a float. The other mismatches below throw instead of converting,
  // even reading 0.1 as an integer.
  EXPECT_EQ(reread.GetFloat("count"), 3.0f);
  EXPECT_TRUE(reread.GetBool("sound"));
  EXPECT_THROW(reread.Get("count"), Base::InvalidCastException);
  EXPECT_THROW(reread.GetInt("speed"), Base::InvalidCastException);
  EXPECT_THROW(reread.GetBool("Classroom.Progress"), Base::InvalidCastException);

  reread.Remove("count");
  // Clearing a key that does not exist has no effect.
  reread.Clear("absent");
  EXPECT_FALSE(reread.Exists("count"));
  // Clear() without a key empties only the memory. The file keeps its old content until Save()
  // writes "{}".
  reread.Clear();
  EXPECT_TRUE(fs::exists(Folder() / "classroom.json"));
  reread.Save();
  EXPECT_EQ(Read(Folder() / "classroom.json"), "{}");
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(FileStorageTest, NullFileIsAnEmptyStoreWithoutError) {
  // The JSON value null counts as an empty store, so the file stays in place and is not set aside
  // as damaged.
  Write("a.json", "null");
  FileStorageService store("a.json");
  EXPECT_FALSE(store.Exists("x"));
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_TRUE(fs::exists(Folder() / "a.json"));
}

TEST_F(FileStorageTest, UnreadableFileIsKeptAsideBeforeAnyWrite) {
  // Two of these are valid JSON, but an array or a string cannot be a store: the top level has to
  // be an object. The middle one lacks its closing brace.
  const struct { const char* text; } cases[] = {{"[1, 2]"}, {"{\"a\": \"b\""}, {"\"text\""}};
  int corrupt = 0;
  for (const auto& c : cases) {
    ClearLog();
    Write("save.json", c.text);
    FileStorageService store("save.json");
    EXPECT_FALSE(store.Exists("a")) << c.text;
    EXPECT_EQ(CountLog("[FileStorageService] Error reading FileStorageService file save.json. "
                       "Exception: ",
                       Platform::LogType::Error),
              1)
        << c.text;
    // Each round damages the same file again, so the copies are numbered: "save.json.corrupt",
    // "save.json.1.corrupt", "save.json.2.corrupt".
    const fs::path kept =
        Folder() / (corrupt == 0 ? std::string("save.json.corrupt")
                                 : "save.json." + std::to_string(corrupt) + ".corrupt");
    ++corrupt;
    EXPECT_EQ(Read(kept), c.text);
    store.Set("a", "fresh");
    store.Save();
    EXPECT_EQ(Read(kept), c.text) << "a later save keeps the damaged copy";
  }
  EXPECT_EQ(FileStorageService("save.json").Get("a"), "fresh");
}

TEST_F(FileStorageTest, NamesOutsideTheDataFolderAreRefused) {
  fs::create_directories(TempFolder() / "outside");
  std::ofstream(TempFolder() / "outside" / "x.json") << "{\"secret\": \"1\"}";
  // A path that climbs out, an absolute path and an empty name. The absolute one needs its own
  // case because joining a folder with an absolute fs::path drops the folder.
  for (std::string name : {std::string("../outside/x.json"),
                           (TempFolder() / "outside" / "x.json").string(), std::string()}) {
    ClearLog();
    FileStorageService store(name);
    EXPECT_FALSE(store.Exists("secret")) << name;
    EXPECT_GE(CountLog("", Platform::LogType::Error), 1) << name;
    // A store with a refused name still accepts values and a Save(), but nothing may reach the
    // outside file, as the check after the loop shows.
    store.Set("secret", "2");
    store.Save();
  }
  EXPECT_EQ(Read(TempFolder() / "outside" / "x.json"), "{\"secret\": \"1\"}");
}

TEST_F(FileStorageTest, AtomicWritesReplaceWholeOrNotAtAll) {
  const fs::path file = Folder() / "whole.txt";
  Storage::AtomicFile::WriteAllText(file, "first");
  Storage::AtomicFile::WriteAllText(file, "second");
  EXPECT_EQ(Read(file), "second");
  // The parent folders are not created for the caller. The failed write throws, and the listing
  // below shows that it leaves no temporary file behind.
  EXPECT_THROW(Storage::AtomicFile::WriteAllText(Folder() / "no" / "such" / "folder.txt", "x"),
               Base::IOException);
  EXPECT_EQ(Files(), std::vector<std::string>{"whole.txt"});
  // KeepCorrupt returns no value when there is no regular file to move.
  EXPECT_FALSE(Storage::AtomicFile::KeepCorrupt(Folder()).has_value()) << "never a folder";
  EXPECT_FALSE(Storage::AtomicFile::KeepCorrupt(Folder() / "missing").has_value());
}

TEST(FileNamesUtil, PatternsKeepTheirExpressionMeaning) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"level_*.bundle", "LEVEL_2.bundle", true},
      {"level_*.bundle", "level_.bundle", true},
      {"level_*.bundle", "level_2_bundle", false},
      {"level_2.bundle", "level_2.bundle", true},
      {"level_2.bundle", "LEVEL_2.bundle", false},
      {"level_2.bundle", "level_2xbundle", false},
      {"level_?.bundle", "level_7.bundle", true},
      {"level_?.bundle", "level_17.bundle", false},
      {"a+.bundle", "aaa.bundle", true},
      {"a+.bundle", "a+.bundle", false},
      {"^menu*", "menu_v2", true},
      {"^menu.*", "menu_v2", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IO::FileNamesUtil::CheckPattern(c.pattern, c.name), c.matches)
        << c.pattern << " ~ " << c.name;
  }
  // A dot alone does not make a name a pattern, whereas a plus sign does.
  EXPECT_FALSE(IO::FileNamesUtil::ContainsPatternExpression("level_2.bundle"));
  EXPECT_TRUE(IO::FileNamesUtil::ContainsPatternExpression("c++"));
}

// The log count needs the engine fixture, which the plain pattern test above does without.
class FileNamesLogTest : public Platform::Testing::EngineTest {};

TEST_F(FileNamesLogTest, AnInvalidPatternMatchesNothingWithOneError) {
  // The bracket is never closed, so the expression cannot be built. The caller gets false and one
  // logged error, not an exception.
  EXPECT_FALSE(IO::FileNamesUtil::CheckPattern("level_(*.bundle", "level_(2.bundle"));
  EXPECT_EQ(CountLog("[FileNamesUtil] The pattern \"level_(*.bundle\" is no valid expression",
                     Platform::LogType::Error),
            1);
}

TEST(PathUtil, CutsTheBaseFolderAndItsSeparator) {
  // The base has 9 characters and the separator is the tenth, so the result starts at "saves".
  // With the path equal to the base there is no separator to cut, and the call throws instead of
  // returning an empty path.
  EXPECT_EQ(IO::PathUtil::GetRelativePath("/data/app", "/data/app/saves/a.json"), "saves/a.json");
  EXPECT_THROW(IO::PathUtil::GetRelativePath("/data/app", "/data/app"),
               Base::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quarn::StorageTests
