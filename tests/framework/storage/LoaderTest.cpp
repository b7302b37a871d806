/*
 * Writes small files below the folders that the platform reports, then reads, saves and deletes
 * files through the static functions of `Loader`. The fixture names the three root folders and
 * offers a helper for writing. No loader object is created, so what links the steps of a test is
 * the file system and the log. The log is checked as closely as the results, since some failures
 * must be reported and others must stay silent.
 */
#include "framework/storage/serialization/Loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/File.h"
#include "platform/engine/Application.h"
#include "tests/framework/storage/StorageTestSupport.h"

namespace Quarn::StorageTests {
namespace {

namespace fs = std::filesystem;
using Serialization::Loader;
using Serialization::PathType;

// The UTF-8 byte order mark, which the loader is expected to strip from the ends of a text.
const std::string kBom = "\xEF\xBB\xBF";

class LoaderTest : public StorageTest {
 protected:
  static void WriteFile(const fs::path& file, const std::string& text) {
    // An output stream does not create folders, so the parents must exist first.
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete before the test reads it.
    std::ofstream(file, std::ios::binary) << text;
  }
  static fs::path Data() { return Platform::Application::PersistentDataPath(); }
  static fs::path Resources() { return Platform::Application::DataPath() / "Resources"; }
  static fs::path Streaming() { return Platform::Application::StreamingAssetsPath(); }
};

TEST_F(LoaderTest, ReadsTextFromEachKindOfPath) {
  WriteFile(Resources() / "Texts" / "hello.txt", "resource");
  WriteFile(Data() / "notes" / "user.txt", kBom + "user");
  WriteFile(TempFolder() / "absolute.txt", "absolute");
  WriteFile(TempFolder() / "project.txt", "project");  // the data folder's parent
  // The file on disk is `hello.txt`: the extension in a resource path does not have to match.
  EXPECT_EQ(Loader::LoadTextFile("Texts/hello.json", PathType::Resource), "resource");
  EXPECT_EQ(Loader::LoadTextFile("Texts/missing", PathType::Resource), std::nullopt);
  EXPECT_EQ(Loader::LoadTextFile("notes/user.txt", PathType::UserData), "user");
  // The cast value 7 reads the same file as `UserData` does.
  EXPECT_EQ(Loader::LoadTextFile("notes/user.txt", static_cast<PathType>(7)), "user");
  EXPECT_EQ(Loader::LoadTextFile((TempFolder() / "absolute.txt").string(), PathType::Absolute),
            "absolute");
  EXPECT_EQ(Loader::LoadTextFile("project.txt", PathType::Project), "project");
  EXPECT_EQ(Loader::LoadTextFile("notes/none.txt", PathType::UserData), std::nullopt);
  EXPECT_EQ(Loader::LoadTextFile("notes", PathType::UserData), std::nullopt) << "a folder";
  EXPECT_EQ(Loader::ReadAllText((Data() / "notes" / "user.txt").string()), "user");
  // The missing files and the folder above gave an empty result without logging an error.
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LoaderTest, ValidPathsAreEmptyResourcesOrTextFiles) {
  WriteFile(Resources() / "Texts" / "hello.txt", "resource");
  WriteFile(TempFolder() / "plain.txt", "x");
  EXPECT_TRUE(Loader::IsValidPath(""));
  EXPECT_TRUE(Loader::IsValidPath("Texts/hello"));
  EXPECT_TRUE(Loader::IsValidPath("Texts/hello.csv"));
  // An absolute path may omit the extension: `plain` is accepted because `plain.txt` exists.
  EXPECT_TRUE(Loader::IsValidPath((TempFolder() / "plain").string()));
  EXPECT_FALSE(Loader::IsValidPath("Texts/nothing"));
  // The empty path counts as valid above, but it names no resource.
  EXPECT_FALSE(Loader::HasResource(""));
  EXPECT_TRUE(Loader::HasResource("Texts/hello"));
}

TEST_F(LoaderTest, StreamingAssetsLoseTheirByteOrderMarks) {
  // One mark in front and two at the end must all go, while the mark inside the second file has to
  // stay.
  WriteFile(Streaming() / "Local.csv", kBom + "Key,en" + kBom + kBom);
  WriteFile(Streaming() / "inner.csv", "a" + kBom + "b");
  EXPECT_EQ(Loader::ReadFileFromStreamingAssets("Local.csv"), "Key,en");
  EXPECT_EQ(Loader::ReadFileFromStreamingAssets("inner.csv"), "a" + kBom + "b");
  EXPECT_EQ(Loader::ReadFileFromStreamingAssets("missing.csv"), std::nullopt);
  EXPECT_EQ(CountLog("[Error] Error reading file: ", Platform::LogType::Error), 1);

  auto later = Loader::ReadFileFromStreamingAssetsAsync("Local.csv");
  auto missing = Loader::ReadFileFromStreamingAssetsAsync("missing.csv");
  // Nothing is finished before the first step, so callers can't use the result straight away. One
  // step then completes both reads.
  EXPECT_FALSE(later.IsDone());
  Step();
  ASSERT_TRUE(later.IsCompletedSuccessfully());
  EXPECT_EQ(later.Result(), "Key,en");
  // A missing file is not a failed task: it completes successfully with an empty result, and the
  // error goes to the log.
  ASSERT_TRUE(missing.IsCompletedSuccessfully());
  EXPECT_EQ(missing.Result(), std::nullopt);
  // The log is not cleared within this test, so the count runs over the blocking and the delayed
  // reads.
  EXPECT_EQ(CountLog("Error reading file: ", Platform::LogType::Error), 2);
}

TEST_F(LoaderTest, WritesIntoTheDataFolder) {
  // The name is given without an extension; saving and deleting both add `.txt`.
  Loader::SaveTextFileToSaveDataFolder("notes", "hello");
  EXPECT_EQ(Base::File::ReadAllText(Data() / "notes.txt"), "hello");
  Loader::DeleteFileInSaveDataFolder("notes");
  EXPECT_FALSE(fs::exists(Data() / "notes.txt"));
  Loader::DeleteFileInSaveDataFolder("notes");  // nothing there: no error

  // Saving creates the missing folders `docs` and `2024` on the way.
  Loader::SaveFileInUserFolder("docs/2024/news.json", "{}");
  EXPECT_EQ(Base::File::ReadAllText(Data() / "docs" / "2024" / "news.json"), "{}");
  // The first byte is zero, so a size of 3 shows that the data is not cut at a zero byte.
  Loader::SaveBinaryFileToSaveDataFolder("docs/blob.bin", std::vector<std::uint8_t>{0, 1, 2});
  EXPECT_EQ(fs::file_size(Data() / "docs" / "blob.bin"), 3u);
  // Despite its name, this call creates the folder if it is absent.
  Loader::CheckIfSaveDataFolderDirectoryExists("made/here");
  EXPECT_TRUE(fs::is_directory(Data() / "made" / "here"));
  EXPECT_EQ(Loader::GetSaveDataPath("docs/blob.bin"), (Data() / "docs" / "blob.bin").string());
  EXPECT_EQ(Loader::UserDataPath(), Data().string());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LoaderTest, NamesLeavingTheDataFolderAreRefused) {
  WriteFile(TempFolder() / "outside.txt", "outside");
  fs::create_directories(Data());
  // Three ways out of the folder: a direct step up, a step down followed by two up, and an
  // absolute path.
  for (const char* name : {"../outside", "a/../../outside", "/tmp/outside"}) {
    SCOPED_TRACE(name);
    // Clearing the log for each name keeps the count below to the calls of one round.
    ClearLog();
    EXPECT_EQ(Loader::GetSaveDataPath(name), "");
    // The functions that take a whole file name get `.txt` added here; the others receive the bare
    // name.
    EXPECT_EQ(Loader::LoadTextFile(std::string(name) + ".txt", PathType::UserData), std::nullopt);
    EXPECT_EQ(Loader::LoadTextFileFromUserFolder(std::string(name) + ".txt"), std::nullopt);
    Loader::SaveTextFileToSaveDataFolder(name, "overwritten");
    Loader::SaveFileInUserFolder(std::string(name) + ".txt", "overwritten");
    Loader::DeleteFileInSaveDataFolder(name);
    // Each of the six calls above must log its own refusal, including the saves and the delete,
    // which return nothing to check.
    EXPECT_EQ(CountLog("[Loader] Refused the path", Platform::LogType::Error), 6);
  }
  // The saves and deletes must not have reached the file outside the data folder.
  EXPECT_EQ(Base::File::ReadAllText(TempFolder() / "outside.txt"), "outside");
}

}  // namespace
}  // namespace Quarn::StorageTests
